// The Qt-free layers' translation hook: Catalan as written with no translator, the installed
// translator's text otherwise.
#include "calc/translate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Restores the Catalan texts whatever a test installed.
struct TranslatorGuard {
    ~TranslatorGuard() { calc::setTranslator(nullptr); }
};

TEST(TranslateHook, WithoutTranslatorGivesTheCatalanTextWithItsCount) {
    struct Case {
        const char* source;
        int n;
        std::string expected;
    };
    const Case cases[] = {
        {"Sortir de l'aplicació. Desitja continuar?", -1, "Sortir de l'aplicació. Desitja continuar?"},
        {"%n opcions", 3, "3 opcions"},
        {"%n de %n", 12, "12 de 12"}, // every %n, and the count's own digits are not searched again
        {"sense comptador", 7, "sense comptador"},
        {"100%n", -1, "100%n"}, // no count: the text is left alone
    };
    for (const Case& c : cases)
        EXPECT_EQ(calc::translate("Quotamira", c.source, nullptr, c.n), c.expected) << c.source;
}

TEST(TranslateHook, InstalledTranslatorAnswersUntilRemoved) {
    TranslatorGuard guard;
    calc::setTranslator([](const char* context, const char* source, const char* disambiguation, int n) {
        return std::string(context) + "|" + source + "|" + (disambiguation ? disambiguation : "-") + "|" +
               std::to_string(n);
    });
    EXPECT_EQ(calc::translate("Form2", "Desa"), "Form2|Desa|-|-1");
    EXPECT_EQ(calc::translate("frmPaso1", "%n préstecs", "fila", 2), "frmPaso1|%n préstecs|fila|2");
    calc::setTranslator(nullptr);
    EXPECT_EQ(calc::translate("Form2", "Desa"), "Desa");
}

TEST(TranslateHook, ArgumentsGoIntoTheirPlacesInOnePass) {
    struct Case {
        const char* text;
        std::initializer_list<std::string_view> arguments;
        std::string expected;
    };
    const Case cases[] = {
        {"Quota de %1", {"1.234,56"}, "Quota de 1.234,56"},
        {"%2 de %1", {"frmPaso2", "Pantalla 2"}, "Pantalla 2 de frmPaso2"}, // a translation may reorder
        {"%1 i %1", {"x"}, "x i x"},
        {"El fitxer %1 no s'ha desat.", {"100%2.quotamira"}, "El fitxer 100%2.quotamira no s'ha desat."},
        {"%1 %3", {"a", "b"}, "a %3"}, // no third argument: the place stays
        {"100 % de %1", {"l'ingrés"}, "100 % de l'ingrés"},
        {"fins al final %", {"a"}, "fins al final %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(calc::withArguments(c.text, c.arguments), c.expected) << c.text;
}

} // namespace
