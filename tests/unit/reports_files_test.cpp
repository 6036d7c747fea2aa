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
#include <fstream>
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

TEST(FitxerXlsx, NoSobreescriuUnFitxerQueJaHiEra) {
    CarpetaTemporal carpeta;
    const fs::path desti = carpeta.cami() / "llibre.xlsx";
    std::ofstream(desti) << "de l'usuari";
    XlsxApplication app(desti);
    escriureFull(app, 3);
    EXPECT_EQ(numeroError([&] { app.setVisible(true); }), calc::errnum::kFitxer);
    EXPECT_EQ(contingut(desti), "de l'usuari");
    EXPECT_EQ(carpeta.fitxers(), std::vector<std::string>{"llibre.xlsx"});
    EXPECT_EQ(app.fitxer(), "");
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
