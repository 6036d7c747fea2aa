// Step 1: the current loans, copied from their last receipts, and their seven totals.
#pragma once

#include "core/app.h"

#include <array>
#include <string>

namespace screens {

class FrmPaso1 : public core::Window {
public:
    explicit FrmPaso1(core::App& app);

    static constexpr int kFiles = 9;
    static constexpr int kColumnes = 7;
    enum Columna { Tipus, CapInicial, Terminis, Interessos, Amortitzat, Quota, Pendent };
    // Control name of the box at a row (0 = "Hipoteca") and column.
    static std::string nomCasella(int fila, int columna);
    // The row captions, Label1.. in the order of the rows.
    static const std::array<const char*, kFiles> kEtiquetesFiles;
    static const std::array<const char*, kFiles> kCaptionsFiles;

    void esborrarDades();

private:
    core::Field& casella(int fila, int columna) const { return field(nomCasella(fila, columna)); }
    void sumarColumna(int columna, const char* total);
    void SumarQuota();
    void SumarPendent();
    void CalcularQuotaFila(int fila);
};

} // namespace screens
