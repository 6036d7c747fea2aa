#include "total_cost.h"

#include "amounts.h"
#include "loan.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace calc {

namespace {

// RemainingPayments' months, with what is still owed after each one into balances and what each
// one pays into payments when asked.
std::optional<Payoff> walkPayments(double rate, double instalment, double outstanding,
                                   std::vector<double>* balances, std::vector<double>* payments = nullptr) {
    if (balances) balances->assign(1, outstanding);
    if (payments) payments->clear();
    if (outstanding == 0) return Payoff{};
    const double monthly = MonthlyRate(Redondear(rate, 2));
    double owed = outstanding;
    double total = 0;
    for (int month = 1; month <= kMaxRemainingMonths; ++month) {
        const double interest = Redondear(owed * monthly, 2);
        if (month == 1 && interest >= instalment) return std::nullopt;
        // Both are cent amounts: their sum is compared as the cent amount it is, not as a double
        // that may land a hair above an instalment it equals.
        if (Redondear(owed + interest, 2) <= instalment) {
            if (balances) balances->push_back(0);
            if (payments) payments->push_back(owed + interest);
            return Payoff{total + (owed + interest), month};
        }
        total += instalment;
        owed = Redondear(owed - (instalment - interest), 2);
        if (balances) balances->push_back(owed);
        if (payments) payments->push_back(instalment);
    }
    return std::nullopt;
}

} // namespace

std::optional<Payoff> RemainingPayments(double rate, double instalment, double outstanding) {
    return walkPayments(rate, instalment, outstanding, nullptr);
}

std::optional<std::vector<double>> RemainingBalances(double rate, double instalment, double outstanding) {
    std::vector<double> balances;
    if (!walkPayments(rate, instalment, outstanding, &balances)) return std::nullopt;
    return balances;
}

std::optional<LoanMonths> RemainingMonths(double rate, double instalment, double outstanding) {
    LoanMonths months;
    if (!walkPayments(rate, instalment, outstanding, &months.owed, &months.paid)) return std::nullopt;
    return months;
}

namespace {

// The present value of `terms` payments of `instalment` at the monthly rate i, less what was
// received, and its slope; it falls as i grows. Reckoned with the extended precision of long
// double, so that its sign is right in the last bit of i. Two forms, each free of cancellation
// where it is used: while terms x i is small the terms are summed as a series in i around
// terms x instalment (whose excess over what was received is then exact), beyond it the closed
// form.
class PresentValueGap {
public:
    using Wide = long double;

    PresentValueGap(double received, double instalment, int terms)
        : m_received(received)
        , m_instalment(instalment)
        , m_terms(terms)
        , m_excess(exactExcess(received, instalment, terms)) {}

    Wide excess() const { return m_excess; }

    struct Value {
        Wide gap;
        Wide slope;
    };

    Value at(double rate) const {
        const Wide i = rate;
        const Wide n = m_terms;
        if (n * i < 0.5L) {
            // sum over k of (1 + i)^-k - 1 = sum over m >= 1 of (-i)^m C(n + m, m + 1)
            Wide term = -i * n * (n + 1) / 2; // m = 1
            Wide sum = 0;
            Wide slope = -n * (n + 1) / 2;
            for (int m = 1; m < 200 && term != 0; ++m) {
                sum += term;
                if (m > 1) slope += m * term / i;
                if (std::fabs(term) <= 1e-22L * std::fabs(sum)) break;
                term *= -i * (n + m + 1) / (m + 2);
            }
            return {m_excess + m_instalment * sum, m_instalment * slope};
        }
        const Wide logGrowth = std::log1p(i);
        const Wide annuity = -std::expm1(-n * logGrowth) / i; // (1 - (1 + i)^-n) / i
        const Wide lastDiscount = std::exp(-(n + 1) * logGrowth);
        return {m_instalment * annuity - m_received, m_instalment * (n * lastDiscount - annuity) / i};
    }

private:
    // terms x instalment - received with the product kept whole (its rounding error recovered
    // by a fused multiply-add): near a rate of 0 the root is proportional to this difference.
    static Wide exactExcess(double received, double instalment, int terms) {
        const double product = double(terms) * instalment;
        const double productError = std::fma(double(terms), instalment, -product);
        return (Wide(product) - Wide(received)) + Wide(productError);
    }

    Wide m_received;
    Wide m_instalment;
    int m_terms;
    Wide m_excess; // terms x instalment - received
};

// The double halfway between two non-negative doubles in order of representation: at most 64
// halvings bring any bracket down to two neighbours, however far apart its ends start.
double representationMidpoint(double low, double high) {
    const auto a = std::bit_cast<std::uint64_t>(low);
    const auto b = std::bit_cast<std::uint64_t>(high);
    return std::bit_cast<double>(a + (b - a) / 2);
}

} // namespace

std::optional<double> EffectiveMonthlyRate(double received, double instalment, int terms) {
    if (!(received > 0) || terms <= 0 || !std::isfinite(received) || !std::isfinite(instalment))
        return std::nullopt;
    if (NormalizarImporte(double(terms) * instalment) == NormalizarImporte(received)) return 0.0;
    const PresentValueGap gap(received, instalment, terms);
    if (!(gap.excess() > 0)) return std::nullopt;

    // The present value is below instalment / i, so at i = instalment / received it falls short.
    double low = 0;
    double high = instalment / received;
    if (!std::isfinite(high)) return std::nullopt;
    PresentValueGap::Wide lowGap = gap.excess();
    PresentValueGap::Wide highGap = gap.at(high).gap;
    if (highGap >= 0) return high; // the root lies within rounding of it

    // From the left the curve is convex and falling: Newton's steps approach the root without
    // passing it, so the first one from 0 is a safe start.
    const double n = terms;
    double x = double(gap.excess()) / (instalment * n * (n + 1) / 2);
    for (int step = 0; step < 400; ++step) {
        if (!(x > low && x < high)) x = representationMidpoint(low, high);
        if (!(x > low && x < high)) break; // low and high are neighbours
        const PresentValueGap::Value v = gap.at(x);
        if (v.gap == 0) return x;
        if (v.gap > 0) {
            low = x;
            lowGap = v.gap;
        } else {
            high = x;
            highGap = v.gap;
        }
        double next = x - double(v.gap / v.slope);
        // A step below the spacing of doubles: try the neighbour on the root's side, which
        // either closes the bracket or moves it by one.
        if (next == x) next = std::nextafter(x, v.gap > 0 ? high : low);
        x = next;
    }
    return std::fabs(lowGap) <= std::fabs(highGap) ? low : high;
}

std::optional<double> EffectiveAnnualCost(double amount, double expenses, double instalment, int terms) {
    const std::optional<double> i = EffectiveMonthlyRate(amount - expenses, instalment, terms);
    if (!i) return std::nullopt;
    const double cost = std::expm1(12 * std::log1p(*i));
    if (!std::isfinite(cost)) return std::nullopt;
    return cost;
}

} // namespace calc
