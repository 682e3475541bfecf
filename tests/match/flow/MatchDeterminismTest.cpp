#include <gtest/gtest.h>

#include <vector>

#include "match/flow/WholeMatch.h"

namespace bex::test {
namespace {

class MatchDeterminism : public testing::TestWithParam<WholeMatchCase> {};

std::vector<TickTrace> FreshTrace(const WholeMatchCase& c) {
    MatchDriver driver;
    EXPECT_TRUE(PlayWholeMatch(driver, c));
    return driver.trace;
}

// Two runs from a fresh game, and a second match in the same game after the reset between
// matches, play tick for tick the same.
TEST_P(MatchDeterminism, EveryRunPlaysTheTraceOfAFreshGame) {
    const WholeMatchCase& c = GetParam();
    std::vector<TickTrace> first;
    std::vector<TickTrace> next;
    {
        MatchDriver driver;
        ASSERT_TRUE(PlayWholeMatch(driver, c));
        first = driver.trace;
        driver.NextMatch();
        ASSERT_TRUE(PlayWholeMatch(driver, c));
        next = driver.trace;
    }
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(FirstDifference(next, first), "") << "the next match in the same game";
    EXPECT_EQ(FirstDifference(FreshTrace(c), first), "") << "a second fresh game";
}

INSTANTIATE_TEST_SUITE_P(WholeMatches, MatchDeterminism, testing::ValuesIn(WholeMatchCases()),
                         [](const testing::TestParamInfo<WholeMatchCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace bex::test
