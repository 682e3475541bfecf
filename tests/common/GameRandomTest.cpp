/*
 * Checks that GameRandom gives a fixed sequence and that Skip leaves it where the same number of
 * Next calls would, scripted values included.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/GameRandom.h"

namespace bex {

TEST(GameRandom, FollowsTheRuntimeSequence) {
    GameRandom random;
    // The Microsoft C runtime's rand() begins with these five values when seeded with 1.
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int value : expected)
        EXPECT_EQ(random.Next(), value);
    random.Reset();
    EXPECT_EQ(random.Next(), 41);
}

TEST(GameRandom, SkipLandsWhereTheSameNumberOfDrawsWould) {
    struct Case {
        int drawnBefore;
        uint32_t skipped;
        std::vector<int> scripted;
    };
    // {0, 2, {7, 8, 9}} stops inside the script with one value left; {0, 6, {7, 8}} uses up both
    // values and skips four more draws.
    const Case cases[] = {
        {0, 0, {}},    {0, 1, {}},     {3, 2, {}},        {1, 3, {}},     {5, 255, {}},
        {2, 4097, {}}, {0, 70001, {}}, {0, 2, {7, 8, 9}}, {4, 3, {7, 8}}, {0, 6, {7, 8}},
    };
    for (const Case& c : cases) {
        GameRandom drawn;
        GameRandom skipped;
        for (int i = 0; i < c.drawnBefore; ++i) {
            drawn.Next();
            skipped.Next();
        }
        drawn.Script(c.scripted);
        skipped.Script(c.scripted);
        for (uint32_t i = 0; i < c.skipped; ++i)
            drawn.Next();
        skipped.Skip(c.skipped);
        EXPECT_EQ(skipped.State(), drawn.State()) << c.drawnBefore << " then " << c.skipped;
        EXPECT_EQ(skipped.ScriptedLeft(), drawn.ScriptedLeft()) << c.skipped;
        // Next changes both generators, so it comes after the State and ScriptedLeft checks.
        EXPECT_EQ(skipped.Next(), drawn.Next()) << c.drawnBefore << " then " << c.skipped;
    }
}

TEST(GameRandom, SkippingTheWholePeriodComesBackToTheStart) {
    // The sequence repeats after 2^32 draws: the highest jump is as exact as the lowest.
    GameRandom random;
    random.Next();
    const uint32_t start = random.State();
    // A uint32_t can't hold 2^32, so the period is covered by two skips of 2^31, and then by 2^32
    // - 1 and one draw.
    random.Skip(0x80000000u);
    EXPECT_NE(random.State(), start);
    random.Skip(0x80000000u);
    EXPECT_EQ(random.State(), start);
    random.Skip(0xFFFFFFFFu);
    random.Next();
    EXPECT_EQ(random.State(), start);
}

}  // namespace bex
