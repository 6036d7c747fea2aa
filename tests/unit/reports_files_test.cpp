// The .xlsx back end and the workbook folder on a real file system: a file appears under its
// final name only when complete, never over another file, and a failure leaves nothing.
#include "reports_support.h"

#include "reports/report_frame.h"
#include "reports/workbook_folder.h"
#include "reports/xlsx_application.h"

#include "calc/errors.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace reports {
namespace {

namespace fs = std::filesystem;
using reportstest::CarpetaTemporal;
using reportstest::numeroError;

std::string contingut(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void escriureFull(XlsxApplication& app, int files) {
    Worksheet& full = app.afegirLlibre().primerFull();
    full.rang("A1:E1").set(Membre::MergeCells, true);
    full.rang("A1:E1").set(Membre::Value, std::string("TÍTOL"));
    full.fila(1).set(Membre::FontBold, true);
    for (int f = 5; f < files + 5; ++f) {
        full.cella(f, 1).set(Membre::Value, std::to_string(f - 4));
        full.cella(f, 2).set(Membre::Value, std::string("1234,56"));
    }
}

TEST(FitxerXlsx, EsDesaAmbElSeuNomINomesAmbAquell) {
    CarpetaTemporal carpeta;
    const fs::path desti = carpeta.cami() / "llibre.xlsx";
    XlsxApplication app(desti);
    escriureFull(app, 10);
    EXPECT_EQ(app.fitxer(), "");
    EXPECT_TRUE(carpeta.fitxers().empty()); // nothing until the application is shown
    app.setVisible(true);
    EXPECT_EQ(app.fitxer(), desti.string());
    EXPECT_EQ(carpeta.fitxers(), std::vector<std::string>{"llibre.xlsx"});
    EXPECT_EQ(contingut(desti).substr(0, 2), "PK");
    app.setVisible(true); // shown again: the same file, not a second one
    EXPECT_EQ(carpeta.fitxers(), std::vector<std::string>{"llibre.xlsx"});
}

// A name taken meanwhile (another instance exporting in the same second) is never written
// over: the workbook takes the next free name, and tells which.
TEST(FitxerXlsx, NoSobreescriuUnFitxerQueJaHiEraIPrenElNomSeguent) {
    CarpetaTemporal carpeta;
    const fs::path desti = carpeta.cami() / "llibre.xlsx";
    std::ofstream(desti) << "de l'usuari";
    std::ofstream(carpeta.cami() / "llibre-2.xlsx") << "d'una altra instància";
    XlsxApplication app(desti);
    escriureFull(app, 3);
    app.setVisible(true);
    EXPECT_EQ(contingut(desti), "de l'usuari");
    EXPECT_EQ(contingut(carpeta.cami() / "llibre-2.xlsx"), "d'una altra instància");
    EXPECT_EQ(carpeta.fitxers(), (std::vector<std::string>{"llibre-2.xlsx", "llibre-3.xlsx", "llibre.xlsx"}));
    EXPECT_EQ(app.fitxer(), (carpeta.cami() / "llibre-3.xlsx").string());
    EXPECT_EQ(contingut(app.fitxer()).substr(0, 2), "PK");
}

// A writing killed half-way leaves its hidden file; the next workbook written into the folder
// removes it, but never the file of a writing still going on, nor anybody else's.
TEST(FitxerXlsx, LesRestesDUnaEscripturaInterrompudaEsTreuen) {
    CarpetaTemporal carpeta;
    const fs::path resta = carpeta.cami() / ".Quotamira-Pas3-2026-01-02-10.00.00.xlsx.Ab12Cd";
    const fs::path enCurs = carpeta.cami() / ".Quotamira-Pas2-2026-01-02-10.00.01.xlsx.Zz99Yy";
    const std::string alie = ".informe.xlsx.Ab12Cd";
    const std::string acabat = "Quotamira-Pas1-2026-01-02-09.00.00.xlsx";
    for (const fs::path& p : {resta, enCurs, carpeta.cami() / alie, carpeta.cami() / acabat})
        std::ofstream(p) << "PK mig escrit";
    const int fd = ::open(enCurs.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);

    XlsxApplication app(carpeta.cami() / "Quotamira-Pas3-2026-01-02-11.00.00.xlsx");
    escriureFull(app, 3);
    app.setVisible(true);
    ::close(fd);
    EXPECT_EQ(carpeta.fitxers(), (std::vector<std::string>{enCurs.filename().string(), alie, acabat,
                                                           "Quotamira-Pas3-2026-01-02-11.00.00.xlsx"}));
}

TEST(FitxerXlsx, UnaCarpetaQueNoExisteixEsDiuAmbElMissatgeDError) {
    CarpetaTemporal carpeta;
    reportstest::PlataformaProva plataforma;
    plataforma.carpeta = carpeta.cami() / "no-hi-es";
    auto app = reportstest::AppProva(plataforma);
    GenerarInforme(app->window("frmPaso3"));
    ASSERT_EQ(plataforma.missatges.size(), 1u);
    EXPECT_EQ(plataforma.missatges[0].text,
              "Error #  75 se generó por Rendalix\rNo s'ha pogut desar el full de càlcul " +
                  (plataforma.carpeta / "1-Pas3.xlsx").string() + ": la carpeta no existeix.");
    EXPECT_TRUE(plataforma.llibresOberts.empty());
    EXPECT_TRUE(carpeta.fitxers().empty());
}

TEST(FitxerXlsx, UnaCarpetaOnNoEsPotEscriureNoDeixaRes) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    CarpetaTemporal carpeta;
    fs::permissions(carpeta.cami(), fs::perms::owner_read | fs::perms::owner_exec);
    XlsxApplication app(carpeta.cami() / "llibre.xlsx");
    escriureFull(app, 3);
    try {
        app.setVisible(true);
        ADD_FAILURE() << "written into a read-only folder";
    } catch (const calc::ErrorAplicacio& e) {
        EXPECT_EQ(e.numero(), calc::errnum::kFitxer);
        EXPECT_NE(std::string(e.what()).find("no hi ha permís"), std::string::npos) << e.what();
    }
    fs::permissions(carpeta.cami(), fs::perms::owner_all);
    EXPECT_TRUE(carpeta.fitxers().empty());
}

// A disk that fills up while the file is written: the file size limit makes every write past
// it fail, as a full disk would.
TEST(FitxerXlsx, UnDiscPleNoDeixaCapFitxerAMitges) {
    CarpetaTemporal carpeta;
    rlimit abans{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &abans), 0);
    auto senyal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = abans;
    limit.rlim_cur = 4 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    int numero = 0;
    {
        XlsxApplication app(carpeta.cami() / "gran.xlsx");
        escriureFull(app, 5000);
        numero = numeroError([&] { app.setVisible(true); });
    }
    ::setrlimit(RLIMIT_FSIZE, &abans);
    std::signal(SIGXFSZ, senyal);
    EXPECT_EQ(numero, calc::errnum::kFitxer);
    EXPECT_TRUE(carpeta.fitxers().empty());
}

TEST(FitxerXlsx, UnTextMassaLlargPerAUnaCellaEsRefusaEnLAjust) {
    CarpetaTemporal carpeta;
    XlsxApplication app(carpeta.cami() / "llibre.xlsx");
    Worksheet& full = app.afegirLlibre().primerFull();
    EXPECT_EQ(numeroError([&] { full.cella(1, 1).set(Membre::Value, std::string(32768, 'x')); }),
              kErrorDefinit);
    EXPECT_EQ(numeroError([&] { full.cella(1, 1).set(Membre::Value, std::string(32767, 'x')); }), 0);
}

TEST(FitxerXlsx, TextsQueElFormatNoPotPortarTalCom) {
    struct Cas {
        std::string text, esperat;
    };
    const Cas casos[] = {
        {"Préstec  Personal 1", "Préstec  Personal 1"},
        {"a\tb\nc", "a\tb\nc"},
        {"a\rb", "a_x000D_b"},
        {std::string("a\x01") + "b", "a_x0001_b"},
        {"_x0041_", "_x005F_x0041_"},
        {"_x41_", "_x41_"},
        {"a_b", "a_b"},
        {"\xC3\x28", "\xEF\xBF\xBD("},                            // a lead byte without its continuation
        {"\xE2\x82\xAC", "\xE2\x82\xAC"},                         // €
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // a surrogate
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"a\xEF\xBF\xBE\xEF\xBF\xBF", "a_xFFFE__xFFFF_"}, // UTF-8 characters XML forbids
    };
    for (const Cas& c : casos) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextPerFitxer(c.text), c.esperat);
    }
}

TEST(FitxerXlsx, ElMarcEscriuElFitxerIElDonaAlEscriptori) {
    CarpetaTemporal carpeta;
    reportstest::PlataformaProva plataforma;
    plataforma.carpeta = carpeta.cami();
    auto app = reportstest::AppProva(plataforma);
    core::Window& w = app->window("frmPaso3");
    w.grid("Grid2").omplir(reportstest::QuadreCalculat(1000, 12, 3), 3);
    w.field("txtPlazos2").setText("3");
    GenerarInforme(w);
    EXPECT_EQ(plataforma.rutesDemanades, std::vector<std::string>{"Pas3"});
    EXPECT_EQ(carpeta.fitxers(), std::vector<std::string>{"1-Pas3.xlsx"});
    EXPECT_EQ(plataforma.llibresOberts, std::vector<std::string>{(carpeta.cami() / "1-Pas3.xlsx").string()});
    EXPECT_TRUE(plataforma.missatges.empty());

    // A file that cannot be written: the error message, and no file.
    plataforma.carpeta = carpeta.cami() / "no-hi-es";
    GenerarInforme(w);
    ASSERT_EQ(plataforma.missatges.size(), 1u);
    EXPECT_EQ(plataforma.missatges[0].titol, "Error");
    EXPECT_EQ(carpeta.fitxers(), std::vector<std::string>{"1-Pas3.xlsx"});
    EXPECT_EQ(plataforma.llibresOberts.size(), 1u);
}

TEST(CarpetaDeLlibres, EsCreaPrivadaIEsRefusaSiNoHoEs) {
    CarpetaTemporal pare;
    const fs::path c = CarpetaPrivada(pare.cami());
    EXPECT_EQ(c, pare.cami() / ("quotamira-" + std::to_string(::geteuid())));
    struct stat st {};
    ASSERT_EQ(::lstat(c.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(CarpetaPrivada(pare.cami()), c); // found again as it is

    ::chmod(c.c_str(), 0755);
    EXPECT_EQ(numeroError([&] { CarpetaPrivada(pare.cami()); }), calc::errnum::kFitxer);
    fs::remove(c);

    CarpetaTemporal altra;
    fs::permissions(altra.cami(), fs::perms::owner_all, fs::perm_options::replace);
    fs::create_directory_symlink(altra.cami(), c);
    EXPECT_EQ(numeroError([&] { CarpetaPrivada(pare.cami()); }), calc::errnum::kFitxer);
    fs::remove(c);

    std::ofstream(c) << "x";
    EXPECT_EQ(numeroError([&] { CarpetaPrivada(pare.cami()); }), calc::errnum::kFitxer);
}

// The environment the folder is chosen from, put back as it was at the end.
class EntornCarpeta : public ::testing::Test {
protected:
    EntornCarpeta() {
        for (const char* nom : {"TMPDIR", "XDG_RUNTIME_DIR"}) {
            const char* v = std::getenv(nom);
            m_abans.emplace_back(nom, v ? std::optional<std::string>(v) : std::nullopt);
        }
        m_directori = fs::current_path();
    }
    ~EntornCarpeta() override {
        for (const auto& [nom, v] : m_abans) {
            if (v)
                ::setenv(nom.c_str(), v->c_str(), 1);
            else
                ::unsetenv(nom.c_str());
        }
        fs::current_path(m_directori);
    }
    static void posar(const char* nom, const std::optional<fs::path>& v) {
        if (v)
            ::setenv(nom, v->c_str(), 1);
        else
            ::unsetenv(nom);
    }
    // A folder fit for workbooks: ours, mode 0700, absolute, and named in valid UTF-8.
    static void esPrivada(const fs::path& c) {
        SCOPED_TRACE(c.string());
        struct stat st {};
        ASSERT_EQ(::lstat(c.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_uid, ::geteuid());
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        EXPECT_TRUE(c.is_absolute());
        EXPECT_EQ(TextPerFitxer(c.string()), c.string());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_abans;
    fs::path m_directori;
};

// Another user who creates the predictable name first blocks nothing: the folder is one nobody
// else can create in advance (the session's runtime folder when it is private, else a fresh one).
TEST_F(EntornCarpeta, UnaCarpetaCreadaAbansPerUnAltreNoBloquejaElsLlibres) {
    CarpetaTemporal temp;
    const fs::path bloquejada = temp.cami() / ("quotamira-" + std::to_string(::geteuid()));
    fs::create_directory(bloquejada);
    fs::permissions(bloquejada, fs::perms::all, fs::perm_options::replace);
    posar("TMPDIR", temp.cami());
    posar("XDG_RUNTIME_DIR", std::nullopt);
    const fs::path c = CarpetaPrivada();
    esPrivada(c);
    EXPECT_NE(c, bloquejada);
    EXPECT_EQ(c.parent_path(), temp.cami());
    EXPECT_EQ(CarpetaPrivada(), c); // the same folder for the whole run

    CarpetaTemporal runtime;
    fs::permissions(runtime.cami(), fs::perms::owner_all, fs::perm_options::replace);
    posar("XDG_RUNTIME_DIR", runtime.cami());
    const fs::path r = CarpetaPrivada();
    esPrivada(r);
    EXPECT_EQ(r.parent_path(), runtime.cami());

    // A runtime folder others can enter is no private place: the temporary one is used instead.
    fs::permissions(runtime.cami(), fs::perms::all, fs::perm_options::replace);
    const fs::path t = CarpetaPrivada();
    esPrivada(t);
    EXPECT_EQ(t.parent_path(), temp.cami());
}

// A relative temporary directory, or one whose name is not UTF-8, still gives an absolute folder
// the desktop can be handed.
TEST_F(EntornCarpeta, UnDirectoriTemporalEstranyDonaUnaCarpetaAbsoluta) {
    CarpetaTemporal temp;
    posar("XDG_RUNTIME_DIR", std::nullopt);
    fs::current_path(temp.cami());
    posar("TMPDIR", fs::path("."));
    const fs::path relatiu = CarpetaPrivada();
    esPrivada(relatiu);
    EXPECT_EQ(relatiu.parent_path(), temp.cami());

    const fs::path noUtf8 = temp.cami() / "tmp-\xff\xfe";
    fs::create_directory(noUtf8);
    posar("TMPDIR", noUtf8);
    const fs::path enUtf8 = CarpetaPrivada();
    esPrivada(enUtf8);
    if (enUtf8.parent_path() != temp.cami()) fs::remove(enUtf8); // made elsewhere for this test
}

TEST(CarpetaDeLlibres, NomsAmbElPasILHoraSenseRepetir) {
    const char* tz = std::getenv("TZ");
    const std::string tzAbans = tz ? tz : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    CarpetaTemporal carpeta;
    // 2026-12-13 14:05:33 UTC
    const auto moment = std::chrono::system_clock::time_point(std::chrono::seconds(1797170733));
    const fs::path p1 = RutaLlibre(carpeta.cami(), "Pas2", moment);
    EXPECT_EQ(p1, carpeta.cami() / "Quotamira-Pas2-2026-12-13-14.05.33.xlsx");
    std::ofstream(p1) << "x";
    const fs::path p2 = RutaLlibre(carpeta.cami(), "Pas2", moment);
    EXPECT_EQ(p2.filename(), "Quotamira-Pas2-2026-12-13-14.05.33-2.xlsx");
    std::ofstream(p2) << "x";
    EXPECT_EQ(RutaLlibre(carpeta.cami(), "Pas2", moment).filename(),
              "Quotamira-Pas2-2026-12-13-14.05.33-3.xlsx");
    EXPECT_EQ(RutaLlibre(carpeta.cami(), "Pas3", moment).filename(),
              "Quotamira-Pas3-2026-12-13-14.05.33.xlsx");
    if (tz)
        ::setenv("TZ", tzAbans.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

} // namespace
} // namespace reports
