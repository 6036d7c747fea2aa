#include "safe_save.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace files {

QString reasonOf(int error) {
    switch (error) {
    case ENOENT:
        return QCoreApplication::translate("Quotamira", "La carpeta no existeix.");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("Quotamira", "No hi té permís.");
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("Quotamira", "El disc és ple.");
    case EFBIG:
        return QCoreApplication::translate("Quotamira", "El fitxer no hi cap.");
    case EROFS:
        return QCoreApplication::translate("Quotamira", "El disc és només de lectura.");
    case EISDIR:
        return QCoreApplication::translate("Quotamira", "Ja hi ha una carpeta amb aquest nom.");
    case ENOTDIR:
        return QCoreApplication::translate("Quotamira", "Una part del camí no és una carpeta.");
    case ENAMETOOLONG:
        return QCoreApplication::translate("Quotamira", "El nom és massa llarg.");
    case ELOOP:
        return QCoreApplication::translate("Quotamira", "El camí passa per massa enllaços simbòlics.");
    case EIO:
        return QCoreApplication::translate("Quotamira", "El disc ha donat un error de lectura o escriptura.");
    case EMLINK:
        return QCoreApplication::translate("Quotamira", "El fitxer o la carpeta ja tenen massa enllaços.");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate(
            "Quotamira", "Hi ha massa fitxers oberts alhora; tanqui'n algun i torni-ho a provar.");
    case EBUSY:
    case ETXTBSY:
        return QCoreApplication::translate("Quotamira", "El fitxer està en ús.");
    case EEXIST:
        return QCoreApplication::translate("Quotamira", "Ja hi ha un fitxer amb aquest nom.");
    default:
        return QCoreApplication::translate("Quotamira", "El sistema ha donat l'error número %1.").arg(error);
    }
}

namespace {

// As many links as the kernel follows in one path.
constexpr int kMaxLinks = 40;
// The content reaches the file in pieces of this size.
constexpr qsizetype kChunk = 64 * 1024;

// While it is written, the temporary file has no permission bits at all (the open descriptor
// writes regardless); it becomes 0600 just before it takes the name. Nobody gives a file of theirs
// mode 0000, so that marks what a killed save left behind.
constexpr mode_t kWritingMode = 0;
constexpr mode_t kSavedMode = S_IRUSR | S_IWUSR;

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

QByteArray baseNameOf(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

// Whether the kernel's protection of sticky folders lets us follow this link (fs.protected_symlinks):
// ours, or outside a sticky folder everybody may write, or owned by that folder's owner.
bool mayFollow(const struct stat& link, const struct stat& folder) {
    if (link.st_uid == ::geteuid()) return true;
    if ((folder.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH)) return true;
    return link.st_uid == folder.st_uid;
}

QString refusedLink(const QByteArray& link) {
    return QCoreApplication::translate(
               "Quotamira", "«%1» és un enllaç simbòlic d'un altre usuari en una carpeta compartida: no "
                            "se segueix, perquè podria fer sobreescriure un altre fitxer.")
        .arg(QFile::decodeName(link));
}

// Where a path leads, every symbolic link on the way followed: an absolute name without links
// (its last part may not exist yet), or why it cannot be written through.
struct Target {
    QByteArray path;
    QString problem;
};

Target resolve(const QByteArray& name) {
    std::deque<QByteArray> pending;
    auto pushFront = [&pending](const QByteArray& path) {
        const QList<QByteArray> parts = path.split('/');
        for (auto part = parts.rbegin(); part != parts.rend(); ++part)
            if (!part->isEmpty()) pending.push_front(*part);
    };
    QByteArray current; // without a trailing slash: empty for the root
    if (!name.startsWith('/')) {
        std::unique_ptr<char, decltype(&std::free)> here(::getcwd(nullptr, 0), &std::free);
        if (!here) return {{}, reasonOf(errno)};
        current = here.get();
        if (current == "/") current.clear();
    }
    pushFront(name);
    int links = 0;
    while (!pending.empty()) {
        const QByteArray part = pending.front();
        pending.pop_front();
        if (part == ".") continue;
        if (part == "..") {
            current.truncate(std::max<qsizetype>(0, current.lastIndexOf('/')));
            continue;
        }
        const QByteArray next = current + '/' + part;
        struct stat info {};
        if (::lstat(next.constData(), &info) != 0) {
            const int error = errno;
            if (error == ENOENT && pending.empty()) return {next, {}}; // a new file
            return {{}, reasonOf(error)};
        }
        if (S_ISLNK(info.st_mode)) {
            if (++links > kMaxLinks) return {{}, reasonOf(ELOOP)};
            struct stat folder {};
            if (::stat(current.isEmpty() ? "/" : current.constData(), &folder) != 0)
                return {{}, reasonOf(errno)};
            if (!mayFollow(info, folder)) return {{}, refusedLink(next)};
            std::vector<char> text(std::size_t(info.st_size > 0 ? info.st_size : 4095) + 1);
            const ssize_t length = ::readlink(next.constData(), text.data(), text.size());
            if (length < 0) return {{}, reasonOf(errno)};
            if (std::size_t(length) >= text.size()) return {{}, reasonOf(ENAMETOOLONG)};
            const QByteArray target(text.data(), length);
            if (target.startsWith('/')) current.clear();
            pushFront(target);
            continue;
        }
        if (!pending.empty() && !S_ISDIR(info.st_mode)) return {{}, reasonOf(ENOTDIR)};
        current = next;
    }
    return {current.isEmpty() ? QByteArray("/") : current, {}};
}

// Why the file at path (without links) cannot be saved, seen before anything is written.
QString problemWith(const QByteArray& path) {
    struct stat info {};
    if (::stat(path.constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return reasonOf(EISDIR);
        if (!S_ISREG(info.st_mode))
            return QCoreApplication::translate("Quotamira", "Ja hi ha un fitxer especial amb aquest nom.");
        if (::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0)
            return errno == EACCES
                       ? QCoreApplication::translate("Quotamira", "El fitxer és només de lectura.")
                       : reasonOf(errno);
    } else if (errno != ENOENT) {
        return reasonOf(errno);
    }
    // The new file is made beside the old one and renamed over it.
    if (::faccessat(AT_FDCWD, folderOf(path).constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return reasonOf(errno);
    return {};
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// What a save of `name` that was killed can have left in its folder, and nothing a user would
// make: QSaveFile's temporary file "<name>.XXXXXX" (six letters), marked by its mode 0000; or
// ".quotamira-XXXXXX" (six letters or digits, mode 0600) that earlier versions wrote the same
// way. Either only when it is a regular file of ours with no other name, and not locked by a save
// still going on (each save locks its file).
bool isLeftoverName(QByteArrayView entry, QByteArrayView name) {
    const QByteArrayView ours(".quotamira-");
    if (entry.size() == ours.size() + 6 && entry.startsWith(ours))
        return std::all_of(entry.end() - 6, entry.end(), [](char c) { return isLetter(c) || isDigit(c); });
    return entry.size() == name.size() + 7 && entry.startsWith(name) && entry[name.size()] == '.' &&
           std::all_of(entry.end() - 6, entry.end(), isLetter);
}

void removeLeftovers(const QByteArray& folder, const QByteArray& name) {
    struct CloseFolder {
        void operator()(DIR* d) const { ::closedir(d); }
    };
    const std::unique_ptr<DIR, CloseFolder> list(::opendir(folder.constData()));
    if (!list) return;
    const int dir = ::dirfd(list.get());
    while (const dirent* entry = ::readdir(list.get())) {
        const QByteArrayView entryName(entry->d_name);
        if (!isLeftoverName(entryName, name)) continue;
        const mode_t expected = entryName.startsWith(".quotamira-") ? kSavedMode : kWritingMode;
        const int fd = ::openat(dir, entry->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0) continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            info.st_nlink == 1 && (info.st_mode & 07777) == expected && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dir, entry->d_name, 0);
        ::close(fd);
    }
}

// The device the content is written to: the temporary file's descriptor, in pieces, keeping the
// errno of the first failure, which says why in the user's words.
class Sink final : public QIODevice {
public:
    explicit Sink(int fd)
        : m_fd(fd) {
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    int failure() const { return m_failure; }

    // Writes what is still held; false when something could not be written.
    bool drain() {
        qsizetype done = 0;
        while (m_failure == 0 && done < m_held.size()) {
            const ssize_t put = ::write(m_fd, m_held.constData() + done, std::size_t(m_held.size() - done));
            if (put < 0 && errno == EINTR) continue;
            if (put < 0)
                m_failure = errno;
            else
                done += put;
        }
        m_held.clear();
        return m_failure == 0;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        if (m_failure != 0) return -1;
        m_held.append(data, qsizetype(size));
        if (m_held.size() >= kChunk && !drain()) return -1;
        return size;
    }

private:
    int m_fd;
    int m_failure = 0;
    QByteArray m_held;
};

QString changedMeanwhile() {
    return QCoreApplication::translate("Quotamira", "El camí ha canviat mentre es desava.");
}

// In a sticky folder everybody may write, a name that is free when we look could get another
// user's link before QSaveFile looks, and QSaveFile would follow it. An empty file of ours takes
// the name first, which nobody else may remove or rename there; it goes again unless the save
// replaces it.
class NameHold {
public:
    NameHold() = default;
    NameHold(const NameHold&) = delete;
    NameHold& operator=(const NameHold&) = delete;
    ~NameHold() {
        if (m_path.isEmpty()) return;
        struct stat info {};
        if (::lstat(m_path.constData(), &info) == 0 && info.st_dev == m_device && info.st_ino == m_inode &&
            info.st_size == 0)
            ::unlink(m_path.constData());
    }

    // Empty when the name is held, or needs no holding; otherwise why it cannot be saved.
    QString take(const QByteArray& path) {
        struct stat folder {};
        if (::stat(folderOf(path).constData(), &folder) != 0) return reasonOf(errno);
        if ((folder.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH)) return {};
        const int fd =
            ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kSavedMode);
        if (fd < 0) {
            const int error = errno;
            struct stat info {};
            // A file that was there already was checked with the rest of the path; a link that
            // appeared since was not.
            if (error == EEXIST && ::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode)) return {};
            return error == EEXIST ? changedMeanwhile() : reasonOf(error);
        }
        struct stat info {};
        ::fstat(fd, &info);
        ::close(fd);
        m_path = path;
        m_device = info.st_dev;
        m_inode = info.st_ino;
        return {};
    }
    // The save replaced it: nothing to remove.
    void release() { m_path.clear(); }

private:
    QByteArray m_path;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

QString failureAfter(int error) {
    return error != 0 ? reasonOf(error)
                      : QCoreApplication::translate("Quotamira", "No s'ha pogut escriure al disc.");
}

} // namespace

SaveResult saveFile(const QString& path, const std::function<bool(QIODevice&)>& write) {
    auto failed = [](QString reason) { return SaveResult{false, std::move(reason)}; };
    if (path.isEmpty() || QFileInfo(path).fileName().isEmpty())
        return failed(QCoreApplication::translate("Quotamira", "Cal un nom de fitxer."));
    const QByteArray name = QFile::encodeName(path);
    const Target target = resolve(name);
    if (!target.problem.isEmpty()) return failed(target.problem);
    if (QString problem = problemWith(target.path); !problem.isEmpty()) return failed(problem);
    const QByteArray folder = folderOf(target.path);
    removeLeftovers(folder, baseNameOf(target.path));
    NameHold hold;
    if (QString problem = hold.take(target.path); !problem.isEmpty()) return failed(problem);

    // Given the name without links, QSaveFile writes and renames where we checked.
    QSaveFile file(QFile::decodeName(target.path));
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed(failureAfter(errno));
    const int fd = file.handle();
    auto abandon = [&file](QString reason) {
        file.cancelWriting(); // the temporary file goes when `file` does; the old file stays
        return SaveResult{false, std::move(reason)};
    };
    if (::fchmod(fd, kWritingMode) != 0) return abandon(reasonOf(errno));
    ::flock(fd, LOCK_EX | LOCK_NB);

    Sink sink(fd);
    const bool complete = write(sink) && sink.drain();
    if (sink.failure() != 0) return abandon(reasonOf(sink.failure()));
    if (!complete) return abandon({});
    if (::fsync(fd) != 0) return abandon(reasonOf(errno));
    // The name must still lead where it did: a link put on its way meanwhile is not followed.
    const Target now = resolve(name);
    if (!now.problem.isEmpty()) return abandon(now.problem);
    if (now.path != target.path) return abandon(changedMeanwhile());
    if (::fchmod(fd, kSavedMode) != 0) return abandon(reasonOf(errno));
    errno = 0;
    if (!file.commit()) return failed(failureAfter(errno));
    hold.release();
    // The new name reaches the disk with its folder; the file is in place already if not.
    if (const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {true, {}};
}

QString saveBytes(const QString& path, QByteArrayView bytes) {
    const SaveResult result = saveFile(path, [bytes](QIODevice& device) {
        return device.write(bytes.constData(), bytes.size()) == bytes.size();
    });
    return result.saved || !result.reason.isEmpty() ? result.reason : failureAfter(0);
}

} // namespace files
