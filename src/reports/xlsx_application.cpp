#include "xlsx_application.h"

#include "calc/errors.h"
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
constexpr std::size_t kTextMax = 32767;

[[noreturn]] void errorFitxer(const std::string& descripcio) {
    throw calc::ErrorAplicacio(calc::errnum::kFitxer, descripcio);
}

std::string motiuSistema(int e) {
    switch (e) {
    case EACCES:
    case EPERM:
        return "no hi ha permís per escriure-hi";
    case ENOSPC:
    case EDQUOT:
        return "el disc és ple";
    case EROFS:
        return "el disc només es pot llegir";
    case ENOENT:
    case ENOTDIR:
        return "la carpeta no existeix";
    case EEXIST:
        return "ja hi ha un fitxer amb aquest nom";
    case ENOMEM:
        return "no hi ha prou memòria";
    case EIO:
        return "error de lectura o escriptura al disc";
    default:
        return "error del sistema " + std::to_string(e);
    }
}

std::string motiuLlibreria(lxw_error e) {
    switch (e) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return "no hi ha prou memòria";
    case LXW_ERROR_CREATING_XLSX_FILE:
        return "no s'ha pogut crear el fitxer";
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
        return "no s'ha pogut fer servir un fitxer temporal";
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return "no s'ha pogut escriure al disc (potser és ple)";
    default:
        return "error intern de l'escriptor de fulls (" + std::to_string(int(e)) + ")";
    }
}

[[noreturn]] void errorEscriptura(const fs::path& desti, const std::string& motiu) {
    errorFitxer("No s'ha pogut desar el full de càlcul " + desti.string() + ": " + motiu + ".");
}

int colorRgb(int excel) {
    const int r = excel & 0xFF, g = (excel >> 8) & 0xFF, b = (excel >> 16) & 0xFF;
    const int rgb = r << 16 | g << 8 | b;
    return rgb == 0 ? LXW_COLOR_BLACK : rgb; // 0 means "no colour" to the library
}

struct ClauFormat {
    FormatResolt format;
    int decimals = -1; // -1: not a number
    bool milers = false;
    bool operator<(const ClauFormat& o) const {
        auto tupla = [](const ClauFormat& k) {
            const FormatResolt& f = k.format;
            return std::tuple(f.alineacio, f.negreta, f.colorLletra, f.midaLletra, f.colorFons, k.decimals,
                              k.milers);
        };
        return tupla(*this) < tupla(o);
    }
};

// One lxw_format per distinct look; the library keeps them until the workbook is closed.
class Formats {
public:
    explicit Formats(lxw_workbook* llibre)
        : m_llibre(llibre) {}

    lxw_format* obtenir(const ClauFormat& clau) {
        if (clau.format.buit() && clau.decimals < 0) return nullptr;
        if (m_darrer && !(clau < m_darreraClau) && !(m_darreraClau < clau)) return m_darrer;
        auto [it, nou] = m_formats.try_emplace(clau, nullptr);
        if (nou) it->second = crear(clau);
        m_darreraClau = clau;
        m_darrer = it->second;
        return m_darrer;
    }

private:
    lxw_format* crear(const ClauFormat& clau) {
        lxw_format* f = workbook_add_format(m_llibre);
        if (!f) throw std::bad_alloc();
        const FormatResolt& r = clau.format;
        if (r.alineacio) {
            static constexpr std::uint8_t alineacions[] = {LXW_ALIGN_NONE, LXW_ALIGN_NONE, LXW_ALIGN_LEFT,
                                                           LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
            format_set_align(f, alineacions[*r.alineacio]);
        }
        if (r.negreta.value_or(false)) format_set_bold(f);
        if (r.colorLletra) format_set_font_color(f, lxw_color_t(colorRgb(*r.colorLletra)));
        if (r.midaLletra) format_set_font_size(f, *r.midaLletra);
        if (r.colorFons) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, lxw_color_t(colorRgb(*r.colorFons)));
        }
        if (clau.decimals >= 0) format_set_num_format(f, FormatNombre(clau.decimals, clau.milers).c_str());
        return f;
    }

    lxw_workbook* m_llibre;
    std::map<ClauFormat, lxw_format*> m_formats;
    ClauFormat m_darreraClau;
    lxw_format* m_darrer = nullptr;
};

// The library writes decimals through the C library, in the numeric locale in force, which the
// toolkit takes from the desktop: under a comma-decimal locale the sheet would hold "4,5", which
// is no number in the file format. This thread writes with the C locale's decimals meanwhile.
class PointDecimals {
public:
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
class Escriptura {
public:
    Escriptura(const SheetModel& model, const fs::path& temporal, const fs::path& desti)
        : m_model(model)
        , m_desti(desti) {
        // Constant memory writes each row as soon as the next one starts; merges reaching
        // further down would write rows out of order, so such a sheet is kept whole instead.
        bool nomesUnaFila = true;
        for (const Rectangle& r : model.combinades())
            nomesUnaFila = nomesUnaFila && r.fila1 == r.fila2;
        const std::string carpeta = temporal.parent_path().string();
        lxw_workbook_options opcions{};
        opcions.constant_memory = nomesUnaFila ? LXW_TRUE : LXW_FALSE;
        opcions.tmpdir = const_cast<char*>(carpeta.c_str());
        m_llibre = workbook_new_opt(temporal.c_str(), &opcions);
        if (!m_llibre) errorEscriptura(desti, "no hi ha prou memòria");
        m_full = workbook_add_worksheet(m_llibre, "Full1");
        if (!m_full) errorEscriptura(desti, "no s'ha pogut afegir el full");
    }
    ~Escriptura() {
        if (m_llibre) workbook_close(m_llibre);
    }
    Escriptura(const Escriptura&) = delete;
    Escriptura& operator=(const Escriptura&) = delete;

    void escriure() {
        Formats formats(m_llibre);
        for (int c : m_model.columnesAmbPropietats()) {
            const FormatResolt f = m_model.formatColumna(c);
            comprovar(worksheet_set_column(m_full, lxw_col_t(c - 1), lxw_col_t(c - 1),
                                           m_model.ampladaColumna(c).value_or(LXW_DEF_COL_WIDTH),
                                           formats.obtenir({f})));
        }

        std::vector<Rectangle> combinades = m_model.combinades();
        std::sort(combinades.begin(), combinades.end(),
                  [](const Rectangle& a, const Rectangle& b) { return a.fila1 < b.fila1; });
        int darrera = m_model.darreraFila();
        int finalCombinades = 0;
        for (const Rectangle& r : combinades) {
            darrera = std::max(darrera, r.fila1);
            finalCombinades = std::max(finalCombinades, r.fila2);
        }

        auto dinsCombinada = [&](int f, int c) {
            for (const Rectangle& r : combinades)
                if (r.conte(f, c)) return true;
            return false;
        };

        std::size_t seguent = 0; // next merged area to write, by first row
        std::string net;
        for (int f = 1; f <= darrera; ++f) {
            if (m_model.filaAmbFormat(f))
                comprovar(worksheet_set_row(m_full, lxw_row_t(f - 1), LXW_DEF_ROW_HEIGHT,
                                            formats.obtenir({m_model.formatFila(f)})));
            const bool potTocarCombinada = f <= finalCombinades;
            m_model.perCadaCella(f, [&](int c) {
                if (potTocarCombinada && dinsCombinada(f, c)) return; // written with its area
                escriureCella(formats, f, c, net);
            });
            for (; seguent < combinades.size() && combinades[seguent].fila1 == f; ++seguent) {
                const Rectangle& r = combinades[seguent];
                lxw_format* format = formats.obtenir({m_model.format(r.fila1, r.columna1)});
                comprovar(worksheet_merge_range(m_full, lxw_row_t(r.fila1 - 1), lxw_col_t(r.columna1 - 1),
                                                lxw_row_t(r.fila2 - 1), lxw_col_t(r.columna2 - 1), "",
                                                format));
                escriureCella(formats, r.fila1, r.columna1, net);
            }
        }
    }

    // Closes the workbook: this is when the file is put together.
    void tancar() {
        lxw_workbook* llibre = m_llibre;
        m_llibre = nullptr;
        const lxw_error e = workbook_close(llibre);
        if (e != LXW_NO_ERROR) errorEscriptura(m_desti, motiuLlibreria(e));
    }

private:
    void comprovar(lxw_error e) {
        if (e != LXW_NO_ERROR) errorEscriptura(m_desti, motiuLlibreria(e));
    }

    void escriureCella(Formats& formats, int f, int c, std::string& net) {
        const lxw_row_t fila = lxw_row_t(f - 1);
        const lxw_col_t columna = lxw_col_t(c - 1);
        const std::string* text = m_model.valor(f, c);
        const ValorCella v = text ? InterpretarText(*text) : ValorCella{};
        ClauFormat clau{m_model.format(f, c)};
        switch (v.tipus) {
        case ValorCella::Tipus::Buit:
            if (lxw_format* format = formats.obtenir(clau))
                comprovar(worksheet_write_blank(m_full, fila, columna, format));
            return;
        case ValorCella::Tipus::Nombre:
            clau.decimals = v.decimals;
            clau.milers = v.milers;
            comprovar(worksheet_write_number(m_full, fila, columna, v.nombre, formats.obtenir(clau)));
            return;
        case ValorCella::Tipus::Text:
            net = TextPerFitxer(*text);
            comprovar(worksheet_write_string(m_full, fila, columna, net.c_str(), formats.obtenir(clau)));
            return;
        }
    }

    const SheetModel& m_model;
    fs::path m_desti;
    lxw_workbook* m_llibre = nullptr;
    lxw_worksheet* m_full = nullptr;
};

void sincronitzar(const fs::path& cami, int opcions) {
    const int fd = ::open(cami.c_str(), O_RDONLY | O_CLOEXEC | opcions);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Puts the finished file under its final name, or the next free one (-2, -3, ...) when another
// instance took it meanwhile; never over another file. Returns the name it took.
fs::path posarNom(const fs::path& temporal, const fs::path& desti) {
    for (int n = 1;; ++n) {
        const fs::path nom = NumberedName(desti, n);
        int e = 0;
        if (::renameat2(AT_FDCWD, temporal.c_str(), AT_FDCWD, nom.c_str(), RENAME_NOREPLACE) == 0) return nom;
        e = errno;
        if (e == EINVAL || e == ENOSYS) { // the file system cannot refuse to replace: a link can
            if (::link(temporal.c_str(), nom.c_str()) == 0) {
                ::unlink(temporal.c_str());
                return nom;
            }
            e = errno;
        }
        if (e != EEXIST || n >= 1000) errorEscriptura(desti, motiuSistema(e));
    }
}

// Our own hidden files left by a writing that was killed: ".Quotamira-....xlsx.XXXXXX", regular,
// ours, and not locked by a writing still going on (each writing holds a lock on its file).
void treureRestes(const fs::path& carpeta) {
    std::error_code e;
    for (fs::directory_iterator it(carpeta, e), fi; !e && it != fi; it.increment(e)) {
        const std::string nom = it->path().filename().string();
        const std::size_t sufix = nom.rfind(".xlsx.");
        if (!nom.starts_with(".Quotamira-") || sufix == std::string::npos || nom.size() - sufix != 12)
            continue;
        if (!std::all_of(nom.end() - 6, nom.end(), [](unsigned char c) { return std::isalnum(c); })) continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(it->path().c_str());
        ::close(fd);
    }
}

bool esContinuacioUtf8(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Length of the UTF-8 sequence starting at p, or 0 when it is not one.
std::size_t sequenciaUtf8(std::string_view t, std::size_t p) {
    const unsigned char c = static_cast<unsigned char>(t[p]);
    std::size_t n = c < 0x80                 ? 1
                    : c >= 0xC2 && c <= 0xDF ? 2
                    : c >= 0xE0 && c <= 0xEF ? 3
                    : c >= 0xF0 && c <= 0xF4 ? 4
                                             : 0;
    if (n == 0 || p + n > t.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if (!esContinuacioUtf8(static_cast<unsigned char>(t[p + k]))) return 0;
    const unsigned char d = static_cast<unsigned char>(t[p + 1 < t.size() ? p + 1 : p]);
    if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d > 0x9F) || (c == 0xF0 && d < 0x90) ||
        (c == 0xF4 && d > 0x8F))
        return 0; // overlong forms, surrogates, beyond U+10FFFF
    return n;
}

bool esHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool pareixEscapament(std::string_view t, std::size_t p) {
    if (p + 7 > t.size() || t[p] != '_' || t[p + 1] != 'x' || t[p + 6] != '_') return false;
    return esHex(t[p + 2]) && esHex(t[p + 3]) && esHex(t[p + 4]) && esHex(t[p + 5]);
}

} // namespace

bool IsUtf8(std::string_view text) {
    for (std::size_t p = 0; p < text.size();) {
        const std::size_t n = sequenciaUtf8(text, p);
        if (n == 0) return false;
        p += n;
    }
    return true;
}

std::string TextPerFitxer(std::string_view text) {
    bool net = true;
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 0x80 || c == '_' || (c < 0x20 && c != '\t' && c != '\n')) {
            net = false;
            break;
        }
    }
    if (net) return std::string(text);

    std::string r;
    r.reserve(text.size() + 8);
    char hex[8];
    for (std::size_t p = 0; p < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[p]);
        if (c == '_' && pareixEscapament(text, p)) {
            r += "_x005F_"; // the underscore itself, escaped
            ++p;
            continue;
        }
        if (c < 0x20 && c != '\t' && c != '\n') {
            std::snprintf(hex, sizeof hex, "_x%04X_", c);
            r += hex;
            ++p;
            continue;
        }
        const std::size_t n = sequenciaUtf8(text, p);
        if (n == 3 && c == 0xEF && text[p + 1] == '\xBF' &&
            (text[p + 2] == '\xBE' || text[p + 2] == '\xBF')) {
            r += text[p + 2] == '\xBE' ? "_xFFFE_" : "_xFFFF_"; // valid UTF-8, yet not allowed in XML
            p += 3;
        } else if (n == 0) {
            r += "\xEF\xBF\xBD";
            ++p;
        } else {
            r.append(text.substr(p, n));
            p += n;
        }
    }
    return r;
}

fs::path EscriureXlsx(const SheetModel& model, const fs::path& desti) {
    const fs::path carpeta = desti.parent_path().empty() ? fs::path(".") : desti.parent_path();
    struct stat st {};
    if (::stat(carpeta.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        errorEscriptura(desti, "la carpeta no existeix");
    treureRestes(carpeta);

    // A hidden name that does not end in .xlsx until the file is whole, locked while it is
    // written so that no other instance takes it for a leftover.
    std::string plantilla = (carpeta / ("." + desti.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(plantilla.data(), O_CLOEXEC);
    if (fd < 0) errorEscriptura(desti, motiuSistema(errno));
    ::flock(fd, LOCK_EX | LOCK_NB);
    const fs::path temporal = plantilla;
    try {
        {
            PointDecimals decimals;
            Escriptura escriptura(model, temporal, desti);
            escriptura.escriure();
            escriptura.tancar();
        }
        sincronitzar(temporal, 0);
        const fs::path escrit = posarNom(temporal, desti);
        ::close(fd);
        sincronitzar(carpeta, O_DIRECTORY);
        return escrit;
    } catch (...) {
        ::unlink(temporal.c_str());
        ::close(fd);
        throw;
    }
}

XlsxApplication::XlsxApplication(fs::path desti)
    : m_desti(std::move(desti)) {}

Workbook& XlsxApplication::afegirLlibre() {
    if (m_llibre) throw calc::ErrorAplicacio(kErrorDefinit, "Aquesta aplicació ja té un llibre.");
    m_llibre = true;
    return *this;
}

void XlsxApplication::aplicar(const Objectiu& objectiu, Membre membre, const Valor& valor) {
    if (m_escrit) throw calc::ErrorAplicacio(kErrorDefinit, "El llibre ja s'ha lliurat.");
    if (membre == Membre::Value && std::get<std::string>(valor).size() > kTextMax)
        throw calc::ErrorAplicacio(kErrorDefinit, "El text és massa llarg per a una cel·la (" +
                                                      std::to_string(kTextMax) + " caràcters com a màxim).");
    m_model.aplicar(objectiu, membre, valor);
}

void XlsxApplication::setVisible(bool visible) {
    if (!visible || m_escrit) return;
    m_desti = EscriureXlsx(m_model, m_desti);
    m_escrit = true;
}

} // namespace reports
