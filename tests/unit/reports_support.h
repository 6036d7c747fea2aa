// Helpers of the workbook tests: a platform that records what the report frame asks of it,
// schedule grids laid out as a calculation leaves them, and small stand-ins for the screens
// with just the controls the writers read.
#pragma once

#include "core/app.h"
#include "core/window.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace reportstest {

class TestPlatform : public core::Platform {
public:
    struct Message {
        std::string text, title;
        core::MessageIcon icon;
    };
    std::vector<Message> messages;
    std::vector<core::Pointer> pointers;
    std::vector<std::string> openWorkbooks;
    std::vector<std::string> requestedPaths;
    std::filesystem::path folder = "/nonexistent";
    bool hasApplication = true;

    core::Reply message(const std::string& text, const std::string& title, core::MessageButtons,
                        core::MessageIcon icon) override {
        messages.push_back({text, title, icon});
        return core::Reply::Ok;
    }
    void beep() override {}
    void pointer(core::Pointer p) override { pointers.push_back(p); }
    void focus(core::Field&) override {}
    void runModal(core::Window&) override {}
    void closeModal(core::Window&) override {}
    void openAddress(const std::string&) override {}
    std::string newWorkbookPath(const std::string& step) override {
        requestedPaths.push_back(step);
        return (folder / (std::to_string(requestedPaths.size()) + "-" + step + ".xlsx")).string();
    }
    void openWorkbook(const std::string& path, std::function<void(core::OpenFailure)> failed) override {
        openWorkbooks.push_back(path);
        if (!hasApplication) failed(core::OpenFailure::NoApplication);
    }
    void quit() override {}
};

// The grid a calculation of capital P at rate r % over n terms leaves: headings in row 0,
// rows 1 and 2 blank, term t in row t + 2, the totals in rows n + 5 and n + 6, n + 10 rows.
std::vector<core::GridRow> calculatedSchedule(double P, double r, int n);

// A screen with only the controls the schedule writers read: Grid1, Grid2, txtPlazos, txtPlazos2.
class ScheduleScreen : public core::Window {
public:
    ScheduleScreen(core::App& app, const std::string& name);
};

// A Step 1 screen with only its row captions, "Etiqueta N", and its boxes.
class Step1Screen : public core::Window {
public:
    explicit Step1Screen(core::App& app);
};

// Every box of Step 1: the nine rows, then the totals.
std::vector<const char*> step1Boxes();

// The number a control's name ends with: "14" for Label14.
std::string numberIn(const char* name);

// An application whose windows are the stand-ins above.
std::unique_ptr<core::App> TestApp(core::Platform& p);

// The number of the application error f throws, 0 when it throws none.
int errorNumber(const std::function<void()>& f);

// A folder of its own under the build's temporary directory, removed at the end.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    const std::filesystem::path& path() const { return m_path; }
    std::vector<std::string> files() const; // names, sorted, hidden ones included

private:
    std::filesystem::path m_path;
};

} // namespace reportstest
