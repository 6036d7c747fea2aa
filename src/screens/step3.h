// Step 3: a new personal loan that cancels the current ones, with its fees.
// Kept names: FrmPaso3 (frmPaso3), SumarCancelacio, SumarDespesesNou, SumarTotalDespeses;
// CargarPaso3 and ActivarPaso3 are load() and activate(). Everything else is ours, in English.
#pragma once

#include "panel.h"

namespace screens {

class FrmPaso3 : public SimulationScreen {
public:
    explicit FrmPaso3(core::App& application);
    void load() override;     // CargarPaso3
    void activate() override; // ActivarPaso3

private:
    void refresh();
    void SumarCancelacio();
    void SumarDespesesNou();
    void SumarTotalDespeses();

    std::vector<const core::Field*> m_cancellation;
    std::vector<const core::Field*> m_newExpenses;
};

} // namespace screens
