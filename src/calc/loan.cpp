/*
 * Computes a constant instalment from a monthly rate rounded to six decimals, then walks the
 * schedule. Each row's interest is the balance times that rate, rounded to the cent. The rest of
 * the instalment repays principal, and the balance is rounded again, so any drift left by the
 * instalment's rounding stays in the last rows.
 */
#include "loan.h"

#include "amounts.h"

#include <cmath>

namespace calc {

double MonthlyRate(double r) {
    return Redondear(r / 12 / 100, 6);
}

Instalment CuotaMensual(double P, double r, int n) {
    Instalment c;
    c.i = MonthlyRate(r);
    double f = std::pow(1 + c.i, n);
    double A = f * c.i;
    double B = f - 1;
    c.q = Redondear((A / B) * P, 2);
    return c;
}

void CuadroAmortizacion(double P, double i, double q, int n, Schedule& schedule) {
    // When n is 0 or less the schedule has no rows, the loop does not run, and both totals are 0.
    schedule.rows.resize(n > 0 ? std::size_t(n) : 0);
    double outstanding = P;
    double totalRepaid = 0;
    double totalInterest = 0;
    for (int t = 1; t <= n; ++t) {
        ScheduleRow& f = schedule.rows[std::size_t(t) - 1];
        f.instalment = q;
        f.interest = Redondear(outstanding * i, 2);
        totalInterest = totalInterest + f.interest;
        f.repaid = q - f.interest;
        totalRepaid = totalRepaid + f.repaid;
        outstanding = Redondear(outstanding - f.repaid, 2);
        f.outstanding = outstanding;
    }
    schedule.totalRepaid = totalRepaid;
    schedule.totalInterest = totalInterest;
}

Schedule CuadroAmortizacion(double P, double i, double q, int n) {
    Schedule schedule;
    CuadroAmortizacion(P, i, q, n, schedule);
    return schedule;
}

} // namespace calc
