/*
 * Keeps the program's language in one global and maps it to and from the two-letter codes through
 * a single table. chooseLanguage and chosenLanguage pick a language from the desktop's list or
 * from --lang. useLanguage then swaps the installed translators and records the choice, which
 * currentLanguage and the one-argument helpPagePath read back. The QPointers hold the translators
 * and let a later call delete them before new ones go in.
 */
#include "language.h"

#include "calc/translate.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

#include <array>
#include <iostream>

namespace shell {

namespace {

struct LanguageEntry {
    Language language;
    const char* code;
};
constexpr std::array<LanguageEntry, 3> kLanguages{{
    {Language::Catalan, "ca"},
    {Language::Spanish, "es"},
    {Language::English, "en"},
}};

// Until useLanguage runs, currentLanguage and helpPagePath answer Catalan.
Language g_current = Language::Catalan;
// Owned by the application object, so that they go with it.
QPointer<QTranslator> g_program;
QPointer<QTranslator> g_qt;

// Matches the signature calc::setTranslator takes, so the Qt-free layers get whatever translators
// are installed when they ask, not when this was set.
std::string translateWithQt(const char* context, const char* source, const char* disambiguation, int n) {
    return QCoreApplication::translate(context, source, disambiguation, n).toStdString();
}

// The translator of a file, installed; nothing when there is no such file.
QTranslator* installTranslator(const QString& file, const QString& folder) {
    // A failed load (no such file) or a failed install deletes it and gives null, so g_program or
    // g_qt can be null after useLanguage.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder) && QCoreApplication::installTranslator(translator)) return translator;
    delete translator;
    return nullptr;
}

// The translator of an earlier language goes.
void removeTranslator(QPointer<QTranslator>& translator) {
    // Deleting a null pointer does nothing, so a language whose file was missing needs no special
    // case here.
    delete translator.data(); // uninstalls itself
    translator = nullptr;
}

} // namespace

QString languageCode(Language language) {
    for (const LanguageEntry& e : kLanguages)
        if (e.language == language) return QString::fromLatin1(e.code);
    // Reached only for a Language value the table lacks.
    return QStringLiteral("ca");
}

std::optional<Language> languageFromCode(const QString& code) {
    for (const LanguageEntry& e : kLanguages)
        if (code == QLatin1String(e.code)) return e.language;
    return std::nullopt;
}

Language chooseLanguage(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        // "es-ES", "es_ES.UTF-8", "ca@valencia": the language is what comes before the first mark.
        const qsizetype end = name.indexOf(QRegularExpression(QStringLiteral("[-_.@]")));
        // "es_ES.UTF-8" finds "_" at 2 and gives "es"; "EN" lowercases to "en"; a name with no
        // mark is taken whole.
        const QString code = (end < 0 ? name : name.left(end)).toLower();
        if (const std::optional<Language> language = languageFromCode(code)) return *language;
    }
    // For example ["fr-FR", "de"] matches nothing and gives Catalan.
    return Language::Catalan;
}

Language desktopLanguage() {
    // The system locale, not the default one: the program sets its default to Catalan for figures.
    return chooseLanguage(QLocale::system().uiLanguages());
}

QCommandLineOption languageOption() {
    return QCommandLineOption(QStringLiteral("lang"),
                              QCoreApplication::translate("Quotamira", "Llengua del programa: ca, es o en."),
                              QCoreApplication::translate("Quotamira", "LLENGUA"));
}

std::optional<Language> chosenLanguage(const QCommandLineParser& parser, const QCommandLineOption& option,
                                       Language fallback) {
    // No --lang means the fallback, with nothing checked or printed.
    if (!parser.isSet(option)) return fallback;
    const QString value = parser.value(option);
    if (const std::optional<Language> language = languageFromCode(value)) return language;
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    std::cerr << program.toStdString() << ": "
              << QCoreApplication::translate(
                     "Quotamira", "La llengua «%1» no és cap de les que coneix el programa: ca, es o en.")
                     .arg(value)
                     .toStdString()
              << '\n';
    return std::nullopt;
}

void useLanguage(Language language) {
    // Qt searches the most recently installed translator first, so the old language's files must
    // go before the new ones are installed, or they would keep answering.
    removeTranslator(g_program);
    removeTranslator(g_qt);
    const QString code = languageCode(language);
    // Catalan is the language of the source texts: its file holds only the plural forms.
    g_program = installTranslator(QStringLiteral("quotamira_") + code, QStringLiteral(":/i18n"));
    g_qt = installTranslator(QStringLiteral("qtbase_") + code,
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    g_current = language;
    calc::setTranslator(&translateWithQt);
}

Language currentLanguage() {
    return g_current;
}

QString helpPagePath(const QString& file, Language language) {
    // Catalan pages sit at the root, so only the other two languages look in a subfolder:
    // ("x.html", English) gives ":/help/en/x.html" if it exists, else ":/help/x.html".
    if (language != Language::Catalan) {
        const QString translated =
            QStringLiteral(":/help/") + languageCode(language) + QLatin1Char('/') + file;
        if (QFile::exists(translated)) return translated;
    }
    return QStringLiteral(":/help/") + file;
}

QString helpPagePath(const QString& file) {
    return helpPagePath(file, g_current);
}

} // namespace shell
