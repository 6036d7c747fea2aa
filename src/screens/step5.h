// Step 5: the share of the monthly income that goes to instalments, in three risk bands.
#pragma once

#include "core/app.h"

namespace screens {

class FrmPaso5 : public core::Window {
public:
    explicit FrmPaso5(core::App& app);
    void activar() override; // ActivarPaso5

    void calcular();
    static constexpr std::uint32_t kVermell = core::rgb(255, 0, 0);
    static constexpr std::uint32_t kGroc = core::rgb(255, 255, 0);
    static constexpr std::uint32_t kVerd = core::rgb(0, 255, 0);

private:
    void CalcularPorcentaje(const char* origen, const char* desti, double ingressos);
};

} // namespace screens
