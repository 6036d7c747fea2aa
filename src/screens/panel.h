// The simulation panel: base amount + additional amount = new amount, terms and rate, the
// instalment and its month-by-month schedule. One implementation serves the five panels of
// Steps 2, 3 and 4; a screen only says which of its controls play which role.
#pragma once

#include "calc/loan.h"
#include "calc/module1.h"
#include "core/app.h"

#include <string>

namespace screens {

struct MembresPanell {
    const char* base;
    const char* addicional;
    const char* nou;
    const char* terminis;
    const char* interes;
    const char* calcular;
    const char* etiqueta;
    const char* detall;
    const char* graella;
    const char* capcaleraColumna2;
};

inline constexpr MembresPanell kPrimerPanell = {"txtImp", "txtGastos1",  "txtTotal1", "txtPlazos",
                                                "txtInt", "Image9",      "Label20",   "Command9",
                                                "Grid1",  "CAP.AMORTIZ."};
inline constexpr MembresPanell kSegonPanell = {"txtImp2", "txtGastos2",   "txtTotal2", "txtPlazos2",
                                               "txtInt2", "Image10",      "Label68",   "Command13",
                                               "Grid2",   "CAP.AMORTITZ."};

// Creates those of the panel's controls that the screen has not created yet: boxes right-aligned
// and filtered with no length limit, the label, the two buttons and the hidden grid.
void CrearControlsPanell(core::Window& pantalla, const MembresPanell& m);

class SimulationPanel {
public:
    // Gives the roles to controls the screen has already created (in its own tab order) and
    // wires the calculate and detail buttons. The screen names its other panel with setAltre.
    SimulationPanel(core::Window& pantalla, MembresPanell membres, double calc::Module1::*quota,
                    const std::string& tooltipCalcular);
    void setAltre(SimulationPanel* altre) { m_altre = altre; }

    // canviada: the base or additional box whose change asked for it.
    void CalcularImporteNuevo(core::Field& canviada);
    void CalcularCuota();
    void AlternarDetalle();

    core::Field& base() const { return m_pantalla.field(m_m.base); }
    core::Field& addicional() const { return m_pantalla.field(m_m.addicional); }
    core::Field& nou() const { return m_pantalla.field(m_m.nou); }
    core::Field& terminis() const { return m_pantalla.field(m_m.terminis); }
    core::Field& interes() const { return m_pantalla.field(m_m.interes); }
    core::Grid& graella() const { return m_pantalla.grid(m_m.graella); }
    core::Label& etiqueta() const { return m_pantalla.label(m_m.etiqueta); }

    // Largest schedule the grid shows in full.
    static constexpr int kMaxTerminis = 32767;

private:
    core::Window& m_pantalla;
    MembresPanell m_m;
    double calc::Module1::*m_quota;
    SimulationPanel* m_altre = nullptr;
    calc::Quadre m_quadre; // reused between calculations
};

} // namespace screens
