/*
 * Checks whether TrySpecialReaction takes over a hit, and which action and record it then starts.
 * Each case sets the defender's flags, moves the generator on by a number of draws and passes the
 * hit angle as an argument, not through the status.
 */
#include <gtest/gtest.h>

#include "common/MathConstants.h"
#include "match/hits/ReactionWorld.h"

namespace bex::test {
namespace {

// On the apron the angles from 1.7453293 to 4.537856, both included, pick 180, and 1.74 already
// picks 179. Flag 0x100 refuses the reaction even together with 0x400, and 0x1000 wins over 0x200.
TEST(TrySpecialReaction, ByTheDefendersPlaceAndTheHitAngle) {
    struct Case {
        uint32_t flags;
        float angle;
        int skip;  // draws before the reaction: the parity of the next one decides 44 or 45
        bool taken;
        int action;
        int base;
        // The 0x400 bit expected in flags2, a different word from flags; the standing reactions 44
        // to 46 set it.
        uint32_t settles;
    };
    const Case cases[] = {
        {0x100, 0, 0, false, 7, -1, 0},
        {0x100 | 0x400, 0, 0, false, 7, -1, 0},
        {0x1000, 0, 0, true, 248, 47, 0},
        {0x200, 0, 0, true, 252, 48, 0},
        {0x200 | 0x20000, 0, 0, true, 252, 49, 0},
        {0x1000 | 0x200, 0, 0, true, 248, 47, 0},
        {0x400, kPi, 0, true, 248, 180, 0},
        {0x400, 1.7453293f, 0, true, 248, 180, 0},
        {0x400, 4.537856f, 0, true, 248, 180, 0},
        {0x400, 1.74f, 0, true, 248, 179, 0},
        {0x400, 0, 0, true, 248, 179, 0},
        {4, kPi, 0, true, 246, 106, 0},
        {10 | 0x20000, kPi, 0, true, 246, 123, 0},
        {0, kPi / 2, 0, true, 246, 46, 0x400},
        {0, 3 * kPi / 2, 0, true, 246, 46, 0x400},
        {1, 0, 0, true, 246, 44, 0x400},  // 41 is odd
        {1, 6, 2, true, 246, 45, 0x400},  // 6334 is even
    };
    ReactionWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.flags << std::dec << " at " << c.angle);
        w.Fresh();
        WrestlerStatus& d = w.Defender();
        d.flags = c.flags;
        // A refused reaction must leave this 7 and the old move untouched.
        d.action = 7;
        const DescB* before = d.move;
        for (int i = 0; i < c.skip; ++i)
            w.Random().Next();
        EXPECT_EQ(w.Slots().TrySpecialReaction(ReactionWorld::kDefender, c.angle), c.taken);
        EXPECT_EQ(d.action, c.action);
        if (c.taken) {
            EXPECT_EQ(w.Picked(), c.base);
            EXPECT_EQ(d.lastAction, 255);
        } else {
            EXPECT_EQ(d.move, before);
        }
        EXPECT_EQ(d.flags2 & 0x400, c.settles);
    }
}

}  // namespace
}  // namespace bex::test
