// The household file of the running program: which file is open, and the menu's "Desa",
// "Desa com a..." and "Obre..." done with the file engine and the desktop's file dialogs.
#pragma once

#include "core/app.h"
#include "household/household.h"

#include <QString>

namespace shell {

class HouseholdFiles {
public:
    explicit HouseholdFiles(core::App& app);

    // True when the command went through.
    bool run(core::App::FileCommand command);
    // Saves to the open file, or asks where when none is open. True when saved.
    bool save();
    bool saveAs();
    // Asks about unsaved figures, then for a file, and opens it. True when opened.
    bool open();
    // Opens path: all or nothing; a file that cannot be used is told and nothing changes.
    bool openPath(const QString& path);

    const QString& path() const { return m_path; }
    const household::HouseholdSchema& schema() const { return m_schema; }

private:
    bool saveTo(const QString& path);
    void setPath(const QString& path);

    core::App& m_app;
    household::HouseholdSchema m_schema;
    QString m_path;
};

} // namespace shell
