/*
 * Holds each control's state (text, items, check mark, caption, grid cells) and calls notifyView
 * after every real change so the view can mirror it. Setters return early when nothing changes.
 * Changes that other rules depend on run the control's onChange handlers inside App::trap.
 * Field::type turns one key code into an edit. The key filter runs first; then the code is handled
 * as backspace, as Enter, or as a new character encoded in UTF-8. The result goes to
 * App::userEdits, so a typed change marks the file as changed.
 */
#include "controls.h"
#include "calc/translate.h"

#include "app.h"
#include "calc/amounts.h"
#include "calc/errors.h"
#include "window.h"

namespace core {

namespace {

// Counts characters, not bytes: every byte that is not a continuation byte (10xxxxxx) starts a new
// character. For example, "àb" is 3 bytes but 2 characters.
std::size_t utf8Length(const std::string& s) {
    std::size_t n = 0;
    for (const char ch : s)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++n;
    return n;
}

// Drops the trailing continuation bytes and then the lead byte, so backspace removes one whole
// character. An empty text is left unchanged.
void dropLastCharacter(std::string& s) {
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80)
        s.pop_back();
    if (!s.empty()) s.pop_back();
}

} // namespace

Control::Control(Window& window, std::string name, ControlKind kind)
    : m_window(window)
    , m_name(std::move(name))
    , m_kind(kind) {}

void Control::setVisible(bool v) {
    if (m_visible == v) return;
    m_visible = v;
    notifyView();
}

Field::Field(Window& window, std::string name)
    : Control(window, std::move(name), ControlKind::Field) {}

void Field::recheck() {
    // Only a box that checks amounts can be invalid, and the flag is recomputed for every new
    // text.
    m_invalid = m_checksAmount && !calc::tryLeerImporte(m_text).has_value();
}

void Field::setText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    recheck();
    notifyView();
    // The view is told about the new text before the handlers run, and those handlers may change
    // other boxes.
    App& app = window().app();
    // Handlers may add or replace handlers of other boxes, never of this one: index loop is safe.
    for (std::size_t k = 0; k < onChange.size(); ++k)
        app.trap(onChange[k]);
}

Choice::Choice(Window& window, std::string name, std::vector<std::string> items)
    : Control(window, std::move(name), ControlKind::Choice)
    , m_items(std::move(items)) {}

void Choice::setCurrent(int index) {
    if (index < 0 || std::size_t(index) >= m_items.size())
        throw std::out_of_range("choice item"); // untranslated: programmer's error
    // An index out of range throws before anything else is done. Choosing the item that is already
    // current runs no handler and sends the view nothing.
    if (index == m_current) return;
    m_current = index;
    notifyView();
    if (onChange) window().app().trap(onChange);
}

void Choice::setItems(std::vector<std::string> items, std::vector<std::string> keys, int current) {
    if (current < 0 || std::size_t(current) >= items.size())
        throw std::out_of_range("choice item"); // untranslated: programmer's error
    // The keys are stored even when the items and the current index stay the same; that case then
    // returns without telling the view.
    m_keys = std::move(keys);
    if (items == m_items && current == m_current) return;
    m_items = std::move(items);
    m_current = current;
    notifyView();
}

CheckBox::CheckBox(Window& window, std::string name, std::string caption)
    : Control(window, std::move(name), ControlKind::CheckBox)
    , m_caption(std::move(caption)) {}

void CheckBox::setCaption(std::string c) {
    if (c == m_caption) return;
    m_caption = std::move(c);
    notifyView();
}

void CheckBox::setChecked(bool b) {
    if (b == m_checked) return;
    m_checked = b;
    notifyView();
    if (onChange) window().app().trap(onChange);
}

void CheckBox::setEnabled(bool b) {
    if (b == m_enabled) return;
    m_enabled = b;
    notifyView();
}

void Field::setBackground(Color c) {
    if (c == m_background) return;
    m_background = c;
    notifyView();
}

void Field::setDescription(std::string d) {
    if (d == m_description) return;
    m_description = std::move(d);
    notifyView();
}

bool Field::acceptKey(int code) {
    // A box without a filter passes every key. A filtered box passes the keys for which
    // FiltrarTecla returns nonzero and beeps on the rest.
    if (!m_filtered || calc::FiltrarTecla(code) != 0) return true;
    window().app().platform().beep();
    return false;
}

void Field::type(int code) {
    App& app = window().app();
    // A locked box still runs the key filter, and may beep, but it accepts no edit.
    if (!app.userKey(*this, code) || m_locked) return;
    std::string newText = m_text;
    // Code 8 is backspace and code 13 is Enter. Enter runs the box's Enter handler and leaves the
    // text unchanged.
    if (code == 8) {
        dropLastCharacter(newText);
    } else if (code == 13) {
        app.userEnters(*this);
        return;
    } else {
        // Once the text reaches the maximum length, further characters are dropped, but backspace
        // still works. A maximum of 0 or less means there is no limit.
        if (m_maxLength > 0 && utf8Length(newText) >= std::size_t(m_maxLength)) return;
        // Encodes the code as one, two or three bytes. For example, 'à' (0xE0) becomes C3 A0.
        if (code < 0x80) {
            newText.push_back(char(code));
        } else if (code < 0x800) {
            newText.push_back(char(0xC0 | (code >> 6)));
            newText.push_back(char(0x80 | (code & 0x3F)));
        } else {
            newText.push_back(char(0xE0 | (code >> 12)));
            newText.push_back(char(0x80 | ((code >> 6) & 0x3F)));
            newText.push_back(char(0x80 | (code & 0x3F)));
        }
    }
    app.userEdits(*this, newText);
}

Label::Label(Window& window, std::string name, std::string caption)
    : Control(window, std::move(name), ControlKind::Label)
    , m_caption(std::move(caption)) {}

void Label::setCaption(std::string c) {
    if (c == m_caption) return;
    m_caption = std::move(c);
    notifyView();
}

Button::Button(Window& window, std::string name, std::string caption)
    : Control(window, std::move(name), ControlKind::Button)
    , m_caption(std::move(caption)) {}

Grid::Grid(Window& window, std::string name)
    : Control(window, std::move(name), ControlKind::Grid) {}

void Grid::fill(std::vector<GridRow>&& rows, int scheduleTerms) {
    // A schedule fill always has kScheduleColumns columns and empties the flat cells. The current
    // row goes back to 0.
    m_columns = kScheduleColumns;
    m_cells.clear();
    m_rows = std::move(rows);
    m_currentRow = 0;
    m_scheduleTerms = scheduleTerms;
    notifyView();
}

void Grid::fill(int columns, std::vector<Cell>&& cells) {
    // Cells are stored row by row, so their count must be a whole number of rows. For example, 10
    // cells in 4 columns throws.
    if (columns < 1 || cells.size() % std::size_t(columns) != 0)
        throw std::invalid_argument("grid shape"); // untranslated: programmer's error
    // A flat fill exactly as wide as the schedule is regrouped into rows and handled as a schedule
    // fill, with scheduleTerms left at its default.
    if (columns == kScheduleColumns) {
        std::vector<GridRow> rows(cells.size() / kScheduleColumns);
        for (std::size_t k = 0; k < cells.size(); ++k)
            rows[k / kScheduleColumns][k % kScheduleColumns] = std::move(cells[k]);
        return fill(std::move(rows));
    }
    m_columns = columns;
    m_rows.clear();
    m_cells = std::move(cells);
    m_currentRow = 0;
    m_scheduleTerms = 0;
    notifyView();
}

std::vector<GridRow> Grid::take() {
    // Hands the rows to the caller without telling the view. Afterwards the grid holds no schedule
    // rows and scheduleTerms is 0.
    std::vector<GridRow> r = std::move(m_rows);
    m_rows.clear();
    m_scheduleTerms = 0;
    return r;
}

void Grid::setWidths(std::vector<int> a) {
    widthsTwips = a;
    notifyView();
}

void Grid::setCurrentRow(int row) {
    // A row outside 0 to rows() - 1 raises the program's own error, with a translated message, and
    // leaves the current row unchanged.
    if (row < 0 || row >= rows())
        throw calc::AppError(calc::errnum::kInvalidRow,
                             calc::translate("Quotamira", "Valor de fila no vàlid"));
    m_currentRow = row;
}

} // namespace core
