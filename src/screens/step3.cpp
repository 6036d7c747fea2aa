/*
 * Builds and runs step 3, where the user enters the fees for cancelling current personal loans and
 * cards and the expenses of a new personal loan. The constructor wires each of the seven
 * cancellation boxes to SumarCancelacio, which writes their sum to Text11. It wires each of the
 * two expense boxes to SumarDespesesNou, which writes theirs to Text12. Text11 and Text12 are in
 * turn wired to SumarTotalDespeses, which writes txtImp2. refresh copies two amounts from step 1
 * into Text3 and Text4 and reruns that total; load and activate both call it, so step 1's figures
 * are read again each time the screen is shown.
 */
#include "step3.h"
#include "step1_names.h"
#include "step3_names.h"

#include "calc/amounts.h"
#include "calc/translate.h"
#include "common.h"
#include "step4_names.h"

namespace screens {

FrmPaso3::FrmPaso3(core::App& application)
    : SimulationScreen(
          application, frmPaso3::kWindow,
          calc::translate("frmPaso3",
                          "3 Altres Préstecs: Quant em costaria demandar un préstec personal ?")) {
    fileMark = FileMark::WhenUnsaved;
    positionTwips = {{1320, 1820}};
    background = core::rgb(255, 255, 192);
    addLabel(
        frmPaso3::Label1,
        calc::translate("frmPaso3",
                        "Omple les caselles de despeses per cancel·lació dels préstecs personals o targetes "
                        "de crèdit. Les comissions de cancel·lació han de venir reflectides als contractes "
                        "dels préstecs o de les targetes de crédit. EN CAS DE NO DISPOSAR DEL DETALL DE LES "
                        "DESPESES ES POT POSAR UN IMPORT APROXIMAT A LA CASELLA DEL TOTAL"));

    // The texts are only marked for translation here and are translated when each box gets its
    // label. Entry k labels Text1(k), so this list, the loop bound and Text1's seven names must
    // stay the same length.
    static constexpr const char* kCancellation[] = {QUOTAMIRA_TRANSLATE_NOOP("frmPaso3", "Préstec 1"),
                                                    QUOTAMIRA_TRANSLATE_NOOP("frmPaso3", "Préstec 2"),
                                                    QUOTAMIRA_TRANSLATE_NOOP("frmPaso3", "Préstec 3"),
                                                    QUOTAMIRA_TRANSLATE_NOOP("frmPaso3", "Préstec cotxe"),
                                                    QUOTAMIRA_TRANSLATE_NOOP("frmPaso3", "Targeta 1"),
                                                    QUOTAMIRA_TRANSLATE_NOOP("frmPaso3", "Targeta 2"),
                                                    QUOTAMIRA_TRANSLATE_NOOP("frmPaso3", "Altres")};
    for (int k = 0; k < 7; ++k) {
        core::Field& f =
            addField(frmPaso3::Text1(k)).limit(7).withLabel(calc::translate("frmPaso3", kCancellation[k]));
        // Each box's handler adds all seven boxes again, so the total does not depend on which box
        // changed or in what order.
        f.onChange.push_back([this] { SumarCancelacio(); });
        // These pointers are what sumBoxes reads; they refer to boxes the screen itself created.
        m_cancellation.push_back(&f);
    }
    static constexpr const char* kNewLabels[] = {
        QUOTAMIRA_TRANSLATE_NOOP("frmPaso3", "Comissió bancària obertura"),
        QUOTAMIRA_TRANSLATE_NOOP("frmPaso3", "Despeses notaria")};
    for (int k = 0; k < 2; ++k) {
        core::Field& f =
            addField(frmPaso3::Text2(k)).limit(7).withLabel(calc::translate("frmPaso3", kNewLabels[k]));
        // Same wiring as the cancellation boxes, feeding Text12.
        f.onChange.push_back([this] { SumarDespesesNou(); });
        m_newExpenses.push_back(&f);
    }
    addField(frmPaso3::txtGastos2).limit(7).withLabel(calc::translate("frmPaso3", "Import préstec nou"));
    addField(frmPaso3::txtPlazos2);
    addField(frmPaso3::txtInt2);
    // Text3, Text4, Text11 and Text12 are locked; only refresh and the summing methods write them.
    addField(frmPaso3::Text3).lock().filter(false);
    addField(frmPaso3::Text4).lock().filter(false);
    addField(frmPaso3::Text11).lock().filter(false).align(core::TextAlign::Centre);
    addField(frmPaso3::Text12).lock().filter(false).align(core::TextAlign::Centre);
    addField(frmPaso3::txtImp2).lock().filter(false).withLabel(calc::translate("frmPaso3", "Total despeses"));
    addField(frmPaso3::txtTotal2).filter(false);
    addSimulationPanels();

    // Hooked on both totals, so any onChange of Text11 or Text12 recomputes txtImp2.
    field(frmPaso3::Text11).onChange.push_back([this] { SumarTotalDespeses(); });
    field(frmPaso3::Text12).onChange.push_back([this] { SumarTotalDespeses(); });

    addWorkbookButtons(*this, frmPaso3::cmdExcell, frmPaso3::cmdSaveWorkbook);
    addButton(frmPaso3::Image2, "", calc::translate("frmPaso3", "Ajuda PAS 3")).onClick = [this] {
        openScreenHelp(*this, "PASO3");
    };
    addButton(
        frmPaso3::Image15, "",
        calc::translate("frmPaso3", "Què em costaria reagrupar tots els deutes en un préstec hipotecari?"))
        .onClick = [this] {
        // Step 3 is hidden, not closed, and step 4 reads this screen's Text11 through
        // app().window.
        app().hide(*this);
        app().open(frmPaso4::kWindow);
    };
    addButton(frmPaso3::Image8, "", calc::translate("frmPaso3", "Sortir")).onClick = [this] {
        app().hide(*this);
    };
    // The cancellation fees, the new loan's expenses, terms and rate, its buttons, then the
    // pictures; the computed boxes and the grid last.
    std::vector<std::string> order;
    for (int k = 0; k < 7; ++k)
        order.push_back(frmPaso3::Text1(k));
    for (const char* name :
         {frmPaso3::Text2(0), frmPaso3::Text2(1), frmPaso3::txtGastos2, frmPaso3::txtPlazos2,
          frmPaso3::txtInt2, frmPaso3::Image10, frmPaso3::Command13, frmPaso3::cmdExcell,
          frmPaso3::cmdSaveWorkbook, frmPaso3::cmdChart2, frmPaso3::cmdPrint2, frmPaso3::cmdPdf2,
          frmPaso3::Image2, frmPaso3::Image15, frmPaso3::Image8})
        order.push_back(name);
    setTabOrder(order);
}

void FrmPaso3::SumarCancelacio() {
    // With fees of 1,200 and 300 and no other amounts, Text11 gets 1,500.
    writeAmount(field(frmPaso3::Text11), sumBoxes(m_cancellation));
    // The pointer is set back to normal after every sum.
    app().pointer(core::Pointer::Normal);
}

void FrmPaso3::SumarDespesesNou() {
    writeAmount(field(frmPaso3::Text12), sumBoxes(m_newExpenses));
    app().pointer(core::Pointer::Normal);
}

// The new loan's base amount always carries the current loans it cancels plus both fee totals.
void FrmPaso3::SumarTotalDespeses() {
    // With Text3 at 6,000, Text11 at 1,500 and Text12 at 450, txtImp2, the box labelled "Total
    // despeses", gets 7,950.
    writeAmount(field(frmPaso3::txtImp2),
                sumBoxes({&field(frmPaso3::Text3), &field(frmPaso3::Text11), &field(frmPaso3::Text12)}));
    app().pointer(core::Pointer::Normal);
}

void FrmPaso3::refresh() {
    core::Window& step1 = app().window(frmPaso1::kWindow);
    // Step 1's text is read with ValorImporte and rewritten through writeAmount, so Text3 and
    // Text4 hold step 1's values as amounts of this screen.
    writeAmount(field(frmPaso3::Text3), calc::ValorImporte(step1.text(frmPaso1::Text48)));
    // Text4 is shown, but it enters no sum on this screen.
    writeAmount(field(frmPaso3::Text4), calc::ValorImporte(step1.text(frmPaso1::Text71)));
    // Text3 may just have changed, so the base amount is recomputed right after it.
    SumarTotalDespeses();
}

void FrmPaso3::load() {
    // Only load hides the grid and the workbook buttons; activate leaves their visibility as it
    // finds it.
    grid(frmPaso3::Grid2).setVisible(false);
    showWorkbookButtons(*this, false);
    refresh();
}

void FrmPaso3::activate() {
    refresh();
}

} // namespace screens
