/*
 * Checks how a blow raises the defender's bleeding level and how that level colours the screen. A
 * table takes Bleed through its two ways of rising, by chance and by accumulator, and a second
 * test strikes one defender from level 1 to level 5. The table needs Refresh to restart the
 * generator for each row; the tint test needs the level to carry over from pass to pass.
 */
#include <gtest/gtest.h>

#include "match/gauges/GaugeWorld.h"

namespace bex::test {
namespace {

// The generator's first draw is 41: 41 % 64 = 41.
TEST(Bleed, RisesByChanceOrOnceTheAccumulatorReaches128) {
    struct Case {
        const char* what;
        DescB record;
        int16_t accumulator;
        uint8_t level;
        bool rises;
        int16_t accumulatorAfter;
        uint8_t levelAfter;
    };
    auto strike = [](uint8_t chance) {
        DescB r = GaugeWorld::Strike();
        r.bleedChance = chance;
        return r;
    };
    // A throw's chance is the low byte of word 6: 0x1242 gives 0x42 = 66, above the draw of 41,
    // while 0x4000 gives 0.
    auto throwing = [](uint16_t word) {
        DescB r = GaugeWorld::Throw();
        r.values[6] = word;
        return r;
    };
    DescB none = strike(64);
    none.kind = 0;
    // A blow that fails its draw adds its chance to the accumulator: 86 + 41 = 127 stays, 87 + 41
    // = 128 raises the level and empties it. At level 5 the call still returns true, though the
    // level stays.
    const Case cases[] = {
        {"draw below the chance", strike(42), 0, 0, true, 0, 1},
        {"draw at the chance", strike(41), 0, 0, false, 41, 0},
        {"the accumulator reaches 128", strike(41), 87, 0, true, 0, 1},
        {"the accumulator stays below", strike(41), 86, 0, false, 127, 0},
        {"a throw's chance is its word's low byte", throwing(0x1242), 0, 0, true, 0, 1},
        {"the high byte is not a chance", throwing(0x4000), 0, 0, false, 0, 0},
        {"other kinds never bleed", none, 0, 0, false, 0, 0},
        {"the level stops at 5", strike(64), 0, 5, true, 0, 5},
        {"a level past 5 comes back to 5", strike(0), 0, 9, false, 0, 5},
    };
    GaugeWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Refresh();
        WrestlerStatus& d = w.Status(GaugeWorld::kD);
        d.bleedAccumulator = c.accumulator;
        d.bleedLevel = c.level;
        EXPECT_EQ(w.Slots().Bleed(GaugeWorld::kD, &c.record), c.rises);
        EXPECT_EQ(d.bleedAccumulator, c.accumulatorAfter);
        EXPECT_EQ(d.bleedLevel, c.levelAfter);
    }
}

TEST(Bleed, TintsTheScreenRedderAtEachLevel) {
    GaugeWorld w;
    ScreenEffects& effects = w.world.Game().effects;
    WrestlerStatus& d = w.Status(GaugeWorld::kD);
    DescB strike = GaugeWorld::Strike();
    strike.bleedChance = 64;
    // Green and blue lose 50 a level, 250 - 50 x level, while red holds at 255.
    const uint8_t greenAndBlue[] = {200, 150, 100, 50, 0};
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        // Cleared on each pass so that the values checked below must come from this call.
        effects.ResetTint();
        effects.fadeTarget = 0;
        ASSERT_TRUE(w.Slots().Bleed(GaugeWorld::kD, &strike));
        EXPECT_EQ(d.bleedLevel, level);
        EXPECT_EQ(effects.tintTargetRed, 255);
        EXPECT_EQ(effects.tintTargetGreen, greenAndBlue[level - 1]);
        EXPECT_EQ(effects.tintTargetBlue, greenAndBlue[level - 1]);
        EXPECT_EQ(effects.tintHold, 5);
        EXPECT_EQ(effects.tintReturn, (level + 1) * 5);
        EXPECT_EQ(effects.fadeTarget, 1);
        EXPECT_EQ(effects.fadeDuration, 1);
    }
}

}  // namespace
}  // namespace bex::test
