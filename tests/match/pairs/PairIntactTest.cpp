/*
 * Pins down when two wrestlers still count as a pair, and what a half does when they don't. The
 * first tests put slot 0 and its partner into chosen states and ask IsPairIntact directly. The
 * later ones run the action handlers, which make the same test on their first tick or from the
 * second, and compare the action, lastAction and flag words left behind by a break. Slot 0 stands
 * at height 12, so the other heights are read against that.
 */
#include <gtest/gtest.h>

#include "match/pairs/PairWorld.h"

namespace bex::test {
namespace {

// With this flag a half no longer depends on its partner's action or height.
constexpr uint32_t kPairIntactPairReleased = 0x8000000;

TEST(IsPairIntact, HoldsForPartnersInOnePairActionWithinThreeInHeight) {
    struct Case {
        const char* name;
        int32_t own;
        int32_t other;
        float otherHeight;
        uint32_t ownFlags;
        int8_t otherPartner;
        bool intact;
    };
    // A gap of exactly 3.0 still holds, and 3.1 fails both above and below. The two actions must
    // be halves of one pair, so 26 with 25 fails although both are pair actions. The partner must
    // also name slot 0 in return.
    const Case cases[] = {
        {"3.0 apart", 26, 27, 15.0f, 0, 0, true},
        {"3.1 apart", 26, 27, 15.1f, 0, 0, false},
        {"3.1 below", 26, 27, 8.9f, 0, 0, false},
        {"3.1 apart, lock released", 26, 27, 15.1f, kPairIntactPairReleased, 0, true},
        {"either order", 43, 42, 12.0f, 0, 0, true},
        {"halves of two pairs", 26, 25, 12.0f, 0, 0, false},
        {"partner left", 26, 0, 12.0f, 0, 0, false},
        {"partner left, lock released", 26, 0, 12.0f, kPairIntactPairReleased, 0, true},
        {"partner attends to another", 26, 27, 12.0f, 0, 4, false},
        {"partner attends to itself", 26, 27, 12.0f, 0, 2, false},
    };
    // One world serves all cases, so each pass sets every field that the cases vary.
    PairWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.Status(0).action = c.own;
        w.Status(0).flags = c.ownFlags;
        w.Status(2).action = c.other;
        w.Slot(2).position.y = c.otherHeight;
        w.Slot(2).partner = c.otherPartner;
        EXPECT_EQ(w.Slots().IsPairIntact(0), c.intact);
    }
}

TEST(IsPairIntact, NeverWithoutAnotherLoadedPartner) {
    PairWorld w;
    w.Status(0).action = 26;
    // The released flag switches off the action and height tests, so the partner number alone has
    // to cause the refusal.
    w.Status(0).flags = kPairIntactPairReleased;
    // 0 is the slot itself, and the other numbers name no loaded wrestler.
    for (int8_t partner : {0, 1, 5, 6, -1}) {
        SCOPED_TRACE(static_cast<int>(partner));
        w.Slot(0).partner = partner;
        EXPECT_FALSE(w.Slots().IsPairIntact(0));
    }
}

// A side or corner outside the four would index the ring's tables.
TEST(IsPairIntact, AHalfAtTheRopesOrInACornerNeedsOneOfTheFour) {
    struct Case {
        int32_t own;
        int32_t other;
        int8_t side;
        int8_t corner;
        bool intact;
    };
    // Action 53 looks only at the side and 65 only at the corner, so a 9 in the other field does
    // no harm. The attacking halves 52 and 64 accept 9 in both.
    const Case cases[] = {{53, 52, 3, 9, true}, {53, 52, 4, 0, false}, {53, 52, -1, 0, false},
                          {65, 64, 9, 3, true}, {65, 64, 0, 4, false}, {65, 64, 0, -1, false},
                          {52, 53, 9, 9, true}, {64, 65, 9, 9, true}};
    PairWorld w;
    // The lock is held and not released, so the full test applies.
    w.Status(0).flags = 0x1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.own << " side " << int(c.side) << " corner " << int(c.corner));
        w.Status(0).action = c.own;
        w.Status(0).apronSide = c.side;
        w.Status(0).corner = c.corner;
        w.Status(2).action = c.other;
        EXPECT_EQ(w.Slots().IsPairIntact(0), c.intact);
    }
}

// Each pair half is put 3.1 above its partner before each of its first two ticks: some test on
// their first tick, the rest only from their second.
TEST(PairHandlers, TestTheirPairOnEveryTickOrFromTheSecond) {
    struct Case {
        int32_t own;
        int32_t other;
        bool fromFirstTick;
    };
    const Case cases[] = {{24, 25, true},  {25, 24, true},  {26, 27, true},  {27, 26, true},
                          {40, 41, true},  {41, 40, true},  {28, 29, false}, {29, 28, false},
                          {42, 43, false}, {43, 42, false}, {52, 53, false}, {53, 52, false},
                          {64, 65, false}, {65, 64, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own);
        PairWorld w;
        // Odd actions are the defending halves and go to slot 2, even ones to slot 0.
        const int own = c.own % 2 ? 2 : 0;
        const int other = 2 - own;
        // Records that start a pair wherever a first tick starts one.
        const DescB* attack = w.Third(datakit::kMatchPinThrowRecord);
        w.Pair(c.own % 2 ? c.other : c.own, attack, c.own % 2 ? c.own : c.other,
               w.Third(datakit::kMatchPinThrowRecord + 1));
        // The partner looks as if it were already running, so only the half under test is on its
        // first tick.
        w.Status(other).lastAction = c.other;
        for (int tick = 0; tick < 2; ++tick) {
            // Written again before each tick, since a first tick may copy the side and corner or
            // bring the halves together, which would hide the gap.
            w.Status(own).apronSide = w.Status(own).corner = 0;
            w.Slot(other).position.y = 12;
            w.Slot(own).position.y = 15.1f;
            Tick(w, own);
            if (tick == 0 && !c.fromFirstTick) {
                EXPECT_EQ(w.Status(own).action, c.own) << "first tick";
            } else {
                EXPECT_EQ(w.Status(own).action, 0) << "tick " << tick;
                // The half is in action 0 now, and another tick would no longer run the pair
                // handler.
                break;
            }
        }
    }
}

TEST(PairHandlers, ABrokenPairLeavesWithItsActionsFlags) {
    struct Case {
        int32_t own;
        int32_t lastAction;
        uint32_t moveFlagsCleared;
        uint32_t stateSet;
        uint32_t stateCleared;
    };
    constexpr uint32_t kAll = 0xFFFFFFFF;
    // The actions at the ropes and in a corner keep their lastAction, while the others reset it to
    // 255. Only 26 clears a bit of flags, taking 0xF to 0x7.
    const Case cases[] = {
        {24, 255, 0, 0, 0},      {25, 255, 0, 0, 0},      {26, 255, 0x8, 0, 0x2},
        {27, 255, 0, 0, 0},      {28, 255, 0, 0, 0},      {29, 255, 0, 0, 0},
        {40, 255, 0, 0, 0},      {41, 255, 0, 0, 0},      {42, 255, 0, 0, 0x2},
        {43, 255, 0, 0, 0},      {52, 52, 0, 0x200, 0x2}, {53, 53, 0, 0x200, 0},
        {64, 64, 0, 0x200, 0x2}, {65, 65, 0, 0x202, 0},
    };
    PairWorld w;
    for (const Case& c : cases) {
        // Starting from 0 shows which bits a break sets, and starting from nearly all ones shows
        // which it clears.
        for (uint32_t stateBefore : {0u, kAll & ~0x20u}) {
            SCOPED_TRACE(testing::Message() << c.own << " state " << std::hex << stateBefore);
            WrestlerStatus& s = w.Status(2);
            s.action = s.lastAction = c.own;
            s.flags = 0xF;
            s.flags2 = stateBefore;
            // Being its own partner breaks the pair for any action, whatever the state of slot 0.
            w.Slot(2).partner = 2;
            w.RunLater(2);
            EXPECT_EQ(s.action, 0);
            EXPECT_EQ(s.lastAction, c.lastAction);
            EXPECT_EQ(s.flags, 0xF & ~c.moveFlagsCleared);
            // For 64 starting from 0 this gives 0x200. For 26 starting from 0xFFFFFFDF it gives
            // 0xFFFFFFDD.
            EXPECT_EQ(s.flags2, (stateBefore | c.stateSet) & ~c.stateCleared);
        }
    }
}

}  // namespace
}  // namespace bex::test
