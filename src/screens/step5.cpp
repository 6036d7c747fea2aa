/*
 * Builds and runs step 5, which sets the monthly instalments of each option from steps 1 to 4
 * beside the user's monthly income and turns them into percentages banded at 30 and 40. activate
 * copies the figures: step 1's boxes, the instalments kept in the app's module1, the terms boxes
 * of steps 2 to 4, and each mortgage option's whole monthly payment from compareOptions, held in
 * hidden boxes. calculate needs an income above zero. It writes a percentage for each pair of
 * kPercentagePairs and for each whole share, and records the income and every figure text it used
 * in lastCalculation. Handlers on the figure boxes and the income box compare their current text
 * with that record and mark a percentage out of date when they differ.
 */
#include "step5.h"
#include "step1_names.h"
#include "step2_names.h"
#include "step3_names.h"
#include "step4_names.h"
#include "step5_names.h"

#include "calc/amounts.h"
#include "calc/errors.h"
#include "calc/figure_text.h"
#include "calc/translate.h"
#include "common.h"
#include "comparison.h"
#include "comparison_names.h"
#include "savings_names.h"
#include "stress_names.h"

#include <algorithm>
#include <cmath>

namespace screens {

namespace {
// Step 1 instalments other than the mortgage: the same rows as its total "Quota resta préstecs".
constexpr const char* kInstalmentsWithoutMortgage[] = {frmPaso1::Text13, frmPaso1::Text20, frmPaso1::Text27,
                                                       frmPaso1::Text34, frmPaso1::Text41, frmPaso1::Text54,
                                                       frmPaso1::Text61, frmPaso1::Text68};
// All 22 result boxes, created locked and not checked as amounts. This order only drives their
// creation; the tab order comes from resultGroups.
constexpr const char* kResults[] = {
    frmPaso5::Text1(1), frmPaso5::Text1(2), frmPaso5::Text1(3), frmPaso5::Text1(5), frmPaso5::Text1(4),
    frmPaso5::Text2(0), frmPaso5::Text2(2), frmPaso5::Text2(1), frmPaso5::Text2(5), frmPaso5::Text2(3),
    frmPaso5::Text2(4), frmPaso5::Text3(0), frmPaso5::Text3(2), frmPaso5::Text3(1), frmPaso5::Text3(5),
    frmPaso5::Text3(3), frmPaso5::Text3(4), frmPaso5::Text4(0), frmPaso5::Text4(1), frmPaso5::Text4(2),
    frmPaso5::Text4(4), frmPaso5::Text4(3)};
// The six percentage boxes among kResults; they are centred, and isPercentage answers true for
// them.
constexpr const char* kPercentages[] = {frmPaso5::Text1(4), frmPaso5::Text2(1), frmPaso5::Text2(4),
                                        frmPaso5::Text3(1), frmPaso5::Text3(4), frmPaso5::Text4(3)};
// Each mortgage row's whole share, and the comparison's option it is the share of. The personal
// loan's percentage and today's count every instalment already.
struct WholeShare {
    // The percentage box shown to the user.
    const char* box;
    const char* monthly; // its figure, kept like the instalment boxes of the other pairs
    // Index into compareOptions(...).options, found by optionOf from the step's window and the
    // button of that panel.
    std::size_t option;
};
constexpr WholeShare kWholeShares[] = {
    {frmPaso5::txtAllRenew2, frmPaso5::txtAllMonthlyRenew2, optionOf(frmPaso2::kWindow, frmPaso2::Image9)},
    {frmPaso5::txtAllNew2, frmPaso5::txtAllMonthlyNew2, optionOf(frmPaso2::kWindow, frmPaso2::Image10)},
    {frmPaso5::txtAllRenew4, frmPaso5::txtAllMonthlyRenew4, optionOf(frmPaso4::kWindow, frmPaso4::Image9)},
    {frmPaso5::txtAllNew4, frmPaso5::txtAllMonthlyNew4, optionOf(frmPaso4::kWindow, frmPaso4::Image10)}};
// The figure-and-percentage pairs declared on FrmPaso5, used by calculate and sharesOfFigures.
constexpr const auto& kPairs = FrmPaso5::kPercentagePairs;

// Every figure and the share worked out from it: the six pairs, then the whole shares.
const std::vector<std::pair<const char*, const char*>>& sharesOfFigures() {
    // Built on the first call and kept; C++ runs the initialising lambda only once.
    static const std::vector<std::pair<const char*, const char*>> kAll = [] {
        std::vector<std::pair<const char*, const char*>> all(std::begin(kPairs), std::end(kPairs));
        for (const WholeShare& share : kWholeShares)
            all.emplace_back(share.monthly, share.box);
        return all;
    }();
    return kAll;
}
} // namespace

// Text1(4) and txtAllRenew2 give true, while the hidden txtAllMonthlyRenew2 gives false.
bool FrmPaso5::isPercentage(std::string_view box) {
    return std::find(std::begin(kPercentages), std::end(kPercentages), box) != std::end(kPercentages) ||
           std::any_of(std::begin(kWholeShares), std::end(kWholeShares),
                       [box](const WholeShare& s) { return box == s.box; });
}

// Built on core::Window, not SimulationScreen, so this screen has no simulation panels.
FrmPaso5::FrmPaso5(core::App& application)
    : core::Window(application, frmPaso5::kWindow,
                   calc::translate("frmPaso5",
                                   "5 Percentatge: Coneix el percentatge de la quota mensual dels teus "
                                   "préstecs sobre els teus ingressos.")) {
    fileMark = FileMark::WhenUnsaved;
    positionTwips = {{1520, 1820}};
    background = core::rgb(255, 224, 192);
    addLabel(frmPaso5::Label1,
             calc::translate("frmPaso5", "Si has omplert les pantalles anteriors, els imports surten per "
                                         "defecte. Només has d'introduir el total d'ingressos mensuals i "
                                         "clicar el botó de calcular."));
    // The only box the user types in on this screen; every other box is added locked.
    addField(kIncomeBox)
        .limit(10)
        .withLabel(calc::translate("frmPaso5", "INTRODUIR TOTAL INGRESSOS MENSUALS"));
    for (const char* name : kResults)
        addField(name).lock().filter(false).checksAmount(false);
    for (const char* name : kPercentages)
        field(name).align(core::TextAlign::Centre);
    for (const WholeShare& share : kWholeShares) {
        // The monthly figure stays hidden: only showWholeShare and the out-of-date checks read it.
        addField(share.monthly).lock().filter(false).checksAmount(false).setVisible(false);
        core::Field& box =
            addField(share.box).lock().filter(false).checksAmount(false).align(core::TextAlign::Centre);
        box.setTooltip(calc::translate("frmPaso5", "Totes les quotes que pagaries amb aquesta opció, els "
                                                   "préstecs que continues pagant inclosos, sobre els "
                                                   "ingressos: el «% sobre ingressos» de la comparativa."));
    }
    // Text1(4) starts with a white background until a band colour is written.
    field(frmPaso5::Text1(4)).setBackground(core::rgb(255, 255, 255));
    addLabel(frmPaso5::Label18,
             calc::translate("frmPaso5", "Situació de risc: Per sobre del 40% dels ingressos mensuals."));
    addLabel(frmPaso5::Label19,
             calc::translate("frmPaso5", "Precaució: Entre el 40% i el 30% dels ingressos mensuals."));
    addLabel(frmPaso5::Label20,
             calc::translate("frmPaso5", "Tranquil·litat: Per sota del 30% dels ingressos mensuals."));
    addButton(frmPaso5::Image10, "", calc::translate("frmPaso5", "Calcular percentatge")).onClick = [this] {
        calculate();
    };
    // Enter in the income box does the same as the calculate button.
    field(kIncomeBox).onEnter = [this] { calculate(); };
    // A percentage whose instalment or income has changed since it was worked out is marked so.
    for (auto [source, target] : sharesOfFigures()) {
        core::Field& percentage = field(target);
        // A lambda cannot capture a structured binding before C++20, so source is copied by an
        // init-capture; percentage is held by reference to the screen's field.
        auto stale = [this, &percentage, source = source] {
            // Before any calculation, nothing is marked out of date.
            if (!lastCalculation) return percentage.setOutOfDate(false);
            const auto& figures = lastCalculation->figures;
            const auto figure = figures.find(source);
            // Texts are compared, not values. After a calculation with income 2,000, typing 2,500
            // marks every percentage, and typing 2,000 again clears the marks. A figure missing
            // from the record also counts as changed.
            percentage.setOutOfDate(lastCalculation->income != text(kIncomeBox) || figure == figures.end() ||
                                    figure->second != text(source));
        };
        field(source).onChange.push_back(stale);
        // The income box gets one handler per percentage, so any change to the income rechecks
        // them all.
        field(kIncomeBox).onChange.push_back(stale);
    }
    addButton(frmPaso5::Image2, "", calc::translate("frmPaso5", "Ajuda PAS 5")).onClick = [this] {
        openScreenHelp(*this, "PASO5");
    };
    addButton(frmPaso5::Image8, "", calc::translate("frmPaso5", "Sortida pantalla")).onClick = [this] {
        app().hide(*this);
    };
    // These three analysis screens open over step 5 without hiding it.
    addButton(frmPaso5::cmdComparar, calc::translate("frmPaso5", "Compara el cost total"),
              calc::translate("frmPaso5", "Compara quant pagaràs en total i fins quan amb cada opció"))
        .onClick = [this] { app().open(frmComparativa::kWindow); };
    addButton(frmPaso5::cmdEstres, calc::translate("frmPaso5", "I si pugen els tipus?"),
              calc::translate("frmPaso5", "La quota de cada opció si l'Euríbor puja 1, 2 o 3 punts"))
        .onClick = [this] { app().open(frmEstres::kWindow); };
    addButton(
        frmPaso5::cmdEstalvis, calc::translate("frmPaso5", "Avançar pagaments"),
        calc::translate("frmPaso5", "Què estalvies avançant diners a un préstec o pagant un extra cada mes"))
        .onClick = [this] { app().open(frmEstalvis::kWindow); };
    // The income and its button, the way on, then every result group by group as shown.
    std::vector<std::string> order = {frmPaso5::txtIngMensu, frmPaso5::Image10,     frmPaso5::cmdComparar,
                                      frmPaso5::cmdEstres,   frmPaso5::cmdEstalvis, frmPaso5::Image2,
                                      frmPaso5::Image8};
    for (const ResultGroup& group : resultGroups())
        for (const Result& r : group.results)
            order.push_back(r.box);
    setTabOrder(order);
}

// Copies the figures only; no percentage is recomputed here, which happens only in calculate.
void FrmPaso5::activate() {
    core::App& a = app();
    core::Window& step1 = a.window(frmPaso1::kWindow);
    const double M = readForSum(step1.field(frmPaso1::Text6));
    writeAmount(field(frmPaso5::Text1(1)), M);
    double L = 0;
    // With M at 650 and two other instalments of 180 and 70, Text1(2) gets 250 and Text1(3) gets
    // 900.
    for (const char* name : kInstalmentsWithoutMortgage)
        L = L + readForSum(step1.field(name));
    writeAmount(field(frmPaso5::Text1(2)), L);
    writeAmount(field(frmPaso5::Text1(3)), M + L);
    // An empty terms box is shown as "0" rather than blank.
    auto term = [](const std::string& text) { return text.empty() ? std::string("0") : text; };
    field(frmPaso5::Text1(5)).setText(term(step1.text(frmPaso1::Text3)));

    // The instalments of steps 2, 3 and 4 are read from the app's module1, not from those windows'
    // boxes.
    const calc::Module1& m = a.module1();
    core::Window& step2 = a.window(frmPaso2::kWindow);
    writeAmount(field(frmPaso5::Text2(0)), m.CuotaPaso2Renovar);
    field(frmPaso5::Text2(2)).setText(term(step2.text(frmPaso2::txtPlazos)));
    core::Window& step4 = a.window(frmPaso4::kWindow);
    writeAmount(field(frmPaso5::Text2(5)), m.CuotaPaso4Renovar);
    field(frmPaso5::Text2(3)).setText(term(step4.text(frmPaso4::txtPlazos)));
    writeAmount(field(frmPaso5::Text3(0)), m.CuotaPaso2Nueva);
    field(frmPaso5::Text3(2)).setText(term(a.window(frmPaso2::kWindow).text(frmPaso2::txtPlazos2)));
    writeAmount(field(frmPaso5::Text3(5)), m.CuotaPaso4Nueva);
    field(frmPaso5::Text3(3)).setText(term(a.window(frmPaso4::kWindow).text(frmPaso4::txtPlazos2)));

    // The personal-loan group repeats step 1's mortgage instalment M and adds step 3's instalment
    // to it.
    writeAmount(field(frmPaso5::Text4(0)), M);
    writeAmount(field(frmPaso5::Text4(1)), m.CuotaPaso3);
    writeAmount(field(frmPaso5::Text4(2)), m.CuotaPaso3 + M);
    field(frmPaso5::Text4(4)).setText(term(a.window(frmPaso3::kWindow).text(frmPaso3::txtPlazos2)));
    // Every instalment paid with each mortgage option, as the comparison counts it; empty for an
    // option not calculated.
    const Comparison c = compareOptions(a);
    for (const WholeShare& share : kWholeShares) {
        // An option that compareOptions has not calculated has no monthly value, and its hidden
        // box is emptied.
        const std::optional<double>& monthly = c.options[share.option].monthly;
        field(share.monthly)
            .setText(monthly ? calc::EscribirImporte(calc::Redondear(*monthly, 2)) : std::string());
    }
    a.pointer(core::Pointer::Normal);
}

// Works from the hidden monthly text that activate wrote, so the share matches the figure recorded
// by calculate.
void FrmPaso5::showWholeShare(const char* monthly, const char* target, double income) {
    const std::string& text = field(monthly).text();
    ComparisonOption option;
    // An empty text leaves option.monthly unset; otherwise the text is read back with
    // tryLeerImporte.
    if (!text.empty()) option.monthly = calc::tryLeerImporte(text);
    core::Field& box = field(target);
    if (const std::optional<double> share = incomeShare(option, income)) {
        box.setText(calc::WritePercent(*share));
        box.setDescription(bandName(*share));
        box.setBackground(bandColour(*share));
    } else {
        // With no share, the box shows kNoFigure, a note that the option is not calculated, and a
        // white background in place of a band colour.
        box.setText(std::string(calc::kNoFigure));
        box.setDescription(calc::translate("frmPaso5", "Aquesta opció encara no s'ha calculat."));
        box.setBackground(core::rgb(255, 255, 255));
    }
}

void FrmPaso5::calculate() {
    core::App& a = app();
    core::Field& income = field(kIncomeBox);
    // An empty income is the only case reported with a message and given focus, and it returns
    // before lastCalculation changes.
    if (income.text().empty()) {
        a.pointer(core::Pointer::Normal);
        a.inform(calc::translate("frmPaso5", "Introdueixi un import"));
        a.platform().focus(income);
        return;
    }
    // A zero or negative income returns silently, leaving every percentage and lastCalculation as
    // they were. The negated comparison also stops on NaN.
    if (income.text() == "0" || !(calc::ValorImporte(income.text()) > 0)) return;
    // An income the locale reading cannot take is reported once, before any percentage changes.
    auto value = readForCalculation(income);
    if (!value || !(*value > 0)) return;
    // The income text and each figure text are recorded before the percentage they feed is
    // computed.
    household::PercentageCalculation done{income.text(), {}};
    for (auto [source, target] : kPairs) {
        done.figures[source] = field(source).text();
        // Each percentage is passed to a.trap in a separate call, and the overflow error
        // CalcularPorcentaje throws goes there.
        a.trap([&] { CalcularPorcentaje(source, target, *value); });
    }
    for (const WholeShare& share : kWholeShares) {
        done.figures[share.monthly] = field(share.monthly).text();
        a.trap([&] { showWholeShare(share.monthly, share.box, *value); });
    }
    // Stored only after every pair and share has run, so the out-of-date handlers compare against
    // this calculation.
    lastCalculation = std::move(done);
    // Clears the mark on every percentage, including any whose calculation threw.
    for (auto [source, target] : sharesOfFigures())
        field(target).setOutOfDate(false);
    a.markChanged();
}

// Built once; the captions stay untranslated here and are translated where they are shown.
const std::vector<FrmPaso5::ResultGroup>& FrmPaso5::resultGroups() {
    // Catalan texts marked for translation: the view shows them in the user's language.
    static const char* const step1 = QUOTAMIRA_TRANSLATE_NOOP("frmPaso5", "(ve de la pantalla 1)");
    static const char* const step2 = QUOTAMIRA_TRANSLATE_NOOP("frmPaso5", "(ve de la pantalla 2)");
    static const char* const step3 = QUOTAMIRA_TRANSLATE_NOOP("frmPaso5", "(ve de la pantalla 3)");
    static const char* const step4 = QUOTAMIRA_TRANSLATE_NOOP("frmPaso5", "(ve de la pantalla 4)");
    static const char* const mortgage = QUOTAMIRA_TRANSLATE_NOOP("frmPaso5", "QUOTA HIPOTECA");
    static const char* const terms = QUOTAMIRA_TRANSLATE_NOOP("frmPaso5", "TERMINIS");
    static const char* const instalments = QUOTAMIRA_TRANSLATE_NOOP("frmPaso5", "TOTAL QUOTES");
    static const char* const share = QUOTAMIRA_TRANSLATE_NOOP("frmPaso5", "PERCENTATGE SOBRE INGRESSOS");
    // The two shares of a mortgage row say what each counts, so that they are never mistaken.
    static const char* const mortgageOnly = QUOTAMIRA_TRANSLATE_NOOP("frmPaso5", "(només la hipoteca)");
    static const char* const wholeCaption =
        QUOTAMIRA_TRANSLATE_NOOP("frmPaso5", "TOTAL QUOTES SOBRE INGRESSOS");
    static const char* const keptLoans =
        QUOTAMIRA_TRANSLATE_NOOP("frmPaso5", "(amb els préstecs que mantens)");
    static const char* const regrouped = QUOTAMIRA_TRANSLATE_NOOP("frmPaso5", "(tot reagrupat)");
    // Each result is a box, its caption, the screen it comes from (or nullptr for a computed one)
    // and, for some mortgage rows, a note. The flag is true only for the two mortgage groups,
    // which also hold the whole shares.
    static const std::vector<ResultGroup> kGroups = {
        {QUOTAMIRA_TRANSLATE_NOOP("frmPaso5", "SITUACIÓ ACTUAL"),
         false,
         {{frmPaso5::Text1(1), mortgage, QUOTAMIRA_TRANSLATE_NOOP("frmPaso5", "(ve de la pantalla1)")},
          {frmPaso5::Text1(2), QUOTAMIRA_TRANSLATE_NOOP("frmPaso5", "TOTAL QUOTES, PRÉSTECS, TARGETES"),
           step1},
          {frmPaso5::Text1(3), instalments, nullptr},
          {frmPaso5::Text1(5), QUOTAMIRA_TRANSLATE_NOOP("frmPaso5", "TERMINIS HIPOTECA"), step1},
          {frmPaso5::Text1(4),
           QUOTAMIRA_TRANSLATE_NOOP("frmPaso5", "PERCENTATGE DEL TOTAL QUOTES SOBRE INGRESSOS"), nullptr}}},
        {QUOTAMIRA_TRANSLATE_NOOP("frmPaso5", "DEMANAR PRÉSTEC PERSONAL"),
         false,
         {{frmPaso5::Text4(0), mortgage, step1},
          {frmPaso5::Text4(1), QUOTAMIRA_TRANSLATE_NOOP("frmPaso5", "QUOTA PRÉSTECS"), step3},
          {frmPaso5::Text4(2), instalments, nullptr},
          {frmPaso5::Text4(4), terms, step3},
          {frmPaso5::Text4(3), share, nullptr}}},
        {QUOTAMIRA_TRANSLATE_NOOP("frmPaso5", "RENOVAR HIPOTECA ACTUAL"),
         true,
         {{frmPaso5::Text2(0), mortgage, step2},
          {frmPaso5::Text2(2), terms, step2},
          {frmPaso5::Text2(1), share, nullptr, mortgageOnly},
          {frmPaso5::txtAllRenew2, wholeCaption, nullptr, keptLoans},
          {frmPaso5::Text2(5), mortgage, step4},
          {frmPaso5::Text2(3), terms, step4},
          {frmPaso5::Text2(4), share, nullptr, mortgageOnly},
          {frmPaso5::txtAllRenew4, wholeCaption, nullptr, regrouped}}},
        {QUOTAMIRA_TRANSLATE_NOOP("frmPaso5", "DEMANAR HIPOTECA NOVA"),
         true,
         {{frmPaso5::Text3(0), mortgage, step2},
          {frmPaso5::Text3(2), terms, step2},
          {frmPaso5::Text3(1), share, nullptr, mortgageOnly},
          {frmPaso5::txtAllNew2, wholeCaption, nullptr, keptLoans},
          {frmPaso5::Text3(5), mortgage, step4},
          {frmPaso5::Text3(3), terms, step4},
          {frmPaso5::Text3(4), share, nullptr, mortgageOnly},
          {frmPaso5::txtAllNew4, wholeCaption, nullptr, regrouped}}},
    };
    return kGroups;
}

// The figure box of each entry of sharesOfFigures, hidden monthly boxes included, in the same
// order.
const std::vector<const char*>& FrmPaso5::figureBoxes() {
    static const std::vector<const char*> kFigures = [] {
        std::vector<const char*> v;
        for (const auto& pair : sharesOfFigures())
            v.push_back(pair.first);
        return v;
    }();
    return kFigures;
}

// Over 40 is red, 30 to 40 inclusive is yellow and under 30 is green: 40 gives yellow, 40.001 red
// and 29.999 green.
std::uint32_t FrmPaso5::bandColour(double percent) {
    return percent > 40 ? kRed : (percent >= 30 ? kYellow : kGreen);
}

// Uses the same thresholds as bandColour, so the words always match the colour.
std::string FrmPaso5::bandName(double percent) {
    return percent > 40    ? calc::translate("frmPaso5", "Situació de risc")
           : percent >= 30 ? calc::translate("frmPaso5", "Precaució")
                           : calc::translate("frmPaso5", "Tranquil·litat");
}

// calculate calls this once per pair, always with an income above zero.
void FrmPaso5::CalcularPorcentaje(const char* source, const char* target, double income) {
    const std::string& text = field(source).text();
    // An empty figure counts as 0 and gives 0 %.
    const double q = text.empty() ? 0 : calc::ValorImporte(text);
    // With q at 900 and an income of 2,000, p is 45 at this point, before normalising and
    // rounding.
    double p = q * 100 / income;
    // An infinite or NaN quotient is raised as an overflow error, and the target box is left
    // untouched.
    if (!std::isfinite(p))
        throw calc::AppError(calc::errnum::kOverflow,
                             calc::translate("frmPaso5", "Desbordament en calcular el percentatge."));
    // Zero skips NormalizarImporte. The value is then rounded to three decimals, so the band is
    // chosen on the number shown.
    if (p != 0) p = calc::NormalizarImporte(p);
    p = calc::Redondear(p, 3);
    core::Field& t = field(target);
    // The text is the amount followed by " %".
    t.setText(calc::EscribirImporte(p) + " %");
    // The band in words as well as in colour: the legend's own names for them.
    t.setDescription(bandName(p));
    t.setBackground(bandColour(p));
    app().pointer(core::Pointer::Normal);
}

} // namespace screens
