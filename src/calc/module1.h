// Values kept for the whole run outside any screen.
// Kept names: Module1, CuotaPaso2Renovar, CuotaPaso2Nueva, CuotaPaso3, CuotaPaso4Renovar,
// CuotaPaso4Nueva, PasoAyuda. Everything else is ours, in English.
#pragma once

#include <string>

namespace calc {

struct Module1 {
    double CuotaPaso2Renovar = 0;
    double CuotaPaso2Nueva = 0;
    double CuotaPaso3 = 0;
    double CuotaPaso4Renovar = 0;
    double CuotaPaso4Nueva = 0;
    std::string PasoAyuda; // marker read by the per-screen help window

    void zeroInstalments() {
        CuotaPaso2Renovar = CuotaPaso2Nueva = CuotaPaso3 = CuotaPaso4Renovar = CuotaPaso4Nueva = 0;
    }
};

} // namespace calc
