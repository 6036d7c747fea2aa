#include "step2.h"

#include "common.h"

namespace screens {

FrmPaso2::FrmPaso2(core::App& application)
    : core::Window(application, "frmPaso2",
                   "2 Despeses i Rendalix: Quant em costaria demanar una nova hipoteca o renovar l´actual?") {
    positionTwips = {{1120, 1820}};
    background = core::rgb(253, 234, 243);
    addLabel(
        "Label1",
        "Per omplir aquesta pantalla necessites les ofertes de les entitats financeres i les despeses de "
        "notaria i bancàries. En cas de no conèixer aquesta informació pots posar imports aproximats. Si "
        "necessites ajuda, marca al botó d'ajuda d'aquesta pantalla.");

    static constexpr const char* kRenewLabels[] = {
        "Escriptura",        "Inscripció Registre",   "Gestoria", "Impostos", "Comissions novació",
        "Taxació habitatge", "Verificació registral", "Altres"};
    static constexpr const char* kNewLabels[] = {"Escriptura cancel·lació",
                                                 "Inscripció registre",
                                                 "Escriptura hipoteca nova",
                                                 "Inscripció registre",
                                                 "Gestoria",
                                                 "Impostos",
                                                 "Comissions cancel·lació",
                                                 "Comissions obertura",
                                                 "Comissions subrogació",
                                                 "Taxació habitatge",
                                                 "Verificació registral",
                                                 "Altres"};
    // Tab order: the expenses, then terms and rate of both panels, then the rest.
    // Every change recomputes, an emptied box or a 0 included, so no total counts a deleted figure.
    for (int k = 0; k < 8; ++k) {
        core::Field& f = addField(indexed("Text1", k)).limit(7).withLabel(kRenewLabels[k]);
        f.onChange.push_back([this] { SumarDespeses(m_renewGroup); });
        m_renewGroup.expenses.push_back(&f);
    }
    for (int k = 0; k < 12; ++k) {
        core::Field& f = addField(indexed("Text2", k)).limit(7).withLabel(kNewLabels[k]);
        f.onChange.push_back([this] { SumarDespeses(m_newGroup); });
        m_newGroup.expenses.push_back(&f);
    }
    addField("txtPlazos");
    addField("txtInt");
    addField("txtPlazos2");
    addField("txtInt2");
    addField("Text11").lock().filter(false).align(core::TextAlign::Centre);
    addField("Text12").lock().filter(false).align(core::TextAlign::Centre);
    addField("txtImp").withLabel("C. Pendent Hip. + Despeses");
    addField("txtGastos1").limit(7).withLabel("Import addicional");
    addField("txtTotal1").filter(false);
    addField("txtImp2").lock().withLabel("C. Pendent Hip. + Despeses");
    addField("txtGastos2").limit(7).withLabel("Import addicional");
    addField("txtTotal2").filter(false);
    createPanelControls(*this, kFirstPanel);
    createPanelControls(*this, kSecondPanel);
    m_renewal = std::make_unique<SimulationPanel>(*this, kFirstPanel, &calc::Module1::CuotaPaso2Renovar,
                                                  "Calcular Hipoteca");
    m_newLoan = std::make_unique<SimulationPanel>(*this, kSecondPanel, &calc::Module1::CuotaPaso2Nueva,
                                                  "Calcular Hipoteca");
    m_renewal->setOther(m_newLoan.get());
    m_newLoan->setOther(m_renewal.get());

    m_renewGroup.total = "Text11";
    m_renewGroup.base = "txtImp";
    m_renewGroup.capital = &FrmPaso2::CapitalRenovar;
    m_newGroup.total = "Text12";
    m_newGroup.base = "txtImp2";
    m_newGroup.capital = &FrmPaso2::CapitalNueva;
    m_renewal->setExpenseBoxes({m_renewGroup.total});
    m_newLoan->setExpenseBoxes({m_newGroup.total});

    core::Button& excel = addButton("cmdExcell", "Generar full de càlcul",
                                    "Generar full Excel amb les dades presentades a la pantalla");
    excel.setVisible(false);
    excel.onClick = [this] { requestReport(*this); };
    addButton("Image1", "", "Ajuda PAS 2").onClick = [this] { openScreenHelp(*this, "PASO2"); };
    addButton("Image5", "", "Què em costaria demanar un préstec personal?").onClick = [this] {
        app().hide(*this);
        app().open("frmPaso3");
    };
    // Leaving hides the screen like every other exit: its expenses and simulations stay for Steps 4
    // and 5, which read them.
    addButton("Image8", "", "Sortida pantalla").onClick = [this] { app().hide(*this); };
    addLabel("Image2"); // the picture without action between the buttons
}

void FrmPaso2::SumarDespeses(const ExpenseGroup& group) {
    const double s = sumBoxes(group.expenses);
    writeAmount(field(group.total), s);
    writeAmount(field(group.base), s + this->*group.capital);
    app().pointer(core::Pointer::Normal);
}

void FrmPaso2::writeBase(const ExpenseGroup& group) {
    writeAmount(field(group.base), sumBoxes(group.expenses) + this->*group.capital);
}

void FrmPaso2::load() {
    const std::string& capital = app().window("frmPaso1").text("Text7");
    field("txtImp").setText(capital.empty() ? "0" : capital);
    field("txtImp2").setText(capital.empty() ? "0" : capital);
}

// Each base amount box shows the Step 1 capital plus its frame's expenses, so returning to the
// screen never drops the expenses from the loan simulated.
void FrmPaso2::activate() {
    const core::Field& capital = app().window("frmPaso1").field("Text7");
    CapitalRenovar = readForSum(capital);
    CapitalNueva = readForSum(capital);
    writeBase(m_renewGroup);
    writeBase(m_newGroup);
    grid("Grid1").setVisible(false);
    grid("Grid2").setVisible(false);
    button("cmdExcell").setVisible(false);
}

} // namespace screens
