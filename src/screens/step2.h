// Step 2: the expenses of renewing the mortgage or taking a new one, and a simulation of each.
#pragma once

#include "panel.h"

#include <memory>

namespace screens {

class FrmPaso2 : public core::Window {
public:
    explicit FrmPaso2(core::App& app);
    void carregar() override; // CargarPaso2
    void activar() override;  // ActivarPaso2
    void tancar() override;   // like its exit button: the screen is discarded

    double CapitalRenovar = 0;
    double CapitalNueva = 0;

    SimulationPanel& renovar() { return *m_renovar; }
    SimulationPanel& nova() { return *m_nova; }

private:
    struct Marc {
        std::vector<const core::Field*> despeses;
        const char* total;
        const char* base;
        double FrmPaso2::*capital;
    };
    void SumarDespeses(const Marc& marc);
    // What SumarDespeses would put into the base amount box: the capital plus the expenses.
    void escriureBase(const Marc& marc);

    Marc m_marcRenovar;
    Marc m_marcNova;
    std::unique_ptr<SimulationPanel> m_renovar;
    std::unique_ptr<SimulationPanel> m_nova;
};

} // namespace screens
