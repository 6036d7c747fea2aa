// The language the program speaks: Catalan (the source texts), Spanish or English. It is chosen at
// start from the desktop or from --lang and never stored; figures are written the same in each.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

namespace shell {

enum class Language { Catalan, Spanish, English };

// "ca", "es", "en": the --lang values and the translation files' suffixes.
QString languageCode(Language language);
std::optional<Language> languageFromCode(const QString& code);

// The first of Catalan, Spanish and English among the desktop's languages, most wanted first, as
// QLocale::uiLanguages() gives them ("es-ES", "en_GB", "ca"); Catalan when none of them is there.
Language chooseLanguage(const QStringList& uiLanguages);

// chooseLanguage() over the desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
Language desktopLanguage();

// --lang ca|es|en, of the program and of the scenario runner.
QCommandLineOption languageOption();
// The language the parsed --lang names, fallback when it is not given; nothing, after telling so on
// standard error, for a value that is none of the three.
std::optional<Language> chosenLanguage(const QCommandLineParser& parser, const QCommandLineOption& option,
                                       Language fallback);

// Installs the program's translations and Qt's own (standard buttons, file dialogs) for the
// language, replacing those of an earlier call, and the Qt-free layers' translator.
void useLanguage(Language language);
Language currentLanguage();

// The resource path of a help or instruction page in the current language: ":/help/es/FILE" when
// that page has a Spanish version, the Catalan ":/help/FILE" otherwise.
QString helpPagePath(const QString& file);
QString helpPagePath(const QString& file, Language language);

} // namespace shell
