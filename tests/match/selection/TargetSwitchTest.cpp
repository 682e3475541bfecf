#include <gtest/gtest.h>

#include "match/MatchObjects.h"
#include "match/selection/SelectionWorld.h"

namespace bex::test {
namespace {

// A world with wrestlers in the listed slots (0 and 2 always), those waiting outside marked.
struct SwitchWorld : SelectionWorld {
    SwitchWorld(std::vector<int> extra, std::vector<int> waiting) {
        for (int slot : extra) {
            world.Load(world.Request(slot));
            In(slot, 0);
            Status(slot).zone = 1;
        }
        for (int slot : waiting)
            Slot(slot).waitingOutside = 1;
    }
};

TEST(TargetSwitch, Button6TakesThePreviousLoadedSlotThatIsNotWaiting) {
    struct Case {
        std::vector<int> extra;
        std::vector<int> waiting;
        int slot;
        int partner;
    };
    const Case cases[] = {
        {{}, {}, 0, 2},
        {{}, {}, 2, 0},
        {{5}, {}, 0, 5},
        {{3}, {}, 3, 2},
        {{1, 3}, {2}, 3, 1},
        {{5}, {5}, 0, 2},
        {{1}, {0}, 2, 1},
        // The only other wrestler waits outside: the search ends with no change.
        {{}, {0}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " to " << c.partner);
        SwitchWorld w(c.extra, c.waiting);
        w.Slot(c.slot).partner = static_cast<int8_t>(c.slot == 0 ? 2 : 0);
        PadRecord record = Command(PadBit::kButton6, PadBit::kButton6, 1);
        EXPECT_TRUE(w.Select(c.slot, record));
        EXPECT_EQ(w.Slot(c.slot).partner, c.partner);
    }
}

// Each press counts on from the present target, so presses walk round every other wrestler
// (skipping the wrestler and those waiting outside) and come back to the first.
TEST(TargetSwitch, RepeatedPressesWalkThroughEveryOtherWrestler) {
    SwitchWorld w({1, 3, 4, 5}, {4});
    w.Slot(3).partner = 0;
    PadRecord record = Command(PadBit::kButton6, PadBit::kButton6, 1);
    std::vector<int> targets;
    for (int press = 0; press < 5; ++press) {
        EXPECT_TRUE(w.Select(3, record));
        targets.push_back(w.Slot(3).partner);
    }
    EXPECT_EQ(targets, (std::vector<int>{5, 2, 1, 0, 5}));
}

TEST(TargetSwitch, AloneTheCommandIsTakenAndNothingChanges) {
    SelectionWorld w;
    w.Slot(2).loaded = 0;
    PadRecord record = Command(PadBit::kButton6, PadBit::kButton6, 1);
    EXPECT_TRUE(w.Select(0, record));
    EXPECT_EQ(w.Slot(0).partner, 2);
    w.Slot(2).loaded = 1;
}

TEST(TargetSwitch, Button7TakesTheNearestOtherTeamWrestler) {
    SwitchWorld w({3, 4}, {});
    MatchRules& rules = Match().rules;
    rules.team = {0, 0, 1, 1, 0, 0};
    w.Place(3, {0, 0, -2}, 0.0f);
    w.Place(4, {1, 0, -5}, 0.0f);
    PadRecord record = Command(PadBit::kButton7, PadBit::kButton7, 1);
    // Slot 4 stands nearer but is a team-mate.
    EXPECT_TRUE(w.Select(0, record));
    EXPECT_EQ(w.Slot(0).partner, 3);
    // Already the target: not taken.
    EXPECT_FALSE(w.Select(0, record));
    EXPECT_EQ(w.Slot(0).partner, 3);
    w.Slot(3).waitingOutside = 1;
    EXPECT_TRUE(w.Select(0, record));
    EXPECT_EQ(w.Slot(0).partner, 2);
}

TEST(TargetSwitch, BothButtonsTogetherDropTheTarget) {
    for (uint32_t held : {PadBit::kButton6, PadBit::kButton7}) {
        SelectionWorld w;
        const uint32_t other = held ^ (PadBit::kButton6 | PadBit::kButton7);
        PadRecord record = Command(held | PadBit::kButton0, other | PadBit::kButton0, 1);
        EXPECT_TRUE(w.Select(0, record));
        EXPECT_EQ(w.Slot(0).partner, 0);
        EXPECT_EQ(record.held[0], PadBit::kButton0);
        EXPECT_EQ(record.pressed[0], PadBit::kButton0);
    }
}

}  // namespace
}  // namespace bex::test
