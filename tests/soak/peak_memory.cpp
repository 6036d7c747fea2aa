// Peak memory stays where the first round put it: the largest schedule (32 767 terms) calculated
// again and again on all five panels, their grids shown, through the real widgets. The peak
// (VmHWM) after each round is printed; from the second round on it may exceed the first round's
// by a small margin only, so no calculation keeps memory that the next one does not reuse.
//
//   quotamira_soak_peak_memory [ROUNDS]     exit 0 bounded, 1 growing, 2 the set-up failed
//
// Built with the sanitizers the figures are the sanitizer's (shadow memory, quarantine): they
// are printed, not judged.
#include "scenario_runner.h"
#include "screens/simulations.h"
#include "screens/step2_names.h"
#include "screens/step3_names.h"
#include "screens/step4_names.h"
#include "shell/application.h"

#include <QApplication>
#include <QTemporaryDir>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
#define QUOTAMIRA_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUOTAMIRA_SANITIZED 1
#endif
#endif

namespace {

// The kernel's high-water mark of this process (VmHWM).
long peakKiB() {
    rusage u{};
    if (getrusage(RUSAGE_SELF, &u) != 0) return -1;
    return u.ru_maxrss;
}

} // namespace

int main(int argc, char* argv[]) {
    scenario::prepareHeadless();
    QApplication qapp(argc, argv);
    shell::setUpApplication();
#ifdef QUOTAMIRA_SANITIZED
    const bool judged = false;
    int rounds = 3;
#else
    const bool judged = true;
    int rounds = 20;
#endif
    if (argc > 1) rounds = std::max(2, std::atoi(argv[1]));

    QTemporaryDir workbooks;
    scenario::ScenarioRunner runner({.workbooksDir = workbooks.path(), .openFile = {}, .language = {}});
    std::ostringstream out;
    scenario::ScenarioRunner::LiveRun live(runner, QStringLiteral("memoria"), out);
    auto run = [&](const std::string& line) {
        if (live.runLine(QString::fromStdString(line)) == 0) return true;
        std::cerr << "quotamira_soak_peak_memory: " << line << ":\n" << out.str();
        return false;
    };

    // Each panel: the largest schedule the grid shows in full, its grid shown.
    for (const char* screen : {frmPaso2::kWindow, frmPaso3::kWindow, frmPaso4::kWindow})
        if (!run(std::string("open ") + screen)) return 2;
    for (const screens::Simulation& p : screens::kSimulations) {
        const std::string box = std::string(p.window) + ".";
        if (!run("paste " + box + p.controls.terms + " 32767") ||
            !run("paste " + box + p.controls.interest + " 4,5") || !run("click " + box + p.controls.detail))
            return 2;
    }

    std::vector<long> peaks;
    for (int r = 1; r <= rounds; ++r) {
        for (const screens::Simulation& p : screens::kSimulations) {
            const std::string box = std::string(p.window) + ".";
            // Another amount each round: new figures, texts of the same lengths.
            if (!run("paste " + box + p.controls.additional + " " + std::to_string(150000 + r * 7)) ||
                !run("click " + box + p.controls.calculate))
                return 2;
        }
        // Measured only where every grid holds the whole schedule.
        if (r == 1)
            for (const screens::Simulation& p : screens::kSimulations)
                if (!run(std::string("expect ") + p.window + "." + p.controls.grid + " rows = 32777"))
                    return 2;
        peaks.push_back(peakKiB());
        std::cout << "round " << r << ": peak " << peaks.back() / 1024 << " MiB (" << peaks.back()
                  << " KiB)\n";
    }

    const long first = peaks.front();
    const long margin = std::max(8L * 1024, first / 20); // 8 MiB or 5 %
    const long last = peaks.back();
    std::cout << "after round 1: " << first / 1024 << " MiB; after round " << rounds << ": " << last / 1024
              << " MiB; allowed " << (first + margin) / 1024 << " MiB\n";
    if (!judged) {
        std::cout << "sanitizer build: figures printed, not judged\n";
        return 0;
    }
    if (first <= 0) {
        std::cerr << "the peak memory cannot be read\n";
        return 2;
    }
    return last <= first + margin ? 0 : 1;
}
