// Step 3: a new personal loan that cancels the current ones, with its fees.
#pragma once

#include "panel.h"

#include <memory>

namespace screens {

class FrmPaso3 : public core::Window {
public:
    explicit FrmPaso3(core::App& app);
    void carregar() override; // CargarPaso3
    void activar() override;  // ActivarPaso3

    SimulationPanel& panell() { return *m_panell; }

private:
    void refrescar();
    void SumarCancelacio();
    void SumarDespesesNou();
    void SumarTotalDespeses();

    std::vector<const core::Field*> m_cancelacio;
    std::vector<const core::Field*> m_despesesNou;
    std::unique_ptr<SimulationPanel> m_panell;
};

} // namespace screens
