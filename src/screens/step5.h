// Step 5: the share of the monthly income that goes to instalments, in three risk bands.
// Kept names: FrmPaso5 (frmPaso5), CalcularPorcentaje; ActivarPaso5 is activate(). Everything else
// is ours, in English.
#pragma once

#include "core/app.h"

#include "household/household.h"
#include "step5_names.h"
#include <string_view>

#include <optional>
#include <utility>
#include <vector>

namespace screens {

class FrmPaso5 : public core::Window {
public:
    explicit FrmPaso5(core::App& application);
    void activate() override; // ActivarPaso5

    void calculate();
    // The income and figures of the last calculation, for the household file.
    std::optional<household::PercentageCalculation> lastCalculation;
    // The figures the percentages divide, by box name.
    static const std::vector<const char*>& figureBoxes();
    // Each instalment and the box of the percentage of the income worked out from it.
    static constexpr std::pair<const char*, const char*> kPercentagePairs[] = {
        {frmPaso5::Text1(3), frmPaso5::Text1(4)}, {frmPaso5::Text2(0), frmPaso5::Text2(1)},
        {frmPaso5::Text3(0), frmPaso5::Text3(1)}, {frmPaso5::Text4(2), frmPaso5::Text4(3)},
        {frmPaso5::Text2(5), frmPaso5::Text2(4)}, {frmPaso5::Text3(5), frmPaso5::Text3(4)}};
    // The monthly income box.
    static constexpr const char* kIncomeBox = frmPaso5::txtIngMensu;
    // Whether a result box holds a percentage of the income (painted in its risk band).
    static bool isPercentage(std::string_view box);
    // What the screen shows of each scenario: a group per scenario, each box with its caption and
    // where its figure comes from (none for a figure worked out here). The texts are Catalan,
    // marked for translation in the context "frmPaso5"; whoever shows them translates them.
    struct Result {
        const char* box;
        const char* caption;
        const char* source;
        const char* note = nullptr; // what a percentage counts, under its caption
    };
    struct ResultGroup {
        const char* title;
        // Today's situation and the personal loan: one figure under the other. A mortgage: the
        // figures from Step 2 (the first half) beside each other, above those from Step 4.
        bool mortgage;
        std::vector<Result> results;
    };
    static const std::vector<ResultGroup>& resultGroups();
    static constexpr std::uint32_t kRed = core::rgb(255, 0, 0);
    static constexpr std::uint32_t kYellow = core::rgb(255, 255, 0);
    static constexpr std::uint32_t kGreen = core::rgb(0, 255, 0);
    // The risk band of a share of the income, in percent: above 40 risk, from 30 caution, below
    // that calm. Its colour, and its name as the legend gives it.
    static std::uint32_t bandColour(double percent);
    static std::string bandName(double percent);

private:
    void CalcularPorcentaje(const char* source, const char* target, double income);
    // Beside a mortgage percentage: the share of every instalment paid with that option, from its
    // monthly figure (a hidden box) as the comparison works it out.
    void showWholeShare(const char* monthly, const char* target, double income);
};

} // namespace screens
