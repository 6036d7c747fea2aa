// The desktop as the model sees it, done with Qt: message boxes, beep, pointer, focus, modal
// windows, addresses, workbooks, ending the program.
//
// In scripted mode (tests and the scenario runner) nothing ever blocks or leaves the process:
// message boxes are answered from a queue, beeps and addresses are counted and recorded, workbooks
// go to a given folder and the modal help window is closed again at once, as a user would.
#pragma once

#include "core/platform.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace shell {

class WindowManager;

// What happened on the desktop while scripted.
struct ScriptLog {
    struct Message {
        std::string text;
        std::string title;
        core::MessageButtons buttons = core::MessageButtons::Ok;
        core::MessageIcon icon = core::MessageIcon::None;
    };
    std::vector<Message> messages;
    // Message boxes nobody expected (no queued answer) or answered with a button they lack.
    std::vector<std::string> failures;
    int beeps = 0;
    std::vector<std::string> opened;
    std::vector<std::string> workbooks;   // paths written, in order
    std::vector<std::string> helpMarkers; // PasoAyuda each time the per-screen help opened
    std::vector<std::string> printed;     // documents sent to print (no dialog is shown)
    bool ended = false;
};

class QtPlatform : public core::Platform {
public:
    QtPlatform() = default;

    void setWindowManager(WindowManager* wm) { m_windows = wm; }

    // Scripted mode: answers from the queue, nothing shown. workbooksDir receives 1.xlsx, 2.xlsx...
    void setScripted(bool on, const QString& workbooksDir = {});
    bool scripted() const { return m_scripted; }
    // Workbooks of a scripted run are numbered on from here (several scenarios, one folder).
    void setFirstWorkbookNumber(int n) { m_firstWorkbook = n; }
    // The program workbooks are handed to, with the file as its one argument; its exit status
    // says whether it opened it (3: no application). Empty: xdg-open. Set, a scripted run hands
    // its workbooks over too.
    void setOpener(const QString& program) { m_opener = program; }
    // Openers started and not yet heard ending.
    int pendingOpeners() const { return m_pendingOpeners; }
    void queueAnswer(core::Reply r) { m_answers.push_back(r); }
    std::size_t pendingAnswers() const { return m_answers.size(); }
    void clearAnswers() { m_answers.clear(); }
    ScriptLog& log() { return m_log; }

    core::Reply message(const std::string& text, const std::string& title, core::MessageButtons buttons,
                        core::MessageIcon icon) override;
    void beep() override;
    void pointer(core::Pointer p) override;
    void focus(core::Field& box) override;
    void runModal(core::Window& window) override;
    void closeModal(core::Window& window) override;
    void openAddress(const std::string& address) override;
    std::string newWorkbookPath(const std::string& step) override;
    void openWorkbook(const std::string& path, std::function<void(core::OpenFailure)> failed) override;
    void quit() override;
    std::string chooseHouseholdFile(bool saving) override;
    std::string chooseWorkbookFile(const std::string& suggested) override;
    std::string copyWorkbook(const std::string& from, const std::string& to) override;
    std::string choosePdfFile(const std::string& suggested) override;
    // Scripted mode: the path the next file dialog (household file, workbook or PDF) picks (empty:
    // the user cancels).
    void queueFileChoice(const std::string& path) { m_fileChoices.push_back(path); }
    std::size_t pendingFileChoices() const { return m_fileChoices.size(); }
    void clearFileChoices() { m_fileChoices.clear(); }

private:
    core::Reply scriptedAnswer(const std::string& text, core::MessageButtons buttons);
    std::string scriptedFileChoice(const char* dialog);
    // Hands a file or an address to the opener, heard when it ends; failed when it could not.
    // The window a dialog stands over: the active one, never the splash, which leaves by itself
    // and would take the dialog with it; before the desktop has activated the main menu, the
    // window the program made active.
    QWidget* dialogParent() const;
    void startOpener(const QString& target, std::function<void(core::OpenFailure)> failed);

    WindowManager* m_windows = nullptr;
    bool m_scripted = false;
    QString m_workbooksDir;
    QString m_opener;
    // Parent of the openers still running: they are no longer heard once the platform is gone.
    std::unique_ptr<QObject> m_openers = std::make_unique<QObject>();
    int m_pendingOpeners = 0;
    int m_firstWorkbook = 1;
    std::deque<core::Reply> m_answers;
    std::deque<std::string> m_fileChoices;
    ScriptLog m_log;
    bool m_waitCursor = false;
    std::set<const core::Window*> m_modal; // modal windows running now
};

} // namespace shell
