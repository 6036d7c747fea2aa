#include "step4.h"

#include "calc/amounts.h"
#include "common.h"

namespace screens {

FrmPaso4::FrmPaso4(core::App& application)
    : core::Window(application, "frmPaso4",
                   "4 Reagrupament: Quant em costaria reagrupar tots els deutes en un préstec hipotecari ?") {
    positionTwips = {{1320, 1820}};
    background = core::rgb(192, 255, 255);
    addLabel(
        "Label1",
        "Omple les caselles d´import, terminis i % d´interès per conèixer la quota a pagar. Pots provar "
        "quina opció et resulta més convenient si renovar la hipoteca actual o contractar-ne una de nova. "
        "La majoria dels imports vénen per defecte de les operacions realitzades a les pantalles "
        "anteriors, si no els has omplert, introdueix directament els imports per fer els càlculs. Si "
        "necessites ajuda, marca el botó d'ajuda d'aquesta pantalla.");
    // Tab order: the user's boxes of each panel.
    addField("txtGastos1").withLabel("Import addicional");
    addField("txtPlazos");
    addField("txtInt");
    addField("txtGastos2").withLabel("Import addicional");
    addField("txtPlazos2");
    addField("txtInt2");
    for (int k = 0; k < 5; ++k)
        addField(indexed("Text1", k)).lock().filter(false);
    for (int k = 0; k < 5; ++k)
        addField(indexed("Text2", k)).lock(k != 4).filter(false);
    addField("txtImp").lock().filter(false).withLabel("Cap. Pendent Total + Despeses");
    addField("txtTotal1").filter(false);
    addField("txtImp2").lock().filter(false).withLabel("Cap. Pendent Total + Despeses");
    addField("txtTotal2").filter(false);
    createPanelControls(*this, kFirstPanel);
    createPanelControls(*this, kSecondPanel);
    m_renewal = std::make_unique<SimulationPanel>(*this, kFirstPanel, &calc::Module1::CuotaPaso4Renovar,
                                                  "Calcular Hipoteca");
    m_newLoan = std::make_unique<SimulationPanel>(*this, kSecondPanel, &calc::Module1::CuotaPaso4Nueva,
                                                  "Calcular Hipoteca");
    m_renewal->setOther(m_newLoan.get());
    m_renewal->setExpenseBoxes({"Text1(3)"});
    m_newLoan->setExpenseBoxes({"Text2(3)"});
    m_newLoan->setOther(m_renewal.get());

    addButton("cmdExcell", "Generar full de càlcul",
              "Generar full Excel amb les dades presentades a la pantalla")
        .onClick = [this] { requestReport(*this); };
    addButton("Image1", "", "Ajuda PAS 4").onClick = [this] { openScreenHelp(*this, "PASO4"); };
    addButton("Image16", "",
              "Coneix el percentatge de la quota mensual dels teus préstecs sobre els teus ingressos")
        .onClick = [this] {
        app().hide(*this);
        app().open("frmPaso5");
    };
    addButton("Image8", "", "Sortida pantalla").onClick = [this] { app().hide(*this); };
    addLabel("Image2"); // the picture without action between the buttons
}

void FrmPaso4::load() {
    ResumenReagrupamiento();
}

void FrmPaso4::activate() {
    ResumenReagrupamiento();
}

// Texts are copied unchanged; a copied text that is not a number counts 0 in the sums, as it
// does on the screen it comes from.
void FrmPaso4::ResumenReagrupamiento() {
    const std::string capital = app().window("frmPaso1").text("Text47");
    const std::string renewExpenses = app().window("frmPaso2").text("Text11");
    const std::string newExpenses = app().window("frmPaso2").text("Text12");
    const std::string cancellation = app().window("frmPaso3").text("Text11");
    auto sum = [this](const char* a, const char* b) {
        return calc::EscribirImporte(readForSum(field(a)) + readForSum(field(b)));
    };
    field("Text1(0)").setText(capital);
    field("Text2(0)").setText(capital);
    field("Text1(1)").setText(renewExpenses);
    field("Text1(2)").setText(cancellation);
    field("Text1(3)").setText(sum("Text1(1)", "Text1(2)"));
    field("Text1(4)").setText(sum("Text1(0)", "Text1(3)"));
    field("txtImp").setText(field("Text1(4)").text());
    field("Text2(1)").setText(newExpenses);
    field("Text2(2)").setText(cancellation);
    field("Text2(3)").setText(sum("Text2(1)", "Text2(2)"));
    field("Text2(4)").setText(sum("Text2(0)", "Text2(3)"));
    field("txtImp2").setText(field("Text2(4)").text());
}

} // namespace screens
