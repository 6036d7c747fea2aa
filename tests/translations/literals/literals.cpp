// What the literal scan lists and what it lets through. Read by the scan only, never compiled.
void texts() {
    const char* const question = QUOTAMIRA_TRANSLATE_NOOP("Form2", "Desitja continuar?");
    show(calc::translate("Form2", "Hi ha xifres sense desar."));
    show(QCoreApplication::translate("frmComparativa", "%n opcions", nullptr, n));
    show(tr("Desa com a..."));
    show(QStringLiteral("Sortir del programa"));                     // listed: a sentence
    show("Versió 2.0");                                              // listed: a letter outside ASCII
    show(QStringLiteral("Text47"), "frmPaso1", "%1 %2", "1.234,56"); // names and formats
    setStyleSheet(QStringLiteral("QLabel { color: #000; padding: 2px; }"));
    throw std::logic_error("no such control"); // untranslated: for the programmer
    show(QCoreApplication::translate("Quotamira", "Una frase (que segueix "
                                                  "a la línia següent)."));
    /* "a commented sentence" */
}
