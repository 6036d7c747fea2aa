// Step 2: the expenses of renewing the mortgage or taking a new one, and a simulation of each.
// Kept names: FrmPaso2 (frmPaso2), CapitalRenovar, CapitalNueva, SumarDespeses; CargarPaso2 and
// ActivarPaso2 are load() and activate(). Everything else is ours, in English.
#pragma once

#include "panel.h"

namespace screens {

class FrmPaso2 : public SimulationScreen {
public:
    explicit FrmPaso2(core::App& application);
    void load() override;     // CargarPaso2
    void activate() override; // ActivarPaso2

    double CapitalRenovar = 0;
    double CapitalNueva = 0;

private:
    struct ExpenseGroup {
        std::vector<const core::Field*> expenses;
        const char* total;
        const char* base;
        double FrmPaso2::*capital;
    };
    void SumarDespeses(const ExpenseGroup& group);
    // What SumarDespeses would put into the base amount box: the capital plus the expenses.
    void writeBase(const ExpenseGroup& group);

    ExpenseGroup m_renewGroup;
    ExpenseGroup m_newGroup;
};

} // namespace screens
