#include "stress_model.h"

#include "calc/stress.h"
#include "panel.h"

#include <algorithm>

namespace screens {

int defaultFixedYears(RateKind kind) {
    return kind == RateKind::Mixed ? 10 : 1;
}

StressChoices defaultStressChoices() {
    StressChoices c;
    c.variable[0] = true;
    c.kinds = {RateKind::Variable, RateKind::Variable, RateKind::Fixed, RateKind::Variable,
               RateKind::Variable};
    for (std::size_t k = 0; k < c.kinds.size(); ++k)
        c.fixedYears[k] = defaultFixedYears(c.kinds[k]);
    return c;
}

namespace {

// What an option pays under one rise, summed in the comparison's order: the loans it keeps by row,
// then its new one. A loan with no figure leaves the sum with none.
struct Sum {
    std::optional<double> monthly = 0.0;
    std::optional<double> total = 0.0;
    void add(const std::optional<double>& instalment, const std::optional<double>& rest) {
        if (monthly && instalment)
            *monthly += *instalment;
        else
            monthly.reset();
        if (total && rest)
            *total += *rest;
        else
            total.reset();
    }
};

// The payments a simulated loan of `terms` keeps at a fixed rate. A variable loan's fixed years
// count from its first payment; 0 years revise it from the first payment.
int fixedMonths(RateKind kind, int years, int terms) {
    if (kind == RateKind::Fixed) return terms;
    return std::clamp(years, 0, calc::kMaxTerms / 12 + 1) * 12;
}

} // namespace

StressTable stressOptions(core::App& app, const StressChoices& choices) {
    StressTable table;
    std::vector<std::string> unreadable; // the comparison names them; here they count 0 all the same
    const std::array<CurrentLoan, FrmPaso1::kRows> loans = currentLoans(app, unreadable);

    // Each current loan under each rise, worked out once for every option that keeps it.
    std::array<std::array<calc::StressedCurrentLoan, kRises>, FrmPaso1::kRows> stressed;
    for (std::size_t row = 0; row < loans.size(); ++row)
        for (int d = 0; d < kRises; ++d) {
            const CurrentLoan& l = loans[row];
            stressed[row][std::size_t(d)] = calc::StressCurrentLoan(l.rate, l.instalment, l.outstanding,
                                                                    l.rest, choices.variable[row], d);
        }

    table.income = monthlyIncome(app);
    for (std::size_t k = 0; k < kOptions; ++k) {
        StressedOption& o = table.options[k];
        o.name = optionName(k);
        const PanelFigures* f = nullptr;
        const SimulationPanel* panel = nullptr;
        if (k > 0) {
            panel = panelOf(app, k);
            if (!panel || !panel->lastCalculation()) continue;
            f = &*panel->lastCalculation();
            o.outOfDate = f->outOfDate;
        }
        o.calculated = true;
        for (std::size_t d = 0; d < std::size_t(kRises); ++d) {
            Sum sum;
            for (std::size_t row = 0; row < loans.size(); ++row) {
                if (!keepsLoan(keptLoans(k), int(row))) continue;
                const calc::StressedCurrentLoan& s = stressed[row][d];
                sum.add(s.instalment, s.rest ? std::optional<double>(s.rest->total) : std::nullopt);
            }
            if (f) {
                const int F = fixedMonths(choices.kinds[k - 1], choices.fixedYears[k - 1], f->terms);
                const auto s = calc::StressSimulatedLoan(panel->schedule(), f->newAmount, f->rate, f->terms,
                                                         f->instalment, F, double(d));
                sum.add(s ? std::optional<double>(s->instalment) : std::nullopt,
                        s ? std::optional<double>(s->total) : std::nullopt);
            }
            o.monthly[d] = sum.monthly;
            o.total[d] = sum.total;
            ComparisonOption shown;
            shown.monthly = sum.monthly;
            o.share[d] = incomeShare(shown, table.income);
        }
        o.totalToday = o.total[0];
    }
    return table;
}

} // namespace screens
