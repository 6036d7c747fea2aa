// The user's actions of the soak and the random choice of the next one.
//
// An action is one scenario line (the runner's grammar) acting on one window. The generator only
// picks what a user could do now: controls of windows that are shown, visible on the screen.
#pragma once

#include "core/platform.h"

#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace shell {
class Application;
}

namespace soak {

// Save and Load: the menu's "Desa com a..." and "Obre..." with the soak's own file (text).
// Select: a list's item by its text.
enum class Verb { Open, Click, Type, Paste, Clear, Activate, Close, Save, Load, Select };

struct Action {
    Verb verb = Verb::Click;
    std::string window;  // the window acted on; Form2 for open
    std::string control; // the box or button; empty for open, activate, close
    std::string text;    // typed or pasted text; the window opened for open; the item selected
    // The answer to the exit question, for the two actions that ask it.
    std::optional<core::Reply> answer;

    // As a scenario line.
    std::string line() const;
    bool editsBox() const { return verb == Verb::Type || verb == Verb::Paste || verb == Verb::Clear; }
};

// A scenario line read back as an action; nothing for lines that are not actions (answers,
// expectations, comments).
std::optional<Action> parseAction(const std::string& line);

// The windows a user can reach, in a fixed order (the main menu first).
const std::vector<std::string>& userWindows();

// A simulation panel's or Step 5's calculate button.
bool isCalculateButton(const std::string& window, const std::string& control);

class Generator {
public:
    explicit Generator(std::uint64_t seed)
        : m_rng(seed)
        , m_stressRng(seed ^ 0x5eed5eedULL) {}
    // Where the soak saves the household and opens it again, every so many actions.
    void reopenEvery(long actions, std::string path) {
        m_reopenEvery = actions;
        m_householdFile = std::move(path);
    }

    // The next action, from what the program shows now.
    Action next(shell::Application& program);

private:
    struct Target {
        std::string window;
        std::string control;
    };
    struct Reachable {
        std::vector<std::string> windows;              // shown
        std::vector<std::vector<std::string>> boxes;   // per shown window
        std::vector<std::vector<std::string>> buttons; // per shown window
        std::vector<std::vector<std::string>> lists;   // per shown window: those the soak picks in
    };

    Reachable reachable(shell::Application& program) const;
    bool stillReachable(shell::Application& program, const Action& a) const;
    Action clickAction(const Reachable& r, std::size_t window);
    void planCalculation(const std::string& window, const std::string& calculate);
    void planSavings(const std::string& calculate);
    // A change of one of the stress window's choices; nothing when it is not shown.
    std::optional<Action> stressChoice(shell::Application& program);

    std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(m_rng); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_rng) < p; }
    std::string typedText();
    std::string pastedText();
    std::string termsText();
    std::string rateText();
    std::string amountText();
    std::string digits(std::size_t n);

    std::mt19937_64 m_rng;
    // The stress window's own choices draw from their own generator: a seed keeps the run of
    // actions it had before that window.
    std::mt19937_64 m_stressRng;
    std::deque<Action> m_planned; // the steps of a calculation prepared together
    long m_actions = 0;           // chosen afresh, not planned
    shell::Application* m_program = nullptr;
    long m_reopenEvery = 0;
    std::string m_householdFile;
};

} // namespace soak
