#include "household_files.h"

#include "household/household_file.h"
#include "screens/household_state.h"

#include <QFileInfo>

namespace shell {

HouseholdFiles::HouseholdFiles(core::App& app)
    : m_app(app)
    , m_schema(screens::householdSchema(app)) {}

void HouseholdFiles::run(core::App::FileCommand command) {
    switch (command) {
    case core::App::FileCommand::Save:
        save();
        break;
    case core::App::FileCommand::SaveAs:
        saveAs();
        break;
    case core::App::FileCommand::Open:
        open();
        break;
    }
}

bool HouseholdFiles::save() {
    return m_path.isEmpty() ? saveAs() : saveTo(m_path);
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
    m_path = path;
    m_app.markSaved();
    return true;
}

void HouseholdFiles::open() {
    const QString chosen = QString::fromStdString(m_app.platform().chooseHouseholdFile(false));
    if (!chosen.isEmpty()) openPath(chosen);
}

bool HouseholdFiles::openPath(const QString& path) {
    household::ReadResult read = household::readHouseholdFile(path, m_schema);
    if (!read) {
        m_app.inform(read.error.toStdString());
        return false;
    }
    screens::restoreHousehold(m_app, *read.household);
    m_path = QFileInfo(path).absoluteFilePath();
    return true;
}

} // namespace shell
