/*
 * Turns the settings gathered by XlsxApplication into an .xlsx file with libxlsxwriter, and puts
 * the file in place. apply stores each setting in m_model, and the first setVisible(true) hands
 * the model to writeXlsx, once. writeXlsx sweeps dead hidden files and creates a locked hidden
 * file next to the target. It then switches this thread to point decimals, writes through
 * XlsxWriting (rows in ascending order, formats shared through Formats), and closes the workbook.
 * Finally it flushes the file, renames it without replacing anything, and flushes the folder.
 * Every failure becomes a calc::AppError with kFileError and a translated reason that names the
 * target.
 */
#include "xlsx_application.h"

#include "calc/errors.h"
#include "calc/translate.h"
#include "calc/utf8.h"
#include "cell_value.h"
#include "workbook_folder.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <locale.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace reports {

namespace fs = std::filesystem;

namespace {

// libxlsxwriter refuses longer strings, as the application does.
constexpr std::size_t kMaxText = 32767;

// Every write failure in this file ends here as one AppError kind.
[[noreturn]] void fileError(const std::string& description) {
    throw calc::AppError(calc::errnum::kFileError, description);
}

// Turns an errno value into a short translated reason. Values not listed are shown with their
// number.
std::string systemReason(int e) {
    switch (e) {
    case EACCES:
    case EPERM:
        return calc::translate("Quotamira", "no hi ha permís per escriure-hi");
    case ENOSPC:
    case EDQUOT:
        return calc::translate("Quotamira", "el disc és ple");
    case EROFS:
        return calc::translate("Quotamira", "el disc només es pot llegir");
    case ENOENT:
    case ENOTDIR:
        return calc::translate("Quotamira", "la carpeta no existeix");
    case EEXIST:
        return calc::translate("Quotamira", "ja hi ha un fitxer amb aquest nom");
    case ENOMEM:
        return calc::translate("Quotamira", "no hi ha prou memòria");
    case EIO:
        return calc::translate("Quotamira", "error de lectura o escriptura al disc");
    default:
        return calc::withArguments(calc::translate("Quotamira", "error del sistema %1"), {std::to_string(e)});
    }
}

// Does the same for libxlsxwriter's error codes. Codes not listed are shown as their number.
std::string libraryReason(lxw_error e) {
    switch (e) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return calc::translate("Quotamira", "no hi ha prou memòria");
    case LXW_ERROR_CREATING_XLSX_FILE:
        return calc::translate("Quotamira", "no s'ha pogut crear el fitxer");
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
        return calc::translate("Quotamira", "no s'ha pogut fer servir un fitxer temporal");
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return calc::translate("Quotamira", "no s'ha pogut escriure al disc (potser és ple)");
    default:
        return calc::withArguments(calc::translate("Quotamira", "error intern de l'escriptor de fulls (%1)"),
                                   {std::to_string(int(e))});
    }
}

// The message names the target the user asked for, never the hidden temporary name.
[[noreturn]] void writeError(const fs::path& target, const std::string& reason) {
    fileError(
        calc::withArguments(calc::translate("Quotamira", "No s'ha pogut desar el full de càlcul %1: %2."),
                            {target.string(), reason}));
}

// The Excel value keeps red in the low byte and the library expects 0xRRGGBB. For example, 192
// gives r = 192, g = 0 and b = 0, so rgb = 0xC00000.
int colorRgb(int excel) {
    const int r = excel & 0xFF, g = (excel >> 8) & 0xFF, b = (excel >> 16) & 0xFF;
    const int rgb = r << 16 | g << 8 | b;
    return rgb == 0 ? LXW_COLOR_BLACK : rgb; // 0 means "no colour" to the library
}

// Orders every field that changes the look, so that two keys are equal in the map exactly when the
// formats they produce would be the same.
struct FormatKey {
    ResolvedFormat format;
    int decimals = -1; // -1: not a number
    bool grouped = false;
    bool operator<(const FormatKey& o) const {
        auto tuple = [](const FormatKey& k) {
            const ResolvedFormat& f = k.format;
            return std::tuple(f.alignment, f.bold, f.fontColour, f.fontSize, f.background, k.decimals,
                              k.grouped);
        };
        return tuple(*this) < tuple(o);
    }
};

// One lxw_format per distinct look; the library keeps them until the workbook is closed.
class Formats {
public:
    explicit Formats(lxw_workbook* workbook)
        : m_workbook(workbook) {}

    // The default look of a cell that is not a number maps to nullptr, which is the library's own
    // default format. Equal keys are compared with two calls to <, because only < is defined. The
    // last key is remembered, so a run of cells with the same look skips the map.
    lxw_format* get(const FormatKey& key) {
        if (key.format.empty() && key.decimals < 0) return nullptr;
        if (m_last && !(key < m_lastKey) && !(m_lastKey < key)) return m_last;
        auto [it, inserted] = m_formats.try_emplace(key, nullptr);
        if (inserted) it->second = create(key);
        m_lastKey = key;
        m_last = it->second;
        return m_last;
    }

private:
    // A null result from workbook_add_format is reported as bad_alloc.
    lxw_format* create(const FormatKey& key) {
        lxw_format* f = workbook_add_format(m_workbook);
        if (!f) throw std::bad_alloc();
        const ResolvedFormat& r = key.format;
        if (r.alignment) {
            // The index is the alignment code set by the writers: 2 left, 3 centre, 4 right, and 0
            // or 1 leave the alignment unset. The code must lie between 0 and 4.
            static constexpr std::uint8_t alignments[] = {LXW_ALIGN_NONE, LXW_ALIGN_NONE, LXW_ALIGN_LEFT,
                                                          LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
            format_set_align(f, alignments[*r.alignment]);
        }
        if (r.bold.value_or(false)) format_set_bold(f);
        if (r.fontColour) format_set_font_color(f, lxw_color_t(colorRgb(*r.fontColour)));
        if (r.fontSize) format_set_font_size(f, *r.fontSize);
        if (r.background) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, lxw_color_t(colorRgb(*r.background)));
        }
        // Numbers get a number format built from the decimals and grouping that interpretText
        // found in the shown text.
        if (key.decimals >= 0) format_set_num_format(f, numberFormat(key.decimals, key.grouped).c_str());
        return f;
    }

    lxw_workbook* m_workbook;
    std::map<FormatKey, lxw_format*> m_formats;
    FormatKey m_lastKey;
    lxw_format* m_last = nullptr;
};

// The library writes decimals through the C library, in the numeric locale in force, which the
// toolkit takes from the desktop: under a comma-decimal locale the sheet would hold "4,5", which
// is no number in the file format. This thread writes with the C locale's decimals meanwhile.
class PointDecimals {
public:
    // Only the numeric category is switched to C; everything else is copied from the global
    // locale. If newlocale fails, the copy is freed here, and either failure is reported as
    // bad_alloc. The change applies to this thread only and lasts until the destructor restores
    // the previous locale.
    PointDecimals() {
        if (locale_t current = ::duplocale(LC_GLOBAL_LOCALE)) {
            m_c = ::newlocale(LC_NUMERIC_MASK, "C", current);
            if (!m_c) ::freelocale(current);
        }
        if (!m_c) throw std::bad_alloc();
        m_previous = ::uselocale(m_c);
    }
    ~PointDecimals() {
        ::uselocale(m_previous);
        ::freelocale(m_c);
    }
    PointDecimals(const PointDecimals&) = delete;
    PointDecimals& operator=(const PointDecimals&) = delete;

private:
    locale_t m_c = nullptr;
    locale_t m_previous = nullptr;
};

// The workbook being written, closed (and so freed) on every path.
class XlsxWriting {
public:
    // The constructor opens the workbook on the hidden temporary file and adds its single sheet,
    // whose name is translated.
    XlsxWriting(const SheetModel& model, const fs::path& temporary, const fs::path& target)
        : m_model(model)
        , m_target(target) {
        // Constant memory writes each row as soon as the next one starts; merges reaching
        // further down would write rows out of order, so such a sheet is kept whole instead.
        bool onlyOneRow = true;
        for (const Rectangle& r : model.merges())
            onlyOneRow = onlyOneRow && r.row1 == r.row2;
        const std::string folder = temporary.parent_path().string();
        lxw_workbook_options options{};
        options.constant_memory = onlyOneRow ? LXW_TRUE : LXW_FALSE;
        // The library's own scratch files go into the same folder as the temporary file. tmpdir is
        // a non-const char* in the C struct, hence the cast.
        options.tmpdir = const_cast<char*>(folder.c_str());
        m_workbook = workbook_new_opt(temporary.c_str(), &options);
        if (!m_workbook) writeError(target, calc::translate("Quotamira", "no hi ha prou memòria"));
        m_sheet = workbook_add_worksheet(m_workbook, calc::translate("Quotamira", "Full1").c_str());
        if (!m_sheet) writeError(target, calc::translate("Quotamira", "no s'ha pogut afegir el full"));
    }
    ~XlsxWriting() {
        if (m_workbook) workbook_close(m_workbook);
    }
    XlsxWriting(const XlsxWriting&) = delete;
    XlsxWriting& operator=(const XlsxWriting&) = delete;

    // Writes the column settings first, then every row from 1 to last in ascending order, as
    // constant-memory mode requires.
    void write() {
        Formats formats(m_workbook);
        for (int c : m_model.columnsWithProperties()) {
            const ResolvedFormat f = m_model.columnFormat(c);
            check(worksheet_set_column(m_sheet, lxw_col_t(c - 1), lxw_col_t(c - 1),
                                       m_model.columnWidth(c).value_or(LXW_DEF_COL_WIDTH), formats.get({f})));
        }

        std::vector<Rectangle> merges = m_model.merges();
        std::sort(merges.begin(), merges.end(),
                  [](const Rectangle& a, const Rectangle& b) { return a.row1 < b.row1; });
        // A merged area may start on a row that has no cells in the model, so its first row
        // extends the loop.
        int last = m_model.lastRow();
        int mergesEnd = 0;
        for (const Rectangle& r : merges) {
            last = std::max(last, r.row1);
            mergesEnd = std::max(mergesEnd, r.row2);
        }

        auto insideMerge = [&](int f, int c) {
            for (const Rectangle& r : merges)
                if (r.contains(f, c)) return true;
            return false;
        };

        std::size_t next = 0; // next merged area to write, by first row
        std::string clean;
        for (int f = 1; f <= last; ++f) {
            if (m_model.rowHasFormat(f))
                check(worksheet_set_row(m_sheet, lxw_row_t(f - 1), LXW_DEF_ROW_HEIGHT,
                                        formats.get({m_model.rowFormat(f)})));
            // Rows past the last row of any merge cannot touch a merged area, so they skip the
            // scan of merges.
            const bool mayTouchMerge = f <= mergesEnd;
            m_model.forEachCell(f, [&](int c) {
                if (mayTouchMerge && insideMerge(f, c)) return; // written with its area
                writeCell(formats, f, c, clean);
            });
            // Merges are sorted by first row and next only moves forward, so each merge is written
            // once, on its first row.
            for (; next < merges.size() && merges[next].row1 == f; ++next) {
                const Rectangle& r = merges[next];
                lxw_format* format = formats.get({m_model.format(r.row1, r.column1)});
                check(worksheet_merge_range(m_sheet, lxw_row_t(r.row1 - 1), lxw_col_t(r.column1 - 1),
                                            lxw_row_t(r.row2 - 1), lxw_col_t(r.column2 - 1), "", format));
                // The merged range is written empty, and then its top-left cell's value and format
                // are written over it.
                writeCell(formats, r.row1, r.column1, clean);
            }
        }
    }

    // Closes the workbook: this is when the file is put together.
    void close() {
        // m_workbook is cleared before closing, so the destructor does not close the workbook a
        // second time, even when this call throws.
        lxw_workbook* workbook = m_workbook;
        m_workbook = nullptr;
        const lxw_error e = workbook_close(workbook);
        if (e != LXW_NO_ERROR) writeError(m_target, libraryReason(e));
    }

private:
    void check(lxw_error e) {
        if (e != LXW_NO_ERROR) writeError(m_target, libraryReason(e));
    }

    // The clean buffer is reused from cell to cell, and the library receives its C string.
    void writeCell(Formats& formats, int f, int c, std::string& clean) {
        const lxw_row_t row = lxw_row_t(f - 1);
        const lxw_col_t column = lxw_col_t(c - 1);
        const std::string* text = m_model.value(f, c);
        const CellValue v = text ? interpretText(*text) : CellValue{};
        FormatKey key{m_model.format(f, c)};
        switch (v.kind) {
        // Empty cells are written only when they have a look of their own, as a blank with that
        // format.
        case CellValue::Kind::Empty:
            if (lxw_format* format = formats.get(key))
                check(worksheet_write_blank(m_sheet, row, column, format));
            return;
        case CellValue::Kind::Number:
            key.decimals = v.decimals;
            key.grouped = v.grouped;
            check(worksheet_write_number(m_sheet, row, column, v.number, formats.get(key)));
            return;
        case CellValue::Kind::Text:
            clean = textForFile(*text);
            check(worksheet_write_string(m_sheet, row, column, clean.c_str(), formats.get(key)));
            return;
        }
    }

    const SheetModel& m_model;
    fs::path m_target;
    lxw_workbook* m_workbook = nullptr;
    lxw_worksheet* m_sheet = nullptr;
};

// Errors are ignored: the file is already complete, and the flush only asks for it to reach the
// disk. Options is 0 for the file and O_DIRECTORY for its folder, so that the rename itself is
// kept as well.
void sync(const fs::path& path, int options) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | options);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Puts the finished file under its final name, or the next free one (-2, -3, ...) when another
// instance took it meanwhile; never over another file. Returns the name it took.
fs::path setName(const fs::path& temporary, const fs::path& target) {
    // n = 1 tries the target itself, and n = 2 tries book-2.xlsx. RENAME_NOREPLACE fails with
    // EEXIST instead of overwriting.
    for (int n = 1;; ++n) {
        const fs::path name = NumberedName(target, n);
        int e = 0;
        if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0)
            return name;
        e = errno;
        // Where the rename cannot refuse to replace, a hard link, which fails with EEXIST on a
        // taken name, does the same job, and the hidden name is then removed.
        if (e == EINVAL || e == ENOSYS) { // the file system cannot refuse to replace: a link can
            if (::link(temporary.c_str(), name.c_str()) == 0) {
                ::unlink(temporary.c_str());
                return name;
            }
            e = errno;
        }
        // A taken name moves on to the next number. Any other error, or a thousandth failed
        // attempt, reports the last errno.
        if (e != EEXIST || n >= 1000) writeError(target, systemReason(e));
    }
}

// Our own hidden files left by a writing that was killed: ".Quotamira-....xlsx.XXXXXX", regular,
// ours, and not locked by a writing still going on (each writing holds a lock on its file).
void removeLeftovers(const fs::path& folder) {
    // The error_code overloads make a folder that cannot be read end the sweep without an error.
    std::error_code e;
    for (fs::directory_iterator it(folder, e), fi; !e && it != fi; it.increment(e)) {
        const std::string name = it->path().filename().string();
        const std::size_t suffix = name.rfind(".xlsx.");
        // The part from ".xlsx." on must be 12 characters: the 6 of ".xlsx." plus the 6 that
        // mkostemp puts in place of XXXXXX.
        if (!name.starts_with(".Quotamira-") || suffix == std::string::npos || name.size() - suffix != 12)
            continue;
        if (!std::all_of(name.end() - 6, name.end(), [](unsigned char c) { return std::isalnum(c); }))
            continue;
        // O_NOFOLLOW makes a symbolic link fail here rather than be followed.
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat st {};
        // The non-blocking lock succeeds only when no writing holds the file, so a file that is
        // still being written is left alone.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(it->path().c_str());
        ::close(fd);
    }
}

bool isHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A character XML cannot carry, which the file writes as an escape.
bool needsEscape(std::string_view t, std::size_t p) {
    const unsigned char c = static_cast<unsigned char>(t[p]);
    if (c < 0x20) return c != '\t' && c != '\n';
    return c == 0xEF && p + 2 < t.size() && t[p + 1] == '\xBF' &&
           (t[p + 2] == '\xBE' || t[p + 2] == '\xBF'); // U+FFFE, U+FFFF
}

// Whether the file would show _xHHHH_ starting at this underscore, so that a reader takes it for
// an escape. The closing underscore may be the text's own or the start of the next escape.
bool looksLikeEscape(std::string_view t, std::size_t p) {
    // An escape needs 7 characters, "_x" then four hex digits then "_". Text such as "_x0041_"
    // gets its underscore written as "_x005F_", so that a reader shows it as typed.
    if (p + 7 > t.size() || t[p] != '_' || t[p + 1] != 'x') return false;
    if (!isHex(t[p + 2]) || !isHex(t[p + 3]) || !isHex(t[p + 4]) || !isHex(t[p + 5])) return false;
    return t[p + 6] == '_' || needsEscape(t, p + 6);
}

} // namespace

std::string textForFile(std::string_view text) {
    bool clean = true;
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        // Text with no byte of 0x80 or more, no underscore and no control character other than tab
        // or newline is returned unchanged.
        if (c >= 0x80 || c == '_' || (c < 0x20 && c != '\t' && c != '\n')) {
            clean = false;
            break;
        }
    }
    if (clean) return std::string(text);

    std::string r;
    r.reserve(text.size() + 8);
    char hex[8];
    for (std::size_t p = 0; p < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[p]);
        if (c == '_' && looksLikeEscape(text, p)) {
            r += "_x005F_"; // the underscore itself, escaped
            ++p;
            continue;
        }
        if (c < 0x20 && needsEscape(text, p)) {
            // A carriage return (0x0D), for example, becomes "_x000D_".
            std::snprintf(hex, sizeof hex, "_x%04X_", c);
            r += hex;
            ++p;
            continue;
        }
        const calc::Utf8Character u = calc::decodeUtf8(text, p);
        // A byte that does not start valid UTF-8 is replaced by U+FFFD, one byte at a time.
        if (u.length == 0) {
            r += "\xEF\xBF\xBD";
            ++p;
            continue;
        }
        if (u.codePoint == 0xFFFE || u.codePoint == 0xFFFF)
            r += u.codePoint == 0xFFFE ? "_xFFFE_" : "_xFFFF_"; // valid UTF-8, yet not allowed in XML
        else
            r.append(text.substr(p, u.length));
        p += u.length;
    }
    return r;
}

fs::path writeXlsx(const SheetModel& model, const fs::path& target) {
    // A bare file name is written in the current folder.
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        writeError(target, calc::translate("Quotamira", "la carpeta no existeix"));
    // The sweep runs before the new hidden file exists, and each sweep skips files that are
    // locked.
    removeLeftovers(folder);

    // A hidden name that does not end in .xlsx until the file is whole, locked while it is
    // written so that no other instance takes it for a leftover.
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    // mkostemp replaces the XXXXXX and creates the file only if the name is free. For a target
    // named Quotamira-…xlsx, the result matches the ".Quotamira-….xlsx.XXXXXX" names that
    // removeLeftovers looks for.
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) writeError(target, systemReason(errno));
    ::flock(fd, LOCK_EX | LOCK_NB);
    const fs::path temporary = pattern;
    try {
        {
            PointDecimals decimals;
            XlsxWriting writing(model, temporary, target);
            writing.write();
            writing.close();
        }
        sync(temporary, 0);
        const fs::path written = setName(temporary, target);
        ::close(fd);
        sync(folder, O_DIRECTORY);
        return written;
    } catch (...) {
        ::unlink(temporary.c_str());
        ::close(fd);
        throw;
    }
}

XlsxApplication::XlsxApplication(fs::path target)
    : m_target(std::move(target)) {}

// The application serves as its own single workbook. A second call throws.
Workbook& XlsxApplication::addWorkbook() {
    if (m_workbook)
        throw calc::AppError(kObjectDefinedError,
                             calc::translate("Quotamira", "Aquesta aplicació ja té un llibre."));
    m_workbook = true;
    return *this;
}

void XlsxApplication::apply(const Area& area, Member member, const SettingValue& value) {
    if (m_written)
        throw calc::AppError(kObjectDefinedError, calc::translate("Quotamira", "El llibre ja s'ha lliurat."));
    // The length limit is checked when the value is set, so the writer fails before any file is
    // made.
    if (member == Member::Value && std::get<std::string>(value).size() > kMaxText)
        throw calc::AppError(
            kObjectDefinedError,
            calc::withArguments(
                calc::translate("Quotamira",
                                "El text és massa llarg per a una cel·la (%1 caràcters com a màxim)."),
                {std::to_string(kMaxText)}));
    m_model.apply(area, member, value);
}

void XlsxApplication::setVisible(bool visible) {
    // Only the first setVisible(true) writes the file. m_target then holds the name actually
    // taken, which may be a numbered one.
    if (!visible || m_written) return;
    m_target = writeXlsx(m_model, m_target);
    m_written = true;
}

} // namespace reports
