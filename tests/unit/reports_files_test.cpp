// The .xlsx back end and the workbook folder on a real file system: a file appears under its
// final name only when complete, never over another file, and a failure leaves nothing.
#include "reports_support.h"

#include "reports/report_frame.h"
#include "reports/workbook_folder.h"
#include "reports/xlsx_application.h"

#include "calc/errors.h"
#include "screens/step3_names.h"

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
using reportstest::errorNumber;
using reportstest::TemporaryFolder;

std::string content(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeSheet(XlsxApplication& app, int rows) {
    Worksheet& sheet = app.addWorkbook().firstSheet();
    sheet.range("A1:E1").set(Member::MergeCells, true);
    sheet.range("A1:E1").set(Member::Value, std::string("TÍTOL"));
    sheet.row(1).set(Member::FontBold, true);
    for (int f = 5; f < rows + 5; ++f) {
        sheet.cell(f, 1).set(Member::Value, std::to_string(f - 4));
        sheet.cell(f, 2).set(Member::Value, std::string("1234,56"));
    }
}

TEST(XlsxFile, IsSavedUnderItsNameOnly) {
    TemporaryFolder folder;
    const fs::path target = folder.path() / "llibre.xlsx";
    XlsxApplication app(target);
    writeSheet(app, 10);
    EXPECT_EQ(app.file(), "");
    EXPECT_TRUE(folder.files().empty()); // nothing until the application is shown
    app.setVisible(true);
    EXPECT_EQ(app.file(), target.string());
    EXPECT_EQ(folder.files(), std::vector<std::string>{"llibre.xlsx"});
    EXPECT_EQ(content(target).substr(0, 2), "PK");
    app.setVisible(true); // shown again: the same file, not a second one
    EXPECT_EQ(folder.files(), std::vector<std::string>{"llibre.xlsx"});
}

// A name taken meanwhile (another instance exporting in the same second) is never written
// over: the workbook takes the next free name, and tells which.
TEST(XlsxFile, NeverWritesOverAFileAlreadyThereButTakesTheNextName) {
    TemporaryFolder folder;
    const fs::path target = folder.path() / "llibre.xlsx";
    std::ofstream(target) << "de l'usuari";
    std::ofstream(folder.path() / "llibre-2.xlsx") << "d'una altra instància";
    XlsxApplication app(target);
    writeSheet(app, 3);
    app.setVisible(true);
    EXPECT_EQ(content(target), "de l'usuari");
    EXPECT_EQ(content(folder.path() / "llibre-2.xlsx"), "d'una altra instància");
    EXPECT_EQ(folder.files(), (std::vector<std::string>{"llibre-2.xlsx", "llibre-3.xlsx", "llibre.xlsx"}));
    EXPECT_EQ(app.file(), (folder.path() / "llibre-3.xlsx").string());
    EXPECT_EQ(content(app.file()).substr(0, 2), "PK");
}

// A writing killed half-way leaves its hidden file; the next workbook written into the folder
// removes it, but never the file of a writing still going on, nor anybody else's.
TEST(XlsxFile, LeftoversOfAnInterruptedWritingAreRemoved) {
    TemporaryFolder folder;
    const fs::path leftover = folder.path() / ".Quotamira-Pas3-2026-01-02-10.00.00.xlsx.Ab12Cd";
    const fs::path inProgress = folder.path() / ".Quotamira-Pas2-2026-01-02-10.00.01.xlsx.Zz99Yy";
    const std::string othersHidden = ".informe.xlsx.Ab12Cd";
    const std::string finished = "Quotamira-Pas1-2026-01-02-09.00.00.xlsx";
    for (const fs::path& p : {leftover, inProgress, folder.path() / othersHidden, folder.path() / finished})
        std::ofstream(p) << "PK mig escrit";
    const int fd = ::open(inProgress.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);

    XlsxApplication app(folder.path() / "Quotamira-Pas3-2026-01-02-11.00.00.xlsx");
    writeSheet(app, 3);
    app.setVisible(true);
    ::close(fd);
    EXPECT_EQ(folder.files(),
              (std::vector<std::string>{inProgress.filename().string(), othersHidden, finished,
                                        "Quotamira-Pas3-2026-01-02-11.00.00.xlsx"}));
}

TEST(XlsxFile, AMissingFolderIsToldWithTheErrorMessage) {
    TemporaryFolder folder;
    reportstest::TestPlatform platform;
    platform.folder = folder.path() / "no-hi-es";
    auto app = reportstest::TestApp(platform);
    generateReport(app->window(frmPaso3::kWindow));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "Error #  75 se generó por Rendalix\rNo s'ha pogut desar el full de càlcul " +
                  (platform.folder / "1-Pas3.xlsx").string() + ": la carpeta no existeix.");
    EXPECT_TRUE(platform.openWorkbooks.empty());
    EXPECT_TRUE(folder.files().empty());
}

TEST(XlsxFile, AnUnwritableFolderLeavesNothing) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    TemporaryFolder folder;
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    XlsxApplication app(folder.path() / "llibre.xlsx");
    writeSheet(app, 3);
    try {
        app.setVisible(true);
        ADD_FAILURE() << "written into a read-only folder";
    } catch (const calc::AppError& e) {
        EXPECT_EQ(e.number(), calc::errnum::kFileError);
        EXPECT_NE(std::string(e.what()).find("no hi ha permís"), std::string::npos) << e.what();
    }
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_TRUE(folder.files().empty());
}

// A disk that fills up while the file is written: the file size limit makes every write past
// it fail, as a full disk would.
TEST(XlsxFile, AFullDiskLeavesNoHalfWrittenFile) {
    TemporaryFolder folder;
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = before;
    limit.rlim_cur = 4 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    int number = 0;
    {
        XlsxApplication app(folder.path() / "gran.xlsx");
        writeSheet(app, 5000);
        number = errorNumber([&] { app.setVisible(true); });
    }
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, signal);
    EXPECT_EQ(number, calc::errnum::kFileError);
    EXPECT_TRUE(folder.files().empty());
}

TEST(XlsxFile, ATextTooLongForACellIsRefused) {
    TemporaryFolder folder;
    XlsxApplication app(folder.path() / "llibre.xlsx");
    Worksheet& sheet = app.addWorkbook().firstSheet();
    EXPECT_EQ(errorNumber([&] { sheet.cell(1, 1).set(Member::Value, std::string(32768, 'x')); }),
              kObjectDefinedError);
    EXPECT_EQ(errorNumber([&] { sheet.cell(1, 1).set(Member::Value, std::string(32767, 'x')); }), 0);
}

TEST(XlsxFile, TextsTheFormatCannotCarryAsTheyAre) {
    struct Case {
        std::string text, expected;
    };
    const Case cases[] = {
        {"Préstec  Personal 1", "Préstec  Personal 1"},
        {"a\tb\nc", "a\tb\nc"},
        {"a\rb", "a_x000D_b"},
        {std::string("a\x01") + "b", "a_x0001_b"},
        {"_x0041_", "_x005F_x0041_"},
        {"_x41_", "_x41_"},
        // An underscore whose escape would be closed by the next character's own escape
        {std::string("_x005F\x01"), "_x005F_x005F_x0001_"},
        {"_x0041\xEF\xBF\xBE", "_x005F_x0041_xFFFE_"},
        {"_x0041", "_x0041"},
        {"a_b", "a_b"},
        {"\xC3\x28", "\xEF\xBF\xBD("},                            // a lead byte without its continuation
        {"\xE2\x82\xAC", "\xE2\x82\xAC"},                         // €
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // a surrogate
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"a\xEF\xBF\xBE\xEF\xBF\xBF", "a_xFFFE__xFFFF_"}, // UTF-8 characters XML forbids
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(textForFile(c.text), c.expected);
    }
}

TEST(XlsxFile, FrameWritesTheFileAndHandsItToTheDesktop) {
    TemporaryFolder folder;
    reportstest::TestPlatform platform;
    platform.folder = folder.path();
    auto app = reportstest::TestApp(platform);
    core::Window& w = app->window(frmPaso3::kWindow);
    w.grid(frmPaso3::Grid2).fill(reportstest::calculatedSchedule(1000, 12, 3), 3);
    w.field(frmPaso3::txtPlazos2).setText("3");
    generateReport(w);
    EXPECT_EQ(platform.requestedPaths, std::vector<std::string>{"Pas3"});
    EXPECT_EQ(folder.files(), std::vector<std::string>{"1-Pas3.xlsx"});
    EXPECT_EQ(platform.openWorkbooks, std::vector<std::string>{(folder.path() / "1-Pas3.xlsx").string()});
    EXPECT_TRUE(platform.messages.empty());

    // A file that cannot be written: the error message, and no file.
    platform.folder = folder.path() / "no-hi-es";
    generateReport(w);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Error");
    EXPECT_EQ(folder.files(), std::vector<std::string>{"1-Pas3.xlsx"});
    EXPECT_EQ(platform.openWorkbooks.size(), 1u);
}

TEST(WorkbookFolder, IsCreatedPrivateAndRefusedOtherwise) {
    TemporaryFolder parent;
    const fs::path c = privateFolder(parent.path());
    EXPECT_EQ(c, parent.path() / ("quotamira-" + std::to_string(::geteuid())));
    struct stat st {};
    ASSERT_EQ(::lstat(c.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(privateFolder(parent.path()), c); // found again as it is

    ::chmod(c.c_str(), 0755);
    EXPECT_EQ(errorNumber([&] { privateFolder(parent.path()); }), calc::errnum::kFileError);
    fs::remove(c);

    TemporaryFolder other;
    fs::permissions(other.path(), fs::perms::owner_all, fs::perm_options::replace);
    fs::create_directory_symlink(other.path(), c);
    EXPECT_EQ(errorNumber([&] { privateFolder(parent.path()); }), calc::errnum::kFileError);
    fs::remove(c);

    std::ofstream(c) << "x";
    EXPECT_EQ(errorNumber([&] { privateFolder(parent.path()); }), calc::errnum::kFileError);
}

// The environment the folder is chosen from, put back as it was at the end.
class FolderEnvironment : public ::testing::Test {
protected:
    FolderEnvironment() {
        for (const char* name : {"TMPDIR", "XDG_RUNTIME_DIR"}) {
            const char* v = std::getenv(name);
            m_before.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
        }
        m_workingDirectory = fs::current_path();
    }
    ~FolderEnvironment() override {
        for (const auto& [name, v] : m_before) {
            if (v)
                ::setenv(name.c_str(), v->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        fs::current_path(m_workingDirectory);
    }
    static void setVariable(const char* name, const std::optional<fs::path>& v) {
        if (v)
            ::setenv(name, v->c_str(), 1);
        else
            ::unsetenv(name);
    }
    // A folder fit for workbooks: ours, mode 0700, absolute, and named in valid UTF-8.
    static void expectPrivate(const fs::path& c) {
        SCOPED_TRACE(c.string());
        struct stat st {};
        ASSERT_EQ(::lstat(c.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_uid, ::geteuid());
        EXPECT_EQ(st.st_mode & 07777, 0700u);
        EXPECT_TRUE(c.is_absolute());
        EXPECT_EQ(textForFile(c.string()), c.string());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_before;
    fs::path m_workingDirectory;
};

// Another user who creates the predictable name first blocks nothing: the folder is one nobody
// else can create in advance (the user's runtime folder when it is private, else a fresh one).
TEST_F(FolderEnvironment, AFolderAnotherUserCreatedFirstBlocksNoWorkbook) {
    TemporaryFolder temp;
    const fs::path locked = temp.path() / ("quotamira-" + std::to_string(::geteuid()));
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::all, fs::perm_options::replace);
    setVariable("TMPDIR", temp.path());
    setVariable("XDG_RUNTIME_DIR", std::nullopt);
    const fs::path c = privateFolder();
    expectPrivate(c);
    EXPECT_NE(c, locked);
    EXPECT_EQ(c.parent_path(), temp.path());
    EXPECT_EQ(privateFolder(), c); // the same folder for the whole run

    TemporaryFolder runtime;
    fs::permissions(runtime.path(), fs::perms::owner_all, fs::perm_options::replace);
    setVariable("XDG_RUNTIME_DIR", runtime.path());
    const fs::path r = privateFolder();
    expectPrivate(r);
    EXPECT_EQ(r.parent_path(), runtime.path());

    // A runtime folder others can enter is no private place: the temporary one is used instead.
    fs::permissions(runtime.path(), fs::perms::all, fs::perm_options::replace);
    const fs::path t = privateFolder();
    expectPrivate(t);
    EXPECT_EQ(t.parent_path(), temp.path());
}

// A relative temporary directory, or one whose name is not UTF-8, still gives an absolute folder
// the desktop can be handed.
TEST_F(FolderEnvironment, AnOddTemporaryDirectoryStillGivesAnAbsoluteFolder) {
    TemporaryFolder temp;
    setVariable("XDG_RUNTIME_DIR", std::nullopt);
    fs::current_path(temp.path());
    setVariable("TMPDIR", fs::path("."));
    const fs::path fromRelative = privateFolder();
    expectPrivate(fromRelative);
    EXPECT_EQ(fromRelative.parent_path(), temp.path());

    const fs::path noUtf8 = temp.path() / "tmp-\xff\xfe";
    fs::create_directory(noUtf8);
    setVariable("TMPDIR", noUtf8);
    const fs::path fromNonUtf8 = privateFolder();
    expectPrivate(fromNonUtf8);
    if (fromNonUtf8.parent_path() != temp.path()) fs::remove(fromNonUtf8); // made elsewhere for this test
}

TEST(WorkbookFolder, NamesCarryStepAndTimeNeverTwice) {
    const char* tz = std::getenv("TZ");
    const std::string tzBefore = tz ? tz : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    TemporaryFolder folder;
    // 2026-12-13 14:05:33 UTC
    const auto moment = std::chrono::system_clock::time_point(std::chrono::seconds(1797170733));
    const fs::path p1 = workbookPath(folder.path(), "Pas2", moment);
    EXPECT_EQ(p1, folder.path() / "Quotamira-Pas2-2026-12-13-14.05.33.xlsx");
    std::ofstream(p1) << "x";
    const fs::path p2 = workbookPath(folder.path(), "Pas2", moment);
    EXPECT_EQ(p2.filename(), "Quotamira-Pas2-2026-12-13-14.05.33-2.xlsx");
    std::ofstream(p2) << "x";
    EXPECT_EQ(workbookPath(folder.path(), "Pas2", moment).filename(),
              "Quotamira-Pas2-2026-12-13-14.05.33-3.xlsx");
    EXPECT_EQ(workbookPath(folder.path(), "Pas3", moment).filename(),
              "Quotamira-Pas3-2026-12-13-14.05.33.xlsx");
    if (tz)
        ::setenv("TZ", tzBefore.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

} // namespace
} // namespace reports
