// The rate stress window: what the household would pay with each of the comparison's options if
// the Euribor rose by 1, 2 or 3 points, with its own choice of which loans are variable.
// Our own names in the screens' style: FrmEstres (frmEstres), GridEstres, chkVariable(k),
// cboTipus(k), txtAnysFixos(k). Everything else is in English.
#pragma once

#include "calc/translate.h"
#include "core/app.h"
#include "stress_model.h"
#include "stress_names.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

namespace screens {

// The household's choices as the stress window holds them now; the defaults when the window does
// not exist yet (a household file opened creates it with the file's choices). A years box that
// cannot be used gives its kind's default years.
StressChoices stressChoices(core::App& app);

class FrmEstres : public core::Window {
public:
    static constexpr int kColumns = 11;
    static constexpr const char* kGrid = frmEstres::GridEstres;
    static constexpr const char* kNotes = frmEstres::lblMotius;
    static constexpr const char* kSummary = frmEstres::lblResum;
    static constexpr const char* kWarning = frmEstres::lblAvis;
    static constexpr std::array<int, 4> kPercentColumns = {2, 4, 6, 8}; // the share today, +1, +2, +3
    // The combo boxes' items, in the order of RateKind.
    static constexpr std::array<const char*, 3> kKinds = {QUOTAMIRA_TRANSLATE_NOOP("frmEstres", "Fix"),
                                                          QUOTAMIRA_TRANSLATE_NOOP("frmEstres", "Variable"),
                                                          QUOTAMIRA_TRANSLATE_NOOP("frmEstres", "Mixt")};
    // The same kinds as a household file keeps them, whatever the language.
    static constexpr std::array<const char*, 3> kKindKeys = {"fixed", "variable",
                                                             "mixed"}; // untranslated: file keys
    static constexpr int kMaxFixedYears = 40;

    explicit FrmEstres(core::App& application);
    void load() override;
    void activate() override;

    // Rewrites the check boxes' captions, the table and the lines under it from the screens.
    void refresh();
    // The choices as the controls hold them; a years box that cannot be used (or a fixed rate's)
    // gives its kind's default years.
    StressChoices choices() const;
    // Sets every control to the choices given (the table follows).
    void setChoices(const StressChoices& choices);
    // The years box of option k, read: empty when it cannot be used (then why, in words).
    std::optional<int> fixedYears(int option, std::string* problem = nullptr) const;
    const StressTable& shown() const { return m_shown; }
    // Told after each refresh (the open chart).
    std::function<void()> onRefresh;

private:
    void kindChanged(int option);
    void choiceChanged();
    void paintYearsBox(int option, bool wrong, const std::string& problem);

    StressTable m_shown;
    bool m_settingChoices = false;
};

} // namespace screens
