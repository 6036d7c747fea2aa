/*
 * Checks, after each soak action, the rules the program's screens must keep, and keeps the state
 * those checks need from one action to the next. snapshot takes the counts and box texts that the
 * checks later compare against as Unit::before, and predictCalculation works out from them what a
 * calculate click must do. beforeChecks then updates State from the action just run: change
 * counters on every box, resets for rebuilt windows, the Step 1 clear-and-undo record, Step 2's
 * captured capital and each panel's last successful calculation. checkAll reads that state through
 * one Check, so beforeChecks has to run first for the same action; afterChecks then records which
 * boxes hold the user's own text.
 */
#include "invariants.h"

#include "calc/amounts.h"
#include "calc/break_even.h"
#include "calc/errors.h"
#include "calc/figure_text.h"
#include "calc/repayment.h"
#include "calc/stress.h"
#include "calc/total_cost.h"
#include "screens/common.h"
#include "screens/comparison.h"
#include "screens/comparison_names.h"
#include "screens/info_windows.h"
#include "screens/info_windows_names.h"
#include "screens/menu.h"
#include "screens/panel.h"
#include "screens/savings_names.h"
#include "screens/step1.h"
#include "screens/step2_names.h"
#include "screens/step3_names.h"
#include "screens/step4_names.h"
#include "screens/step5.h"
#include "screens/stress.h"
#include "screens/stress_names.h"
#include "shell/application.h"
#include "shell/binder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

namespace soak {

namespace {

using screens::FrmPaso1;

// ---------------------------------------------------------------------------------------------
// Tables

// The simulation panels, as the screens list them; State and Before keep theirs in this order.
using Panel = screens::Simulation;
using screens::kSimulations;
// Number of simulation panels. Every loop over k in [0, kPanels) indexes kSimulations,
// Before::panels, State::lastCalculation and the stress window's per-panel controls with the same
// k, so all of them must follow kSimulations' order.
constexpr int kPanels = int(kSimulations.size());

// No range check: k must lie in [0, kPanels). Callers pass it only after testing the -1 that
// calculatedPanel and detailPanel return for "no panel".
const Panel& panel(int k) {
    return kSimulations[std::size_t(k)];
}

// Step 1 columns with totals: index into State::step1Dirty, column, totals over all rows and
// over the rows without the mortgage.
struct Step1Column {
    // A FrmPaso1 column constant, given to FrmPaso1::boxName together with a row to name the box
    // of that row and column.
    int column;
    // Box holding the total over every row, row 0 included.
    const char* total;
    // Box holding the total over rows 1 onward only; nullptr where the column has no such box, and
    // step1TotalsMatchColumns then skips that half.
    const char* totalWithoutMortgage;
};
// Position k in this array is also position k in State::step1Dirty: step1TotalsMatchColumns and
// beforeChecks both walk k from 0 to 4 over the two, so an entry added here needs a matching slot
// in step1Dirty.
const Step1Column kStep1Columns[] = {
    {FrmPaso1::InitialCapital, frmPaso1::Text43, nullptr},
    {FrmPaso1::Interest, frmPaso1::Text44, nullptr},
    {FrmPaso1::Repaid, frmPaso1::Text45, nullptr},
    {FrmPaso1::Instalment, frmPaso1::Text46, frmPaso1::Text71},
    {FrmPaso1::Outstanding, frmPaso1::Text47, frmPaso1::Text48},
};

// Step 5: the percentages and the boxes they are computed from.
constexpr const auto& kStep5Pairs = screens::FrmPaso5::kPercentagePairs;

// programStillRuns compares each message of the unit with this text exactly, to tell whether the
// user was asked about leaving.
const char* const kExitQuestion = screens::Form2::kExitQuestion;

// Boxes the screens' rules write although the user can type into them.
bool writtenByRules(const std::string& window, const std::string& control) {
    // Every row's instalment box in Step 1 is counted as written by rules, because
    // step1RowQuotaFollowsInterestAndCapital expects it to follow interest plus capital.
    // afterChecks never records such boxes as typed, so typedBoxesKeepUserText does not flag them
    // when a rule overwrites them.
    if (window == frmPaso1::kWindow) {
        for (int f = 0; f < FrmPaso1::kRows; ++f)
            if (control == FrmPaso1::boxName(f, FrmPaso1::Instalment)) return true;
    }
    // The savings window's fee is the legal maximum again whenever another loan is picked.
    return (window == frmPaso2::kWindow && control == frmPaso2::txtImp) ||
           (window == frmPaso4::kWindow && control == frmPaso4::Text2(4)) ||
           (window == frmEstalvis::kWindow && control == frmEstalvis::txtComissio);
}

// ---------------------------------------------------------------------------------------------
// Amount helpers, as the rules state them

double readOrZero(const std::string& text) {
    // An empty or unreadable text counts as 0, the way the rules add up boxes.
    return calc::tryLeerImporte(text).value_or(0.0);
}

// Adds every text as readOrZero reads it, so {"1,5", "abc", "2"} gives 3.5. A non-zero total goes
// through NormalizarImporte; a zero total, including the one from all-empty boxes, comes back as
// it is.
double sumOf(const std::vector<std::string>& texts) {
    double s = 0;
    for (const std::string& t : texts)
        s = s + readOrZero(t);
    return s != 0 ? calc::NormalizarImporte(s) : s;
}

// The text the screens would show for v. Each check compares a box with written(...) of its
// expected figure, so both sides are in the program's own form.
std::string written(double v) {
    return calc::EscribirImporte(v);
}

// A figure rounded to the cent as the screens write it: no trailing zeros, no "-0". From 10 to
// the 15th on, where 15 digits no longer reach the cent, the exponent form ("2,4E+15") too.
bool isCents(const std::string& s) {
    // The exponent form: "2,4E+15" passes, since the exponent is all digits, at least 15 and the
    // mantissa holds only sign, digits and comma; "1E+14" and "E+15" fail.
    const auto e = s.find("E+");
    if (e != std::string::npos) {
        const std::string exponent = s.substr(e + 2);
        return e > 0 && !exponent.empty() && exponent.find_first_not_of("0123456789") == std::string::npos &&
               std::stoi(exponent) >= 15 &&
               s.substr(0, e).find_first_not_of("-0123456789,") == std::string::npos;
    }
    // The plain form: an optional '-', then the whole part, then at most one comma with decimals.
    std::size_t k = 0;
    if (k < s.size() && s[k] == '-') ++k;
    const std::size_t digits = k;
    while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k])))
        ++k;
    // At least one digit in the whole part, and no leading zero unless the whole part is that
    // single zero: "0,5" passes, "05" and "-" fail.
    if (k == digits || (s[digits] == '0' && k - digits > 1)) return false;
    if (s == "-0") return false;
    // A whole number with nothing after it, such as "-12", is written to the cent.
    if (k == s.size()) return true;
    if (s[k] != ',') return false;
    const std::size_t decimals = s.size() - k - 1;
    // One or two decimals and no trailing zero: "3,1" and "3,05" pass; "3,10", "3," and "3,125"
    // fail.
    if (decimals < 1 || decimals > 2 || s.back() == '0') return false;
    for (std::size_t j = k + 1; j < s.size(); ++j)
        if (!std::isdigit(static_cast<unsigned char>(s[j]))) return false;
    return true;
}

// "frmPaso1.Text7": a control with its window, as the scenario lines spell it.
std::string qualified(const std::string& window, const std::string& control) {
    // Scenario lines and failure details name a control as window, a dot and control, as in the
    // comment above.
    return window + "." + control;
}

// Keeps a failure detail on one line and short: CR and LF become \r and \n, and only the first 60
// bytes are quoted. A 75-byte text gives its first 60 bytes, then ..." (75 bytes).
std::string inQuotes(const std::string& text) {
    std::string s;
    for (char ch : text.substr(0, 60))
        s += ch == '\r' ? std::string("\\r") : ch == '\n' ? std::string("\\n") : std::string(1, ch);
    if (text.size() > 60) return "\"" + s + "...\" (" + std::to_string(text.size()) + " bytes)";
    return "\"" + s + "\"";
}

// The number of a standard error message ("Error # " and the number, a blank before it when it
// is not negative), or nothing for any other message.
std::optional<int> standardErrorNumber(const std::string& text) {
    static const std::string head = "Error # ";
    // rfind at position 0 only matches when the text starts with head, so this is a prefix test.
    if (text.rfind(head, 0) != 0) return std::nullopt;
    try {
        // std::stoi skips the blank before a non-negative number and ignores anything after the
        // digits, so "Error #  12" and "Error # -12" both give a number.
        return std::stoi(text.substr(head.size()));
    } catch (const std::exception&) {
        // No number after the head, or one out of int range, counts as some other message.
        return std::nullopt;
    }
}

// Writes a colour as six upper-case hex digits after '#', or "none" when the colour holds no
// value; used only in failure details.
std::string hexColour(core::Color c) {
    if (!c) return "none";
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%06X", unsigned(*c));
    return buf;
}

// ---------------------------------------------------------------------------------------------
// The checks' view of the program

class Check {
public:
    // The view every invariant takes: references to the soak's State, the action's Unit and the
    // program's core::App, which must outlive the Check. It owns nothing and changes nothing.
    Check(const State& state, const Unit& unit)
        : s(state)
        , u(unit)
        , app(unit.program.app()) {}

    const State& s;
    const Unit& u;
    core::App& app;

    // Null when the program has no such window; most checks then have nothing to check and return
    // no failure.
    core::Window* window(const char* name) const { return app.existing(name); }
    // Null for a missing window, a missing control, or a control that is not a Field, so callers
    // can pass a null window straight in.
    const core::Field* box(const core::Window* w, const std::string& name) const {
        const core::Control* c = w ? w->find(name) : nullptr;
        return c && c->kind() == core::ControlKind::Field ? static_cast<const core::Field*>(c) : nullptr;
    }
    // A missing box reads as the empty string, the same as an empty box.
    std::string text(const core::Window* w, const std::string& name) const {
        const core::Field* f = box(w, name);
        return f ? f->text() : std::string();
    }
    // True only for a box the change counter knows and that changed since the counter was last
    // marked; an unknown box counts as unchanged.
    bool changed(const core::Window* w, const std::string& name) const {
        const core::Field* f = box(w, name);
        return f && s.counter.changed(*f);
    }
    // A null control matches any control of the window, so the test can be on the verb and window
    // alone.
    bool actionIs(Verb v, const char* window, const char* control = nullptr) const {
        return u.action.verb == v && u.action.window == window && (!control || u.action.control == control);
    }
    const std::vector<shell::ScriptLog::Message>& messages() const {
        return u.program.platform().log().messages;
    }
    // Messages since the Before snapshot; unitMessageCount counts them since Unit::unitMessages
    // instead. Each check picks one of the two baselines.
    std::size_t actionMessages() const { return messages().size() - u.before.messages; }
    std::size_t unitMessageCount() const { return messages().size() - u.unitMessages; }
    // The program counts as ended when the app stopped running or the platform's log says it
    // ended; either alone is enough.
    bool ended() const { return !app.running() || u.program.platform().log().ended; }

    // expectations are scenario lines, each starting with "expect", that state what the failing
    // control should have shown.
    static Failure fail(const char* invariant, std::string detail,
                        std::vector<std::string> expectations = {}) {
        return Failure{invariant, std::move(detail), std::move(expectations)};
    }
    // For example expectText("frmPaso1", "Text7", "12") gives "expect frmPaso1.Text7 = 12".
    static std::string expectText(const std::string& window, const std::string& control,
                                  const std::string& text) {
        return "expect " + window + "." + control + " = " + text;
    }
    // A box showing `got` where its rule gives `want`; `why` says where `want` comes from.
    static Failure wrongText(const char* invariant, const std::string& window, const std::string& box,
                             const std::string& got, const std::string& why, const std::string& want) {
        // The detail names the box, what it shows and where the wanted text comes from; the one
        // expectation gives that wanted text.
        return fail(invariant, window + "." + box + " shows " + inQuotes(got) + ", " + why,
                    {expectText(window, box, want)});
    }
};

using Result = std::optional<Failure>;

// A panel's calculation: is the action its calculate button?
int calculatedPanel(const Unit& u) {
    // The index of the panel whose calculate button the action clicked, or -1 for any other
    // action; the first panel in kSimulations order that matches wins.
    if (u.action.verb != Verb::Click) return -1;
    for (int k = 0; k < kPanels; ++k)
        if (u.action.window == panel(k).window && u.action.control == panel(k).controls.calculate) return k;
    return -1;
}

bool isWorkbookClick(const Unit& u) {
    // Matched on the control's name alone, in any window: the three export buttons of the panels,
    // the comparison and Step 1.
    return u.action.verb == Verb::Click &&
           (u.action.control == simulationPanel::cmdExcell || u.action.control == frmComparativa::cmdExcell ||
            u.action.control == frmPaso1::cmdExcelActual);
}

int detailPanel(const Unit& u) {
    // As calculatedPanel, for the panel's detail button instead of its calculate button.
    if (u.action.verb != Verb::Click) return -1;
    for (int k = 0; k < kPanels; ++k)
        if (u.action.window == panel(k).window && u.action.control == panel(k).controls.detail) return k;
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Step 1

// Every total equals the sum of its column as the boxes now read; it may stay empty only while
// nothing of its column changed since the screen was created or cleared.
Result step1TotalsMatchColumns(const Check& c) {
    // Part 0 adds every row of a column into its total; part 1 adds rows 1 onward into the total
    // without the mortgage. With instalments "100" in row 0 and "20" in row 1, Text46 must show
    // 120 and Text71 must show 20, each as written() gives it.
    const core::Window* w = c.window(frmPaso1::kWindow);
    if (!w) return {};
    // The 5 is the number of entries in kStep1Columns and of slots in State::step1Dirty.
    for (int k = 0; k < 5; ++k) {
        const Step1Column& col = kStep1Columns[std::size_t(k)];
        for (int part = 0; part < 2; ++part) {
            const char* total = part == 0 ? col.total : col.totalWithoutMortgage;
            if (!total) continue;
            std::vector<std::string> texts;
            for (int f = part; f < FrmPaso1::kRows; ++f)
                texts.push_back(w->text(FrmPaso1::boxName(f, col.column)));
            const std::string want = written(sumOf(texts));
            const std::string& got = w->text(total);
            // An empty total passes only while step1Dirty says no box of its column changed since
            // the screen was created or cleared.
            if (got == want || (got.empty() && !c.s.step1Dirty[k])) continue;
            return Check::wrongText("step1TotalsMatchColumns", frmPaso1::kWindow, total, got,
                                    "its column adds up to " + inQuotes(want), want);
        }
    }
    return {};
}

// "Esborrar dades" leaves all 70 boxes empty, totals included.
Result step1ClearedEmpty(const Check& c) {
    // Only checked on the click of cmdBorrar; every Field of the window must then be empty, the
    // totals included.
    if (!c.actionIs(Verb::Click, frmPaso1::kWindow, frmPaso1::cmdBorrar)) return {};
    const core::Window* w = c.window(frmPaso1::kWindow);
    if (!w) return {};
    // The first box still holding text is reported, with an expectation that it be empty.
    for (const core::Control* control : w->controls()) {
        if (control->kind() != core::ControlKind::Field) continue;
        const auto* f = static_cast<const core::Field*>(control);
        if (f->text().empty()) continue;
        return Check::fail("step1ClearedEmpty",
                           qualified(frmPaso1::kWindow, f->name()) + " still shows " + inQuotes(f->text()),
                           {Check::expectText(frmPaso1::kWindow, f->name(), "")});
    }
    return {};
}

// Once a row's interest or repaid capital changed, its quota is their sum (both empty: empty).
Result step1RowQuotaFollowsInterestAndCapital(const Check& c) {
    // Only rows that beforeChecks marked in step1Linked are checked: a change of the row's
    // interest or repaid capital sets the mark, and the user's own change to the row's instalment
    // clears it.
    const core::Window* w = c.window(frmPaso1::kWindow);
    if (!w) return {};
    for (int f = 0; f < FrmPaso1::kRows; ++f) {
        if (!c.s.step1Linked[f]) continue;
        const std::string& interest = w->text(FrmPaso1::boxName(f, FrmPaso1::Interest));
        const std::string& capital = w->text(FrmPaso1::boxName(f, FrmPaso1::Repaid));
        const std::string instalment = FrmPaso1::boxName(f, FrmPaso1::Instalment);
        // Interest "10,5" with capital empty gives 10.5 as written(); both empty gives the empty
        // string rather than 0.
        const std::string want =
            interest.empty() && capital.empty() ? "" : written(sumOf({interest, capital}));
        if (w->text(instalment) == want) continue;
        return Check::wrongText("step1RowQuotaFollowsInterestAndCapital", frmPaso1::kWindow, instalment,
                                w->text(instalment),
                                "interest " + inQuotes(interest) + " plus capital " + inQuotes(capital) +
                                    " make " + inQuotes(want),
                                want);
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// Panels and the screens that feed them

// Whether a panel's base plus additional amount has no amount text (1E+15): its new amount is
// never written, and the box that changed says so.
bool sumNotWritable(const core::Window& w, const Panel& p) {
    // The sum is written and read back: when the written text is not readable again, as with
    // figures from 1E+15 up, the panel's new amount is never written and
    // newAmountIsBasePlusAdditional does not hold it to the sum.
    return !calc::tryLeerImporte(written(sumOf({w.text(p.controls.base), w.text(p.controls.additional)})))
                .has_value();
}

// For every panel whose window exists, the new amount box must show the written sum of the base
// and additional boxes, an unreadable one counting 0.
Result newAmountIsBasePlusAdditional(const Check& c) {
    for (const Panel& p : kSimulations) {
        const core::Window* w = c.window(p.window);
        if (!w) continue;
        const std::string want = written(sumOf({w->text(p.controls.base), w->text(p.controls.additional)}));
        const std::string& got = w->text(p.controls.newAmount);
        if (got == want || sumNotWritable(*w, p)) continue;
        return Check::wrongText("newAmountIsBasePlusAdditional", p.window, p.controls.newAmount, got,
                                "base " + inQuotes(w->text(p.controls.base)) + " plus additional " +
                                    inQuotes(w->text(p.controls.additional)) + " make " + inQuotes(want),
                                want);
    }
    return {};
}

// Step 2's base amount: the Step 1 capital taken at the last activation plus the frame's
// expenses, right after an activation and after every change of one of the frame's expenses.
Result step2BaseIsCapitalPlusExpenses(const Check& c) {
    const core::Window* w = c.window(frmPaso2::kWindow);
    if (!w) return {};
    // Whether Step 2 was activated during this action, which makes both frames take the capital
    // again.
    const bool activated = c.u.activations.placed(frmPaso2::kWindow);
    struct Frame {
        std::span<const char* const> expenses;
        const char* total;
        const char* base;
    };
    // Two frames: the expenses of Text1 add up into Text11 and with the first captured capital
    // into txtImp; those of Text2 into Text12 and with the second into txtImp2.
    static const Frame frames[] = {{frmPaso2::Text1.elements, frmPaso2::Text11, frmPaso2::txtImp},
                                   {frmPaso2::Text2.elements, frmPaso2::Text12, frmPaso2::txtImp2}};
    for (int k = 0; k < 2; ++k) {
        const Frame& fr = frames[k];
        std::vector<std::string> texts;
        bool expenseChanged = false;
        for (const char* name : fr.expenses) {
            texts.push_back(w->text(name));
            expenseChanged = expenseChanged || c.changed(w, name);
        }
        // Neither an activation nor a change of an expense: nothing rewrote the frame this action,
        // so its base may still hold the user's own text.
        if (!activated && !expenseChanged) continue;
        // Typed over after the activation within the same action: the user's text stands.
        if (!expenseChanged && c.u.action.editsBox() &&
            c.actionIs(c.u.action.verb, frmPaso2::kWindow, fr.base))
            continue;
        // The expenses are added as sumOf does, so an unreadable expense box counts 0.
        const double expenses = sumOf(texts);
        // The frame's total is held to its expenses only when one of them changed in this action.
        if (expenseChanged && w->text(fr.total) != written(expenses))
            return Check::wrongText(
                "step2BaseIsCapitalPlusExpenses", frmPaso2::kWindow, fr.total, w->text(fr.total),
                "the expenses add up to " + inQuotes(written(expenses)), written(expenses));
        // State::step2Capital holds the figure beforeChecks read from Step 1 at the last
        // activation of Step 2, and is 0 for a freshly built Step 2.
        const std::string want = written(expenses + c.s.step2Capital[k]);
        if (w->text(fr.base) != want)
            return Check::wrongText("step2BaseIsCapitalPlusExpenses", frmPaso2::kWindow, fr.base,
                                    w->text(fr.base),
                                    "capital " + written(c.s.step2Capital[k]) + " plus expenses " +
                                        written(expenses) + " make " + inQuotes(want),
                                    want);
    }
    return {};
}

// Step 3's base amount is the current loans' capital plus both fee totals; its activation takes
// the capital and instalments of the current loans from Step 1.
Result step3BaseIsCapitalPlusFees(const Check& c) {
    const core::Window* w = c.window(frmPaso3::kWindow);
    if (!w) return {};
    const core::Window* step1 = c.window(frmPaso1::kWindow);
    // On activation Text3 and Text4 are copied from Step 1's Text48 and Text71, read through
    // ValorImporte and written again, so the copy is in the screens' form.
    if (c.u.activations.placed(frmPaso3::kWindow) && step1) {
        for (auto [box, source] :
             {std::pair{frmPaso3::Text3, frmPaso1::Text48}, std::pair{frmPaso3::Text4, frmPaso1::Text71}}) {
            const std::string want = written(calc::ValorImporte(step1->text(source)));
            if (w->text(box) != want)
                return Check::wrongText("step3BaseIsCapitalPlusFees", frmPaso3::kWindow, box, w->text(box),
                                        qualified(frmPaso1::kWindow, source) + " reads " + inQuotes(want),
                                        want);
        }
    }
    // Whatever the action, txtImp2 must show the written sum of Text3, Text11 and Text12,
    // unreadable boxes counting 0.
    const std::string want =
        written(sumOf({w->text(frmPaso3::Text3), w->text(frmPaso3::Text11), w->text(frmPaso3::Text12)}));
    if (w->text(frmPaso3::txtImp2) == want) return {};
    return Check::wrongText("step3BaseIsCapitalPlusFees", frmPaso3::kWindow, frmPaso3::txtImp2,
                            w->text(frmPaso3::txtImp2),
                            std::string(frmPaso3::Text3) + " + " + frmPaso3::Text11 + " + " +
                                frmPaso3::Text12 + " make " + inQuotes(want),
                            want);
}

// Step 4's activation brings the capital and the expenses of Steps 1 to 3 into its two columns
// and their totals into the base amounts; a copied text that cannot be read counts 0 in the sums.
Result step4SummaryFollowsEarlierSteps(const Check& c) {
    const core::Window* w = c.window(frmPaso4::kWindow);
    // Only checked when Step 4 was activated during this action, since only its activation copies
    // from the earlier steps.
    if (!w || !c.u.activations.placed(frmPaso4::kWindow)) return {};
    const core::Window* step1 = c.window(frmPaso1::kWindow);
    const core::Window* step2 = c.window(frmPaso2::kWindow);
    const core::Window* step3 = c.window(frmPaso3::kWindow);
    if (!step1 || !step2 || !step3) return {}; // gone again during the same action
    // Every copied text is read as readOrZero reads it, so an unreadable copy counts 0 in the
    // sums.
    auto v = [](const std::string& t) { return readOrZero(t); };
    const std::string capital = step1->text(frmPaso1::Text47);
    const std::string cancel = step3->text(frmPaso3::Text11);
    const std::string renew = step2->text(frmPaso2::Text11);
    const std::string fresh = step2->text(frmPaso2::Text12);
    // Each intermediate sum is written and read back before it is added again, so a sum is made of
    // figures as the boxes would show them. With capital 5000, renew 1000 and cancel 200.5,
    // Text1(3) must show 1200.5, and Text1(4) and txtImp 6200.5.
    const std::string want[][2] = {
        {frmPaso4::Text1(0), capital},
        {frmPaso4::Text1(1), renew},
        {frmPaso4::Text1(2), cancel},
        {frmPaso4::Text1(3), written(v(renew) + v(cancel))},
        {frmPaso4::Text1(4), written(v(capital) + v(written(v(renew) + v(cancel))))},
        {frmPaso4::txtImp, written(v(capital) + v(written(v(renew) + v(cancel))))},
        {frmPaso4::Text2(0), capital},
        {frmPaso4::Text2(1), fresh},
        {frmPaso4::Text2(2), cancel},
        {frmPaso4::Text2(3), written(v(fresh) + v(cancel))},
        {frmPaso4::txtImp2, written(v(capital) + v(written(v(fresh) + v(cancel))))},
    };
    for (const auto& [box, text] : want) {
        if (w->text(box) != text)
            return Check::wrongText("step4SummaryFollowsEarlierSteps", frmPaso4::kWindow, box, w->text(box),
                                    "the earlier steps give " + inQuotes(text), text);
    }
    return {};
}

// The calculate button: it computes exactly when its boxes can be read and the figures are
// finite; otherwise one message and nothing changes.
Result calculationOutcome(const Check& c) {
    // Nothing to check unless the action clicked a panel's calculate button and the panel's window
    // existed both before and after it.
    const int k = calculatedPanel(c.u);
    if (k < 0) return {};
    const Panel& p = panel(k);
    const PanelBefore& before = c.u.before.panels[std::size_t(k)];
    const core::Window* w = c.window(p.window);
    if (!w || !before.exists) return {};
    // The outcome is predicted from the boxes as they read before the click, not from what they
    // show now.
    const Prediction want = predictCalculation(before);
    const core::Grid& grid = w->grid(p.controls.grid);
    const std::string& label = w->label(p.controls.label).caption();
    // p.shared points to the Module1 member the panel publishes its instalment in.
    const double shared = c.app.module1().*p.shared;
    const std::string where = std::string(p.window) + "." + p.controls.calculate;
    // A predicted calculation must show no message, give the grid n + 10 rows, put the caption of
    // the instalment Q on the label and publish Q exactly.
    if (want.kind == Prediction::Computed) {
        if (c.actionMessages() != 0)
            return Check::fail("calculationOutcome",
                               where + " with terms " + inQuotes(before.terms) + ", rate " +
                                   inQuotes(before.rate) + ", amount " + inQuotes(before.amount) + " told " +
                                   inQuotes(c.messages().back().text) + " instead of computing");
        const std::string wantLabel = screens::instalmentCaption(want.instalment.q);
        // !(shared == q) also fails when either side is NaN.
        if (grid.rows() != want.n + 10 || label != wantLabel || !(shared == want.instalment.q))
            return Check::fail(
                "calculationOutcome",
                where + ": " + std::to_string(grid.rows()) + " rows, label " + inQuotes(label) + "; " +
                    std::to_string(want.n) + " terms give " + std::to_string(want.n + 10) + " rows and " +
                    inQuotes(wantLabel),
                {std::string("expect ") + p.window + "." + p.controls.grid +
                     " rows = " + std::to_string(want.n + 10),
                 std::string("expect ") + p.window + "." + p.controls.label + " = " + wantLabel});
        return {};
    }
    // A predicted refusal must show exactly one message; the last one of the log is the one that
    // is read.
    if (c.actionMessages() != 1)
        return Check::fail("calculationOutcome",
                           where + " with terms " + inQuotes(before.terms) + ", rate " +
                               inQuotes(before.rate) + ", amount " + inQuotes(before.amount) + " showed " +
                               std::to_string(c.actionMessages()) +
                               " message boxes, expected one containing " + inQuotes(want.message));
    const std::string& told = c.messages().back().text;
    // For a StandardError only the number after "Error # " is compared, with the overflow number;
    // for any other refusal the predicted message must be contained in the text shown.
    const bool toldIt = want.kind == Prediction::StandardError
                            ? standardErrorNumber(told) == calc::errnum::kOverflow
                            : told.find(want.message) != std::string::npos;
    if (!toldIt)
        return Check::fail("calculationOutcome", where + " told " + inQuotes(told) +
                                                     ", expected a message containing " +
                                                     inQuotes(want.message));
    // A refused calculation leaves the grid's row count, the label and the shared value exactly as
    // the snapshot saw them.
    if (grid.rows() != before.rows || label != before.label || shared != before.shared)
        return Check::fail(
            "calculationOutcome",
            where + " stopped with " + inQuotes(told) + " but changed the grid, label or shared value",
            {std::string("expect ") + p.window + "." + p.controls.grid +
                 " rows = " + std::to_string(before.rows),
             std::string("expect ") + p.window + "." + p.controls.label + " = " + before.label});
    return {};
}

// The figures of a schedule are written to the cent; its rows are those of the schedule.
Result scheduleWrittenToTheCent(const Check& c) {
    // Runs only on a calculate click that predictCalculation says computes; the panel's figures
    // have been published by then.
    const int k = calculatedPanel(c.u);
    if (k < 0) return {};
    const Panel& p = panel(k);
    const core::Window* w = c.window(p.window);
    const Prediction want = predictCalculation(c.u.before.panels[std::size_t(k)]);
    if (!w || want.kind != Prediction::Computed) return {};
    const core::Grid& g = w->grid(p.controls.grid);
    // Also keeps every read below inside the grid: the last row read is n + 6.
    if (g.rows() != want.n + 10) return {}; // told by calculationOutcome
    // The schedule is rebuilt from the new amount box as it reads after the action, with the
    // predicted monthly rate and instalment.
    const calc::Schedule schedule = calc::CuadroAmortizacion(readOrZero(w->text(p.controls.newAmount)),
                                                             want.instalment.i, want.instalment.q, want.n);
    const std::string instalment = calc::writeCents(want.instalment.q);
    auto cellFail = [&](int row, int col, const std::string& wantText) {
        return Check::fail("scheduleWrittenToTheCent",
                           std::string(p.window) + "." + p.controls.grid + "[" + std::to_string(row) + "," +
                               std::to_string(col) + "] shows " + inQuotes(g.cell(row, col).text) +
                               ", expected " + inQuotes(wantText),
                           {std::string("expect ") + p.window + "." + p.controls.grid + "[" +
                            std::to_string(row) + "," + std::to_string(col) + "] = " + wantText});
    };
    // Term t sits in row t + 2. With n = 12, the terms take rows 3 to 14 and the totals sit in row
    // 18 of the 22 rows.
    for (int t = 1; t <= want.n; ++t) {
        const int row = t + 2;
        // Column 0 holds the term's number and column 1 the instalment, the same in every row.
        if (g.cell(row, 0).text != std::to_string(t)) return cellFail(row, 0, std::to_string(t));
        if (g.cell(row, 1).text != instalment) return cellFail(row, 1, instalment);
        const calc::ScheduleRow& r = schedule.rows[std::size_t(t) - 1];
        // Columns 2 to 4 hold the capital repaid, the interest and the capital outstanding after
        // the term, in that order.
        const double figures[] = {r.repaid, r.interest, r.outstanding};
        for (int col = 2; col <= 4; ++col) {
            const std::string& text = g.cell(row, col).text;
            // Every cell is checked for its form; the figures themselves at both ends.
            if (!isCents(text) || ((t == 1 || t == want.n) && text != calc::writeCents(figures[col - 2])))
                return cellFail(row, col, calc::writeCents(figures[col - 2]));
        }
    }
    // The totals of capital repaid and of interest sit in columns 2 and 3 of row n + 6.
    const std::string totals[] = {calc::writeCents(schedule.totalRepaid),
                                  calc::writeCents(schedule.totalInterest)};
    for (int col = 2; col <= 3; ++col)
        if (g.cell(want.n + 6, col).text != totals[col - 2])
            return cellFail(want.n + 6, col, totals[col - 2]);
    return {};
}

// Between calculations a panel keeps showing the last one: n + 10 rows and its instalment.
Result panelShowsLastCalculation(const Check& c) {
    // For every panel whose window exists: with no recorded calculation the grid has 0 rows and
    // the label the caption for no instalment; with one, n + 10 rows and the caption of its Q.
    for (int k = 0; k < kPanels; ++k) {
        const Panel& p = panel(k);
        const core::Window* w = c.window(p.window);
        if (!w) continue;
        // lastCalculation is set by beforeChecks on each click that predicts Computed and reset
        // when the panel's window is built again.
        const auto& last = c.s.lastCalculation[std::size_t(k)];
        const int rows = last ? last->n + 10 : 0;
        const std::string label = last ? screens::instalmentCaption(last->q) : screens::instalmentCaption();
        const int gotRows = w->grid(p.controls.grid).rows();
        const std::string& gotLabel = w->label(p.controls.label).caption();
        if (gotRows == rows && gotLabel == label) continue;
        return Check::fail(
            "panelShowsLastCalculation",
            std::string(p.window) + "." + p.controls.grid + " has " + std::to_string(gotRows) + " rows and " +
                p.controls.label + " " + inQuotes(gotLabel) + "; the last calculation gives " +
                std::to_string(rows) + " rows and " + inQuotes(label),
            {std::string("expect ") + p.window + "." + p.controls.grid + " rows = " + std::to_string(rows),
             std::string("expect ") + p.window + "." + p.controls.label + " = " + label});
    }
    return {};
}

// "Veure detall" shows or hides its grid; the export button is shown with a grid and hidden
// with the last one.
Result detailButtonTogglesGrid(const Check& c) {
    // Only on the click of a panel's detail button, with its window there before and after.
    const int k = detailPanel(c.u);
    if (k < 0) return {};
    const Panel& p = panel(k);
    const core::Window* w = c.window(p.window);
    const PanelBefore& before = c.u.before.panels[std::size_t(k)];
    if (!w || !before.exists) return {};
    const bool grid = w->grid(p.controls.grid).visible();
    // p.other is the partner panel whose grid lives in the same window.
    const bool other = w->grid(kSimulations[p.other].controls.grid).visible();
    const bool excel = w->button(simulationPanel::cmdExcell).visible();
    // The export button must be shown when this grid is shown, or when the partner's grid is shown
    // and the button was shown already. Both grids hidden, then a click: this grid and the button
    // show. Both shown, then a click: the button keeps showing.
    const bool wantExcel = grid || (other && before.excelVisible);
    // The grid's visibility must have flipped from what the snapshot saw.
    if (grid != !before.gridVisible || excel != wantExcel)
        return Check::fail("detailButtonTogglesGrid",
                           std::string(p.window) + "." + p.controls.detail + ": grid " +
                               (grid ? "shown" : "hidden") + " (was " +
                               (before.gridVisible ? "shown" : "hidden") + "), " +
                               simulationPanel::cmdExcell + " " + (excel ? "shown" : "hidden"),
                           {std::string("expect ") + p.window + "." + p.controls.grid +
                                " visible = " + (before.gridVisible ? "no" : "yes"),
                            std::string("expect ") + qualified(p.window, simulationPanel::cmdExcell) +
                                " visible = " + (wantExcel ? "yes" : "no")});
    return {};
}

// ---------------------------------------------------------------------------------------------
// Step 5

// Its activation shows the instalments of Step 1 (L with all eight loans other than the
// mortgage) and the five shared instalments.
Result step5ShowsInstalments(const Check& c) {
    const core::Window* w = c.window(frmPaso5::kWindow);
    const core::Window* step1 = c.window(frmPaso1::kWindow);
    // Only checked when Step 5 was activated in this action and Step 1 exists to take the figures
    // from.
    if (!w || !step1 || !c.u.activations.placed(frmPaso5::kWindow)) return {};
    // M comes from Step 1's Text6; L adds the instalments of rows 1 onward, unreadable boxes
    // counting 0.
    const double M = readOrZero(step1->text(frmPaso1::Text6));
    double L = 0;
    // Added as plain doubles without NormalizarImporte, unlike sumOf.
    for (int f = 1; f < FrmPaso1::kRows; ++f)
        L = L + readOrZero(step1->text(FrmPaso1::boxName(f, FrmPaso1::Instalment)));
    const calc::Module1& m = c.app.module1();
    // The remaining boxes show Module1's shared instalments, written as written() gives them;
    // Text4 adds CuotaPaso3 to M.
    const std::pair<const char*, std::string> want[] = {
        {frmPaso5::Text1(1), written(M)},
        {frmPaso5::Text1(2), written(L)},
        {frmPaso5::Text1(3), written(M + L)},
        {frmPaso5::Text2(0), written(m.CuotaPaso2Renovar)},
        {frmPaso5::Text2(5), written(m.CuotaPaso4Renovar)},
        {frmPaso5::Text3(0), written(m.CuotaPaso2Nueva)},
        {frmPaso5::Text3(5), written(m.CuotaPaso4Nueva)},
        {frmPaso5::Text4(0), written(M)},
        {frmPaso5::Text4(1), written(m.CuotaPaso3)},
        {frmPaso5::Text4(2), written(m.CuotaPaso3 + M)},
    };
    for (const auto& [box, text] : want) {
        if (w->text(box) == text) continue;
        return Check::wrongText("step5ShowsInstalments", frmPaso5::kWindow, box, w->text(box),
                                "expected " + inQuotes(text), text);
    }
    return {};
}

// Right after its calculate button, each percentage is its instalment over the income, painted
// in its band; an income that cannot be read gives one message and changes nothing.
Result step5PercentagesMatchInstalments(const Check& c) {
    // Only on the click of Image10. The outcome depends on the income as it read before the click,
    // taken from the snapshot.
    if (!c.actionIs(Verb::Click, frmPaso5::kWindow, frmPaso5::Image10)) return {};
    const core::Window* w = c.window(frmPaso5::kWindow);
    if (!w) return {};
    const Before& b = c.u.before;
    const std::string& income = b.income;
    // On every way out without percentages, each percentage box must keep the text and background
    // the snapshot saw.
    auto unchanged = [&]() -> Result {
        for (std::size_t k = 0; k < std::size(kStep5Pairs); ++k) {
            const core::Field* f = c.box(w, kStep5Pairs[k].second);
            if (f->text() != b.step5Targets[k].first || f->background() != b.step5Targets[k].second)
                return Check::fail(
                    "step5PercentagesMatchInstalments",
                    std::string("income ") + inQuotes(income) + " changed " +
                        qualified(frmPaso5::kWindow, kStep5Pairs[k].second) + " to " + inQuotes(f->text()),
                    {Check::expectText(frmPaso5::kWindow, kStep5Pairs[k].second, b.step5Targets[k].first)});
        }
        return {};
    };
    std::size_t wantMessages = 0;
    std::optional<double> value;
    // Income empty: one message.
    if (income.empty())
        wantMessages = 1;
    else if (income != "0" && calc::ValorImporte(income) > 0) {
        // A positive income that tryLeerImporte cannot read gives one message and changes nothing.
        value = calc::tryLeerImporte(income);
        if (!value) wantMessages = 1;
    }
    if (c.actionMessages() != wantMessages)
        return Check::fail("step5PercentagesMatchInstalments",
                           "income " + inQuotes(income) + " showed " + std::to_string(c.actionMessages()) +
                               " message boxes, expected " + std::to_string(wantMessages));
    // Without a readable income above 0 the boxes must be as they were.
    if (!value || !(*value > 0)) return unchanged();
    for (std::size_t k = 0; k < std::size(kStep5Pairs); ++k) {
        const std::string& source = b.step5Sources[k];
        // An empty source counts 0; any other is read through ValorImporte.
        const double q = source.empty() ? 0 : calc::ValorImporte(source);
        // Instalment over income times 100, normalized unless 0, then rounded to 3 decimals: 300
        // over 1500 gives 20, shown as written(20) followed by " %".
        double p = q * 100 / *value;
        if (p != 0) p = calc::NormalizarImporte(p);
        p = calc::Redondear(p, 3);
        const std::string want = written(p) + " %";
        // The box's background must be the band colour of that rounded percentage.
        const core::Color colour = screens::FrmPaso5::bandColour(p);
        const core::Field* f = c.box(w, kStep5Pairs[k].second);
        if (f->text() != want || f->background() != colour)
            return Check::fail("step5PercentagesMatchInstalments",
                               qualified(frmPaso5::kWindow, kStep5Pairs[k].second) + " shows " +
                                   inQuotes(f->text()) + " on " + hexColour(f->background()) + "; " + source +
                                   " over " + income + " gives " + inQuotes(want) + " on " +
                                   hexColour(colour),
                               {Check::expectText(frmPaso5::kWindow, kStep5Pairs[k].second, want),
                                "expect " + qualified(frmPaso5::kWindow, kStep5Pairs[k].second) +
                                    " colour = " + hexColour(colour)});
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// The user's text, messages, shared values, the program and its windows

// "Desfés" right after "Esborrar dades" brings back every box of Step 1 exactly as it was, and
// it is offered exactly until a box changes.
Result step1UndoBringsBack(const Check& c) {
    const core::Window* w = c.window(frmPaso1::kWindow);
    if (!w) return {};
    // An undo counts only when a clear is on record; a click of the undo button without one checks
    // the offer alone.
    const bool undoing =
        c.actionIs(Verb::Click, frmPaso1::kWindow, FrmPaso1::kUndoButton) && c.s.step1Cleared;
    if (undoing) {
        std::size_t k = 0;
        // The fields are walked in controls() order, the same order in which snapshot saved
        // step1Texts, so position k matches box k. at() throws if the count of fields differs from
        // the record's.
        for (const core::Control* control : w->controls()) {
            if (control->kind() != core::ControlKind::Field) continue;
            const auto* f = static_cast<const core::Field*>(control);
            const std::string& want = c.s.step1Cleared->texts.at(k++);
            if (f->text() != want)
                return Check::wrongText("step1UndoBringsBack", frmPaso1::kWindow, f->name(), f->text(),
                                        "it showed " + inQuotes(want) + " before \"Esborrar dades\"", want);
        }
    }
    const bool offered = w->button(FrmPaso1::kUndoButton).visible();
    // The button must be shown exactly while a clear is on record and this action did not undo it.
    const bool expected = c.s.step1Cleared.has_value() && !undoing;
    if (offered != expected)
        return Check::fail("step1UndoBringsBack",
                           std::string("\"Desfés\" is ") + (offered ? "shown" : "hidden") + " " +
                               (expected ? "right after \"Esborrar dades\"" : "with nothing to undo"),
                           {"expect " + qualified(frmPaso1::kWindow, FrmPaso1::kUndoButton) +
                            " visible = " + (expected ? "yes" : "no")});
    return {};
}

std::map<std::string, std::string> householdView(core::App& app) {
    std::map<std::string, std::string> view;
    for (const char* name :
         {frmPaso1::kWindow, frmPaso2::kWindow, frmPaso3::kWindow, frmPaso4::kWindow, frmPaso5::kWindow}) {
        const core::Window* w = app.existing(name);
        if (!w) continue;
        const std::string prefix = std::string(name) + ".";
        for (const core::Control* control : w->controls()) {
            // What every box, label and grid shows, computed or typed, and whether it is marked
            // out of date.
            if (control->outOfDate()) view[prefix + control->name() + " struck"] = "yes";
            switch (control->kind()) {
            case core::ControlKind::Field:
                view[prefix + control->name()] = static_cast<const core::Field*>(control)->text();
                break;
            case core::ControlKind::Label:
                view[prefix + control->name()] = static_cast<const core::Label*>(control)->caption();
                break;
            case core::ControlKind::Grid: {
                const auto* g = static_cast<const core::Grid*>(control);
                for (int r = 0; r < g->rows(); ++r)
                    for (int k = 0; k < g->columns(); ++k)
                        view[prefix + control->name() + "[" + std::to_string(r) + "," + std::to_string(k) +
                             "]"] = g->cell(r, k).text;
                view[prefix + control->name() + " rows"] = std::to_string(g->rows());
                break;
            }
            // Buttons, choices and check boxes of the five steps are left out of the view.
            case core::ControlKind::Button:
            case core::ControlKind::Choice:
            case core::ControlKind::CheckBox:
                break;
            }
        }
    }
    // The stress window's choices belong to the household too: which loans are variable, each new
    // loan's kind of rate and its years box as typed. Its table follows from the screens.
    if (const core::Window* w = app.existing(frmEstres::kWindow)) {
        const std::string prefix = std::string(frmEstres::kWindow) + ".";
        for (const core::Control* control : w->controls()) {
            if (control->kind() == core::ControlKind::CheckBox)
                view[prefix + control->name() + " checked"] =
                    static_cast<const core::CheckBox*>(control)->checked() ? "yes" : "no";
            if (control->kind() == core::ControlKind::Choice) {
                const auto* list = static_cast<const core::Choice*>(control);
                // The choice is recorded by its item's text, not by its index.
                view[prefix + control->name()] = list->items().at(std::size_t(list->current()));
            }
        }
        for (int k = 1; k <= kPanels; ++k)
            view[prefix + frmEstres::txtAnysFixos(k)] = w->text(frmEstres::txtAnysFixos(k));
    }
    // Shared values are keyed by sharedName alone, with no dot; reopenedHouseholdIsTheSame uses
    // the missing dot to write an "expect shared" line.
    for (const Panel& p : kSimulations)
        view[p.sharedName] = calc::EscribirImporte(app.module1().*p.shared);
    return view;
}

// Saved and opened again, the household shows every figure as it did: every box, label, grid cell,
// shared value and out-of-date mark, and the stress window's choices.
Result reopenedHouseholdIsTheSame(const Check& c) {
    // Only on a Load with a household view on record, which beforeChecks takes on a Save that left
    // nothing unsaved and afterChecks drops after the Load.
    if (c.u.action.verb != Verb::Load || !c.s.saved) return {};
    const std::map<std::string, std::string> now = householdView(c.app);
    auto differs = [](const std::string& key, const std::string& saved, const std::string& got) {
        // Marks are written as "yes" or "no" in the expectation.
        const bool mark = key.ends_with(" struck") || key.ends_with(" checked");
        return Check::fail("reopenedHouseholdIsTheSame",
                           key + " showed " + inQuotes(saved) + " when saved, now " + inQuotes(got),
                           {key.find('.') == std::string::npos ? "expect shared " + key + " = " + saved
                            : mark ? "expect " + key + " = " + (saved == "yes" ? "yes" : "no")
                                   : "expect " + key + " = " + saved});
    };
    // First every saved key must show its saved text, a missing key reading "(nothing)"; then
    // every key shown now must have been saved.
    for (const auto& [key, text] : *c.s.saved) {
        auto it = now.find(key);
        const std::string got = it == now.end() ? "(nothing)" : it->second;
        if (got != text) return differs(key, text, got);
    }
    // A mark the saved household did not bear.
    for (const auto& [key, text] : now)
        if (!c.s.saved->contains(key)) return differs(key, "(nothing)", text);
    return {};
}

// A box the user typed into keeps its text unless a rule writes it.
Result typedBoxesKeepUserText(const Check& c) {
    // Clearing and undoing Step 1 rewrite every Step 1 box, so those boxes are not held to their
    // typed text in that action.
    const bool cleared =
        c.actionIs(Verb::Click, frmPaso1::kWindow, frmPaso1::cmdBorrar) ||
        (c.actionIs(Verb::Click, frmPaso1::kWindow, FrmPaso1::kUndoButton) && c.s.step1Cleared);
    for (const auto& [field, t] : c.s.typed) {
        // An expired token means the box's window was built again; afterChecks drops such entries
        // afterwards.
        if (t.token.expired()) continue;
        // The box the action itself types into, pastes into or clears takes whatever the action
        // left in it.
        if (c.u.action.editsBox() && t.window == c.u.action.window && t.control == c.u.action.control)
            continue;
        if (cleared && t.window == frmPaso1::kWindow) continue;
        if (field->text() == t.text) continue;
        return Check::fail("typedBoxesKeepUserText",
                           t.window + "." + t.control + " held " + inQuotes(t.text) + " as typed, now " +
                               inQuotes(field->text()),
                           {Check::expectText(t.window.c_str(), t.control, t.text)});
    }
    return {};
}

// The key filter: every typed key outside digits, comma, backspace and Enter beeps and is
// dropped, in every box that filters (locked ones too); pasting and clearing never beep.
Result refusedKeysBeep(const Check& c) {
    // Only on an action that edits a box that still exists. A paste or clear, or a box that does
    // not filter, is expected to give 0 beeps.
    const Action& a = c.u.action;
    if (!a.editsBox()) return {};
    const core::Window* w = c.app.existing(a.window);
    const core::Field* f = c.box(w, a.control);
    if (!f) return {};
    int refused = 0;
    if (a.verb == Verb::Type && f->filtered()) {
        const QString typed = QString::fromStdString(a.text);
        // Scans the typed text by UTF-16 units, with refused counting the keys that must beep.
        for (qsizetype k = 0; k < typed.size(); ++k) {
            // "{BS}" is four units: three skipped here and one by the loop's ++k. "{ENTER}"
            // likewise skips seven in all.
            if (typed.mid(k).startsWith(QLatin1String("{BS}"))) {
                k += 3;
            } else if (typed.mid(k).startsWith(QLatin1String("{ENTER}"))) {
                k += 6;
            } else if (!QStringLiteral("0123456789,").contains(typed[k])) {
                ++refused;
                // A character outside the basic plane is two units and counts as one key.
                if (typed[k].isHighSurrogate()) ++k;
            }
        }
    }
    // Beeps since the snapshot must equal the count of refused keys.
    const int beeps = c.u.program.platform().log().beeps - c.u.before.beeps;
    if (beeps == refused) return {};
    return Check::fail("refusedKeysBeep",
                       a.line().substr(0, 80) + " beeped " + std::to_string(beeps) + " times for " +
                           std::to_string(refused) + " refused keys",
                       {"expect beeps = " + std::to_string(c.u.before.beeps + refused)});
}

// Typing, pasting, clearing and bringing a window forward never show a message box, but the one
// that refuses a new amount too large to be written.
Result editingShowsNoMessage(const Check& c) {
    // Only for typing, pasting, clearing and activation, and only when the unit showed any
    // message.
    if (!c.u.action.editsBox() && c.u.action.verb != Verb::Activate) return {};
    if (c.unitMessageCount() == 0) return {};
    bool tooLarge = false;
    // Every form of the too-large message for this state: one per base or additional box of each
    // existing panel, named by screens::boxName.
    std::set<std::string> tooLargeMessages; // naming either box of any panel
    for (const Panel& p : kSimulations) {
        const core::Window* w = c.window(p.window);
        if (w) tooLarge = tooLarge || sumNotWritable(*w, p);
        // Typed key by key, the sum may have been too large at a key before the last one.
        tooLarge = tooLarge ||
                   (c.u.action.verb == Verb::Type && c.u.action.window == p.window &&
                    (c.u.action.control == p.controls.base || c.u.action.control == p.controls.additional));
        for (const char* box : {p.controls.base, p.controls.additional})
            if (const core::Field* f = c.box(w, box))
                tooLargeMessages.insert(
                    calc::withArguments(calc::translate("Quotamira", screens::panelText::kNewAmountTooLarge),
                                        {screens::boxName(*f)}));
    }
    // Every message of the unit must be one of those texts, and some panel must have had a
    // too-large sum; otherwise the first is reported by its last message.
    bool allTooLarge = true;
    for (std::size_t k = c.u.unitMessages; k < c.messages().size(); ++k)
        allTooLarge = allTooLarge && tooLargeMessages.contains(c.messages()[k].text);
    if (tooLarge && allTooLarge) return {};
    return Check::fail("editingShowsNoMessage",
                       c.u.action.line().substr(0, 80) + " showed " + inQuotes(c.messages().back().text),
                       {"expect messages = " + std::to_string(c.u.unitMessages)});
}

// The standard error message only where a rule calls for it: a calculation whose figures
// overflow (checked by its own rule).
Result noUnexpectedStandardError(const Check& c) {
    // Calculation clicks and export clicks may show the standard error; calculationOutcome checks
    // that for calculations.
    if (calculatedPanel(c.u) >= 0 || isWorkbookClick(c.u)) return {};
    // Any message of the unit that starts "Error # " with a number fails, whatever the number.
    for (std::size_t k = c.u.unitMessages; k < c.messages().size(); ++k) {
        const std::string& text = c.messages()[k].text;
        const auto number = standardErrorNumber(text);
        if (!number) continue;
        return Check::fail("noUnexpectedStandardError",
                           c.u.action.line().substr(0, 80) + " showed " + inQuotes(text),
                           {"expect messages = " + std::to_string(c.u.unitMessages)});
    }
    return {};
}

// "Generar full de càlcul" writes one workbook without a message: it copies what the grids hold,
// whatever the terms boxes say since.
Result workbookWritten(const Check& c) {
    // Only on the click of one of the three export buttons, in a window that still exists.
    if (!isWorkbookClick(c.u)) return {};
    const core::Window* w = c.window(c.u.action.window.c_str());
    if (!w) return {};
    const auto& books = c.u.program.platform().log().workbooks;
    // Exactly one new workbook in the log since the snapshot, and no message in this action.
    if (books.size() != c.u.before.workbooks + 1 || c.actionMessages() != 0)
        return Check::fail(
            "workbookWritten",
            c.u.action.line() + " wrote " + std::to_string(books.size() - c.u.before.workbooks) +
                " workbooks and showed " + std::to_string(c.actionMessages()) + " message boxes" +
                (c.actionMessages() ? ": " + inQuotes(c.messages().back().text) : ""),
            {"expect messages = " + std::to_string(c.u.before.messages)});
    // The file named last must exist on disk and not be empty.
    const QFileInfo file(QString::fromStdString(books.back()));
    if (!file.exists() || file.size() == 0)
        return Check::fail("workbookWritten",
                           c.u.action.line() + ": " + books.back() + " is missing or empty");
    return {};
}

// Every panel's shared value must be finite: no infinity or NaN left by a calculation.
Result sharedValuesFinite(const Check& c) {
    for (const Panel& p : kSimulations)
        if (const double value = c.app.module1().*p.shared; !std::isfinite(value))
            return Check::fail("sharedValuesFinite",
                               std::string(p.sharedName) + " is " + std::to_string(value));
    return {};
}

// After every action the pointer is the normal one again, hourglass and all.
Result pointerBackToNormal(const Check& c) {
    // Both the model's pointer and Qt's override cursor must be back to normal.
    if (c.app.currentPointer() == core::Pointer::Normal && !QApplication::overrideCursor()) return {};
    return Check::fail("pointerBackToNormal",
                       c.u.action.line().substr(0, 80) + " left the pointer as an hourglass");
}

// The active window is one the user can see; the help marker is set only while the help is open.
Result activeWindowShownAndHelpClosed(const Check& c) {
    // The active window, when there is one, must be shown; and PasoAyuda must be empty once the
    // action is over.
    const core::Window* active = c.app.active();
    if (active && !active->isShown())
        return Check::fail("activeWindowShownAndHelpClosed", active->name() + " is active but not shown");
    if (!c.app.module1().PasoAyuda.empty())
        return Check::fail("activeWindowShownAndHelpClosed",
                           "the help marker is still " + inQuotes(c.app.module1().PasoAyuda),
                           {"expect shared PasoAyuda ="});
    return {};
}

// A help button opens the help with its screen's marker; a link opens its fixed address.
Result helpAndLinksOpenTheirOwn(const Check& c) {
    // Only on clicks; the help marker and the opened address are read as the last entries of the
    // platform's log.
    if (c.u.action.verb != Verb::Click) return {};
    const auto& log = c.u.program.platform().log();
    static const std::pair<const char*, const char*> help[] = {{frmPaso1::kWindow, frmPaso1::Image1},
                                                               {frmPaso2::kWindow, frmPaso2::Image1},
                                                               {frmPaso3::kWindow, frmPaso3::Image2},
                                                               {frmPaso4::kWindow, frmPaso4::Image1},
                                                               {frmPaso5::kWindow, frmPaso5::Image2}};
    // The five help buttons in table order give the markers "PASO1" to "PASO5".
    for (int k = 0; k < 5; ++k) {
        if (!c.actionIs(Verb::Click, help[k].first, help[k].second)) continue;
        const std::string marker = "PASO" + std::to_string(k + 1);
        if (log.helpMarkers.empty() || log.helpMarkers.back() != marker)
            return Check::fail("helpAndLinksOpenTheirOwn",
                               c.u.action.line() + " opened the help with " +
                                   inQuotes(log.helpMarkers.empty() ? std::string() : log.helpMarkers.back()),
                               {"expect help = " + marker});
    }
    // Each of the three links must open kAddresses at its own position.
    for (int k = 0; k < 3; ++k) {
        if (!c.actionIs(Verb::Click, frmLinks::kWindow, frmLinks::kLinks[std::size_t(k)])) continue;
        const std::string want = screens::FrmLinks::kAddresses[k];
        if (log.opened.empty() || log.opened.back() != want)
            return Check::fail("helpAndLinksOpenTheirOwn",
                               c.u.action.line() + " opened " +
                                   inQuotes(log.opened.empty() ? std::string() : log.opened.back()),
                               {"expect opened = " + want});
    }
    return {};
}

// Exit buttons and the desktop's close control hide their window, keeping its figures;
// the buttons to the next screen hide theirs and open the next one, as the main menu opens its.
Result navigationLeavesAndOpens(const Check& c) {
    // Each entry: the window, the button clicked and the window it opens, or nullptr for one that
    // only closes its own.
    struct Move {
        const char* window;
        const char* button; // nullptr: the desktop's close control
        const char* opens;
    };
    static const Move moves[] = {
        {frmPaso1::kWindow, frmPaso1::Image12, nullptr},
        {frmPaso1::kWindow, frmPaso1::Image14, frmPaso2::kWindow},
        {frmPaso2::kWindow, frmPaso2::Image8, nullptr},
        {frmPaso2::kWindow, frmPaso2::Image5, frmPaso3::kWindow},
        {frmPaso3::kWindow, frmPaso3::Image8, nullptr},
        {frmPaso3::kWindow, frmPaso3::Image15, frmPaso4::kWindow},
        {frmPaso4::kWindow, frmPaso4::Image8, nullptr},
        {frmPaso4::kWindow, frmPaso4::Image16, frmPaso5::kWindow},
        {frmPaso5::kWindow, frmPaso5::Image8, nullptr},
        {frmPresentacion2::kWindow, frmPresentacion2::Image12, nullptr},
        {frmPresentacion2::kWindow, frmPresentacion2::Image11, frmPaso1::kWindow},
        {frmAyuda::kWindow, frmAyuda::Image8, nullptr},
        {frmLinks::kWindow, frmLinks::Image8, nullptr},
    };
    const Action& a = c.u.action;
    std::string left, opened;
    // An Open action names the window to open in its text.
    if (a.verb == Verb::Open) {
        opened = a.text;
    } else if (a.verb == Verb::Close && a.window != Form2::kWindow) {
        left = a.window;
    } else if (a.verb == Verb::Click) {
        // All matching entries are tried; the last one that matches decides.
        for (const Move& m : moves)
            if (a.window == m.window && a.control == m.button) {
                left = m.window;
                opened = m.opens ? m.opens : "";
            }
    }
    if (!left.empty()) {
        // The window left must still exist and be hidden: hiding keeps its figures for later.
        const core::Window* w = c.app.existing(left);
        if (!w || w->isShown())
            return Check::fail("navigationLeavesAndOpens",
                               a.line() + ": " + left + " is " + (!w ? "absent" : "shown"),
                               {"expect " + left + " state = hidden"});
    }
    if (!opened.empty()) {
        // The window opened must exist, be shown and be the active one.
        const core::Window* w = c.app.existing(opened);
        if (!w || !w->isShown() || c.app.active() != w)
            return Check::fail("navigationLeavesAndOpens",
                               a.line() + ": " + opened + " is " +
                                   (!w              ? "absent"
                                    : !w->isShown() ? "hidden"
                                                    : "shown but not active"),
                               {"expect " + opened + " state = shown"});
    }
    return {};
}

// The program runs on, with its main menu shown, unless the user answered Yes to leaving it and
// had nothing unsaved (the question about unsaved figures, unanswered by the soak, cancels).
Result programStillRuns(const Check& c) {
    bool asked = false;
    bool unsavedAsked = false;
    // Scans every message of the unit for the exit question and for the question about unsaved
    // figures.
    for (std::size_t k = c.u.unitMessages; k < c.messages().size(); ++k) {
        asked = asked || c.messages()[k].text == kExitQuestion;
        unsavedAsked = unsavedAsked || c.messages()[k].text == screens::Form2::kUnsavedQuestion;
    }
    // When the unsaved question was shown and the program runs on, it was cancelled, and the exit
    // question no longer counts.
    if (unsavedAsked && !c.ended()) asked = false;
    // No recorded answer counts as Yes here, so an unset answer lets the program either end or run
    // on; only an explicit Yes must end it.
    const bool yes = asked && (!c.u.exitAnswer || *c.u.exitAnswer == core::Reply::Yes);
    if (c.ended()) {
        if (yes) return {};
        return Check::fail("programStillRuns", c.u.action.line().substr(0, 80) + " ended the program",
                           {"expect running = yes"});
    }
    // An explicit Yes to leaving, not cancelled by the unsaved question, must end the program.
    if (asked && c.u.exitAnswer == core::Reply::Yes)
        return Check::fail("programStillRuns", "the program runs on after Yes to leaving it",
                           {"expect running = no"});
    const core::Window* menu = c.window(Form2::kWindow);
    if (!menu || !menu->isShown())
        return Check::fail("programStillRuns", "the main menu is not shown",
                           {std::string("expect ") + Form2::kWindow + " state = shown"});
    return {};
}

// The model and the desktop agree on which windows exist and are shown.
Result shownWindowsAgree(const Check& c) {
    // Nothing to compare once the program has ended.
    if (c.ended()) return {};
    std::vector<std::string> names = userWindows();
    // The splash and monitor windows are compared as well as the user windows.
    names.insert(names.end(), {frmSplash::kWindow, frmMonitor::kWindow});
    for (const std::string& name : names) {
        const core::Window* w = c.app.existing(name);
        const QWidget* top = c.u.program.windows().widget(name);
        // Each side is reduced to absent, shown or hidden, and the two words must match.
        const std::string model = !w ? "absent" : w->isShown() ? "shown" : "hidden";
        const std::string qt = !top ? "absent" : top->isVisible() ? "shown" : "hidden";
        if (model == qt) continue;
        return Check::fail("shownWindowsAgree",
                           name + " is " + model + " in the model, " + qt + " on the screen",
                           {"expect " + name + " state = " + model});
    }
    return {};
}

// Every widget shows what its model control holds: texts, captions, marks, visibility, rows.
Result widgetsMirrorModel(const Check& c) {
    // Compares every control of every user window with its Qt widget; a control without a widget
    // is skipped.
    if (c.ended()) return {};
    auto& wm = c.u.program.windows();
    for (const std::string& name : userWindows()) {
        const core::Window* w = c.app.existing(name);
        if (!w) continue;
        for (const core::Control* control : w->controls()) {
            QWidget* widget = wm.controlWidget(name, control->name());
            if (!widget) continue;
            std::string problem;
            // The widget must be hidden exactly when the model control is not visible.
            if (widget->isHidden() == control->visible()) problem = "its visibility";
            if (control->kind() == core::ControlKind::Field) {
                const auto* f = static_cast<const core::Field*>(control);
                auto* edit = qobject_cast<QLineEdit*>(widget);
                // A box's QLineEdit must hold the model's text and carry the model's unreadable
                // mark in its "invalid" property.
                if (edit && edit->text().toStdString() != f->text())
                    problem =
                        "the text " + inQuotes(edit->text().toStdString()) + " for " + inQuotes(f->text());
                else if (edit && edit->property("invalid").toBool() != f->invalid())
                    problem = "its unreadable mark";
                else if (!f->locked() && f->invalid() == calc::tryLeerImporte(f->text()).has_value())
                    problem = std::string("the model's unreadable mark ") + (f->invalid() ? "on" : "off") +
                              " for " + inQuotes(f->text());
            } else if (control->kind() == core::ControlKind::Label) {
                const auto* l = static_cast<const core::Label*>(control);
                auto* label = qobject_cast<QLabel*>(widget);
                if (label && label->text().toStdString() != l->caption())
                    problem = "the caption " + inQuotes(label->text().toStdString()) + " for " +
                              inQuotes(l->caption());
            } else if (control->kind() == core::ControlKind::Grid) {
                const auto* g = static_cast<const core::Grid*>(control);
                auto* view = qobject_cast<QTableView*>(widget);
                // The view's model must have the grid's row count; a view without a model reports
                // -1 rows.
                if (view && (!view->model() || view->model()->rowCount() != g->rows()))
                    problem = std::to_string(view->model() ? view->model()->rowCount() : -1) + " rows for " +
                              std::to_string(g->rows());
                // The headings, the first term and the totals, as the view reads them.
                for (int row : {0, 3, g->rows() - 4}) {
                    if (!problem.empty() || !view || row < 0 || row >= g->rows()) continue;
                    for (int col = 0; col < 5 && problem.empty(); ++col) {
                        const std::string shown =
                            view->model()->index(row, col).data(Qt::DisplayRole).toString().toStdString();
                        if (shown != g->cell(row, col).text)
                            problem = "[" + std::to_string(row) + "," + std::to_string(col) + "] " +
                                      inQuotes(shown) + " for " + inQuotes(g->cell(row, col).text);
                    }
                }
            }
            // One problem is reported per control, and the first control with one ends the check.
            if (problem.empty()) continue;
            std::vector<std::string> expectations;
            if (control->kind() == core::ControlKind::Field)
                expectations.push_back(Check::expectText(name.c_str(), control->name(),
                                                         static_cast<const core::Field*>(control)->text()));
            return Check::fail("widgetsMirrorModel", name + "." + control->name() + " shows " + problem,
                               std::move(expectations));
        }
    }
    return {};
}

// A click on the named control of the named window; the control must match, unlike Check::actionIs
// with a null control.
bool isClick(const Action& a, const char* window, const char* control) {
    return a.verb == Verb::Click && a.window == window && a.control == control;
}

} // namespace

// ---------------------------------------------------------------------------------------------

void ChangeCounter::attach(core::App& app) {
    // Drops entries whose hook has gone: the field's callback, the only owner of the hook, went
    // with the field.
    std::erase_if(m_hooks, [](const auto& entry) { return entry.second.expired(); });
    std::vector<std::string> names = userWindows();
    for (const std::string& name : names) {
        core::Window* w = app.existing(name);
        if (!w) continue;
        for (core::Control* c : w->controls()) {
            if (c->kind() != core::ControlKind::Field) continue;
            auto* f = static_cast<core::Field*>(c);
            auto it = m_hooks.find(f);
            // A field that already has a live hook gets no second callback, so attach can run
            // before every action.
            if (it != m_hooks.end() && !it->second.expired()) continue;
            auto hook = std::make_shared<Hook>();
            // The callback shares ownership of the hook, so the hook lives as long as the field's
            // callback list; m_hooks keeps only a weak reference.
            f->onChange.push_back([hook] { ++hook->changes; });
            m_hooks[f] = hook;
        }
    }
}

// Takes the current change count of every live hook as the baseline that changed() compares
// against.
void ChangeCounter::mark() {
    for (auto& [field, weak] : m_hooks)
        if (auto hook = weak.lock()) hook->mark = hook->changes;
}

// True only when the field's callback ran since the last mark; a field never attached, or whose
// hook is gone, counts as unchanged.
bool ChangeCounter::changed(const core::Field& f) const {
    auto it = m_hooks.find(&f);
    if (it == m_hooks.end()) return false;
    auto hook = it->second.lock();
    return hook && hook->changes != hook->mark;
}

// The hook as an untyped weak pointer: it expires with the field, so it tells whether a stored
// box, or a whole window, is still the same one.
std::weak_ptr<const void> ChangeCounter::token(const core::Field& f) const {
    auto it = m_hooks.find(&f);
    if (it == m_hooks.end()) return {};
    return std::weak_ptr<const void>(it->second.lock());
}

Prediction predictCalculation(const PanelBefore& p) {
    namespace text = screens::panelText;
    // The first test that fails decides the message, so the order of the tests below is their
    // order of precedence.
    Prediction r;
    // Returns a copy of r that carries the translated message with its arguments filled in.
    auto tells = [&r](const char* message, std::initializer_list<std::string_view> arguments = {}) {
        r.message = calc::withArguments(calc::translate("Quotamira", message), arguments);
        return r;
    };
    // An empty box and an unreadable one get different messages; the unreadable text is quoted up
    // to screens::kQuotedLength.
    auto unreadable = [&tells](const std::string& name, const std::string& box) {
        if (box.empty()) return tells(screens::kEmptyBoxMessage, {name});
        return tells(screens::kUnreadableBoxMessage, {name, box.substr(0, screens::kQuotedLength)});
    };
    auto named = [](const char* name) { return calc::translate("Quotamira", name); };
    if (p.base.empty()) return tells(text::kNoAmount);
    // Terms are first tested by their leading number and the rate by ValorImporte; only later must
    // each be readable as a whole.
    if (!(calc::readLeadingNumber(p.terms) > 0)) return tells(text::kNoTerms);
    if (!(calc::ValorImporte(p.rate) > 0)) return tells(text::kNoRate);
    if (!calc::tryLeerImporte(p.base)) return unreadable(p.baseName, p.base);
    if (!p.additional.empty() && !calc::tryLeerImporte(p.additional))
        return unreadable(p.additionalName, p.additional);
    const auto rate = calc::tryLeerImporte(p.rate);
    if (!rate) return unreadable(named(text::kRate), p.rate);
    // A rate that rounds to 0 at two decimals, such as 0.004, counts as no rate.
    if (!(calc::Redondear(*rate, 2) > 0)) return tells(text::kNoRate);
    const auto terms = calc::tryLeerImporte(p.terms);
    if (!terms) return unreadable(named(text::kTerms), p.terms);
    // Half-even rounding: 2.5 terms give 2, 3.5 give 4; the result must lie in 1 to kMaxTerms.
    const double n = calc::roundHalfEven(*terms);
    if (!(n >= 1 && n <= calc::kMaxTerms))
        return tells(text::kTermsOutOfRange, {std::to_string(calc::kMaxTerms)});
    // An empty new amount box gives the empty-box message for the new amount.
    const auto amount = p.amount.empty() ? std::nullopt : calc::tryLeerImporte(p.amount);
    if (!amount) return unreadable(named(text::kNewAmount), p.amount);
    // No loan of a negative amount, nor from a base amount the new amount box cannot show.
    const auto base = calc::tryLeerImporte(p.base);
    // A negative base is refused only when it reads at all; an unreadable one was refused above.
    if (base && *base < 0)
        return tells(text::kNegativeAmount, {p.baseName, p.base.substr(0, screens::kQuotedLength)});
    if (*amount < 0)
        return tells(text::kNegativeAmount,
                     {named(text::kNewAmount), p.amount.substr(0, screens::kQuotedLength)});
    // A base whose written text cannot be read back is refused as too large for the new amount
    // box.
    if (base && !calc::tryLeerImporte(calc::EscribirImporte(*base)))
        return tells(text::kBaseTooLarge, {p.baseName});
    r.n = int(n);
    // The instalment uses the rate rounded to two decimals; the schedule is built from its monthly
    // rate and Q.
    r.instalment = calc::CuotaMensual(*amount, calc::Redondear(*rate, 2), r.n);
    const calc::Schedule q = calc::CuadroAmortizacion(*amount, r.instalment.i, r.instalment.q, r.n);
    // Any infinite or NaN instalment or total gives the standard error with the overflow number
    // rather than figures.
    if (!std::isfinite(r.instalment.q) || !std::isfinite(q.totalRepaid) || !std::isfinite(q.totalInterest)) {
        r.kind = Prediction::StandardError;
        r.message = calc::standardErrorMessage(calc::errnum::kOverflow, calc::kErrorSource,
                                               calc::translate("Quotamira", text::kOverflow));
        return r;
    }
    r.kind = Prediction::Computed;
    return r;
}

Before snapshot(shell::Application& program) {
    Before b;
    core::App& app = program.app();
    // Counts of messages, workbooks and beeps so far, the baselines for the counts of this action.
    b.messages = program.platform().log().messages.size();
    b.workbooks = program.platform().log().workbooks.size();
    b.beeps = program.platform().log().beeps;
    // One PanelBefore per panel in kSimulations order; it is pushed even for an absent window,
    // with exists false, so index k still matches panel k.
    for (const Panel& p : kSimulations) {
        PanelBefore pb;
        if (const core::Window* w = app.existing(p.window)) {
            pb.exists = true;
            pb.base = w->text(p.controls.base);
            pb.baseName = screens::boxName(w->field(p.controls.base));
            pb.additionalName = screens::boxName(w->field(p.controls.additional));
            pb.additional = w->text(p.controls.additional);
            pb.amount = w->text(p.controls.newAmount);
            pb.terms = w->text(p.controls.terms);
            pb.rate = w->text(p.controls.interest);
            pb.label = w->label(p.controls.label).caption();
            pb.rows = w->grid(p.controls.grid).rows();
            pb.gridVisible = w->grid(p.controls.grid).visible();
            pb.otherGridVisible = w->grid(kSimulations[p.other].controls.grid).visible();
            pb.excelVisible = w->button(simulationPanel::cmdExcell).visible();
            pb.shared = app.module1().*p.shared;
        }
        b.panels.push_back(std::move(pb));
    }
    // Step 1's field texts in controls() order, the order step1UndoBringsBack walks when it
    // compares.
    if (const core::Window* w = app.existing(frmPaso1::kWindow))
        for (const core::Control* control : w->controls())
            if (control->kind() == core::ControlKind::Field)
                b.step1Texts.push_back(static_cast<const core::Field*>(control)->text());
    if (const core::Window* w = app.existing(frmPaso5::kWindow)) {
        b.income = w->text(frmPaso5::txtIngMensu);
        // For each pair of Step 5, the source's text, and the target's text with its background.
        for (auto [source, target] : kStep5Pairs) {
            b.step5Sources.push_back(w->text(source));
            b.step5Targets.emplace_back(w->text(target), w->field(target).background());
        }
    }
    return b;
}

void beforeChecks(State& state, const Unit& unit) {
    core::App& app = unit.program.app();
    // Hooks the boxes of windows built since the last action, so their changes count from now on.
    state.counter.attach(app);

    // Windows built again since the last action start from nothing.
    for (const std::string& name : userWindows()) {
        core::Window* w = app.existing(name);
        std::weak_ptr<const void> token;
        // The first field's token stands for the whole window instance; an absent window gives an
        // empty token.
        for (const core::Control* c : w ? w->controls() : std::vector<core::Control*>{}) {
            if (c->kind() != core::ControlKind::Field) continue;
            token = state.counter.token(static_cast<const core::Field&>(*c));
            break;
        }
        auto& known = state.instances[name];
        // owner_before in both directions means the same owner. An expired or empty stored token
        // never counts as the same, so an absent window is reset on every action.
        const bool same = !known.owner_before(token) && !token.owner_before(known) && !known.expired();
        if (same) continue;
        known = token;
        // A rebuilt window starts from nothing: no last calculation for its panels, no captured
        // Step 2 capital, no Step 1 clear to undo.
        for (int k = 0; k < kPanels; ++k)
            if (name == panel(k).window) state.lastCalculation[std::size_t(k)].reset();
        if (name == frmPaso2::kWindow) state.step2Capital[0] = state.step2Capital[1] = 0;
        if (name == frmPaso1::kWindow) state.step1Cleared.reset();
    }

    // A Save that left nothing unsaved records the household view, the calculations and the Step 2
    // capitals for the check after the next Load.
    if (unit.action.verb == Verb::Save && !unit.program.app().unsaved()) {
        state.saved = householdView(unit.program.app());
        state.savedCalculations = state.lastCalculation;
        std::copy(std::begin(state.step2Capital), std::end(state.step2Capital), state.savedStep2Capital);
    }
    // A Load puts the saved calculations and capitals back, so the later checks hold the reopened
    // screens to them.
    if (unit.action.verb == Verb::Load && state.saved) {
        // Opening types the saved boxes into a new Step 1: only columns with a figure are summed.
        std::fill(std::begin(state.step1Dirty), std::end(state.step1Dirty), false);
        state.lastCalculation = state.savedCalculations;
        std::copy(std::begin(state.savedStep2Capital), std::end(state.savedStep2Capital), state.step2Capital);
    }
    const bool clearing = isClick(unit.action, frmPaso1::kWindow, frmPaso1::cmdBorrar);
    const bool undoing = isClick(unit.action, frmPaso1::kWindow, FrmPaso1::kUndoButton) && state.step1Cleared;
    std::optional<State::Step1Cleared> record;
    // The record keeps the texts from before the click, and the dirty and linked marks as they
    // were, for the undo to restore.
    if (clearing) {
        record.emplace();
        record->texts = unit.before.step1Texts;
        std::copy(std::begin(state.step1Dirty), std::end(state.step1Dirty), record->dirty);
        std::copy(std::begin(state.step1Linked), std::end(state.step1Linked), record->linked);
    }
    if (const core::Window* step1 = app.existing(frmPaso1::kWindow)) {
        // A column becomes dirty once any of its boxes changed; only a clear resets it.
        for (int k = 0; k < 5; ++k)
            for (int f = 0; f < FrmPaso1::kRows; ++f)
                if (state.counter.changed(step1->field(FrmPaso1::boxName(f, kStep1Columns[k].column))))
                    state.step1Dirty[k] = true;
        for (int f = 0; f < FrmPaso1::kRows; ++f) {
            const core::Field& instalment = step1->field(FrmPaso1::boxName(f, FrmPaso1::Instalment));
            // A change of interest or repaid capital links the row; the user editing the row's
            // instalment in this action unlinks it.
            if (state.counter.changed(step1->field(FrmPaso1::boxName(f, FrmPaso1::Interest))) ||
                state.counter.changed(step1->field(FrmPaso1::boxName(f, FrmPaso1::Repaid))))
                state.step1Linked[f] = true;
            else if (unit.action.editsBox() && unit.action.window == frmPaso1::kWindow &&
                     unit.action.control == instalment.name() && state.counter.changed(instalment))
                state.step1Linked[f] = false;
        }
        // "Esborrar dades" leaves every total empty, as on a new screen; "Desfés" brings the
        // screen back as it was, and any other change of a box ends that offer.
        if (clearing) {
            std::fill(std::begin(state.step1Dirty), std::end(state.step1Dirty), false);
            const bool wasEmpty = std::all_of(record->texts.begin(), record->texts.end(),
                                              [](const std::string& t) { return t.empty(); });
            // Clearing an already empty screen keeps the earlier record, so an undo still brings
            // back the figures from before the first clear.
            if (!(wasEmpty && state.step1Cleared)) state.step1Cleared = std::move(record);
        } else if (undoing) {
            // Undoing puts back the dirty and linked marks from before the clear; afterChecks
            // drops the record after the checks.
            std::copy(std::begin(state.step1Cleared->dirty), std::end(state.step1Cleared->dirty),
                      state.step1Dirty);
            std::copy(std::begin(state.step1Cleared->linked), std::end(state.step1Cleared->linked),
                      state.step1Linked);
        } else if (state.step1Cleared) {
            // Any other change of an unlocked Step 1 box ends the offer to undo.
            for (const core::Control* control : step1->controls())
                if (control->kind() == core::ControlKind::Field &&
                    !static_cast<const core::Field*>(control)->locked() &&
                    state.counter.changed(static_cast<const core::Field&>(*control)))
                    state.step1Cleared.reset();
        }
    }

    // Each activation of Step 2 takes Step 1's Text7 as the capital of both frames, an unreadable
    // text counting 0.
    if (unit.activations.placed(frmPaso2::kWindow))
        if (const core::Window* step1 = app.existing(frmPaso1::kWindow))
            state.step2Capital[0] = state.step2Capital[1] = readOrZero(step1->text(frmPaso1::Text7));

    // On a calculate click that predicts Computed, n and Q are recorded, with the panel's five
    // boxes after the action and the sum of its expense boxes.
    const int k = calculatedPanel(unit);
    if (k >= 0 && unit.before.panels[std::size_t(k)].exists) {
        const Prediction p = predictCalculation(unit.before.panels[std::size_t(k)]);
        if (p.kind == Prediction::Computed) {
            // With the window gone the boxes stay empty, and every later reader skips a
            // calculation without five boxes.
            State::Calculation calculation{p.n, p.instalment.q, {}, 0};
            if (const core::Window* w = app.existing(panel(k).window)) {
                const screens::PanelControls& m = panel(k).controls;
                calculation.boxes = {w->text(m.base), w->text(m.additional), w->text(m.newAmount),
                                     w->text(m.terms), w->text(m.interest)};
                // A null entry in the panel's expense list is skipped.
                for (const char* box : panel(k).expenses)
                    if (box) calculation.expenses += readOrZero(w->text(box));
            }
            state.lastCalculation[std::size_t(k)] = calculation;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The comparison

// Each time the comparison is activated, every cell of its table follows from what the screens
// show, by the comparison's own definitions: Step 1 boxes read as for a sum (an unreadable one
// counting 0), each simulated loan as the soak saw its last calculation (n, Q, the new amount,
// base and expense boxes right after it), Step 5's typed income. The remaining payments of a
// current loan come from calc::RemainingPayments and the effective annual cost from
// calc::EffectiveAnnualCost: those are checked against an independent table in their unit
// tests; here the question is whether the window puts the right figures in the right cells.
// The break-even month likewise comes from calc's positions, over the current loans' walks and
// the schedule the soak's last calculation of the panel gives.
Result comparisonFollowsScreens(const Check& c) {
    // Checked only when the comparison was the last window activated in this action, since a
    // screen activated after it changes what it would show next time.
    const core::Window* w = c.window(frmComparativa::kWindow);
    // The comparison works its table out when it is activated; a screen activated after it in the
    // same action (Step 4 refreshing its bases) changes what it would show next time.
    if (!w || !c.u.activations.placedLast(frmComparativa::kWindow)) return {};
    const core::Window* step1 = c.window(frmPaso1::kWindow);
    if (!step1) return {};
    const core::Grid& g = w->grid(frmComparativa::GridComparativa);
    const std::string none(calc::kNoFigure);
    // Differences and shares are taken between figures rounded to the cent.
    const auto cents = [](double v) { return calc::Redondear(v, 2); };

    // Adds up the current loans an option keeps: instalments always; totals and the longest
    // remaining months only while every loan has a payoff, otherwise ends goes false and the
    // option has no total.
    struct Loans {
        double monthly = 0, total = 0;
        int months = 0;
        bool ends = true;
        void add(double q, const std::optional<calc::Payoff>& rest) {
            monthly += q;
            if (!rest) ends = false;
            if (rest) total += rest->total, months = std::max(months, rest->months);
        }
    };
    // What the household pays for the current loans an option keeps.
    std::vector<std::pair<double, std::optional<calc::Payoff>>> current;
    std::vector<std::optional<calc::LoanMonths>> walks;
    // For each Step 1 row, its instalment with its remaining payments, and its month-by-month
    // walk; an empty row reads as zeros.
    for (int f = 0; f < FrmPaso1::kRows; ++f) {
        auto read = [&](int column) { return readOrZero(step1->text(FrmPaso1::boxName(f, column))); };
        const double q = read(FrmPaso1::Instalment);
        current.emplace_back(q,
                             calc::RemainingPayments(read(FrmPaso1::Rate), q, read(FrmPaso1::Outstanding)));
        walks.push_back(calc::RemainingMonths(read(FrmPaso1::Rate), q, read(FrmPaso1::Outstanding)));
    }
    // The positions month by month of the current loans `kept` and a new loan; empty when one never ends.
    auto positions = [&](screens::KeptLoans kept, const calc::LoanMonths* loan,
                         double received) -> std::optional<std::vector<calc::Cents>> {
        // Kept loans in row order, then the new loan if any; any kept loan without a walk makes
        // the whole result empty.
        std::vector<calc::LoanMonths> loans;
        for (int f = 0; f < FrmPaso1::kRows; ++f) {
            if (!screens::keepsLoan(kept, f)) continue;
            if (!walks[std::size_t(f)]) return std::nullopt;
            loans.push_back(*walks[std::size_t(f)]);
        }
        if (loan) loans.push_back(*loan);
        return calc::PositionByMonth(loans, received);
    };
    // Positions of the household as it is: every current loan, no new loan, nothing received.
    const auto today = positions(screens::KeptLoans::All, nullptr, 0);
    auto keptLoans = [&](screens::KeptLoans kept) {
        Loans loans;
        for (int f = 0; f < FrmPaso1::kRows; ++f)
            if (screens::keepsLoan(kept, f))
                loans.add(current[std::size_t(f)].first, current[std::size_t(f)].second);
        return loans;
    };
    const Loans all = keptLoans(screens::KeptLoans::All);
    std::optional<double> income;
    // An income counts only when Step 5 exists and its box reads above 0.
    if (const core::Window* step5 = c.window(frmPaso5::kWindow))
        if (const double v = readOrZero(step5->text(frmPaso5::txtIngMensu)); v > 0) income = v;

    struct Row {
        bool calculated = false;
        std::optional<double> monthly, total;
        std::optional<int> months;
        std::string expenses, additional, cost, breakEven;
        const State::Calculation* calculation = nullptr;
        int panel = -1;
    };
    Row rows[screens::kOptions];
    // Row 0 is the current situation: every loan kept, no calculation, no expenses, additional
    // amount, cost or break-even.
    rows[0] = {true,
               all.monthly,
               all.ends ? std::optional(all.total) : std::nullopt,
               all.ends ? std::optional(all.months) : std::nullopt,
               "",
               "",
               "",
               "",
               nullptr,
               -1};
    for (int k = 0; k < kPanels; ++k) {
        Row& r = rows[k + 1];
        r.panel = k;
        const auto& calculation = c.s.lastCalculation[std::size_t(k)];
        // A panel with no recorded calculation, or one without its five boxes, leaves its row with
        // no figures.
        if (!calculation || calculation->boxes.size() != 5) continue;
        r.calculated = true;
        r.calculation = &*calculation;
        Loans kept = keptLoans(panel(k).kept);
        // The new loan adds Q to the monthly figure and n times Q over n months to the totals.
        kept.add(calculation->q, calc::Payoff{calculation->n * calculation->q, calculation->n});
        r.monthly = kept.monthly;
        if (kept.ends) r.total = kept.total, r.months = kept.months;
        // N is the new amount box right after the calculation; the additional amount shown is N
        // minus the base box then.
        const double N = readOrZero(calculation->boxes[2]);
        r.expenses = calc::WriteAmount(calculation->expenses);
        r.additional = calc::WriteAmount(N - readOrZero(calculation->boxes[0]));
        const auto cost = calc::EffectiveAnnualCost(N, calculation->expenses, calculation->q, calculation->n);
        r.cost = cost ? calc::WritePercent(*cost * 100) : none;
        const double rate = calc::Redondear(readOrZero(calculation->boxes[4]), 2);
        const calc::LoanMonths loan = calc::ScheduledMonths(
            N, calc::CuadroAmortizacion(N, calc::MonthlyRate(rate), calculation->q, calculation->n));
        // The new loan's positions take N minus the base as received at the start, and the
        // break-even month is searched against today's positions.
        const auto own = positions(panel(k).kept, &loan, N - readOrZero(calculation->boxes[0]));
        const auto b = own && today ? std::optional(calc::FindBreakEven(*own, *today)) : std::nullopt;
        r.breakEven = b && b->month ? calc::WriteMonths(*b->month) : none;
    }

    // Headings in row 0, then option k in row k + 1.
    const int tableRows = int(screens::kOptions) + 1; // the headings, then an option a row
    if (g.rows() != tableRows || g.columns() != screens::FrmComparativa::kColumns)
        return Check::fail("comparisonFollowsScreens",
                           "the table has " + std::to_string(g.rows()) + " rows of " +
                               std::to_string(g.columns()) + " columns",
                           {"expect " + qualified(frmComparativa::kWindow, frmComparativa::GridComparativa) +
                            " rows = " + std::to_string(tableRows)});
    for (int k = 0; k < int(screens::kOptions); ++k) {
        const Row& r = rows[k];
        std::string want[screens::FrmComparativa::kColumns];
        auto cell = [&](int col) { return g.cell(k + 1, col).text; };
        // Column 0 is compared with itself here; its out-of-date mark is checked below.
        want[0] = cell(0); // the name, checked for its mark below
        for (int col = 1; col < screens::FrmComparativa::kColumns; ++col)
            want[col] = none;
        if (r.calculated) {
            auto amount = [&](const std::optional<double>& v) { return v ? calc::WriteAmount(*v) : none; };
            want[1] = amount(r.monthly);
            // Differences are against row 0 in cents: 850.10 a month against 900.25 today gives
            // the difference of -50.15.
            want[2] =
                rows[0].monthly ? calc::WriteDifference(cents(*r.monthly) - cents(*rows[0].monthly)) : none;
            want[3] = amount(r.total);
            want[4] = r.total && rows[0].total
                          ? calc::WriteDifference(cents(*r.total) - cents(*rows[0].total))
                          : none;
            want[5] = r.months ? calc::WriteMonths(*r.months) : none;
            want[6] = r.expenses, want[7] = r.additional, want[8] = r.cost;
            // Row 0 shows empty expense, additional and cost cells rather than no-figure marks.
            if (k == 0) want[6] = want[7] = want[8] = "";
            // The share of income is the monthly figure in cents times 100 over the income; with
            // no income the cell keeps the no-figure mark.
            if (income) want[9] = calc::WritePercent(cents(*r.monthly) * 100 / *income);
            if (k > 0) want[10] = r.breakEven;
        }
        for (int col = 0; col < screens::FrmComparativa::kColumns; ++col) {
            if (cell(col) == want[col]) continue;
            const std::string spelled = std::string(frmComparativa::GridComparativa) + "[" +
                                        std::to_string(k + 1) + "," + std::to_string(col) + "]";
            return Check::wrongText("comparisonFollowsScreens", frmComparativa::kWindow, spelled, cell(col),
                                    "the screens give " + inQuotes(want[col]), want[col]);
        }
        // A panel whose boxes changed since its calculation is marked out of date.
        if (r.calculation && r.panel >= 0) {
            const core::Window* screen = c.window(panel(r.panel).window);
            const screens::PanelControls& m = panel(r.panel).controls;
            const bool changed =
                screen && (std::vector<std::string>{screen->text(m.base), screen->text(m.additional),
                                                    screen->text(m.newAmount), screen->text(m.terms),
                                                    screen->text(m.interest)} != r.calculation->boxes);
            const auto* table = dynamic_cast<const screens::FrmComparativa*>(w);
            if (changed && table &&
                cell(0) != screens::outOfDateName(table->shown().options[std::size_t(k)].name))
                return Check::fail("comparisonFollowsScreens",
                                   "row " + std::to_string(k + 1) + " " + inQuotes(cell(0)) +
                                       " is not marked out of date although its panel's boxes changed");
        }
        // A share that matched its cell must also be painted in Step 5's band for that share
        // rounded to two decimals.
        if (want[9] != none && want[9] == cell(9)) {
            const double shown = calc::Redondear(cents(*r.monthly) * 100 / *income, 2);
            if (g.cell(k + 1, 9).color != core::Color(screens::FrmPaso5::bandColour(shown)))
                return Check::fail("comparisonFollowsScreens", "row " + std::to_string(k + 1) +
                                                                   " % sobre ingressos " + inQuotes(cell(9)) +
                                                                   " is not painted in its band");
        }
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// The rate stress window

// Each time the stress window works its table out (when it is activated, and at once when one of
// its own choices changes), every cell follows from what the screens show, by the stress
// definitions: Step 1 boxes read as for a sum (an unreadable one counting 0), each simulated loan
// as the soak saw its last calculation, Step 5's typed income, and the choices as the window's
// controls show them (a years box that is not a whole number of 0 to 40 years stops the table).
// A loan under a rise comes from calc::StressCurrentLoan and calc::StressSimulatedLoan, checked
// against exact-decimal tables in their unit tests; here the question is whether the window reads
// the right loans and choices and puts the right figures in the right cells.
Result stressFollowsScreens(const Check& c) {
    const core::Window* w = c.window(frmEstres::kWindow);
    if (!w) return {};
    // A choice of its own refreshes the window at once; otherwise only its activation does.
    const bool ownChoice = c.u.action.window == frmEstres::kWindow && c.u.action.verb != Verb::Activate &&
                           c.u.action.verb != Verb::Close;
    if (!c.u.activations.placedLast(frmEstres::kWindow) && !(ownChoice && w->isShown())) return {};
    const core::Window* step1 = c.window(frmPaso1::kWindow);
    if (!step1) return {};
    const core::Grid& g = w->grid(frmEstres::GridEstres);
    const std::string none(calc::kNoFigure);
    const auto cents = [](double v) { return calc::Redondear(v, 2); };
    constexpr int kRises = screens::kRises;

    // The choices, as the controls show them.
    bool blocked = false;
    screens::RateKind kinds[kPanels];
    int years[kPanels] = {};
    for (int k = 0; k < kPanels; ++k) {
        kinds[k] = screens::RateKind(w->choice(frmEstres::cboTipus(k + 1)).current());
        const std::string& text = w->text(frmEstres::txtAnysFixos(k + 1));
        const std::optional<double> v = text.empty() ? std::nullopt : calc::tryLeerImporte(text);
        const bool whole = v && *v >= 0 && *v <= 40 && *v == std::floor(*v);
        if (whole) years[k] = int(*v);
        if (kinds[k] != screens::RateKind::Fixed && !whole) blocked = true;
    }

    // Each current loan under each rise.
    std::vector<std::array<calc::StressedCurrentLoan, kRises>> current(FrmPaso1::kRows);
    for (int f = 0; f < FrmPaso1::kRows; ++f) {
        auto read = [&](int column) { return readOrZero(step1->text(FrmPaso1::boxName(f, column))); };
        const double rate = read(FrmPaso1::Rate), q = read(FrmPaso1::Instalment),
                     owed = read(FrmPaso1::Outstanding);
        const auto rest = calc::RemainingPayments(rate, q, owed);
        const bool variable = w->checkBox(frmEstres::chkVariable(f)).checked();
        for (int d = 0; d < kRises; ++d)
            current[std::size_t(f)][std::size_t(d)] =
                calc::StressCurrentLoan(rate, q, owed, rest, variable, d);
    }
    std::optional<double> income;
    if (const core::Window* step5 = c.window(frmPaso5::kWindow))
        if (const double v = readOrZero(step5->text(frmPaso5::txtIngMensu)); v > 0) income = v;

    const int tableRows = int(screens::kOptions) + 1;
    // Column 0 the name; for rise d the monthly figure in column 1 + 2d and the share in 2 + 2d;
    // column 9 the total under rise 2 and column 10 its difference from rise 0.
    constexpr int kColumns = 11;
    if (g.rows() != tableRows || g.columns() != kColumns)
        return Check::fail("stressFollowsScreens",
                           "the table has " + std::to_string(g.rows()) + " rows of " +
                               std::to_string(g.columns()) + " columns",
                           {"expect " + qualified(frmEstres::kWindow, frmEstres::GridEstres) +
                            " rows = " + std::to_string(tableRows)});
    for (int k = 0; k < int(screens::kOptions); ++k) {
        auto cell = [&](int col) -> const core::Cell& { return g.cell(k + 1, col); };
        const State::Calculation* calculation = nullptr;
        if (k > 0 && c.s.lastCalculation[std::size_t(k - 1)] &&
            c.s.lastCalculation[std::size_t(k - 1)]->boxes.size() == 5)
            calculation = &*c.s.lastCalculation[std::size_t(k - 1)];
        std::string want[kColumns];
        for (std::string& s : want)
            s = none;
        want[0] = cell(0).text; // the name, checked for its mark below
        std::optional<double> shares[kRises];
        // A blocked table shows no figures in any row; unblocked, row 0 always has figures and the
        // other rows only with a recorded calculation.
        if (!blocked && (k == 0 || calculation)) {
            // The new loan's schedule as its panel worked it out.
            calc::Schedule schedule;
            double N = 0, r = 0;
            if (calculation) {
                N = readOrZero(calculation->boxes[2]);
                r = calc::Redondear(readOrZero(calculation->boxes[4]), 2);
                calc::CuadroAmortizacion(N, calc::MonthlyRate(r), calculation->q, calculation->n, schedule);
            }
            std::optional<double> monthly[kRises], total[kRises];
            for (int d = 0; d < kRises; ++d) {
                // Both start at 0, and a kept loan without an instalment or a remaining total
                // empties the figure for that rise.
                std::optional<double> m = 0.0, t = 0.0;
                const screens::KeptLoans kept = k == 0 ? screens::KeptLoans::All : panel(k - 1).kept;
                for (int f = 0; f < FrmPaso1::kRows; ++f) {
                    if (!screens::keepsLoan(kept, f)) continue;
                    const calc::StressedCurrentLoan& s = current[std::size_t(f)][std::size_t(d)];
                    if (m && s.instalment)
                        *m += *s.instalment;
                    else
                        m.reset();
                    if (t && s.rest)
                        *t += s.rest->total;
                    else
                        t.reset();
                }
                if (calculation) {
                    const int n = calculation->n;
                    const screens::RateKind kind = kinds[k - 1];
                    // A fixed rate holds for the whole term n; any other kind for 12 times its
                    // years, so 5 years fix the first 60 months.
                    const int fixed = kind == screens::RateKind::Fixed ? n : 12 * years[k - 1];
                    const auto s =
                        calc::StressSimulatedLoan(schedule, N, r, n, calculation->q, fixed, double(d));
                    if (m && s)
                        *m += s->instalment;
                    else
                        m.reset();
                    if (t && s)
                        *t += s->total;
                    else
                        t.reset();
                }
                monthly[d] = m;
                total[d] = t;
                // The share needs an income above 0 and a monthly figure, and is rounded to two
                // decimals.
                if (m && income) shares[d] = calc::Redondear(cents(*m) * 100 / *income, 2);
                want[1 + 2 * d] = m ? calc::WriteAmount(*m) : none;
                want[2 + 2 * d] = shares[d] ? calc::WritePercent(*shares[d]) : none;
            }
            want[9] = total[2] ? calc::WriteAmount(*total[2]) : none;
            want[10] =
                total[2] && total[0] ? calc::WriteDifference(cents(*total[2]) - cents(*total[0])) : none;
        }
        for (int col = 0; col < kColumns; ++col) {
            if (cell(col).text == want[col]) continue;
            const std::string spelled = std::string(frmEstres::GridEstres) + "[" + std::to_string(k + 1) +
                                        "," + std::to_string(col) + "]";
            return Check::wrongText("stressFollowsScreens", frmEstres::kWindow, spelled, cell(col).text,
                                    "the screens give " + inQuotes(want[col]), want[col]);
        }
        // Each share painted in Step 5's band, with the band in words.
        for (int d = 0; d < kRises; ++d) {
            if (!shares[d]) continue;
            const core::Cell& share = cell(2 + 2 * d);
            if (share.color != core::Color(screens::FrmPaso5::bandColour(*shares[d])) ||
                share.description != screens::FrmPaso5::bandName(*shares[d]))
                return Check::fail("stressFollowsScreens", "row " + std::to_string(k + 1) + " share " +
                                                               inQuotes(share.text) +
                                                               " is not shown in its band");
        }
        // A panel whose boxes changed since its calculation is marked out of date.
        if (calculation && !blocked) {
            const core::Window* screen = c.window(panel(k - 1).window);
            const screens::PanelControls& m = panel(k - 1).controls;
            const bool changed =
                screen && (std::vector<std::string>{screen->text(m.base), screen->text(m.additional),
                                                    screen->text(m.newAmount), screen->text(m.terms),
                                                    screen->text(m.interest)} != calculation->boxes);
            if (changed && cell(0).text != screens::outOfDateName(screens::optionName(std::size_t(k))))
                return Check::fail("stressFollowsScreens",
                                   "row " + std::to_string(k + 1) + " " + inQuotes(cell(0).text) +
                                       " is not marked out of date although its panel's boxes changed");
        }
    }
    return {};
}

// ---------------------------------------------------------------------------------------------
// The savings window

// A loan the savings window can weigh, as the soak sees the screens: a Step 1 row with an
// outstanding capital (boxes read as for a sum), or a panel as the soak saw its last calculation.
struct SavingsLoanSeen {
    // The Step 1 row's caption, or the option's name given by screens::optionName.
    std::string name; // the row's caption or the option's name
    // The Step 1 row, or -1 for a simulated loan; panel holds the panel index, or -1 for a Step 1
    // row.
    int row = -1;
    int panel = -1;
    double rate = 0, instalment = 0, outstanding = 0;
};

double step1Figure(const core::Window& step1, int row, int column) {
    return readOrZero(step1.text(FrmPaso1::boxName(row, column)));
}

// Step 1 rows with an outstanding capital above 0 come first in row order; with withPanels, each
// panel with a recorded five-box calculation and a window follows, using its rounded rate, Q and
// new amount.
std::vector<SavingsLoanSeen> savingsLoansSeen(const Check& c, bool withPanels) {
    std::vector<SavingsLoanSeen> loans;
    const core::Window* step1 = c.window(frmPaso1::kWindow);
    if (!step1) return loans;
    for (int f = 0; f < FrmPaso1::kRows; ++f) {
        const double outstanding = step1Figure(*step1, f, FrmPaso1::Outstanding);
        if (!(outstanding > 0)) continue;
        loans.push_back({screens::rowCaption(*step1, f), f, -1, step1Figure(*step1, f, FrmPaso1::Rate),
                         step1Figure(*step1, f, FrmPaso1::Instalment), outstanding});
    }
    for (int k = 0; withPanels && k < kPanels; ++k) {
        const auto& calculation = c.s.lastCalculation[std::size_t(k)];
        if (!calculation || calculation->boxes.size() != 5 || !c.window(panel(k).window)) continue;
        loans.push_back({screens::optionName(std::size_t(k) + 1), -1, k,
                         calc::Redondear(readOrZero(calculation->boxes[4]), 2), calculation->q,
                         readOrZero(calculation->boxes[2])});
    }
    return loans;
}

// After "Calcular" with no message, the repayment table follows from the loan picked and the
// three boxes by the definitions: O_k on the loan's walk (a Step 1 row) or its schedule (a
// simulation), the three ways and the fee. calc::RepayCurrentLoan and RepaySimulatedLoan are
// checked against an independent table in their unit tests; here the question is whether the
// window weighs the loan picked with the boxes' figures and puts each in its cell.
Result savingsRepaymentFollowsScreens(const Check& c) {
    // Checked only after the click of cmdCalcular with no message shown in the unit.
    if (!c.actionIs(Verb::Click, frmEstalvis::kWindow, frmEstalvis::cmdCalcular) || c.unitMessageCount() != 0)
        return {};
    const core::Window* w = c.window(frmEstalvis::kWindow);
    if (!w) return {};
    const core::Choice& list = w->choice(frmEstalvis::cboPrestec);
    const int current = list.current();
    // The picked item's text, or empty when the list has no valid current item.
    const std::string picked =
        current >= 0 && std::size_t(current) < list.items().size() ? list.items()[std::size_t(current)] : "";
    const std::vector<SavingsLoanSeen> loans = savingsLoansSeen(c, true);
    // The picked item may be a loan's name or that name with the out-of-date mark.
    const auto loan = std::find_if(loans.begin(), loans.end(), [&](const SavingsLoanSeen& l) {
        return l.name == picked || screens::outOfDateName(l.name) == picked;
    });
    if (loan == loans.end())
        return Check::fail("savingsRepaymentFollowsScreens",
                           "calculated for " + inQuotes(picked) + ", which is no loan with figures");
    const double X = readOrZero(w->text(frmEstalvis::txtImport));
    // Calculated without a message: a whole payment number within the loan.
    const int k = int(std::clamp(readOrZero(w->text(frmEstalvis::txtDespres)), -1.0, 1e9));
    const double f = readOrZero(w->text(frmEstalvis::txtComissio));
    calc::EarlyRepayment e;
    // A Step 1 row is weighed on its walk; a simulated loan on the schedule rebuilt from its new
    // amount, rate and recorded Q and n.
    if (loan->panel < 0) {
        e = calc::RepayCurrentLoan(loan->rate, loan->instalment, loan->outstanding, k, X, f);
    } else {
        const auto& calculation = *c.s.lastCalculation[std::size_t(loan->panel)];
        const calc::Schedule schedule = calc::CuadroAmortizacion(
            loan->outstanding, calc::MonthlyRate(loan->rate), calculation.q, calculation.n);
        e = calc::RepaySimulatedLoan(schedule, loan->outstanding, loan->rate, calculation.n, calculation.q, k,
                                     X, f);
    }
    // A calculation without a message must correspond to a repayment that has figures.
    if (e.error != calc::RepaymentError::None)
        return Check::fail("savingsRepaymentFollowsScreens",
                           "calculated without a message for " + inQuotes(picked) + ", " +
                               inQuotes(w->text(frmEstalvis::txtImport)) + " after payment " +
                               inQuotes(w->text(frmEstalvis::txtDespres)) + ", which has no figures");
    const core::Grid& g = w->grid(frmEstalvis::GridAvancament);
    const auto amount = [](double v) { return calc::WriteAmount(v); };
    // Row 1 without repayment, row 2 with a lower instalment, row 3 with a shorter term; the row
    // without repayment has no saving or net figure, so its last three cells must be empty.
    struct Way {
        const calc::RepaymentWay& way;
        double total;
        std::optional<double> saved, net;
    } const ways[] = {{e.without, e.without.payments, std::nullopt, std::nullopt},
                      {e.lowerInstalment, e.totalLower(), e.savedLower, e.netLower},
                      {e.shorterTerm, e.totalShorter(), e.savedShorter, e.netShorter}};
    for (int row = 1; row <= 3; ++row) {
        const Way& way = ways[row - 1];
        // Columns 1 to 7: instalment, months, total paid, interest, saving, fee and net saving.
        const std::string want[] = {amount(way.way.instalment),
                                    calc::WriteMonths(way.way.months),
                                    amount(way.total),
                                    amount(way.way.interest),
                                    way.saved ? amount(*way.saved) : "",
                                    way.saved ? amount(e.fee) : "",
                                    way.net ? amount(*way.net) : ""};
        for (int col = 1; col <= 7; ++col) {
            const std::string& got = g.cell(row, col).text;
            if (got == want[col - 1]) continue;
            return Check::wrongText("savingsRepaymentFollowsScreens", frmEstalvis::kWindow,
                                    std::string(frmEstalvis::GridAvancament) + "[" + std::to_string(row) +
                                        "," + std::to_string(col) + "]",
                                    got, "the definitions give " + inQuotes(want[col - 1]), want[col - 1]);
        }
    }
    return {};
}

// After the plan's "Calcular" with no message, every cell of the two plan tables follows from
// Step 1 and the extra amount by the plan's rules (calc::ExtraPlan, checked against an
// independent table in its unit tests): the loans in row order, the month each ends in each plan,
// the months until debt-free, the interest and total paid and the interest saved.
Result savingsPlanFollowsScreens(const Check& c) {
    // Checked only after the plan's cmdCalcularPla with no message in the unit.
    if (!c.actionIs(Verb::Click, frmEstalvis::kWindow, frmEstalvis::cmdCalcularPla) ||
        c.unitMessageCount() != 0)
        return {};
    const core::Window* w = c.window(frmEstalvis::kWindow);
    if (!w) return {};
    // Only Step 1 rows with an outstanding capital above 0 take part in the plan.
    const std::vector<SavingsLoanSeen> loans = savingsLoansSeen(c, false);
    std::vector<calc::PlanLoan> planLoans;
    for (const SavingsLoanSeen& l : loans)
        planLoans.push_back({l.rate, l.instalment, l.outstanding});
    const double extra = readOrZero(w->text(frmEstalvis::txtExtra));
    // Plan 0 pays the extra amount in no order; plans 1 and 2 order by highest rate and by
    // smallest debt.
    const calc::PlanOrder orders[] = {calc::PlanOrder::None, calc::PlanOrder::HighestRate,
                                      calc::PlanOrder::SmallestDebt};
    std::vector<calc::PlanResult> plans;
    for (calc::PlanOrder order : orders)
        plans.push_back(calc::ExtraPlan(planLoans, extra, order));
    const std::string none(calc::kNoFigure);
    const auto months = [&none](const std::optional<int>& m) { return m ? calc::WriteMonths(*m) : none; };
    const auto amount = [&none](const std::optional<double>& v) { return v ? calc::WriteAmount(*v) : none; };
    auto differs = [&](const char* grid, int row, int col, const std::string& want) -> Result {
        const std::string& got = w->grid(grid).cell(row, col).text;
        if (got == want) return {};
        return Check::wrongText("savingsPlanFollowsScreens", frmEstalvis::kWindow,
                                std::string(grid) + "[" + std::to_string(row) + "," + std::to_string(col) +
                                    "]",
                                got, "the plan's rules give " + inQuotes(want), want);
    };

    // With 3 loans the plan has 5 rows: headings, three loan rows, and the every-debt row 4
    // holding each plan's months in columns 3 to 5.
    const int tableRows = int(loans.size()) + 2; // the headings, a loan a row, every debt
    if (w->grid(frmEstalvis::GridPla).rows() != tableRows)
        return Check::fail("savingsPlanFollowsScreens",
                           "the plan has " + std::to_string(w->grid(frmEstalvis::GridPla).rows()) +
                               " rows for " + std::to_string(loans.size()) +
                               " loans with an outstanding capital",
                           {"expect " + qualified(frmEstalvis::kWindow, frmEstalvis::GridPla) +
                            " rows = " + std::to_string(tableRows)});
    for (std::size_t l = 0; l < loans.size(); ++l) {
        const int row = int(l) + 1;
        const std::string want[] = {loans[l].name,
                                    calc::WriteAmount(loans[l].outstanding),
                                    calc::WritePercent(loans[l].rate),
                                    months(plans[0].endMonth[l]),
                                    months(plans[1].endMonth[l]),
                                    months(plans[2].endMonth[l])};
        for (int col = 0; col < 6; ++col)
            if (Result r = differs(frmEstalvis::GridPla, row, col, want[col])) return r;
    }
    for (int p = 0; p < 3; ++p) {
        if (Result r =
                differs(frmEstalvis::GridPla, tableRows - 1, p + 3, months(plans[std::size_t(p)].months)))
            return r;
        const calc::PlanResult& plan = plans[std::size_t(p)];
        std::optional<double> saved;
        // The interest saved is plan 0's interest minus this plan's, normalized; plan 0 shows an
        // empty cell there.
        if (p > 0 && plans[0].interest && plan.interest)
            saved = calc::NormalizarImporte(*plans[0].interest - *plan.interest);
        const std::string want[] = {months(plan.months), amount(plan.interest), amount(plan.total),
                                    p == 0 ? "" : amount(saved)};
        // Plan p's totals sit in row p + 1, columns 1 to 4, of the totals grid.
        for (int col = 1; col <= 4; ++col)
            if (Result r = differs(frmEstalvis::GridPlaTotals, p + 1, col, want[col - 1])) return r;
    }
    return {};
}

std::optional<Failure> checkAll(const State& state, const Unit& unit) {
    using Invariant = Result (*)(const Check&);
    // Run in this order, and the first failure is the one reported, so moving an invariant changes
    // which of several failures a run shows.
    static const Invariant invariants[] = {
        programStillRuns,
        shownWindowsAgree,
        pointerBackToNormal,
        activeWindowShownAndHelpClosed,
        helpAndLinksOpenTheirOwn,
        navigationLeavesAndOpens,
        editingShowsNoMessage,
        refusedKeysBeep,
        noUnexpectedStandardError,
        sharedValuesFinite,
        calculationOutcome,
        scheduleWrittenToTheCent,
        panelShowsLastCalculation,
        detailButtonTogglesGrid,
        step1ClearedEmpty,
        step1TotalsMatchColumns,
        step1RowQuotaFollowsInterestAndCapital,
        newAmountIsBasePlusAdditional,
        step2BaseIsCapitalPlusExpenses,
        step3BaseIsCapitalPlusFees,
        step4SummaryFollowsEarlierSteps,
        comparisonFollowsScreens,
        stressFollowsScreens,
        savingsRepaymentFollowsScreens,
        savingsPlanFollowsScreens,
        step5ShowsInstalments,
        step5PercentagesMatchInstalments,
        typedBoxesKeepUserText,
        step1UndoBringsBack,
        reopenedHouseholdIsTheSame,
        workbookWritten,
        widgetsMirrorModel,
    };
    const Check c(state, unit);
    // Once the program has ended only programStillRuns applies, since the others read windows that
    // may be gone.
    if (c.ended()) return programStillRuns(c);
    for (Invariant inv : invariants)
        if (auto f = inv(c)) return f;
    return {};
}

void afterChecks(State& state, const Unit& unit) {
    core::App& app = unit.program.app();
    // Entries of boxes whose window was built again are dropped.
    std::erase_if(state.typed, [](const auto& entry) { return entry.second.token.expired(); });
    const bool undone = isClick(unit.action, frmPaso1::kWindow, FrmPaso1::kUndoButton);
    // After a clear or undo, each Step 1 typed box takes its new text as the user's text.
    if (isClick(unit.action, frmPaso1::kWindow, frmPaso1::cmdBorrar) || undone) {
        for (auto& [field, t] : state.typed)
            if (!t.token.expired() && t.window == frmPaso1::kWindow) t.text = field->text();
    }
    if (undone) state.step1Cleared.reset();
    // A saved view serves the one Load after it; the next Save records it again.
    if (unit.action.verb == Verb::Load) state.saved.reset();
    if (!unit.action.editsBox()) return;
    core::Window* w = app.existing(unit.action.window);
    const core::Control* c = w ? w->find(unit.action.control) : nullptr;
    if (!c || c->kind() != core::ControlKind::Field) return;
    const auto& f = static_cast<const core::Field&>(*c);
    // Only an edited box that is not locked and that no rule writes keeps the user's text.
    if (f.locked() || writtenByRules(unit.action.window, unit.action.control)) return;
    // Keyed by the field's address; the token tells later whether that address is still the same
    // box.
    state.typed[&f] = State::Typed{state.counter.token(f), unit.action.window, unit.action.control, f.text()};
}

} // namespace soak
