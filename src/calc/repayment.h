// Paying debts off sooner: one early repayment of a loan (lower instalment or shorter term, with
// the legal fee), and a plan that pays an extra amount each month across every debt. Pure
// functions over the figures as the screens read them, on the comparison's walk: interest =
// Redondear(owed x monthly rate, 2) with the panels' monthly rate, the last payment owed +
// interest.
#pragma once

#include "loan.h"

#include <optional>
#include <vector>

namespace calc {

// The highest early-repayment fee the law allows, in percent of the amount repaid, for contracts
// since 2019. ageMonths: payments made when the repayment is made; monthsLeftAfter: payments the
// contract still has after it.
//   Mortgage, variable rate: 0,25 while ageMonths < 36, 0,15 while < 60, then 0.
//   Mortgage, fixed rate: 2 while ageMonths < 120, then 1,5.
//   Other loan, fixed rate: 1 when monthsLeftAfter > 12, else 0,5. Other loan, variable: 0.
double LegalFeePercent(bool mortgage, bool variable, int ageMonths, int monthsLeftAfter);

// What is left to pay one way, from the payment after the repayment on.
struct RepaymentWay {
    double instalment = 0; // the monthly instalment
    int months = 0;        // how many payments are left
    double payments = 0;   // their sum
    double interest = 0;   // the interest in them
};

// Why a repayment has no figures; each is told at the box it concerns.
enum class RepaymentError {
    None,
    NeverRepaid,       // a current loan that "no s'amortitza": its instalment never covers its interest
    AfterLastPayment,  // k < 0, or k at or beyond the loan's last payment (nothing is owed then)
    AmountNotPositive, // X <= 0 or not a number
    NegativeFee,       // f < 0 or not a number
    Overflow,          // figures beyond what can be written
};

struct EarlyRepayment {
    RepaymentError error = RepaymentError::None;
    double owed = 0;      // O_k, owed after payment k
    double repaid = 0;    // X, capped at O_k
    bool paidOff = false; // X reached O_k: nothing is owed after the repayment
    RepaymentWay without; // payments k + 1 on without repaying
    RepaymentWay lowerInstalment;
    RepaymentWay shorterTerm;
    double fee = 0;          // Redondear(X x f / 100, 2)
    double savedLower = 0;   // without.payments - (X + lowerInstalment.payments)
    double savedShorter = 0; // without.payments - (X + shorterTerm.payments)
    double netLower = 0;     // savedLower - fee
    double netShorter = 0;   // savedShorter - fee
    // Total to pay from payment k + 1 on each way, X and the fee included where repaid.
    double totalLower() const;
    double totalShorter() const;
};

// A current loan (a Step 1 row): annual rate in percent as read, instalment Q, outstanding P.
// O_k is the k-th balance of RemainingBalances; without repaying is the walk from O_k with Q;
// lower instalment a panel's schedule for (O', rate, months left after k); shorter term the walk
// from O' with Q. k from 0 (before the next payment) to the walk's months - 1.
EarlyRepayment RepayCurrentLoan(double rate, double instalment, double outstanding, int k, double amount,
                                double feePercent);

// A simulated loan: its last calculation (new amount, rate r in percent to two decimals, terms n,
// instalment Q) and its schedule. O_k is the new amount for k = 0, else the schedule's balance
// after payment k; without repaying is the schedule's payments k + 1 ... n. 0 <= k < n.
EarlyRepayment RepaySimulatedLoan(const Schedule& schedule, double newAmount, double rate, int terms,
                                  double instalment, int k, double amount, double feePercent);

// One loan of a household's plan, a Step 1 row with an outstanding capital.
struct PlanLoan {
    double rate = 0; // annual, in percent as read
    double instalment = 0;
    double outstanding = 0;
};

// None: "Sense extra", every loan on its own walk, nothing pooled. The two orders: rate (to two
// decimals) from high to low, outstanding at the start from small to large; ties in the loans'
// order.
enum class PlanOrder { None, HighestRate, SmallestDebt };

struct PlanResult {
    // Per loan, in the order given: the month of its last payment (1 = the next payment; 0 when
    // nothing was owed); empty when it never ends.
    std::vector<std::optional<int>> endMonth;
    // Until nothing is owed; empty when a loan never ends. Interest and total paid are empty then.
    std::optional<int> months;
    std::optional<double> interest;
    std::optional<double> total;
    // Filled when asked: per loan, [0] the outstanding, [m] owed after month m, up to the plan's
    // last month (0 from the month it ends); empty for a loan that never ends.
    std::vector<std::vector<double>> balances;
};

// Month after month each loan still owing pays as on its walk; then the month's pool (extra, the
// instalments of loans that ended in earlier months, and what a loan ending this month left of its
// instalment) pays off the first loan still owing in the order, the rest to the next, and so on.
// With PlanOrder::None the extra is not used and nothing is pooled. A plan that has not ended
// after kMaxRemainingMonths months never ends.
PlanResult ExtraPlan(const std::vector<PlanLoan>& loans, double extra, PlanOrder order,
                     bool keepBalances = false);

} // namespace calc
