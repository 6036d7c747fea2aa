// Step 1: the current loans, copied from their last receipts, and their seven totals.
// Kept names: FrmPaso1 (frmPaso1), SumarQuota, SumarPendent, CalcularQuotaFila. Everything else is
// ours, in English.
#pragma once

#include "core/app.h"

#include <array>
#include <string>

namespace screens {

class FrmPaso1 : public core::Window {
public:
    explicit FrmPaso1(core::App& application);

    static constexpr int kRows = 9;
    static constexpr int kColumns = 7;
    enum Column { Rate, InitialCapital, Terms, Interest, Repaid, Instalment, Outstanding };
    // Control name of the box at a row (0 = "Hipoteca") and column.
    static const char* boxName(int row, int column);
    // The row captions, Label1.. in the order of the rows.
    static const std::array<const char*, kRows> kRowLabels;
    static const std::array<const char*, kRows> kRowCaptions;
    // The seven totals in the order they stand on screen (each box's label is its caption).
    static const std::array<const char*, 7> kTotalBoxes;

    void clearData();

private:
    core::Field& box(int row, int column) const { return field(boxName(row, column)); }
    void sumColumn(int column, const char* total);
    void SumarQuota();
    void SumarPendent();
    void CalcularQuotaFila(int row);
};

} // namespace screens
