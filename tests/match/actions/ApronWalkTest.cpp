/*
 * Tests walking along the ring apron and being pushed apart there. OnApron places slot 0 on one of
 * four side lines, after which the walk runs through whole dispatches and the separation through a
 * direct call. Movement runs along one axis, picked by the side, and is held within 25 either way.
 */
#include <gtest/gtest.h>

#include "match/actions/OneTick.h"

namespace bex::test {
namespace {

// Slot 0 on apron side `side` at `along` on the side line, playing its apron idle.
void OnApron(ActionWorld& w, int side, float along) {
    WrestlerSlot& s = w.Slot(0);
    s.status->apronSide = static_cast<int8_t>(side);
    // Sides 1 and 3 lie at x = 31 and x = -31 and run along z; sides 0 and 2 lie at z = 31 and z =
    // -31 and run along x.
    const bool alongZ = side == 1 || side == 3;
    const float line = side == 0 || side == 1 ? 31.0f : -31.0f;
    s.position = alongZ ? Vec3{line, 12, along} : Vec3{along, 12, line};
    // Separation compares body points, so the body has to move along with the position.
    s.bodyPoint = s.position;
    s.status->move = w.Base(168);
    s.status->action = 48;
    s.status->lastAction = 48;
}

float Along(const WrestlerSlot& s, int side) {
    return side == 1 || side == 3 ? s.position.z : s.position.x;
}

TEST(ApronWalk, StartsItsWalkThenStepsAlongTheSide) {
    struct Case {
        int32_t action;
        int8_t subIndex;
        int side;
        float from;
        int base;
        float to;
    };
    // Action 50 steps 0.2 and action 51 steps 0.4. Sub-index 0 goes toward plus on sides 0 and 3
    // and toward minus on sides 1 and 2; a non-zero sub-index, 5 as well as 1, turns that round.
    // From 24.9 a step of 0.4 would reach 25.3 and is held at 25.
    const Case cases[] = {
        {50, 0, 0, 0, 173, 0.2f},   {50, 0, 1, 0, 173, -0.2f},  {50, 0, 2, 0, 173, -0.2f},
        {50, 0, 3, 0, 173, 0.2f},   {50, 1, 0, 0, 174, -0.2f},  {51, 0, 0, 0, 175, 0.4f},
        {51, 1, 3, 0, 176, -0.4f},  {51, 0, 0, 24.9f, 175, 25}, {51, 0, 2, -24.9f, 175, -25},
        {51, 1, 1, 24.8f, 176, 25}, {50, 5, 0, 0, 174, -0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " sub-index " << +c.subIndex << " side "
                                        << c.side << " from " << c.from);
        ActionWorld w;
        OnApron(w, c.side, c.from);
        WrestlerStatus& status = w.Status(0);
        status.action = c.action;
        status.subIndex = c.subIndex;
        OneTick(w, 0);
        EXPECT_EQ(status.move, w.Base(c.base));
        EXPECT_EQ(Along(w.Slot(0), c.side), c.from) << "the first tick only starts the walk";
        // The second dispatch finds the action already running, and its later-tick handler takes
        // the step.
        OneTick(w, 0);
        EXPECT_EQ(status.action, c.action);
        EXPECT_NEAR(Along(w.Slot(0), c.side), c.to, 1e-5);
    }
}

TEST(SeparateOnApron, StepsAwayFromAnotherWrestlerOnTheSameSide) {
    struct Case {
        float own;
        float other;
        float otherScale;
        uint32_t otherFlags;
        int otherSide;
        float after;
    };
    // At scale 1 the two need 7 between them, and slot 0 gives way by a fifth of what is missing:
    // (7 - 2) / 5 = 1. With the other at scale 2 the needed distance is 19, so (19 - 2) / 5 = 3.4.
    // Flag 0x400 or 0x1000 marks the other as being at the ring.
    const Case cases[] = {
        {0, 2, 1, 0x400, 0, -1.0f},       // overlap 7 - 2, a fifth of it
        {2, 0, 1, 0x1000, 0, 3.0f},       // away is the other way
        {0, 2, 2, 0x400, 0, -3.4f},       // a bigger wrestler pushes harder
        {0, 7, 1, 0x400, 0, -0.0f},       // just touching
        {0, 8, 1, 0x400, 0, 0},           // apart
        {0, 2, 1, 0, 0, 0},               // not at the ring
        {0, 2, 1, 0x400, 1, 0},           // another side
        {-24.5f, -23, 1, 0x400, 0, -25},  // held on the apron
        {5, 5, 1, 0x400, 0, 3.6f},        // one spot: the lower slot steps toward minus
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.own << " against " << c.other);
        ActionWorld w;
        OnApron(w, 0, c.own);
        WrestlerSlot& other = w.Slot(2);
        other.status->apronSide = static_cast<int8_t>(c.otherSide);
        other.status->flags = c.otherFlags;
        other.modelScale = c.otherScale;
        other.bodyPoint = {c.other, 12, 31};
        w.Slots().SeparateOnApron(0);
        EXPECT_NEAR(w.Slot(0).position.x, c.after, 1e-5);
    }
}

TEST(SeparateOnApron, MovesAlongZOnTheSideLines) {
    ActionWorld w;
    OnApron(w, 3, 4);
    WrestlerSlot& other = w.Slot(2);
    other.status->apronSide = 3;
    other.status->flags = 0x400;
    other.modelScale = 1;
    other.bodyPoint = {-31, 12, 3};
    w.Slots().SeparateOnApron(0);
    // The other stands at 3, so away is toward plus: 7 - 1 leaves 6 missing, and a fifth of that
    // moves z from 4 to 5.2.
    EXPECT_NEAR(w.Slot(0).position.z, 4 + 6 * 0.2f, 1e-5);
    EXPECT_EQ(w.Slot(0).position.x, -31);
}

}  // namespace
}  // namespace bex::test
