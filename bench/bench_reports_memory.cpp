// Peak memory of one Step 2 workbook with two 32 762-term schedules, above the program at rest
// (both schedules already calculated on the screen). The kernel's high-water mark is reset just
// before the report (/proc/self/clear_refs), so the figure is the report's own peak.
//     quotamira_bench_reports_memory
#include "support/model_platform.h"

#include "reports/report_frame.h"
#include "screens/step2_names.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// A "VmRSS:" or "VmHWM:" line of /proc/self/status, in KiB.
long kibOf(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(field.size()));
    return -1;
}

} // namespace

int main() {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "quotamira-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return 2;
    const fs::path folder = pattern;

    testsupport::ModelApp m;
    m.platform.workbookFolder = folder.string();
    m.app.open(frmPaso2::kWindow);
    for (const auto& [imp, plazos, interest, button] :
         {std::tuple(frmPaso2::txtImp, frmPaso2::txtPlazos, frmPaso2::txtInt, frmPaso2::Image9),
          std::tuple(frmPaso2::txtImp2, frmPaso2::txtPlazos2, frmPaso2::txtInt2, frmPaso2::Image10)}) {
        m.write(frmPaso2::kWindow, imp, "150000");
        m.write(frmPaso2::kWindow, plazos, "32762");
        m.write(frmPaso2::kWindow, interest, "4,5");
        m.click(frmPaso2::kWindow, button);
    }

    const long repos = kibOf("VmRSS:");
    { std::ofstream("/proc/self/clear_refs") << "5"; }
    const long before = kibOf("VmHWM:");
    reports::generateReport(m.w(frmPaso2::kWindow));
    const long pic = kibOf("VmHWM:");

    int rc = 0;
    if (!m.platform.messages.empty() || m.platform.openWorkbooks.empty()) {
        std::cerr << "the report failed: "
                  << (m.platform.messages.empty() ? std::string("no file") : m.platform.messages.back())
                  << "\n";
        rc = 1;
    } else {
        std::cout << "file:          " << fs::file_size(m.platform.openWorkbooks.back()) / 1024 << " KiB\n";
    }
    auto mib = [](long kib) { return static_cast<double>(kib) / 1024.0; };
    std::cout << "at rest:       " << mib(repos) << " MiB\n"
              << "peak (report): " << mib(pic) << " MiB (high-water mark reset to " << mib(before)
              << " MiB)\n"
              << "above rest:    " << mib(pic - repos) << " MiB\n";
    fs::remove_all(folder);
    return rc;
}
