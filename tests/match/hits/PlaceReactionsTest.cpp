/*
 * Checks which action and motion record PickHitReaction gives a defender who is lying, on the
 * apron, at a corner, on the rope line, or standing where a hit can send them into a corner or the
 * ropes. Fresh restores the shared world and rewinds the random generator, the case writes its
 * place and facing, and Hit runs the choice. Fresh has to come first, since it wipes those fields
 * and the position among the draws.
 */
#include <gtest/gtest.h>

#include "common/MathConstants.h"
#include "match/hits/ReactionWorld.h"

namespace bex::test {
namespace {

constexpr uint32_t kCornerTop = 0x100;
constexpr uint32_t kInCorner = 0x200;
constexpr uint32_t kOnApron = 0x400;
constexpr uint32_t kRopeLine = 0x1000;
constexpr uint32_t kVariant = 0x20000;

struct PlaceCase {
    uint32_t flags;
    // The bits from 0x40 up give the strength, one step per bit: 0x41 is 0, 0x401 is 4, 0x1001 is
    // 6 and 0x4001 is 8.
    uint16_t hitFlags;
    float angle;
    int8_t sideOrCorner;
    int action;
    int base;
};

// The corner argument decides which status field receives sideOrCorner; the other keeps the 0 that
// Fresh gave it.
void ExpectPlaces(const PlaceCase* begin, const PlaceCase* end, bool corner) {
    ReactionWorld w;
    for (const PlaceCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(testing::Message() << std::hex << c->flags << " " << c->hitFlags << std::dec
                                        << " at " << c->angle << " by " << int{c->sideOrCorner});
        w.Fresh();
        WrestlerStatus& d = w.Defender();
        d.flags = c->flags;
        (corner ? d.corner : d.apronSide) = c->sideOrCorner;
        EXPECT_FALSE(w.Hit(c->hitFlags, c->angle));
        EXPECT_EQ(d.action, c->action);
        EXPECT_EQ(w.Picked(), c->base);
        // Fresh left lastAction and reactionWeight at 0, so 255 and 1 must come from the reaction
        // just picked.
        EXPECT_EQ(d.lastAction, 255);
        EXPECT_FLOAT_EQ(d.reactionWeight, 1.0f);
    }
}

// The apron side is taken off the hit angle in quarter turns: angle 0 on side 1 becomes 3 pi / 2
// and gives 380, as that angle does on side 0. Sides 7 and -1 turn nothing, so pi / 2 still gives
// 378. Where flags overlap, lying wins over the apron and the corner over the rope line.
TEST(PickHitReaction, LyingApronCornerAndRopeLine) {
    // Strength 0 on a fresh wrestler stays below severity 4; strength 4 and 8 reach tiers 1
    // and 2, and strength 6 the apron's stronger reaction.
    const PlaceCase cases[] = {
        {4, 0x41, 0, 0, 246, 370},
        {10 | kVariant, 0x4001, 0, 0, 246, 375},
        {kOnApron, 0x41, kPi, 0, 248, 376},
        {kOnApron, 0x1001, kPi, 0, 248, 377},
        {kOnApron, 0x41, kPi / 2, 0, 248, 378},
        {kOnApron, 0x41, 3 * kPi / 2, 0, 248, 380},
        {kOnApron, 0x41, 0, 1, 248, 380},
        {kOnApron, 0x41, 0, 3, 248, 378},
        {kOnApron, 0x41, kPi / 2, 1, 248, 376},
        {kOnApron, 0x41, kPi / 2, 7, 248, 378},
        {kOnApron, 0x41, kPi / 2, -1, 248, 378},
        {kOnApron | 4, 0x41, 0, 0, 246, 370},
        {kInCorner, 0x401, 0, 0, 252, 391},
        {kInCorner | kVariant, 0x41, 0, 0, 252, 393},
        {kRopeLine, 0x41, 0, 0, 248, 396},
        {kRopeLine, 0x4001, 0, 0, 248, 398},
        {kInCorner | kRopeLine, 0x41, 0, 0, 252, 390},
    };
    ExpectPlaces(std::begin(cases), std::end(cases), false);
}

// The corner adds quarter turns to the facing: 0.1 in corner 1 picks 386, like pi / 2 + 0.1 in
// corner 0, and pi + 0.1 in corner 3 wraps round to 386 too. Corners 4 and -2 add no turn.
TEST(PickHitReaction, CornerTopByBodyAngleTurnedByTheCorner) {
    struct Case {
        float facing;
        int8_t corner;
        int base;
    };
    const Case cases[] = {
        {0.1f, 0, 384},       {kPi / 2 + 0.1f, 0, 386},
        {kPi + 0.1f, 0, 382}, {3 * kPi / 2 + 0.1f, 0, 388},
        {0.1f, 1, 386},       {0.1f, 2, 382},
        {0.1f, 3, 388},       {kPi + 0.1f, 3, 386},
        {0.1f, 4, 384},       {0.1f, -2, 384},
    };
    ReactionWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.facing << " corner " << int{c.corner});
        for (const bool strong : {false, true}) {
            w.Fresh();
            WrestlerStatus& d = w.Defender();
            d.flags = kCornerTop;
            d.corner = c.corner;
            w.DefenderSlot().facing = c.facing;
            // Strength 0 plus rand() % 3 plus rand() % 4 reaches 5 only with 2 and 3.
            const int first = strong ? 2 : 0;
            const int second = strong ? 3 : 0;
            // The tests stand in the order of the draws, % 3 before % 4. They are tried on a copy,
            // so the matching draws are still ahead when Hit runs.
            w.AdvanceUntil(
                {[=](int r) { return r % 3 == first; }, [=](int r) { return r % 4 == second; }});
            w.Hit(0x41, 0);
            EXPECT_EQ(d.action, strong ? 250 : 251);
            EXPECT_EQ(w.Picked(), c.base + (strong ? 1 : 0));
        }
    }
}

// Slot 0 holds corner 0 from its corner action.
void TakeCornerZero(ReactionWorld& w) {
    // Fresh sets this action back to 0, which frees the corner for the next case.
    w.Status(0).action = 252;
    w.Status(0).corner = 0;
}

// Zone bits 0x1000 to 0x8000 stand for corners 0 to 3. Hit angles 0 and pi throw the defender
// opposite ways, so the facing turns by half a circle between them: corner 1 is reached at pi / 2
// with the first and at 3 pi / 2 with the second.
TEST(PickHitReaction, CornerSlamIntoTheCornerBehindOrAhead) {
    struct Case {
        uint16_t zone;
        float hitAngle;
        float facing;
        uint16_t hitFlags;
        bool cornerZeroTaken;
        int action;
        int base;
        int8_t corner;
    };
    // Strength 6 keeps the severity above 5.
    const Case cases[] = {
        {0x1001, 0, kPi, 0x1001, false, 252, 34, 0},
        {0x1001, 0, 3 * kPi / 2, 0x1001, false, 252, 34, 0},
        {0x2001, 0, kPi / 2, 0x1001, false, 252, 34, 1},
        {0x4001, 0, 0, 0x1001, false, 252, 34, 2},
        {0x8001, 0, 7 * kPi / 4, 0x1001, false, 252, 34, 3},
        {0x1001, kPi, 0.2f, 0x1001, false, 252, 38, 0},
        {0x2001, kPi, 3 * kPi / 2, 0x1001, false, 252, 38, 1},
        {0x4001, kPi, kPi, 0x1001, false, 252, 38, 2},
        {0x8001, kPi, kPi / 2, 0x1001, false, 252, 38, 3},
        {0x1001, 0, 0.2f, 0x1001, false, 246, 323, -1},       // the wrong way
        {0x1001, kPi / 2, kPi, 0x1001, false, 246, 341, -1},  // from the side
        {0x1002, 0, kPi, 0x1001, false, 246, 323, -1},        // outside the ring
        {0x1001, 0, kPi, 0x1004, false, 246, 329, -1},        // low
        {0x1001, 0, kPi, 0x801, false, 246, 323, -1},         // too weak
        {0x1001, 0, kPi, 0x1001, true, 246, 323, -1},         // taken
    };
    ReactionWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.zone << std::dec << " hit at "
                                        << c.hitAngle << " facing " << c.facing);
        w.Fresh();
        if (c.cornerZeroTaken) TakeCornerZero(w);
        WrestlerStatus& d = w.Defender();
        d.zone = c.zone;
        // With -1 a standing reaction shows that the corner was left alone; the 0 from Fresh would
        // look like corner 0.
        d.corner = -1;
        w.DefenderSlot().facing = c.facing;
        // The lowest draw keeps the standing cases in tier 1.
        w.AdvanceUntil({[](int r) { return r % 3 == 0; }});
        w.Hit(c.hitFlags, c.hitAngle);
        EXPECT_EQ(d.action, c.action);
        EXPECT_EQ(w.Picked(), c.base);
        EXPECT_EQ(d.corner, c.corner);
    }
}

// Zone bits 0x100 to 0x800 stand for sides 0 to 3. With two of them set, as in 0x301, the facing
// decides: 3 pi / 2 fits side 1. A facing of pi / 4 - 0.01 still bounces off side 0, while pi / 4
// falls back to the standing record 332 and leaves the 9 in apronSide.
TEST(PickHitReaction, RopeBounceOffTheRopesBehindOrAhead) {
    struct Case {
        uint16_t zone;
        float hitAngle;
        float facing;
        int action;
        int base;
        int8_t side;
    };
    const Case cases[] = {
        {0x101, kPi, 0, 248, 399, 0},
        {0x201, kPi, 3 * kPi / 2, 248, 399, 1},
        {0x401, kPi, kPi, 248, 399, 2},
        {0x801, kPi, kPi / 2, 248, 399, 3},
        {0x101, 0, kPi, 248, 25, 0},
        {0x201, 0, kPi / 2, 248, 25, 1},
        {0x401, 0, 0, 248, 25, 2},
        {0x801, 0, 3 * kPi / 2, 248, 25, 3},
        {0x101, kPi, kPi / 4 - 0.01f, 248, 399, 0},
        {0x101, kPi, kPi / 4, 246, 332, 9},  // the bounds are strict
        {0x101, 3 * kPi / 4, 0, 246, 332, 9},
        {0x301, kPi, 3 * kPi / 2, 248, 399, 1},
        {0x102, kPi, 0, 246, 332, 9},
    };
    ReactionWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.zone << std::dec << " hit at "
                                        << c.hitAngle << " facing " << c.facing);
        w.Fresh();
        WrestlerStatus& d = w.Defender();
        d.zone = c.zone;
        d.apronSide = 9;
        w.DefenderSlot().facing = c.facing;
        w.AdvanceUntil({[](int r) { return r % 3 == 0; }});
        w.Hit(0x1001, c.hitAngle);
        EXPECT_EQ(d.action, c.action);
        EXPECT_EQ(w.Picked(), c.base);
        EXPECT_EQ(d.apronSide, c.side);
    }
}

}  // namespace
}  // namespace bex::test
