#include "household_files.h"

#include "household/household_file.h"
#include "screens/household_state.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace shell {

HouseholdFiles::HouseholdFiles(core::App& app)
    : m_app(app)
    , m_schema(screens::householdSchema(app)) {}

bool HouseholdFiles::run(core::App::FileCommand command) {
    switch (command) {
    case core::App::FileCommand::Save:
        return save();
    case core::App::FileCommand::SaveAs:
        return saveAs();
    case core::App::FileCommand::Open:
        return open();
    }
    return false;
}

namespace {

// A file its owner marked read-only (no write permission for anyone, which even root is held to
// here) or one this user may not write. A file no longer there can be written again.
bool readOnly(const QString& path) {
    const QByteArray native = household::encodeFileName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0) return errno != ENOENT;
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(native.constData(), W_OK) != 0;
}

} // namespace

bool HouseholdFiles::save() {
    // Replacing a read-only file is the user's decision: they are asked where, as with "Desa com a...".
    if (m_path.isEmpty() || readOnly(m_path)) return saveAs();
    return saveTo(m_path);
}

bool HouseholdFiles::saveAs() {
    QString chosen = QString::fromStdString(m_app.platform().chooseHouseholdFile(true));
    if (chosen.isEmpty()) return false;
    if (!chosen.endsWith(QLatin1String(household::kFileExtension)))
        chosen += QLatin1String(household::kFileExtension);
    return saveTo(chosen);
}

bool HouseholdFiles::saveTo(const QString& path) {
    const household::Household h = screens::collectHousehold(m_app, m_schema);
    const QString error = household::writeHouseholdFile(path, h, m_schema);
    if (!error.isEmpty()) {
        // The figures stay on screen and still count as unsaved.
        m_app.inform(error.toStdString());
        return false;
    }
    setPath(QFileInfo(path).absoluteFilePath());
    m_app.markSaved();
    return true;
}

bool HouseholdFiles::open() {
    if (!m_app.settleUnsaved(
            QCoreApplication::translate(
                "Quotamira",
                "Hi ha xifres que no s'han desat. Desitja desar-les abans d'obrir un altre fitxer?")
                .toStdString()))
        return false;
    const QString chosen = QString::fromStdString(m_app.platform().chooseHouseholdFile(false));
    return !chosen.isEmpty() && openPath(chosen);
}

void HouseholdFiles::setPath(const QString& path) {
    m_path = path;
    // A line feed or another control character in the name is shown, not obeyed.
    m_app.setFileName(household::visibleText(QFileInfo(path).fileName()).toStdString());
}

bool HouseholdFiles::openPath(const QString& path) {
    household::ReadResult read = household::readHouseholdFile(path, m_schema);
    if (!read) {
        m_app.inform(read.error.toStdString());
        return false;
    }
    // Tried on a scratch program first: a household that does not come back whole leaves the
    // screens as they are.
    if (const std::string problem = screens::householdRestoreProblem(*read.household); !problem.empty()) {
        m_app.inform(household::cannotOpen(path, QString::fromStdString(problem)).toStdString());
        return false;
    }
    screens::restoreHousehold(m_app, *read.household);
    setPath(QFileInfo(path).absoluteFilePath());
    return true;
}

} // namespace shell
