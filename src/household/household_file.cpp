/*
 * Reads and writes a household as a JSON document. readHouseholdFile opens the path without
 * blocking, checks that it is a regular file within kMaxFileBytes, reads it and passes the bytes
 * to parseHousehold, which runs householdOf. householdOf checks the size, the encoding and the
 * JSON tokens before the toolkit's parser sees them, then the format name and major version, then
 * copies each known member into a Household and finally runs checkHousehold against the caller's
 * HouseholdSchema. Writing runs the same checkHousehold, builds the JSON with householdToJson and
 * hands it to files::saveBytes. Every check reports by throwing Problem, which is caught only in
 * parseHousehold and householdProblem, so the first problem found becomes the single message
 * returned.
 */
#include "household_file.h"

#include "calc/amounts.h"
#include "calc/loan.h"
#include "calc/utf8.h"
#include "files/safe_save.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace household {

namespace {

// The first problem found, carried out of the nested checks to the one message the user sees.
struct Problem {
    // Already translated and complete, so whoever catches it only has to place it after the
    // sentence naming the file.
    QString text;
};

// std::string reads as UTF-8 here, which is how every text of a Household is kept and how textOf
// produces it.
QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// C0 controls below U+0020 (tab and newline included), DEL and the C1 range U+007F..U+009F, and
// the line and paragraph separators; a box's text may hold none of them, and visibleText escapes
// them.
bool isControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
}

// Anything read from a file, as a message quotes it: one short line, so that no file can make a
// message long, tall or garbled.
QString quoted(const QString& s) {
    // visibleText escapes controls and cuts at kExcerptCharacters with an ellipsis, so the
    // guillemets always enclose one bounded line.
    return QStringLiteral("«") + visibleText(s, kExcerptCharacters) + QStringLiteral("»");
}

// ---------------------------------------------------------------------------------------------
// Texts

// What is wrong with a text a box or a calculation holds, or empty; `what` names it.
QString textProblem(std::string_view text, const QString& what) {
    // Counts code points, not bytes or UTF-16 units: "é" is two bytes but one character towards
    // kMaxTextCharacters.
    int count = 0;
    char32_t control = 0;
    bool found = false;
    // Read up to the first control character, or just past the longest text allowed.
    for (std::size_t at = 0; at < text.size() && !found && count <= kMaxTextCharacters;) {
        const calc::Utf8Character c = calc::decodeUtf8(text, at);
        // An invalid or truncated sequence is reported before anything else found later in the
        // text.
        if (c.status != calc::Utf8Status::Valid)
            return QCoreApplication::translate("Quotamira", "%1 no és text UTF-8 vàlid.").arg(what);
        if (isControl(c.codePoint)) {
            control = c.codePoint;
            found = true;
        } else {
            ++count;
        }
        at += c.length;
    }
    if (found)
        return QCoreApplication::translate(
                   "Quotamira", "%1 conté un caràcter de control (U+%2), que una casella no pot tenir.")
            .arg(what, QString::number(uint(control), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    if (count > kMaxTextCharacters)
        return QCoreApplication::translate("Quotamira", "%1 és massa llarg (més de %2 caràcters).")
            .arg(what)
            .arg(kMaxTextCharacters);
    return {};
}

// Throws instead of returning, so the nested checks of checkHousehold stop at the first bad text
// without testing each result.
void checkText(std::string_view text, const QString& what) {
    QString problem = textProblem(text, what);
    if (!problem.isEmpty()) throw Problem{problem};
}

// The subject of a sentence naming the box first and then the window; the texts are not quoted.
QString boxName(const std::string& window, const std::string& box) {
    return QCoreApplication::translate("Quotamira", "El text de la casella %1 de la pantalla %2")
        .arg(q(box), q(window));
}

// ---------------------------------------------------------------------------------------------
// The household's own rules, the same for a file read and a household about to be written

// A figure the program could have shown: finite, and written as an amount that reads back (the
// program never writes a larger sum into a box); negative only where a box can be.
void checkFigure(double figure, const QString& what, bool mayBeNegative) {
    // Round-trips the figure through the program's own writing and reading of amounts, so a value
    // whose written form does not read back is refused. The finite test comes first so that
    // EscribirImporte never gets NaN or an infinity.
    if (!std::isfinite(figure) || !calc::tryLeerImporte(calc::EscribirImporte(figure)))
        throw Problem{
            QCoreApplication::translate("Quotamira", "%1 no és un import que el programa pugui mostrar.")
                .arg(what)};
    if (!mayBeNegative && figure < 0)
        throw Problem{QCoreApplication::translate("Quotamira", "%1 és negatiu.").arg(what)};
}

// The four texts are checked as texts before any is read as a number, so a control character is
// reported as such and not as an unreadable amount.
void checkPanel(const std::string& key, const PanelCalculation& c) {
    const QString panel = quoted(q(key));
    auto what = [&](const char* field) {
        return QCoreApplication::translate("Quotamira", "El camp %1 del càlcul del panell %2")
            .arg(QLatin1String(field), panel);
    };
    checkText(c.newAmount, what("newAmount"));
    checkText(c.terms, what("terms"));
    checkText(c.rate, what("rate"));
    checkText(c.expenses, what("expenses"));

    // An empty text never reaches tryLeerImporte; it counts as no amount and is refused like an
    // unreadable one.
    const std::optional<double> amount =
        c.newAmount.empty() ? std::nullopt : calc::tryLeerImporte(c.newAmount);
    if (!amount)
        throw Problem{
            QCoreApplication::translate(
                "Quotamira", "El càlcul del panell %1 parteix d'un import nou que no és un import (%2).")
                .arg(panel, quoted(q(c.newAmount)))};
    checkFigure(*amount, what("newAmount"), false);
    const std::optional<double> terms = c.terms.empty() ? std::nullopt : calc::tryLeerImporte(c.terms);
    // The terms are rounded half to even before the range check: a text read as 2.5 gives 2, and
    // one read as 0.5 gives 0, which is refused. Unreadable terms also become 0 and fail the same
    // test.
    const double n = terms ? calc::roundHalfEven(*terms) : 0;
    // Written as a negation so that a value comparing false both ways, such as NaN, is refused
    // too; the same holds for the rate below.
    if (!(n >= 1 && n <= calc::kMaxTerms))
        throw Problem{QCoreApplication::translate(
                          "Quotamira", "El càlcul del panell %1 té un nombre de terminis fora de l'interval "
                                       "d'1 a %2 (%3).")
                          .arg(panel)
                          .arg(calc::kMaxTerms)
                          .arg(quoted(q(c.terms)))};
    const std::optional<double> rate = c.rate.empty() ? std::nullopt : calc::tryLeerImporte(c.rate);
    if (!rate || !(*rate > 0))
        throw Problem{QCoreApplication::translate(
                          "Quotamira", "El càlcul del panell %1 té un tipus d'interès que no és un nombre "
                                       "positiu (%2).")
                          .arg(panel, quoted(q(c.rate)))};
    // The calculation takes the rate to two decimals: one that rounds to 0 is no rate.
    if (!(calc::Redondear(*rate, 2) > 0))
        throw Problem{QCoreApplication::translate(
                          "Quotamira", "El càlcul del panell %1 té un tipus d'interès que, arrodonit a dos "
                                       "decimals, és 0 (%2).")
                          .arg(panel, quoted(q(c.rate)))};
    // The instalment, the base amount and the base expenses are stored as numbers, not texts, so
    // they pass through checkFigure directly. Only base expenses may be negative.
    checkFigure(c.instalment, what("instalment"), false);
    if (c.baseAmount) checkFigure(*c.baseAmount, what("baseAmount"), false);
    if (c.baseExpenses) checkFigure(*c.baseExpenses, what("baseExpenses"), true);
}

// The order of the loops decides which problem the user sees when a file has several: typed and
// computed boxes, then choices, out-of-date marks, screen values, panels and percentages.
void checkHousehold(const Household& h, const HouseholdSchema& schema) {
    // The boxes the user types into, then those the program works out.
    for (auto [windows, known, unknownBox] :
         {std::tuple{
              &h.boxes, &schema.boxes,
              QT_TRANSLATE_NOOP("Quotamira", "La pantalla %1 no té cap casella %2 on es pugui escriure.")},
          std::tuple{&h.computed, &schema.computedBoxes,
                     QT_TRANSLATE_NOOP("Quotamira",
                                       "La pantalla %1 no té cap casella %2 que el programa calculi.")}}) {
        for (const auto& [window, boxes] : *windows) {
            const auto names = known->find(window);
            // A window unknown to the schema is refused even when it holds no boxes, since the
            // loop visits every window key.
            if (names == known->end())
                throw Problem{QCoreApplication::translate(
                                  "Quotamira", "Parla d'una pantalla que aquest programa no té: %1.")
                                  .arg(quoted(q(window)))};
            for (const auto& [box, text] : boxes) {
                if (!names->second.contains(box))
                    throw Problem{
                        QCoreApplication::translate("Quotamira", unknownBox).arg(q(window), quoted(q(box)))};
                checkText(text, boxName(window, box));
            }
        }
    }
    // Choices are checked by name against the schema's map, then by value against the words that
    // control allows.
    for (const auto& [window, controls] : h.choices) {
        const auto known = schema.choices.find(window);
        if (known == schema.choices.end())
            throw Problem{QCoreApplication::translate("Quotamira",
                                                      "Parla d'una pantalla que aquest programa no té: %1.")
                              .arg(quoted(q(window)))};
        for (const auto& [control, value] : controls) {
            const auto values = known->second.find(control);
            if (values == known->second.end())
                throw Problem{
                    QCoreApplication::translate("Quotamira", "La pantalla %1 no té cap opció %2 per triar.")
                        .arg(q(window), quoted(q(control)))};
            checkText(value, boxName(window, control));
            // A box takes any text; a check box or a list only its own words.
            if (!values->second.empty() && !values->second.contains(value))
                throw Problem{QCoreApplication::translate("Quotamira", "L'opció %1 de la pantalla %2 no pot "
                                                                       "valer %3.")
                                  .arg(quoted(q(control)), q(window), quoted(q(value)))};
        }
    }
    // Marks are checked against the schema's computed boxes, not against h.computed, so a mark may
    // name a box that has no saved text.
    for (const auto& [window, boxes] : h.computedOutOfDate) {
        const auto names = schema.computedBoxes.find(window);
        for (const std::string& box : boxes)
            if (names == schema.computedBoxes.end() || !names->second.contains(box))
                throw Problem{
                    QCoreApplication::translate(
                        "Quotamira", "Marca desfasada una casella calculada que la pantalla %1 no té: %2.")
                        .arg(quoted(q(window)), quoted(q(box)))};
    }
    // Screen values are only required to be finite, not to pass checkFigure, because they may
    // exceed any sum a box can show.
    for (const auto& [name, value] : h.screenValues) {
        if (!schema.screenValues.contains(name))
            throw Problem{QCoreApplication::translate(
                              "Quotamira", "Parla d'un valor de pantalla que aquest programa no té: %1.")
                              .arg(quoted(q(name)))};
        // Step 1's capital as read, which may be larger than any sum the program writes.
        if (!std::isfinite(value))
            throw Problem{QCoreApplication::translate("Quotamira", "El valor de pantalla %1 no és un import.")
                              .arg(quoted(q(name)))};
    }
    // Each panel key must be one the schema lists, as panelKey builds it, before its calculation
    // is checked.
    for (const auto& [key, calculation] : h.panels) {
        if (!schema.panels.contains(key))
            throw Problem{QCoreApplication::translate(
                              "Quotamira", "Parla d'un panell de càlcul que aquest programa no té: %1.")
                              .arg(quoted(q(key)))};
        checkPanel(key, calculation);
    }
    // The income has to read as a positive amount because Step 5 divides by it. The figures are
    // checked only as known box names and valid texts; they are not read as amounts here.
    if (h.percentages) {
        const PercentageCalculation& p = *h.percentages;
        checkText(p.income, QCoreApplication::translate("Quotamira",
                                                        "L'import d'ingressos del càlcul de percentatges"));
        const std::optional<double> income = p.income.empty() ? std::nullopt : calc::tryLeerImporte(p.income);
        if (!income || !(*income > 0))
            throw Problem{QCoreApplication::translate(
                              "Quotamira",
                              "El càlcul de percentatges parteix d'uns ingressos que no són un import "
                              "positiu (%1).")
                              .arg(quoted(q(p.income)))};
        for (const auto& [box, text] : p.figures) {
            if (!schema.percentageFigures.contains(box))
                throw Problem{
                    QCoreApplication::translate(
                        "Quotamira", "El càlcul de percentatges parla d'una casella que no coneix: %1.")
                        .arg(quoted(q(box)))};
            checkText(text, QCoreApplication::translate("Quotamira",
                                                        "El text de la casella %1 del càlcul de percentatges")
                                .arg(q(box)));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// JSON to household

constexpr char kBoxes[] = "boxes";
// These and kBoxes are the JSON member names, used by both householdOf and householdToJson so that
// what is written is what is read.
constexpr char kComputed[] = "computed";
constexpr char kChoices[] = "choices";
constexpr char kScreenValues[] = "screenValues";
constexpr char kComputedOutOfDate[] = "computedOutOfDate";
constexpr char kOutOfDate[] = "outOfDate";
constexpr char kPanels[] = "panels";
constexpr char kPercentages[] = "percentages";
constexpr char kFormat[] = "format";
constexpr char kVersion[] = "version";
constexpr char kNewAmount[] = "newAmount";
constexpr char kTerms[] = "terms";
constexpr char kRate[] = "rate";
constexpr char kExpenses[] = "expenses";
constexpr char kInstalment[] = "instalment";
constexpr char kBaseAmount[] = "baseAmount";
constexpr char kBaseExpenses[] = "baseExpenses";
constexpr char kIncome[] = "income";
constexpr char kFigures[] = "figures";

// sentence: a whole sentence marked with QT_TRANSLATE_NOOP, %1 the field.
[[noreturn]] void wrongType(const QString& field, const char* sentence) {
    // The sentence is translated here, so the caller must pass a literal marked with
    // QT_TRANSLATE_NOOP for it to be extracted; [[noreturn]] lets callers continue without an
    // else.
    throw Problem{QCoreApplication::translate("Quotamira", sentence).arg(quoted(field))};
}

// An absent member reads as an empty object, so a file without "computed" or "choices" gives empty
// maps; null, arrays, texts and numbers are refused.
QJsonObject objectAt(const QJsonObject& parent, const char* key, const QString& field) {
    const QJsonValue v = parent.value(QLatin1String(key));
    // Absent is empty; null is no object, as for every other field.
    if (v.isUndefined()) return {};
    if (!v.isObject())
        wrongType(field, QT_TRANSLATE_NOOP("Quotamira", "El camp %1 hauria de ser un objecte."));
    return v.toObject();
}

// Unlike objectAt, an absent text is an error: a panel or percentage calculation needs all of its
// texts.
std::string textOf(const QJsonValue& v, const QString& field) {
    if (v.isUndefined())
        throw Problem{QCoreApplication::translate("Quotamira", "Hi falta el camp %1.").arg(quoted(field))};
    if (!v.isString()) wrongType(field, QT_TRANSLATE_NOOP("Quotamira", "El camp %1 hauria de ser un text."));
    const QString s = v.toString();
    // A lone surrogate escaped in the JSON (\ud800) is no character at all.
    if (!s.isValidUtf16())
        throw Problem{
            QCoreApplication::translate("Quotamira", "El camp %1 no és text vàlid.").arg(quoted(field))};
    // toStdString converts to UTF-8, the form textProblem later decodes.
    return s.toStdString();
}

// Each text's field path grows by key, for example boxes.frmPaso1.Text7, so a type error names
// exactly where it is.
std::map<std::string, std::string> textsOf(const QJsonObject& o, const QString& field) {
    std::map<std::string, std::string> texts;
    for (auto it = o.begin(); it != o.end(); ++it)
        texts[it.key().toStdString()] = textOf(it.value(), field + QLatin1Char('.') + it.key());
    return texts;
}

// Four texts and the instalment are required; baseAmount, baseExpenses and outOfDate are optional,
// and an absent one leaves its std::optional empty.
PanelCalculation panelOf(const QJsonValue& v, const QString& field) {
    if (!v.isObject())
        wrongType(field, QT_TRANSLATE_NOOP("Quotamira", "El camp %1 hauria de ser un objecte."));
    const QJsonObject o = v.toObject();
    auto sub = [&](const char* key) { return field + QLatin1Char('.') + QLatin1String(key); };
    PanelCalculation c;
    c.newAmount = textOf(o.value(QLatin1String(kNewAmount)), sub(kNewAmount));
    c.terms = textOf(o.value(QLatin1String(kTerms)), sub(kTerms));
    c.rate = textOf(o.value(QLatin1String(kRate)), sub(kRate));
    c.expenses = textOf(o.value(QLatin1String(kExpenses)), sub(kExpenses));
    const QJsonValue instalment = o.value(QLatin1String(kInstalment));
    if (instalment.isUndefined())
        throw Problem{
            QCoreApplication::translate("Quotamira", "Hi falta el camp %1.").arg(quoted(sub(kInstalment)))};
    // Qt keeps every JSON number as a double, so isDouble accepts any JSON number; a text such as
    // "12" is refused.
    if (!instalment.isDouble())
        wrongType(sub(kInstalment), QT_TRANSLATE_NOOP("Quotamira", "El camp %1 hauria de ser un nombre."));
    c.instalment = instalment.toDouble();
    // Since 1.1; a 1.0 file leaves them to the boxes as opened.
    for (auto [key, figure] :
         {std::pair{kBaseAmount, &c.baseAmount}, std::pair{kBaseExpenses, &c.baseExpenses}}) {
        const QJsonValue number = o.value(QLatin1String(key));
        // Absent leaves the optional empty, which the header reads as the boxes as opened
        // deciding.
        if (number.isUndefined()) continue;
        if (!number.isDouble())
            wrongType(sub(key), QT_TRANSLATE_NOOP("Quotamira", "El camp %1 hauria de ser un nombre."));
        *figure = number.toDouble();
    }
    // Since 1.2.
    if (const QJsonValue mark = o.value(QLatin1String(kOutOfDate)); !mark.isUndefined()) {
        if (!mark.isBool())
            wrongType(sub(kOutOfDate),
                      QT_TRANSLATE_NOOP("Quotamira", "El camp %1 hauria de ser cert o fals."));
        c.outOfDate = mark.toBool();
    }
    return c;
}

// "1.0" -> {1, 0}; anything else is no version.
std::optional<std::pair<int, int>> versionOf(const QString& text) {
    // At most six ASCII digits, so the value stays below one million and never overflows an int;
    // signs, spaces and other digits are refused.
    static const auto number = [](QStringView part) -> std::optional<int> {
        if (part.isEmpty() || part.size() > 6) return std::nullopt;
        int value = 0;
        for (QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
            value = value * 10 + (c.unicode() - '0');
        }
        return value;
    };
    // Split at the first dot: "1.2" gives {1, 2} and "01.0" gives {1, 0}, but "1.2.3" leaves
    // "2.3", whose dot is no digit, and "1." leaves an empty minor part; both are no version.
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0) return std::nullopt;
    const auto major = number(QStringView(text).left(dot));
    const auto minor = number(QStringView(text).mid(dot + 1));
    if (!major || !minor) return std::nullopt;
    return std::pair{*major, *minor};
}

// Exactly the four whitespace bytes JSON allows; a start at or past the end gives true.
bool onlyBlanksFrom(QByteArrayView bytes, qsizetype from) {
    for (qsizetype k = from; k < bytes.size(); ++k) {
        const char c = bytes[k];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
    }
    return true;
}

// JSON's own number: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(QByteArrayView t) {
    // Traced: "-0.5e+3" passes. "0005" stops after the leading 0 with bytes left, "0x10" does the
    // same, and "1." finds no digits after the dot, so all three are refused.
    qsizetype k = 0;
    auto digits = [&] {
        const qsizetype from = k;
        while (k < t.size() && t[k] >= '0' && t[k] <= '9')
            ++k;
        return k - from;
    };
    if (k < t.size() && t[k] == '-') ++k;
    if (k < t.size() && t[k] == '0')
        ++k;
    else if (digits() == 0)
        return false;
    // The comma expression steps past the dot before counting, so a dot must be followed by at
    // least one digit.
    if (k < t.size() && t[k] == '.' && (++k, digits() == 0)) return false;
    if (k < t.size() && (t[k] == 'e' || t[k] == 'E')) {
        ++k;
        if (k < t.size() && (t[k] == '+' || t[k] == '-')) ++k;
        if (digits() == 0) return false;
    }
    return k == t.size();
}

// What the toolkit's JSON reader lets through or misnames: an escape JSON does not have (\x) and
// a number JSON does not write (0x10, 0005). Something cut by the end of the file is left to the
// reader, which calls the file incomplete.
void checkJsonTokens(QByteArrayView bytes) {
    // Scans outside the parser and looks only at escapes inside strings and at number tokens
    // outside them; everything else is left to the parser, which stays the judge of structure.
    const QString invalid = QCoreApplication::translate(
        "Quotamira", "El fitxer no és un fitxer de Quotamira: no és JSON vàlid (%1 al byte %2).");
    auto isHex = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    };
    bool inString = false;
    for (qsizetype k = 0; k < bytes.size(); ++k) {
        const char c = bytes[k];
        if (inString) {
            if (c == '"') {
                inString = false;
            } else if (c == '\\') {
                const qsizetype length = k + 1 < bytes.size() && bytes[k + 1] == 'u' ? 6 : 2;
                // An escape cut by the end of the file is left to the parser, which reports an
                // unterminated string and so an incomplete file.
                if (k + length > bytes.size()) return;
                const QByteArrayView escape = bytes.sliced(k, length);
                bool valid = length == 2
                                 ? std::string_view("\"\\/bfnrt").find(escape[1]) != std::string_view::npos
                                 : true;
                for (qsizetype h = 2; h < length; ++h)
                    valid = valid && isHex(escape[h]);
                if (!valid)
                    throw Problem{invalid
                                      .arg(QCoreApplication::translate(
                                               "Quotamira", "una seqüència d'escapament que JSON no té, %1")
                                               .arg(quoted(QString::fromUtf8(escape))))
                                      .arg(k)};
                // Skipping the whole escape keeps an escaped quote (\") from being taken as the
                // end of the string.
                k += length - 1;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            qsizetype end = k;
            // The cast to unsigned char keeps std::isalnum defined for bytes of 0x80 and above.
            while (end < bytes.size() && (std::isalnum(static_cast<unsigned char>(bytes[end])) ||
                                          bytes[end] == '.' || bytes[end] == '+' || bytes[end] == '-'))
                ++end;
            // A token that runs to the end of the file, blanks aside, may have been cut
            // mid-number; returning lets the parser report an incomplete file instead of a badly
            // written number.
            if (onlyBlanksFrom(bytes, end)) return;
            const QByteArrayView number = bytes.sliced(k, end - k);
            if (!isJsonNumber(number))
                throw Problem{invalid
                                  .arg(QCoreApplication::translate("Quotamira", "un nombre mal escrit, %1")
                                           .arg(quoted(QString::fromUtf8(number))))
                                  .arg(k)};
            // Stops one short of end because the loop's ++k then lands on the first byte after the
            // token.
            k = end - 1;
        }
    }
}

// Whether the file ends inside true, false or null, as a file cut there does.
bool endsInsideAWord(QByteArrayView bytes) {
    // Trailing blanks are skipped, then the run of lowercase letters before them is taken. "...:
    // tr" gives "tr", a proper prefix of "true", so true; "...: true" is whole and gives false, as
    // does "...: xyz".
    qsizetype end = bytes.size();
    while (end > 0 && std::string_view(" \t\r\n").find(bytes[end - 1]) != std::string_view::npos)
        --end;
    qsizetype begin = end;
    while (begin > 0 && bytes[begin - 1] >= 'a' && bytes[begin - 1] <= 'z')
        --begin;
    const std::string_view word(bytes.data() + begin, std::size_t(end - begin));
    if (word.empty()) return false;
    for (std::string_view whole : {"true", "false", "null"})
        if (whole.size() > word.size() && whole.starts_with(word)) return true;
    return false;
}

// Used both for a file's st_size and for bytes already in memory, so both paths give the same
// message.
QString tooLarge() {
    return QCoreApplication::translate(
        "Quotamira", "El fitxer és massa gran (més d'1 MiB); un fitxer de Quotamira no en fa mai tant.");
}

// The order matters. The size is checked first so that nothing larger is decoded; the encoding
// before the JSON so that a multi-byte character cut at the end is called incomplete; the tokens
// before the parser, which lets some of them through.
Household householdOf(QByteArrayView bytes, const HouseholdSchema& schema) {
    if (bytes.size() > kMaxFileBytes) throw Problem{tooLarge()};
    if (onlyBlanksFrom(bytes, 0))
        throw Problem{QCoreApplication::translate("Quotamira", "El fitxer és buit.")};
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3); // a byte order mark some editors add

    // The whole file must be UTF-8, not only its strings, so stray bytes outside strings are
    // refused here as well.
    const calc::Utf8Status encoding =
        calc::checkUtf8(std::string_view(bytes.data(), std::size_t(bytes.size())));
    const QString truncated = QCoreApplication::translate(
        "Quotamira", "El fitxer està incomplet: s'acaba a mitges, potser perquè es va tallar en copiar-lo.");
    if (encoding == calc::Utf8Status::CutAtEnd) throw Problem{truncated};
    if (encoding == calc::Utf8Status::Invalid)
        throw Problem{QCoreApplication::translate(
            "Quotamira", "El fitxer no és un fitxer de Quotamira: no és text UTF-8.")};

    checkJsonTokens(bytes);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError) {
        // The parser calls the file cut in three ways: an unterminated object, array or string; an
        // error at an offset with only blanks after it, meaning the end was reached; or a file
        // ending partway through true, false or null.
        const bool cut = error.error == QJsonParseError::UnterminatedObject ||
                         error.error == QJsonParseError::UnterminatedArray ||
                         error.error == QJsonParseError::UnterminatedString ||
                         onlyBlanksFrom(bytes, error.offset) || endsInsideAWord(bytes);
        if (cut) throw Problem{truncated};
        throw Problem{
            QCoreApplication::translate(
                "Quotamira", "El fitxer no és un fitxer de Quotamira: no és JSON vàlid (error al byte %1).")
                .arg(error.offset)};
    }
    // QJsonDocument::object() gives an empty object for a document that holds an array, so the
    // next test refuses both an array and an object without the format name.
    const QJsonObject root = document.object();
    // Comparing with a QLatin1String compares as a JSON text, so a numeric or missing "format"
    // also fails.
    if (!document.isObject() || root.value(QLatin1String(kFormat)) != QLatin1String(kFormatName))
        throw Problem{QCoreApplication::translate(
                          "Quotamira", "El fitxer no és un fitxer de Quotamira: és JSON, però no hi diu %1.")
                          .arg(quoted(QLatin1String(kFormatName)))};

    const QJsonValue versionValue = root.value(QLatin1String(kVersion));
    // toString gives an empty string for a non-text, which versionOf refuses, so a numeric version
    // fails either way.
    const auto version = versionOf(versionValue.toString());
    if (!versionValue.isString() || !version)
        throw Problem{QCoreApplication::translate("Quotamira",
                                                  "El fitxer no diu de quina versió del format és (camp %1).")
                          .arg(quoted(QLatin1String(kVersion)))};
    // Only the major number decides: any minor number of the current major reads, and the members
    // it does not know are ignored below.
    if (version->first > kVersionMajor)
        throw Problem{QCoreApplication::translate(
                          "Quotamira",
                          "El fitxer és de la versió %1 del format, més nova que la que aquest programa "
                          "sap llegir (%2.x). Obri'l amb una versió més nova de Quotamira.")
                          .arg(visibleText(versionValue.toString(), kExcerptCharacters))
                          .arg(kVersionMajor)};
    if (version->first < kVersionMajor)
        throw Problem{QCoreApplication::translate(
                          "Quotamira",
                          "El fitxer és de la versió %1 del format, que aquest programa no sap llegir "
                          "(llegeix la %2.x).")
                          .arg(visibleText(versionValue.toString(), kExcerptCharacters))
                          .arg(kVersionMajor)};

    // Members not named here are ignored: a newer minor version may add them.
    Household h;
    // The three members share one shape (window, then box or control, then text) and one reader;
    // an absent member leaves its map empty.
    for (auto [key, target] :
         {std::pair{kBoxes, &h.boxes}, std::pair{kComputed, &h.computed}, std::pair{kChoices, &h.choices}}) {
        const QString boxesField = QLatin1String(key);
        const QJsonObject windows = objectAt(root, key, boxesField);
        for (auto it = windows.begin(); it != windows.end(); ++it) {
            const QString field = boxesField + QLatin1Char('.') + it.key();
            if (!it.value().isObject())
                wrongType(field, QT_TRANSLATE_NOOP("Quotamira", "El camp %1 hauria de ser un objecte."));
            (*target)[it.key().toStdString()] = textsOf(it.value().toObject(), field);
        }
    }
    const QString marksField = QLatin1String(kComputedOutOfDate);
    const QJsonObject marks = objectAt(root, kComputedOutOfDate, marksField);
    for (auto it = marks.begin(); it != marks.end(); ++it) {
        const QString field = marksField + QLatin1Char('.') + it.key();
        if (!it.value().isArray())
            wrongType(field, QT_TRANSLATE_NOOP("Quotamira",
                                               "El camp %1 hauria de ser una llista de noms de casella."));
        // operator[] creates the window's entry even when its list is empty.
        auto& boxes = h.computedOutOfDate[it.key().toStdString()];
        for (const QJsonValue box : it.value().toArray()) {
            if (!box.isString())
                wrongType(field, QT_TRANSLATE_NOOP(
                                     "Quotamira", "El camp %1 hauria de ser una llista de noms de casella."));
            // A set keeps one copy of each name, so ["Text1", "Text1"] reads as a single mark.
            boxes.insert(box.toString().toStdString());
        }
    }
    const QString valuesField = QLatin1String(kScreenValues);
    const QJsonObject values = objectAt(root, kScreenValues, valuesField);
    for (auto it = values.begin(); it != values.end(); ++it) {
        if (!it.value().isDouble())
            wrongType(valuesField + QLatin1Char('.') + it.key(),
                      QT_TRANSLATE_NOOP("Quotamira", "El camp %1 hauria de ser un nombre."));
        // Finiteness and the name are checked later in checkHousehold, with every other schema
        // check.
        h.screenValues[it.key().toStdString()] = it.value().toDouble();
    }
    const QString panelsField = QLatin1String(kPanels);
    const QJsonObject panels = objectAt(root, kPanels, panelsField);
    // Panel keys are not checked here; checkHousehold refuses any key the schema does not list.
    for (auto it = panels.begin(); it != panels.end(); ++it)
        h.panels[it.key().toStdString()] = panelOf(it.value(), panelsField + QLatin1Char('.') + it.key());
    const QJsonValue percentages = root.value(QLatin1String(kPercentages));
    if (!percentages.isUndefined()) {
        const QString field = QLatin1String(kPercentages);
        if (!percentages.isObject())
            wrongType(field, QT_TRANSLATE_NOOP("Quotamira", "El camp %1 hauria de ser un objecte."));
        const QJsonObject o = percentages.toObject();
        PercentageCalculation p;
        p.income = textOf(o.value(QLatin1String(kIncome)), field + QLatin1Char('.') + QLatin1String(kIncome));
        // An absent "figures" reads as no figures, through objectAt; an absent income is refused
        // by textOf.
        p.figures = textsOf(objectAt(o, kFigures, field + QLatin1Char('.') + QLatin1String(kFigures)),
                            field + QLatin1Char('.') + QLatin1String(kFigures));
        h.percentages = std::move(p);
    }
    // The schema is consulted only after the whole structure has been read, so a wrong type
    // anywhere in the file is reported before an unknown name.
    checkHousehold(h, schema);
    return h;
}

// ---------------------------------------------------------------------------------------------
// Files

using files::reasonOf;

// Shows a path in native separators with its controls and undecodable bytes escaped, between
// guillemets.
QString shown(const QString& path) {
    return QStringLiteral("«") + visibleText(QDir::toNativeSeparators(path)) + QStringLiteral("»");
}

QString writeProblem(const QString& path, const QString& problem) {
    return QCoreApplication::translate("Quotamira", "No s'ha pogut desar el fitxer %1. %2")
        .arg(shown(path), problem);
}

// Owns one descriptor and closes it when the scope ends, on every early return of
// readHouseholdFile. It is non-copyable, so the descriptor is closed once; -1 marks one that is
// not open.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    // Closes now, so that a failure to close is seen; returns errno or 0.
    int close() {
        const int fd = m_fd;
        // Cleared before ::close so that the destructor does not close the same number again, even
        // when ::close fails.
        m_fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

} // namespace

// Decoding that never fails: each byte that starts no valid UTF-8 sequence becomes U+DC00 plus its
// value, so byte 0xE9 alone becomes U+DCE9. ASCII bytes always decode, so these surrogates lie in
// U+DC80..U+DCFF, the range encodeFileName and visibleText look for.
QString decodeFileName(QByteArrayView native) {
    QString name;
    name.reserve(native.size());
    const std::string_view bytes(native.data(), std::size_t(native.size()));
    for (std::size_t at = 0; at < bytes.size();) {
        const calc::Utf8Character c = calc::decodeUtf8(bytes, at);
        if (c.status == calc::Utf8Status::Valid) {
            // fromUcs4 produces a surrogate pair for a code point above U+FFFF.
            name.append(QString::fromUcs4(&c.codePoint, 1));
            at += c.length;
        } else {
            // A byte that is no UTF-8 keeps its value in a lone surrogate, as Python does.
            name.append(QChar(char16_t(0xDC00 + static_cast<unsigned char>(bytes[at]))));
            ++at;
        }
    }
    return name;
}

// The inverse of decodeFileName: runs of ordinary text are converted with toUtf8 and each escaped
// surrogate gives back its byte, so "a", U+DCE9, "b" becomes the bytes 61 E9 62 and opens the same
// file the directory listed.
QByteArray encodeFileName(const QString& name) {
    QByteArray native;
    native.reserve(name.size());
    qsizetype from = 0;
    // Running to k == name.size() flushes the last run of ordinary text.
    for (qsizetype k = 0; k <= name.size(); ++k) {
        const bool escaped = k < name.size() && name[k].unicode() >= 0xDC80 && name[k].unicode() <= 0xDCFF &&
                             (k == 0 || !name[k - 1].isHighSurrogate());
        if (k < name.size() && !escaped) continue;
        native.append(QStringView(name).sliced(from, k - from).toUtf8());
        if (escaped) native.append(char(name[k].unicode() - 0xDC00));
        from = k + 1;
    }
    return native;
}

// A negative maxCharacters means no limit. A surrogate pair counts as one character. The ellipsis
// is added only when characters remain past the limit: with a limit of 3, "abcd" gives "abc…" and
// "abc" gives "abc".
QString visibleText(const QString& s, qsizetype maxCharacters) {
    QString out;
    qsizetype characters = 0;
    auto escape = [&out](char16_t c) {
        if (c == u'\n')
            out.append(QStringLiteral("\\n"));
        else if (c == u'\r')
            out.append(QStringLiteral("\\r"));
        else if (c == u'\t')
            out.append(QStringLiteral("\\t"));
        else
            out.append(QStringLiteral("\\u") +
                       QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    };
    for (qsizetype k = 0; k < s.size(); ++k, ++characters) {
        if (maxCharacters >= 0 && characters == maxCharacters) {
            out.append(QChar(0x2026)); // …
            break;
        }
        const QChar c = s[k];
        if (c.isHighSurrogate() && k + 1 < s.size() && s[k + 1].isLowSurrogate()) {
            // A valid pair is one character and is copied whole; k moves past its second half.
            out.append(c).append(s[++k]);
        } else if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF) {
            // A byte of a file name that is no UTF-8 (decodeFileName).
            out.append(QStringLiteral("\\x") + QString::number(c.unicode() - 0xDC00, 16).toUpper());
        } else if (c.isSurrogate() || isControl(c.unicode())) {
            escape(c.unicode());
        } else {
            out.append(c);
        }
    }
    return out;
}

// The sentence every read failure ends in: the shown path, then the reason.
QString cannotOpen(const QString& path, const QString& problem) {
    return QCoreApplication::translate("Quotamira", "No es pot obrir el fitxer %1. %2")
        .arg(shown(path), problem);
}

// The single place where a Problem thrown while reading is caught; fileName serves only the
// message.
ReadResult parseHousehold(QByteArrayView bytes, const HouseholdSchema& schema, const QString& fileName) {
    try {
        return {householdOf(bytes, schema), {}};
    } catch (const Problem& p) {
        return {std::nullopt, cannotOpen(fileName, p.text)};
    }
}

ReadResult readHouseholdFile(const QString& path, const HouseholdSchema& schema) {
    // Encoded with encodeFileName so that a name holding non-UTF-8 bytes opens the file it was
    // decoded from. An empty result is never passed to open and is reported as a file that does
    // not exist.
    const QByteArray name = encodeFileName(path);
    // Non-blocking, so that a pipe under the file's name cannot keep the program waiting.
    Descriptor fd(name.isEmpty() ? -1 : ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        const int error = name.isEmpty() ? ENOENT : errno;
        QString problem = error == ENOENT ? QCoreApplication::translate("Quotamira", "El fitxer no existeix.")
                          : error == EACCES
                              ? QCoreApplication::translate("Quotamira", "No té permís per llegir-lo.")
                              : reasonOf(error);
        return {std::nullopt, cannotOpen(path, problem)};
    }
    // fstat on the open descriptor, not on the path, so the checks apply to what was actually
    // opened even if the name changes afterwards.
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return {std::nullopt, cannotOpen(path, reasonOf(errno))};
    if (S_ISDIR(info.st_mode))
        return {std::nullopt,
                cannotOpen(path, QCoreApplication::translate("Quotamira", "És una carpeta, no un fitxer."))};
    if (!S_ISREG(info.st_mode))
        return {std::nullopt,
                cannotOpen(path, QCoreApplication::translate("Quotamira", "No és un fitxer normal."))};
    // st_size refuses a large file early, but the read below still stops at kMaxFileBytes + 1,
    // since the size may differ from what is read.
    if (info.st_size > kMaxFileBytes) return {std::nullopt, cannotOpen(path, tooLarge())};

    // One byte beyond the limit is enough to know the file is too large.
    QByteArray bytes(kMaxFileBytes + 1, Qt::Uninitialized);
    qsizetype used = 0;
    while (used < bytes.size()) {
        const ssize_t got = ::read(fd.get(), bytes.data() + used, std::size_t(bytes.size() - used));
        // A read interrupted by a signal is retried; any other error ends the read with its
        // reason.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {std::nullopt, cannotOpen(path, reasonOf(errno))};
        if (got == 0) break;
        used += got;
    }
    // Drops the unused part of the buffer. If the read reached kMaxFileBytes + 1 bytes,
    // householdOf's size check refuses the file.
    bytes.truncate(used);
    return parseHousehold(bytes, schema, path);
}

// Runs the reading's own rules on a household about to be written; empty means no problem.
QString householdProblem(const Household& household, const HouseholdSchema& schema) {
    try {
        checkHousehold(household, schema);
        return {};
    } catch (const Problem& p) {
        return p.text;
    }
}

// boxes and panels are always written, even when empty; computed, choices, computedOutOfDate and
// screenValues only when they hold something, and percentages only when calculated.
QByteArray householdToJson(const Household& h) {
    // QJsonObject keeps its keys sorted, and numbers are written without the locale.
    QJsonObject root;
    root.insert(QLatin1String(kFormat), QLatin1String(kFormatName));
    // The version written is this program's major.minor, the pair householdOf compares with on
    // reading.
    root.insert(QLatin1String(kVersion), QStringLiteral("%1.%2").arg(kVersionMajor).arg(kVersionMinor));
    auto textsObject = [](const std::map<std::string, std::string>& texts) {
        QJsonObject o;
        for (const auto& [key, text] : texts)
            o.insert(q(key), q(text));
        return o;
    };
    for (auto [key, source] :
         {std::pair{kBoxes, &h.boxes}, std::pair{kComputed, &h.computed}, std::pair{kChoices, &h.choices}}) {
        QJsonObject windows;
        for (const auto& [window, boxes] : *source)
            windows.insert(q(window), textsObject(boxes));
        // The boxes always; what came with 1.2 and 1.3 only when there is some.
        if (key == kBoxes || !windows.isEmpty()) root.insert(QLatin1String(key), windows);
    }
    QJsonObject marks;
    for (const auto& [window, boxes] : h.computedOutOfDate) {
        QJsonArray names;
        for (const std::string& box : boxes)
            names.append(q(box));
        marks.insert(q(window), names);
    }
    // A window with an empty set of marks is still written, as an empty list.
    if (!marks.isEmpty()) root.insert(QLatin1String(kComputedOutOfDate), marks);
    QJsonObject values;
    for (const auto& [name, value] : h.screenValues)
        values.insert(q(name), value);
    if (!values.isEmpty()) root.insert(QLatin1String(kScreenValues), values);
    QJsonObject panels;
    for (const auto& [key, c] : h.panels) {
        QJsonObject o;
        o.insert(QLatin1String(kNewAmount), q(c.newAmount));
        o.insert(QLatin1String(kTerms), q(c.terms));
        o.insert(QLatin1String(kRate), q(c.rate));
        o.insert(QLatin1String(kExpenses), q(c.expenses));
        o.insert(QLatin1String(kInstalment), c.instalment);
        if (c.baseAmount) o.insert(QLatin1String(kBaseAmount), *c.baseAmount);
        if (c.baseExpenses) o.insert(QLatin1String(kBaseExpenses), *c.baseExpenses);
        // Each optional field is written only when present, so reading it back leaves it just as
        // absent.
        if (c.outOfDate) o.insert(QLatin1String(kOutOfDate), *c.outOfDate);
        panels.insert(q(key), o);
    }
    root.insert(QLatin1String(kPanels), panels);
    if (h.percentages) {
        QJsonObject o;
        o.insert(QLatin1String(kIncome), q(h.percentages->income));
        o.insert(QLatin1String(kFigures), textsObject(h.percentages->figures));
        root.insert(QLatin1String(kPercentages), o);
    }
    // Indented output makes the file larger but keeps it readable; the size is checked afterwards,
    // on the bytes actually produced.
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

// Checks the household before serialising it and the size before saving, so a refused household
// never touches the file on disk. Returns empty on success, otherwise one complete message.
QString writeHouseholdFile(const QString& path, const Household& household, const HouseholdSchema& schema) {
    const QString problem = householdProblem(household, schema);
    if (!problem.isEmpty()) return writeProblem(path, problem);
    const QByteArray bytes = householdToJson(household);
    if (bytes.size() > kMaxFileBytes)
        return writeProblem(
            path, QCoreApplication::translate("Quotamira", "Les dades farien un fitxer de més d'1 MiB."));

    // The reason from saveBytes is already a sentence, placed after the one naming the file.
    if (const QString why = files::saveBytes(path, bytes); !why.isEmpty()) return writeProblem(path, why);
    return {};
}

} // namespace household
