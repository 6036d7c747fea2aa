/*
 * Records each setting as it arrives: texts go into cells, merges into a list of rectangles that
 * never overlap, widths onto columns, and each style onto the row, the column or each covered cell
 * along with a running order number. Rows, cells and columns are vectors grown on demand up to the
 * highest index touched and indexed from 1, so every index must be at least 1, which Worksheet's
 * checks give. format then picks, for each style, whichever of the row's, column's and cell's
 * settings came last.
 */
#include "sheet_model.h"

#include "calc/errors.h"
#include "calc/translate.h"

namespace reports {

namespace {

// A range setting reaches each of its cells; beyond this many cells it is refused rather
// than letting memory run out.
constexpr long long kMaxRangeCells = 1 << 20;

std::size_t index(Style e) {
    return std::size_t(e);
}

// Only the five style members have a slot; apply handles MergeCells, Value and ColumnWidth before
// it dereferences this.
std::optional<Style> styleOf(Member m) {
    switch (m) {
    case Member::HorizontalAlignment:
        return Style::TextAlign;
    case Member::FontBold:
        return Style::Bold;
    case Member::FontColor:
        return Style::FontColour;
    case Member::FontSize:
        return Style::FontSize;
    case Member::InteriorColor:
        return Style::Fill;
    default:
        return std::nullopt;
    }
}

// Bold is stored as 1 or 0 in the same int slot as the other styles; resolve turns it back by
// comparing with zero.
int toInt(const SettingValue& v) {
    if (const bool* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
    return std::get<int>(v);
}

// Bounds are inclusive, so rectangles sharing one edge cell overlap, while A1:B1 and C1:D1 do not.
bool overlap(const Rectangle& a, const Rectangle& b) {
    return a.row1 <= b.row2 && b.row1 <= a.row2 && a.column1 <= b.column2 && b.column1 <= a.column2;
}

} // namespace

SheetModel::Row& SheetModel::row(int n) {
    if (std::size_t(n) > m_rows.size()) m_rows.resize(std::size_t(n));
    return m_rows[std::size_t(n - 1)];
}

SheetModel::Cell& SheetModel::cell(int f, int c) {
    std::vector<Cell>& cells = row(f).cells;
    if (std::size_t(c) > cells.size()) cells.resize(std::size_t(c));
    return cells[std::size_t(c - 1)];
}

// A cell gets a Settings slot only with its first style; styles holds the slot index plus one so
// that 0 means none.
SheetModel::Settings& SheetModel::cellSettings(int f, int c) {
    Cell& x = cell(f, c);
    if (x.styles == 0) {
        m_cellStyles.emplace_back();
        x.styles = std::uint32_t(m_cellStyles.size());
    }
    return m_cellStyles[x.styles - 1];
}

void SheetModel::apply(const Area& o, Member member, const SettingValue& value) {
    // Every setting advances the counter, values and merges included, so orders only increase;
    // only their comparison in resolve matters.
    const std::uint64_t order = ++m_order;
    // The first factor is widened before the multiplication, so even a whole-sheet range of
    // 1048576 by 16384 cannot overflow int.
    const long long cells = static_cast<long long>(o.row2 - o.row1 + 1) * (o.column2 - o.column1 + 1);
    // Rows and columns store a setting once, so only ranges are counted; merges and widths cost
    // one entry each. A1:XFD64 is 64 × 16384 = 1048576 cells, exactly the limit, and passes;
    // A1:XFD65 is refused.
    if (o.kind == Area::Kind::Range && cells > kMaxRangeCells && member != Member::MergeCells &&
        member != Member::ColumnWidth)
        throw calc::AppError(
            kObjectDefinedError,
            calc::withArguments(calc::translate("Quotamira", "El rang %1 és massa gran."), {areaText(o)}));

    switch (member) {
    case Member::Value:
        setValue(o, std::get<std::string>(value));
        return;
    case Member::MergeCells:
        merge(o, std::get<bool>(value));
        return;
    case Member::ColumnWidth:
        if (std::size_t(o.column2) > m_columns.size()) m_columns.resize(std::size_t(o.column2));
        for (int c = o.column1; c <= o.column2; ++c)
            m_columns[std::size_t(c - 1)].width = std::get<int>(value);
        return;
    default:
        break;
    }

    const std::size_t e = index(*styleOf(member));
    const Setting setting{order, toInt(value)};
    switch (o.kind) {
    // The row setting is stored once and reaches the row's unwritten cells through format and
    // forEachCell, not by being copied into them.
    case Area::Kind::Row: {
        Row& r = row(o.row1);
        r.settings[e] = setting;
        r.hasFormat = true;
        return;
    }
    case Area::Kind::Column: {
        if (std::size_t(o.column1) > m_columns.size()) m_columns.resize(std::size_t(o.column1));
        Column& c = m_columns[std::size_t(o.column1 - 1)];
        c.settings[e] = setting;
        c.hasFormat = true;
        m_lastFormattedColumn = std::max(m_lastFormattedColumn, o.column1);
        return;
    }
    case Area::Kind::Cell:
    case Area::Kind::Range:
        for (int f = o.row1; f <= o.row2; ++f)
            for (int c = o.column1; c <= o.column2; ++c)
                cellSettings(f, c)[e] = setting;
        return;
    }
}

void SheetModel::setValue(const Area& o, const std::string& text) {
    // A merged area holds its content in its top-left cell.
    for (const Rectangle& m : m_merges) {
        // The text goes to a merge's top-left cell only when both corners of the area lie inside
        // it: setting C3 inside B2:D3 writes B2. An area only partly inside a merge is written
        // cell by cell.
        if (m.contains(o.row1, o.column1) && m.contains(o.row2, o.column2)) {
            cell(m.row1, m.column1).value = text;
            return;
        }
    }
    for (int f = o.row1; f <= o.row2; ++f)
        for (int c = o.column1; c <= o.column2; ++c)
            cell(f, c).value = text;
}

void SheetModel::merge(const Area& o, bool merge) {
    Rectangle r{o.row1, o.column1, o.row2, o.column2};
    if (!merge) {
        // Unmerging drops every merge the area touches, not only the ones it contains.
        std::erase_if(m_merges, [&](const Rectangle& m) { return overlap(m, r); });
        return;
    }
    if (r.row1 == r.row2 && r.column1 == r.column2) return; // one cell: nothing to merge
    // Areas that overlap the new one become part of it, as they would in the application.
    for (bool change = true; change;) {
        change = false;
        for (auto it = m_merges.begin(); it != m_merges.end(); ++it) {
            if (!overlap(*it, r)) continue;
            r = {std::min(r.row1, it->row1), std::min(r.column1, it->column1), std::max(r.row2, it->row2),
                 std::max(r.column2, it->column2)};
            m_merges.erase(it);
            change = true;
            break;
        }
    }
    m_merges.push_back(r);
}

const std::string* SheetModel::value(int f, int c) const {
    if (f < 1 || f > lastRow()) return nullptr;
    const std::vector<Cell>& cells = m_rows[std::size_t(f - 1)].cells;
    if (c < 1 || std::size_t(c) > cells.size()) return nullptr;
    const std::string& v = cells[std::size_t(c - 1)].value;
    return v.empty() ? nullptr : &v;
}

// For each style, the setting with the highest order wins; order 0 marks a slot never set. Bold
// set on row 3 at order 5 and false on C3 at order 2 makes C3 bold, because the row setting came
// later.
ResolvedFormat SheetModel::resolve(const Settings* a, const Settings* b, const Settings* c) {
    auto last = [&](Style e) -> std::optional<int> {
        const Setting* best = nullptr;
        for (const Settings* x : {a, b, c}) {
            if (!x) continue;
            const Setting& setting = (*x)[index(e)];
            if (setting.order != 0 && (!best || setting.order > best->order)) best = &setting;
        }
        if (!best) return std::nullopt;
        return best->value;
    };
    ResolvedFormat r;
    r.alignment = last(Style::TextAlign);
    if (auto n = last(Style::Bold)) r.bold = *n != 0;
    r.fontColour = last(Style::FontColour);
    r.fontSize = last(Style::FontSize);
    r.background = last(Style::Fill);
    return r;
}

ResolvedFormat SheetModel::format(int f, int c) const {
    const Settings* ofRow = nullptr;
    const Settings* ofColumn = nullptr;
    const Settings* ofCell = nullptr;
    // Cell settings can only exist inside a created row. Column settings are looked up separately,
    // so a column format also reaches rows that were never created.
    if (f >= 1 && f <= lastRow()) {
        const Row& r = m_rows[std::size_t(f - 1)];
        if (r.hasFormat) ofRow = &r.settings;
        if (c >= 1 && std::size_t(c) <= r.cells.size() && r.cells[std::size_t(c - 1)].styles != 0)
            ofCell = &m_cellStyles[r.cells[std::size_t(c - 1)].styles - 1];
    }
    if (c >= 1 && std::size_t(c) <= m_columns.size() && m_columns[std::size_t(c - 1)].hasFormat)
        ofColumn = &m_columns[std::size_t(c - 1)].settings;
    return resolve(ofRow, ofColumn, ofCell);
}

ResolvedFormat SheetModel::rowFormat(int f) const {
    if (!rowHasFormat(f)) return {};
    return resolve(&m_rows[std::size_t(f - 1)].settings, nullptr, nullptr);
}

ResolvedFormat SheetModel::columnFormat(int c) const {
    if (c < 1 || std::size_t(c) > m_columns.size() || !m_columns[std::size_t(c - 1)].hasFormat) return {};
    return resolve(&m_columns[std::size_t(c - 1)].settings, nullptr, nullptr);
}

bool SheetModel::rowHasFormat(int f) const {
    return f >= 1 && f <= lastRow() && m_rows[std::size_t(f - 1)].hasFormat;
}

std::optional<int> SheetModel::columnWidth(int c) const {
    if (c < 1 || std::size_t(c) > m_columns.size()) return std::nullopt;
    return m_columns[std::size_t(c - 1)].width;
}

std::vector<int> SheetModel::columnsWithProperties() const {
    std::vector<int> r;
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].hasFormat || m_columns[i].width) r.push_back(int(i + 1));
    return r;
}

} // namespace reports
