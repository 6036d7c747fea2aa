// The soak: random user actions against the real program, every rule checked after each one;
// on a failure the actions are shrunk to a small scenario that shows it again.
#pragma once

#include "actions.h"
#include "invariants.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace scenario {
class ScenarioRunner;
}
namespace shell {
class Application;
}

namespace soak {

struct Options {
    QString workbooksDir;                     // workbooks of the run; each is deleted once checked
    QString failureDir = QStringLiteral("."); // where the scenario of a failure is written
    double shrinkSeconds = 120;               // time allowed to shrink a failure
    bool trace = false;                       // print every line run
    long progressEvery = 0;                   // print a progress line every so many actions (0: never)
    // Save the household to a file beside the failures and open it again every so many actions
    // (0: never), checking that every figure comes back.
    long reopenEvery = 0;
    // A fault planted on purpose, for the soak's own test: "stale-total" (Step 1's Cap. Inicial
    // total shows -1 once a box of its column holds a 7).
    std::string plantedFault;
};

// The action being run, for a crash report that can only write what it already knows.
extern std::atomic<long> g_currentAction;

class Driver {
public:
    Driver(Options options, std::ostream& out);
    ~Driver();

    // Runs count generated actions from seed: 0 every rule held, 1 one failed.
    int soak(std::uint64_t seed, long count);
    // Runs the actions of a scenario file, checking the rules after each: 0 every rule and
    // expectation held, 1 one failed, 2 a line that cannot be run.
    int replay(const QString& path);

private:
    class Instance;
    struct Figures;

    static void plantFault(const std::string& fault, shell::Application& program);
    int reportFailure(std::uint64_t seed, long count, long action, const Failure& failure,
                      const std::vector<Action>& history);
    void deleteWorkbooks(Instance& instance);

    Options m_options;
    std::ostream& m_out;
    std::unique_ptr<scenario::ScenarioRunner> m_runner;
};

} // namespace soak
