// Household files: what is written is read back whole, a file that cannot be used gives one
// message and no household, and a failed save leaves the old file as it was.
#include "household/household_file.h"
#include "screens/step1_names.h"
#include "screens/step2_names.h"
#include "screens/step3_names.h"
#include "screens/step5_names.h"
#include "screens/stress_names.h"
#include "support/household_sample.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using household::Household;

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Writes the bytes over any earlier content. The fatal assertions only return from this helper, so
// a caller goes on unless it checks for a fatal failure itself.
void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Converts to std::string so gtest prints messages readably and can compare them with literals. An
// empty result from writeHouseholdFile means the save succeeded, which is how the tests below
// check it.
std::string text(const QString& s) {
    return s.toStdString();
}

// Each test gets a new schema, a household built from it and its own temporary folder. The
// temporary folder is deleted with its contents when the test ends.
class HouseholdFile : public ::testing::Test {
protected:
    // If the temporary folder could not be made, every path below would point nowhere, so the test
    // stops at once.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Lists every entry, hidden ones included, so a temporary left beside the target (for example
    // a dot-file) is caught by tests that expect only the saved name.
    QStringList entries() const {
        return QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Declared before m_household on purpose: members are initialised in declaration order, and
    // fullHousehold needs the schema to be ready.
    household::HouseholdSchema m_schema = testsupport::screensSchema();
    Household m_household = testsupport::fullHousehold(m_schema);
    QTemporaryDir m_dir;
};

// Round trip through the disk: write, read, compare the whole household, then compare the bytes.
TEST_F(HouseholdFile, WhatIsWrittenIsReadBackWhole) {
    const QString file = path(QStringLiteral("llar.quotamira"));
    ASSERT_EQ(text(household::writeHouseholdFile(file, m_household, m_schema)), "");
    const household::ReadResult read = household::readHouseholdFile(file, m_schema);
    // ReadResult tests true on success. On failure its error holds the one message, which is
    // printed here.
    ASSERT_TRUE(read) << text(read.error);
    EXPECT_EQ(*read.household, m_household);
    // Box text is kept exactly as typed: "12,,5" is no valid number, yet it is stored and read
    // back unchanged, so boxes are never parsed as numbers.
    EXPECT_EQ(read.household->boxes.at(frmPaso1::kWindow).at(frmPaso1::Text3), "12,,5");

    // Writing what was read gives the same bytes: nothing is reordered or reformatted.
    EXPECT_EQ(household::householdToJson(*read.household), bytesOf(file));
    // Only the saved name remains, so anything the writer made beside the target was renamed or
    // removed.
    EXPECT_EQ(entries(), QStringList{QStringLiteral("llar.quotamira")}); // no temporary left
}

// A household with one empty box and no percentage calculation. Reading its JSON must give an
// equal household, and percentages must stay unset rather than become an empty calculation.
TEST_F(HouseholdFile, AHouseholdWithNothingCalculatedKeepsNoCalculation) {
    Household empty;
    empty.boxes[frmPaso5::kWindow][frmPaso5::txtIngMensu] = "";
    const household::ReadResult read =
        household::parseHousehold(household::householdToJson(empty), m_schema, QStringLiteral("x"));
    ASSERT_TRUE(read) << text(read.error);
    EXPECT_EQ(*read.household, empty);
    EXPECT_FALSE(read.household->percentages);
}

// The format itself: key order, indentation and numbers as the documentation shows them.
TEST_F(HouseholdFile, FormatIsStable) {
    // Text7 is given before Text1 to show that the writer sorts keys: the expected JSON lists
    // Text1 first.
    Household h;
    h.boxes[frmPaso1::kWindow] = {{frmPaso1::Text7, "150.000"}, {frmPaso1::Text1, "4,5"}};
    // The braced fields are, in order, newAmount, terms, rate, expenses, instalment, baseAmount
    // and baseExpenses, then one member left empty. Text fields keep their commas ("1234,5"),
    // while the numeric fields are written with a dot (1234.5).
    h.panels[household::panelKey(frmPaso2::kWindow, frmPaso2::Image9)] = {
        "151234,5", "360", "4,5", "1234,5", 766.29, 150000, 1234.5, {}};
    h.percentages = household::PercentageCalculation{"2500", {{frmPaso5::Text2(0), "766,29"}}};
    // Expected bytes: four-space indentation, keys sorted at every level, and format and version
    // written as strings. Whole numbers have no decimal point (150000), and a newline follows the
    // last brace. Since h has no choices, no "choices" key is written at all.
    const QByteArray expected = R"json({
    "boxes": {
        "frmPaso1": {
            "Text1": "4,5",
            "Text7": "150.000"
        }
    },
    "format": "quotamira-household",
    "panels": {
        "frmPaso2/Image9": {
            "baseAmount": 150000,
            "baseExpenses": 1234.5,
            "expenses": "1234,5",
            "instalment": 766.29,
            "newAmount": "151234,5",
            "rate": "4,5",
            "terms": "360"
        }
    },
    "percentages": {
        "figures": {
            "Text2(0)": "766,29"
        },
        "income": "2500"
    },
    "version": "1.3"
}
)json";
    // Compared as std::string so that a mismatch prints both texts in full.
    EXPECT_EQ(household::householdToJson(h).toStdString(), expected.toStdString());
}

// The documentation's example is a file the program reads and would write byte for byte.
TEST_F(HouseholdFile, TheDocumentedExampleIsAFileOfThisFormat) {
    // The page's path comes from the build as a macro. If the page cannot be read, bytesOf gives
    // an empty array and the ASSERT below fails.
    const QByteArray page = bytesOf(QStringLiteral(QUOTAMIRA_HOUSEHOLD_DOC));
    // The example is the first fenced block marked json. The number 8 is the length of the opening
    // fence "```json\n": if the fence starts at 100, the example starts at 108.
    const qsizetype begin = page.indexOf("```json\n");
    ASSERT_GE(begin, 0);
    const qsizetype end = page.indexOf("```", begin + 8);
    // The slice runs up to the closing fence, so it keeps the newline that ends the JSON. That
    // newline is the same one the writer puts after the last brace.
    const QByteArray example = page.mid(begin + 8, end - begin - 8);
    // The third argument only names the source in any error message.
    const household::ReadResult read = household::parseHousehold(example, m_schema, QStringLiteral("doc"));
    ASSERT_TRUE(read) << text(read.error);
    // Writing out what was read must reproduce the page's text exactly. This ties the
    // documentation to the writer's key order and spacing.
    EXPECT_EQ(household::householdToJson(*read.household).toStdString(), example.toStdString());
}

// The same household gives the same bytes whatever the user's locale (the test also runs whole
// under LC_ALL=ca_ES.UTF-8 and C.UTF-8).
TEST_F(HouseholdFile, BytesDoNotDependOnTheLocale) {
    // A large value with a fraction: a writer that followed the locale could add digit grouping or
    // a decimal comma, and the bytes would then differ.
    m_household.panels.begin()->second.instalment = 1234567.89;
    const QString inC = path(QStringLiteral("c.quotamira"));
    const QString inCatalan = path(QStringLiteral("ca.quotamira"));
    // Both the C library locale and Qt's default locale are switched, because either could affect
    // how numbers are formatted.
    ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
    QLocale::setDefault(QLocale::c());
    ASSERT_EQ(text(household::writeHouseholdFile(inC, m_household, m_schema)), "");
    // When the system lacks the Catalan locale, the test is skipped rather than failed; by then
    // the C file has already been written.
    if (!std::setlocale(LC_ALL, "ca_ES.UTF-8")) GTEST_SKIP() << "ca_ES.UTF-8 is not generated here";
    QLocale::setDefault(QLocale(QLocale::Catalan, QLocale::Spain));
    ASSERT_EQ(text(household::writeHouseholdFile(inCatalan, m_household, m_schema)), "");
    // The file is read while the Catalan locale is still active, so reading is shown not to depend
    // on it either. Both locales go back to C before any check.
    const household::ReadResult read = household::readHouseholdFile(inC, m_schema);
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());

    EXPECT_EQ(bytesOf(inC), bytesOf(inCatalan));
    // The number appears with a dot and no grouping.
    EXPECT_TRUE(bytesOf(inC).contains("1234567.89"));
    ASSERT_TRUE(read) << text(read.error);
    EXPECT_EQ(*read.household, m_household);
}

// ---------------------------------------------------------------------------------------------
// Files that cannot be used

struct BadFile {
    // Used by the lambda at the instantiation as the test's name, so each name must be a valid,
    // unique identifier.
    const char* name;
    QByteArray bytes;
    const char* message; // what the message says after the file's name
};

// A calculate button no screen has: "Image11" is a picture of the instructions, not a panel's.
constexpr const char* kNoSuchPanel = "Image11";

// Serialises a small, valid household and replaces the first match of one text, so each bad case
// differs from a readable file in just one place. If the text is not found, the returned marker is
// not JSON, so a mistyped case shows up as a wrong message rather than as a valid file.
QByteArray validWith(const char* replace, const char* by) {
    Household h;
    h.boxes[frmPaso1::kWindow][frmPaso1::Text7] = "150000";
    // Expenses "0" and baseExpenses 0 give the cases below the texts they search for, such as
    // "\"baseExpenses\": 0".
    h.panels[household::panelKey(frmPaso2::kWindow, frmPaso2::Image9)] = {"150000", "360",  "4,5", "0",
                                                                          760.03,   150000, 0,     {}};
    h.percentages = household::PercentageCalculation{"2500", {{frmPaso5::Text2(0), "760,03"}}};
    // Choices are stored as fixed words such as "yes" and "mixed", not as text in the user's
    // language; the choice cases below rely on that.
    h.choices[frmEstres::kWindow] = {{frmEstres::chkVariable(0), "yes"},
                                     {frmEstres::cboTipus(2), "mixed"},
                                     {frmEstres::txtAnysFixos(2), "10"}};
    QByteArray bytes = household::householdToJson(h);
    // Only the first match is replaced. Keys are sorted, so boxes come before panels, and
    // "\"150000\"" therefore hits Text7 rather than newAmount. That is why the ControlCharacter
    // and TooLong messages name Text7.
    const qsizetype at = bytes.indexOf(replace);
    if (at < 0) return "no such text in the sample: " + QByteArray(replace);
    // The length replaced is the byte count of replace; by may be longer or shorter.
    return bytes.replace(at, qsizetype(std::strlen(replace)), by);
}

// Each case pairs the bytes with a fragment its message must contain. "TermsHalf" ("0,5") is
// refused while TheEdgesOfTheLimitsAreAccepted reads "0,6", so terms are judged after rounding.
// "Oversized" puts 1 MiB of spaces before "version", so the otherwise valid file is over the
// limit.
const BadFile kBadFiles[] = {
    {"Empty", "", "El fitxer és buit."},
    {"Blanks", " \n\t ", "El fitxer és buit."},
    {"NotJson", "hola, sóc una llista de la compra", "no és un fitxer de Quotamira: no és JSON vàlid"},
    {"JsonArray", "[1, 2]", "és JSON, però no hi diu «quotamira-household»"},
    {"OtherFormat", R"({"format": "una-altra-cosa", "version": "1.0"})", "no hi diu «quotamira-household»"},
    {"NotUtf8", "{\"format\": \"quotamira-household\xff\"}", "no és text UTF-8"},
    {"NoVersion", R"({"format": "quotamira-household"})", "no diu de quina versió"},
    {"VersionAsNumber", validWith("\"1.3\"", "1.0"), "no diu de quina versió"},
    {"VersionNotANumber", validWith("\"1.3\"", "\"1.x\""), "no diu de quina versió"},
    {"NewerMajor", validWith("\"1.3\"", "\"2.0\""),
     "versió 2.0 del format, més nova que la que aquest programa sap llegir (1.x)"},
    {"OlderMajor", validWith("\"1.3\"", "\"0.9\""),
     "versió 0.9 del format, que aquest programa no sap llegir"},
    {"BoxesNotObject", validWith("\"boxes\": {", "\"boxes\": [], \"x\": {"),
     "El camp «boxes» hauria de ser un objecte"},
    {"BoxTextNumber", validWith("\"150000\"\n", "150000\n"), "«boxes.frmPaso1.Text7» hauria de ser un text"},
    {"InstalmentText", validWith("760.03", "\"760,03\""),
     "«panels.frmPaso2/Image9.instalment» hauria de ser un nombre"},
    {"BaseAmountText", validWith("\"baseAmount\": 150000", "\"baseAmount\": \"150000\""),
     "«panels.frmPaso2/Image9.baseAmount» hauria de ser un nombre"},
    {"TermsMissing", validWith("\"terms\": \"360\"", "\"termini\": \"360\""),
     "Hi falta el camp «panels.frmPaso2/Image9.terms»"},
    {"FiguresNotObject", validWith("\"figures\": {", "\"figures\": 3, \"x\": {"),
     "«percentages.figures» hauria de ser un objecte"},
    {"ControlCharacter", validWith("\"150000\"", "\"150\\t000\""),
     "El text de la casella Text7 de la pantalla frmPaso1 conté un caràcter de control (U+0009)"},
    {"LineSeparator", validWith("\"150000\"", "\"150\\u2028000\""), "caràcter de control (U+2028)"},
    {"Delete", validWith("\"4,5\"", "\"4\x7f\""),
     "El camp rate del càlcul del panell «frmPaso2/Image9» conté"},
    {"LoneSurrogate", validWith("\"150000\"", "\"\\ud800\""),
     "El camp «boxes.frmPaso1.Text7» no és text vàlid"},
    {"TooLong", validWith("\"150000\"", "\"" + QByteArray(1001, '5') + "\""),
     "El text de la casella Text7 de la pantalla frmPaso1 és massa llarg (més de 1000 caràcters)"},
    {"UnknownWindow", validWith("\"frmPaso1\"", "\"frmPaso9\""),
     "Parla d'una pantalla que aquest programa no té: «frmPaso9»"},
    {"UnknownBox", validWith("\"Text7\"", "\"Text44\""), "La pantalla frmPaso1 no té cap casella «Text44»"},
    {"UnknownPanel", validWith(frmPaso2::Image9, kNoSuchPanel),
     "panell de càlcul que aquest programa no té: «frmPaso2/Image11»"},
    {"UnknownFigure", validWith(frmPaso5::Text2(0), frmPaso5::Text1(4)),
     "parla d'una casella que no coneix: «Text1(4)»"},
    {"TermsZero", validWith("\"360\"", "\"0\""), "fora de l'interval d'1 a 32767 («0»)"},
    {"TermsHalf", validWith("\"360\"", "\"0,5\""), "fora de l'interval d'1 a 32767 («0,5»)"},
    {"TermsAboveGrid", validWith("\"360\"", "\"32768\""), "fora de l'interval d'1 a 32767 («32768»)"},
    {"TermsUnreadable", validWith("\"360\"", "\"36O\""), "fora de l'interval d'1 a 32767 («36O»)"},
    {"RateZero", validWith("\"4,5\"", "\"0\""), "tipus d'interès que no és un nombre positiu («0»)"},
    {"NewAmountEmpty", validWith("\"newAmount\": \"150000\"", "\"newAmount\": \"\""),
     "parteix d'un import nou que no és un import («»)"},
    {"IncomeZero", validWith("\"2500\"", "\"0\""),
     "parteix d'uns ingressos que no són un import positiu («0»)"},
    // Figures no calculation of the program could have: refused on reading, not after opening.
    {"RateRoundsToZero", validWith("\"4,5\"", "\"0,001\""),
     "tipus d'interès que, arrodonit a dos decimals, és 0 («0,001»)"},
    {"NewAmountNegative", validWith("\"newAmount\": \"150000\"", "\"newAmount\": \"-150000\""),
     "El camp newAmount del càlcul del panell «frmPaso2/Image9» és negatiu."},
    {"NewAmountBeyondAnyBox",
     validWith("\"newAmount\": \"150000\"", "\"newAmount\": \"" + QByteArray(307, '9') + "\""),
     "El camp newAmount del càlcul del panell «frmPaso2/Image9» no és un import que el programa pugui "
     "mostrar."},
    {"BaseAmountNegative", validWith("\"baseAmount\": 150000", "\"baseAmount\": -150000"),
     "El camp baseAmount del càlcul del panell «frmPaso2/Image9» és negatiu."},
    {"BaseAmountHuge", validWith("\"baseAmount\": 150000", "\"baseAmount\": 1e308"),
     "El camp baseAmount del càlcul del panell «frmPaso2/Image9» no és un import"},
    {"BaseExpensesHugeNegative", validWith("\"baseExpenses\": 0", "\"baseExpenses\": -1e308"),
     "El camp baseExpenses del càlcul del panell «frmPaso2/Image9» no és un import"},
    {"InstalmentHuge", validWith("760.03", "1e308"),
     "El camp instalment del càlcul del panell «frmPaso2/Image9» no és un import"},
    // What JSON does not have, whatever the toolkit's reader lets through or calls it.
    {"InvalidEscape", validWith("\"150000\"", "\"150\\x000\""),
     "no és JSON vàlid (una seqüència d'escapament que JSON no té, «\\x»"},
    {"InvalidUnicodeEscape", validWith("\"150000\"", "\"\\u00zz\""),
     "no és JSON vàlid (una seqüència d'escapament que JSON no té, «\\u00zz»"},
    {"HexNumber", validWith("760.03", "0x10"), "no és JSON vàlid (un nombre mal escrit, «0x10»"},
    {"LeadingZeros", validWith("760.03", "0005"), "no és JSON vàlid (un nombre mal escrit, «0005»"},
    {"BareDecimalPoint", validWith("760.03", "760."), "no és JSON vàlid (un nombre mal escrit, «760.»"},
    {"BoxesNull", validWith("\"boxes\": {", "\"boxes\": null, \"x\": {"),
     "El camp «boxes» hauria de ser un objecte"},
    {"PanelsNull", validWith("\"panels\": {", "\"panels\": null, \"x\": {"),
     "El camp «panels» hauria de ser un objecte"},
    {"PercentagesNull", validWith("\"percentages\": {", "\"percentages\": null, \"x\": {"),
     "El camp «percentages» hauria de ser un objecte"},
    {"BaseAmountNull", validWith("\"baseAmount\": 150000", "\"baseAmount\": null"),
     "«panels.frmPaso2/Image9.baseAmount» hauria de ser un nombre"},
    // The choices of a window kept with the household: only its own, each to one of its words.
    {"UnknownChoiceWindow", validWith("\"frmEstres\"", "\"frmEstalvi\""),
     "Parla d'una pantalla que aquest programa no té: «frmEstalvi»"},
    {"UnknownChoice", validWith("\"cboTipus(2)\"", "\"cboTipus(6)\""),
     "La pantalla frmEstres no té cap opció «cboTipus(6)» per triar."},
    {"ChoiceInTheLanguage", validWith("\"mixed\"", "\"Mixt\""),
     "L'opció «cboTipus(2)» de la pantalla frmEstres no pot valer «Mixt»."},
    {"CheckBoxTrue", validWith("\"yes\"", "\"true\""),
     "L'opció «chkVariable(0)» de la pantalla frmEstres no pot valer «true»."},
    {"ChoiceNotText", validWith("\"yes\"", "true"),
     "«choices.frmEstres.chkVariable(0)» hauria de ser un text"},
    {"Oversized", validWith("\"version\"", QByteArray(1024 * 1024, ' ') + "\"version\""),
     "El fitxer és massa gran (més d'1 MiB)"},
};

// Parameterised over kBadFiles; the lambda passed to INSTANTIATE_TEST_SUITE_P turns each case's
// name into the test's name.
class BadHouseholdFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadHouseholdFile, GivesOneMessageAndNoHousehold) {
    const BadFile& c = GetParam();
    // This is not the fixture, so it builds its own schema. The path given only appears in the
    // message.
    const household::ReadResult read = household::parseHousehold(c.bytes, testsupport::screensSchema(),
                                                                 QStringLiteral("/llar/dades.quotamira"));
    EXPECT_FALSE(read.household);
    const std::string message = text(read.error);
    // rfind with position 0 can only match at the start, so this checks that the message begins
    // with the fixed sentence naming the file.
    EXPECT_EQ(message.rfind("No es pot obrir el fitxer «/llar/dades.quotamira». ", 0), 0u) << message;
    // Only a fragment is checked, so the wording around it can change without breaking the case.
    EXPECT_NE(message.find(c.message), std::string::npos) << message;
}

INSTANTIATE_TEST_SUITE_P(Cases, BadHouseholdFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& test) { return std::string(test.param.name); });

// Whatever a file holds, the message quotes at most a short excerpt of it on one line, escaped.
TEST(HouseholdFileMessage, QuotesAShortEscapedExcerptOfTheFile) {
    // Each case places a long or control-laden text where the reader must quote it in its message.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* excerpt; // as the message quotes it
    } cases[] = {
        {"HugeUnknownWindow", validWith("\"frmPaso1\"", "\"" + QByteArray(900 * 1024, 'a') + "\""),
         "«aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa…»"},
        {"LineFeeds", validWith("\"Text7\"", "\"" + QByteArray("\\n").repeated(200000) + "\""),
         "«\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\n\\"
         "n\\n\\n\\n\\n\\n\\n\\n…»"},
        {"Nul", validWith("\"Text7\"", "\"Text\\u00007\""), "«Text\\u00007»"},
        {"UnknownFigureWithControls", validWith(frmPaso5::Text2(0), "Text2(0)\\r\\t\\u2028\\u0085"),
         "«Text2(0)\\r\\t\\u2028\\u0085»"},
        {"HugeWrongType",
         validWith("\"frmPaso1\": {", "\"" + QByteArray(900 * 1024, 'b') + "\": 3, \"x\": {"),
         "«boxes.bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb…»"},
    };
    for (const auto& c : cases) {
        const household::ReadResult read =
            household::parseHousehold(c.bytes, testsupport::screensSchema(), QStringLiteral("f"));
        ASSERT_FALSE(read) << c.name;
        const QString& message = read.error;
        // Under 300 characters even when the bad text is 900 KiB long, because the quote is cut
        // short and ends with an ellipsis. The field path counts towards the cut: the "b" case
        // quotes fewer b's than the "a" case quotes a's.
        EXPECT_LT(message.size(), 300) << c.name;
        EXPECT_FALSE(message.contains(QLatin1Char('\n')) || message.contains(QLatin1Char('\r')) ||
                     message.contains(QChar(0)))
            << c.name;
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.excerpt))) << c.name << ": " << text(message);
    }
}

// A file cut anywhere, even inside a character, reads as incomplete rather than as some other fault.
TEST_F(HouseholdFile, AFileCutAnywhereIsIncomplete) {
    const QByteArray whole = household::householdToJson(m_household);
    // Cuts every seventh byte from 1 and stops before the last two bytes. Some cuts fall inside a
    // multi-byte character; every one must give the same "incomplete" message.
    for (qsizetype cut = 1; cut < whole.size() - 2; cut += 7) {
        const household::ReadResult read =
            household::parseHousehold(whole.left(cut), m_schema, QStringLiteral("f"));
        ASSERT_FALSE(read) << "cut at " << cut;
        EXPECT_NE(text(read.error).find("El fitxer està incomplet"), std::string::npos)
            << "cut at " << cut << ": " << text(read.error);
    }
}

TEST_F(HouseholdFile, ANewerMinorVersionIsReadAndItsNewFieldsIgnored) {
    QByteArray bytes = household::householdToJson(m_household);
    // A newer minor version with a top-level key the reader does not know; it must be ignored.
    bytes.replace("\"version\": \"1.3\"", "\"version\": \"1.7\", \"colours\": {\"frmPaso1\": [1, 2]}");
    // Every occurrence is replaced, so each panel gains an unknown field, and the result must
    // still equal the original household.
    bytes.replace("\"terms\":", "\"roundingMode\": \"even\", \"terms\":");
    const household::ReadResult read = household::parseHousehold(bytes, m_schema, QStringLiteral("f"));
    ASSERT_TRUE(read) << text(read.error);
    EXPECT_EQ(*read.household, m_household);
}

// Files written before the household kept its choices (1.2): read with none, which opening takes
// as a new household's; the choices come back as written since.
TEST_F(HouseholdFile, AFileBeforeTheChoicesReadsWithNone) {
    QByteArray bytes = household::householdToJson(m_household);
    // Keys are sorted, so "computed" comes right after "choices". Cutting from one's indentation
    // to the other's removes the whole choices member with its comma and newline, and the JSON
    // stays valid.
    const qsizetype from = bytes.indexOf("    \"choices\"");
    const qsizetype to = bytes.indexOf("    \"computed\"");
    ASSERT_TRUE(from >= 0 && to > from);
    bytes.remove(from, to - from);
    bytes.replace("\"version\": \"1.3\"", "\"version\": \"1.2\"");
    const household::ReadResult read = household::parseHousehold(bytes, m_schema, QStringLiteral("f"));
    ASSERT_TRUE(read) << text(read.error);
    EXPECT_TRUE(read.household->choices.empty());
    Household without = m_household;
    without.choices.clear();
    EXPECT_EQ(*read.household, without);
    // The fixture's household does have choices, so the equality above is a real check that they
    // were dropped, not a comparison of two empty sets.
    EXPECT_EQ(m_household.choices.at(frmEstres::kWindow).at(frmEstres::cboTipus(2)), "mixed");
}

// Files written before the calculation's base was kept: the panels read without it.
TEST_F(HouseholdFile, AnOlderMinorVersionIsReadWithoutTheBase) {
    Household h;
    h.panels[household::panelKey(frmPaso2::kWindow, frmPaso2::Image9)] = {"150000", "360",  "4,5", "0",
                                                                          760.03,   149000, 1000,  {}};
    QByteArray bytes = household::householdToJson(h);
    bytes.replace("\"version\": \"1.3\"", "\"version\": \"1.0\"");
    // Removing each pair with its comma leaves only whitespace behind, which JSON allows.
    // baseAmount and baseExpenses sort first, so no dangling comma remains.
    bytes.replace("\"baseAmount\": 149000,", "");
    bytes.replace("\"baseExpenses\": 1000,", "");
    const household::ReadResult read = household::parseHousehold(bytes, m_schema, QStringLiteral("f"));
    ASSERT_TRUE(read) << text(read.error);
    const household::PanelCalculation& c = read.household->panels.begin()->second;
    EXPECT_EQ(c.newAmount, "150000");
    // In a 1.0 file, baseAmount and baseExpenses stay unset rather than becoming 0.
    EXPECT_FALSE(c.baseAmount);
    EXPECT_FALSE(c.baseExpenses);
}

TEST_F(HouseholdFile, TheEdgesOfTheLimitsAreAccepted) {
    m_household = testsupport::fullHousehold(m_schema, "32767");
    // 1000 characters is exactly the box limit; the TooLong case refuses 1001.
    m_household.boxes[frmPaso1::kWindow][frmPaso1::Text7] = std::string(1000, '9');
    // In UTF-8 a euro sign takes three bytes and each house four, so a byte count would be far
    // larger than the character count.
    m_household.boxes[frmPaso1::kWindow][frmPaso1::Text8] =
        "€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€"
        "€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€€"
        "🏠🏠🏠🏠";                                       // characters, not bytes, are counted
    m_household.panels.begin()->second.terms = "0,6"; // rounds to 1
    // A non-ASCII name, so the name must also be encoded correctly for both the write and the
    // read.
    const QString file = path(QStringLiteral("límits.quotamira"));
    ASSERT_EQ(text(household::writeHouseholdFile(file, m_household, m_schema)), "");
    const household::ReadResult read = household::readHouseholdFile(file, m_schema);
    ASSERT_TRUE(read) << text(read.error);
    EXPECT_EQ(*read.household, m_household);
}

TEST_F(HouseholdFile, FilesThatAreNotThereOrNotFilesAreNamed) {
    const QString missing = path(QStringLiteral("no-hi-és.quotamira"));
    household::ReadResult read = household::readHouseholdFile(missing, m_schema);
    EXPECT_FALSE(read);
    // The message is the fixed prefix, the path exactly as given, then the reason.
    EXPECT_EQ(text(read.error), "No es pot obrir el fitxer «" + text(missing) + "». El fitxer no existeix.");

    // The temporary folder itself, given as the file to read.
    read = household::readHouseholdFile(m_dir.path(), m_schema);
    EXPECT_FALSE(read);
    EXPECT_NE(text(read.error).find("És una carpeta, no un fitxer."), std::string::npos);

    // A pipe under the file's name is refused at once, not waited on.
    const QString pipe = path(QStringLiteral("canonada.quotamira"));
    // Opening a named pipe for reading blocks until a writer appears, so a reader that did not
    // check the file type first would hang this test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    read = household::readHouseholdFile(pipe, m_schema);
    EXPECT_NE(text(read.error).find("No és un fitxer normal."), std::string::npos) << text(read.error);

    // An empty path is reported like a missing file.
    read = household::readHouseholdFile(QString(), m_schema);
    EXPECT_NE(text(read.error).find("El fitxer no existeix."), std::string::npos);

    // Links that lead back to themselves are told in words, not by the system's number.
    const QString loop = path(QStringLiteral("bucle.quotamira"));
    // A relative link to its own name, so following it can never end.
    ASSERT_EQ(::symlink("bucle.quotamira", QFile::encodeName(loop).constData()), 0);
    read = household::readHouseholdFile(loop, m_schema);
    EXPECT_NE(text(read.error).find("massa enllaços simbòlics"), std::string::npos) << text(read.error);
}

// A name that is no UTF-8 still names its file, and a message or a title shows it on one line.
TEST_F(HouseholdFile, AnyFileNameIsOpenedAndShownOnOneLine) {
    // The bytes 0xFF, 0xE9 and a lone 0xC3 are not valid UTF-8, so this name cannot be decoded as
    // UTF-8 text.
    const QByteArray native = QFile::encodeName(m_dir.path()) + "/llar-\xff\xe9-\xc3.quotamira";
    const QString name = household::decodeFileName(native);
    // Decoding and then encoding must give back the original bytes, so such a name survives the
    // trip through a QString.
    EXPECT_EQ(household::encodeFileName(name), native);
    {
        QFile f;
        // Created through the raw bytes with ::open, so the file exists under exactly that name
        // whatever the decoding does. QFile adopts the descriptor and closes it when the block
        // ends, flushing the write before the read.
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(f.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        f.write(household::householdToJson(m_household));
    }
    const household::ReadResult read = household::readHouseholdFile(name, m_schema);
    ASSERT_TRUE(read) << text(read.error);
    EXPECT_EQ(*read.household, m_household);

    // An encoded surrogate, a complete four-byte character followed by a truncated one, and plain
    // text with a valid accent must all come back unchanged. The literal is split so that "b" is
    // not read as another hex digit of \x80.
    for (const QByteArray& bytes : {QByteArray("a\xed\xa0\x80"
                                               "b"),
                                    QByteArray("\xf0\x9f\x8f\xa0 \xf0\x9f"), QByteArray("plain, ça va")})
        EXPECT_EQ(household::encodeFileName(household::decodeFileName(bytes)), bytes)
            << bytes.toHex().toStdString();
    EXPECT_EQ(text(household::visibleText(QStringLiteral("dues\nlínies\t.quotamira"))),
              "dues\\nlínies\\t.quotamira");
    // Each byte that cannot be decoded is shown as \x followed by its value in uppercase hex.
    EXPECT_EQ(text(household::visibleText(name.sliced(name.lastIndexOf(QLatin1Char('/')) + 1))),
              "llar-\\xFF\\xE9-\\xC3.quotamira");
}

// A file far beyond the limit is refused by its size.
TEST_F(HouseholdFile, AnOversizedFileIsRefusedUnread) {
    const QString file = path(QStringLiteral("gran.quotamira"));
    put(file, household::householdToJson(m_household));
    // Extends the file to 64 << 20 bytes with a hole, so it uses little disk space. The test
    // expects the refusal to come from the size.
    ASSERT_EQ(::truncate(QFile::encodeName(file).constData(), 64LL << 20), 0); // sparse 64 MiB
    const household::ReadResult read = household::readHouseholdFile(file, m_schema);
    EXPECT_FALSE(read);
    EXPECT_NE(text(read.error).find("massa gran"), std::string::npos) << text(read.error);
}

// ---------------------------------------------------------------------------------------------
// Writing

mode_t modeOf(const QString& path) {
    // Masking with 07777 keeps the permission bits and drops the file type. A failed stat gives 0,
    // which matches no expected mode.
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return 0;
    return info.st_mode & 07777;
}

// The old file is 0644 and the umask is 0, so neither may widen the new file's mode: it must come
// out 0600.
TEST_F(HouseholdFile, OnlyTheOwnerCanReadTheFileWhateverTheUmaskOrTheOldFile) {
    const QString file = path(QStringLiteral("llar.quotamira"));
    put(file, "vell");
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0644), 0);
    // umask is process-wide, so it is put back right after the call, before any assertion could
    // return early.
    const mode_t old = ::umask(0);
    const QString written = household::writeHouseholdFile(file, m_household, m_schema);
    ::umask(old);
    ASSERT_EQ(text(written), "");
    EXPECT_EQ(modeOf(file), mode_t(0600));
}

// Each test starts from an old file holding a different household. After the failed save, its
// bytes and the folder's listing must be unchanged.
class FailedSave : public HouseholdFile {
protected:
    void SetUp() override {
        HouseholdFile::SetUp();
        put(m_file, m_old);
    }
    // A failed save's message is a prefix naming the file, followed by the reason.
    std::string failure(const std::string& reason) const {
        return "No s'ha pogut desar el fitxer «" + text(m_file) + "». " + reason;
    }
    void expectOldFileAlone() {
        EXPECT_EQ(bytesOf(m_file), m_old);
        EXPECT_EQ(entries(), QStringList{QStringLiteral("llar.quotamira")});
    }
    // Base-class members are initialised before these, so path() and m_schema are ready when they
    // are used here.
    const QString m_file = path(QStringLiteral("llar.quotamira"));
    const QByteArray m_old = household::householdToJson(testsupport::fullHousehold(m_schema, "12"));
};

// A full disk, as the file-size limit makes it: the write fails part-way.
TEST_F(FailedSave, ADiskThatFillsUpLeavesTheOldFile) {
    // RLIMIT_FSIZE caps how large a file this process may write. SIGXFSZ is ignored, since its
    // default action ends the process; a write past 4096 bytes then just fails.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto* const oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString message = household::writeHouseholdFile(m_file, m_household, m_schema);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(text(message), failure("El fitxer no hi cap."));
    expectOldFileAlone();
}

TEST_F(FailedSave, AFolderNamedLikeTheFileIsNotReplaced) {
    const QString folder = path(QStringLiteral("carpeta.quotamira"));
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_EQ(text(household::writeHouseholdFile(folder, m_household, m_schema)),
              "No s'ha pogut desar el fitxer «" + text(folder) + "». Ja hi ha una carpeta amb aquest nom.");
    // rmdir only removes an empty folder, so its success shows that nothing was put inside.
    ASSERT_TRUE(QDir().rmdir(folder)); // it was left empty: no temporary file inside or beside it
    expectOldFileAlone();
}

TEST_F(FailedSave, AHouseholdTheReaderWouldRefuseIsNotWritten) {
    // A trailing newline in a box: the writer applies the reader's own check and refuses before
    // the old file is touched.
    m_household.boxes[frmPaso3::kWindow][frmPaso3::txtInt2] = "4,5\n";
    EXPECT_EQ(text(household::writeHouseholdFile(m_file, m_household, m_schema)),
              failure("El text de la casella txtInt2 de la pantalla frmPaso3 conté un caràcter de control "
                      "(U+000A), que una casella no pot tenir."));
    expectOldFileAlone();
}

TEST_F(FailedSave, AReadOnlyFolderIsToldAsSuch) {
    // Root is not bound by folder permissions, so the write would succeed and the test would mean
    // nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    // 0500 allows reading and searching but not creating entries. It is set back to 0700 before
    // the checks, so the temporary folder can still be removed.
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0500), 0);
    const QString message = household::writeHouseholdFile(m_file, m_household, m_schema);
    ::chmod(QFile::encodeName(m_dir.path()).constData(), 0700);
    EXPECT_EQ(text(message), failure("No hi té permís."));
    expectOldFileAlone();
}

// The folder starts empty here, and it must stay empty: the missing subfolder is not created.
TEST_F(HouseholdFile, AMissingFolderIsToldAndNothingIsCreated) {
    const QString file = path(QStringLiteral("no-hi-és/llar.quotamira"));
    EXPECT_EQ(text(household::writeHouseholdFile(file, m_household, m_schema)),
              "No s'ha pogut desar el fitxer «" + text(file) + "». La carpeta no existeix.");
    EXPECT_TRUE(entries().isEmpty());
}

} // namespace
