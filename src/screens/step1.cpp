#include "step1.h"
#include "step1_names.h"

#include "common.h"

namespace screens {

namespace {
// The totals in the order they stand on screen, with their captions.
constexpr std::pair<const char*, const char*> kTotals[] = {
    {frmPaso1::Text43, "Cap. Inicial"},         {frmPaso1::Text44, "Interessos Actuals"},
    {frmPaso1::Text45, "Cap. Amortitzat"},      {frmPaso1::Text46, "Total Quota"},
    {frmPaso1::Text71, "Quota resta préstecs"}, {frmPaso1::Text48, "Pendent sense hipoteca"},
    {frmPaso1::Text47, "Total Cap. Pendent"}};
} // namespace

const std::array<const char*, FrmPaso1::kRows> FrmPaso1::kRowLabels = {
    frmPaso1::Label1, frmPaso1::Label2,  frmPaso1::Label3,  frmPaso1::Label4, frmPaso1::Label5,
    frmPaso1::Label6, frmPaso1::Label14, frmPaso1::Label18, frmPaso1::Label19};
const std::array<const char*, FrmPaso1::kRows> FrmPaso1::kRowCaptions = {
    "Hipoteca",          "Préstec  Personal 1", "Préstec  Personal 2", "Préstec Personal 3",
    "Finançament cotxe", "Targeta 1",           "Targeta 2",           "Altres 1",
    "Altres 2"};

const std::array<const char*, 7> FrmPaso1::kTotalBoxes = [] {
    std::array<const char*, 7> boxes{};
    for (std::size_t k = 0; k < boxes.size(); ++k)
        boxes[k] = kTotals[k].first;
    return boxes;
}();

const char* FrmPaso1::boxName(int row, int column) {
    return frmPaso1::kRowBoxes.at(std::size_t(row)).at(std::size_t(column));
}

FrmPaso1::FrmPaso1(core::App& application)
    : core::Window(application, "frmPaso1", "1 Situació Actual: Quina despesa de préstecs tinc ?") {
    positionTwips = {{1320, 1820}};
    background = core::rgb(0xC0, 0xFF, 0xC0);
    for (int f = 0; f < kRows; ++f)
        addLabel(kRowLabels[std::size_t(f)], kRowCaptions[std::size_t(f)]);

    static constexpr const char* kColumnNames[] = {
        "% Tipus",         "Cap. Inicial", "Terminis",    "Interessos Actuals",
        "Cap. Amortitzat", "Quota Actual", "Cap. Pendent"};
    // Boxes in tab order, row by row.
    for (int f = 0; f < kRows; ++f) {
        for (int c = 0; c < kColumns; ++c) {
            int maximum = 7;
            if (c == InitialCapital && f <= 4) maximum = 10;
            if (c == Outstanding) maximum = 10;
            addField(boxName(f, c)).limit(maximum).withLabel(kColumnNames[c]);
        }
    }
    for (const auto& [total, label] : kTotals)
        addField(total).lock().align(core::TextAlign::Centre).withLabel(label);

    // Every change recomputes its column, so no total keeps counting a figure that is gone.
    for (int f = 0; f < kRows; ++f) {
        box(f, InitialCapital).onChange.push_back([this] { sumColumn(InitialCapital, frmPaso1::Text43); });
        box(f, Interest).onChange.push_back([this, f] {
            sumColumn(Interest, frmPaso1::Text44);
            CalcularQuotaFila(f);
        });
        box(f, Repaid).onChange.push_back([this, f] {
            sumColumn(Repaid, frmPaso1::Text45);
            CalcularQuotaFila(f);
        });
        box(f, Instalment).onChange.push_back([this] { SumarQuota(); });
        box(f, Outstanding).onChange.push_back([this] { SumarPendent(); });
    }

    addButton(frmPaso1::cmdBorrar, "Esborrar dades").onClick = [this] { clearData(); };
    addButton(frmPaso1::cmdExcelActual, "Generar full de càlcul",
              "Generar full Excel amb les dades presentades a la pantalla")
        .onClick = [this] { requestReport(*this); };
    core::Button& help = addButton(frmPaso1::Image1, "", "Ajuda PAS 1");
    help.reactsOnPress = true;
    help.onClick = [this] { openScreenHelp(*this, "PASO1"); };
    addButton(frmPaso1::Image14, "", "Què em costaria una nova hipoteca o renovar l'actual?").onClick =
        [this] {
            app().hide(*this);
            app().open("frmPaso2");
        };
    addButton(frmPaso1::Image12, "", "Sortida pantalla").onClick = [this] { app().hide(*this); };
}

void FrmPaso1::sumColumn(int column, const char* total) {
    std::vector<const core::Field*> boxes;
    for (int f = 0; f < kRows; ++f)
        boxes.push_back(&box(f, column));
    writeAmount(field(total), sumBoxes(boxes));
}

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
    if (interest.text().empty() && repaid.text().empty()) {
        instalment.setText("");
        return;
    }
    writeAmount(instalment, sumBoxes({&interest, &repaid}));
}

void FrmPaso1::clearData() {
    for (int f = 0; f < kRows; ++f)
        for (int c = 0; c < kColumns; ++c)
            box(f, c).setText("");
    for (const char* t : {frmPaso1::Text43, frmPaso1::Text44, frmPaso1::Text45, frmPaso1::Text46,
                          frmPaso1::Text47, frmPaso1::Text48, frmPaso1::Text71})
        field(t).setText("");
    app().markChanged();
}

} // namespace screens
