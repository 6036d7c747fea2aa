/*
 * Builds and runs step 4, which regroups every debt into one mortgage in each of two panels. The
 * renewal of the current mortgage is summed in the Text1 column and txtImp, and a new mortgage in
 * the Text2 column and txtImp2. ResumenReagrupamiento reads step 1's outstanding capital, step 2's
 * renewal and new-mortgage expense totals and step 3's cancellation total through app().window. It
 * then writes each column's subtotals and base amount. load and activate both call it, so the
 * columns follow the earlier screens each time step 4 is shown. The user types each panel's
 * additional amount, terms and rate; the Text1 boxes, Text2(0) to Text2(3) and both base amounts
 * are locked.
 */
#include "step4.h"
#include "step1_names.h"
#include "step2_names.h"
#include "step3_names.h"
#include "step4_names.h"

#include "calc/amounts.h"
#include "calc/translate.h"
#include "common.h"
#include "step5_names.h"

namespace screens {

FrmPaso4::FrmPaso4(core::App& application)
    : SimulationScreen(application, frmPaso4::kWindow,
                       calc::translate("frmPaso4",
                                       "4 Reagrupament: Quant em costaria reagrupar tots els deutes en "
                                       "un préstec hipotecari ?")) {
    fileMark = FileMark::WhenUnsaved;
    positionTwips = {{1320, 1820}};
    background = core::rgb(192, 255, 255);
    addLabel(
        frmPaso4::Label1,
        calc::translate("frmPaso4",
                        "Omple les caselles d´import, terminis i % d´interès per conèixer la quota a pagar. "
                        "Pots provar quina opció et resulta més convenient si renovar la hipoteca actual o "
                        "contractar-ne una de nova. La majoria dels imports vénen per defecte de les "
                        "operacions realitzades a les pantalles anteriors, si no els has omplert, "
                        "introdueix directament els imports per fer els càlculs. Si necessites ajuda, marca "
                        "el botó d'ajuda d'aquesta pantalla."));
    // Both labels are translated once and shared by the matching boxes of the two panels.
    const std::string additional = calc::translate("frmPaso4", "Import addicional");
    const std::string base = calc::translate("frmPaso4", "Cap. Pendent Total + Despeses");
    // Tab order: the user's boxes of each panel.
    addField(frmPaso4::txtGastos1).withLabel(additional);
    addField(frmPaso4::txtPlazos);
    addField(frmPaso4::txtInt);
    addField(frmPaso4::txtGastos2).withLabel(additional);
    addField(frmPaso4::txtPlazos2);
    addField(frmPaso4::txtInt2);
    for (int k = 0; k < 5; ++k)
        addField(frmPaso4::Text1(k)).lock().filter(false);
    // lock(k != 4) leaves Text2(4) as the only unlocked box of either column, and it is the only
    // one in the tab order. ResumenReagrupamiento still overwrites it on every load and activate.
    for (int k = 0; k < 5; ++k)
        addField(frmPaso4::Text2(k)).lock(k != 4).filter(false);
    // The base amounts are locked; their text is copied from Text1(4) and Text2(4).
    addField(frmPaso4::txtImp).lock().filter(false).withLabel(base);
    addField(frmPaso4::txtTotal1).filter(false);
    addField(frmPaso4::txtImp2).lock().filter(false).withLabel(base);
    addField(frmPaso4::txtTotal2).filter(false);
    addSimulationPanels();

    addWorkbookButtons(*this, frmPaso4::cmdExcell, frmPaso4::cmdSaveWorkbook);
    addButton(frmPaso4::Image1, "", calc::translate("frmPaso4", "Ajuda PAS 4")).onClick = [this] {
        openScreenHelp(*this, "PASO4");
    };
    addButton(frmPaso4::Image16, "",
              calc::translate(
                  "frmPaso4",
                  "Coneix el percentatge de la quota mensual dels teus préstecs sobre els teus ingressos"))
        .onClick = [this] {
        // Step 4 is hidden, not closed, and step 5 reads this screen's terms boxes through
        // app().window.
        app().hide(*this);
        app().open(frmPaso5::kWindow);
    };
    addButton(frmPaso4::Image8, "", calc::translate("frmPaso4", "Sortida pantalla")).onClick = [this] {
        app().hide(*this);
    };
    addLabel(frmPaso4::Image2); // the picture without action between the buttons
    // Each panel's additional amount, terms, rate and calculate button, then each panel's buttons
    // and the workbook's between them, the total instalment and the pictures; the boxes copied
    // from other screens and the grids last.
    setTabOrder({frmPaso4::txtGastos1, frmPaso4::txtPlazos,       frmPaso4::txtInt,    frmPaso4::Image9,
                 frmPaso4::txtGastos2, frmPaso4::txtPlazos2,      frmPaso4::txtInt2,   frmPaso4::Image10,
                 frmPaso4::Command9,   frmPaso4::cmdChart1,       frmPaso4::cmdPrint1, frmPaso4::cmdPdf1,
                 frmPaso4::cmdExcell,  frmPaso4::cmdSaveWorkbook, frmPaso4::Command13, frmPaso4::cmdChart2,
                 frmPaso4::cmdPrint2,  frmPaso4::cmdPdf2,         frmPaso4::Text2(4),  frmPaso4::Image1,
                 frmPaso4::Image16,    frmPaso4::Image8});
}

// Runs the same summary as activate, so the first showing already has the copied figures.
void FrmPaso4::load() {
    ResumenReagrupamiento();
}

void FrmPaso4::activate() {
    ResumenReagrupamiento();
}

// Texts are copied unchanged; a copied text that is not a number counts 0 in the sums, as it
// does on the screen it comes from.
void FrmPaso4::ResumenReagrupamiento() {
    // Each source is read as raw text, not parsed, so step 4 shows exactly what the source screen
    // shows.
    const std::string capital = app().window(frmPaso1::kWindow).text(frmPaso1::Text47);
    const std::string renewExpenses = app().window(frmPaso2::kWindow).text(frmPaso2::Text11);
    const std::string newExpenses = app().window(frmPaso2::kWindow).text(frmPaso2::Text12);
    const std::string cancellation = app().window(frmPaso3::kWindow).text(frmPaso3::Text11);
    // The lambda reads this screen's boxes, so each sum must come after the boxes it adds have
    // been written.
    auto sum = [this](const char* a, const char* b) {
        return calc::EscribirImporte(readForSum(field(a)) + readForSum(field(b)));
    };
    // Both columns start from the same outstanding capital; only the expenses differ.
    field(frmPaso4::Text1(0)).setText(capital);
    field(frmPaso4::Text2(0)).setText(capital);
    field(frmPaso4::Text1(1)).setText(renewExpenses);
    field(frmPaso4::Text1(2)).setText(cancellation);
    // With capital 90,000, renewal expenses 1,800 and cancellation 1,500, Text1(3) becomes 3,300
    // and Text1(4) becomes 93,300, which txtImp then copies.
    field(frmPaso4::Text1(3)).setText(sum(frmPaso4::Text1(1), frmPaso4::Text1(2)));
    field(frmPaso4::Text1(4)).setText(sum(frmPaso4::Text1(0), frmPaso4::Text1(3)));
    field(frmPaso4::txtImp).setText(field(frmPaso4::Text1(4)).text());
    field(frmPaso4::Text2(1)).setText(newExpenses);
    // The same step 3 cancellation total enters both columns.
    field(frmPaso4::Text2(2)).setText(cancellation);
    field(frmPaso4::Text2(3)).setText(sum(frmPaso4::Text2(1), frmPaso4::Text2(2)));
    // Text2(4) is rewritten here, whatever the user typed in it.
    field(frmPaso4::Text2(4)).setText(sum(frmPaso4::Text2(0), frmPaso4::Text2(3)));
    field(frmPaso4::txtImp2).setText(field(frmPaso4::Text2(4)).text());
}

} // namespace screens
