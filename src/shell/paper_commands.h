// Charts, printing and PDF of the simulation panels and of the comparison: the documents built
// from what each one last worked out, the chart windows kept up to date with it, the desktop's
// print and save dialogs (the save dialog through the Platform, so a scripted run answers it).
#pragma once

#include "core/app.h"
#include "paper/module.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace screens {
class SimulationPanel;
}

namespace shell {

class QtPlatform;
class WindowManager;

class PaperCommands {
public:
    PaperCommands(core::App& app, QtPlatform& platform, WindowManager& windows);
    // The panels and the comparison no longer tell the charts, which go with their windows.
    ~PaperCommands();
    PaperCommands(const PaperCommands&) = delete;
    PaperCommands& operator=(const PaperCommands&) = delete;

    // What the chart, print and PDF buttons do: panel is the panel's calculate button, empty for
    // the whole window (the comparison).
    void run(core::Window& window, const std::string& panel, core::App::PaperCommand command);

    // What printing would print; empty when there is nothing to print yet.
    std::optional<paper::Report> report(core::Window& window, const std::string& panel);
    // The chart window of a panel or of the comparison, while it exists.
    QWidget* chartWindow(const std::string& window, const std::string& panel) const;
    // The charts shown now, as (window, panel) pairs.
    std::vector<std::pair<std::string, std::string>> shownCharts() const;

private:
    void showChart(core::Window& window, const std::string& panel);
    void print(core::Window& window, const std::string& panel);
    void savePdf(core::Window& window, const std::string& panel);

    core::App& m_app;
    QtPlatform& m_platform;
    WindowManager& m_windows;
    std::map<std::pair<std::string, std::string>, QPointer<QWidget>> m_charts;
};

} // namespace shell
