#include "workbook_folder.h"

#include "calc/errors.h"
#include "calc/translate.h"
#include "calc/utf8.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace reports {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void refuse(const fs::path& folder, const std::string& reason) {
    throw calc::AppError(
        calc::errnum::kFileError,
        calc::withArguments(
            calc::translate("Quotamira", "No es pot fer servir la carpeta %1 per als fulls de càlcul: %2."),
            {folder.string(), reason}));
}

// Why the folder is not ours alone, in the user's words (a part of a sentence); empty when it is: a directory
// owned by us, not a link, whose mode bits under `mask` are `expected`.
std::string unfitFolder(const fs::path& folder, mode_t mask, mode_t expected) {
    struct stat st {};
    if (::lstat(folder.c_str(), &st) != 0) return calc::translate("Quotamira", "no s'hi pot accedir");
    if (S_ISLNK(st.st_mode)) return calc::translate("Quotamira", "és un enllaç simbòlic");
    if (!S_ISDIR(st.st_mode)) return calc::translate("Quotamira", "no és una carpeta");
    if (st.st_uid != ::geteuid()) return calc::translate("Quotamira", "és d'un altre usuari");
    if ((st.st_mode & mask) != expected) return calc::translate("Quotamira", "altres usuaris hi tenen accés");
    return {};
}

// Refused unless it is a directory of ours, not a link, that nobody else can enter.
void checkPrivate(const fs::path& folder) {
    if (const std::string why = unfitFolder(folder, 07777, 0700); !why.empty()) refuse(folder, why);
}

// The user's runtime folder when it is one only we can enter (nobody else can create
// anything in it first), else nothing.
std::optional<fs::path> runtimeFolder() {
    const char* v = std::getenv("XDG_RUNTIME_DIR");
    if (!v || !*v) return std::nullopt;
    const fs::path runtime = v;
    if (!runtime.is_absolute() || !calc::isUtf8(runtime.string()) || !unfitFolder(runtime, 077, 0).empty())
        return std::nullopt;
    return runtime;
}

// The system's temporary directory as an absolute name in UTF-8, the form the desktop can be
// handed; /tmp when it is not one.
fs::path temporaryFolder() {
    std::error_code e;
    fs::path temp = fs::temp_directory_path(e);
    if (!e) temp = fs::absolute(temp, e).lexically_normal();
    if (e || temp.empty() || !calc::isUtf8(temp.string())) return "/tmp";
    if (!temp.has_filename() && temp.has_relative_path()) temp = temp.parent_path(); // "/tmp/"
    return temp;
}

} // namespace

fs::path privateFolder(const fs::path& parent) {
    const fs::path folder = parent / ("quotamira-" + std::to_string(::geteuid()));
    if (::mkdir(folder.c_str(), 0700) == 0) {
        // The umask may have taken bits away; never given any.
        if (::chmod(folder.c_str(), 0700) != 0)
            refuse(folder, calc::translate("Quotamira", "no se'n poden posar els permisos"));
    } else if (errno != EEXIST) {
        refuse(folder, errno == EACCES ? calc::translate("Quotamira", "no hi ha permís per crear-la")
                                       : calc::translate("Quotamira", "no s'ha pogut crear"));
    }
    checkPrivate(folder);
    return folder;
}

fs::path privateFolder() {
    if (const auto runtime = runtimeFolder()) return privateFolder(*runtime);
    // Under the shared temporary directory any fixed name can be taken by another user first:
    // a fresh folder of our own, kept for the rest of the run.
    static fs::path last;
    const fs::path temp = temporaryFolder();
    // Unless it is gone or changed since (a cleaner of the temporary directory): then a new one.
    if (!last.empty() && last.parent_path() == temp && unfitFolder(last, 07777, 0700).empty()) return last;
    std::string pattern = (temp / ("quotamira-" + std::to_string(::geteuid()) + "-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        refuse(temp, errno == EACCES
                         ? calc::translate("Quotamira", "no hi ha permís per crear-hi una carpeta")
                         : calc::translate("Quotamira", "no s'hi ha pogut crear una carpeta"));
    checkPrivate(pattern);
    last = pattern;
    return last;
}

fs::path NumberedName(const fs::path& path, int n) {
    if (n < 2) return path;
    fs::path numbered = path;
    numbered.replace_filename(path.stem().string() + "-" + std::to_string(n) + path.extension().string());
    return numbered;
}

fs::path workbookPath(const fs::path& folder, const std::string& step,
                      std::chrono::system_clock::time_point moment) {
    const std::time_t t = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    ::localtime_r(&t, &local);
    char data[32];
    std::strftime(data, sizeof data, "%Y-%m-%d-%H.%M.%S", &local);
    const fs::path base = folder / ("Quotamira-" + step + "-" + data + ".xlsx");
    fs::path path = base;
    for (int n = 2; fs::exists(fs::symlink_status(path)); ++n)
        path = NumberedName(base, n);
    return path;
}

} // namespace reports
