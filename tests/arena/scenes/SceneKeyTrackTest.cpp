/*
 * Checks how the scene key track resets the game's screen effects. The track is handed no effects
 * object and works on those of the running game, so an EngineGame has to exist first. The tests
 * put odd values into the effects, step the track with Apply and see which values were
 * overwritten.
 */
#include <gtest/gtest.h>

#include "arena/scenes/SceneKeyTrack.h"
#include "engine/EngineObjects.h"
#include "engine/EngineTestSupport.h"

namespace bex::test {
namespace {

// Sets values that differ from the zeros a reset writes, so an untouched field can be told from a
// reset one.
void Disturb(ScreenEffects& effects) {
    effects.afterimageLevel = 0.7f;
    effects.fadeTarget = 0.5f;
    effects.marginLeft = effects.marginRight = effects.marginTop = effects.marginBottom = 3.0f;
}

void ExpectEdgesZero(const ScreenEffects& effects) {
    EXPECT_EQ(effects.marginLeft, 0.0f);
    EXPECT_EQ(effects.marginRight, 0.0f);
    EXPECT_EQ(effects.marginTop, 0.0f);
    EXPECT_EQ(effects.marginBottom, 0.0f);
}

// A fresh track behaves as if it had just been started, so the first Apply clears the fade target
// in both runs. The second Apply leaves the fade alone but still zeroes the margins.
TEST(SceneKeyTrack, ResetsTheFadeOnlyOnTheFirstStepAfterAStart) {
    for (const bool started : {false, true}) {
        SCOPED_TRACE(started ? "after Start" : "before any Start");
        EngineGame game;
        ScreenEffects& effects = game.game->effects;
        SceneKeyTrack track;
        Disturb(effects);
        if (started) {
            track.Start();
            EXPECT_EQ(effects.afterimageLevel, 0.0f);
            EXPECT_EQ(effects.fadeTarget, 0.5f) << "Start sets the level only";
        }
        track.Apply();
        EXPECT_EQ(effects.fadeTarget, 0.0f);
        ExpectEdgesZero(effects);

        // Disturbed again, since the zeros left by the first step would hide whether the second
        // one resets anything.
        Disturb(effects);
        track.Apply();
        EXPECT_EQ(effects.fadeTarget, 0.5f);
        EXPECT_EQ(effects.afterimageLevel, 0.7f);
        ExpectEdgesZero(effects);
        EXPECT_EQ(track.ticks, 2u);
    }
}

TEST(SceneKeyTrack, ResetStartsAgainWithNoKeys) {
    EngineGame game;
    SceneKeyTrack track;
    track.keys.push_back({4, 1.0f});
    track.Apply();
    // Made non-zero again after the first step, so that the zero at the end can come only from the
    // Apply that follows Reset.
    game.game->effects.fadeTarget = 0.5f;
    track.Reset();
    EXPECT_TRUE(track.keys.empty());
    EXPECT_EQ(track.ticks, 0u);
    track.Apply();
    EXPECT_EQ(game.game->effects.fadeTarget, 0.0f);
}

}  // namespace
}  // namespace bex::test
