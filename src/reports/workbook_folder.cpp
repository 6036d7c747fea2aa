#include "workbook_folder.h"

#include "calc/errors.h"

#include <cerrno>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

namespace reports {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void refusar(const fs::path& carpeta, const std::string& motiu) {
    throw calc::ErrorAplicacio(calc::errnum::kFitxer, "No es pot fer servir la carpeta " + carpeta.string() +
                                                          " per als fulls de càlcul: " + motiu + ".");
}

} // namespace

fs::path CarpetaPrivada(const fs::path& pare) {
    const fs::path carpeta = pare / ("quotamira-" + std::to_string(::geteuid()));
    if (::mkdir(carpeta.c_str(), 0700) == 0) {
        // The umask may have taken bits away; never given any.
        if (::chmod(carpeta.c_str(), 0700) != 0) refusar(carpeta, "no se'n poden posar els permisos");
    } else if (errno != EEXIST) {
        refusar(carpeta, errno == EACCES ? "no hi ha permís per crear-la" : "no s'ha pogut crear");
    }
    struct stat st {};
    if (::lstat(carpeta.c_str(), &st) != 0) refusar(carpeta, "no s'hi pot accedir");
    if (S_ISLNK(st.st_mode)) refusar(carpeta, "és un enllaç simbòlic");
    if (!S_ISDIR(st.st_mode)) refusar(carpeta, "no és una carpeta");
    if (st.st_uid != ::geteuid()) refusar(carpeta, "és d'un altre usuari");
    if ((st.st_mode & 07777) != 0700) refusar(carpeta, "altres usuaris hi tenen accés");
    return carpeta;
}

fs::path CarpetaPrivada() {
    std::error_code e;
    fs::path temp = fs::temp_directory_path(e);
    if (e) temp = "/tmp";
    return CarpetaPrivada(temp);
}

fs::path RutaLlibre(const fs::path& carpeta, const std::string& pas,
                    std::chrono::system_clock::time_point moment) {
    const std::time_t t = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    ::localtime_r(&t, &local);
    char data[32];
    std::strftime(data, sizeof data, "%Y-%m-%d-%H.%M.%S", &local);
    const std::string base = "Quotamira-" + pas + "-" + data;
    fs::path ruta = carpeta / (base + ".xlsx");
    for (int n = 2; fs::exists(fs::symlink_status(ruta)); ++n)
        ruta = carpeta / (base + "-" + std::to_string(n) + ".xlsx");
    return ruta;
}

} // namespace reports
