/*
 * Builds Step 1's screen: a grid of nine loan rows by seven columns and seven locked totals that
 * follow every edit. Each box's change handlers re-sum its column; an interest or repaid change
 * also rewrites its row's instalment, whose own handlers then update both instalment totals.
 * "Esborrar dades" snapshots every box, empties them while m_rewriting is raised and shows
 * "Desfés". Any later change made while the flag is down withdraws that offer. Undo writes the
 * snapshot back in the order it was taken.
 */
#include "step1.h"
#include "step1_names.h"

#include "calc/translate.h"
#include "common.h"
#include "step2_names.h"

#include <algorithm>

namespace screens {

namespace {
// The totals in the order they stand on screen, with their captions.
constexpr std::pair<const char*, const char*> kTotals[] = {
    {frmPaso1::Text43, QUOTAMIRA_TRANSLATE_NOOP("frmPaso1", "Cap. Inicial")},
    {frmPaso1::Text44, QUOTAMIRA_TRANSLATE_NOOP("frmPaso1", "Interessos Actuals")},
    {frmPaso1::Text45, QUOTAMIRA_TRANSLATE_NOOP("frmPaso1", "Cap. Amortitzat")},
    {frmPaso1::Text46, QUOTAMIRA_TRANSLATE_NOOP("frmPaso1", "Total Quota")},
    {frmPaso1::Text71, QUOTAMIRA_TRANSLATE_NOOP("frmPaso1", "Quota resta préstecs")},
    {frmPaso1::Text48, QUOTAMIRA_TRANSLATE_NOOP("frmPaso1", "Pendent sense hipoteca")},
    {frmPaso1::Text47, QUOTAMIRA_TRANSLATE_NOOP("frmPaso1", "Total Cap. Pendent")}};
// A flag up for as long as it lives.
class Raised {
public:
    // Raises the flag on construction and drops it on destruction, so the flag stays up for
    // exactly one scope even if that scope is left early.
    explicit Raised(bool& flag)
        : m_flag(flag) {
        m_flag = true;
    }
    // Writes false rather than the value the flag had before, so one Raised on a flag at a time.
    ~Raised() { m_flag = false; }
    // Copies are deleted so that only one object ever lowers the flag.
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    // Held by reference: the flag must outlive this object.
    bool& m_flag;
};
// The order "Esborrar dades" empties the totals in.
constexpr const char* kTotalsClearOrder[] = {frmPaso1::Text43, frmPaso1::Text44, frmPaso1::Text45,
                                             frmPaso1::Text46, frmPaso1::Text47, frmPaso1::Text48,
                                             frmPaso1::Text71};
} // namespace

// One caption label per row, in the same row order as frmPaso1::kRowBoxes.
const std::array<const char*, FrmPaso1::kRows> FrmPaso1::kRowLabels = {
    frmPaso1::Label1, frmPaso1::Label2,  frmPaso1::Label3,  frmPaso1::Label4, frmPaso1::Label5,
    frmPaso1::Label6, frmPaso1::Label14, frmPaso1::Label18, frmPaso1::Label19};
const std::array<const char*, FrmPaso1::kRows> FrmPaso1::kRowCaptions = {
    QUOTAMIRA_TRANSLATE_NOOP("frmPaso1", "Hipoteca"),
    QUOTAMIRA_TRANSLATE_NOOP("frmPaso1", "Préstec  Personal 1"),
    QUOTAMIRA_TRANSLATE_NOOP("frmPaso1", "Préstec  Personal 2"),
    QUOTAMIRA_TRANSLATE_NOOP("frmPaso1", "Préstec Personal 3"),
    QUOTAMIRA_TRANSLATE_NOOP("frmPaso1", "Finançament cotxe"),
    QUOTAMIRA_TRANSLATE_NOOP("frmPaso1", "Targeta 1"),
    QUOTAMIRA_TRANSLATE_NOOP("frmPaso1", "Targeta 2"),
    QUOTAMIRA_TRANSLATE_NOOP("frmPaso1", "Altres 1"),
    QUOTAMIRA_TRANSLATE_NOOP("frmPaso1", "Altres 2")};

// Taken from kTotals, so the boxes and their captions share one order; the lambda runs once, at
// static initialisation.
const std::array<const char*, 7> FrmPaso1::kTotalBoxes = [] {
    std::array<const char*, 7> boxes{};
    for (std::size_t k = 0; k < boxes.size(); ++k)
        boxes[k] = kTotals[k].first;
    return boxes;
}();

const char* FrmPaso1::boxName(int row, int column) {
    // at() throws std::out_of_range for a row outside 0..8 or a column outside 0..6; a negative
    // index becomes a huge size_t and throws too.
    return frmPaso1::kRowBoxes.at(std::size_t(row)).at(std::size_t(column));
}

FrmPaso1::FrmPaso1(core::App& application)
    : core::Window(application, frmPaso1::kWindow,
                   calc::translate("frmPaso1", "1 Situació Actual: Quina despesa de préstecs tinc ?")) {
    fileMark = FileMark::WhenUnsaved;
    positionTwips = {{1320, 1820}};
    background = core::rgb(0xC0, 0xFF, 0xC0);
    for (int f = 0; f < kRows; ++f)
        addLabel(kRowLabels[std::size_t(f)], calc::translate("frmPaso1", kRowCaptions[std::size_t(f)]));

    static constexpr const char* kColumnNames[] = {QUOTAMIRA_TRANSLATE_NOOP("frmPaso1", "% Tipus"),
                                                   QUOTAMIRA_TRANSLATE_NOOP("frmPaso1", "Cap. Inicial"),
                                                   QUOTAMIRA_TRANSLATE_NOOP("frmPaso1", "Terminis"),
                                                   QUOTAMIRA_TRANSLATE_NOOP("frmPaso1", "Interessos Actuals"),
                                                   QUOTAMIRA_TRANSLATE_NOOP("frmPaso1", "Cap. Amortitzat"),
                                                   QUOTAMIRA_TRANSLATE_NOOP("frmPaso1", "Quota Actual"),
                                                   QUOTAMIRA_TRANSLATE_NOOP("frmPaso1", "Cap. Pendent")};
    // Boxes in tab order, row by row.
    for (int f = 0; f < kRows; ++f) {
        for (int c = 0; c < kColumns; ++c) {
            // Boxes take seven characters by default. Initial capital of rows 0 to 4 (Hipoteca to
            // Finançament cotxe) and every outstanding box take ten; row 5's initial capital, for
            // example, stays at seven.
            int maximum = 7;
            if (c == InitialCapital && f <= 4) maximum = 10;
            if (c == Outstanding) maximum = 10;
            addField(boxName(f, c)).limit(maximum).withLabel(calc::translate("frmPaso1", kColumnNames[c]));
        }
    }
    // The totals are locked: only the sums below write them.
    for (const auto& [total, label] : kTotals)
        addField(total).lock().align(core::TextAlign::Centre).withLabel(calc::translate("frmPaso1", label));

    // Every change recomputes its column, so no total keeps counting a figure that is gone.
    for (int f = 0; f < kRows; ++f) {
        // Any initial capital edit re-sums the whole column into Text43.
        box(f, InitialCapital).onChange.push_back([this] { sumColumn(InitialCapital, frmPaso1::Text43); });
        // Interest and repaid each feed both their column total and the row's instalment, which is
        // their sum.
        box(f, Interest).onChange.push_back([this, f] {
            sumColumn(Interest, frmPaso1::Text44);
            CalcularQuotaFila(f);
        });
        box(f, Repaid).onChange.push_back([this, f] {
            sumColumn(Repaid, frmPaso1::Text45);
            CalcularQuotaFila(f);
        });
        // An instalment, typed or computed, re-sums both instalment totals.
        box(f, Instalment).onChange.push_back([this] { SumarQuota(); });
        box(f, Outstanding).onChange.push_back([this] { SumarPendent(); });
    }
    // Any change of a box the user can type into ends the offer to undo a clearing: it would
    // otherwise overwrite what was typed since.
    for (int f = 0; f < kRows; ++f)
        for (int c = 0; c < kColumns; ++c)
            box(f, c).onChange.push_back([this] {
                // Clearing and undoing raise m_rewriting, so their own writes do not withdraw the
                // offer they create or use.
                if (!m_rewriting) endUndoOffer();
            });

    addButton(frmPaso1::cmdBorrar, calc::translate("frmPaso1", "Esborrar dades")).onClick = [this] {
        clearData();
    };
    core::Button& undo =
        addButton(kUndoButton, calc::translate("frmPaso1", "Desfés"),
                  calc::translate("frmPaso1", "Desfés l'esborrat: torna les dades d'abans (Ctrl+Z)"));
    // Hidden until a clearing leaves something to bring back.
    undo.setVisible(false);
    undo.onClick = [this] { undoClear(); };
    addWorkbookButtons(*this, frmPaso1::cmdExcelActual, frmPaso1::cmdSaveWorkbook);
    core::Button& help = addButton(frmPaso1::Image1, "", calc::translate("frmPaso1", "Ajuda PAS 1"));
    help.reactsOnPress = true;
    help.onClick = [this] { openScreenHelp(*this, "PASO1"); };
    addButton(frmPaso1::Image14, "",
              calc::translate("frmPaso1", "Què em costaria una nova hipoteca o renovar l'actual?"))
        .onClick = [this] {
        // Step 1 is hidden, not closed, so Step 2 can still read its boxes, Text7 among them.
        app().hide(*this);
        app().open(frmPaso2::kWindow);
    };
    addButton(frmPaso1::Image12, "", calc::translate("frmPaso1", "Sortida pantalla")).onClick = [this] {
        app().hide(*this);
    };
    // Tab walks the boxes row by row as created; "Desfés", where it shows, comes before "Esborrar
    // dades".
    std::vector<std::string> order;
    // Walks the controls in creation order, drops "Desfés" where it was created and puts it back
    // just before "Esborrar dades".
    for (const core::Control* c : controls()) {
        if (c->name() == kUndoButton) continue;
        if (c->name() == frmPaso1::cmdBorrar) order.push_back(kUndoButton);
        order.push_back(c->name());
    }
    setTabOrder(order);
}

void FrmPaso1::sumColumn(int column, const char* total) {
    std::vector<const core::Field*> boxes;
    for (int f = 0; f < kRows; ++f)
        boxes.push_back(&box(f, column));
    // The total of all nine rows of one column.
    writeAmount(field(total), sumBoxes(boxes));
}

// Text46 sums all nine instalments and Text71 only rows 1 to 8. A mortgage of 500 and one loan of
// 200 give 700 and 200.
void FrmPaso1::SumarQuota() {
    std::vector<const core::Field*> all, withoutMortgage;
    for (int f = 0; f < kRows; ++f) {
        all.push_back(&box(f, Instalment));
        if (f > 0) withoutMortgage.push_back(&box(f, Instalment));
    }
    const double total = sumBoxes(all);
    const double rest = sumBoxes(withoutMortgage);
    writeAmount(field(frmPaso1::Text46), total);
    writeAmount(field(frmPaso1::Text71), rest);
}

// Same split for outstanding capital: Text47 for all rows, Text48 without the mortgage.
void FrmPaso1::SumarPendent() {
    std::vector<const core::Field*> all, withoutMortgage;
    for (int f = 0; f < kRows; ++f) {
        all.push_back(&box(f, Outstanding));
        if (f > 0) withoutMortgage.push_back(&box(f, Outstanding));
    }
    const double total = sumBoxes(all);
    const double rest = sumBoxes(withoutMortgage);
    writeAmount(field(frmPaso1::Text47), total);
    writeAmount(field(frmPaso1::Text48), rest);
}

// The row's quota is its interest plus its repaid capital; with both boxes emptied the row
// holds no instalment any more.
void FrmPaso1::CalcularQuotaFila(int row) {
    const core::Field& interest = box(row, Interest);
    const core::Field& repaid = box(row, Repaid);
    core::Field& instalment = box(row, Instalment);
    // Empties the instalment only when both boxes are empty; one filled box still yields a sum.
    if (interest.text().empty() && repaid.text().empty()) {
        instalment.setText("");
        return;
    }
    writeAmount(instalment, sumBoxes({&interest, &repaid}));
}

void FrmPaso1::clearData() {
    // Snapshot: the 63 grid texts row by row, then the seven totals in kTotalsClearOrder;
    // undoClear reads back in the same order.
    std::vector<std::string> before;
    for (int f = 0; f < kRows; ++f)
        for (int c = 0; c < kColumns; ++c)
            before.push_back(box(f, c).text());
    for (const char* t : kTotalsClearOrder)
        before.push_back(text(t));
    {
        // Scoped, so the flag is down again before the undo button is shown.
        const Raised rewriting(m_rewriting);
        for (int f = 0; f < kRows; ++f)
            for (int c = 0; c < kColumns; ++c)
                box(f, c).setText("");
        for (const char* t : kTotalsClearOrder)
            field(t).setText("");
    }
    app().markChanged();
    // Clearing an empty screen again keeps what the first clearing can bring back.
    const bool nothing =
        std::all_of(before.begin(), before.end(), [](const std::string& t) { return t.empty(); });
    // A second clearing of an empty screen keeps the earlier snapshot. A first clearing of an
    // empty screen still stores an all-empty one and shows "Desfés".
    if (nothing && m_beforeClear) return;
    m_beforeClear = std::move(before);
    button(kUndoButton).setVisible(true);
}

// The boxes are written back in tab order, as typing them would, so each row's quota and the
// totals follow as the screen computes them; a quota typed over its row's sum comes after that
// sum and stands. The totals then show exactly what they showed.
void FrmPaso1::undoClear() {
    if (!m_beforeClear) return;
    // Moved out first, because endUndoOffer resets the optional and would destroy it.
    const std::vector<std::string> before = std::move(*m_beforeClear);
    endUndoOffer();
    const Raised rewriting(m_rewriting);
    std::size_t k = 0;
    for (int f = 0; f < kRows; ++f)
        for (int c = 0; c < kColumns; ++c)
            box(f, c).setText(before[k++]);
    // The totals are written last, over what the handlers computed, so they show exactly the saved
    // texts.
    for (const char* t : kTotalsClearOrder)
        field(t).setText(before[k++]);
    app().markChanged();
}

void FrmPaso1::endUndoOffer() {
    // Does nothing when no clearing is on offer.
    if (!m_beforeClear) return;
    m_beforeClear.reset();
    button(kUndoButton).setVisible(false);
}

} // namespace screens
