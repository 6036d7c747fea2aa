// What the model asks of the desktop: message boxes, beep, pointer, focus, modal windows,
// addresses, workbooks and ending the program. The Qt shell implements it for real; tests and
// the scenario runner answer message boxes from a script so that nothing ever blocks.
#pragma once

#include <functional>
#include <string>

namespace core {

class Window;
class Field;

enum class MessageButtons { Ok, YesNo };
enum class MessageIcon { None, Information, Question };
enum class Reply { Ok, Yes, No };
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
};

} // namespace core
