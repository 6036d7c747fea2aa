// Constant-instalment loan with a rounded monthly rate, and its month-by-month schedule.
// Kept names: CuotaMensual, CuadroAmortizacion. Everything else is ours, in English.
#pragma once

#include <cstdint>
#include <vector>

namespace calc {

// The most instalments a simulated loan may have.
inline constexpr int kMaxTerms = 32767;

struct Instalment {
    double i; // monthly rate as a fraction, rounded to 6 decimals
    double q; // monthly instalment, rounded to 2 decimals
};

// The monthly rate as a fraction from an annual rate r in percent (already rounded to 2
// decimals): Redondear(r / 12 / 100, 6).
double MonthlyRate(double r);

// P capital, r annual rate in percent (already rounded to 2 decimals), n instalments.
Instalment CuotaMensual(double P, double r, int n);

struct ScheduleRow {
    double instalment;
    double repaid;
    double interest;
    double outstanding;
};

struct Schedule {
    std::vector<ScheduleRow> rows; // term t is rows[t - 1]
    double totalRepaid = 0;
    double totalInterest = 0;
};

// Rows of terms 1..n; the totals are plain sums of the rows. No adjustment at the last term.
Schedule CuadroAmortizacion(double P, double i, double q, int n);
// Same into a caller's schedule, reusing its storage.
void CuadroAmortizacion(double P, double i, double q, int n, Schedule& schedule);

} // namespace calc
