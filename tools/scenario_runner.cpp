/*
 * Runs scenario files, which are text lines of actions and expectations. Each line is parsed into
 * a Step, checked against the windows the screens build, and then played against a fresh scripted
 * shell::Application by driving its widgets with QTest. runText parses every line before anything
 * starts, and any unreadable line or unknown name gives status 2 and runs nothing. Otherwise start
 * builds the program, each step runs, pending events are settled and unexpected message boxes are
 * reported, and finish tears the program down. LiveRun keeps one program alive and feeds it one
 * line at a time through the same Impl.
 */
#include "scenario_runner.h"

#include "calc/amounts.h"
#include "screens/comparison.h"
#include "screens/factory.h"
#include "screens/info_windows_names.h"
#include "screens/menu.h"
#include "screens/panel.h"
#include "screens/savings_names.h"
#include "screens/step1_names.h"
#include "screens/step2_names.h"
#include "screens/step3_names.h"
#include "screens/step4_names.h"
#include "screens/step5_names.h"
#include "screens/stress_names.h"
#include "shell/application.h"
#include "shell/grid_model.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>

#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <deque>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

namespace scenario {

namespace {

// ---------------------------------------------------------------------------------------------
// Parsed lines

enum class Kind {
    // There is one kind for each scenario verb or expect form. parseLine and parseExpect choose
    // it, run switches on it, and checkNames uses it to limit which control kinds a step may name.
    Open,
    Click,
    Type,
    Clear,
    Paste,
    Activate,
    Close,
    Answer,
    ExpectText,
    ExpectShown,
    ExpectColour,
    ExpectVisible,
    ExpectStruck,
    ExpectRows,
    ExpectState,
    ExpectMessage,
    ExpectMessageBegins,
    ExpectMessages,
    ExpectBeeps,
    ExpectHelp,
    ExpectShared,
    ExpectOpened,
    ExpectOpenedEnds,
    ExpectRunning,
    Print,
    Snapshot,
    ExpectFocus,
    SaveFile,
    LoadFile,
    ExpectUnsaved,
    ExpectTitle,
    ChooseFile,
    Shortcut,
    Pdf,
    Select,
    ExpectChecked,
};

// A window, optionally a control in it, and for a grid a cell. Steps that name only a window leave
// control empty, which checkNames and paperButton treat as meaning the window itself. row and
// column are read only when cell is set.
struct Target {
    std::string window;
    std::string control;
    bool cell = false;
    int row = 0;
    int column = 0;
    std::string spelled; // as written in the scenario
};

// One runnable line. Which fields matter depends on kind: number holds a count or a yes/no as 1/0,
// answer matters only for Answer, and line is filled in by readLine for reports.
struct Step {
    int line = 0;
    Kind kind = Kind::Open;
    Target target;
    std::string text; // TEXT, URL, marker, shared name's expected text, file name...
    std::string name; // shared value name
    long number = 0;  // N, or yes(1)/no(0)
    core::Reply answer = core::Reply::Ok;
};

// The main-menu button that opens each window.
const std::map<std::string, std::string>& menuButtons() {
    // Each window that the open verb may name, mapped to the Form2 button that opens it. parseLine
    // rejects open for a window not listed here, so run's at() lookup always finds a key.
    static const std::map<std::string, std::string> m = {
        {frmPresentacion2::kWindow, Form2::Image7},
        {frmPaso1::kWindow, Form2::Image6},
        {frmPaso2::kWindow, Form2::Image4},
        {frmPaso3::kWindow, Form2::Image5},
        {frmPaso4::kWindow, Form2::Image15},
        {frmPaso5::kWindow, Form2::Image16},
        {frmAyuda::kWindow, Form2::Image2},
        {frmLinks::kWindow, Form2::Image9},
        {frmComparativa::kWindow, Form2::cmdComparativa},
        {frmEstres::kWindow, Form2::cmdEstres},
        {frmEstalvis::kWindow, Form2::cmdEstalvis},
    };
    return m;
}

// The one shared name that is not an instalment. ExpectShared reads it as text straight from
// Module1 instead of formatting an amount.
constexpr const char* kHelpMarker = "PasoAyuda";

// A shared instalment by the name Module1 gives it; nullptr for none.
const screens::Simulation* sharedInstalment(const std::string& name) {
    // Linear search of kSimulations by sharedName. parseExpect uses it to reject unknown names
    // before running, and run uses the returned member pointer to read the value.
    for (const screens::Simulation& s : screens::kSimulations)
        if (name == s.sharedName) return &s;
    return nullptr;
}

// Thrown for a line that cannot be run. readLine catches it and prints FILE:LINE: followed by the
// message, and the file's status becomes 2.
class ParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Splits off the first word (up to a blank); the rest keeps every character after that one blank.
std::pair<std::string, std::string> firstWord(const std::string& s) {
    // Splits at the first space only. "a  b" gives "a" and " b", so a doubled blank stays in the
    // rest, which matters for expected texts.
    const auto blank = s.find(' ');
    if (blank == std::string::npos) return {s, {}};
    return {s.substr(0, blank), s.substr(blank + 1)};
}

// A control or cell reference at the start of s; rest gets what follows its blank.
Target parseTarget(const std::string& s, std::string& rest, bool allowCell) {
    // Scans to the first space outside brackets, so a cell such as G[1, 2] stays one token; depth
    // counts [ and ] so that a blank inside them does not end the target.
    std::size_t end = 0;
    int depth = 0;
    while (end < s.size() && (s[end] != ' ' || depth > 0)) {
        if (s[end] == '[') ++depth;
        if (s[end] == ']') --depth;
        ++end;
    }
    Target t;
    t.spelled = s.substr(0, end);
    rest = end < s.size() ? s.substr(end + 1) : std::string();
    // The first dot separates window from control, so "W.", ".C" and "W" are rejected. Any later
    // dots remain part of the control name.
    const auto dot = t.spelled.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == t.spelled.size())
        throw ParseError("expected WINDOW.CONTROL, got \"" + t.spelled + "\"");
    t.window = t.spelled.substr(0, dot);
    std::string control = t.spelled.substr(dot + 1);
    // Only the control part may carry [ROW,COL]. The closing bracket must be its last character,
    // and the comma must come before it.
    const auto open = control.find('[');
    if (open != std::string::npos) {
        if (!allowCell) throw ParseError("a grid cell cannot be used here: \"" + t.spelled + "\"");
        const auto close = control.find(']', open);
        const auto comma = control.find(',', open);
        if (close == std::string::npos || close + 1 != control.size() || comma == std::string::npos ||
            comma > close)
            throw ParseError("expected GRID[ROW,COL], got \"" + t.spelled + "\"");
        try {
            std::size_t used = 0;
            const std::string r = control.substr(open + 1, comma - open - 1);
            const std::string c = control.substr(comma + 1, close - comma - 1);
            // stoi accepts leading blanks and stops at the first non-digit, so the character check
            // afterwards rejects a sign such as "-1" and trailing junk such as "1x". The empty
            // ParseError it throws, and stoi's own exceptions, are caught below and replaced by
            // the full message.
            t.row = std::stoi(r, &used);
            if (r.find_first_not_of(" 0123456789") != std::string::npos) throw ParseError("");
            t.column = std::stoi(c, &used);
            if (c.find_first_not_of(" 0123456789") != std::string::npos) throw ParseError("");
        } catch (const std::exception&) {
            throw ParseError("expected GRID[ROW,COL] with whole numbers, got \"" + t.spelled + "\"");
        }
        // control keeps only the grid's name, so checkNames looks up the grid and the indices live
        // in row and column.
        t.cell = true;
        control = control.substr(0, open);
    }
    t.control = control;
    return t;
}

long parseCount(const std::string& s) {
    // Digits only: a sign, a blank or an empty string is rejected.
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos)
        throw ParseError("expected a whole number, got \"" + s + "\"");
    return std::stol(s);
}

bool parseYesNo(const std::string& s) {
    if (s == "yes") return true;
    if (s == "no") return false;
    throw ParseError("expected yes or no, got \"" + s + "\"");
}

// "= TEXT" (TEXT possibly empty) after a keyword.
std::string afterEquals(const std::string& rest) {
    // "=" alone means the empty text. Otherwise exactly one blank after = is dropped and
    // everything after it is the text, trailing blanks included: "=  a" gives " a".
    if (rest == "=") return {};
    if (rest.rfind("= ", 0) == 0) return rest.substr(2);
    throw ParseError("expected \"= ...\", got \"" + rest + "\"");
}

// Dispatches on the first word. Fixed keywords come first, then a bare word with neither dot nor
// bracket is taken as a window, and anything else is a control or cell followed by an optional
// property word.
Step parseExpect(const std::string& body) {
    Step st;
    auto [head, rest] = firstWord(body);
    if (head == "message") {
        auto [w, r] = firstWord(rest);
        // "message begins = X" compares a prefix. Any other word after message is read as the
        // start of "= X", so "message foo" fails in afterEquals.
        if (w == "begins") {
            st.kind = Kind::ExpectMessageBegins;
            st.text = afterEquals(r);
        } else {
            st.kind = Kind::ExpectMessage;
            st.text = afterEquals(rest);
        }
    } else if (head == "messages") {
        st.kind = Kind::ExpectMessages;
        st.number = parseCount(afterEquals(rest));
    } else if (head == "beeps") {
        st.kind = Kind::ExpectBeeps;
        st.number = parseCount(afterEquals(rest));
    } else if (head == "help") {
        st.kind = Kind::ExpectHelp;
        st.text = afterEquals(rest);
    } else if (head == "shared") {
        auto [name, r] = firstWord(rest);
        // PasoAyuda is accepted alongside the instalment names, so a misspelt name is a parse
        // error rather than a failure at run time.
        if (name != kHelpMarker && !sharedInstalment(name))
            throw ParseError("no shared value called \"" + name + "\"");
        st.kind = Kind::ExpectShared;
        st.name = name;
        st.text = afterEquals(r);
    } else if (head == "opened") {
        auto [w, r] = firstWord(rest);
        // "opened ends = X" compares a suffix of the last opened item; otherwise the whole text
        // must match.
        if (w == "ends") {
            st.kind = Kind::ExpectOpenedEnds;
            st.text = afterEquals(r);
        } else {
            st.kind = Kind::ExpectOpened;
            st.text = afterEquals(rest);
        }
    } else if (head == "focus") {
        // focus = WINDOW.CONTROL: the control that has the keyboard focus in its window
        std::string r;
        st.kind = Kind::ExpectFocus;
        // Here the target follows the equals sign, unlike other control expectations, and it may
        // not be a cell.
        st.target = parseTarget(afterEquals(rest), r, false);
        if (!r.empty()) throw ParseError("unexpected \"" + r + "\" after " + st.target.spelled);
    } else if (head == "unsaved") {
        st.kind = Kind::ExpectUnsaved;
        st.number = parseYesNo(afterEquals(rest));
    } else if (head == "running") {
        st.kind = Kind::ExpectRunning;
        st.number = parseYesNo(afterEquals(rest));
    } else if (head.find('.') == std::string::npos && head.find('[') == std::string::npos) {
        // WINDOW state = absent|hidden|shown, WINDOW title = TEXT
        auto [w, r] = firstWord(rest);
        if (w == "title") {
            st.kind = Kind::ExpectTitle;
            st.target.window = head;
            st.target.spelled = head;
            st.text = afterEquals(r);
            return st;
        }
        if (w != "state") throw ParseError("expected \"" + head + " state = ...\", got \"" + body + "\"");
        st.kind = Kind::ExpectState;
        st.target.window = head;
        st.target.spelled = head;
        st.text = afterEquals(r);
        // These are the three values run can produce for a window: no widget, a hidden widget, or
        // a visible one.
        if (st.text != "absent" && st.text != "hidden" && st.text != "shown")
            throw ParseError("expected absent, hidden or shown, got \"" + st.text + "\"");
    } else {
        std::string r;
        // For control expectations, the property word after the target picks the kind. With no
        // known word the line is "TARGET = TEXT", so r rather than r2 goes to afterEquals, because
        // the word read was really the start of "= ...".
        st.target = parseTarget(body, r, true);
        auto [w, r2] = firstWord(r);
        if (w == "colour") {
            st.kind = Kind::ExpectColour;
            st.text = afterEquals(r2);
            const QString c = QString::fromStdString(st.text);
            // Only the seven-character #RRGGBB form passes, so a colour name or the short #RGB
            // form is rejected. run compares the upper-cased text with hex().
            if (c.size() != 7 || c[0] != u'#' || !QColor::isValidColorName(c))
                throw ParseError("expected a colour #RRGGBB, got \"" + st.text + "\"");
        } else if (w == "visible") {
            st.kind = Kind::ExpectVisible;
            st.number = parseYesNo(afterEquals(r2));
        } else if (w == "checked") {
            st.kind = Kind::ExpectChecked;
            st.number = parseYesNo(afterEquals(r2));
        } else if (w == "struck") {
            // Struck through: the figures are marked out of date.
            st.kind = Kind::ExpectStruck;
            st.number = parseYesNo(afterEquals(r2));
        } else if (w == "shown") {
            // A shown text exists only for a cell, since it is read through the grid model's
            // ShownRole.
            if (!st.target.cell)
                throw ParseError("shown is read from a grid cell: \"" + st.target.spelled + "\"");
            st.kind = Kind::ExpectShown;
            st.text = afterEquals(r2);
        } else if (w == "rows") {
            // rows is counted on a grid's model, so a cell target makes no sense here.
            if (st.target.cell) throw ParseError("rows is counted on a grid, not a cell");
            st.kind = Kind::ExpectRows;
            st.number = parseCount(afterEquals(r2));
        } else {
            st.kind = Kind::ExpectText;
            st.text = afterEquals(r);
        }
    }
    return st;
}

// Maps the first word to a Kind and the rest to a target and text; only expect lines are passed on
// to parseExpect. Names are checked afterwards by checkNames, except that open must already be a
// key of menuButtons.
Step parseLine(const std::string& line) {
    auto [verb, rest] = firstWord(line);
    Step st;
    if (verb == "open") {
        st.kind = Kind::Open;
        if (!menuButtons().count(rest))
            throw ParseError("the main menu opens no window called \"" + rest + "\"");
        st.target.window = rest;
        st.target.spelled = rest;
    } else if (verb == "click" || verb == "clear" || verb == "print") {
        std::string r;
        st.kind = verb == "click" ? Kind::Click : verb == "clear" ? Kind::Clear : Kind::Print;
        // Only print may name a grid cell; click and clear may not.
        st.target = parseTarget(rest, r, st.kind == Kind::Print);
        if (!r.empty()) throw ParseError("unexpected \"" + r + "\" after " + st.target.spelled);
    } else if (verb == "type" || verb == "paste") {
        st.kind = verb == "type" ? Kind::Type : Kind::Paste;
        // type and paste keep everything after the target as the text, blanks included. An empty
        // text is allowed.
        st.target = parseTarget(rest, st.text, false);
    } else if (verb == "activate") {
        st.kind = Kind::Activate;
        if (rest.empty() || rest.find(' ') != std::string::npos) throw ParseError("expected activate WINDOW");
        st.target.window = rest;
        st.target.spelled = rest;
    } else if (verb == "close") {
        st.kind = Kind::Close;
        if (rest.empty() || rest.find(' ') != std::string::npos) throw ParseError("expected close WINDOW");
        st.target.window = rest;
        st.target.spelled = rest;
    } else if (verb == "select") {
        st.kind = Kind::Select;
        st.target = parseTarget(rest, st.text, false);
        if (st.text.empty()) throw ParseError("expected select WINDOW.LIST TEXT");
    } else if (verb == "answer") {
        st.kind = Kind::Answer;
        // The accepted words are exactly what core::replyWord gives for these six replies,
        // compared as whole strings.
        static constexpr core::Reply kReplies[] = {core::Reply::Yes,     core::Reply::No,
                                                   core::Reply::Ok,      core::Reply::Save,
                                                   core::Reply::Discard, core::Reply::Cancel};
        const auto* reply = std::find_if(std::begin(kReplies), std::end(kReplies),
                                         [&](core::Reply r) { return rest == core::replyWord(r); });
        if (reply == std::end(kReplies))
            throw ParseError("expected answer yes, no, ok, save, discard or cancel, got \"" + rest + "\"");
        st.answer = *reply;
    } else if (verb == "expect") {
        st = parseExpect(rest);
    } else if (verb == "shortcut") {
        auto [window, keys] = firstWord(rest);
        // A key string that QKeySequence cannot read gives an empty sequence, which is rejected
        // here rather than pressing nothing at run time.
        if (window.empty() || keys.empty() ||
            QKeySequence::fromString(QString::fromStdString(keys)).isEmpty())
            throw ParseError("expected shortcut WINDOW KEYS (Ctrl+Z, say)");
        st.kind = Kind::Shortcut;
        st.target.window = window;
        st.target.spelled = window;
        st.text = keys;
    } else if (verb == "choose") {
        if (rest.empty()) throw ParseError("expected choose FILE");
        st.kind = Kind::ChooseFile;
        st.text = rest;
    } else if (verb == "save" || verb == "load") {
        if (rest.empty()) throw ParseError("expected " + verb + " FILE");
        st.kind = verb == "save" ? Kind::SaveFile : Kind::LoadFile;
        st.text = rest;
    } else if (verb == "snapshot" || verb == "pdf") {
        // WINDOW, or WINDOW.CONTROL: a panel by its calculate button (a chart by its button).
        auto [spelled, file] = firstWord(rest);
        if (spelled.empty() || file.empty())
            throw ParseError(verb == "pdf" ? "expected pdf WINDOW[.CALCULATE] FILE"
                                           : "expected snapshot WINDOW[.CONTROL] FILE.png");
        st.kind = verb == "pdf" ? Kind::Pdf : Kind::Snapshot;
        // Without a dot the target is the whole window. With one, it is parsed without cells, and
        // checkNames then checks the control exists.
        if (spelled.find('.') == std::string::npos) {
            st.target.window = spelled;
            st.target.spelled = spelled;
        } else {
            std::string none;
            st.target = parseTarget(spelled, none, false);
        }
        st.text = file;
    } else {
        throw ParseError("unknown action \"" + verb + "\"");
    }
    return st;
}

// ---------------------------------------------------------------------------------------------
// Names: checked against the windows as the screens build them, before anything runs.

class NameCatalogue {
public:
    // Builds windows on a throwaway App over a SilentPlatform, so names can be checked before the
    // real program starts. The callback given to App returns an empty pointer for any name.
    NameCatalogue()
        : m_app(m_platform, [](core::App&, const std::string&) { return std::unique_ptr<core::Window>(); }) {}

    // Each name is built once and cached, and a null result is cached too when createWindow
    // throws, so a repeated name never costs a second build.
    const core::Window* window(const std::string& name) {
        auto it = m_windows.find(name);
        if (it == m_windows.end()) {
            std::unique_ptr<core::Window> w;
            try {
                w = screens::createWindow(m_app, name);
            } catch (const std::exception&) {
                // a window that cannot be built alone is looked up again when the scenario runs
            }
            it = m_windows.emplace(name, std::move(w)).first;
        }
        return it->second.get();
    }

private:
    // This member is declared before m_app because m_app is constructed with a reference to it,
    // and members are built in declaration order.
    core::SilentPlatform m_platform;
    core::App m_app;
    std::map<std::string, std::unique_ptr<core::Window>> m_windows;
};

// Throws ParseError when the target's window or control is not in the catalogue, or when the
// control's kind cannot take the step. A step with no window passes untouched, and a window-only
// target passes once the window exists.
void checkNames(const Step& st, NameCatalogue& names) {
    const Target& t = st.target;
    if (t.window.empty()) return;
    const core::Window* w = names.window(t.window);
    if (!w) throw ParseError("no window called \"" + t.window + "\"");
    if (t.control.empty()) return;
    const core::Control* c = w->find(t.control);
    if (!c) throw ParseError("no control called \"" + t.spelled + "\"");
    auto need = [&](bool ok, const char* what) {
        if (!ok) throw ParseError(t.spelled + " is not " + what);
    };
    const auto type = c->kind();
    // A cell needs a grid whatever the step.
    if (t.cell) need(type == core::ControlKind::Grid, "a grid");
    switch (st.kind) {
    case Kind::Click:
        need(type == core::ControlKind::Button || type == core::ControlKind::CheckBox,
             "a button, picture button or link");
        break;
    case Kind::ExpectChecked:
        need(type == core::ControlKind::CheckBox, "a check box");
        break;
    case Kind::Type:
    case Kind::Clear:
    case Kind::Paste:
        need(type == core::ControlKind::Field, "a text box");
        break;
    case Kind::ExpectText:
    case Kind::ExpectShown:
    case Kind::Print:
        // A grid has no text of its own, only its cells, so a grid named without [ROW,COL] is
        // rejected for reading or printing.
        need(t.cell || type != core::ControlKind::Grid, "something with a text (a grid has cells)");
        break;
    case Kind::ExpectColour:
        need(t.cell || type == core::ControlKind::Field || type == core::ControlKind::Label,
             "a box, a label or a grid cell");
        break;
    case Kind::ExpectRows:
        need(type == core::ControlKind::Grid, "a grid");
        break;
    case Kind::Pdf:
        need(type == core::ControlKind::Button, "a panel's calculate button");
        break;
    case Kind::Select:
        need(type == core::ControlKind::Choice, "a list to pick from");
        break;
    default:
        break;
    }
}

// Writes CR and LF as the two-character sequences \r and \n, so a multi-line message from the log
// compares equal to a one-line scenario text written with backslashes.
std::string escapeMessage(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

// Upper-case #RRGGBB with alpha dropped, matching the upper-cased expected text in ExpectColour.
std::string hex(const QColor& c) {
    return c.name(QColor::HexRgb).toUpper().toStdString();
}

// What a widget's background shows: its own painted background, or the nearest one behind it.
QColor shownBackground(const QWidget* w, QPalette::ColorRole role) {
    // A widget that paints its own background (styled, auto-filled or top-level) shows its palette
    // role; otherwise the result is the Window colour of the nearest ancestor that fills or is a
    // window. With no such ancestor, the widget's own role colour is returned.
    if (w->testAttribute(Qt::WA_StyledBackground) || w->autoFillBackground() || w->isWindow())
        return w->palette().color(role);
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (p->autoFillBackground() || p->isWindow()) return p->palette().color(QPalette::Window);
    }
    return w->palette().color(role);
}

} // namespace

// ---------------------------------------------------------------------------------------------

struct ScenarioRunner::Impl {
    // Options, the name catalogue, the scratch folder and the workbook count are kept across
    // files; the fields from file onwards are reset for each one.
    Options options;
    NameCatalogue names;
    // Created on first need and kept for the runner's lifetime, so every file run without
    // --workbooks writes into the same temporary folder.
    std::optional<QTemporaryDir> scratchDir;
    // Summed by finish. start passes it plus one to the platform, so a file's first workbook is
    // numbered after those that earlier files wrote.
    int workbooksWritten = 0;

    // Per file.
    std::string file;
    std::ostream* out = nullptr;
    // 0, 1 or 2. fail raises it with max, while a step that cannot be run sets 2 outright.
    int result = 0;
    // Built by start and destroyed by finish; app(), platform() and every run case need it to be
    // set.
    std::unique_ptr<shell::Application> program;
    // The scenario line of each queued answer, in order, so that an answer left unused can be
    // reported at its own line.
    std::vector<int> answerLines;

    QString workbooksDir() {
        if (!options.workbooksDir.isEmpty()) return options.workbooksDir;
        if (!scratchDir) scratchDir.emplace();
        return scratchDir->path();
    }

    // Prints FILE:LINE: expected X, got Y and raises result to at least 1, leaving a 2 in place.
    void fail(int line, const std::string& expected, const std::string& got) {
        *out << file << ':' << line << ": expected " << expected << ", got " << got << '\n';
        result = std::max(result, 1);
    }

    // Three rounds, so that work which queues further work has run before the next step reads the
    // screen. DeferredDelete is sent explicitly because deleteLater objects are not deleted by
    // processEvents outside a running event loop.
    static void settle() {
        for (int k = 0; k < 3; ++k) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        }
    }

    core::App& app() { return program->app(); }
    shell::QtPlatform& platform() { return program->platform(); }

    // Failures the platform logged are printed against the step just run, then cleared so each one
    // is reported once.
    void reportMessageBoxes(int line) {
        auto& failures = platform().log().failures;
        for (const std::string& f : failures) {
            *out << file << ':' << line << ": expected " << f << '\n';
            result = std::max(result, 1);
        }
        failures.clear();
    }

    // Order matters here. The language is set before Application is built, the workbook number is
    // set before start, and the OK for an --open file is queued before program->start, which is
    // where the startup message asks for it.
    void start() {
        // Each file in the language of the run, whatever the one before switched to.
        if (options.language) shell::useLanguage(*options.language);
        shell::Application::Options o;
        o.scripted = true;
        o.workbooksDir = workbooksDir();
        program = std::make_unique<shell::Application>(o);
        // Continues numbering from the workbooks that earlier files in this run wrote.
        platform().setFirstWorkbookNumber(workbooksWritten + 1);
        // As `quotamira FILE` starts: a file that cannot be used is told once the main menu is
        // shown; the user's OK is part of starting.
        if (!options.openFile.isEmpty()) platform().queueAnswer(core::Reply::Ok);
        program->start(options.openFile);
        settle();
        // The splash skipped as by a key press.
        if (QWidget* splash = program->windows().widget(frmSplash::kWindow))
            QTest::keyClick(splash, Qt::Key_Space);
        settle();
        // Whatever startup left unanswered is dropped, so the scenario's own answer lines start
        // from an empty queue.
        platform().clearAnswers();
        answerLines.clear();
    }

    // Counts this file's workbooks before the program, and its log with it, is destroyed. settle
    // then flushes deletions queued during teardown.
    void finish() {
        workbooksWritten += int(platform().log().workbooks.size());
        program.reset();
        settle();
    }

    // A window as the user can see it now, or a failure.
    QWidget* shownWindow(const Step& st) {
        QWidget* w = program->windows().widget(st.target.window);
        if (!w || !w->isVisible()) {
            fail(st.line, st.target.window + " shown", w ? "hidden" : "absent");
            return nullptr;
        }
        return w;
    }

    // The widget of a control the user acts on: its window shown and the control visible.
    QWidget* usableControl(const Step& st) {
        // A missing widget for a name that checkNames accepted means the model and the screen
        // disagree, so this sets result to 2 outright. A hidden control is only an ordinary
        // failure.
        QWidget* top = shownWindow(st);
        if (!top) return nullptr;
        QWidget* w = program->windows().controlWidget(st.target.window, st.target.control);
        if (!w) {
            fail(st.line, st.target.spelled + " on the screen", "no widget for it");
            result = 2;
            return nullptr;
        }
        if (!w->isVisibleTo(top)) {
            fail(st.line, st.target.spelled + " visible", "hidden");
            return nullptr;
        }
        return w;
    }

    // A control's widget for reading; null (with a failure) when its window does not exist.
    QWidget* readableControl(const Step& st) {
        // Unlike usableControl, this can still read a hidden window or control, so expectations
        // can check hidden state; only an absent window fails.
        if (!program->windows().widget(st.target.window)) {
            fail(st.line, st.target.spelled + " on an existing window", st.target.window + " absent");
            return nullptr;
        }
        QWidget* w = program->windows().controlWidget(st.target.window, st.target.control);
        if (!w) {
            fail(st.line, st.target.spelled + " on the screen", "no widget for it");
            result = 2;
        }
        return w;
    }

    // Puts the cursor at the end with nothing selected, so typing appends. {BS} and {ENTER} become
    // Backspace and Return, printable ASCII is sent as key clicks, and any other character goes as
    // a key event carrying only its text. For example, typing "12{BS}3" into an empty field leaves
    // 13.
    static void typeInto(QLineEdit* edit, const QString& text) {
        edit->setFocus(Qt::OtherFocusReason);
        edit->deselect();
        edit->end(false);
        const QList<uint> chars = text.toUcs4();
        for (qsizetype k = 0; k < chars.size(); ++k) {
            // rest is rebuilt at each position to test for the brace words. k skips three
            // characters for {BS} and six for {ENTER}, and the loop's ++k skips the last one.
            const QString rest =
                QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData() + k), chars.size() - k);
            if (rest.startsWith(QLatin1String("{BS}"))) {
                QTest::keyClick(edit, Qt::Key_Backspace);
                k += 3;
            } else if (rest.startsWith(QLatin1String("{ENTER}"))) {
                QTest::keyClick(edit, Qt::Key_Return);
                k += 6;
            } else if (chars[k] >= 0x20 && chars[k] < 0x7f) {
                QTest::keyClick(edit, char(chars[k]));
            } else {
                const char32_t c = char32_t(chars[k]);
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                                    Qt::NoModifier);
            }
        }
    }

    // A widget that is not a table, a view without a model, or a row or column outside the grid
    // gives an invalid index. The failure then reports the row count, which is 0 without a model.
    // role lets ExpectShown read ShownRole instead of the display text.
    std::optional<std::string> cellText(const Step& st, QWidget* w, int role = Qt::DisplayRole) {
        auto* view = qobject_cast<QTableView*>(w);
        const QModelIndex index =
            view && view->model() ? view->model()->index(st.target.row, st.target.column) : QModelIndex();
        if (!index.isValid()) {
            fail(st.line, st.target.spelled + " inside the grid",
                 "a grid of " + std::to_string(view && view->model() ? view->model()->rowCount() : 0) +
                     " rows");
            return std::nullopt;
        }
        return index.data(role).toString().toStdString();
    }

    // Tries widget types in order. Any other widget kind yields an empty string, so an expected
    // empty text passes for it.
    std::optional<std::string> shownText(const Step& st) {
        QWidget* w = readableControl(st);
        if (!w) return std::nullopt;
        if (st.target.cell) return cellText(st, w);
        if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text().toStdString();
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().toStdString();
        if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText().toStdString();
        if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->toPlainText().toStdString();
        if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText().toStdString();
        return std::string();
    }

    // For a cell, the result is its BackgroundRole brush if it has one, otherwise the view's Base
    // colour. A line edit gives its Base colour, and anything else gives the background that
    // shownBackground finds.
    std::optional<QColor> shownColour(const Step& st) {
        QWidget* w = readableControl(st);
        if (!w) return std::nullopt;
        if (st.target.cell) {
            auto* view = qobject_cast<QTableView*>(w);
            // cellText is called only to check the index, failing the step when the cell lies
            // outside the grid.
            if (!cellText(st, w)) return std::nullopt;
            const QVariant bg =
                view->model()->index(st.target.row, st.target.column).data(Qt::BackgroundRole);
            if (bg.canConvert<QBrush>() && bg.value<QBrush>().style() != Qt::NoBrush)
                return bg.value<QBrush>().color();
            return view->palette().color(QPalette::Base);
        }
        if (auto* e = qobject_cast<QLineEdit*>(w)) return e->palette().color(QPalette::Base);
        return shownBackground(w, QPalette::Window);
    }

    // Performs one step against the live program. Each case either drives widgets as a user would
    // or compares the log or model with the step, reporting through fail. The caller settles
    // events and reports message boxes afterwards.
    void run(const Step& st) {
        switch (st.kind) {
        case Kind::Open: {
            // Rewritten as a click on the main menu's button, so it fails like any click when the
            // menu is hidden.
            Step menu = st;
            menu.target.window = Form2::kWindow;
            menu.target.control = menuButtons().at(st.target.window);
            menu.target.spelled = std::string(Form2::kWindow) + "." + menu.target.control;
            if (QWidget* b = usableControl(menu)) QTest::mouseClick(b, Qt::LeftButton);
            break;
        }
        case Kind::SaveFile:
        case Kind::LoadFile: {
            // The user chooses the menu's button, and the file dialog picks FILE.
            Step menu = st;
            menu.target.window = Form2::kWindow;
            menu.target.control =
                st.kind == Kind::SaveFile ? screens::Form2::kSaveAsButton : screens::Form2::kOpenButton;
            menu.target.spelled = std::string(Form2::kWindow) + "." + menu.target.control;
            if (QWidget* b = usableControl(menu)) {
                // The choice is queued before the click, because the file dialog takes it during
                // that click.
                platform().queueFileChoice(st.text);
                QTest::mouseClick(b, Qt::LeftButton);
                // A dialog that never came (the user cancelled the question before it) picks nothing.
                platform().clearFileChoices();
            }
            break;
        }
        case Kind::Shortcut:
            // The keys go where the keyboard focus is in the window, as they would for the user.
            if (QWidget* w = shownWindow(st)) {
                // The window is activated and events are settled so that focusWidget reflects it
                // before the keys are sent.
                w->activateWindow();
                settle();
                // With no focused child, the window itself receives the keys.
                QWidget* focus = w->focusWidget() ? w->focusWidget() : w;
                QTest::keySequence(focus, QKeySequence::fromString(QString::fromStdString(st.text)));
            }
            break;
        case Kind::ChooseFile:
            // Only queued here, for the next file dialog that asks. Unlike save and load, nothing
            // clears it if no dialog comes.
            platform().queueFileChoice(st.text);
            break;
        case Kind::ExpectTitle:
            if (QWidget* w = program->windows().widget(st.target.window)) {
                const std::string got = w->windowTitle().toStdString();
                if (got != st.text) fail(st.line, st.target.window + " title = " + st.text, got);
            } else {
                fail(st.line, st.target.window + " title = " + st.text, st.target.window + " absent");
            }
            break;
        case Kind::ExpectUnsaved: {
            // The model's own flag, compared as a boolean with the yes/no stored as 1/0.
            const bool unsaved = app().unsaved();
            if (unsaved != bool(st.number))
                fail(st.line, std::string("unsaved = ") + (st.number ? "yes" : "no"), unsaved ? "yes" : "no");
            break;
        }
        case Kind::Click:
            if (QWidget* b = usableControl(st)) {
                // A check box takes the click on its box, wherever its caption ends.
                QPoint at = b->rect().center();
                if (auto* check = qobject_cast<QCheckBox*>(b)) {
                    QStyleOptionButton option;
                    // The option must be initialised from the check box so that the style computes
                    // the indicator for its size and direction.
                    option.initFrom(check);
                    at =
                        check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check).center();
                }
                QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, at);
            }
            break;
        case Kind::ExpectChecked:
            // qobject_cast gives null for a null widget, so an absent window skips the check after
            // readableControl has already failed it.
            if (auto* check = qobject_cast<QCheckBox*>(readableControl(st))) {
                const bool checked = check->isChecked();
                if (checked != bool(st.number))
                    fail(st.line, st.target.spelled + " checked = " + (st.number ? "yes" : "no"),
                         checked ? "yes" : "no");
            }
            break;
        case Kind::Select:
            // The user opens the list and picks the item: the list shows it, and says it was picked.
            if (auto* list = qobject_cast<QComboBox*>(usableControl(st))) {
                // Exact match only; an item missing from the list is a failure and nothing is
                // picked.
                const int index = list->findText(QString::fromStdString(st.text), Qt::MatchExactly);
                if (index < 0) {
                    fail(st.line, st.target.spelled + " with an item " + st.text, "none");
                    break;
                }
                list->setFocus(Qt::MouseFocusReason);
                list->setCurrentIndex(index);
                // setCurrentIndex does not emit activated, the signal a user pick sends, so it is
                // emitted here by hand.
                emit list->activated(index);
            }
            break;
        case Kind::Type:
            if (auto* e = qobject_cast<QLineEdit*>(usableControl(st)))
                typeInto(e, QString::fromStdString(st.text));
            break;
        case Kind::Clear:
            if (auto* e = qobject_cast<QLineEdit*>(usableControl(st))) {
                e->setFocus(Qt::OtherFocusReason);
                // Selecting all before Delete empties the whole field through the key handling, as
                // a user would.
                e->selectAll();
                QTest::keyClick(e, Qt::Key_Delete);
            }
            break;
        case Kind::Paste:
            if (auto* e = qobject_cast<QLineEdit*>(usableControl(st))) {
                // Ctrl+V with everything selected replaces the field's text with the clipboard's,
                // which is left set afterwards.
                QApplication::clipboard()->setText(QString::fromStdString(st.text));
                e->setFocus(Qt::OtherFocusReason);
                e->selectAll();
                QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
            }
            break;
        case Kind::Activate:
            if (QWidget* w = shownWindow(st)) {
                w->raise();
                w->activateWindow();
                settle();
                // The model is told as well, but only when it already has the window, because
                // existing does not create one.
                if (core::Window* model = app().existing(st.target.window)) app().userActivates(*model);
            }
            break;
        case Kind::Close:
            // The desktop's close control: the window manager hands it to the model, which decides.
            if (QWidget* w = shownWindow(st)) w->close();
            break;
        case Kind::Answer:
            // Queued for whichever message box asks next; answerLines records the line so an
            // unused answer can be reported.
            platform().queueAnswer(st.answer);
            answerLines.push_back(st.line);
            break;
        case Kind::ExpectText:
            if (auto got = shownText(st); got && *got != st.text)
                fail(st.line, st.target.spelled + " = " + st.text, *got);
            break;
        case Kind::ExpectShown:
            // The cell as the view draws it: the shown form where the model gives one.
            if (QWidget* w = readableControl(st)) {
                auto got = cellText(st, w, shell::GridModel::ShownRole);
                if (got && *got != st.text) fail(st.line, st.target.spelled + " shown = " + st.text, *got);
            }
            break;
        case Kind::Print:
            // Print only writes the text to the output and never fails a step.
            if (auto got = shownText(st)) *out << st.target.spelled << " = " << *got << '\n';
            break;
        case Kind::ExpectColour:
            if (auto got = shownColour(st)) {
                // Both sides are upper-case, so #ff0000 in a scenario matches #FF0000.
                const std::string want = QString::fromStdString(st.text).toUpper().toStdString();
                if (hex(*got) != want) fail(st.line, st.target.spelled + " colour = " + want, hex(*got));
            }
            break;
        case Kind::ExpectVisible:
            if (QWidget* w = readableControl(st)) {
                // Visibility relative to its own window, so it can be yes while the window itself
                // is hidden.
                const bool visible = w->isVisibleTo(w->window());
                if (visible != bool(st.number))
                    fail(st.line, st.target.spelled + " visible = " + (st.number ? "yes" : "no"),
                         visible ? "yes" : "no");
            }
            break;
        case Kind::ExpectStruck:
            if (QWidget* w = readableControl(st)) {
                // The widget's own font, so for a grid this reads the whole view, not one cell.
                const bool struck = w->font().strikeOut();
                if (struck != bool(st.number))
                    fail(st.line, st.target.spelled + " struck = " + (st.number ? "yes" : "no"),
                         struck ? "yes" : "no");
            }
            break;
        case Kind::ExpectRows:
            if (auto* view = qobject_cast<QTableView*>(readableControl(st))) {
                // A view without a model counts as 0 rows.
                const long rows = view->model() ? view->model()->rowCount() : 0;
                if (rows != st.number)
                    fail(st.line, st.target.spelled + " rows = " + std::to_string(st.number),
                         std::to_string(rows));
            }
            break;
        case Kind::ExpectState: {
            QWidget* w = program->windows().widget(st.target.window);
            // The same three words parseExpect accepts: no widget, a hidden widget, a visible one.
            const std::string got = !w ? "absent" : w->isVisible() ? "shown" : "hidden";
            if (got != st.text) fail(st.line, st.target.window + " state = " + st.text, got);
            break;
        }
        case Kind::ExpectMessage:
        case Kind::ExpectMessageBegins: {
            const auto& messages = platform().log().messages;
            if (messages.empty()) {
                fail(st.line,
                     std::string("message ") + (st.kind == Kind::ExpectMessageBegins ? "begins = " : "= ") +
                         st.text,
                     "no message");
                break;
            }
            // Only the most recent message is compared, after escaping its line breaks.
            const std::string got = escapeMessage(messages.back().text);
            // rfind with position 0 tests for a match at the start only, which gives the prefix
            // test for "begins".
            const bool ok = st.kind == Kind::ExpectMessage ? got == st.text : got.rfind(st.text, 0) == 0;
            if (!ok)
                fail(st.line,
                     std::string("message ") + (st.kind == Kind::ExpectMessageBegins ? "begins = " : "= ") +
                         st.text,
                     got);
            break;
        }
        case Kind::ExpectMessages: {
            // Counts every message logged since this file's program started.
            const long n = long(platform().log().messages.size());
            if (n != st.number) fail(st.line, "messages = " + std::to_string(st.number), std::to_string(n));
            break;
        }
        case Kind::ExpectBeeps: {
            const long n = platform().log().beeps;
            if (n != st.number) fail(st.line, "beeps = " + std::to_string(st.number), std::to_string(n));
            break;
        }
        case Kind::ExpectHelp: {
            const auto& markers = platform().log().helpMarkers;
            // The last help marker opened, or empty when none was; an expected empty text
            // therefore passes when no help was opened.
            const std::string got = markers.empty() ? std::string() : markers.back();
            if (got != st.text) fail(st.line, "help = " + st.text, markers.empty() ? "no help opened" : got);
            break;
        }
        case Kind::ExpectShared: {
            const calc::Module1& m = app().module1();
            std::string got;
            if (st.name == kHelpMarker)
                got = m.PasoAyuda;
            else if (const screens::Simulation* s = sharedInstalment(st.name))
                got = calc::EscribirImporte(m.*s->shared);
            if (got != st.text) fail(st.line, "shared " + st.name + " = " + st.text, got);
            break;
        }
        case Kind::ExpectOpened:
        case Kind::ExpectOpenedEnds: {
            const auto& opened = platform().log().opened;
            const std::string what =
                std::string("opened ") + (st.kind == Kind::ExpectOpenedEnds ? "ends = " : "= ") + st.text;
            if (opened.empty()) {
                fail(st.line, what, "nothing opened");
                break;
            }
            const std::string& got = opened.back();
            // The size guard keeps compare's start position from going below zero when the
            // expected suffix is longer than what was opened.
            const bool ok = st.kind == Kind::ExpectOpened
                                ? got == st.text
                                : got.size() >= st.text.size() &&
                                      got.compare(got.size() - st.text.size(), st.text.size(), st.text) == 0;
            if (!ok) fail(st.line, what, got);
            break;
        }
        case Kind::ExpectRunning: {
            // Running means the app says so and the platform log has not recorded an end.
            const bool running = app().running() && !platform().log().ended;
            if (running != bool(st.number))
                fail(st.line, std::string("running = ") + (st.number ? "yes" : "no"), running ? "yes" : "no");
            break;
        }
        case Kind::ExpectFocus: {
            QWidget* top = program->windows().widget(st.target.window);
            QWidget* want = program->windows().controlWidget(st.target.window, st.target.control);
            // focusWidget is the window's last focused child even when the window is inactive, so
            // this checks focus within the window. An unknown control (want is null) makes the
            // step fail.
            QWidget* got = top ? top->focusWidget() : nullptr;
            if (!want || got != want)
                fail(st.line, "focus = " + st.target.spelled,
                     got ? st.target.window + "." + got->objectName().toStdString() : "no focus");
            break;
        }
        case Kind::Snapshot: {
            // A window, or the chart window its control opened.
            QWidget* w = st.target.control.empty() ? program->windows().widget(st.target.window)
                                                   : chartWindow(st.target);
            if (!w) {
                fail(st.line, "a snapshot of " + st.target.spelled, st.target.spelled + " absent");
                break;
            }
            const QString path = QString::fromStdString(st.text);
            // grab renders the widget to a pixmap, and the PNG format is forced whatever the
            // file's extension.
            if (!w->grab().save(path, "PNG"))
                fail(st.line, "a snapshot written to " + st.text, "an error writing it");
            break;
        }
        case Kind::Pdf: {
            // The user chooses "Desa en PDF..." of the window or the panel, and picks FILE.
            Step button = st;
            // paperButton returns an empty name when the window or panel has no PDF button. That
            // is treated as a line that cannot be run, so status becomes 2.
            button.target.control = paperButton(st.target, core::App::PaperCommand::Pdf);
            button.target.spelled = st.target.window + "." + button.target.control;
            if (button.target.control.empty()) {
                fail(st.line, st.target.spelled + " with a \"Desa en PDF...\" button", "none");
                result = 2;
                break;
            }
            if (QWidget* b = usableControl(button)) {
                platform().queueFileChoice(st.text);
                QTest::mouseClick(b, Qt::LeftButton);
                // A choice still pending after the click means no save dialog asked for it. It is
                // cleared so it cannot answer a later dialog.
                if (platform().pendingFileChoices() > 0) {
                    fail(st.line, "a PDF save dialog", "none");
                    platform().clearFileChoices();
                }
            }
            break;
        }
        }
    }

    // The panel a calculate, chart, print or PDF button belongs to, or null.
    screens::SimulationPanel* panelOf(const Target& t) {
        // Matches the control name against each panel's four buttons. existing is used so that the
        // lookup does not create the window.
        core::Window* w = app().existing(t.window);
        if (!w) return nullptr;
        for (screens::SimulationPanel* p : screens::simulationPanels(*w)) {
            const screens::PanelControls& m = p->controls();
            for (const char* name : {m.calculate, m.chart, m.print, m.pdf})
                if (t.control == name) return p;
        }
        return nullptr;
    }

    // The chart, print or PDF button of a window (t without a control) or of a panel.
    std::string paperButton(const Target& t, core::App::PaperCommand command) {
        using C = core::App::PaperCommand;
        // With no control, the window's own buttons, named as on the comparison window, are looked
        // for. When the window does not exist yet, app().window supplies it.
        if (t.control.empty()) {
            core::Window* w = app().existing(t.window);
            if (!w) w = &app().window(t.window);
            const char* name = command == C::Chart   ? screens::FrmComparativa::kChartButton
                               : command == C::Print ? screens::FrmComparativa::kPrintButton
                                                     : screens::FrmComparativa::kPdfButton;
            // Empty when the window has no such button, which the Pdf case reports.
            return w->find(name) ? name : std::string();
        }
        const screens::SimulationPanel* p = panelOf(t);
        if (!p) return {};
        const screens::PanelControls& m = p->controls();
        return command == C::Chart ? m.chart : command == C::Print ? m.print : m.pdf;
    }

    // The chart window of a panel (named by any of its buttons) or of the comparison.
    QWidget* chartWindow(const Target& t) {
        // The comparison's chart button names the window's own chart, which is passed with no
        // panel button. Any other control is resolved to its panel, whose calculate button
        // identifies that panel's chart.
        if (t.control == screens::FrmComparativa::kChartButton)
            return program->paper().chartWindow(t.window, {});
        const screens::SimulationPanel* p = panelOf(t);
        return p ? program->paper().chartWindow(t.window, p->calculateButton()) : nullptr;
    }

    // One line of a scenario as a step: nothing for a blank or comment line; a line that cannot
    // be run is reported with its number and leaves result 2.
    std::optional<Step> readLine(QString line, int number) {
        // Lines are split on LF, so a CR left by CRLF files is removed here.
        if (line.endsWith(u'\r')) line.chop(1);
        const QString trimmed = line.trimmed();
        // A comment may be indented, since the test is made on the trimmed copy.
        if (trimmed.isEmpty() || trimmed.startsWith(u'#')) return std::nullopt;
        // Leading blanks are layout; trailing ones may be part of an expected text.
        while (!line.isEmpty() && line.front().isSpace())
            line.remove(0, 1);
        try {
            Step st = parseLine(line.toStdString());
            st.line = number;
            // checkNames runs inside the try, so an unknown name is reported exactly like a syntax
            // error.
            checkNames(st, names);
            return st;
        } catch (const ParseError& e) {
            *out << file << ':' << number << ": " << e.what() << '\n';
            result = 2;
            return std::nullopt;
        }
    }

    // Resets the per-file state, parses everything, and only then starts the program. The status
    // returned is this file's alone.
    int runText(const std::string& name, const QString& text, std::ostream& o) {
        file = name;
        out = &o;
        result = 0;

        // Parse and check every line first: a scenario that cannot be read runs nothing.
        std::vector<Step> steps;
        // Scenario line numbers are k + 1, counting blank and comment lines.
        const QStringList lines = text.split(u'\n');
        for (int k = 0; k < lines.size(); ++k)
            if (std::optional<Step> st = readLine(lines[k], k + 1)) steps.push_back(std::move(*st));
        // readLine carries on after each bad line, so every such line is reported before the file
        // gives up with 2.
        if (result == 2) return result;

        start();
        for (const Step& st : steps) {
            run(st);
            settle();
            reportMessageBoxes(st.line);
        }
        // Answers nobody asked for: the message box the scenario waited for never came.
        const std::size_t unused = platform().pendingAnswers();
        if (unused > 0) fail(answerLines[answerLines.size() - unused], "a message box to answer", "none");
        finish();
        return result;
    }
};

// ---------------------------------------------------------------------------------------------
// LiveRun: one instance kept running, one line at a time.

ScenarioRunner::LiveRun::LiveRun(ScenarioRunner& runner, const QString& name, std::ostream& out)
    : m_runner(runner) {
    // Starts the program as runText does, but without a parse pass. It stays up until the
    // destructor calls finish.
    Impl& impl = *m_runner.m_impl;
    impl.file = name.toStdString();
    impl.out = &out;
    impl.result = 0;
    impl.start();
}

ScenarioRunner::LiveRun::~LiveRun() {
    m_runner.m_impl->finish();
}

// Each line is parsed, checked, run and settled on its own. result is reset first, so the status
// returned belongs to that line only. m_line counts every call, blank lines included.
int ScenarioRunner::LiveRun::runLine(const QString& text) {
    Impl& impl = *m_runner.m_impl;
    impl.result = 0;
    const std::optional<Step> st = impl.readLine(text, ++m_line);
    if (!st) return impl.result;
    impl.run(*st);
    Impl::settle();
    // When this is off, logged failures are dropped rather than reported, so message boxes that a
    // live session did not expect do not fail its lines.
    if (m_unexpectedMessagesFail)
        impl.reportMessageBoxes(st->line);
    else
        impl.platform().log().failures.clear();
    return impl.result;
}

// Valid between this LiveRun's construction and destruction, while the program is running.
shell::Application& ScenarioRunner::LiveRun::program() {
    return *m_runner.m_impl->program;
}

ScenarioRunner::ScenarioRunner(Options options)
    : m_impl(std::make_unique<Impl>()) {
    m_impl->options = std::move(options);
}

ScenarioRunner::~ScenarioRunner() = default;

int ScenarioRunner::runText(const QString& name, const QString& text, std::ostream& out) {
    return m_impl->runText(name.toStdString(), text, out);
}

int ScenarioRunner::runFile(const QString& path, std::ostream& out) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        out << path.toStdString() << ":0: cannot be read\n";
        return 2;
    }
    return runText(path, QString::fromUtf8(f.readAll()), out);
}

namespace {

// Drops messages that begin with either of two fixed prefixes; everything else is formatted by
// qFormatLogMessage and written to stderr.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support")) ||
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR")))
        return;
    std::cerr << qPrintable(qFormatLogMessage(type, context, message)) << '\n';
}

} // namespace

// Installs the log filter and, unless the environment already chooses a Qt platform, selects the
// offscreen one. It must run before QApplication is constructed, since that is when the variable
// is read.
void prepareHeadless() {
    qInstallMessageHandler(quietHandler);
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
    // A virtual screen large enough for every window at its designed size (the offscreen
    // platform's own is 800x600, where windows would scroll and snapshots show part of them): the
    // layout tests' large screen, whose file the build names.
    const QString screen = QStringLiteral(QUOTAMIRA_LARGE_SCREEN_FILE);
    // When the screen file exists, its configuration is handed to the offscreen plugin; otherwise
    // the plugin's default screen is used.
    qputenv("QT_QPA_PLATFORM", QFileInfo::exists(screen) ? "offscreen:configfile=" + QFile::encodeName(screen)
                                                         : QByteArray("offscreen"));
}

} // namespace scenario
