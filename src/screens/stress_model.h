// The household's options if rates rose by 0 to 3 points: each of the comparison's options with
// the loans it pays stressed, read from the screens as the comparison reads them.
#pragma once

#include "comparison.h"
#include "core/app.h"
#include "simulations.h"
#include "step1.h"

#include <array>
#include <optional>
#include <string>

namespace screens {

// How a simulated loan's rate behaves: fixed for its whole term, or revised after some years.
enum class RateKind { Fixed, Variable, Mixed };

// The household's choices of which loans are variable; they belong to the household file.
struct StressChoices {
    // Step 1's rows whose rate follows the Euribor (row 0 the mortgage).
    std::array<bool, FrmPaso1::kRows> variable{};
    // Each simulated option (option k is kinds[k - 1]) and its years at a fixed rate, whole years
    // as read (the window checks them); ignored for a fixed one.
    std::array<RateKind, kSimulations.size()> kinds{};
    std::array<int, kSimulations.size()> fixedYears{};

    bool operator==(const StressChoices&) const = default;
};

// The mortgage variable, the other current loans not; new loans variable (first revision after a
// year) but the personal loan fixed. What a new household starts with.
StressChoices defaultStressChoices();
// The years at a fixed rate a kind starts with when chosen: 1 for variable, 10 for mixed.
int defaultFixedYears(RateKind kind);

// The rises weighed: 0, +1, +2 and +3 points.
inline constexpr int kRises = 4;

// One option under each rise; an empty figure shows "—". An option not calculated has none. A
// loan it keeps that is never repaid at its own rate leaves it without a total, and, when that
// loan is variable, without a monthly figure under a rise too (with no rise it is the comparison's
// row, whose monthly figure counts that loan's instalment). A new loan whose revised instalment a
// panel could not calculate (an overflow at the longest terms) leaves it without figures under
// that rise.
struct StressedOption {
    std::string name;
    bool calculated = false; // rows 2 to 6: its panel has been calculated
    bool outOfDate = false;  // a box of its panel changed since
    // [d] under a rise of d points; [0] is the comparison's own figure.
    std::array<std::optional<double>, kRises> monthly; // every instalment in force at once
    std::array<std::optional<double>, kRises> total;   // everything still to pay
    std::array<std::optional<double>, kRises> share;   // monthly over the income, as incomeShare
    std::optional<double> totalToday;                  // the comparison's total (column 3)
};

struct StressTable {
    std::array<StressedOption, kOptions> options; // the comparison's options in its order
    std::optional<double> income;                 // Step 5's income, when it reads above 0
};

// Reads the screens as they are now, as compareOptions does.
StressTable stressOptions(core::App& app, const StressChoices& choices);

} // namespace screens
