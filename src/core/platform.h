// What the model asks of the desktop: message boxes, beep, pointer, focus, modal windows,
// addresses, workbooks and ending the program. The Qt shell implements it for real; tests and
// the scenario runner answer message boxes from a script so that nothing ever blocks.
#pragma once

#include "calc/translate.h"

#include <functional>
#include <string>

namespace core {

class Window;
class Field;

// SaveDiscardCancel: the question before unsaved figures give way (Save, Discard, Cancel).
enum class MessageButtons { Ok, YesNo, SaveDiscardCancel };
enum class MessageIcon { None, Information, Question };
enum class Reply { Ok, Yes, No, Save, Discard, Cancel };

// Whether a message box with these buttons can give that reply.
constexpr bool answers(MessageButtons buttons, Reply r) {
    switch (buttons) {
    case MessageButtons::Ok:
        return r == Reply::Ok;
    case MessageButtons::YesNo:
        return r == Reply::Yes || r == Reply::No;
    case MessageButtons::SaveDiscardCancel:
        return r == Reply::Save || r == Reply::Discard || r == Reply::Cancel;
    }
    return false;
}

// The reply that changes nothing: what a box nobody answers gives.
constexpr Reply safeAnswer(MessageButtons buttons) {
    switch (buttons) {
    case MessageButtons::YesNo:
        return Reply::No;
    case MessageButtons::SaveDiscardCancel:
        return Reply::Cancel;
    case MessageButtons::Ok:
        break;
    }
    return Reply::Ok;
}

// The word for a reply in scenarios ("answer yes").
constexpr const char* replyWord(Reply r) {
    switch (r) {
    case Reply::Ok:
        return "ok";
    case Reply::Yes:
        return "yes";
    case Reply::No:
        return "no";
    case Reply::Save:
        return "save";
    case Reply::Discard:
        return "discard";
    case Reply::Cancel:
        return "cancel";
    }
    return "";
}
enum class Pointer { Normal, Hourglass };
// Why a workbook handed to the desktop was not opened.
enum class OpenFailure { NoApplication, NotOpened };

class Platform {
public:
    virtual ~Platform() = default;

    virtual Reply message(const std::string& text, const std::string& title, MessageButtons buttons,
                          MessageIcon icon) = 0;
    virtual void beep() = 0;
    virtual void pointer(Pointer p) = 0;
    virtual void focus(Field& box) = 0;
    // Shows the window modally and returns once it has been closed (closeModal).
    virtual void runModal(Window& window) = 0;
    virtual void closeModal(Window& window) = 0;
    // Hands an address to the desktop's "open"; the result is not looked at.
    virtual void openAddress(const std::string& address) = 0;
    // Where a new workbook of the given step is written, and handing it to the desktop. A failure
    // calls failed, at once or later from the event loop (the opener ending with an error).
    virtual std::string newWorkbookPath(const std::string& step) = 0;
    virtual void openWorkbook(const std::string& path, std::function<void(OpenFailure)> failed) = 0;
    virtual void quit() = 0;
    // The desktop's file dialog for a household file: the path chosen, empty when cancelled.
    virtual std::string chooseHouseholdFile(bool saving) {
        (void)saving;
        return {};
    }
    // The desktop's save dialog for a workbook, offering suggested as its name: the path chosen,
    // empty when cancelled.
    virtual std::string chooseWorkbookFile(const std::string& suggested) {
        (void)suggested;
        return {};
    }
    // Copies a workbook written to where the user chose, never leaving half a file there: empty
    // on success, else why, in Catalan.
    virtual std::string copyWorkbook(const std::string& from, const std::string& to) {
        (void)from;
        (void)to;
        return calc::translate("Quotamira", "No s'ha pogut desar el full de càlcul.");
    }
    // The desktop's save dialog for a PDF, offering `suggested` as the name: the path chosen,
    // empty when cancelled.
    virtual std::string choosePdfFile(const std::string& suggested) {
        (void)suggested;
        return {};
    }
};

// A platform that shows nothing and answers every question with the reply that changes nothing:
// for programs that run the screens where nobody sees them.
class SilentPlatform : public Platform {
public:
    Reply message(const std::string&, const std::string&, MessageButtons buttons, MessageIcon) override {
        return safeAnswer(buttons);
    }
    void beep() override {}
    void pointer(Pointer) override {}
    void focus(Field&) override {}
    void runModal(Window&) override {}
    void closeModal(Window&) override {}
    void openAddress(const std::string&) override {}
    std::string newWorkbookPath(const std::string&) override { return {}; }
    void openWorkbook(const std::string&, std::function<void(OpenFailure)>) override {}
    void quit() override {}
};

} // namespace core
