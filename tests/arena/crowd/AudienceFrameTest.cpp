/*
 * Checks what Audience::Frame does from tick to tick: when blocks turn to a wrestler, when the
 * cards move, which chances the animation cycles use and how a preset runs out. Most checks
 * compare the crowd with a copy or a prediction made beforehand. StepChances does this for the
 * cycles by stepping copies of them, with copies of the random generator, beside the real crowd.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "CrowdWorld.h"
#include "common/GameRandom.h"

namespace bex::test {
namespace {

// Compares without tolerance: a prediction that takes the same steps from the same state must
// match exactly.
bool SameCycle(const CrowdCycle& a, const CrowdCycle& b) {
    return a.direction == b.direction && a.rate == b.rate && a.stepSign == b.stepSign &&
           a.frame == b.frame && a.position == b.position && a.target == b.target &&
           a.accumulator == b.accumulator;
}

bool SameCards(const CrowdCards& a, const std::array<CrowdCards::Card, CrowdCards::kCards>& b) {
    for (size_t i = 0; i < b.size(); ++i) {
        if (a.cards[i].counter != b[i].counter || a.cards[i].frame != b[i].frame) return false;
    }
    return true;
}

TEST(AudienceFrame, WrestlersAreFacedOnTheFirstTickOfThreeAndTheCrowdAnimatesOnTheThird) {
    CrowdWorld world;
    Audience& crowd = world.Crowd();
    crowd.phase = 1;
    WrestlerSlot& wrestler = world.Slot(0);
    wrestler.loaded = 1;
    // Block 9 (default facing 0) is centred on (-100, 30); each tick the wrestler stands
    // somewhere else, so a turn shows on which tick the block looked.
    const CrowdBlock& block = crowd.blocks[9];
    std::vector<int> faced, animated;
    for (int tick = 1; tick <= 6; ++tick) {
        const float angle = 0.3f * static_cast<float>(tick);
        // The wrestler circles the block's centre at radius 90 and moves 0.3 radians, about 17
        // degrees, per tick. A facing kept from an earlier tick therefore misses the 0.001 degree
        // tolerance below.
        wrestler.position = {-100.0f + 90.0f * std::cos(angle), 0.0f,
                             30.0f + 90.0f * std::sin(angle)};
        // Copied before the frame, so a difference afterwards belongs to this tick alone.
        const auto cards = crowd.cards.cards;
        crowd.Frame();
        const float heading = HeadingXZ(-100.0f, 30.0f, wrestler.position.x, wrestler.position.z);
        if (std::fabs(block.facing - (360.0f - heading * 57.29578f)) < 1e-3f) faced.push_back(tick);
        if (!SameCards(crowd.cards, cards)) animated.push_back(tick);
    }
    EXPECT_EQ(faced, (std::vector<int>{1, 4}));
    EXPECT_EQ(animated, (std::vector<int>{3, 6}));
    EXPECT_TRUE(block.watching);

    // Out of reach the block turns back to its own facing.
    wrestler.position = {300.0f, 0.0f, 300.0f};
    // Three ticks are one full round, so the tick on which blocks look is among them. The wrestler
    // is now about 483 from the block's centre instead of 90.
    for (int tick = 0; tick < 3; ++tick)
        crowd.Frame();
    EXPECT_EQ(block.facing, 0.0f);
    EXPECT_FALSE(block.watching);
}

// Runs 30 animation steps and says whether the banks stepped with (p1, p2) or (p2, p1).
enum class Chances { kCalm, kLively, kNeither };

// Predicts both outcomes and reports the one the crowd matches. p1 and p2 must differ clearly,
// because with equal values both predictions agree and the answer is kLively.
Chances StepChances(Audience& crowd) {
    // The generator's state is compared at the end, so nothing but the cycles may draw numbers
    // during these frames.
    for (CrowdBlock& block : crowd.blocks)
        block.inView = false;
    for (CrowdGroup& group : crowd.groups)
        group.inView = false;
    crowd.lighting = false;
    crowd.phase = 2;
    auto lively = crowd.banks.cycles, calm = crowd.banks.cycles;
    // Each prediction has its own copy of the generator, so neither disturbs the other or the
    // shared one that the crowd uses.
    GameRandom livelyRandom = Shell().random, calmRandom = Shell().random;
    for (int step = 0; step < 30; ++step) {
        for (CrowdCycle& cycle : lively)
            cycle.Step(crowd.p1, crowd.p2, [&] { return livelyRandom.Next(); });
        for (CrowdCycle& cycle : calm)
            cycle.Step(crowd.p2, crowd.p1, [&] { return calmRandom.Next(); });
        // The crowd animates on one tick in three, so three frames match one predicted step.
        for (int tick = 0; tick < 3; ++tick)
            crowd.Frame();
    }
    const auto same = [&](const auto& cycles) {
        for (size_t i = 0; i < cycles.size(); ++i) {
            if (!SameCycle(cycles[i], crowd.banks.cycles[i])) return false;
        }
        return true;
    };
    // The random state has to match too: equal cycles alone would not show that the same count of
    // numbers was used.
    if (same(lively) && livelyRandom.State() == Shell().random.State()) return Chances::kLively;
    if (same(calm) && calmRandom.State() == Shell().random.State()) return Chances::kCalm;
    return Chances::kNeither;
}

TEST(AudienceFrame, ARunningPresetOrTheExcitedFlagSwapsTheChancesAndTheFlagNeverDrops) {
    struct Case {
        int16_t countdown;
        uint8_t wrestlersExcited;
        Chances expected;
    };
    const Case cases[] = {
        {0, 0, Chances::kCalm},
        {500, 0, Chances::kLively},
        {0, 1, Chances::kLively},
    };
    for (const Case& c : cases) {
        // Each case needs a new world, because an excited crowd stays excited and would spoil the
        // next case.
        CrowdWorld world;
        Audience& crowd = world.Crowd();
        crowd.p1 = 2;
        crowd.p2 = 5000;
        crowd.presetCountdown = c.countdown;
        Match().wrestlers.audienceExcited = c.wrestlersExcited;
        EXPECT_EQ(StepChances(crowd), c.expected) << c.countdown << " " << int{c.wrestlersExcited};
    }

    CrowdWorld world;
    Audience& crowd = world.Crowd();
    Match().wrestlers.UpdateCrowdHeat();
    crowd.Frame();
    EXPECT_EQ(crowd.excited, 1);
    // A new match lowers the wrestlers' flag; the crowd stays excited.
    Match().wrestlers.audienceExcited = 0;
    crowd.p1 = 2;
    crowd.p2 = 5000;
    EXPECT_EQ(StepChances(crowd), Chances::kLively);
    EXPECT_EQ(crowd.excited, 1);
}

TEST(AudienceFrame, APresetRunsItsTicksThenTheCrowdFallsBackToPresetZero) {
    CrowdWorld world;
    Audience& crowd = world.Crowd();
    crowd.SetCrowdPreset(1);
    EXPECT_EQ(crowd.presetCountdown, 180);
    // Numbers outside the presets must leave the chances of preset 1 in place.
    for (int bad : {-1, 6, 255}) {
        crowd.SetCrowdPreset(bad);
        EXPECT_EQ(crowd.p1, 50) << bad;
    }
    // Stops one tick short of the 180 to show that the preset holds until its last tick.
    for (int tick = 0; tick < 179; ++tick)
        crowd.Frame();
    EXPECT_EQ(crowd.presetCountdown, 1);
    EXPECT_EQ(crowd.p1, 50);
    // The 180th frame both ends the countdown and brings in the values of preset 0; no further
    // frame is needed.
    crowd.Frame();
    EXPECT_EQ(crowd.presetCountdown, 0);
    EXPECT_EQ(crowd.p1, 10);
    EXPECT_EQ(crowd.p2, 2000);
}

}  // namespace
}  // namespace bex::test
