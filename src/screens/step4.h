// Step 4: every debt regrouped into one mortgage, renewing or new, from the earlier screens.
// Kept names: FrmPaso4 (frmPaso4), ResumenReagrupamiento. Everything else is ours, in English.
#pragma once

#include "panel.h"

namespace screens {

class FrmPaso4 : public SimulationScreen {
public:
    explicit FrmPaso4(core::App& application);
    void load() override;
    void activate() override;

    void ResumenReagrupamiento();
};

} // namespace screens
