// Step 1: the current loans, copied from their last receipts, and their seven totals.
// Kept names: FrmPaso1 (frmPaso1), SumarQuota, SumarPendent, CalcularQuotaFila. Everything else is
// ours, in English.
#pragma once

#include "core/app.h"
#include "step1_names.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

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
    // Their Catalan texts, as marked for translation; the labels show them in the user's language.
    static const std::array<const char*, kRows> kRowCaptions;
    // The seven totals in the order they stand on screen (each box's label is its caption).
    static const std::array<const char*, 7> kTotalBoxes;

    // "Desfés", shown only while the clearing can be undone.
    static constexpr const char* kUndoButton = frmPaso1::cmdUndo;

    void clearData();
    // Brings back every box as it was before the last "Esborrar dades"; offered only until the
    // next change of a box.
    void undoClear();
    bool canUndoClear() const { return m_beforeClear.has_value(); }

private:
    void endUndoOffer();

    core::Field& box(int row, int column) const { return field(boxName(row, column)); }
    void sumColumn(int column, const char* total);
    void SumarQuota();
    void SumarPendent();
    void CalcularQuotaFila(int row);

    // The texts of the boxes before the last clearing (grid in tab order, then the totals).
    std::optional<std::vector<std::string>> m_beforeClear;
    // The screen itself rewriting every box: no edit of the user's, the undo offer stays.
    bool m_rewriting = false;
};

} // namespace screens
