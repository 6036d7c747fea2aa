// A worksheet kept in memory as the settings made on it, so that a file can be written from it
// in row order. A member set on a whole row or column reaches every cell of it, and where row,
// column and cell settings meet, the latest setting of each member holds: every setting carries
// its place in the order of settings, and a cell's format is resolved member by member.
#pragma once

#include "spreadsheet.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace reports {

enum class Style { TextAlign, Bold, FontColour, FontSize, Fill };
inline constexpr std::size_t kStyles = 5;

// The format a cell shows: each member as last set, or none (the application's default).
struct ResolvedFormat {
    std::optional<int> alignment = {}; // 1..4 as HorizontalAlignment
    std::optional<bool> bold = {};
    std::optional<int> fontColour = {}; // red + 256 * green + 65536 * blue
    std::optional<int> fontSize = {};
    std::optional<int> background = {};
    bool empty() const { return !alignment && !bold && !fontColour && !fontSize && !background; }
    bool operator==(const ResolvedFormat&) const = default;
};

struct Rectangle {
    int row1, column1, row2, column2;
    bool contains(int f, int c) const { return f >= row1 && f <= row2 && c >= column1 && c <= column2; }
    bool operator==(const Rectangle&) const = default;
};

class SheetModel {
public:
    // Takes one setting (already checked by Target::set).
    void apply(const Area& area, Member member, const SettingValue& value);

    int lastRow() const { return int(m_rows.size()); }
    // The text of a cell; null when the cell is empty.
    const std::string* value(int row, int column) const;
    // The format a cell shows, row, column and cell settings resolved.
    ResolvedFormat format(int row, int column) const;
    // The format a whole row or column carries for the cells nobody wrote.
    ResolvedFormat rowFormat(int row) const;
    ResolvedFormat columnFormat(int column) const;
    bool rowHasFormat(int row) const;
    std::optional<int> columnWidth(int column) const;
    // Columns with a width or a format, in order.
    std::vector<int> columnsWithProperties() const;
    const std::vector<Rectangle>& merges() const { return m_merges; }

    // Calls f(column) in order for every cell of the row that a file must hold: cells with a
    // text or a format of their own, and crossings of the row with a formatted column when the
    // row itself carries a format.
    template <class F> void forEachCell(int row, F&& f) const;

private:
    struct Setting {
        std::uint64_t order = 0; // 0: never set
        int value = 0;
    };
    using Settings = std::array<Setting, kStyles>;
    struct Cell {
        std::string value;
        std::uint32_t styles = 0; // 1 + index into m_cellStyles, 0: none of its own
    };
    struct Row {
        Settings settings{};
        bool hasFormat = false;
        std::vector<Cell> cells; // column c at c - 1
    };
    struct Column {
        Settings settings{};
        bool hasFormat = false;
        std::optional<int> width;
    };

    Row& row(int n);
    Cell& cell(int f, int c);
    Settings& cellSettings(int f, int c);
    void setValue(const Area& o, const std::string& text);
    void merge(const Area& o, bool merge);
    static ResolvedFormat resolve(const Settings* a, const Settings* b, const Settings* c);

    std::uint64_t m_order = 0;
    std::vector<Row> m_rows; // row r at r - 1
    std::vector<Column> m_columns;
    std::vector<Settings> m_cellStyles;
    std::vector<Rectangle> m_merges;
    int m_lastFormattedColumn = 0; // last column with a format, for crossings
};

template <class F> void SheetModel::forEachCell(int row, F&& f) const {
    if (row < 1 || row > lastRow()) return;
    const Row& r = m_rows[std::size_t(row - 1)];
    const int cellsEnd = int(r.cells.size());
    const int final = r.hasFormat ? std::max(cellsEnd, m_lastFormattedColumn) : cellsEnd;
    for (int c = 1; c <= final; ++c) {
        bool has = false;
        if (c <= cellsEnd) {
            const Cell& x = r.cells[std::size_t(c - 1)];
            has = !x.value.empty() || x.styles != 0;
        }
        if (!has && r.hasFormat && c <= int(m_columns.size())) has = m_columns[std::size_t(c - 1)].hasFormat;
        if (has) f(c);
    }
}

} // namespace reports
