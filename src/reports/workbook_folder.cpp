#include "workbook_folder.h"

#include "calc/errors.h"
#include "xlsx_application.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace reports {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void refusar(const fs::path& carpeta, const std::string& motiu) {
    throw calc::ErrorAplicacio(calc::errnum::kFitxer, "No es pot fer servir la carpeta " + carpeta.string() +
                                                          " per als fulls de càlcul: " + motiu + ".");
}

// Refused unless it is a directory of ours, not a link, that nobody else can enter.
void comprovarPrivada(const fs::path& carpeta) {
    struct stat st {};
    if (::lstat(carpeta.c_str(), &st) != 0) refusar(carpeta, "no s'hi pot accedir");
    if (S_ISLNK(st.st_mode)) refusar(carpeta, "és un enllaç simbòlic");
    if (!S_ISDIR(st.st_mode)) refusar(carpeta, "no és una carpeta");
    if (st.st_uid != ::geteuid()) refusar(carpeta, "és d'un altre usuari");
    if ((st.st_mode & 07777) != 0700) refusar(carpeta, "altres usuaris hi tenen accés");
}

// The session's runtime folder when it is one only we can enter (nobody else can create
// anything in it first), else nothing.
std::optional<fs::path> carpetaRuntime() {
    const char* v = std::getenv("XDG_RUNTIME_DIR");
    if (!v || !*v) return std::nullopt;
    const fs::path runtime = v;
    struct stat st {};
    if (!runtime.is_absolute() || !IsUtf8(runtime.string()) || ::lstat(runtime.c_str(), &st) != 0 ||
        !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & 077) != 0)
        return std::nullopt;
    return runtime;
}

// The system's temporary directory as an absolute name in UTF-8, the form the desktop can be
// handed; /tmp when it is not one.
fs::path carpetaTemporal() {
    std::error_code e;
    fs::path temp = fs::temp_directory_path(e);
    if (!e) temp = fs::absolute(temp, e).lexically_normal();
    if (e || temp.empty() || !IsUtf8(temp.string())) return "/tmp";
    if (!temp.has_filename() && temp.has_relative_path()) temp = temp.parent_path(); // "/tmp/"
    return temp;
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
    comprovarPrivada(carpeta);
    return carpeta;
}

fs::path CarpetaPrivada() {
    if (const auto runtime = carpetaRuntime()) return CarpetaPrivada(*runtime);
    // Under the shared temporary directory any fixed name can be taken by another user first:
    // a fresh folder of our own, kept for the rest of the run.
    static std::mutex guard;
    static fs::path darrera;
    const std::lock_guard lock(guard);
    const fs::path temp = carpetaTemporal();
    if (!darrera.empty() && darrera.parent_path() == temp) {
        try {
            comprovarPrivada(darrera);
            return darrera;
        } catch (const calc::ErrorAplicacio&) {
            // gone or changed since (a cleaner of the temporary directory): a new one
        }
    }
    std::string plantilla = (temp / ("quotamira-" + std::to_string(::geteuid()) + "-XXXXXX")).string();
    if (!::mkdtemp(plantilla.data()))
        refusar(temp, errno == EACCES ? "no hi ha permís per crear-hi una carpeta"
                                      : "no s'hi ha pogut crear una carpeta");
    comprovarPrivada(plantilla);
    darrera = plantilla;
    return darrera;
}

fs::path NumberedName(const fs::path& path, int n) {
    if (n < 2) return path;
    fs::path numbered = path;
    numbered.replace_filename(path.stem().string() + "-" + std::to_string(n) + path.extension().string());
    return numbered;
}

fs::path RutaLlibre(const fs::path& carpeta, const std::string& pas,
                    std::chrono::system_clock::time_point moment) {
    const std::time_t t = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    ::localtime_r(&t, &local);
    char data[32];
    std::strftime(data, sizeof data, "%Y-%m-%d-%H.%M.%S", &local);
    const fs::path base = carpeta / ("Quotamira-" + pas + "-" + data + ".xlsx");
    fs::path ruta = base;
    for (int n = 2; fs::exists(fs::symlink_status(ruta)); ++n)
        ruta = NumberedName(base, n);
    return ruta;
}

} // namespace reports
