// What must hold after every action of the soak, each rule a small named function.
//
// The rules follow from the screens' own: totals equal their columns, a row's quota is interest
// plus capital, a new amount is base plus additional, a panel shows its last calculation, Step 5
// shows the instalments it was computed from, what the user typed stays, the model and the
// widgets agree, the program runs. A failure names its rule and, where it can, gives the
// scenario expectation that fails while the fault is there.
#pragma once

#include "actions.h"
#include "calc/loan.h"
#include "core/app.h"
#include "screens/simulations.h"
#include "screens/step1.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace shell {
class Application;
}

namespace soak {

struct Failure {
    std::string invariant;
    std::string detail;
    std::vector<std::string> expectations; // scenario lines that fail while the fault is there
};

// Counts the changes of every box through a change handler of its own, added to each box of
// every window that exists. A window built again (Step 2 after its exit) gets new counters.
class ChangeCounter {
public:
    void attach(core::App& app);
    // Starts a new action: changed() then says whether a box changed since.
    void mark();
    bool changed(const core::Field& f) const;
    // Identifies the instance of a box: expired once the box is gone.
    std::weak_ptr<const void> token(const core::Field& f) const;

private:
    struct Hook {
        long changes = 0;
        long mark = 0;
    };
    std::map<const core::Field*, std::weak_ptr<Hook>> m_hooks;
};

// Sits between the model and the window manager and notes which windows ran their activation
// actions: those are placed (moved to their fixed position) each time they run. A window built
// again afterwards (Step 2 read by another screen right after its exit) has not been activated.
class ActivationLog : public core::AppObserver {
public:
    explicit ActivationLog(core::AppObserver* next)
        : m_next(next) {}
    void clear() {
        m_placed.clear();
        m_lastPlaced.clear();
    }
    bool placed(const std::string& window) const { return m_placed.count(window) > 0; }
    // The window whose activation ran last in the action: a screen activated before another one
    // shows what it read then, until it is activated again.
    bool placedLast(const std::string& window) const { return m_lastPlaced == window; }

    void windowCreated(core::Window& w) override {
        m_placed.erase(w.name());
        m_next->windowCreated(w);
    }
    void windowShown(core::Window& w) override { m_next->windowShown(w); }
    void windowHidden(core::Window& w) override { m_next->windowHidden(w); }
    void windowDestroyed(core::Window& w) override { m_next->windowDestroyed(w); }
    void windowActivated(core::Window& w) override { m_next->windowActivated(w); }
    void windowMoved(core::Window& w, int x, int y) override {
        m_placed.insert(w.name());
        m_lastPlaced = w.name();
        m_next->windowMoved(w, x, y);
    }

private:
    core::AppObserver* m_next;
    std::set<std::string> m_placed;
    std::string m_lastPlaced;
};

// One simulation panel as it was just before the action.
struct PanelBefore {
    bool exists = false;
    std::string base, additional, amount, terms, rate, label;
    std::string baseName, additionalName; // the names its messages give those boxes
    int rows = 0;
    bool gridVisible = false, otherGridVisible = false, excelVisible = false;
    double shared = 0;
};

// What the program showed just before the action line (after any activation it needed).
struct Before {
    std::size_t messages = 0;
    std::size_t workbooks = 0;
    int beeps = 0;
    std::vector<PanelBefore> panels; // in the order of the panel table
    std::string income;
    std::vector<std::string> step5Sources;
    std::vector<std::pair<std::string, core::Color>> step5Targets;
    std::vector<std::string> step1Texts; // every box of Step 1, in its order; empty when absent
};

// What the soak remembers between actions about one running instance.
struct State {
    ChangeCounter counter;
    bool step1Dirty[5] = {}; // a box of the column changed since the screen was last cleared
    // The row's interest or capital changed after its quota was typed.
    bool step1Linked[screens::FrmPaso1::kRows] = {};
    struct Calculation {
        int n = 0;
        double q = 0;
        // The panel's boxes right after it (base, additional, new amount, terms, rate) and the
        // expenses its base carried, read from the screen's total boxes.
        std::vector<std::string> boxes;
        double expenses = 0;
    };
    std::vector<std::optional<Calculation>> lastCalculation =
        std::vector<std::optional<Calculation>>(screens::kSimulations.size());
    std::map<std::string, std::weak_ptr<const void>> instances; // per window, its first box
    double step2Capital[2] = {};
    struct Typed {
        std::weak_ptr<const void> token;
        std::string window, control, text;
    };
    std::map<const core::Field*, Typed> typed;
    // Step 1 just before an "Esborrar dades" that "Desfés" can still bring back.
    struct Step1Cleared {
        std::vector<std::string> texts;
        bool dirty[5] = {};
        bool linked[screens::FrmPaso1::kRows] = {};
    };
    std::optional<Step1Cleared> step1Cleared;
    // Every box, label, grid cell and shared value of Steps 1 to 5 when the household was saved,
    // by "window.control" (cells "window.grid[row,column]"), until it is opened again.
    std::optional<std::map<std::string, std::string>> saved;
    // The panels' calculations and Step 2's capital when saved: opening the file brings them back.
    std::vector<std::optional<Calculation>> savedCalculations;
    double savedStep2Capital[2] = {};
};

// One action as the rules see it.
struct Unit {
    const Action& action;
    shell::Application& program;
    const Before& before;
    const ActivationLog& activations;
    std::size_t unitMessages = 0;          // index of the first message of the unit (activation included)
    std::optional<core::Reply> exitAnswer; // known when the soak itself answered
};

// Records what the action did into the state (new instances, dirty columns, linked rows, the
// panels' calculations); the rules are then checked against it.
void beforeChecks(State& state, const Unit& unit);
std::optional<Failure> checkAll(const State& state, const Unit& unit);
// What the user typed now stands in the boxes.
void afterChecks(State& state, const Unit& unit);

Before snapshot(shell::Application& program);

// The figures of one calculation as the rules give them, or why it stops.
struct Prediction {
    enum Kind { Message, StandardError, Computed } kind = Message;
    std::string message; // the message's text
    int n = 0;
    calc::Instalment instalment{};
};
Prediction predictCalculation(const PanelBefore& p);

} // namespace soak
