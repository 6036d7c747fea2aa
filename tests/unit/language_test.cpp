// The program's language: chosen from the desktop's list or --lang, and what choosing one installs.
#include "calc/translate.h"
#include "screens/menu.h"
#include "shell/language.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <iostream>
#include <optional>

namespace {

using shell::Language;

// One application object for the tests that install translators.
void ensureApplication() {
    // The locals are static, so the first call builds the QCoreApplication and later calls reuse
    // it; argc and argv are static too because Qt requires them to stay valid for as long as the
    // application object lives.
    static int argc = 1;
    static char name[] = "quotamira_language_test";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

// Splits on single spaces and drops empty pieces, so an empty string gives an empty list. The same
// helper turns both the UI-language lists and the command lines into QStringList.
QStringList split(const char* list) {
    return QString::fromUtf8(list).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The cases show the rule: the first entry naming Catalan, Spanish or English wins, as "de … en-GB
// … es" gives English. An entry must name the language itself, so "cat" and "eng" do not count.
// Case, underscores, encodings and @variants are ignored. With no match at all, "C" or an empty
// list, the result is Catalan.
TEST(Language, DesktopListChoosesTheFirstOfCatalanSpanishEnglish) {
    // The lists as QLocale::uiLanguages() gives them for the environment in the comment.
    struct Case {
        const char* environment;
        const char* uiLanguages;
        Language expected;
    };
    const Case cases[] = {
        {"LANG=ca_ES.UTF-8", "ca-ES ca-Latn-ES ca", Language::Catalan},
        {"LANG=C.UTF-8 LANGUAGE=es", "es es-Latn-ES es-ES", Language::Spanish},
        {"LC_ALL=es_ES.UTF-8 LANG=en_US.UTF-8", "es-ES es-Latn-ES es", Language::Spanish},
        {"LC_MESSAGES=en_US.UTF-8 LANG=ca_ES.UTF-8", "en-US en-Latn-US en", Language::English},
        {"LANGUAGE=de:en_GB:es LANG=de_DE.UTF-8", "de de-Latn-DE de-DE en-GB en-Latn-GB es es-Latn-ES es-ES",
         Language::English},
        {"LANGUAGE=fr:es:ca", "fr fr-Latn-FR fr-FR es es-Latn-ES es-ES ca ca-Latn-ES ca-ES",
         Language::Spanish},
        {"LANG=fr_FR.UTF-8: none of the three, not English either", "fr-FR fr-Latn-FR fr", Language::Catalan},
        {"LANG=C.UTF-8", "C", Language::Catalan},
        {"nothing at all", "", Language::Catalan},
        {"underscores, encodings and variants", "EN_gb.UTF-8 ca@valencia", Language::English},
        {"a language whose code only begins like one of ours", "cat eng es", Language::Spanish},
    };
    // The environment text is streamed after the check only to label a failing case.
    for (const Case& c : cases)
        EXPECT_EQ(shell::chooseLanguage(split(c.uiLanguages)), c.expected) << c.environment;
}

// The third argument of chosenLanguage, English here, is what comes back when --lang is absent.
// nullopt marks a refused value: an unknown code, upper case ("ES") and an empty value are all
// refused.
TEST(Language, CommandLineOptionChoosesOrRefuses) {
    struct Case {
        const char* arguments;
        std::optional<Language> expected; // nothing: refused
    };
    const Case cases[] = {
        {"quotamira", Language::English}, // not given: the fallback
        {"quotamira llar.quotamira", Language::English},
        {"quotamira --lang es", Language::Spanish},
        {"quotamira --lang ca llar.quotamira", Language::Catalan},
        {"quotamira llar.quotamira --lang=en", Language::English},
        {"quotamira --lang fr", std::nullopt},
        {"quotamira --lang ES", std::nullopt},
        {"quotamira --lang=", std::nullopt},
    };
    for (const Case& c : cases) {
        // A fresh parser for each case, so options parsed in one case cannot carry over into the
        // next.
        QCommandLineParser parser;
        // The same option object is added to the parser and handed to chosenLanguage, which reads
        // it back through that object.
        const QCommandLineOption option = shell::languageOption();
        parser.addOption(option);
        parser.addPositionalArgument(QStringLiteral("FITXER"), QString());
        // parse treats the first token, "quotamira", as the program name. Even "--lang=" parses,
        // so any refusal comes from chosenLanguage and not from the parser.
        ASSERT_TRUE(parser.parse(split(c.arguments))) << c.arguments;
        EXPECT_EQ(shell::chosenLanguage(parser, option, Language::English), c.expected) << c.arguments;
    }
}

// The compiled-in translations reach both the Qt-free layers and Qt's own texts, and Catalan
// gives back the source texts exactly.
TEST(Language, ChosenLanguageTranslatesProgramAndQtTexts) {
    // Installing translators needs an application object.
    ensureApplication();
    struct Case {
        Language language;
        const char* exitQuestion;
        const char* qtCancel; // a standard button of Qt's own
    };
    const Case cases[] = {
        {Language::Spanish, "Salir de la aplicación. ¿Desea continuar?", "Cancelar"},
        {Language::English, "Quit the program. Do you want to continue?", "Cancel"},
        {Language::Catalan, "Sortir de l'aplicació. Desitja continuar?", "Cancel·la"},
    };
    for (const Case& c : cases) {
        // The cases switch language in turn on one application: Spanish, then English, then
        // Catalan. Each useLanguage must therefore replace the earlier language's translations
        // rather than add to them.
        shell::useLanguage(c.language);
        EXPECT_EQ(shell::currentLanguage(), c.language);
        EXPECT_EQ(calc::translate("Form2", screens::Form2::kExitQuestion), c.exitQuestion)
            << shell::languageCode(c.language).toStdString();
        // The "QPlatformTheme" context is Qt's own, so this check shows that Qt's own translations
        // change with the chosen language.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), c.qtCancel)
            << shell::languageCode(c.language).toStdString();
    }
}

// Catalan's plural forms, as quotamira_ca.ts gives them, reach the program: "1 opció", never
// "1 opcions". Every text with %n in the file, for one and for two.
TEST(Language, CatalanTextsWithACountTakeTheirPluralForm) {
    ensureApplication();
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/i18n/quotamira_ca.qm")));
    shell::useLanguage(Language::Catalan);
    // QUOTAMIRA_CATALAN_TS is a path macro given at build time. It points to the .ts source, which
    // is read here as XML.
    QFile file(QStringLiteral(QUOTAMIRA_CATALAN_TS));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader ts(&file);
    QString context, source;
    QStringList forms;
    int checked = 0;
    // A context's name is remembered until the next one appears. The forms list is cleared at each
    // message start, so a message without numerusform elements ends with an empty list and is
    // skipped.
    while (!ts.atEnd()) {
        ts.readNext();
        if (ts.isStartElement()) {
            if (ts.name() == QLatin1String("name")) context = ts.readElementText();
            if (ts.name() == QLatin1String("message")) forms.clear();
            if (ts.name() == QLatin1String("source")) source = ts.readElementText();
            if (ts.name() == QLatin1String("numerusform")) forms.append(ts.readElementText());
        } else if (ts.isEndElement() && ts.name() == QLatin1String("message") && !forms.isEmpty()) {
            for (int n : {1, 2}) {
                // value() returns an empty string if the form is missing. Form 0 is for one and
                // form 1 for two, and %n is replaced by the count; for example, "%n opcions" with
                // n = 2 becomes "2 opcions".
                const QString want =
                    forms.value(n == 1 ? 0 : 1).replace(QLatin1String("%n"), QString::number(n));
                EXPECT_EQ(
                    calc::translate(context.toUtf8().constData(), source.toUtf8().constData(), nullptr, n),
                    want.toStdString())
                    << context.toStdString() << ": " << source.toStdString();
            }
            ++checked;
        }
    }
    // Without this check, malformed XML would stop the loop early and silently test fewer
    // messages.
    EXPECT_FALSE(ts.hasError()) << ts.errorString().toStdString();
    // The count is only printed. Nothing asserts that any text was checked.
    std::cout << checked << " Catalan text(s) with a count\n";
}

TEST(Language, HelpPageInTheLanguageOrElseInCatalan) {
    struct Case {
        const char* file;
        Language language;
        const char* expected;
    };
    const Case cases[] = {
        {"prova.html", Language::Spanish, ":/help/es/prova.html"},
        {"prova.html", Language::English, ":/help/prova.html"}, // no English page: the Catalan one
        {"prova.html", Language::Catalan, ":/help/prova.html"},
        // The program's own pages are compiled in with their translations.
        {"ajuda.html", Language::Spanish, ":/help/es/ajuda.html"},
        {"monitor_paso3.html", Language::English, ":/help/en/monitor_paso3.html"},
        {"ajuda.html", Language::Catalan, ":/help/ajuda.html"},
    };
    for (const Case& c : cases) {
        // The page is looked up in the language's folder first and falls back to the Catalan root.
        // Each returned path must also exist among the compiled-in resources.
        const QString path = shell::helpPagePath(QString::fromLatin1(c.file), c.language);
        EXPECT_EQ(path.toStdString(), c.expected);
        EXPECT_TRUE(QFile::exists(path)) << c.expected;
    }
}

} // namespace
