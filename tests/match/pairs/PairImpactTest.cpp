/*
 * Checks the moment a throw hurts the held half: when it lands, that it lands once, and how
 * strongly the screen flashes. ThrowWorld starts a running pair with known Body and fade values.
 * The tests set the defender's clock with At and run only its later-tick handler, which advances
 * the time and then applies the impact. Damage is read from Body, and bit 0x2000 of flags2 shows
 * that the impact has been dealt.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "match/MatchObjects.h"
#include "match/pairs/PairWorld.h"

namespace bex::test {
namespace {

constexpr int kHitTime = datakit::kMatchPairHitTime;

// The held half of a throw, with its attacker, a tick before the throw's hit time.
struct ThrowWorld : PairWorld {
    ThrowWorld(int32_t attack, int32_t defend, int record) {
        Pair(attack, Third(record), defend, Third(record + 1), true);
        // Side and corner 0 are valid, so actions 53 and 65 pass their pair test and reach the
        // impact.
        Status(2).apronSide = Status(2).corner = 0;
        Status(2).Body = 4000;
        world.Game().rules.numberInPlay = 2;
        world.Game().effects.fadeTarget = 0;
    }
};

TEST(PairThrowImpact, LandsOnceAtTheHitTimeInEachThrowHalf) {
    for (const auto& [attack, defend] : {std::pair{26, 27}, {52, 53}, {64, 65}}) {
        SCOPED_TRACE(defend);
        ThrowWorld w(attack, defend, datakit::kMatchThrowRecord);
        // The handler adds a tick before it compares, so this start reaches one tick short of the
        // hit time.
        At(w, 2, kHitTime - 2);
        w.RunLater(2);
        EXPECT_EQ(w.Status(2).Body, 4000) << "a tick early";
        EXPECT_EQ(w.Status(2).flags2 & 0x2000, 0u);

        At(w, 2, kHitTime - 1);
        w.RunLater(2);
        const float after = w.Status(2).Body;
        EXPECT_LT(after, 4000);
        EXPECT_TRUE(w.Status(2).flags2 & 0x2000);
        // A third wrestler's hit would have put the attacker into action 0 here.
        EXPECT_EQ(w.Status(0).action, attack) << "its own throw does not part the pair";

        At(w, 2, kHitTime + 3);
        w.RunLater(2);
        EXPECT_EQ(w.Status(2).Body, after) << "once per move";
    }
}

TEST(PairThrowImpact, NeverWithoutAHitTimeOrWithABaseMove) {
    struct Case {
        const char* name;
        bool base;
        int record;
    };
    for (const Case& c :
         {Case{"hit time 65535", false, datakit::kMatchHoldRecord}, Case{"base moves", true, 50}}) {
        SCOPED_TRACE(c.name);
        ThrowWorld w(26, 27, c.record);
        // Pairing again swaps the records for base ones and keeps the Body value set by the
        // constructor.
        if (c.base) w.Pair(26, w.Base(c.record), 27, w.Base(c.record + 1), true);
        // Stops at 18 because the step from 19 ends a grapple record's motion and would move the
        // pair on.
        for (float t = 0; t < 19; ++t) {
            At(w, 2, t);
            w.RunLater(2);
        }
        EXPECT_EQ(w.Status(2).Body, 4000);
        EXPECT_EQ(w.Status(2).flags2 & 0x2000, 0u);
        EXPECT_EQ(w.Status(0).action, 26);
    }
}

TEST(PairThrowImpact, FlashesByTheDamageAndTheRank) {
    struct Case {
        int record;
        float share;
        float ticks;
    };
    for (const Case& c : {Case{datakit::kMatchThrowRecord, 0.99f, 30},
                          Case{datakit::kMatchPinThrowRecord, 0.8f, 20}}) {
        SCOPED_TRACE(c.record);
        ThrowWorld w(26, 27, c.record);
        At(w, 2, kHitTime - 1);
        w.RunLater(2);
        const float after = w.Status(2).Body;
        // The flash grows with the damage: 400 gives 0.7, and 1000 or more gives the full 1.
        const float x = std::clamp((4000 - after) * 0.0005f + 0.5f, 0.1f, 1.0f);
        // The fade lasts longer the lower Body has fallen. With 3600 left, y is 1 - 0.68 + 0.25 =
        // 0.57, which makes 17.1 ticks for the throw record.
        const float y = 1 - (after + 10000) * 0.00005f + 0.25f;
        const ScreenEffects& effects = w.world.Game().effects;
        EXPECT_FLOAT_EQ(effects.fadeTarget, x * c.share);
        EXPECT_FLOAT_EQ(effects.fadeDuration, y * c.ticks);
    }
}

}  // namespace
}  // namespace bex::test
