#include "loan.h"

#include "amounts.h"

#include <cmath>

namespace calc {

double MonthlyRate(double r) {
    return Redondear(r / 12 / 100, 6);
}

Cuota CuotaMensual(double P, double r, int n) {
    Cuota c;
    c.i = MonthlyRate(r);
    double f = std::pow(1 + c.i, n);
    double A = f * c.i;
    double B = f - 1;
    c.q = Redondear((A / B) * P, 2);
    return c;
}

void CuadroAmortizacion(double P, double i, double q, int n, Quadre& quadre) {
    quadre.files.resize(n > 0 ? std::size_t(n) : 0);
    double pendent = P;
    double totalAmortitzat = 0;
    double totalInteressos = 0;
    for (int t = 1; t <= n; ++t) {
        FilaQuadre& f = quadre.files[std::size_t(t) - 1];
        f.quota = q;
        f.interessos = Redondear(pendent * i, 2);
        totalInteressos = totalInteressos + f.interessos;
        f.amortitzat = q - f.interessos;
        totalAmortitzat = totalAmortitzat + f.amortitzat;
        pendent = Redondear(pendent - f.amortitzat, 2);
        f.pendent = pendent;
    }
    quadre.totalAmortitzat = totalAmortitzat;
    quadre.totalInteressos = totalInteressos;
}

Quadre CuadroAmortizacion(double P, double i, double q, int n) {
    Quadre quadre;
    CuadroAmortizacion(P, i, q, n, quadre);
    return quadre;
}

} // namespace calc
