// A household's figures as the user left them: what a household file holds.
//
// Plain data, no toolkit: the texts of the boxes the user can type into, verbatim, and each
// calculation's inputs, so that opening a file can run the program's own routines again instead
// of storing schedules. Names of windows and controls are the screens' own ("frmPaso2", "Image9").
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

namespace household {

// A simulation panel's last calculation: the inputs it was calculated from, as texts, and the
// instalment it gave (informative: opening calculates it again from the inputs).
struct PanelCalculation {
    std::string newAmount; // the new amount box
    std::string terms;     // the terms box
    std::string rate;      // the rate box
    std::string expenses;  // the additional amount box (the file's key keeps this name)
    double instalment = 0;
    // The base amount box and the expenses it carried when the calculation ran, as read then: the
    // comparison shows them until the panel is calculated again. Absent in files before 1.1.
    std::optional<double> baseAmount;
    std::optional<double> baseExpenses;
    // Whether the boxes had changed since (a typed digit deleted again counts): the mark the
    // instalment and schedule bore. Absent in files before 1.2: the boxes as opened decide.
    std::optional<bool> outOfDate;

    bool operator==(const PanelCalculation&) const = default;
};

// Step 5's last calculation: the income it divided by and the figures it divided, by box name.
struct PercentageCalculation {
    std::string income;
    std::map<std::string, std::string> figures;

    bool operator==(const PercentageCalculation&) const = default;
};

struct Household {
    // Window ("frmPaso1") -> box ("Text7", "Text1(3)") -> text, UTF-8, verbatim.
    std::map<std::string, std::map<std::string, std::string>> boxes;
    // Panel key (panelKey("frmPaso2", "Image9")) -> its last calculation; absent: never calculated.
    std::map<std::string, PanelCalculation> panels;
    // Step 5's last calculation; empty: never calculated.
    std::optional<PercentageCalculation> percentages;
    // Window -> computed box -> text as shown. Opening recomputes them, but a figure worked out
    // before a later change (a total kept while the sum was too large to write) shows as it was.
    // Empty in files before 1.2.
    std::map<std::string, std::map<std::string, std::string>> computed;
    // Window -> the computed boxes shown out of date (struck through) when saved. Empty in files
    // before 1.2.
    std::map<std::string, std::set<std::string>> computedOutOfDate;
    // Step 2's CapitalRenovar and CapitalNueva, by name: the capital its expense totals are added
    // to. Empty in files before 1.2.
    std::map<std::string, double> screenValues;
    // Window -> check box, list or box of a window whose choices belong to the household -> what it
    // is set to, in words that do not change with the language ("yes", "no", a list item's key), a
    // box's text verbatim. Empty in files before 1.3.
    std::map<std::string, std::map<std::string, std::string>> choices;

    bool operator==(const Household&) const = default;
};

// "frmPaso2/Image9": a panel named by its window and its calculate button.
inline std::string panelKey(const std::string& window, const std::string& calculateButton) {
    return window + "/" + calculateButton;
}

// What the program knows, given by the caller so that this engine needs no screen: a file naming
// anything else is refused.
struct HouseholdSchema {
    // Window -> the boxes of that window the user can type into.
    std::map<std::string, std::set<std::string>> boxes;
    // Window -> its other boxes, which the program works out.
    std::map<std::string, std::set<std::string>> computedBoxes;
    // The screen values a file keeps.
    std::set<std::string> screenValues;
    // Panel keys, as panelKey() builds them.
    std::set<std::string> panels;
    // The boxes whose figures Step 5 divides by the income.
    std::set<std::string> percentageFigures;
    // Window -> its check boxes, lists and boxes kept as choices -> the words each may be set to
    // (none for a box: any text).
    std::map<std::string, std::map<std::string, std::set<std::string>>> choices;
};

// Limits a household file keeps to, checked on reading and before writing.
inline constexpr long long kMaxFileBytes = 1024 * 1024;
inline constexpr int kMaxTextCharacters = 1000; // Unicode characters in one text

} // namespace household
