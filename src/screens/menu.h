// The start-up splash and the main menu.
#pragma once

#include "core/app.h"

namespace screens {

class FrmSplash : public core::Window {
public:
    explicit FrmSplash(core::App& app);
    void carregar() override;
    // The timer's first tick or a key press: main menu shown, splash closed. Runs once.
    void continuar();

private:
    bool m_fet = false;
};

class Form2 : public core::Window {
public:
    explicit Form2(core::App& app);
    void tancar() override;

private:
    void sortirPrograma();
};

} // namespace screens
