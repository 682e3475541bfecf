/*
 * Steps the timed part of the effects with Frame() and compares tint, afterimage level and style
 * with values worked out by hand. The fixture neither calls Create() nor composes a frame, so the
 * timers must run without the effects' device resources. A tint goes to its colour and back to
 * white, a fade raises the level over a set time, and a flash holds the level and then lets it
 * decay. Outside a flash the level also eases toward its base.
 */
#include <gtest/gtest.h>

#include "engine/scene/ScreenEffects.h"
#include "support/HeadlessGame.h"

namespace bex::test {
namespace {

class ScreenEffectsTimingTest : public ::testing::Test {
protected:
    ScreenEffects& Effects() { return game_.Game().effects; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Effects().Frame();
    }
    std::array<int, 3> Tint() {
        return {Effects().tintRed, Effects().tintGreen, Effects().tintBlue};
    }

    HeadlessGame game_;
};

TEST_F(ScreenEffectsTimingTest, TintGoesToItsColourAndBackToWhite) {
    Effects().Tint(255, 0, 0, 10, 20);
    struct Step {
        int frames;
        std::array<int, 3> colour;
    };
    // Frames counted from the tint.
    const Step steps[] = {{5, {255, 127, 127}},
                          {5, {255, 0, 0}},
                          {10, {255, 127, 127}},
                          {10, {255, 255, 255}},
                          {1, {255, 255, 255}}};
    int total = 0;
    // At frame 5 of 10 green has lost half of 255 and is cut to 127. At frame 20, ten of the 20
    // frames back have passed, which gives 127 again. The last step shows that the colour stays
    // white after the end.
    for (const Step& s : steps) {
        Frames(s.frames);
        total += s.frames;
        EXPECT_EQ(Tint(), s.colour) << "after " << total << " frames";
    }
}

TEST_F(ScreenEffectsTimingTest, ADarkerTintWinsWhileOneShowsAndZeroTimesDoNotDivide) {
    Effects().Tint(255, 0, 0, 10, 20);
    Frames(3);
    // The running target and the new colour combine to the smaller value in each channel: min(255,
    // 0), min(0, 0) and min(0, 255) give black.
    Effects().Tint(0, 0, 255, 10, 20);
    EXPECT_EQ(Effects().tintTargetRed, 0);
    EXPECT_EQ(Effects().tintTargetGreen, 0);
    EXPECT_EQ(Effects().tintTargetBlue, 0);
    // Once a tint is over, the next one takes its own colour.
    Frames(31);
    Effects().Tint(0, 0, 255, 10, 20);
    EXPECT_EQ(Effects().tintTargetRed, 0);
    EXPECT_EQ(Effects().tintTargetBlue, 255);

    Effects().Tint(0, 0, 0, 0, 0);
    Frames(1);
    EXPECT_EQ(Tint(), (std::array<int, 3>{255, 255, 255}));
    Effects().Tint(0, 100, 0, 0, 4);
    // With no time to reach the colour, the tint starts at it and is halfway back after 2 of 4
    // frames: 255 / 2 is cut to 127, and 100 + 155 / 2 to 177.
    Frames(2);
    EXPECT_EQ(Tint(), (std::array<int, 3>{127, 177, 127}));
    Effects().ResetTint();
    EXPECT_EQ(Tint(), (std::array<int, 3>{255, 255, 255}));
}

TEST_F(ScreenEffectsTimingTest, LevelEasesTowardItsBase) {
    Effects().afterimageLevel = 0.5f;
    Effects().baseLevel = 0.0f;
    Frames(1);
    // One frame covers a tenth of the way to the base: 0.5 - 0.05 = 0.45.
    EXPECT_FLOAT_EQ(Effects().afterimageLevel, 0.45f);
    EXPECT_EQ(Effects().afterimageStyle, ScreenEffects::kAfterimageAlpha);
}

TEST_F(ScreenEffectsTimingTest, FadeToRunsItsDurationAndIgnoresLowerTargets) {
    Effects().FadeTo(0.8f, 10);  // c = 2 per frame: five frames
    Frames(1);
    // The timed value, then one easing step toward base 0.
    EXPECT_FLOAT_EQ(Effects().afterimageLevel, 0.8f * 0.2f * 0.9f);
    // A weaker fade must not disturb the running one, so the first still ends after four more
    // frames.
    Effects().FadeTo(0.3f, 4);
    EXPECT_FLOAT_EQ(Effects().fadeTarget, 0.8f);
    Frames(4);
    // A fade that has run out leaves -1, while ResetFade() leaves 0. The level ends at the full
    // 0.8 after one easing step: 0.8 * 0.9 = 0.72.
    EXPECT_EQ(Effects().fadeDuration, -1.0f);
    EXPECT_EQ(Effects().fadeTarget, 0.0f);
    EXPECT_FLOAT_EQ(Effects().afterimageLevel, 0.72f);

    Effects().ResetFade();
    EXPECT_EQ(Effects().afterimageLevel, 0.0f);
    EXPECT_EQ(Effects().fadeDuration, 0.0f);
}

TEST_F(ScreenEffectsTimingTest, FlashHoldsAdditiveThenDecaysToZeroWithoutRisingOrDividingByZero) {
    game_.Game().frame.delta = 1.0f;
    Effects().afterimageLevel = 0.0f;
    Effects().Flash(1.0f, 4, 7);
    // The hold of 4 falls by 2 a frame, so two frames use it up while the level is still full.
    Frames(2);
    EXPECT_FLOAT_EQ(Effects().afterimageLevel, 1.0f);
    EXPECT_EQ(Effects().afterimageStyle, ScreenEffects::kAfterimageAdditive);
    float previous = Effects().afterimageLevel;
    // decay 7 -> 5, 3, 1, -1: each step may only lower the level, and it ends at 0.
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        EXPECT_LE(Effects().afterimageLevel, previous);
        EXPECT_GE(Effects().afterimageLevel, 0.0f);
        previous = Effects().afterimageLevel;
    }
    EXPECT_EQ(Effects().afterimageLevel, 0.0f);

    // A decay that lands exactly on 0 (0 / 0 for a level of 0).
    for (float level : {0.6f, 0.0f}) {
        Effects().afterimageLevel = level;
        // The timers are set directly: with no hold, a decay of 2 falls to exactly 0 in a single
        // frame.
        Effects().holdTime = 0.0f;
        Effects().decayTime = 2.0f;
        Frames(1);
        EXPECT_EQ(Effects().afterimageLevel, 0.0f);
    }
    // One more frame passes after the decay before the style is expected to be alpha again.
    Frames(1);
    EXPECT_EQ(Effects().afterimageStyle, ScreenEffects::kAfterimageAlpha);
}

}  // namespace
}  // namespace bex::test
