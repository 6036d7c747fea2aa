// Saving a file the user asks for (the household file, a workbook copy, a PDF), the one way all of
// them are saved:
// - through QSaveFile: the new content appears whole under the name, or nothing changes;
// - owner-only (0600), whatever the umask or an earlier file there said: it is a household's
//   finances;
// - through the user's own symbolic links: the link stays a link and the file it points at gets
//   the new content;
// - never through a link that the kernel's own protection would not follow: in a sticky folder
//   that everybody may write (/tmp), a link owned by neither the user nor the folder's owner is
//   refused, since another user could have planted it there to have one of our files overwritten.
//   The kernel applies that rule only when fs.protected_symlinks is on, and QSaveFile resolves
//   the link itself, so we apply it ourselves on every link of the path;
// - what a killed save left beside the same name is removed first (see removeLeftovers).
#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

class QIODevice;

namespace files {

struct SaveResult {
    bool saved = false;
    // Why not, as whole Catalan sentences; empty when saved, or when the content's writer gave up.
    QString reason;
};

// Saves path with what `write` puts into the device it is given. When `write` returns false
// nothing is saved and the file that was there is left as it was.
SaveResult saveFile(const QString& path, const std::function<bool(QIODevice&)>& write);

// The same with the whole content at hand: empty when saved, otherwise why not.
QString saveBytes(const QString& path, QByteArrayView bytes);

// Why a file operation failed, from its errno value, as a sentence for the user.
QString reasonOf(int error);

} // namespace files
