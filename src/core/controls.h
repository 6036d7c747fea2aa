// The named controls of a window: text boxes (Field), labels, buttons, schedule grids, lists to
// pick from (Choice) and check boxes (CheckBox).
// They hold what the screen shows; the Qt binder mirrors them into widgets by name.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace core {

class Window;

using Color = std::optional<std::uint32_t>; // 0xRRGGBB, or none (the toolkit's normal colour)

constexpr std::uint32_t rgb(int r, int g, int b) {
    return std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | std::uint32_t(b);
}

enum class ControlKind { Field, Label, Button, Grid, Choice, CheckBox };

class Control {
public:
    Control(Window& window, std::string name, ControlKind kind);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& name() const { return m_name; }
    ControlKind kind() const { return m_kind; }
    Window& window() const { return m_window; }

    bool visible() const { return m_visible; }
    void setVisible(bool v);
    const std::string& tooltip() const { return m_tooltip; }
    void setTooltip(std::string t) { m_tooltip = std::move(t); }
    // Shows figures worked out from boxes that have changed since: marked so until they are
    // worked out again. What it shows stays as it is; other screens and workbooks read it.
    bool outOfDate() const { return m_outOfDate; }
    void setOutOfDate(bool b) {
        if (m_outOfDate == b) return;
        m_outOfDate = b;
        notifyView();
    }

    // The one view of this control (the binder's widget), told whenever what it shows changes.
    std::function<void()> view;

protected:
    void notifyView() {
        if (view) view();
    }

private:
    Window& m_window;
    std::string m_name;
    ControlKind m_kind;
    bool m_visible = true;
    std::string m_tooltip;
    bool m_outOfDate = false;
};

enum class TextAlign { Left, Centre, Right };

// A text box. Its text raises the change handlers whenever it changes, typed or written by code.
class Field : public Control {
public:
    Field(Window& window, std::string name);

    const std::string& text() const { return m_text; }
    // Writes the text; nothing happens when it is the same text.
    void setText(std::string text);

    bool locked() const { return m_locked; }
    Field& lock(bool b = true) {
        if (m_locked == b) return *this;
        m_locked = b;
        notifyView();
        return *this;
    }
    int maxLength() const { return m_maxLength; } // 0: no limit
    Field& limit(int n) {
        m_maxLength = n;
        return *this;
    }
    bool filtered() const { return m_filtered; }
    Field& filter(bool f = true) {
        m_filtered = f;
        return *this;
    }
    TextAlign alignment() const { return m_alignment; }
    Field& align(TextAlign a) {
        m_alignment = a;
        return *this;
    }
    // The name the user knows the box by, for messages ("Terminis").
    const std::string& label() const { return m_label; }
    Field& withLabel(std::string e) {
        m_label = std::move(e);
        return *this;
    }
    // Amount boxes are marked while their text is not a number the locale reading takes.
    Field& checksAmount(bool i) {
        m_checksAmount = i;
        recheck();
        return *this;
    }
    bool invalid() const { return m_invalid; }

    Color background() const { return m_background; }
    void setBackground(Color c);
    // What the box's colour means, in words, for those who cannot see it.
    const std::string& description() const { return m_description; }
    void setDescription(std::string d);

    // The key filter of a key press: true when the key goes through, false (after a beep) when not.
    bool acceptKey(int code);

    // A user's key typed at the end of the text, through the filter, lock and maximum length
    // (the model's own keyboard path, used where no widget is involved).
    void type(int code);

    std::vector<std::function<void()>> onChange;
    // What Enter in the box does (its screen's calculation), if anything.
    std::function<void()> onEnter;

private:
    void recheck();

    std::string m_text;
    bool m_locked = false;
    int m_maxLength = 0;
    bool m_filtered = true;
    bool m_checksAmount = true;
    bool m_invalid = false;
    TextAlign m_alignment = TextAlign::Right;
    std::string m_label;
    Color m_background;
    std::string m_description;
};

class Label : public Control {
public:
    Label(Window& window, std::string name, std::string caption = {});
    const std::string& caption() const { return m_caption; }
    void setCaption(std::string c);

private:
    std::string m_caption;
};

class Button : public Control {
public:
    Button(Window& window, std::string name, std::string caption = {});
    const std::string& caption() const { return m_caption; }
    // Reacts on the mouse press itself rather than on a completed click.
    bool reactsOnPress = false;
    // Clickable controls show the pointing hand; a bare area over a picture keeps the arrow.
    bool handPointer = true;
    std::function<void()> onClick;

private:
    std::string m_caption;
};

// A list of items the user picks one of (a combo box). Picking another item, by the user or from
// code, raises onChange, as a box's change does.
class Choice : public Control {
public:
    Choice(Window& window, std::string name, std::vector<std::string> items);

    const std::vector<std::string>& items() const { return m_items; }
    // A word for each item that does not change with the language (what a household file keeps);
    // none when the list is not part of the household's figures.
    const std::vector<std::string>& keys() const { return m_keys; }
    Choice& withKeys(std::vector<std::string> keys) {
        m_keys = std::move(keys);
        return *this;
    }
    int current() const { return m_current; }
    // An index outside the items is refused with an error; the same item again changes nothing.
    void setCurrent(int index);
    // A list whose items follow other windows' figures: new items with their keys (as many, or
    // none) and the one shown, without onChange (the caller knows whether what is picked changed).
    // An index outside the items is refused.
    void setItems(std::vector<std::string> items, std::vector<std::string> keys, int current);

    std::function<void()> onChange;

private:
    std::vector<std::string> m_items;
    std::vector<std::string> m_keys;
    int m_current = 0;
};

// A check box with its caption. Checking or unchecking it, by the user or from code, raises
// onChange, as a box's change does; a disabled one is not the user's to change.
class CheckBox : public Control {
public:
    CheckBox(Window& window, std::string name, std::string caption = {});

    const std::string& caption() const { return m_caption; }
    void setCaption(std::string c);
    bool checked() const { return m_checked; }
    // The same state again changes nothing.
    void setChecked(bool b);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool b);

    std::function<void()> onChange;

private:
    std::string m_caption;
    bool m_checked = false;
    bool m_enabled = true;
};

struct Cell {
    std::string text;
    Color color;
    // What the cell's colour means, in words, for those who cannot see it.
    std::string description = {};
};

using GridRow = std::array<Cell, 5>;

// A grid filled as a whole: the view is told once per refill, not once per cell. Schedules are
// five columns wide and keep their rows as GridRow (reused between refills); a table of another
// width is filled row by row as a flat run of cells.
class Grid : public Control {
public:
    static constexpr int kScheduleColumns = 5;

    Grid(Window& window, std::string name);

    int rows() const {
        return m_columns == kScheduleColumns ? int(m_rows.size()) : int(m_cells.size()) / m_columns;
    }
    int columns() const { return m_columns; }
    const Cell& cell(int row, int column) const {
        if (column < 0 || column >= m_columns)
            throw std::out_of_range("grid column"); // untranslated: programmer's error
        if (m_columns == kScheduleColumns) return m_rows.at(std::size_t(row))[std::size_t(column)];
        return m_cells.at(std::size_t(row) * std::size_t(m_columns) + std::size_t(column));
    }
    // A five-column grid's rows.
    const std::vector<GridRow>& data() const { return m_rows; }
    // scheduleTerms: the terms of the schedule the rows show (term t in row t + 2), 0 for none.
    void fill(std::vector<GridRow>&& rows, int scheduleTerms = 0);
    int scheduleTerms() const { return m_scheduleTerms; }
    // Any width: cells row after row, `columns` to a row.
    void fill(int columns, std::vector<Cell>&& cells);
    // Takes the rows back for reuse by the next refill (keeps their storage).
    std::vector<GridRow> take();

    // Lines of text the first row may take (headings that wrap); the other rows take one.
    int headingLines = 1;

    // Column widths in twips, one per column (0: the view's default).
    std::vector<int> widthsTwips = std::vector<int>(kScheduleColumns, 0);
    void setWidths(std::vector<int> a);

    // The current row used to copy cells out; a row outside the grid is refused with an error.
    void setCurrentRow(int row);
    int currentRow() const { return m_currentRow; }

private:
    int m_columns = kScheduleColumns;
    std::vector<GridRow> m_rows;
    std::vector<Cell> m_cells; // grids of another width
    int m_currentRow = 0;
    int m_scheduleTerms = 0;
};

} // namespace core
