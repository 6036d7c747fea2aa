/*
 * Works out one early repayment, and a plan that pays extra across several loans. RepayCurrentLoan
 * and RepaySimulatedLoan each find O_k and the payments left without repaying, then hand both to
 * repay. repay caps the amount at O_k and prices two ways: a panel's new schedule over the same
 * months, or the old instalment walked until the rest ends. Each failure returns an EarlyRepayment
 * that holds only its error. ExtraPlan runs every loan's month side by side, then spends a shared
 * pool on the loans in ranked order.
 */
#include "repayment.h"

#include "amounts.h"
#include "total_cost.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

namespace calc {

// The mortgage branch never reads monthsLeftAfter. For example, a fixed mortgage with ageMonths
// 119 gives 2, and with ageMonths 120 it gives 1,5.
double LegalFeePercent(bool mortgage, bool variable, int ageMonths, int monthsLeftAfter) {
    if (mortgage) {
        if (variable) return ageMonths < 36 ? 0.25 : ageMonths < 60 ? 0.15 : 0;
        return ageMonths < 120 ? 2 : 1.5;
    }
    if (variable) return 0;
    return monthsLeftAfter > 12 ? 1 : 0.5;
}

double EarlyRepayment::totalLower() const {
    return NormalizarImporte(repaid + fee + lowerInstalment.payments);
}

double EarlyRepayment::totalShorter() const {
    return NormalizarImporte(repaid + fee + shorterTerm.payments);
}

namespace {

// Every figure keeps its default of 0, so a caller must check error before reading any amount.
EarlyRepayment failed(RepaymentError error) {
    EarlyRepayment e;
    e.error = error;
    return e;
}

bool finite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The walk from `owed` with the instalment: its payments and, as every month's principal is
// taken to the cent, the interest in them is what they pay beyond what was owed.
std::optional<RepaymentWay> walkFrom(double rate, double instalment, double owed) {
    const std::optional<Payoff> p = RemainingPayments(rate, instalment, owed);
    if (!p) return std::nullopt;
    return RepaymentWay{instalment, p->months, p->total, NormalizarImporte(p->total - owed)};
}

// A panel's new schedule for what is left over the months left. A panel refuses a rate of 0; a
// current loan may have one, and then its capital is simply shared over the months.
RepaymentWay newSchedule(double owed, double rate, int months) {
    // With rate 0 the payments are months × q with no adjustment: 1000 over 3 months gives q
    // 333,33 and payments 999,99.
    const double r = Redondear(rate, 2);
    Instalment c{0, 0};
    if (r == 0)
        c.q = Redondear(owed / months, 2);
    else
        c = CuotaMensual(owed, r, months);
    const Schedule s = CuadroAmortizacion(owed, c.i, c.q, months);
    return RepaymentWay{c.q, months, double(months) * c.q, s.totalInterest};
}

// Checks the amount and fee and fills in the repayment's figures from O_k and the way without it;
// `shorter` walks the rest of O' with the loan's instalment.
EarlyRepayment repay(double owed, const RepaymentWay& without, double rate, double amount,
                     double feePercent) {
    EarlyRepayment e;
    // An amount that is not finite becomes 0, so it fails as AmountNotPositive. An amount of 0,004
    // rounds to 0 and fails the same way. The amount is checked before the fee.
    const double X = std::isfinite(amount) ? Redondear(amount, 2) : 0;
    if (!(X > 0)) return failed(RepaymentError::AmountNotPositive);
    if (!(feePercent >= 0) || !std::isfinite(feePercent)) return failed(RepaymentError::NegativeFee);
    e.owed = owed;
    e.without = without;
    // An amount at or above O_k pays the loan off: with O_k 5000 and X 6000, repaid is 5000, and
    // the fee is charged on 5000.
    e.paidOff = X >= owed;
    e.repaid = e.paidOff ? owed : X;
    const double left = NormalizarImporte(owed - e.repaid);
    if (e.paidOff) {
        // Nothing is left to pay either way.
        e.lowerInstalment = RepaymentWay{};
        e.shorterTerm = RepaymentWay{};
    } else {
        // Lower instalment keeps the months left and recomputes the instalment; shorter term keeps
        // the instalment and lets the months fall.
        e.lowerInstalment = newSchedule(left, rate, without.months);
        const std::optional<RepaymentWay> shorter = walkFrom(rate, without.instalment, left);
        if (!shorter) return failed(RepaymentError::NeverRepaid);
        e.shorterTerm = *shorter;
    }
    // With repaid 10000 and fee 0,5, the fee is 50.
    e.fee = Redondear(e.repaid * feePercent / 100, 2);
    // Both savings count the repaid amount as paid now, so they compare like with like against the
    // payments without repaying.
    e.savedLower = NormalizarImporte(without.payments - (e.repaid + e.lowerInstalment.payments));
    e.savedShorter = NormalizarImporte(without.payments - (e.repaid + e.shorterTerm.payments));
    e.netLower = NormalizarImporte(e.savedLower - e.fee);
    e.netShorter = NormalizarImporte(e.savedShorter - e.fee);
    // This check runs after every figure is computed, so huge inputs that turn into inf or NaN
    // come back as Overflow rather than as figures.
    if (!finite({e.lowerInstalment.instalment, e.lowerInstalment.payments, e.lowerInstalment.interest,
                 e.shorterTerm.payments, e.without.payments, e.fee, e.savedLower, e.savedShorter}))
        return failed(RepaymentError::Overflow);
    return e;
}

} // namespace

EarlyRepayment RepayCurrentLoan(double rate, double instalment, double outstanding, int k, double amount,
                                double feePercent) {
    const std::optional<std::vector<double>> balances = RemainingBalances(rate, instalment, outstanding);
    if (!balances) return failed(RepaymentError::NeverRepaid);
    // balances[0] is the outstanding itself, so a walk with 12 payments has 13 balances and months
    // is 12. This gives k a range of 0..11.
    const int months = int(balances->size()) - 1;
    if (k < 0 || k >= months) return failed(RepaymentError::AfterLastPayment);
    const double owed = (*balances)[std::size_t(k)];
    const std::optional<RepaymentWay> without = walkFrom(rate, instalment, owed);
    if (!without) return failed(RepaymentError::NeverRepaid);
    return repay(owed, *without, rate, amount, feePercent);
}

EarlyRepayment RepaySimulatedLoan(const Schedule& schedule, double newAmount, double rate, int terms,
                                  double instalment, int k, double amount, double feePercent) {
    if (terms < 1 || schedule.rows.size() != std::size_t(terms) || k < 0 || k >= terms)
        return failed(RepaymentError::AfterLastPayment);
    // Row k - 1 is term k, so its outstanding is what is owed after payment k.
    const double owed = k == 0 ? newAmount : schedule.rows[std::size_t(k) - 1].outstanding;
    // The schedule makes no adjustment at its last term, so late rows can owe nothing or a few
    // cents below 0. These count as after the last payment.
    if (!(owed > 0)) return failed(RepaymentError::AfterLastPayment);
    // Rows k..n - 1 are terms k + 1..n, so their sums are what the schedule still charges.
    RepaymentWay without{instalment, terms - k, 0, 0};
    for (std::size_t t = std::size_t(k); t < schedule.rows.size(); ++t) {
        without.payments += schedule.rows[t].instalment;
        without.interest += schedule.rows[t].interest;
    }
    return repay(owed, without, rate, amount, feePercent);
}

PlanResult ExtraPlan(const std::vector<PlanLoan>& loans, double extra, PlanOrder order, bool keepBalances) {
    const std::size_t n = loans.size();
    PlanResult result;
    result.endMonth.assign(n, std::nullopt);
    std::vector<double> owed(n), monthly(n);
    std::size_t owing = 0;
    for (std::size_t l = 0; l < n; ++l) {
        monthly[l] = MonthlyRate(Redondear(loans[l].rate, 2));
        owed[l] = loans[l].outstanding;
        // A loan that owes nothing is ended at month 0 and is never counted in owing.
        if (owed[l] > 0)
            ++owing;
        else
            result.endMonth[l] = 0;
    }
    if (keepBalances) {
        result.balances.resize(n);
        for (std::size_t l = 0; l < n; ++l)
            result.balances[l].assign(1, std::max(owed[l], 0.0));
    }

    // The order the pool pays the loans off in; ties stay in the loans' order.
    std::vector<std::size_t> ranked(n);
    std::iota(ranked.begin(), ranked.end(), std::size_t(0));
    // stable_sort keeps ties in the loans' order. With None, ranked stays as given and is never
    // used.
    if (order == PlanOrder::HighestRate)
        std::stable_sort(ranked.begin(), ranked.end(), [&](std::size_t a, std::size_t b) {
            return Redondear(loans[a].rate, 2) > Redondear(loans[b].rate, 2);
        });
    else if (order == PlanOrder::SmallestDebt)
        std::stable_sort(ranked.begin(), ranked.end(), [&](std::size_t a, std::size_t b) {
            return loans[a].outstanding < loans[b].outstanding;
        });

    const bool pooled = order != PlanOrder::None;
    double freed = 0; // instalments of loans that ended in earlier months
    double interest = 0;
    double total = 0;
    int month = 0;
    while (owing > 0 && month < kMaxRemainingMonths) {
        ++month;
        double pool = pooled ? extra + freed : 0;
        double endingNow = 0;
        for (std::size_t l = 0; l < n; ++l) {
            if (result.endMonth[l]) continue;
            const double q = loans[l].instalment;
            const double i = Redondear(owed[l] * monthly[l], 2);
            interest += i;
            // A loan whose owed plus interest fits in its instalment ends on its walk. What is
            // left of the instalment joins this month's pool: owed 100, interest 1 and instalment
            // 300 add 199.
            if (owed[l] + i <= q) {
                total += owed[l] + i;
                pool += q - (owed[l] + i);
                owed[l] = 0;
                result.endMonth[l] = month;
                endingNow += q;
                --owing;
            } else {
                total += q;
                owed[l] = Redondear(owed[l] - (q - i), 2);
            }
        }
        if (pooled)
            for (std::size_t l : ranked) {
                // continue rather than break, so the loop simply passes the remaining loans once
                // the pool is spent.
                if (result.endMonth[l] || !(pool > 0)) continue;
                const double paid = std::min(pool, owed[l]);
                total += paid;
                pool -= paid;
                // An exact payoff is set to 0 directly; a partial one is rounded back to the cent.
                owed[l] = paid == owed[l] ? 0 : Redondear(owed[l] - paid, 2);
                if (owed[l] == 0) {
                    result.endMonth[l] = month;
                    endingNow += loans[l].instalment;
                    --owing;
                }
            }
        // Ending instalments are added after the month closes, so they feed the pool only from the
        // next month on.
        freed += endingNow;
        if (keepBalances)
            for (std::size_t l = 0; l < n; ++l)
                result.balances[l].push_back(owed[l]);
    }

    // Months, interest and total stay empty unless every loan ended within kMaxRemainingMonths.
    if (owing == 0) {
        result.months = month;
        result.interest = NormalizarImporte(interest);
        result.total = NormalizarImporte(total);
    }
    if (keepBalances) {
        // Up to the month the last loan that ends does; none for a loan that never ends.
        int last = 0;
        for (const std::optional<int>& end : result.endMonth)
            if (end) last = std::max(last, *end);
        for (std::size_t l = 0; l < n; ++l) {
            if (!result.endMonth[l])
                result.balances[l].clear();
            else
                result.balances[l].resize(std::size_t(last) + 1);
        }
    }
    return result;
}

} // namespace calc
