/*
 * Turns the writers' addresses and indices into checked areas and checks every setting before it
 * reaches a back end. Worksheet's row, column and cell methods test their indices against the
 * sheet limits, and range parses an A1 address. Target::set then checks the member against the
 * area kind, the value's kind and its allowed bounds before it calls the worksheet's apply. Every
 * refusal is a calc::AppError, either 1004 or a type mismatch.
 */
#include "spreadsheet.h"

#include "calc/errors.h"
#include "calc/translate.h"

#include <limits>

namespace reports {

namespace {

[[noreturn]] void objectDefinedError(std::string description) {
    throw calc::AppError(kObjectDefinedError, std::move(description));
}

void checkRow(int n) {
    if (n < 1 || n > kMaxRows)
        objectDefinedError(calc::withArguments(calc::translate("Quotamira", "La fila %1 és fora del full."),
                                               {std::to_string(n)}));
}

void checkColumn(int n) {
    if (n < 1 || n > kMaxColumns)
        objectDefinedError(calc::withArguments(
            calc::translate("Quotamira", "La columna %1 és fora del full."), {std::to_string(n)}));
}

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// One cell reference of an address; false when the text is not one.
bool readReference(std::string_view text, int& row, int& column) {
    std::size_t p = 0;
    long c = 0, f = 0;
    // Reads at most four letters, lowercased by OR-ing 0x20, as bijective base 26: XFD is (24 × 26
    // + 6) × 26 + 4 = 16384, the last column, while XFE gives 16385 and is refused below.
    while (p < text.size() && isLetter(text[p]) && p < 4) {
        c = c * 26 + ((text[p] | 0x20) - 'a' + 1);
        ++p;
    }
    if (p == 0) return false;
    std::size_t start = p;
    // At most eight digits are read; a ninth is left unread and fails the check below, so neither
    // number can overflow long.
    while (p < text.size() && isDigit(text[p]) && p - start < 8) {
        f = f * 10 + (text[p] - '0');
        ++p;
    }
    // Rejects a missing row number, any leftover characters and a leading zero, so A0, A01 and A1B
    // all fail.
    if (p == start || p != text.size() || text[start] == '0') return false;
    if (c > kMaxColumns || f > kMaxRows) return false;
    row = int(f);
    column = int(c);
    return true;
}

// The sentence that tells a value of v's kind does not fit: %1 the member.
const char* wrongKindSentence(const SettingValue& v) {
    // The case is the variant index (0 bool, 1 int, 2 string), so the sentence names the kind the
    // value has.
    switch (v.index()) {
    case 0:
        return QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "El valor de %1 no pot ser de tipus booleà.");
    case 1:
        return QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "El valor de %1 no pot ser de tipus nombre.");
    default:
        return QUOTAMIRA_TRANSLATE_NOOP("Quotamira", "El valor de %1 no pot ser de tipus text.");
    }
}

} // namespace

Area parseAddress(std::string_view address) {
    Area o{Area::Kind::Range, 0, 0, 0, 0};
    std::size_t two = address.find(':');
    std::string_view first = address.substr(0, two);
    // Without a colon both corners read the same text, so B2 is a one-cell range; a trailing colon
    // leaves an empty second part, which fails.
    std::string_view second = two == std::string_view::npos ? first : address.substr(two + 1);
    if (!readReference(first, o.row1, o.column1) || !readReference(second, o.row2, o.column2))
        objectDefinedError(
            calc::withArguments(calc::translate("Quotamira", "L'adreça \"%1\" no és vàlida."), {address}));
    // Normalises the corners, so C3:A1 becomes A1:C3 and later code can rely on row1 <= row2 and
    // column1 <= column2.
    if (o.row1 > o.row2) std::swap(o.row1, o.row2);
    if (o.column1 > o.column2) std::swap(o.column1, o.column2);
    return o;
}

std::string columnName(int column) {
    std::string name;
    // Builds the name from the right: 28 gives B from 27 % 26 = 1, then the column becomes 1 and
    // gives A, so AB. Zero or less gives an empty name.
    for (; column > 0; column = (column - 1) / 26)
        name.insert(name.begin(), char('A' + (column - 1) % 26));
    return name;
}

std::string areaText(const Area& o) {
    switch (o.kind) {
    case Area::Kind::Row:
        return "Rows(" + std::to_string(o.row1) + ")";
    case Area::Kind::Column:
        return "Columns(" + std::to_string(o.column1) + ")";
    case Area::Kind::Cell:
        return "Cells(" + std::to_string(o.row1) + "," + std::to_string(o.column1) + ")";
    case Area::Kind::Range:
        break;
    }
    // A one-cell range prints as Range(B2), not Range(B2:B2).
    std::string t = "Range(" + columnName(o.column1) + std::to_string(o.row1);
    if (o.row1 != o.row2 || o.column1 != o.column2) t += ":" + columnName(o.column2) + std::to_string(o.row2);
    return t + ")";
}

std::string_view memberText(Member m) {
    switch (m) {
    case Member::MergeCells:
        return "MergeCells";
    case Member::Value:
        return "Value";
    case Member::HorizontalAlignment:
        return "HorizontalAlignment";
    case Member::FontBold:
        return "Font.Bold";
    case Member::FontColor:
        return "Font.Color";
    case Member::FontSize:
        return "Font.Size";
    case Member::InteriorColor:
        return "Interior.Color";
    case Member::ColumnWidth:
        return "ColumnWidth";
    }
    return "?";
}

std::string valueText(const SettingValue& v) {
    if (const bool* b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    if (const int* i = std::get_if<int>(&v)) return std::to_string(*i);
    std::string t = "\"";
    for (char c : std::get<std::string>(v)) {
        // Doubles each inner quote, so the text a"b prints as "a""b".
        if (c == '"') t += '"';
        t += c;
    }
    return t + "\"";
}

Target Worksheet::row(int n) {
    checkRow(n);
    // A row spans all columns and a column all rows; SheetModel's size limit applies only to
    // ranges, so neither is refused for its size.
    return Target(*this, {Area::Kind::Row, n, 1, n, kMaxColumns});
}

Target Worksheet::column(int n) {
    checkColumn(n);
    return Target(*this, {Area::Kind::Column, 1, n, kMaxRows, n});
}

Target Worksheet::cell(int f, int c) {
    checkRow(f);
    checkColumn(c);
    return Target(*this, {Area::Kind::Cell, f, c, f, c});
}

// Both back ends refuse the same settings, so a writer that works on the recording works on
// the file too.
void Target::set(Member member, const SettingValue& value) {
    const bool whole = m_area.kind == Area::Kind::Row || m_area.kind == Area::Kind::Column;
    // kind is the variant index the member needs, int unless a case below changes it; the bounds
    // apply only to int values.
    std::size_t kind = 1;
    int minimum = 0, maximum = std::numeric_limits<int>::max();
    switch (member) {
    case Member::MergeCells:
        kind = 0;
        if (whole)
            objectDefinedError(
                calc::translate("Quotamira", "No es poden combinar files o columnes senceres."));
        break;
    case Member::Value:
        kind = 2;
        if (whole)
            objectDefinedError(
                calc::translate("Quotamira", "No es pot posar un valor a una fila o columna sencera."));
        break;
    case Member::FontBold:
        kind = 0;
        break;
    case Member::HorizontalAlignment:
        minimum = 1, maximum = 4;
        break;
    case Member::FontColor:
    case Member::InteriorColor:
        // A 24-bit colour; negative values fall below the minimum of 0.
        maximum = 0xFFFFFF;
        break;
    case Member::FontSize:
        minimum = 1, maximum = 409;
        break;
    case Member::ColumnWidth:
        maximum = 255;
        // Only a row is refused; on a column, a cell or a range the width reaches every covered
        // column.
        if (m_area.kind == Area::Kind::Row)
            objectDefinedError(calc::translate("Quotamira", "Una fila no té amplada de columna."));
        break;
    }
    // The kind is checked before the bounds, so a bool given for FontSize is reported as a type
    // mismatch.
    if (value.index() != kind)
        throw calc::AppError(calc::errnum::kTypeMismatch,
                             calc::withArguments(calc::translate("Quotamira", wrongKindSentence(value)),
                                                 {memberText(member)}));
    if (const int* i = std::get_if<int>(&value); i && (*i < minimum || *i > maximum))
        objectDefinedError(
            calc::withArguments(calc::translate("Quotamira", "El valor %1 no és vàlid per a %2."),
                                {std::to_string(*i), memberText(member)}));
    m_sheet.apply(m_area, member, value);
}

} // namespace reports
