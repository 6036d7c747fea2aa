/*
 * Builds Step 2's screen: two expense frames, eight boxes for renewing the current mortgage and
 * twelve for a new one, each with a locked total, a base amount box and a simulation panel. An
 * ExpenseGroup ties a frame's boxes to its total box, its base box and a member pointer to the
 * capital it adds. Every expense edit runs SumarDespeses, which writes the total and base =
 * expenses + capital. Each activation reloads both capitals from Step 1's Text7 and rewrites the
 * bases, so the bases always carry the current expenses.
 */
#include "step2.h"
#include "step1_names.h"
#include "step2_names.h"

#include "calc/translate.h"
#include "common.h"
#include "step3_names.h"

namespace screens {

FrmPaso2::FrmPaso2(core::App& application)
    : SimulationScreen(application, frmPaso2::kWindow,
                       calc::translate("frmPaso2",
                                       "2 Despeses i Rendalix: Quant em costaria demanar una nova "
                                       "hipoteca o renovar l´actual?")) {
    fileMark = FileMark::WhenUnsaved;
    positionTwips = {{1120, 1820}};
    background = core::rgb(253, 234, 243);
    addLabel(frmPaso2::Label1,
             calc::translate("frmPaso2", "Per omplir aquesta pantalla necessites les ofertes de les entitats "
                                         "financeres i les despeses de notaria i bancàries. En cas de no "
                                         "conèixer aquesta informació pots posar imports aproximats. Si "
                                         "necessites ajuda, marca al botó d'ajuda d'aquesta pantalla."));

    // Eight captions, one per box of the loop over Text1(k) below.
    static constexpr const char* kRenewLabels[] = {
        QUOTAMIRA_TRANSLATE_NOOP("frmPaso2", "Escriptura"),
        QUOTAMIRA_TRANSLATE_NOOP("frmPaso2", "Inscripció Registre"),
        QUOTAMIRA_TRANSLATE_NOOP("frmPaso2", "Gestoria"),
        QUOTAMIRA_TRANSLATE_NOOP("frmPaso2", "Impostos"),
        QUOTAMIRA_TRANSLATE_NOOP("frmPaso2", "Comissions novació"),
        QUOTAMIRA_TRANSLATE_NOOP("frmPaso2", "Taxació habitatge"),
        QUOTAMIRA_TRANSLATE_NOOP("frmPaso2", "Verificació registral"),
        QUOTAMIRA_TRANSLATE_NOOP("frmPaso2", "Altres")};
    // Twelve captions for Text2(k); "Inscripció registre" appears twice, once per deed.
    static constexpr const char* kNewLabels[] = {
        QUOTAMIRA_TRANSLATE_NOOP("frmPaso2", "Escriptura cancel·lació"),
        QUOTAMIRA_TRANSLATE_NOOP("frmPaso2", "Inscripció registre"),
        QUOTAMIRA_TRANSLATE_NOOP("frmPaso2", "Escriptura hipoteca nova"),
        QUOTAMIRA_TRANSLATE_NOOP("frmPaso2", "Inscripció registre"),
        QUOTAMIRA_TRANSLATE_NOOP("frmPaso2", "Gestoria"),
        QUOTAMIRA_TRANSLATE_NOOP("frmPaso2", "Impostos"),
        QUOTAMIRA_TRANSLATE_NOOP("frmPaso2", "Comissions cancel·lació"),
        QUOTAMIRA_TRANSLATE_NOOP("frmPaso2", "Comissions obertura"),
        QUOTAMIRA_TRANSLATE_NOOP("frmPaso2", "Comissions subrogació"),
        QUOTAMIRA_TRANSLATE_NOOP("frmPaso2", "Taxació habitatge"),
        QUOTAMIRA_TRANSLATE_NOOP("frmPaso2", "Verificació registral"),
        QUOTAMIRA_TRANSLATE_NOOP("frmPaso2", "Altres")};
    // Tab order: the expenses, then terms and rate of both panels, then the rest.
    // Every change recomputes, an emptied box or a 0 included, so no total counts a deleted figure.
    for (int k = 0; k < 8; ++k) {
        core::Field& f =
            addField(frmPaso2::Text1(k)).limit(7).withLabel(calc::translate("frmPaso2", kRenewLabels[k]));
        // Each edit re-sums the whole frame, so an emptied box drops out of the total.
        f.onChange.push_back([this] { SumarDespeses(m_renewGroup); });
        m_renewGroup.expenses.push_back(&f);
    }
    for (int k = 0; k < 12; ++k) {
        core::Field& f =
            addField(frmPaso2::Text2(k)).limit(7).withLabel(calc::translate("frmPaso2", kNewLabels[k]));
        f.onChange.push_back([this] { SumarDespeses(m_newGroup); });
        m_newGroup.expenses.push_back(&f);
    }
    addField(frmPaso2::txtPlazos);
    addField(frmPaso2::txtInt);
    addField(frmPaso2::txtPlazos2);
    addField(frmPaso2::txtInt2);
    // Both frame totals are locked; only SumarDespeses writes them.
    addField(frmPaso2::Text11).lock().filter(false).align(core::TextAlign::Centre);
    addField(frmPaso2::Text12).lock().filter(false).align(core::TextAlign::Centre);
    const std::string base = calc::translate("frmPaso2", "C. Pendent Hip. + Despeses");
    const std::string additional = calc::translate("frmPaso2", "Import addicional");
    addField(frmPaso2::txtImp).withLabel(base);
    addField(frmPaso2::txtGastos1).limit(7).withLabel(additional);
    addField(frmPaso2::txtTotal1).filter(false);
    // The new mortgage's base is locked, so it changes only through its expenses and capital; the
    // renewal's base stays editable.
    addField(frmPaso2::txtImp2).lock().withLabel(base);
    addField(frmPaso2::txtGastos2).limit(7).withLabel(additional);
    addField(frmPaso2::txtTotal2).filter(false);
    addSimulationPanels();

    // The groups learn their boxes and capital here; the expense handlers read these fields only
    // when they run.
    m_renewGroup.total = frmPaso2::Text11;
    m_renewGroup.base = frmPaso2::txtImp;
    // A pointer to a member double: this->*capital reads the value current at each call.
    m_renewGroup.capital = &FrmPaso2::CapitalRenovar;
    m_newGroup.total = frmPaso2::Text12;
    m_newGroup.base = frmPaso2::txtImp2;
    m_newGroup.capital = &FrmPaso2::CapitalNueva;

    addWorkbookButtons(*this, frmPaso2::cmdExcell, frmPaso2::cmdSaveWorkbook);
    showWorkbookButtons(*this, false);
    addButton(frmPaso2::Image1, "", calc::translate("frmPaso2", "Ajuda PAS 2")).onClick = [this] {
        openScreenHelp(*this, "PASO2");
    };
    addButton(frmPaso2::Image5, "",
              calc::translate("frmPaso2", "Què em costaria demanar un préstec personal?"))
        .onClick = [this] {
        // Hidden, not closed, like the exit below.
        app().hide(*this);
        app().open(frmPaso3::kWindow);
    };
    // Leaving hides the screen like every other exit: its expenses and simulations stay for Steps 4
    // and 5, which read them.
    addButton(frmPaso2::Image8, "", calc::translate("frmPaso2", "Sortida pantalla")).onClick = [this] {
        app().hide(*this);
    };
    addLabel(frmPaso2::Image2); // the picture without action between the buttons
    // The expenses first, then terms and rate of both panels, the amounts, each panel's buttons
    // and the workbook's between them, and the pictures along the bottom; the computed boxes and
    // the grids last.
    std::vector<std::string> order;
    // An explicit list replaces the creation order, which added the locked totals before the
    // amounts.
    for (int k = 0; k < 8; ++k)
        order.push_back(frmPaso2::Text1(k));
    for (int k = 0; k < 12; ++k)
        order.push_back(frmPaso2::Text2(k));
    for (const char* name :
         {frmPaso2::txtPlazos, frmPaso2::txtInt,     frmPaso2::txtPlazos2,      frmPaso2::txtInt2,
          frmPaso2::txtImp,    frmPaso2::txtGastos1, frmPaso2::Image9,          frmPaso2::txtGastos2,
          frmPaso2::Image10,   frmPaso2::Command9,   frmPaso2::cmdChart1,       frmPaso2::cmdPrint1,
          frmPaso2::cmdPdf1,   frmPaso2::cmdExcell,  frmPaso2::cmdSaveWorkbook, frmPaso2::Command13,
          frmPaso2::cmdChart2, frmPaso2::cmdPrint2,  frmPaso2::cmdPdf2,         frmPaso2::Image1,
          frmPaso2::Image5,    frmPaso2::Image8})
        order.push_back(name);
    setTabOrder(order);
}

// Example: expenses of 1,000 and 500 with a capital of 80,000 write 1,500 to the total and 81,500
// to the base.
void FrmPaso2::SumarDespeses(const ExpenseGroup& group) {
    const double s = sumBoxes(group.expenses);
    writeAmount(field(group.total), s);
    writeAmount(field(group.base), s + this->*group.capital);
    app().pointer(core::Pointer::Normal);
}

void FrmPaso2::writeBase(const ExpenseGroup& group) {
    // The base alone, as SumarDespeses computes it, leaving the total untouched.
    writeAmount(field(group.base), sumBoxes(group.expenses) + this->*group.capital);
}

void FrmPaso2::load() {
    // Copies Step 1's Text7 as typed, or "0" when it is empty, into both base boxes, without the
    // expenses.
    const std::string& capital = app().window(frmPaso1::kWindow).text(frmPaso1::Text7);
    field(frmPaso2::txtImp).setText(capital.empty() ? "0" : capital);
    field(frmPaso2::txtImp2).setText(capital.empty() ? "0" : capital);
}

// Each base amount box shows the Step 1 capital plus its frame's expenses, so returning to the
// screen never drops the expenses from the loan simulated.
void FrmPaso2::activate() {
    // Both capitals come from the same Step 1 box, the mortgage's outstanding capital.
    const core::Field& capital = app().window(frmPaso1::kWindow).field(frmPaso1::Text7);
    CapitalRenovar = readForSum(capital);
    CapitalNueva = readForSum(capital);
    writeBase(m_renewGroup);
    writeBase(m_newGroup);
    // Each activation hides both schedules and the workbook buttons.
    grid(frmPaso2::Grid1).setVisible(false);
    grid(frmPaso2::Grid2).setVisible(false);
    showWorkbookButtons(*this, false);
}

} // namespace screens
