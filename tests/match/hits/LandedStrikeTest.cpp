#include <gtest/gtest.h>

#include "engine/EngineObjects.h"
#include "engine/motion/MotionHeaders.h"
#include "match/actions/BaseMoves.h"
#include "match/gauges/GaugeWorld.h"

namespace bex::test {
namespace {

constexpr int32_t kSingleMove = 246;
constexpr uint32_t kSingles = 0x0A41;
constexpr int kHighFrontReaction = 322;

// What each wrestler was like right after the tick in which the strike landed.
struct Landing {
    int hits = 0;
    float motionTime = 0;
    float body = 0;
    float attackerSpirit = 0;
    float momentumGain = 0;
    const DescB* reaction = nullptr;
    float reactionWeight = 0;
};

// A strike the computer wrestler chose lands on a pad wrestler through the whole tick: hit test,
// response, damage, reaction, momentum and the move log.
TEST(LandedStrike, ACpuStrikeLandsOnceThroughTheTick) {
    GaugeWorld w;
    w.Rules().ruleWord = kSingles;
    w.Slot(GaugeWorld::kD).controller = 2;  // a pad nobody presses
    // Face to face, close enough for the striking hand to reach the other's chest.
    w.Slots().PlaceWrestler(GaugeWorld::kA, 0, 12, -2.5f);
    w.Slots().PlaceWrestler(GaugeWorld::kD, 0, 12, 2.5f);

    const DescB* strike = w.Named("NAtk_N");
    ASSERT_NE(strike, nullptr);
    WrestlerStatus& a = w.Status(GaugeWorld::kA);
    WrestlerStatus& b = w.Status(GaugeWorld::kD);
    // What the move choice does when it picks the strike; starting it costs Spirit.
    a.action = kSingleMove;
    a.move = strike;
    a.pose.motionTime = 0.0f;
    a.pose.attackSerial = Engine().models.NextAttackSerial();

    Landing landed;
    for (int tick = 0; tick < 30; ++tick) {
        const float body = b.Body;
        const float momentum = a.Momentum;
        const float time = a.pose.motionTime;
        w.Slots().UpdateAll();
        // Body also creeps back a little every tick; a hit takes thousands.
        if (b.Body > body - 1.0f) continue;
        landed = {landed.hits + 1,       time,   b.Body,          a.Spirit,
                  a.Momentum - momentum, b.move, b.reactionWeight};
    }
    EXPECT_EQ(landed.hits, 1);
    EXPECT_GE(landed.motionTime, strike->Kind1WindowStart());
    EXPECT_LE(landed.motionTime, strike->Kind1WindowEnd());
    EXPECT_FLOAT_EQ(landed.attackerSpirit, 5000.0f);
    EXPECT_FLOAT_EQ(landed.body, 5125.0f);
    EXPECT_EQ(landed.reaction, BaseMove(w.Slot(GaugeWorld::kD), kHighFrontReaction));
    EXPECT_FLOAT_EQ(landed.reactionWeight, 1.0f);
    EXPECT_FLOAT_EQ(landed.momentumGain, 500.0f);
    const std::vector<MoveLogEntry>& log = w.Rules().moveLogs[GaugeWorld::kA];
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].name, "NAtk_N");
    EXPECT_EQ(log[0].count, 21);
    EXPECT_EQ(log[0].weight, 8);
}

}  // namespace
}  // namespace bex::test
