/*
 * Runs single ticks of a wrestler's walk (action 1) and circling (action 17) and checks which
 * motion plays, how far the step goes and what motion time is left. A test builds an ActionWorld,
 * puts slot 0 into a known action and motion through Start, runs OneTick and reads the slot and
 * its status back. The cases of a test share one world, so Start sets the action, motion and
 * motion time anew for each. Circling also needs a partner in slot 2 and, for the hold classes, a
 * fake ItemHands reached through Match().
 */
#include <gtest/gtest.h>

#include "common/MathConstants.h"
#include "match/actions/OneTick.h"
#include "match/wrestlers/ItemHands.h"
#include "match/wrestlers/WrestlerRecords.h"

namespace bex::test {
namespace {

// Item hands that only answer the hold class of the item in hand.
class HoldClassHands : public ItemHands {
public:
    ItemInstance* GiveItem(uint8_t, WrestlerSlot&, Skeleton*) override { return nullptr; }
    void Remove(ItemInstance*) override {}
    uint8_t HoldClass(const ItemInstance* item) const override { return item ? holdClass : 0; }
    uint8_t holdClass = 0;
};

// Slot 0 at the centre; its partner, slot 2, straight ahead on +z.
void FaceAlongZ(ActionWorld& w) {
    w.Slot(0).position = {0, 12, 0};
    w.Slot(0).facing = 0;
    w.Slot(2).position = {0, 12, 10};
}

// Puts slot 0 in the middle of an action. action and lastAction agree, so they record no change of
// action, and the flags come from the same move that is set, so status and motion match.
void Start(ActionWorld& w, int32_t action, int playing, float motionTime) {
    WrestlerStatus& status = w.Status(0);
    status.action = action;
    status.lastAction = action;
    status.move = w.Base(playing);
    status.flags = status.move->mask1;
    status.pose.motionTime = motionTime;
}

TEST(Walking, StepsAlongTheFacingAtTheWalkingSpeed) {
    ActionWorld w;
    struct Case {
        float scale;
        float facing;
        int8_t speedAbility;
        Vec3 delta;
        float motionTime;
    };
    // A facing f steps along (-sin f, cos f), so kPi / 2 goes toward -x. The model scale lengthens
    // the step but not the motion time: scale 2 gives 0.542284 and still 10 + 1 = 11. A speed
    // ability of 10 multiplies both by 1 + 0.02 * 10 = 1.2, hence 11.2.
    const Case cases[] = {
        {1, 0, 0, {0, 0, 0.271142f}, 11},
        {2, kPi / 2, 0, {-0.542284f, 0, 0}, 11},
        {1, kPi, 10, {0, 0, -0.271142f * 1.2f}, 11.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale << " " << c.facing << " " << +c.speedAbility);
        WrestlerSlot& s = w.Slot(0);
        s.modelScale = c.scale;
        s.facing = c.facing;
        s.status->abilities->levels[11] = c.speedAbility;
        // Differs from the facings in the table: the step must follow the facing, while the
        // steering angle turns up in wantedFacing.
        s.status->steering = 1.25f;
        Start(w, 1, 8, 10);
        OneTick(w, 0);
        EXPECT_EQ(s.status->action, 1);
        EXPECT_EQ(s.status->move, w.Base(8));
        EXPECT_NEAR(s.jumpSpeed, c.scale * 0.271142f * (1 + 0.02f * c.speedAbility), 1e-6);
        EXPECT_NEAR(s.moveDelta.x, c.delta.x, 1e-5);
        EXPECT_EQ(s.moveDelta.y, 0);
        EXPECT_NEAR(s.moveDelta.z, c.delta.z, 1e-5);
        EXPECT_NEAR(s.status->pose.motionTime, c.motionTime, 1e-5);
        EXPECT_EQ(s.wantedFacing, 1.25f);
    }
}

// The kit's base moves play a 60-tick motion; 1 to 4 and 6 to 9 are loops.
TEST(Walking, TakesOverFromOtherMotions) {
    ActionWorld w;
    struct Case {
        int playing;
        float motionTime;
        int after;
        float motionTimeAfter;
    };
    // The tick's advance counts before the middle is judged: 29 becomes 30, half of 60, and the
    // walk takes over. A motion that starts or restarts in the tick reads 1 afterwards, not 0.
    const Case cases[] = {
        {1, 20, 1, 21},  // another loop runs on to its middle
        {1, 29, 8, 1},   // and hands over there
        {1, 40, 8, 1},   // or at once past it
        {5, 10, 8, 1},   // anything else hands over at once
        {8, 10, 8, 11},  // the walk plays on
        {8, 59, 8, 1},   // and starts again at its end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.playing << " at " << c.motionTime);
        Start(w, 1, c.playing, c.motionTime);
        OneTick(w, 0);
        EXPECT_EQ(w.Status(0).move, w.Base(c.after));
        EXPECT_EQ(w.Status(0).pose.motionTime, c.motionTimeAfter);
    }
}

TEST(Circling, PicksTheMotionByTheStepsDirectionFromThePartner) {
    HoldClassHands hands;
    // Gives heldItem a non-null address. HoldClassHands compares the pointer with null and does
    // not read through it.
    uint64_t item = 0;
    ActionWorld w;
    FaceAlongZ(w);
    struct Case {
        float steering;
        uint8_t holdClass;
        int base;
    };
    // Steering close to 0 or to a full turn (0.1, 6.0) heads for the partner and plays 8. Classes
    // 2 and 3 pick the move 300 higher, while class 1 keeps the plain one.
    const Case cases[] = {
        {0.5f, 0, 7},   {3.0f, 0, 2},   {6.0f, 0, 8},   {0.1f, 0, 8},
        {0.5f, 2, 307}, {3.0f, 3, 302}, {6.0f, 2, 308}, {0.5f, 1, 7},
    };
    w.Slot(0).heldItem = reinterpret_cast<ItemInstance*>(&item);
    Match().itemHands = &hands;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.steering << " class " << +c.holdClass);
        hands.holdClass = c.holdClass;
        w.Status(0).steering = c.steering;
        Start(w, 17, 5, 10);
        OneTick(w, 0);
        EXPECT_EQ(w.Status(0).action, 17);
        EXPECT_EQ(w.Status(0).move, w.Base(c.base));
        const float step = 0.271142f;
        EXPECT_NEAR(w.Slot(0).moveDelta.x, -std::sin(c.steering) * step, 1e-5);
        EXPECT_NEAR(w.Slot(0).moveDelta.z, std::cos(c.steering) * step, 1e-5);
    }
    // hands is a local, so the pointer to it is cleared before it goes out of scope.
    Match().itemHands = nullptr;
}

TEST(Circling, TheSectorIsMeasuredFromTheWayToThePartner) {
    ActionWorld w;
    FaceAlongZ(w);
    // The partner to the right (+x): stepping toward it is stepping straight at it.
    w.Slot(2).position = {10, 12, 0};
    // At 3/2 pi the step (-sin, cos) is (1, 0), toward +x. The facing is still 0, so move 8 can
    // come only from measuring against the partner's direction.
    w.Status(0).steering = 2 * kPi - kPi / 2;
    Start(w, 17, 5, 10);
    OneTick(w, 0);
    EXPECT_EQ(w.Status(0).move, w.Base(8));
}

TEST(Circling, SwitchesAnotherLoopOnlyAtItsMiddleOrEnd) {
    ActionWorld w;
    FaceAlongZ(w);
    w.Status(0).steering = 0.5f;
    struct Case {
        int playing;
        float motionTime;
        int after;
    };
    // Unlike the walk, circling does not cut in past the middle: loop 1 at 40 plays on, and at 59
    // it reaches its end and gives way. Move 5 is no loop and gives way at once.
    const Case cases[] = {{1, 20, 1}, {1, 29, 7}, {1, 40, 1}, {1, 59, 7},
                          {5, 10, 7}, {7, 10, 7}, {7, 59, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.playing << " at " << c.motionTime);
        Start(w, 17, c.playing, c.motionTime);
        OneTick(w, 0);
        EXPECT_EQ(w.Status(0).move, w.Base(c.after));
        // The same move can restart too: 7 at 59 stays 7 but reads 1.
        const bool restarted = c.after != c.playing || c.motionTime == 59;
        EXPECT_EQ(w.Status(0).pose.motionTime, restarted ? 1 : c.motionTime + 1);
    }
}

}  // namespace
}  // namespace bex::test
