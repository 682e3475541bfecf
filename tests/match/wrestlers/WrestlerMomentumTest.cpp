/*
 * Checks two calculations on numbers chosen by hand: the momentum a wrestler gains from an appeal,
 * and the crowd heat derived from the gauges in play. Both tests run a table of cases on one
 * SlotFixture, so each case sets its inputs anew before the call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/motion/MotionEntry.h"
#include "match/wrestlers/SlotFixture.h"

namespace bex::test {
namespace {

TEST(AddAppealMomentum, GrowsWithTheMoveLogAndTheAppealsProgress) {
    SlotFixture f;
    WrestlerSlot& s = f.Fill(0);
    WrestlerSlot& other = f.Fill(1);
    // An appeal is kind 1 with class byte 4. The strike differs from it in the class byte alone
    // and the grapple in the kind alone, so each condition is tested by itself.
    DescB appeal;
    appeal.kind = 1;
    appeal.classByte = 4;
    DescB strike = appeal;
    strike.classByte = 3;
    DescB grapple = appeal;
    grapple.kind = 2;
    MotionEntry motion;
    motion.length = 10;
    MotionEntry empty;
    struct Case {
        const char* what;
        const DescB* move;
        const MotionEntry* motion;
        uint8_t weight;
        float time;
        bool partnerAppeals;
        float delta;
        float gain;
    };
    // The weight counts as its square over 12, rounded down: 12 gives 12, 3 gives 0 and 255 gives
    // 5418. At time 0 that is multiplied by 2.5, making 13545; half way through the motion by
    // 6.25, making 75. A partner who appeals too raises 75 to 120.
    const Case cases[] = {
        {"half way", &appeal, &motion, 12, 5, false, 1, 75},
        {"the partner appeals too", &appeal, &motion, 12, 5, true, 1, 120},
        {"two ticks in the frame", &appeal, &motion, 12, 5, false, 2, 150},
        {"floor of a x a / 12", &appeal, &motion, 3, 5, false, 1, 0},
        {"the largest weight", &appeal, &motion, 255, 0, false, 1, 13545},
        {"not an appeal", &strike, &motion, 12, 5, false, 1, 0},
        {"not a strike", &grapple, &motion, 12, 5, false, 1, 0},
        {"no move", nullptr, &motion, 12, 5, false, 1, 0},
        {"no motion", &appeal, nullptr, 12, 5, false, 1, 0},
        {"a motion without frames", &appeal, &empty, 12, 5, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.partner = 1;
        s.status->move = c.move;
        s.status->pose.motion = const_cast<MotionEntry*>(c.motion);
        s.status->pose.motionTime = c.time;
        s.status->Momentum = 0.0f;
        other.status->move = c.partnerAppeals ? &appeal : &strike;
        // Emptied for each case, or the moves logged by earlier cases would add to the weight.
        f.Match().rules.FreeMoveLogs();
        f.Match().rules.LogMove(0, "Move", 1, c.weight);
        f.game.game->frame.delta = c.delta;
        f.Slots().AddAppealMomentum(0);
        EXPECT_FLOAT_EQ(s.status->Momentum, c.gain);
    }
    // The moves and motions are locals declared after the fixture and die before it, so the slots
    // must let go of them here.
    f.game.game->frame.delta = 1.0f;
    s.status->move = other.status->move = nullptr;
    s.status->pose.motion = nullptr;
}

TEST(UpdateCrowdHeat, SetsTheScreenLevelsFromTheMomentumInPlay) {
    SlotFixture f;
    MatchRules& rules = f.Match().rules;
    ScreenEffects& effects = f.game.game->effects;
    struct Case {
        uint8_t inPlay;
        float gaugeSum;
        float heat;
        float base;
    };
    // 20000 shared by two is 10000 each and gives the lowest heat, 1; very full gauges stop at 3.
    // The base level is a fifth of the heat, capped at 0.3: 1.25 gives 0.25, but 2 gives 0.3.
    // Nobody in play or a sum that is NaN falls back to 1.
    const Case cases[] = {
        {2, 20000, 1, 0.2f}, {1, 10625, 1.25f, 0.25f},
        {2, 22000, 2, 0.3f}, {4, 80000, 3, 0.3f},
        {1, 0, 1, 0.2f},     {0, 0, 1, 0.2f},
        {0, 30000, 1, 0.2f}, {2, std::numeric_limits<float>::quiet_NaN(), 1, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.inPlay) << " in play, " << c.gaugeSum);
        rules.inPlayCount = c.inPlay;
        rules.gaugeSum = c.gaugeSum;
        f.Slots().UpdateCrowdHeat();
        EXPECT_FLOAT_EQ(effects.heat, c.heat);
        EXPECT_FLOAT_EQ(effects.baseLevel, c.base);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(effects.levelFactors[i], 1.0f);
        // Set in every case, even at the lowest heat.
        EXPECT_EQ(f.Slots().audienceExcited, 1);
    }
}

}  // namespace
}  // namespace bex::test
