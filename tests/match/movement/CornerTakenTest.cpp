/*
 * Checks when MatchRules::IsCornerTaken counts a corner as held. The answer comes from the
 * wrestlers' own status, their action, flags, zone and corner number, and from whether the slot is
 * loaded.
 */
#include <gtest/gtest.h>

#include "match/movement/MovementFixture.h"

namespace bex::test {
namespace {

constexpr uint32_t kExtraSpirit = 0x10000000;
constexpr uint32_t kInCorner = 0x200;

// Action 250 with kExtraSpirit holds the corner only if one of the zone's top four bits is set:
// 0x8001 does, 0x0FFF does not. Action 25 needs kInCorner, but that flag does nothing for action
// 0.
TEST(IsCornerTaken, TheCornerActionsHoldTheWrestlersCorner) {
    struct Case {
        int32_t action;
        uint32_t flags;
        uint16_t zone;
        bool taken;
    };
    const Case cases[] = {
        {11, 0, 0, true},
        {56, 0, 0, true},
        {57, 0, 0, true},
        {249, 0, 0, true},
        {251, 0, 0, true},
        {252, 0, 0, true},
        {250, 0, 0, true},
        {250, kExtraSpirit, 0, false},
        {250, kExtraSpirit, 0x1000, true},
        {250, kExtraSpirit, 0x8001, true},
        {250, kExtraSpirit, 0x0FFF, false},
        {25, kInCorner, 0, true},
        {25, 0, 0, false},
        {0, kInCorner, 0xF000, false},
        {48, 0, 0, false},
        {12, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " " << c.flags << " " << c.zone);
        MovementFixture m;
        m.Stand(4, {});
        WrestlerStatus& status = m.Status(4);
        status.corner = 2;
        status.action = c.action;
        status.flags = c.flags;
        status.zone = c.zone;
        const MatchRules& rules = m.f.Match().rules;
        for (int corner = 0; corner < 4; ++corner)
            EXPECT_EQ(rules.IsCornerTaken(corner), c.taken && corner == 2) << corner;
    }
}

TEST(IsCornerTaken, OnlyLoadedWrestlersAndCornersZeroToThreeCount) {
    MovementFixture m;
    WrestlerSlot& s = m.Stand(1, {});
    m.Status(1).action = 11;
    const MatchRules& rules = m.f.Match().rules;
    // The status holds the very number asked for, so a plain comparison would match; the range 0
    // to 3 has to be checked as well.
    for (const int8_t corner : {int8_t{-1}, int8_t{4}, int8_t{-56}}) {
        m.Status(1).corner = corner;
        EXPECT_FALSE(rules.IsCornerTaken(corner)) << int(corner);
    }
    m.Status(1).corner = 3;
    EXPECT_TRUE(rules.IsCornerTaken(3));
    // Action 11 and corner 3 stay in the status, so the loaded mark alone frees the corner.
    s.loaded = 0;
    EXPECT_FALSE(rules.IsCornerTaken(3));
}

}  // namespace
}  // namespace bex::test
