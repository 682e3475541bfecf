#include <gtest/gtest.h>

#include <set>

#include "common/GameRandom.h"
#include "frontend/demo/DemoRotation.h"

namespace bex::test {
namespace {

// Over eight demos every preset plays once, whatever the generator repeats; the round then
// starts afresh, so the ninth may be the eighth again.
TEST(DemoRotation, EveryPresetPlaysOnceARoundAndTheNextRoundMayRepeatTheLast) {
    DemoRotation rotation;
    GameRandom random;
    // Draws repeat presets already played; 8 + 3 and 16 + 5 name presets 3 and 5.
    random.Script({3, 3, 11, 5, 21, 0, 8, 7, 1, 6, 6, 2, 14, 4});
    const std::vector<int> expected = {3, 5, 0, 7, 1, 6, 2, 4};
    std::vector<int> round;
    for (int demo = 0; demo < 8; ++demo)
        round.push_back(rotation.Choose(random));
    EXPECT_EQ(round, expected);
    EXPECT_EQ(random.ScriptedLeft(), 0u);
    EXPECT_EQ(rotation.count, 0);
    EXPECT_EQ(rotation.played, (std::array<uint8_t, 8>{}));
    random.Script({12});
    EXPECT_EQ(rotation.Choose(random), 4) << "the ninth repeats the eighth";
    EXPECT_EQ(rotation.count, 1);

    // The game's own sequence also gives every preset once per round.
    for (int r = 0; r < 3; ++r) {
        std::set<int> seen;
        DemoRotation fresh;
        for (int demo = 0; demo < 8; ++demo)
            seen.insert(fresh.Choose(random));
        EXPECT_EQ(seen.size(), 8u);
    }
}

}  // namespace
}  // namespace bex::test
