// Computer wrestlers on the brawl script in matches of three and six, played whole: they keep
// fighting the nearest opponent, and the per-tick update runs each of them once a tick.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "MatchSetUps.h"
#include "match/flow/HitTally.h"
#include "shell/loop/GameRoot.h"
#include "support/MatchDriver.h"

namespace bex::test {
namespace {

constexpr int kTenMinutes = 36000;
// More frames than ten minutes of ticks take.
constexpr int kFrameLimit = 40000;

// How each wrestler spent the match: ticks standing still, ticks with a team-mate as target.
struct Attention {
    std::array<int, 6> still{};
    std::array<int, 6> mateTargeted{};
    std::array<Vec3, 6> last{};
    int ticks = 0;

    void Tick(MatchDriver& driver) {
        ++ticks;
        for (int i = 0; i < 6; ++i) {
            const WrestlerSlot& s = driver.Slot(i);
            if (!s.status || s.waitingOutside) continue;
            const size_t k = static_cast<size_t>(i);
            const Vec3 d = s.position - last[k];
            if (ticks > 1 && std::fabs(d.x) + std::fabs(d.z) < 0.001f) ++still[k];
            last[k] = s.position;
            if (s.partner != i && driver.Rules().SameTeam(s.partner, i)) ++mateTargeted[k];
        }
    }
};

// Calls onTick after every tick of the match (state 32) until it is decided.
void PlayToDecision(MatchDriver& driver, const std::function<void()>& onTick) {
    const std::function<void()> record = driver.stage.items.onFrame;
    driver.stage.items.onFrame = [&] {
        record();
        if (driver.State() == RootState::kPlayHall && !driver.Rules().decided) onTick();
    };
    driver.Game().random.Reset();
    driver.Start();
    driver.RunUntil([&] { return driver.Rules().decided != 0; }, kFrameLimit);
    driver.stage.items.onFrame = record;
}

// Six on the brawl script, three a side, ten minutes: nobody freezes and nobody fights his own
// side, and every loaded wrestler is updated exactly once in every tick. Without pinfalls the
// match runs its ten minutes, long enough for the shares to say something.
TEST(BrawlRoad, SixComputersKeepFightingTheNearestOpponentAndEachIsUpdatedOnceATick) {
    datakit::MatchSetUp kit = datakit::SixWrestlerScenario();
    kit.ruleWord &= ~RuleFlag::kPinfalls;
    MatchDriver driver(kit);
    driver.SetRecording(false);
    Attention attention;
    std::array<uint32_t, 6> counts{};
    std::string twice;
    bool first = true;
    PlayToDecision(driver, [&] {
        attention.Tick(driver);
        const WrestlerSlots& slots = driver.Slots();
        for (int i = 0; i < 6; ++i) {
            const size_t k = static_cast<size_t>(i);
            const uint32_t runs = slots.turns.Count(i) - counts[k];
            counts[k] = slots.turns.Count(i);
            if (!first && slots.slots[k].InUse() && runs != 1 && twice.empty()) {
                twice = "slot " + std::to_string(i) + " updated " + std::to_string(runs) +
                        " times in tick " + std::to_string(driver.ticks);
            }
        }
        first = false;
    });
    EXPECT_EQ(twice, "");
    ASSERT_TRUE(driver.Rules().decided);
    const int ticks = attention.ticks;
    EXPECT_GT(ticks, 300);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_LT(attention.still[i] * 2, ticks) << "slot " << i << " stood still";
        EXPECT_LT(attention.mateTargeted[i] * 4, ticks) << "slot " << i << " targeted its side";
    }
}

// Three on the brawl script, each for himself, eliminations by pinfall: every wrestler fights
// both others, so his blows land on each of them many times over (a few stray blows on a
// wrestler he never turns to do not count), and pins are started.
TEST(BrawlRoad, ThreeComputersInAnEliminationHitEachOtherAndPin) {
    datakit::MatchSetUp kit;
    kit.ruleWord = RuleFlag::kFallsInRing | RuleFlag::kTimeLimit10 | RuleFlag::kNoCountOut |
                   RuleFlag::kPinfalls | RuleFlag::kElimination;
    kit.entrants = {
        datakit::SyntheticEntrant(0, 0, {-20, 12, -25}, 2, "A", "Brawl.fpu"),
        datakit::SyntheticEntrant(2, 1, {20, 12, 25}, 4, "B", "Brawl.fpu"),
        datakit::SyntheticEntrant(4, 2, {20, 12, -25}, 0, "C", "Brawl.fpu"),
    };
    constexpr int kFoughtHits = 20;
    MatchDriver driver(kit);
    driver.SetRecording(false);
    HitTally hits(driver.Game());
    int pins = 0;
    std::array<bool, 6> pinning{};
    PlayToDecision(driver, [&] {
        for (int i : {0, 2, 4}) {
            const WrestlerSlot& s = driver.Slot(i);
            const bool now = s.status && s.status->action == 42;
            pins += now && !pinning[static_cast<size_t>(i)] ? 1 : 0;
            pinning[static_cast<size_t>(i)] = now;
        }
    });
    for (int a : {0, 2, 4}) {
        for (int d : {0, 2, 4}) {
            if (a == d) continue;
            EXPECT_GE(hits.landed[static_cast<size_t>(a)][static_cast<size_t>(d)], kFoughtHits)
                << "slot " << a << " hardly fought slot " << d;
        }
    }
    EXPECT_GT(pins, 0);
    const MatchRules& rules = driver.Rules();
    ASSERT_TRUE(rules.decided);
    EXPECT_LE(rules.clockAtDecision, static_cast<float>(kTenMinutes) + 60.0f);
}

}  // namespace
}  // namespace bex::test
