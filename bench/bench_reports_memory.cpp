// Peak memory of one Step 2 workbook with two 32 762-term schedules, above the program at rest
// (both schedules already calculated on the screen). The kernel's high-water mark is reset just
// before the report (/proc/self/clear_refs), so the figure is the report's own peak.
//     quotamira_bench_reports_memory
#include "support/model_platform.h"

#include "reports/report_frame.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// A "VmRSS:" or "VmHWM:" line of /proc/self/status, in KiB.
long kibDe(const std::string& camp) {
    std::ifstream in("/proc/self/status");
    std::string linia;
    while (std::getline(in, linia))
        if (linia.rfind(camp, 0) == 0) return std::stol(linia.substr(camp.size()));
    return -1;
}

} // namespace

int main() {
    namespace fs = std::filesystem;
    std::string plantilla = (fs::temp_directory_path() / "quotamira-bench-XXXXXX").string();
    if (!::mkdtemp(plantilla.data())) return 2;
    const fs::path carpeta = plantilla;

    testsupport::ModelApp m;
    m.platform.carpetaLlibres = carpeta.string();
    m.app.obrir("frmPaso2");
    for (const auto& [imp, plazos, interes, boto] :
         {std::tuple("txtImp", "txtPlazos", "txtInt", "Image9"),
          std::tuple("txtImp2", "txtPlazos2", "txtInt2", "Image10")}) {
        m.escriure("frmPaso2", imp, "150000");
        m.escriure("frmPaso2", plazos, "32762");
        m.escriure("frmPaso2", interes, "4,5");
        m.clicar("frmPaso2", boto);
    }

    const long repos = kibDe("VmRSS:");
    { std::ofstream("/proc/self/clear_refs") << "5"; }
    const long abans = kibDe("VmHWM:");
    reports::GenerarInforme(m.w("frmPaso2"));
    const long pic = kibDe("VmHWM:");

    int rc = 0;
    if (!m.platform.missatges.empty() || m.platform.llibresOberts.empty()) {
        std::cerr << "the report failed: "
                  << (m.platform.missatges.empty() ? std::string("no file") : m.platform.missatges.back())
                  << "\n";
        rc = 1;
    } else {
        std::cout << "file:          " << fs::file_size(m.platform.llibresOberts.back()) / 1024 << " KiB\n";
    }
    std::cout << "at rest:       " << repos / 1024.0 << " MiB\n"
              << "peak (report): " << pic / 1024.0 << " MiB (high-water mark reset to " << abans / 1024.0
              << " MiB)\n"
              << "above rest:    " << (pic - repos) / 1024.0 << " MiB\n";
    fs::remove_all(carpeta);
    return rc;
}
