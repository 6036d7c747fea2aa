// Delta debugging of the soak: the list that comes out still fails and no single action of it
// can be left out, whatever the failure needs; the budget stops it with a list that still fails.
#include "ddmin.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

namespace {

// A failure that shows once every needed item has run, right after the last of them.
soak::Reproduces<int> needs(std::set<int> needed, int* runs = nullptr) {
    return [needed, runs](const std::vector<int>& items) -> std::optional<std::size_t> {
        if (runs) ++*runs;
        std::set<int> seen;
        for (std::size_t k = 0; k < items.size(); ++k) {
            if (needed.count(items[k])) seen.insert(items[k]);
            if (seen == needed) return k + 1;
        }
        return std::nullopt;
    };
}

std::vector<int> upTo(int n) {
    std::vector<int> v(std::size_t(n), 0);
    std::iota(v.begin(), v.end(), 0);
    return v;
}

const auto unlimited = [] { return true; };

struct Case {
    const char* name;
    int size;
    std::set<int> needed;
};

class DdminTest : public testing::TestWithParam<Case> {};

TEST_P(DdminTest, KeepsExactlyWhatTheFailureNeedsInOrder) {
    const Case& c = GetParam();
    const std::vector<int> result = soak::ddmin<int>(upTo(c.size), needs(c.needed), unlimited);
    EXPECT_EQ(result, std::vector<int>(c.needed.begin(), c.needed.end())) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, DdminTest,
                         testing::Values(Case{"the first action alone", 200, {0}},
                                         Case{"the last action alone", 200, {199}},
                                         Case{"two far apart", 200, {3, 170}},
                                         Case{"a run of five", 300, {100, 101, 102, 103, 104}},
                                         Case{"scattered seven", 500, {1, 50, 51, 199, 300, 420, 499}},
                                         Case{"all of a short list", 3, {0, 1, 2}}),
                         [](const testing::TestParamInfo<Case>& test) { return std::to_string(test.index); });

// What follows the failure is never needed: the list ends where the failure showed.
TEST(Ddmin, DropsWhatFollowsTheFailure) {
    int runs = 0;
    const auto result = soak::ddmin<int>(upTo(1000), needs({7}, &runs), unlimited);
    EXPECT_EQ(result, std::vector<int>{7});
    EXPECT_LT(runs, 60); // halves first: far fewer runs than actions
}

TEST(Ddmin, AnExhaustedBudgetLeavesAListThatStillFails) {
    int left = 3;
    const auto test = needs({10, 20});
    const auto result = soak::ddmin<int>(upTo(100), test, [&] { return left-- > 0; });
    EXPECT_TRUE(test(result).has_value());
    EXPECT_LT(result.size(), 100u);
}

} // namespace
