// ScenarioRunner: runs a scenario file (one action per line) against a fresh scripted instance of
// the program, driving the real widgets by window and control name.
//
//   open WINDOW                     the main-menu button for WINDOW
//   click WINDOW.CONTROL            a mouse click (a press where the control reacts to presses)
//   type WINDOW.CONTROL TEXT        keys typed at the end of the box; {BS} backspace, {ENTER} return
//   clear WINDOW.CONTROL            select all and delete
//   paste WINDOW.CONTROL TEXT       select all and paste TEXT from the clipboard
//   activate WINDOW                 the user brings WINDOW forward
//   close WINDOW                    the desktop's close control of WINDOW
//   answer yes|no|ok                the answer to the next message box
//   answer save|discard|cancel      ... one asking about unsaved figures (Save, Discard, Cancel)
//   choose FILE                     the next file dialog picks FILE
//   shortcut WINDOW KEYS            keys pressed where the window has its focus (Ctrl+Z)
//   expect WINDOW title = TEXT      the window's title as the desktop shows it
//   expect ...                      see the parser; a failed expectation does not stop the run
//   expect focus = WINDOW.CONTROL   the control with the keyboard focus in its window
//   expect W.GRID[R,C] shown = T   the cell as the view draws it (grouped, two decimals)
//   select WINDOW.LIST TEXT         the user picks the item TEXT of a list (a combo box)
//   print WINDOW.CONTROL            prints "WINDOW.CONTROL = TEXT"
//   snapshot WINDOW FILE.png        renders the window into a PNG
//
// Result of a file: 0 every expectation held, 1 some failed, 2 a line that cannot be run.
#pragma once

#include "shell/language.h"

#include <QString>

#include <iosfwd>
#include <memory>
#include <optional>

namespace shell {
class Application;
}

namespace scenario {

// For the tools that run the program without a display: the offscreen platform unless another is
// set, and that platform's own chatter (it cannot raise windows, has no runtime folder) kept out
// of what the tool prints. Call before the QApplication is made.
void prepareHeadless();

class ScenarioRunner {
public:
    struct Options {
        QString workbooksDir; // empty: a temporary folder for the run
        QString openFile;     // a household file opened at start, as "quotamira FILE" does
        // The language each file starts in; none: whichever the program speaks when it starts.
        std::optional<shell::Language> language;
    };

    explicit ScenarioRunner(Options options);
    ~ScenarioRunner();

    // Runs one file; failures and printed values go to out.
    int runFile(const QString& path, std::ostream& out);
    // Runs scenario text as if read from a file called name.
    int runText(const QString& name, const QString& text, std::ostream& out);

    // A fresh instance kept running while its owner runs lines one at a time and looks at the
    // program in between (the soak driver). One live run or file at a time per runner.
    class LiveRun {
    public:
        LiveRun(ScenarioRunner& runner, const QString& name, std::ostream& out);
        ~LiveRun();
        LiveRun(const LiveRun&) = delete;
        LiveRun& operator=(const LiveRun&) = delete;

        // Runs one line as a file would: 0 it ran and held, 1 an expectation failed, 2 it
        // cannot be run. Answers queued and not used stay queued.
        int runLine(const QString& line);
        // Off: a message box nobody queued an answer for is answered OK or No, not a failure.
        void setUnexpectedMessagesFail(bool on) { m_unexpectedMessagesFail = on; }
        shell::Application& program();

    private:
        ScenarioRunner& m_runner;
        int m_line = 0;
        bool m_unexpectedMessagesFail = true;
    };

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace scenario
