#include "household_file.h"

#include "calc/amounts.h"
#include "calc/loan.h"
#include "calc/utf8.h"
#include "files/safe_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace household {

namespace {

// The first problem found, carried out of the nested checks to the one message the user sees.
struct Problem {
    QString text;
};

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

QString quoted(const QString& s) {
    return QStringLiteral("«") + s + QStringLiteral("»");
}

// ---------------------------------------------------------------------------------------------
// Texts

bool isControl(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029;
}

// What is wrong with a text a box or a calculation holds, or empty; `what` names it.
QString textProblem(std::string_view text, const QString& what) {
    int count = 0;
    char32_t control = 0;
    bool found = false;
    // Read up to the first control character, or just past the longest text allowed.
    for (std::size_t at = 0; at < text.size() && !found && count <= kMaxTextCharacters;) {
        const calc::Utf8Character c = calc::decodeUtf8(text, at);
        if (c.status != calc::Utf8Status::Valid)
            return QStringLiteral("%1 no és text UTF-8 vàlid.").arg(what);
        if (isControl(c.codePoint)) {
            control = c.codePoint;
            found = true;
        } else {
            ++count;
        }
        at += c.length;
    }
    if (found)
        return QStringLiteral("%1 conté un caràcter de control (U+%2), que una casella no pot tenir.")
            .arg(what, QString::number(uint(control), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    if (count > kMaxTextCharacters)
        return QStringLiteral("%1 és massa llarg (més de %2 caràcters).").arg(what).arg(kMaxTextCharacters);
    return {};
}

void checkText(std::string_view text, const QString& what) {
    QString problem = textProblem(text, what);
    if (!problem.isEmpty()) throw Problem{problem};
}

QString boxName(const std::string& window, const std::string& box) {
    return QStringLiteral("El text de la casella %1 de la pantalla %2").arg(q(box), q(window));
}

// ---------------------------------------------------------------------------------------------
// The household's own rules, the same for a file read and a household about to be written

void checkPanel(const std::string& key, const PanelCalculation& c) {
    const QString panel = quoted(q(key));
    auto what = [&](const char* field) {
        return QStringLiteral("El camp %1 del càlcul del panell %2").arg(QLatin1String(field), panel);
    };
    checkText(c.newAmount, what("newAmount"));
    checkText(c.terms, what("terms"));
    checkText(c.rate, what("rate"));
    checkText(c.expenses, what("expenses"));

    const std::optional<double> amount =
        c.newAmount.empty() ? std::nullopt : calc::tryLeerImporte(c.newAmount);
    if (!amount)
        throw Problem{
            QStringLiteral("El càlcul del panell %1 parteix d'un import nou que no és un import (%2).")
                .arg(panel, quoted(q(c.newAmount)))};
    const std::optional<double> terms = c.terms.empty() ? std::nullopt : calc::tryLeerImporte(c.terms);
    const double n = terms ? calc::roundHalfEven(*terms) : 0;
    if (!(n >= 1 && n <= calc::kMaxTerms))
        throw Problem{QStringLiteral("El càlcul del panell %1 té un nombre de terminis fora de l'interval "
                                     "d'1 a %2 (%3).")
                          .arg(panel)
                          .arg(calc::kMaxTerms)
                          .arg(quoted(q(c.terms)))};
    const std::optional<double> rate = c.rate.empty() ? std::nullopt : calc::tryLeerImporte(c.rate);
    if (!rate || !(*rate > 0))
        throw Problem{QStringLiteral("El càlcul del panell %1 té un tipus d'interès que no és un nombre "
                                     "positiu (%2).")
                          .arg(panel, quoted(q(c.rate)))};
    if (!std::isfinite(c.instalment))
        throw Problem{QStringLiteral("La quota del càlcul del panell %1 no és un nombre.").arg(panel)};
    for (const std::optional<double>& figure : {c.baseAmount, c.baseExpenses})
        if (figure && !std::isfinite(*figure))
            throw Problem{
                QStringLiteral("L'import base o les despeses del càlcul del panell %1 no són un import.")
                    .arg(panel)};
}

void checkHousehold(const Household& h, const HouseholdSchema& schema) {
    for (const auto& [window, boxes] : h.boxes) {
        const auto known = schema.boxes.find(window);
        if (known == schema.boxes.end())
            throw Problem{
                QStringLiteral("Parla d'una pantalla que aquest programa no té: %1.").arg(quoted(q(window)))};
        for (const auto& [box, text] : boxes) {
            if (!known->second.contains(box))
                throw Problem{QStringLiteral("La pantalla %1 no té cap casella %2 on es pugui escriure.")
                                  .arg(q(window), quoted(q(box)))};
            checkText(text, boxName(window, box));
        }
    }
    for (const auto& [key, calculation] : h.panels) {
        if (!schema.panels.contains(key))
            throw Problem{QStringLiteral("Parla d'un panell de càlcul que aquest programa no té: %1.")
                              .arg(quoted(q(key)))};
        checkPanel(key, calculation);
    }
    if (h.percentages) {
        const PercentageCalculation& p = *h.percentages;
        checkText(p.income, QStringLiteral("L'import d'ingressos del càlcul de percentatges"));
        const std::optional<double> income = p.income.empty() ? std::nullopt : calc::tryLeerImporte(p.income);
        if (!income || !(*income > 0))
            throw Problem{
                QStringLiteral("El càlcul de percentatges parteix d'uns ingressos que no són un import "
                               "positiu (%1).")
                    .arg(quoted(q(p.income)))};
        for (const auto& [box, text] : p.figures) {
            if (!schema.percentageFigures.contains(box))
                throw Problem{
                    QStringLiteral("El càlcul de percentatges parla d'una casella que no coneix: %1.")
                        .arg(quoted(q(box)))};
            checkText(text,
                      QStringLiteral("El text de la casella %1 del càlcul de percentatges").arg(q(box)));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// JSON to household

constexpr char kBoxes[] = "boxes";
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

[[noreturn]] void wrongType(const QString& field, const char* expected) {
    throw Problem{
        QStringLiteral("El camp %1 hauria de ser %2.").arg(quoted(field), QString::fromUtf8(expected))};
}

QJsonObject objectAt(const QJsonObject& parent, const char* key, const QString& field) {
    const QJsonValue v = parent.value(QLatin1String(key));
    if (v.isUndefined() || v.isNull()) return {};
    if (!v.isObject()) wrongType(field, "un objecte");
    return v.toObject();
}

std::string textOf(const QJsonValue& v, const QString& field) {
    if (v.isUndefined()) throw Problem{QStringLiteral("Hi falta el camp %1.").arg(quoted(field))};
    if (!v.isString()) wrongType(field, "un text");
    const QString s = v.toString();
    // A lone surrogate escaped in the JSON (\ud800) is no character at all.
    if (!s.isValidUtf16()) throw Problem{QStringLiteral("El camp %1 no és text vàlid.").arg(quoted(field))};
    return s.toStdString();
}

std::map<std::string, std::string> textsOf(const QJsonObject& o, const QString& field) {
    std::map<std::string, std::string> texts;
    for (auto it = o.begin(); it != o.end(); ++it)
        texts[it.key().toStdString()] = textOf(it.value(), field + QLatin1Char('.') + it.key());
    return texts;
}

PanelCalculation panelOf(const QJsonValue& v, const QString& field) {
    if (!v.isObject()) wrongType(field, "un objecte");
    const QJsonObject o = v.toObject();
    auto sub = [&](const char* key) { return field + QLatin1Char('.') + QLatin1String(key); };
    PanelCalculation c;
    c.newAmount = textOf(o.value(QLatin1String(kNewAmount)), sub(kNewAmount));
    c.terms = textOf(o.value(QLatin1String(kTerms)), sub(kTerms));
    c.rate = textOf(o.value(QLatin1String(kRate)), sub(kRate));
    c.expenses = textOf(o.value(QLatin1String(kExpenses)), sub(kExpenses));
    const QJsonValue instalment = o.value(QLatin1String(kInstalment));
    if (instalment.isUndefined())
        throw Problem{QStringLiteral("Hi falta el camp %1.").arg(quoted(sub(kInstalment)))};
    if (!instalment.isDouble()) wrongType(sub(kInstalment), "un nombre");
    c.instalment = instalment.toDouble();
    // Since 1.1; a 1.0 file leaves them to the boxes as opened.
    for (auto [key, figure] :
         {std::pair{kBaseAmount, &c.baseAmount}, std::pair{kBaseExpenses, &c.baseExpenses}}) {
        const QJsonValue number = o.value(QLatin1String(key));
        if (number.isUndefined()) continue;
        if (!number.isDouble()) wrongType(sub(key), "un nombre");
        *figure = number.toDouble();
    }
    return c;
}

// "1.0" -> {1, 0}; anything else is no version.
std::optional<std::pair<int, int>> versionOf(const QString& text) {
    static const auto number = [](QStringView part) -> std::optional<int> {
        if (part.isEmpty() || part.size() > 6) return std::nullopt;
        int value = 0;
        for (QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
            value = value * 10 + (c.unicode() - '0');
        }
        return value;
    };
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0) return std::nullopt;
    const auto major = number(QStringView(text).left(dot));
    const auto minor = number(QStringView(text).mid(dot + 1));
    if (!major || !minor) return std::nullopt;
    return std::pair{*major, *minor};
}

bool onlyBlanksFrom(QByteArrayView bytes, qsizetype from) {
    for (qsizetype k = from; k < bytes.size(); ++k) {
        const char c = bytes[k];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return false;
    }
    return true;
}

QString tooLarge() {
    return QStringLiteral("El fitxer és massa gran (més d'1 MiB); un fitxer de Quotamira no en fa mai tant.");
}

Household householdOf(QByteArrayView bytes, const HouseholdSchema& schema) {
    if (bytes.size() > kMaxFileBytes) throw Problem{tooLarge()};
    if (onlyBlanksFrom(bytes, 0)) throw Problem{QStringLiteral("El fitxer és buit.")};
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3); // a byte order mark some editors add

    const calc::Utf8Status encoding =
        calc::checkUtf8(std::string_view(bytes.data(), std::size_t(bytes.size())));
    const QString truncated = QStringLiteral(
        "El fitxer està incomplet: s'acaba a mitges, potser perquè es va tallar en copiar-lo.");
    if (encoding == calc::Utf8Status::CutAtEnd) throw Problem{truncated};
    if (encoding == calc::Utf8Status::Invalid)
        throw Problem{QStringLiteral("El fitxer no és un fitxer de Quotamira: no és text UTF-8.")};

    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError) {
        const bool cut = error.error == QJsonParseError::UnterminatedObject ||
                         error.error == QJsonParseError::UnterminatedArray ||
                         error.error == QJsonParseError::UnterminatedString ||
                         onlyBlanksFrom(bytes, error.offset);
        if (cut) throw Problem{truncated};
        throw Problem{
            QStringLiteral("El fitxer no és un fitxer de Quotamira: no és JSON vàlid (error al byte %1).")
                .arg(error.offset)};
    }
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(QLatin1String(kFormat)) != QLatin1String(kFormatName))
        throw Problem{QStringLiteral("El fitxer no és un fitxer de Quotamira: és JSON, però no hi diu %1.")
                          .arg(quoted(QLatin1String(kFormatName)))};

    const QJsonValue versionValue = root.value(QLatin1String(kVersion));
    const auto version = versionOf(versionValue.toString());
    if (!versionValue.isString() || !version)
        throw Problem{QStringLiteral("El fitxer no diu de quina versió del format és (camp %1).")
                          .arg(quoted(QLatin1String(kVersion)))};
    if (version->first > kVersionMajor)
        throw Problem{
            QStringLiteral("El fitxer és de la versió %1 del format, més nova que la que aquest programa "
                           "sap llegir (%2.x). Obri'l amb una versió més nova de Quotamira.")
                .arg(versionValue.toString())
                .arg(kVersionMajor)};
    if (version->first < kVersionMajor)
        throw Problem{
            QStringLiteral("El fitxer és de la versió %1 del format, que aquest programa no sap llegir "
                           "(llegeix la %2.x).")
                .arg(versionValue.toString())
                .arg(kVersionMajor)};

    // Members not named here are ignored: a newer minor version may add them.
    Household h;
    const QString boxesField = QLatin1String(kBoxes);
    const QJsonObject windows = objectAt(root, kBoxes, boxesField);
    for (auto it = windows.begin(); it != windows.end(); ++it) {
        const QString field = boxesField + QLatin1Char('.') + it.key();
        if (!it.value().isObject()) wrongType(field, "un objecte");
        h.boxes[it.key().toStdString()] = textsOf(it.value().toObject(), field);
    }
    const QString panelsField = QLatin1String(kPanels);
    const QJsonObject panels = objectAt(root, kPanels, panelsField);
    for (auto it = panels.begin(); it != panels.end(); ++it)
        h.panels[it.key().toStdString()] = panelOf(it.value(), panelsField + QLatin1Char('.') + it.key());
    const QJsonValue percentages = root.value(QLatin1String(kPercentages));
    if (!percentages.isUndefined() && !percentages.isNull()) {
        const QString field = QLatin1String(kPercentages);
        if (!percentages.isObject()) wrongType(field, "un objecte");
        const QJsonObject o = percentages.toObject();
        PercentageCalculation p;
        p.income = textOf(o.value(QLatin1String(kIncome)), field + QLatin1Char('.') + QLatin1String(kIncome));
        p.figures = textsOf(objectAt(o, kFigures, field + QLatin1Char('.') + QLatin1String(kFigures)),
                            field + QLatin1Char('.') + QLatin1String(kFigures));
        h.percentages = std::move(p);
    }
    checkHousehold(h, schema);
    return h;
}

// ---------------------------------------------------------------------------------------------
// Files

using files::reasonOf;

QString shown(const QString& path) {
    return quoted(QDir::toNativeSeparators(path));
}

QString readProblem(const QString& path, const QString& problem) {
    return QStringLiteral("No es pot obrir el fitxer %1. %2").arg(shown(path), problem);
}

QString writeProblem(const QString& path, const QString& problem) {
    return QStringLiteral("No s'ha pogut desar el fitxer %1. %2").arg(shown(path), problem);
}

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
        m_fd = -1;
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int m_fd;
};

} // namespace

ReadResult parseHousehold(QByteArrayView bytes, const HouseholdSchema& schema, const QString& fileName) {
    try {
        return {householdOf(bytes, schema), {}};
    } catch (const Problem& p) {
        return {std::nullopt, readProblem(fileName, p.text)};
    }
}

ReadResult readHouseholdFile(const QString& path, const HouseholdSchema& schema) {
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking, so that a pipe under the file's name cannot keep the program waiting.
    Descriptor fd(name.isEmpty() ? -1 : ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) {
        const int error = name.isEmpty() ? ENOENT : errno;
        QString problem = error == ENOENT   ? QStringLiteral("El fitxer no existeix.")
                          : error == EACCES ? QStringLiteral("No té permís per llegir-lo.")
                                            : reasonOf(error);
        return {std::nullopt, readProblem(path, problem)};
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return {std::nullopt, readProblem(path, reasonOf(errno))};
    if (S_ISDIR(info.st_mode))
        return {std::nullopt, readProblem(path, QStringLiteral("És una carpeta, no un fitxer."))};
    if (!S_ISREG(info.st_mode))
        return {std::nullopt, readProblem(path, QStringLiteral("No és un fitxer normal."))};
    if (info.st_size > kMaxFileBytes) return {std::nullopt, readProblem(path, tooLarge())};

    // One byte beyond the limit is enough to know the file is too large.
    QByteArray bytes(kMaxFileBytes + 1, Qt::Uninitialized);
    qsizetype used = 0;
    while (used < bytes.size()) {
        const ssize_t got = ::read(fd.get(), bytes.data() + used, std::size_t(bytes.size() - used));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return {std::nullopt, readProblem(path, reasonOf(errno))};
        if (got == 0) break;
        used += got;
    }
    bytes.truncate(used);
    return parseHousehold(bytes, schema, path);
}

QString householdProblem(const Household& household, const HouseholdSchema& schema) {
    try {
        checkHousehold(household, schema);
        return {};
    } catch (const Problem& p) {
        return p.text;
    }
}

QByteArray householdToJson(const Household& h) {
    // QJsonObject keeps its keys sorted, and numbers are written without the locale.
    QJsonObject root;
    root.insert(QLatin1String(kFormat), QLatin1String(kFormatName));
    root.insert(QLatin1String(kVersion), QStringLiteral("%1.%2").arg(kVersionMajor).arg(kVersionMinor));
    auto textsObject = [](const std::map<std::string, std::string>& texts) {
        QJsonObject o;
        for (const auto& [key, text] : texts)
            o.insert(q(key), q(text));
        return o;
    };
    QJsonObject windows;
    for (const auto& [window, boxes] : h.boxes)
        windows.insert(q(window), textsObject(boxes));
    root.insert(QLatin1String(kBoxes), windows);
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
        panels.insert(q(key), o);
    }
    root.insert(QLatin1String(kPanels), panels);
    if (h.percentages) {
        QJsonObject o;
        o.insert(QLatin1String(kIncome), q(h.percentages->income));
        o.insert(QLatin1String(kFigures), textsObject(h.percentages->figures));
        root.insert(QLatin1String(kPercentages), o);
    }
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QString writeHouseholdFile(const QString& path, const Household& household, const HouseholdSchema& schema) {
    const QString problem = householdProblem(household, schema);
    if (!problem.isEmpty()) return writeProblem(path, problem);
    const QByteArray bytes = householdToJson(household);
    if (bytes.size() > kMaxFileBytes)
        return writeProblem(path, QStringLiteral("Les dades farien un fitxer de més d'1 MiB."));

    if (const QString why = files::saveBytes(path, bytes); !why.isEmpty()) return writeProblem(path, why);
    return {};
}

} // namespace household
