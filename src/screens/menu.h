// The start-up splash and the main menu.
// Kept names: FrmSplash (frmSplash), Form2. Everything else is ours, in English.
#pragma once

#include "core/app.h"

namespace screens {

class FrmSplash : public core::Window {
public:
    explicit FrmSplash(core::App& application);
    void load() override;
    // The timer's first tick or a key press: main menu shown, splash closed. Runs once.
    void proceed();

private:
    bool m_done = false;
};

class Form2 : public core::Window {
public:
    // The household file's buttons.
    static constexpr const char* kSaveButton = "cmdSave";
    static constexpr const char* kSaveAsButton = "cmdSaveAs";
    static constexpr const char* kOpenButton = "cmdOpen";

    explicit Form2(core::App& application);
    void close() override;

private:
    void quitProgram();
};

} // namespace screens
