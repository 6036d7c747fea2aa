// Saving the files the user asks for: the household file, a workbook copy and a PDF, the one way
// all three are saved. Through the user's symbolic link (the link stays, the file it points at
// gets the content, owner-only); into a read-only folder and onto a full disk (a message, the old
// file as it was, nothing left beside it); never through a link another user planted in a shared
// sticky folder. What a killed save left is removed, and nothing a user made.
#include "calc/loan.h"
#include "household/household_file.h"
#include "shell/paper/documents.h"
#include "shell/qt_platform.h"
#include "support/household_sample.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Writer { Household, WorkbookCopy, Pdf };
// What is found beside the file being saved.
enum class Planted { File, Link, SecondName, Locked, OtherUsers };

// Somebody else: the owner of planted links, and who runs where root could write anyway.
constexpr uid_t kOtherUser = 65534;

const QByteArray kOld = "el fitxer d'abans";

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no es pot llegir)");
}

bool put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

mode_t modeOf(const QString& path) {
    struct stat info {};
    return ::stat(encoded(path).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(07777);
}

QString linkTarget(const QString& path) {
    char target[4096];
    const ssize_t length = ::readlink(encoded(path).constData(), target, sizeof target);
    return length < 0 ? QString() : QFile::decodeName(QByteArray(target, length));
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// The workbook the program wrote in its private folder, which "Desa el full de càlcul com a..."
// copies whole; more than a kibibyte, as every writer's content is.
QByteArray workbookBytes() {
    return QByteArray("PK\x03\x04", 4) + QByteArray(8192, 'w');
}

QString suffixOf(Writer writer) {
    switch (writer) {
    case Writer::Household:
        return QStringLiteral(".quotamira");
    case Writer::WorkbookCopy:
        return QStringLiteral(".xlsx");
    case Writer::Pdf:
        return QStringLiteral(".pdf");
    }
    return {};
}

// How the saved file starts.
QByteArray beginningOf(Writer writer) {
    switch (writer) {
    case Writer::Household:
        return "{";
    case Writer::WorkbookCopy:
        return workbookBytes();
    case Writer::Pdf:
        return "%PDF-";
    }
    return {};
}

// What the user is told when `writer` could not save `path` for `reason`.
QString failure(Writer writer, const QString& path, const QString& reason) {
    switch (writer) {
    case Writer::Household:
        return QStringLiteral("No s'ha pogut desar el fitxer «%1». %2").arg(path, reason);
    case Writer::WorkbookCopy:
        return QStringLiteral("No s'ha pogut desar el full de càlcul «%1». %2").arg(path, reason);
    case Writer::Pdf:
        return QStringLiteral("No s'ha pogut desar el PDF a «%1». %2").arg(path, reason);
    }
    return {};
}

shell::paper::PrintDocument pdfDocument() {
    shell::paper::ScheduleReport report;
    report.heading = {QStringLiteral("QUOTAMIRA"), QStringLiteral("Pas 3 · Préstec personal"),
                      QDate(2025, 3, 12)};
    const calc::Instalment c = calc::CuotaMensual(6000, 7.5, 12);
    report.instalment = c.q;
    report.schedule = calc::CuadroAmortizacion(6000, c.i, c.q, 12);
    return scheduleDocument(report);
}

// Runs as somebody else, not root, while it lives: root may write into any folder.
class AsOtherUser {
public:
    AsOtherUser()
        : m_switched(::setegid(kOtherUser) == 0 && ::seteuid(kOtherUser) == 0) {}
    ~AsOtherUser() {
        if (::seteuid(0) != 0 || ::setegid(0) != 0) std::abort();
    }
    AsOtherUser(const AsOtherUser&) = delete;
    AsOtherUser& operator=(const AsOtherUser&) = delete;
    bool switched() const { return m_switched; }

private:
    bool m_switched;
};

} // namespace

Q_DECLARE_METATYPE(Writer)
Q_DECLARE_METATYPE(Planted)

class SavingTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_workbookFolder; // where the copied workbook was written first

    // Saves the writer's content at path as the user's command does: empty when saved, otherwise
    // the message the user sees.
    QString save(Writer writer, const QString& path) {
        switch (writer) {
        case Writer::Household: {
            const household::HouseholdSchema schema = testsupport::screensSchema();
            return household::writeHouseholdFile(path, testsupport::fullHousehold(schema, "12"), schema);
        }
        case Writer::WorkbookCopy: {
            shell::QtPlatform platform;
            const QString written = m_workbookFolder.filePath(QStringLiteral("1.xlsx"));
            return QString::fromStdString(platform.copyWorkbook(written.toStdString(), path.toStdString()));
        }
        case Writer::Pdf: {
            const shell::paper::PrintOutcome outcome = shell::paper::savePdf(pdfDocument(), path);
            return outcome.ok() ? QString() : outcome.reason;
        }
        }
        return {};
    }

    // The same where a file may not grow beyond a kibibyte: the write fails part-way with EFBIG,
    // as on a full disk.
    QString saveBeyondTheFileSizeLimit(Writer writer, const QString& path) {
        rlimit saved{};
        if (::getrlimit(RLIMIT_FSIZE, &saved) != 0) return QStringLiteral("(sense límit)");
        auto* const handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 1024;
        const bool limited = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
        const QString message = limited ? save(writer, path) : QStringLiteral("(sense límit)");
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, handler);
        return message;
    }

    static void addWriterRows() {
        QTest::addColumn<Writer>("writer");
        QTest::newRow("household file") << Writer::Household;
        QTest::newRow("workbook copy") << Writer::WorkbookCopy;
        QTest::newRow("PDF") << Writer::Pdf;
    }

private slots:
    void initTestCase() {
        QVERIFY(put(m_workbookFolder.filePath(QStringLiteral("1.xlsx")), workbookBytes()));
        // Readable by whoever a test runs as.
        QVERIFY(QFile::setPermissions(m_workbookFolder.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                                   QFile::ExeOwner | QFile::ReadOther |
                                                                   QFile::ExeOther));
        QVERIFY(QFile::setPermissions(m_workbookFolder.filePath(QStringLiteral("1.xlsx")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    }

    void throughTheUsersLink_data() { addWriterRows(); }
    // The link stays a link and the file it points at gets the content, readable by its owner
    // only, whatever the umask and the old file's mode said.
    void throughTheUsersLink() {
        QFETCH(Writer, writer);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("desats")));
        const QString target = dir.filePath(QStringLiteral("desats/llar") + suffixOf(writer));
        const QString link = dir.filePath(QStringLiteral("enllaç") + suffixOf(writer));
        QVERIFY(put(target, kOld));
        QVERIFY(::chmod(encoded(target).constData(), 0644) == 0);
        const QString relative = QStringLiteral("desats/llar") + suffixOf(writer);
        QVERIFY(::symlink(encoded(relative).constData(), encoded(link).constData()) == 0);

        const mode_t umask = ::umask(022);
        const QString message = save(writer, link);
        ::umask(umask);

        QCOMPARE(message, QString());
        QCOMPARE(linkTarget(link), relative);
        QVERIFY2(bytesOf(target).startsWith(beginningOf(writer)), bytesOf(target).left(40).constData());
        QCOMPARE(modeOf(target), mode_t(0600));
        QCOMPARE(entries(dir.path()), (QStringList{QStringLiteral("desats"), QFileInfo(link).fileName()}));
        QCOMPARE(entries(dir.filePath(QStringLiteral("desats"))), QStringList{QFileInfo(target).fileName()});
    }

    void aReadOnlyFolderKeepsTheOldFile_data() { addWriterRows(); }
    void aReadOnlyFolderKeepsTheOldFile() {
        QFETCH(Writer, writer);
        QTemporaryDir dir;
        const bool root = ::geteuid() == 0;
        const QString folder = dir.filePath(QStringLiteral("només-lectura"));
        const QString file = folder + QStringLiteral("/llar") + suffixOf(writer);
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("només-lectura")));
        QVERIFY(put(file, kOld));
        if (root) {
            QVERIFY(::chmod(encoded(dir.path()).constData(), 0755) == 0);
            QVERIFY(::chown(encoded(folder).constData(), kOtherUser, kOtherUser) == 0);
            QVERIFY(::chown(encoded(file).constData(), kOtherUser, kOtherUser) == 0);
        }
        QVERIFY(::chmod(encoded(folder).constData(), 0555) == 0);
        auto writable = qScopeGuard([&] { ::chmod(encoded(folder).constData(), 0755); });

        QString message;
        {
            std::optional<AsOtherUser> other;
            if (root) {
                other.emplace();
                QVERIFY(other->switched());
            }
            message = save(writer, file);
        }
        QCOMPARE(message, failure(writer, file, QStringLiteral("No hi té permís.")));
        QCOMPARE(bytesOf(file), kOld);
        QCOMPARE(entries(folder), QStringList{QFileInfo(file).fileName()});
    }

    void aFullDiskKeepsTheOldFile_data() { addWriterRows(); }
    // A small file system filled up where we may mount one; otherwise the file-size limit, which
    // fails the write part-way as a full disk does.
    void aFullDiskKeepsTheOldFile() {
        QFETCH(Writer, writer);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("disc"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("disc")));
        const bool mounted = ::geteuid() == 0 && ::mount("tmpfs", encoded(folder).constData(), "tmpfs", 0,
                                                         "size=256k,mode=0700") == 0;
        auto unmount = qScopeGuard([&] {
            if (mounted) ::umount2(encoded(folder).constData(), MNT_DETACH);
        });
        const QString file = folder + QStringLiteral("/llar") + suffixOf(writer);
        QVERIFY(put(file, kOld));

        QString message;
        QString reason;
        if (mounted) {
            QFile filler(folder + QStringLiteral("/ple"));
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size()) {
            }
            filler.close();
            message = save(writer, file);
            reason = QStringLiteral("El disc és ple.");
        } else {
            message = saveBeyondTheFileSizeLimit(writer, file);
            reason = QStringLiteral("El fitxer no hi cap.");
        }
        QCOMPARE(message, failure(writer, file, reason));
        QCOMPARE(bytesOf(file), kOld);
        QStringList expected{QFileInfo(file).fileName()};
        if (mounted) expected << QStringLiteral("ple");
        expected.sort();
        QCOMPARE(entries(folder), expected);
    }

    void aNewNameInASharedFolder_data() { addWriterRows(); }
    // While a new name in a sticky folder everybody may write is saved, an empty file of ours holds
    // the name, so that nobody can put a link there meanwhile; a failed save leaves no such file.
    void aNewNameInASharedFolder() {
        QFETCH(Writer, writer);
        QTemporaryDir dir;
        const QString shared = dir.filePath(QStringLiteral("compartida"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("compartida")));
        QVERIFY(::chmod(encoded(shared).constData(), 01777) == 0);
        const QString file = shared + QStringLiteral("/nou") + suffixOf(writer);

        QCOMPARE(saveBeyondTheFileSizeLimit(writer, file),
                 failure(writer, file, QStringLiteral("El fitxer no hi cap.")));
        QCOMPARE(entries(shared), QStringList());

        QCOMPARE(save(writer, file), QString());
        QVERIFY(bytesOf(file).startsWith(beginningOf(writer)));
        QCOMPARE(modeOf(file), mode_t(0600));
        QCOMPARE(entries(shared), QStringList{QFileInfo(file).fileName()});
    }

    // In a sticky folder everybody may write, another user can plant a link to one of our files;
    // as the kernel's own protection does, a link there is followed only when it is ours or the
    // folder owner's. Elsewhere a link is followed whoever made it.
    void aLinkInASharedFolder_data() {
        QTest::addColumn<Writer>("writer");
        QTest::addColumn<bool>("linkOfOther");   // the link is another user's, not ours
        QTest::addColumn<bool>("folderOfOther"); // the folder is another user's, not ours
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<bool>("onTheWay"); // the link is a folder on the way, not the file
        QTest::addColumn<bool>("followed");
        for (Writer w : {Writer::Household, Writer::WorkbookCopy, Writer::Pdf})
            QTest::addRow("another user's link, %s", w == Writer::Household      ? "household file"
                                                     : w == Writer::WorkbookCopy ? "workbook copy"
                                                                                 : "PDF")
                << w << true << false << 01777 << false << false;
        QTest::newRow("another user's link to a folder on the way")
            << Writer::Household << true << false << 01777 << true << false;
        QTest::newRow("our own link") << Writer::Household << false << false << 01777 << false << true;
        QTest::newRow("the folder owner's link")
            << Writer::Household << true << true << 01777 << false << true;
        QTest::newRow("a folder that is not sticky")
            << Writer::Household << true << false << 0777 << false << true;
        QTest::newRow("a sticky folder only its owner writes")
            << Writer::Household << true << false << 01755 << false << true;
    }
    void aLinkInASharedFolder() {
        QFETCH(Writer, writer);
        QFETCH(bool, linkOfOther);
        QFETCH(bool, folderOfOther);
        QFETCH(int, folderMode);
        QFETCH(bool, onTheWay);
        QFETCH(bool, followed);
        if (::geteuid() != 0) QSKIP("making another user's link needs root");
        QTemporaryDir dir;
        const QString shared = dir.filePath(QStringLiteral("compartida"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("compartida")));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("meva")));
        const QString victim = dir.filePath(QStringLiteral("meva/llar") + suffixOf(writer));
        QVERIFY(put(victim, kOld));
        const QString link =
            shared + (onTheWay ? QStringLiteral("/carpeta") : QStringLiteral("/informe") + suffixOf(writer));
        const QString pointsAt = onTheWay ? dir.filePath(QStringLiteral("meva")) : victim;
        const QString saved = onTheWay ? link + QStringLiteral("/llar") + suffixOf(writer) : link;
        QVERIFY(::symlink(encoded(pointsAt).constData(), encoded(link).constData()) == 0);
        if (linkOfOther) QVERIFY(::lchown(encoded(link).constData(), kOtherUser, kOtherUser) == 0);
        if (folderOfOther) QVERIFY(::chown(encoded(shared).constData(), kOtherUser, kOtherUser) == 0);
        QVERIFY(::chmod(encoded(shared).constData(), mode_t(folderMode)) == 0);

        const QString message = save(writer, saved);

        QCOMPARE(linkTarget(link), pointsAt);
        QCOMPARE(entries(shared), QStringList{QFileInfo(link).fileName()});
        if (followed) {
            QCOMPARE(message, QString());
            QVERIFY(bytesOf(victim).startsWith(beginningOf(writer)));
        } else {
            QCOMPARE(message, failure(writer, saved,
                                      QStringLiteral("«%1» és un enllaç simbòlic d'un altre usuari en una "
                                                     "carpeta compartida: no se segueix, perquè podria fer "
                                                     "sobreescriure un altre fitxer.")
                                          .arg(link)));
            QCOMPARE(bytesOf(victim), kOld);
        }
        QCOMPARE(entries(dir.filePath(QStringLiteral("meva"))), QStringList{QFileInfo(victim).fileName()});
    }

    // A save that was killed can leave its temporary file beside the name it was saving; the
    // next save of that name removes it, and nothing else.
    void leftoversOfAKilledSave_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("mode");
        QTest::addColumn<Planted>("planted");
        QTest::addColumn<bool>("removed");
        const QString temporary = QStringLiteral("llar.quotamira.AbCdEf");
        const QString earlier = QStringLiteral(".quotamira-Ab12Cd");
        QTest::newRow("a temporary file being written") << temporary << 0 << Planted::File << true;
        QTest::newRow("an earlier version's hidden file") << earlier << 0600 << Planted::File << true;
        QTest::newRow("a save still going on") << temporary << 0 << Planted::Locked << false;
        QTest::newRow("the user's copy")
            << QStringLiteral("llar.quotamira.backup") << 0600 << Planted::File << false;
        QTest::newRow("digits are not in the temporary name")
            << QStringLiteral("llar.quotamira.Ab12Cd") << 0 << Planted::File << false;
        QTest::newRow("another name's temporary file")
            << QStringLiteral("altre.quotamira.AbCdEf") << 0 << Planted::File << false;
        QTest::newRow("an earlier version's name, readable by others")
            << earlier << 0644 << Planted::File << false;
        QTest::newRow("an earlier version's name, one letter short")
            << QStringLiteral(".quotamira-Ab12C") << 0600 << Planted::File << false;
        QTest::newRow("a symbolic link") << temporary << 0 << Planted::Link << false;
        QTest::newRow("a file with a second name") << temporary << 0 << Planted::SecondName << false;
        QTest::newRow("another user's") << earlier << 0600 << Planted::OtherUsers << false;
    }
    void leftoversOfAKilledSave() {
        QFETCH(QString, name);
        QFETCH(int, mode);
        QFETCH(Planted, planted);
        QFETCH(bool, removed);
        if (planted == Planted::OtherUsers && ::geteuid() != 0) QSKIP("another user's file needs root");
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("llar.quotamira"));
        const QString path = dir.filePath(name);
        const QString elsewhere = dir.filePath(QStringLiteral("altre-lloc"));
        QVERIFY(put(elsewhere, kOld));
        QFile locked(path);
        switch (planted) {
        case Planted::Link:
            QVERIFY(::symlink("altre-lloc", encoded(path).constData()) == 0);
            break;
        case Planted::SecondName:
            QVERIFY(::link(encoded(elsewhere).constData(), encoded(path).constData()) == 0);
            break;
        case Planted::Locked:
            QVERIFY(put(path, kOld));
            QVERIFY(locked.open(QIODevice::ReadOnly));
            QVERIFY(::flock(locked.handle(), LOCK_EX | LOCK_NB) == 0);
            break;
        case Planted::OtherUsers:
            QVERIFY(put(path, kOld));
            QVERIFY(::chown(encoded(path).constData(), kOtherUser, kOtherUser) == 0);
            break;
        case Planted::File:
            QVERIFY(put(path, kOld));
            break;
        }
        if (planted != Planted::Link) QVERIFY(::chmod(encoded(path).constData(), mode_t(mode)) == 0);

        QCOMPARE(save(Writer::Household, file), QString());

        QCOMPARE(QFileInfo(path).exists() || QFileInfo(path).isSymLink(), !removed);
        QVERIFY(::chmod(encoded(elsewhere).constData(), 0600) == 0); // a second name shares its mode
        QCOMPARE(bytesOf(elsewhere), kOld);
    }
};

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SavingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "saving_test.moc"
