/*
 * Checks the option pages for game, sound and graphics: how a value changes, which sound answers
 * it, and when it reaches the rest of the game. The page edits copies: bytes, two option words and
 * a few levels. ReadOptions and WriteOptions carry the words and levels from and to the app's
 * flags, packing each level into bits, and a confirm puts the bytes into the settings record.
 * Volumes are the exception, as they are heard while being changed, so a cancel has to set them
 * back. Pages are opened by an index from 0.
 */
#include <gtest/gtest.h>

#include "common/OptionFlags.h"
#include "frontend/options/OptionsFixture.h"
#include "frontend/text/MenuTextRenderer.h"

namespace bex::test {
namespace {

using namespace GameOption;

class OptionPagesTest : public OptionsFixture {
protected:
    // The flags outside the page, which WriteOptions fills and ReadOptions reads.
    OptionFlags& Flags() { return W().Game().app.flags; }
    // One left or right on the row of the open page, as the menu input gives it.
    void Change(int8_t row, int8_t direction) {
        // The row is set directly, without moving the cursor, so no cursor sound mixes with the
        // effects a test looks at.
        Options().row = row;
        W().Game().menuInput.menuDirection[static_cast<size_t>(Options().activePad)] = direction;
        Options().ChangeValue();
    }
    // Takes the effects as it reads them, so a second call gives just what was played since.
    std::vector<int> Effects() { return W().TakeEffectRows(); }
};

TEST_F(OptionPagesTest, HallLevelsEncodeIntoWordOneAndDecodeBack) {
    OpenPage(2);
    struct Case {
        int8_t level;
        // Bits that must be on and bits that must be off after writing the level.
        uint32_t set, clear;
    };
    // The six bits that hide parts of the hall. The highest level must clear them all.
    const uint32_t hall = kCrowdBlocksHidden | kCrowdGroupsHidden | kCeilingHidden |
                          kLightRigHidden | kVideoWallFrameHidden | kStandsHidden;
    // The lowest level hides the crowd, ceiling, light rig and stands but leaves the video wall
    // frame. The middle one hides the crowd alone, and both turn the camera flash off.
    const Case cases[] = {
        {0,
         kCrowdBlocksHidden | kCrowdGroupsHidden | kCeilingHidden | kLightRigHidden |
             kStandsHidden | kCameraFlashesOff,
         kVideoWallFrameHidden},
        {1, kCrowdBlocksHidden | kCrowdGroupsHidden | kCameraFlashesOff,
         kCeilingHidden | kLightRigHidden | kVideoWallFrameHidden | kStandsHidden},
        {2, 0, hall},
    };
    for (const Case& c : cases) {
        // Starting from all bits clear and from all bits set shows that a level writes its bits
        // both ways. Level 1 must set the crowd bits in the first pass and clear the ceiling bit
        // in the second.
        for (uint32_t before : {0u, 0xFFFFFFFFu}) {
            SCOPED_TRACE(testing::Message() << "level " << int(c.level) << " from " << before);
            Options().optionWord1 = before;
            Options().hallLevel = c.level;
            Options().WriteOptions();
            EXPECT_EQ(Flags().gameOptions & c.set, c.set);
            EXPECT_EQ(Flags().gameOptions & c.clear, 0u);
            // Level 2 leaves the camera flash as it was.
            if (c.level == 2) {
                EXPECT_EQ(Flags().gameOptions & kCameraFlashesOff, before & kCameraFlashesOff);
            }
            // No level has the value -1, so a match afterwards must come from decoding the word.
            Options().hallLevel = -1;
            Options().ReadOptions();
            EXPECT_EQ(Options().hallLevel, c.level);
        }
    }
    // Superstar and texture levels by their two bits each.
    for (int8_t level = 0; level <= 2; ++level) {
        Options().superstarLevel = level;
        Options().textureLevel = level;
        Options().WriteOptions();
        Options().ReadOptions();
        EXPECT_EQ(Options().superstarLevel, level);
        EXPECT_EQ(Options().textureLevel, level);
    }
}

TEST_F(OptionPagesTest, ReadingAndWritingClearTheSpecularBitOfWordTwo) {
    OpenPage(2);
    Flags().featureOffOptions = FeatureOff::kSpecular | FeatureOff::kFog;
    // Of the two bits set, the read drops the specular one and keeps fog, so it does not clear the
    // whole word.
    Options().ReadOptions();
    EXPECT_EQ(Options().optionWord2, FeatureOff::kFog);
    // Put back by hand, as the read has just removed it; the write must drop it again.
    Options().optionWord2 |= FeatureOff::kSpecular;
    Options().WriteOptions();
    EXPECT_EQ(Flags().featureOffOptions, FeatureOff::kFog);
}

TEST_F(OptionPagesTest, MiddleHallTurnsTheCameraFlashOffAndLocksItUntilHigh) {
    OpenPage(2);
    // These two checks fix the starting point: the flash must be on, or turning it off would prove
    // nothing.
    ASSERT_EQ(Options().hallLevel, OptionsScreen::kHigh);
    ASSERT_EQ(Options().optionWord1 & kCameraFlashesOff, 0u);
    W().TakeSoundRequests();
    Change(0, MenuInput::kLeft);
    EXPECT_EQ(Options().hallLevel, OptionsScreen::kMiddle);
    EXPECT_NE(Options().optionWord1 & kCameraFlashesOff, 0u);
    EXPECT_EQ(Effects(), std::vector<int>{62});
    // Locked: neither direction changes it, and nothing plays.
    Change(6, MenuInput::kLeft);
    EXPECT_NE(Options().optionWord1 & kCameraFlashesOff, 0u);
    EXPECT_TRUE(Effects().empty());
    // Drawn red.
    Options().DrawOptionValues();
    const MenuTextRenderer& text = *W().Menu().textRenderer;
    bool red = false;
    // The batch holds several vertices for a character, so the loop covers count times that
    // number. One red vertex is enough.
    for (uint32_t v = 0; v < text.count * MenuTextRenderer::kVerticesPerCharacter; ++v)
        red = red || text.batch[v].colour == 0xFFFF0000u;
    EXPECT_TRUE(red);
    // High again leaves it off until the player turns it on.
    Change(0, MenuInput::kRight);
    EXPECT_EQ(Options().hallLevel, OptionsScreen::kHigh);
    EXPECT_NE(Options().optionWord1 & kCameraFlashesOff, 0u);
    // The same step that did nothing on the middle level works again on the high one.
    Change(6, MenuInput::kLeft);
    EXPECT_EQ(Options().optionWord1 & kCameraFlashesOff, 0u);
}

// Difficulty runs from 0 to 2 and the volumes from 0 to 15; a step past either end leaves the
// value where it is.
TEST_F(OptionPagesTest, ValuesStayInTheirRangesWithTheirSounds) {
    OpenPage(0);
    struct Case {
        int8_t row;
        int option;
        uint8_t start;
        int8_t direction;
        uint8_t end;
        std::vector<int> effects;
    };
    // Difficulty plays 62 only when it changes. Effect and voice volume play 30 and 127 even at
    // the end of the range, so the player can hear the level; music volume plays nothing, since
    // the music itself is heard.
    const Case cases[] = {
        {0, Option::kDifficulty, 2, MenuInput::kRight, 2, {}},
        {0, Option::kDifficulty, 0, MenuInput::kLeft, 0, {}},
        {0, Option::kDifficulty, 1, MenuInput::kRight, 2, {62}},
        {3, Option::kMusicVolume, 15, MenuInput::kRight, 15, {}},
        {3, Option::kMusicVolume, 7, MenuInput::kLeft, 6, {}},
        {4, Option::kSeVolume, 0, MenuInput::kLeft, 0, {30}},
        {4, Option::kSeVolume, 14, MenuInput::kRight, 15, {30}},
        {5, Option::kVoiceVolume, 15, MenuInput::kRight, 15, {127}},
        {5, Option::kVoiceVolume, 1, MenuInput::kLeft, 0, {127}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << int(c.row) << " from " << int(c.start));
        // The start value goes straight into the byte, so each case is independent of the last.
        Options().optionBytes[static_cast<size_t>(c.option)] = c.start;
        W().TakeSoundRequests();
        Change(c.row, c.direction);
        EXPECT_EQ(Options().optionBytes[static_cast<size_t>(c.option)], c.end);
        EXPECT_EQ(Effects(), c.effects);
    }
    // The volumes take effect at once.
    EXPECT_EQ(W().Game().sound.MusicLevel(), 6);
    EXPECT_EQ(W().Game().sound.EffectLevel(), 15);
    EXPECT_EQ(W().Game().sound.VoiceLevel(), 0);
}

// The page has rows 0 to 7 and the cursor wraps at both ends.
TEST_F(OptionPagesTest, UpFromTheFirstRowOfPageTwoGoesToTheLast) {
    OpenPage(1);
    ASSERT_EQ(Options().row, 0);
    MoveRow(MenuButton::kUp);
    EXPECT_EQ(Options().row, 7);
    EXPECT_TRUE(Has(TakeEffects(), Cue(17)));
    MoveRow(MenuButton::kDown);
    EXPECT_EQ(Options().row, 0);
}

TEST_F(OptionPagesTest, ConfirmOnPageOneStoresTheBytesOnlyChangedWhenTheyDiffer) {
    for (bool change : {false, true}) {
        SCOPED_TRACE(change);
        Restart();
        OpenPage(0);
        SettingsRecord& settings = W().Game().settings;
        // Clears the mark, so that what Changed() says later is due to this confirm alone.
        settings.ClearChanged();
        if (change) {
            W().Press(MenuButton::kLeft);
            W().Frame();
            // One left takes difficulty from its stored 1 to 0.
            ASSERT_EQ(Options().optionBytes[Option::kDifficulty], 0);
        }
        W().Press(MenuButton::kConfirm);
        W().Frame();
        EXPECT_EQ(Options().openPage, OptionsScreen::kNoPage);
        EXPECT_TRUE(Has(TakeEffects(), Cue(19)));
        // Confirming equal bytes must not mark the record as changed, though the page closes with
        // the same cue either way.
        EXPECT_EQ(settings.Changed(), change);
        EXPECT_EQ(settings.Image().options[Option::kDifficulty], change ? 0 : 1);
    }
}

TEST_F(OptionPagesTest, CancelOnPageOneRestoresTheStoredVolumesAtOnce) {
    OpenPage(0);
    // Music down three times.
    MoveRow(MenuButton::kDown);
    MoveRow(MenuButton::kDown);
    MoveRow(MenuButton::kDown);
    ASSERT_EQ(Options().row, 3);
    for (int i = 0; i < 3; ++i) {
        W().Press(MenuButton::kLeft);
        W().RunFrames(2);
    }
    // Three steps down from 15, already in effect before a confirm.
    EXPECT_EQ(W().Game().sound.MusicLevel(), 12);
    W().Press(MenuButton::kCancel);
    W().Frame();
    EXPECT_EQ(W().Game().sound.MusicLevel(), 15);
    EXPECT_EQ(Options().optionBytes[Option::kMusicVolume], 15);
    EXPECT_EQ(Options().openPage, OptionsScreen::kNoPage);
    EXPECT_TRUE(Has(TakeEffects(), Cue(11)));
    // The stored byte was not touched by the changes, which is why the cancel can restore from it.
    EXPECT_EQ(W().Game().settings.Image().options[Option::kMusicVolume], 15);
}

TEST_F(OptionPagesTest, StartSetsThePageDefaultsAndKeepsItOpen) {
    OpenPage(2);
    // The level and both words are moved off their defaults, so that each one has something to
    // reset.
    Options().hallLevel = OptionsScreen::kLow;
    Options().optionWord2 = FeatureOff::kFog | FeatureOff::kLighting;
    Options().optionWord1 = kEntranceMoviesOff | kCameraFlashesOff;
    W().Press(MenuButton::kStart);
    W().Frame();
    // Unlike confirm and cancel, Start leaves the page open, and the defaults are then in its own
    // copies.
    EXPECT_EQ(Options().openPage, OptionsScreen::kGraphicPage2);
    EXPECT_EQ(Options().hallLevel, OptionsScreen::kHigh);
    EXPECT_EQ(Options().optionWord2, 0u);
    EXPECT_EQ(Options().optionWord1, 0u);
}

}  // namespace
}  // namespace bex::test
