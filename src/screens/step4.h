// Step 4: every debt regrouped into one mortgage, renewing or new, from the earlier screens.
#pragma once

#include "panel.h"

#include <memory>

namespace screens {

class FrmPaso4 : public core::Window {
public:
    explicit FrmPaso4(core::App& app);
    void carregar() override;
    void activar() override;

    void ResumenReagrupamiento();
    SimulationPanel& renovar() { return *m_renovar; }
    SimulationPanel& nova() { return *m_nova; }

private:
    std::unique_ptr<SimulationPanel> m_renovar;
    std::unique_ptr<SimulationPanel> m_nova;
};

} // namespace screens
