// A Platform for model-level tests and tools: nothing is shown, message boxes are answered from
// a queue and everything the model asked for is recorded.
#pragma once

#include "core/app.h"
#include "screens/factory.h"
#include "screens/info_windows_names.h"
#include "screens/simulations.h"
#include "screens/step1.h"

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class ModelPlatform : public core::Platform {
public:
    core::Reply message(const std::string& text, const std::string& title, core::MessageButtons buttons,
                        core::MessageIcon icon) override {
        messages.push_back(text);
        titles.push_back(title);
        icons.push_back(icon);
        if (!replies.empty()) {
            core::Reply r = replies.front();
            replies.pop_front();
            return r;
        }
        return core::safeAnswer(buttons);
    }
    void beep() override { ++beeps; }
    void pointer(core::Pointer p) override { currentPointer = p; }
    void focus(core::Field& box) override { focusA = box.window().name() + "." + box.name(); }
    void runModal(core::Window& w) override {
        ++modals;
        for (std::size_t k = 0; k < frmMonitor::kStepHelp.size(); ++k) {
            auto* c = w.find(frmMonitor::kStepHelp[k]);
            if (c && c->visible()) helpVisible = static_cast<int>(k) + 1;
        }
        if (whileModal) whileModal(w);
    }
    void closeModal(core::Window&) override { ++modalCloses; }
    void openAddress(const std::string& address) override { addresses.push_back(address); }
    std::string newWorkbookPath(const std::string& step) override {
        return workbookFolder + "/" + std::to_string(++workbooks) + "-" + step + ".xlsx";
    }
    void openWorkbook(const std::string& path, std::function<void(core::OpenFailure)>) override {
        openWorkbooks.push_back(path);
    }
    void quit() override { quitted = true; }

    std::deque<core::Reply> replies;
    std::vector<std::string> messages;
    std::vector<std::string> titles;
    std::vector<core::MessageIcon> icons;
    std::vector<std::string> addresses;
    std::vector<std::string> openWorkbooks;
    std::string workbookFolder = "/tmp";
    std::string focusA;
    core::Pointer currentPointer = core::Pointer::Normal;
    int beeps = 0;
    int modals = 0;
    int modalCloses = 0;
    // What happens while a modal window is up, before it closes.
    std::function<void(core::Window&)> whileModal;
    int helpVisible = 0;
    int workbooks = 0;
    bool quitted = false;
};

// "frmPaso2.txtImp": a control with its window, as the platform records the focused box.
inline std::string qualified(const char* window, const char* control) {
    return std::string(window) + "." + control;
}

// The whole program's model, without widgets.
struct ModelApp {
    ModelPlatform platform;
    core::App app{platform, screens::createWindow};

    core::Window& w(const std::string& name) { return app.window(name); }
    core::Field& f(const std::string& window, const std::string& name) {
        return app.window(window).field(name);
    }
    // Types text key by key at the end of the box, as a user would.
    void type(const std::string& window, const std::string& name, const std::string& text) {
        core::Field& c = f(window, name);
        for (const char ch : text)
            c.type(static_cast<unsigned char>(ch));
    }
    void write(const std::string& window, const std::string& name, const std::string& text) {
        app.userEdits(f(window, name), text);
    }
    void click(const std::string& window, const std::string& name) {
        app.userClicks(app.window(window).button(name));
    }
    // A Step 1 row's rate, instalment and outstanding capital, and its terms when given, as a
    // user types them.
    void currentLoan(int row, const std::string& rate, const std::string& instalment,
                     const std::string& outstanding, const std::string& terms = {}) {
        using screens::FrmPaso1;
        write(frmPaso1::kWindow, FrmPaso1::boxName(row, FrmPaso1::Rate), rate);
        write(frmPaso1::kWindow, FrmPaso1::boxName(row, FrmPaso1::Instalment), instalment);
        write(frmPaso1::kWindow, FrmPaso1::boxName(row, FrmPaso1::Outstanding), outstanding);
        if (!terms.empty()) write(frmPaso1::kWindow, FrmPaso1::boxName(row, FrmPaso1::Terms), terms);
    }
    // The comparison's option k (1 to 5) calculated on its panel from a base amount, terms and rate.
    void simulate(std::size_t option, const std::string& base, const std::string& terms,
                  const std::string& rate) {
        const screens::Simulation& s = screens::kSimulations.at(option - 1);
        app.open(s.window);
        write(s.window, s.controls.base, base);
        write(s.window, s.controls.terms, terms);
        write(s.window, s.controls.interest, rate);
        click(s.window, s.controls.calculate);
    }
};

} // namespace testsupport
