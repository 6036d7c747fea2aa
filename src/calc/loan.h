// Constant-instalment loan with a rounded monthly rate, and its month-by-month schedule.
#pragma once

#include <cstdint>
#include <vector>

namespace calc {

struct Cuota {
    double i; // monthly rate as a fraction, rounded to 6 decimals
    double q; // monthly instalment, rounded to 2 decimals
};

// The monthly rate as a fraction from an annual rate r in percent (already rounded to 2
// decimals): Redondear(r / 12 / 100, 6).
double MonthlyRate(double r);

// P capital, r annual rate in percent (already rounded to 2 decimals), n instalments.
Cuota CuotaMensual(double P, double r, int n);

struct FilaQuadre {
    double quota;
    double amortitzat;
    double interessos;
    double pendent;
};

struct Quadre {
    std::vector<FilaQuadre> files; // term t is files[t - 1]
    double totalAmortitzat = 0;
    double totalInteressos = 0;
};

// Rows of terms 1..n; the totals are plain sums of the rows. No adjustment at the last term.
Quadre CuadroAmortizacion(double P, double i, double q, int n);
// Same into a caller's schedule, reusing its storage.
void CuadroAmortizacion(double P, double i, double q, int n, Quadre& quadre);

} // namespace calc
