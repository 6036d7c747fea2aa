// Step 4: every debt regrouped into one mortgage, renewing or new, from the earlier screens.
// Kept names: FrmPaso4 (frmPaso4), ResumenReagrupamiento. Everything else is ours, in English.
#pragma once

#include "panel.h"

#include <memory>

namespace screens {

class FrmPaso4 : public core::Window {
public:
    explicit FrmPaso4(core::App& application);
    void load() override;
    void activate() override;

    void ResumenReagrupamiento();
    SimulationPanel& renewal() { return *m_renewal; }
    SimulationPanel& newLoan() { return *m_newLoan; }

private:
    std::unique_ptr<SimulationPanel> m_renewal;
    std::unique_ptr<SimulationPanel> m_newLoan;
};

} // namespace screens
