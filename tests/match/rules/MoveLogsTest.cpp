/*
 * Checks the per-slot move logs of MatchRules on a bare object, without a match world. LogMove
 * adds to a named entry of one slot and then wears down the counts of all six logs, so the order
 * and size of the calls matter to each result. The count and weight queries read the same entries,
 * and some tests fill moveLogs by hand to reach states that LogMove would merge or wear away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/rules/MatchRules.h"

namespace bex::test {
namespace {

// Name and count of an entry; the weight is left out, so a test that cares about it reads moveLogs
// itself.
struct LoggedMove {
    std::string name;
    int count;
    bool operator==(const LoggedMove&) const = default;
};

std::vector<LoggedMove> Log(const MatchRules& rules, int slot) {
    std::vector<LoggedMove> out;
    for (const MoveLogEntry& e : rules.moveLogs[slot])
        out.push_back({e.name, e.count});
    return out;
}

// The wear is the amount divided by 8, rounded down, and an entry worn to nothing is removed.
// Logging 16 takes 2 off each count: Slam 5 becomes 3, Chop 1 and Kick 2 vanish, and Drop itself
// ends at 14.
TEST(LogMove, EveryEighthOfTheAmountWearsOneOffEveryCountOfEveryLog) {
    struct Case {
        int amount;
        std::vector<LoggedMove> slot0;
        std::vector<LoggedMove> slot3;
        std::vector<LoggedMove> slot5;
    };
    const Case cases[] = {
        {7, {{"Chop", 1}, {"Slam", 5}}, {{"Kick", 2}}, {{"Drop", 7}}},
        {8, {{"Slam", 4}}, {{"Kick", 1}}, {{"Drop", 7}}},
        {16, {{"Slam", 3}}, {}, {{"Drop", 14}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        MatchRules rules;
        // These three amounts are below 8, so setting up causes no wear.
        rules.LogMove(0, "Chop", 1, 0);
        rules.LogMove(0, "Slam", 5, 0);
        rules.LogMove(3, "Kick", 2, 0);
        rules.LogMove(5, "Drop", c.amount, 0);
        EXPECT_EQ(Log(rules, 0), c.slot0);
        EXPECT_EQ(Log(rules, 3), c.slot3);
        EXPECT_EQ(Log(rules, 5), c.slot5) << "the new entry wears too";
    }
}

TEST(LogMove, RaisesTheEntryOfTheSameNameAndKeepsItsLatestWeight) {
    MatchRules rules;
    rules.LogMove(1, "Slam", 3, 10);
    rules.LogMove(1, "Chop", 1, 4);
    rules.LogMove(1, "Slam", 2, 20);
    EXPECT_EQ(Log(rules, 1), (std::vector<LoggedMove>{{"Slam", 5}, {"Chop", 1}}));
    // The weight is replaced, not summed: 10 and then 20 leaves 20, while the counts 3 and 2 add
    // up to 5.
    EXPECT_EQ(rules.moveLogs[1][0].weight, 20);

    rules.LogMove(1, "Chop", 0, 99);
    rules.LogMove(1, "Rake", 0, 99);
    EXPECT_EQ(Log(rules, 1), (std::vector<LoggedMove>{{"Slam", 5}, {"Chop", 1}}))
        << "an amount of 0 adds and changes nothing";
}

TEST(LogMove, CountsStopAt255) {
    MatchRules rules;
    // 37 times 7 is 259, just past the limit, and steps of 7 cause no wear that would hide it.
    for (int i = 0; i < 37; ++i)
        rules.LogMove(2, "Slam", 7, 0);
    EXPECT_EQ(Log(rules, 2), (std::vector<LoggedMove>{{"Slam", 255}}));

    rules.LogMove(4, "Bomb", 300, 0);
    // The wear comes from the full 300, not from the capped 255: 300 / 8 is 37, which leaves 218.
    EXPECT_EQ(Log(rules, 4), (std::vector<LoggedMove>{{"Bomb", 255 - 300 / 8}}))
        << "a first amount above 255 starts at 255 and then wears";
}

TEST(LogMove, KeepsAndComparesNamesCutTo15Characters) {
    MatchRules rules;
    // Both names share their first 15 characters, "Overhead Suplex", so they land in one entry.
    // The lookup cuts its argument the same way, which is why the Kick name finds it too.
    rules.LogMove(0, "Overhead Suplex Bomb", 1, 0);
    rules.LogMove(0, "Overhead Suplex Drop", 1, 0);
    EXPECT_EQ(Log(rules, 0), (std::vector<LoggedMove>{{"Overhead Suplex", 2}}));
    EXPECT_EQ(rules.MoveLogCount(0, "Overhead Suplex"), 2);
    EXPECT_EQ(rules.MoveLogCount(0, "Overhead Suplex Kick"), 2);
}

TEST(MoveLogCount, SumsTheSlotsEntriesOfTheNameUpTo255) {
    MatchRules rules;
    // Two entries of one name cannot come from LogMove, which merges them, so they are written
    // directly. Their sum of 300 is capped at 255.
    rules.moveLogs[0] = {{"Slam", 200, 0}, {"Chop", 9, 0}, {"Slam", 100, 0}};
    rules.moveLogs[1] = {{"Chop", 3, 0}};
    EXPECT_EQ(rules.MoveLogCount(0, "Slam"), 255);
    EXPECT_EQ(rules.MoveLogCount(0, "Chop"), 9);
    EXPECT_EQ(rules.MoveLogCount(0, "Rake"), 0);
    EXPECT_EQ(rules.MoveLogCount(0, ""), 0);
    EXPECT_EQ(rules.MoveLogCount(2, "Slam"), 0);
}

TEST(MoveLogWeight, SumsWrappingAt8BitsAndHalves) {
    MatchRules rules;
    rules.moveLogs[3] = {{"Slam", 1, 200}, {"Chop", 1, 100}, {"Rake", 1, 7}};
    // 307 wraps to 51.
    EXPECT_EQ(rules.MoveLogWeight(3), (200 + 100 + 7) % 256);
    rules.HalveMoveLogWeights(3);
    // Each entry is halved by itself, rounding 7 down to 3, and the new sum of 153 fits in 8 bits.
    // Halving the wrapped sum of 51 would give 25 instead.
    EXPECT_EQ(rules.MoveLogWeight(3), 100 + 50 + 3);
    EXPECT_EQ(rules.MoveLogWeight(0), 0);
}

TEST(MoveLogs, SlotsOutsideTheSixAreIgnoredAndFreeEmptiesEveryLog) {
    MatchRules rules;
    for (int slot : {-1, 6, 255}) {
        rules.LogMove(slot, "Slam", 9, 1);
        rules.HalveMoveLogWeights(slot);
        EXPECT_EQ(rules.MoveLogCount(slot, "Slam"), 0);
        EXPECT_EQ(rules.MoveLogWeight(slot), 0);
    }
    for (int slot = 0; slot < MatchRules::kSlots; ++slot)
        rules.LogMove(slot, "Chop", 3, 1);
    rules.FreeMoveLogs();
    for (const std::vector<MoveLogEntry>& log : rules.moveLogs)
        EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace bex::test
