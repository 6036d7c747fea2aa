/*
 * Runs the soak loop: a Generator picks each action from what the program shows, an Instance runs
 * it on a live scenario run and checks every invariant, and the history since the last fresh start
 * is kept. When a program ends, its Instance is replaced and the history restarts. On a failure,
 * reportFailure shrinks the history, first by trying shorter tails and then with ddmin, writes the
 * remaining lines as a scenario, and runs that scenario through the runner. replay reads such a
 * file and sends action lines through the same checks. Each of these paths deletes the workbooks
 * the program wrote after every action.
 */
#include "driver.h"

#include "ddmin.h"
#include "scenario_runner.h"
#include "screens/menu_names.h"
#include "screens/step1.h"
#include "shell/application.h"

#include <QDir>
#include <QFile>
#include <QWidget>

#include <sys/resource.h>

#include <chrono>
#include <ostream>
#include <sstream>

namespace soak {

namespace {

using Clock = std::chrono::steady_clock;

// Steady clock, so rates and the shrink budget are not affected when the wall clock changes.
double secondsSince(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// ru_maxrss is the process's peak resident size; the struct starts zeroed, so a failed call gives
// 0.
long peakMemoryKiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// A failure the runner itself reports: the action could not be done as the soak chose it.
constexpr const char* kRunnerRefused = "runnerRunsAction";

} // namespace

// Set by soak to the number of the action about to be chosen.
std::atomic<long> g_currentAction{0};

// ---------------------------------------------------------------------------------------------
// One running program: a running scenario kept alive, its activations watched, its state.

class Driver::Instance {
public:
    // m_runnerOut is declared before m_run, so the stream exists before the live run is handed it.
    // The activation log wraps the windows and takes their place as the observer.
    Instance(scenario::ScenarioRunner& runner, std::string plantedFault)
        : m_plantedFault(std::move(plantedFault))
        , m_run(runner, QStringLiteral("soak"), m_runnerOut) {
        // Message boxes the runner did not expect are not failures in themselves; a random user
        // raises many of them.
        m_run.setUnexpectedMessagesFail(false);
        m_activations = std::make_unique<ActivationLog>(&program().windows());
        program().app().setObserver(m_activations.get());
        m_state.counter.attach(program().app());
    }
    // The activation log dies with this Instance, so the windows are made the observer again
    // first.
    ~Instance() { program().app().setObserver(&program().windows()); }

    struct Outcome {
        int status = 0;      // the runner's, for the action line
        std::string refusal; // what the runner said when it could not run it
        std::optional<Failure> failure;
        bool ended = false;
    };

    // One action, checked. autoActivate: first bring its window forward, as a user's click into
    // a window does. lines: receives the scenario lines that repeat it, answers included.
    Outcome run(const Action& a, bool autoActivate, std::vector<std::string>* lines) {
        // The counter mark, the cleared activations and unitStart confine every check to this one
        // action's effects.
        Outcome out;
        shell::ScriptLog& log = program().platform().log();
        m_state.counter.mark();
        m_activations->clear();
        const std::size_t unitStart = log.messages.size();
        bool activated = false;
        if (autoActivate && a.verb != Verb::Activate) {
            const core::Window* active = program().app().active();
            // The window counts as activated when no window is active or a different one is.
            activated = !active || active->name() != a.window;
            if (activated) out.status = runLine("activate " + a.window, {}, lines);
        }
        // Bringing the window forward may have hidden what the user meant to click (Step 2 hides
        // its export button): then the click lands nowhere and the activation is all there was.
        Action done = a;
        // Only after a successful activation: the control is checked again, and a control that has
        // gone makes the unit an activation instead.
        const bool skipped = activated && out.status == 0 && !usable(a);
        if (skipped) done = Action{Verb::Activate, a.window, {}, {}, {}};
        // Taken after the activation, so the checks compare only against the action's own effect.
        const Before before = snapshot(program());
        if (out.status == 0 && !skipped) out.status = runLine(a.line(), a.answer, lines);
        if (out.status != 0) {
            out.refusal = takeRunnerOutput();
            return out;
        }
        // The fault goes in after the action and before the checks, so a wrong value is there for
        // them to find.
        if (!m_plantedFault.empty()) Driver::plantFault(m_plantedFault, program());
        // Built from done, so a skipped click is checked as the activation it became.
        const Unit unit{done, program(), before, *m_activations, unitStart, done.answer};
        beforeChecks(m_state, unit);
        out.failure = checkAll(m_state, unit);
        afterChecks(m_state, unit);
        // The program stopped running or the log recorded an end; soak then needs a fresh
        // Instance.
        out.ended = !program().app().running() || log.ended;
        // A long run keeps only the recent messages: the checks look at one action's at a time.
        if (!lines && log.messages.size() > 10000) log.messages.clear();
        if (!lines && log.opened.size() > 10000) log.opened.clear();
        if (!lines && log.helpMarkers.size() > 10000) log.helpMarkers.clear();
        return out;
    }

    // A line that is not a user's action (answer, expect, print), run as the runner runs it.
    int runRaw(const std::string& line) { return m_run.runLine(QString::fromStdString(line)); }

    // Returns what the runner has written since the last call and empties the stream, so each
    // refusal carries only its own text.
    std::string takeRunnerOutput() {
        std::string s = m_runnerOut.str();
        m_runnerOut.str({});
        return s;
    }

    shell::Application& program() { return m_run.program(); }
    std::size_t workbooksDeleted = 0;

private:
    // The action's window is shown and its control can be reached.
    bool usable(const Action& a) {
        // Open actions are checked against Form2's window, whatever window they name.
        const std::string window = a.verb == Verb::Open ? Form2::kWindow : a.window;
        const core::Window* w = program().app().existing(window);
        QWidget* top = program().windows().widget(window);
        // The model's window and its Qt top widget must both be shown.
        if (!w || !w->isShown() || !top || !top->isVisible()) return false;
        if (a.control.empty()) return true;
        const core::Control* c = w->find(a.control);
        QWidget* widget = program().windows().controlWidget(window, a.control);
        // isVisibleTo(top) also fails when a hidden parent inside the window hides the control.
        return c && c->visible() && widget && widget->isVisibleTo(top);
    }

    int runLine(const std::string& line, std::optional<core::Reply> answer, std::vector<std::string>* lines) {
        shell::QtPlatform& platform = program().platform();
        const std::size_t first = platform.log().messages.size();
        // The answer is queued for this line only; clearing afterwards keeps a leftover answer
        // from reaching the next line.
        if (answer) platform.queueAnswer(*answer);
        const int status = m_run.runLine(QString::fromStdString(line));
        platform.clearAnswers();
        if (lines) {
            // The answers the boxes got, queued before the line as a scenario file does.
            const auto& messages = platform.log().messages;
            for (std::size_t k = first; k < messages.size(); ++k) {
                const core::MessageButtons buttons = messages[k].buttons;
                // Each box that came up gets its safe answer, except that the first gets the
                // chosen one when its buttons allow it. For example, an action with an answer that
                // raises two boxes records the chosen answer and then the safe one, both before
                // the line.
                core::Reply given = core::safeAnswer(buttons);
                if (k == first && answer && core::answers(buttons, *answer)) given = *answer;
                lines->push_back(std::string("answer ") + core::replyWord(given));
            }
            lines->push_back(line);
        }
        return status;
    }

    std::string m_plantedFault;
    std::ostringstream m_runnerOut;
    scenario::ScenarioRunner::LiveRun m_run;
    std::unique_ptr<ActivationLog> m_activations;
    State m_state;
};

// Totals for the whole run across fresh starts; starts is 1 for the first Instance.
struct Driver::Figures {
    long actions = 0;
    long starts = 1;
    long calculations = 0;
    long messages = 0;
    long beeps = 0;
    long workbooks = 0;

    // Called for each log before its Instance is dropped, because those counts go with it.
    void add(shell::ScriptLog& log) {
        beeps += log.beeps;
        workbooks += long(log.workbooks.size());
    }
};

// ---------------------------------------------------------------------------------------------

Driver::Driver(Options options, std::ostream& out)
    : m_options(std::move(options))
    , m_out(out) {
    scenario::ScenarioRunner::Options o;
    o.workbooksDir = m_options.workbooksDir;
    m_runner = std::make_unique<scenario::ScenarioRunner>(o);
}

Driver::~Driver() = default;

// Only "stale-total" does anything: when any row's initial capital contains a 7, Text43 is set to
// "-1".
void Driver::plantFault(const std::string& fault, shell::Application& program) {
    if (fault != "stale-total") return;
    core::Window* w = program.app().existing(frmPaso1::kWindow);
    if (!w) return;
    for (int f = 0; f < screens::FrmPaso1::kRows; ++f)
        if (w->text(screens::FrmPaso1::boxName(f, screens::FrmPaso1::InitialCapital)).find('7') !=
            std::string::npos)
            w->field(frmPaso1::Text43).setText("-1");
}

// workbooksDeleted marks how far the list has been handled, so each file is removed once even when
// the log keeps growing.
void Driver::deleteWorkbooks(Instance& instance) {
    const auto& books = instance.program().platform().log().workbooks;
    for (; instance.workbooksDeleted < books.size(); ++instance.workbooksDeleted)
        QFile::remove(QString::fromStdString(books[instance.workbooksDeleted]));
}

int Driver::soak(std::uint64_t seed, long count) {
    const auto start = Clock::now();
    Generator generator(seed);
    // Beside the failures' scenarios, so that a scenario written there opens the same file.
    generator.reopenEvery(m_options.reopenEvery,
                          QDir(m_options.failureDir)
                              .absoluteFilePath(QStringLiteral("soak-seed%1.quotamira").arg(seed))
                              .toStdString());
    // The first of possibly many Instances; each fresh start replaces it.
    auto instance = std::make_unique<Instance>(*m_runner, m_options.plantedFault);
    std::vector<Action> history; // since the last fresh start
    Figures figures;
    std::vector<std::string> lines;
    for (long k = 1; k <= count; ++k) {
        // Set before next is called, so it also names an action whose choice goes wrong.
        g_currentAction = k;
        const Action a = generator.next(instance->program());
        history.push_back(a);
        lines.clear();
        shell::ScriptLog& log = instance->program().platform().log();
        const std::size_t messagesBefore = log.messages.size();
        // Lines are recorded only when tracing; otherwise run may trim the logs.
        const Instance::Outcome o = instance->run(a, true, m_options.trace ? &lines : nullptr);
        if (m_options.trace)
            for (const std::string& l : lines)
                m_out << k << ": " << (l.size() > 120 ? l.substr(0, 120) + "..." : l) << '\n';
        ++figures.actions;
        if (a.verb == Verb::Click && isCalculateButton(a.window, a.control)) ++figures.calculations;
        figures.messages +=
            long(log.messages.size() >= messagesBefore ? log.messages.size() - messagesBefore : 0);
        std::optional<Failure> failure = o.failure;
        // A refusal replaces any failure from the checks and is reported under kRunnerRefused.
        if (o.status != 0) failure = Failure{kRunnerRefused, a.line().substr(0, 120) + ": " + o.refusal, {}};
        if (failure) {
            // The failing program is dropped before reportFailure starts its own fresh ones.
            instance.reset();
            return reportFailure(seed, count, k, *failure, history);
        }
        deleteWorkbooks(*instance);
        // A scenario cannot restart the program, so the history starts over with the new Instance.
        if (o.ended) {
            figures.add(instance->program().platform().log());
            instance.reset();
            instance = std::make_unique<Instance>(*m_runner, m_options.plantedFault);
            history.clear();
            ++figures.starts;
        }
        // A progressEvery of 0 or less turns progress lines off.
        if (m_options.progressEvery > 0 && k % m_options.progressEvery == 0) {
            const double s = secondsSince(start);
            m_out << "quotamira-soak: " << k << " actions, " << long(s) << " s, " << long(double(k) / s)
                  << " actions/s, peak memory " << peakMemoryKiB() / 1024 << " MiB" << std::endl;
        }
    }
    figures.add(instance->program().platform().log());
    instance.reset();
    const double s = secondsSince(start);
    m_out << "quotamira-soak: seed " << seed << ": " << figures.actions << " actions in " << std::fixed
          << std::setprecision(1) << s << " s (" << long(double(figures.actions) / s) << " actions/s); "
          << figures.starts << " fresh starts, " << figures.calculations << " calculate clicks, "
          << figures.messages << " message boxes, " << figures.beeps << " beeps, " << figures.workbooks
          << " workbooks; peak memory " << peakMemoryKiB() / 1024 << " MiB; every invariant held"
          << std::endl;
    return 0;
}

// Always returns 1; the scenario is written even when shrinking could not reproduce the failure.
int Driver::reportFailure(std::uint64_t seed, long count, long action, const Failure& failure,
                          const std::vector<Action>& history) {
    m_out << "quotamira-soak: seed " << seed << ", action " << action << ": invariant " << failure.invariant
          << " failed: " << failure.detail << std::endl;

    // Shrinking: chunks of the actions are dropped while a fresh instance still fails the same way.
    const auto start = Clock::now();
    long tests = 0;
    // Each test starts from a fresh Instance; only the same invariant counts as the same failure.
    const Reproduces<Action> reproduces =
        [&](const std::vector<Action>& actions) -> std::optional<std::size_t> {
        ++tests;
        Instance instance(*m_runner, m_options.plantedFault);
        for (std::size_t k = 0; k < actions.size(); ++k) {
            const Instance::Outcome o = instance.run(actions[k], true, nullptr);
            deleteWorkbooks(instance);
            // A refusal reproduces only a refusal, and only when the refused line is the one the
            // soak refused.
            if (o.status != 0)
                return failure.invariant == kRunnerRefused && actions[k].line() == history.back().line()
                           ? std::optional<std::size_t>(k + 1)
                           : std::nullopt;
            if (o.failure) {
                if (o.failure->invariant == failure.invariant) return k + 1;
                return std::nullopt;
            }
            // After an end the candidate cannot continue, so it does not reproduce.
            if (o.ended) return std::nullopt; // a scenario cannot start the program again
        }
        return std::nullopt;
    };
    std::vector<Action> minimal = history;
    // The whole history is tried first; if it does not fail from a fresh start, nothing is
    // dropped.
    const bool reproducible = reproduces(history).has_value();
    if (reproducible) {
        // Most failures need only the last few actions: the shortest tail that still fails, found
        // by doubling, is where the chunks start from.
        for (std::size_t tail = 8; tail < minimal.size(); tail *= 2) {
            const std::vector<Action> candidate(minimal.end() - std::ptrdiff_t(tail), minimal.end());
            if (const auto upTo = reproduces(candidate)) {
                // Cut after the action where the failure showed, since what follows cannot matter.
                minimal.assign(candidate.begin(), candidate.begin() + std::ptrdiff_t(*upTo));
                break;
            }
        }
        // The budget counts from start, so time spent on the tails comes out of it.
        minimal =
            ddmin<Action>(minimal, reproduces, [&] { return secondsSince(start) < m_options.shrinkSeconds; });
    } else {
        m_out
            << "quotamira-soak: the actions do not fail the same way from a fresh start; all of them are kept"
            << std::endl;
    }

    // The scenario: the minimal actions as the runner repeats them, then what fails.
    std::vector<std::string> lines;
    // The detail and expectations come from this last rerun, which may word the failure
    // differently from the soak.
    Failure last = failure;
    {
        // A rerun with lines recorded, stopping where the failure or refusal shows; the
        // activations and answers it records make up the scenario.
        Instance instance(*m_runner, m_options.plantedFault);
        for (const Action& a : minimal) {
            const Instance::Outcome o = instance.run(a, true, &lines);
            deleteWorkbooks(instance);
            if (o.failure) last = *o.failure;
            if (o.failure || o.status != 0) break;
        }
    }
    std::ostringstream scn;
    // A comment header, so the runner skips it and a reader sees the seed and the invariant.
    scn << "# quotamira-soak --seed " << seed << " --actions " << count << ": at action " << action
        << ", invariant " << last.invariant << " failed.\n";
    scn << "# " << last.detail.substr(0, 300) << "\n";
    scn << "# Shrunk from " << history.size() << " to " << minimal.size() << " actions (" << tests
        << " runs, " << std::fixed << std::setprecision(1) << secondsSince(start) << " s).\n";
    for (const std::string& l : lines)
        scn << l << '\n';
    for (const std::string& e : last.expectations)
        scn << e << '\n';
    const QString path =
        QDir(m_options.failureDir).filePath(QStringLiteral("soak-seed%1-action%2.scn").arg(seed).arg(action));
    QFile file(path);
    // If the file cannot be opened, the scenario is still printed below.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QByteArray::fromStdString(scn.str()));
    file.close();
    m_out << "quotamira-soak: scenario written to " << path.toStdString() << ":\n" << scn.str();

    // The scenario as the acceptance tests will run it.
    std::ostringstream runnerOut;
    // Runs the text just written under the file's path, as the acceptance tests run it.
    const int status = m_runner->runText(path, QString::fromStdString(scn.str()), runnerOut);
    m_out << "quotamira-scenario on it: exit status " << status
          << (last.expectations.empty()
                  ? " (this rule has no expectation line; quotamira-soak --replay shows it)"
                  : "")
          << "\n"
          << runnerOut.str() << std::flush;
    return 1;
}

// Returns 2 when the file cannot be read, 1 on the first broken invariant, and otherwise the
// highest status a line gave.
int Driver::replay(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_out << path.toStdString() << ":0: cannot be read\n";
        return 2;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    Instance instance(*m_runner, m_options.plantedFault);
    int result = 0;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        QString line = lines[k];
        // Lines that end in CR, as files written on Windows do, are read without it.
        if (line.endsWith(u'\r')) line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#')) continue;
        const std::string text = line.toStdString();
        const std::string where = path.toStdString() + ":" + std::to_string(k + 1) + ": ";
        if (const auto action = parseAction(text)) {
            // No automatic activation: the scenario already holds the activate lines the soak
            // recorded.
            const Instance::Outcome o = instance.run(*action, false, nullptr);
            deleteWorkbooks(instance);
            if (o.status != 0) {
                m_out << o.refusal;
                result = std::max(result, o.status);
            } else if (o.failure) {
                m_out << where << "invariant " << o.failure->invariant << " failed: " << o.failure->detail
                      << '\n';
                return 1;
            }
        } else {
            // Answers, expectations and prints go to the runner unchanged, and its output is
            // passed on.
            const int status = instance.runRaw(text);
            m_out << instance.takeRunnerOutput();
            result = std::max(result, status);
        }
    }
    if (result == 0) m_out << "quotamira-soak: " << path.toStdString() << ": every invariant held\n";
    return result;
}

} // namespace soak
