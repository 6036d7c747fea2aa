// Texts for the translations check's own test: one through the Qt-free hook, one marked in a
// constant, one plural through Qt. Read by lupdate only, never compiled.
const char* const kQuestion = QUOTAMIRA_TRANSLATE_NOOP("Form2", "Desitja continuar?");
std::string caption() {
    return calc::translate("Form2", "Desa");
}
QString options(int n) {
    return QCoreApplication::translate("frmComparativa", "%n opcions", nullptr, n);
}
