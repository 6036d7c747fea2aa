// Golden files: a recording (one line per entry) checked against a text file kept in the
// repository. A difference fails the test with a diff of the two.
//
// To rewrite the files from what the program records now, run the test with
// QUOTAMIRA_UPDATE_GOLDEN=1 in the environment, then read `git diff` before committing them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

inline bool updatingGoldenFiles() {
    const char* v = std::getenv("QUOTAMIRA_UPDATE_GOLDEN");
    return v && std::string_view(v) == "1";
}

inline std::vector<std::string> readLines(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// A unified diff of two lists of lines, with two lines of context around each change.
inline std::string lineDiff(const std::vector<std::string>& expected,
                            const std::vector<std::string>& actual) {
    const std::size_t n = expected.size(), m = actual.size();
    // common[i][j]: the longest common subsequence of expected[i..] and actual[j..].
    std::vector<std::vector<std::size_t>> common(n + 1, std::vector<std::size_t>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            common[i][j] = expected[i] == actual[j] ? common[i + 1][j + 1] + 1
                                                    : std::max(common[i + 1][j], common[i][j + 1]);
    struct Step {
        char mark; // ' ', '-' (only in the golden file) or '+' (only in the recording)
        std::size_t line;
        const std::string* text;
    };
    std::vector<Step> steps;
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && expected[i] == actual[j]) {
            steps.push_back({' ', i + 1, &expected[i]});
            ++i, ++j;
        } else if (i < n && (j == m || common[i + 1][j] >= common[i][j + 1])) {
            steps.push_back({'-', i + 1, &expected[i]});
            ++i;
        } else {
            steps.push_back({'+', j + 1, &actual[j]});
            ++j;
        }
    }
    constexpr std::size_t kContext = 2, kMaxShown = 60;
    std::ostringstream out;
    std::size_t shown = 0, lastShown = 0;
    bool any = false;
    for (std::size_t k = 0; k < steps.size() && shown < kMaxShown; ++k) {
        const auto nearChange = [&] {
            const std::size_t from = k >= kContext ? k - kContext : 0;
            const std::size_t to = std::min(steps.size(), k + kContext + 1);
            return std::any_of(steps.begin() + static_cast<std::ptrdiff_t>(from),
                               steps.begin() + static_cast<std::ptrdiff_t>(to),
                               [](const Step& s) { return s.mark != ' '; });
        };
        if (!nearChange()) continue;
        if (any && k != lastShown + 1) out << "   ...\n";
        out << steps[k].mark << ' ' << (steps[k].mark == '+' ? "recorded " : "golden   ") << steps[k].line
            << ": " << *steps[k].text << '\n';
        any = true;
        lastShown = k;
        ++shown;
    }
    if (shown == kMaxShown) out << "   ... (more differences)\n";
    return out.str();
}

// Checks `lines` against the golden file, or rewrites the file when updating.
inline void expectGolden(const std::vector<std::string>& lines, const std::filesystem::path& file) {
    if (updatingGoldenFiles()) {
        for (const std::string& l : lines)
            ASSERT_EQ(l.find('\n'), std::string::npos) << "a line of a golden file holds a line break: " << l;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        for (const std::string& l : lines)
            out << l << '\n';
        ASSERT_TRUE(out.flush()) << "cannot write " << file;
        std::cout << "rewrote " << file.string() << '\n';
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(file))
        << "no golden file " << file << "; run with QUOTAMIRA_UPDATE_GOLDEN=1 to write it";
    const std::vector<std::string> golden = readLines(file);
    EXPECT_TRUE(golden == lines) << "the recording differs from " << file.string() << " (" << golden.size()
                                 << " lines golden, " << lines.size() << " recorded):\n"
                                 << lineDiff(golden, lines)
                                 << "If the change is meant, rewrite it with QUOTAMIRA_UPDATE_GOLDEN=1.";
}

} // namespace testsupport
