/*
 * Checks which superstars a demo adds to a one-on-one from outside it. Each test writes relations
 * into the menu's character headers, plays a forced preset through the fixture, then reads the
 * logged load requests and the match rules that the set-up left behind. Who is drawn for which
 * slot is random, so the tests fix the pool of candidates and check what must hold in whatever
 * order they come. A second fixture boots without the condition table.
 */
#include <gtest/gtest.h>

#include "frontend/demo/DemoFixture.h"
#include "match/MatchObjects.h"
#include "shell/loop/GameRoot.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

using DemoRunInsTest = DemoFixture;

// Preset 7 loads 18 and 20, then fills slots 1, 3, 4 and 5 with superstars related to them,
// each waiting outside on a team of its own with the words of one InterFlag entry.
TEST_F(DemoRunInsTest, PresetSevenFillsTheEmptySlotsWithRelatedSuperstars) {
    // Only 21 to 24 qualify for the four free slots, so each must be drawn exactly once. 47 is
    // past the ids a draw accepts, 255 names no one, and the 18 that superstar 20 names is already
    // in slot 0.
    Relate(18, {21, 22, 47, 255}, {0, 1, 0, 0});
    Relate(20, {23, 24, 18, 255}, {2, 2, 0, 0});
    Play(7);
    EXPECT_EQ(Game().root.state, RootState::kInitHall);
    ASSERT_EQ(Requests().size(), 6u);
    EXPECT_EQ(IdOf(Requests()[0]), 18);
    EXPECT_EQ(IdOf(Requests()[1]), 20);
    const auto runIns = RunIns();
    ASSERT_EQ(runIns.size(), 4u);
    const MatchRules& rules = Game().rules;
    std::vector<uint8_t> ids;
    // RunIns() returns pointers into Requests(), which Play clears, so they must be read before
    // another set-up.
    for (size_t k = 0; k < runIns.size(); ++k) {
        SCOPED_TRACE(k);
        const LoggedLoadRequest& r = *runIns[k];
        const uint8_t slot = r.fields.slot;
        EXPECT_EQ(slot, (std::array<uint8_t, 4>{1, 3, 4, 5})[k]);
        EXPECT_EQ(rules.participantFlags[slot], 64);
        // Each on the smallest team no other wrestler is on, kept through the later loads.
        EXPECT_EQ(rules.team[slot], k + 2);
        const uint8_t id = IdOf(r);
        ids.push_back(id);
        EXPECT_EQ(Demo().abSlotId[slot], id);
        const RunInTrigger& t = *r.runInTrigger;
        // The target is the slot of whoever named the candidate: 18 in slot 0 named 21 and 22, and
        // 20 in slot 2 named 23 and 24.
        EXPECT_EQ(t.targetSlot, id <= 22 ? 0 : 2);
        // Relation 0 in the header becomes mode 1 and relation 1 becomes mode 0; the numbers are
        // not copied across.
        if (id == 21) {
            EXPECT_EQ(t.opponentMode, 1) << "an ally";
        }
        if (id == 22) {
            EXPECT_EQ(t.opponentMode, 0) << "an enemy";
        }
        // One entry supplies all three words: entry 12 gives 12, 1012 and 2012. Drawing each word
        // separately would break these distances.
        EXPECT_GE(t.conditions[0], 0);
        EXPECT_LT(t.conditions[0], 65);
        EXPECT_EQ(t.conditions[1], t.conditions[0] + 1000);
        EXPECT_EQ(t.conditions[2], t.conditions[0] + 2000);
        EXPECT_EQ(t.tickCounter, 0);
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<uint8_t>{21, 22, 23, 24})) << "47 and the match's own 18 never";
    EXPECT_EQ((std::array<uint8_t, 3>{rules.team[0], rules.team[2], rules.participantFlags[0]}),
              (std::array<uint8_t, 3>{0, 1, 0}));
    EXPECT_EQ(Arena().scenePlayer.Records().size(), 2u) << "run-ins make no entrance";
}

// The draw stops once every candidate is in the match: the remaining slots stay empty.
TEST_F(DemoRunInsTest, TheDrawEndsWhenEveryCandidateIsInTheMatch) {
    struct Case {
        const char* name;
        std::array<uint8_t, 4> related18;
        std::array<uint8_t, 4> related20;
        size_t runIns;
    };
    // In the second case 21 takes one slot and then counts as in the match, so its other mentions
    // fill nothing: 1 run-in, 2 + 1 requests.
    const Case cases[] = {
        {"only each other", {20, 20, 255, 255}, {18, 255, 255, 255}, 0},
        {"one outsider named three times", {21, 20, 21, 255}, {21, 18, 255, 255}, 1},
        {"no one below 47", {47, 100, 255, 255}, {200, 255, 255, 255}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Relate(18, c.related18, {0, 1, 2, 0});
        Relate(20, c.related20, {0, 1, 2, 0});
        // The case before left kInitHall here, which would let the state check below pass without
        // any change by the set-up.
        Game().root.state = RootState::kDemoSetUp;
        Play(7);
        EXPECT_EQ(Game().root.state, RootState::kInitHall);
        EXPECT_EQ(RunIns().size(), c.runIns);
        EXPECT_EQ(Requests().size(), 2 + c.runIns);
    }
    // Seconds bring no candidates: preset 5's slots 1 and 3 are seconds of the one-on-one.
    Relate(0, {21, 22, 23, 24}, {0, 0, 0, 0});
    Play(5);
    EXPECT_TRUE(RunIns().empty()) << "preset 5 has no run-ins";
}

class DemoWithoutRunInTableTest : public DemoFixture {
protected:
    DemoWithoutRunInTableTest() : DemoFixture(false) {}
};

// Run-ins still load when the table is absent, with zeros for their words. The relations offer
// four candidates but the message is expected once, so it belongs to the set-up and not to each
// run-in.
TEST_F(DemoWithoutRunInTableTest, AMissingInterFlagGivesZeroWordsAndOneLine) {
    Relate(18, {21, 22, 23, 24}, {0, 0, 0, 0});
    DebugCapture debug;
    Play(7);
    EXPECT_EQ(Game().root.state, RootState::kInitHall);
    EXPECT_EQ(std::count(debug.lines.begin(), debug.lines.end(), "Load Failed  InterFlag.dat"), 1);
    const auto runIns = RunIns();
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(runIns.empty());
    for (const LoggedLoadRequest* r : runIns)
        EXPECT_EQ(r->runInTrigger->conditions, (std::array<int32_t, 3>{0, 0, 0}));
}

}  // namespace
}  // namespace bex::test
