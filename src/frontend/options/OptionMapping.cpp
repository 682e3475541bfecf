/*
 * Translates between the game's option flags and the values that the options pages show and
 * change. ReadOptions copies the two flag words and derives the three detail levels; ChangeValue
 * and the default methods then edit those copies, and WriteOptions turns the levels back into bits
 * and merges them into the game's flags. Volumes are the exception: they reach the sound manager
 * as soon as they change. Many bits mean Off when set, so turning an option on clears its bit.
 */
#include <algorithm>

#include "common/OptionFlags.h"
#include "frontend/FrontendObjects.h"
#include "frontend/options/OptionsScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace GameOption;

// Cleared together for the high hall. The camera flash bit is not among them, because in that hall
// the flashes are the player's own choice.
constexpr uint32_t kHallBits = kCrowdBlocksHidden | kCrowdGroupsHidden | kCeilingHidden |
                               kLightRigHidden | kVideoWallFrameHidden | kStandsHidden;
// The bits of each word that the pages own; the others belong to the rest of the game.
constexpr uint32_t kWord1Bits = 0xFFFE;
// Specular is included although no row changes it: WriteOptions clears it in the copy, and the
// merge carries that into the game's flags.
constexpr uint32_t kWord2Bits = FeatureOff::kLighting | FeatureOff::kSpecular | FeatureOff::kFog;
constexpr int kChangeSe = 62;
constexpr int kSoundVolumeSe = 30;
constexpr int kVoiceVolumeSe = 127;

// Page 2's first six rows, by row.
constexpr int kPage2Bytes[6] = {Option::kRuleBit4,     Option::kRuleBit2,  Option::kRuleBit8,
                                Option::kRuleBit10000, Option::kParticles, Option::kRuleBit10};

void SetBit(uint32_t& word, uint32_t bit, bool on) {
    word = on ? word | bit : word & ~bit;
}

void ApplyVolumes(const std::array<uint8_t, kOptionCount>& bytes) {
    SoundManager& sound = Shell().sound;
    sound.SetBgmVolume(bytes[Option::kMusicVolume]);
    sound.SetVoiceVolume(bytes[Option::kVoiceVolume]);
    sound.SetSeVolume(bytes[Option::kSeVolume]);
}

// Left gives On, right gives Off; true when the value changed.
bool ChangeOnOffByte(uint8_t& value, bool left) {
    const uint8_t now = left ? 1 : 0;
    const bool changed = value != now;
    value = now;
    return changed;
}
// The same for a bit that means Off when set.
bool ChangeOffBit(uint32_t& word, uint32_t bit, bool left) {
    const uint32_t before = word;
    // Left means On, and these bits mean Off, hence the negation.
    SetBit(word, bit, !left);
    return word != before;
}
// Moves a value one step within 0..high and returns false at either end, so no change sound plays
// there. The sum is an int, so a byte at 0 stepped left becomes -1 and is clamped to 0, not
// wrapped to 255.
template <class T>
bool Step(T& value, bool left, int high) {
    const int next = std::clamp(value + (left ? -1 : 1), 0, high);
    const bool changed = next != value;
    value = static_cast<T>(next);
    return changed;
}

}  // namespace

void OptionsScreen::ReadOptions() {
    ApplyVolumes(optionBytes);
    const OptionFlags& flags = Shell().app.flags;
    optionWord1 = flags.gameOptions;
    optionWord2 = flags.featureOffOptions;
    const uint32_t w = optionWord1;
    // If both detail bits are set, the first one wins and the level is low; with neither set it is
    // high.
    superstarLevel = (w & kPerformerDetail1) ? kLow : (w & kPerformerDetail2) ? kMiddle : kHigh;
    textureLevel = (w & kTextureQuality1) ? kLow : (w & kTextureQuality2) ? kMiddle : kHigh;
    // The hall counts as reduced only when both crowd bits are set; one alone still reads as high.
    // The light rig bit then separates low from middle. Flashes are switched off in the copy, and
    // the game's flags keep their state until WriteOptions.
    if ((w & kCrowdBlocksHidden) && (w & kCrowdGroupsHidden)) {
        optionWord1 |= kCameraFlashesOff;
        hallLevel = (w & kLightRigHidden) ? kLow : kMiddle;
    } else {
        hallLevel = kHigh;
    }
    optionWord2 &= ~FeatureOff::kSpecular;
    backgroundMovies = (optionWord1 & kBackgroundMoviesOff) ? 0 : 1;
}

// Rebuilds the bits from the levels, so the levels decide and earlier detail bits in the copy are
// overwritten.
void OptionsScreen::WriteOptions() {
    ApplyVolumes(optionBytes);
    uint32_t& w = optionWord1;
    SetBit(w, kPerformerDetail1, superstarLevel == kLow);
    SetBit(w, kPerformerDetail2, superstarLevel == kMiddle);
    SetBit(w, kTextureQuality1, textureLevel == kLow);
    SetBit(w, kTextureQuality2, textureLevel == kMiddle);
    if (hallLevel == kLow) {
        // The three hall cases all clear the video wall frame bit; low hides the ceiling, light
        // rig and stands as well as the crowd, while middle hides the crowd alone. Both switch the
        // camera flashes off.
        w = (w & ~kVideoWallFrameHidden) | kCrowdBlocksHidden | kCrowdGroupsHidden |
            kCeilingHidden | kLightRigHidden | kStandsHidden | kCameraFlashesOff;
    } else if (hallLevel == kMiddle) {
        w = (w & ~(kCeilingHidden | kLightRigHidden | kVideoWallFrameHidden | kStandsHidden)) |
            kCrowdBlocksHidden | kCrowdGroupsHidden | kCameraFlashesOff;
    } else {
        w &= ~kHallBits;
    }
    optionWord2 &= ~FeatureOff::kSpecular;
    OptionFlags& flags = Shell().app.flags;
    // Takes only the owned bits from the copy. With 0x10001 in the game and 0x0006 in the copy the
    // result is 0x10007: bits 0 and 16 survive.
    flags.gameOptions = (flags.gameOptions & ~kWord1Bits) | (w & kWord1Bits);
    flags.featureOffOptions = (flags.featureOffOptions & ~kWord2Bits) | (optionWord2 & kWord2Bits);
    const bool moviesOn = (w & kBackgroundMoviesOff) == 0;
    Shell().movieLayer.SetBackgroundMovies(moviesOn);
    backgroundMovies = moviesOn ? 1 : 0;
}

// Applies a left or right press to the current row of the open page. Left lowers a level but
// switches an On/Off row on. Rows that report a change share one sound at the end; the volume rows
// return before it.
void OptionsScreen::ChangeValue() {
    const int8_t direction = Frontend().menuInput.menuDirection[static_cast<size_t>(activePad & 3)];
    if (direction != MenuInput::kLeft && direction != MenuInput::kRight) return;
    const bool left = direction == MenuInput::kLeft;
    SoundManager& sound = Shell().sound;
    bool changed = false;
    if (openPage == kGamePage) {
        switch (row) {
            case 0:
                changed = Step(optionBytes[Option::kDifficulty], left, kMaxDifficulty);
                break;
            case 1:
                changed = ChangeOnOffByte(optionBytes[Option::kSecondRuleBit8000], left);
                break;
            case 2:
                changed = ChangeOffBit(optionWord1, kBackgroundMoviesOff, left);
                break;
            case 3:
                Step(optionBytes[Option::kMusicVolume], left, kMaxVolumeLevel);
                // Set at once, so the playing music itself lets the player judge the level.
                sound.SetBgmVolume(optionBytes[Option::kMusicVolume]);
                return;
            case 4:
                Step(optionBytes[Option::kSeVolume], left, kMaxVolumeLevel);
                // The volume is set before the sample plays, so the sample is heard at the new
                // level. It plays even at the end of the range, where the value no longer moves.
                sound.SetSeVolume(optionBytes[Option::kSeVolume]);
                sound.PlaySe(kSoundVolumeSe, 0, false);
                return;
            case 5:
                Step(optionBytes[Option::kVoiceVolume], left, kMaxVolumeLevel);
                sound.SetVoiceVolume(optionBytes[Option::kVoiceVolume]);
                sound.PlaySe(kVoiceVolumeSe, 0, false);
                return;
            default:
                return;
        }
    } else if (openPage == kGraphicPage1) {
        if (row >= 0 && row < 6) {
            // The first six rows are bytes looked up through kPage2Bytes; rows 6 and 7 are bits
            // that mean Off.
            changed = ChangeOnOffByte(optionBytes[static_cast<size_t>(kPage2Bytes[row])], left);
        } else if (row == 6) {
            changed = ChangeOffBit(optionWord1, kFireworksOff, left);
        } else if (row == 7) {
            changed = ChangeOffBit(optionWord1, kSpotLightsOff, left);
        }
    } else if (openPage == kGraphicPage2) {
        switch (row) {
            case 0:
                changed = Step(hallLevel, left, kHigh);
                // Low and middle halls have no camera flashes.
                if (changed && hallLevel < kHigh) optionWord1 |= kCameraFlashesOff;
                break;
            case 1:
                changed = Step(textureLevel, left, kHigh);
                break;
            case 2:
                changed = Step(superstarLevel, left, kHigh);
                break;
            case 3:
                changed = ChangeOffBit(optionWord1, kEntranceMoviesOff, left);
                break;
            case 4:
                changed = ChangeOffBit(optionWord2, FeatureOff::kLighting, left);
                break;
            case 5:
                changed = ChangeOffBit(optionWord2, FeatureOff::kFog, left);
                break;
            case 6:
                // The flashes can be switched only in the high hall. Raising the hall back to high
                // leaves them off until this row turns them on.
                if (hallLevel == kHigh)
                    changed = ChangeOffBit(optionWord1, kCameraFlashesOff, left);
                break;
            default:
                break;
        }
    }
    if (changed) sound.PlaySe(kChangeSe, 0, false);
}

// Resets the page's copies; the flags wait for WriteOptions, but the volumes are applied here and
// heard immediately.
void OptionsScreen::DefaultGamePage() {
    optionBytes[Option::kDifficulty] = 1;
    optionBytes[Option::kSecondRuleBit8000] = 1;
    optionWord1 &= ~kBackgroundMoviesOff;
    backgroundMovies = 1;
    for (int volume : {Option::kMusicVolume, Option::kSeVolume, Option::kVoiceVolume})
        optionBytes[static_cast<size_t>(volume)] = kMaxVolumeLevel;
    ApplyVolumes(optionBytes);
}

void OptionsScreen::DefaultGraphicPage1() {
    for (int byte : kPage2Bytes)
        optionBytes[static_cast<size_t>(byte)] = 1;
    optionWord1 &= ~(kFireworksOff | kSpotLightsOff);
}

// Clears the flash bit together with raising the hall to high, the one level that allows flashes.
void OptionsScreen::DefaultGraphicPage2() {
    optionWord1 &= ~(kEntranceMoviesOff | kCameraFlashesOff);
    optionWord2 &= ~(FeatureOff::kLighting | FeatureOff::kFog);
    hallLevel = textureLevel = superstarLevel = kHigh;
}

// Gives the last row as a zero-based index, so these numbers must follow the rows that ChangeValue
// handles: 7 stands for six bytes and two bits, and 10 for the eleven key rows.
int OptionsScreen::LastRow(int8_t page) {
    switch (page) {
        case kGamePage:
            return 5;
        case kGraphicPage1:
            return 7;
        case kGraphicPage2:
            return 6;
        case kControllerPage:
            return 10;
        case kSavePage:
            return 1;
        default:
            return 0;
    }
}

}  // namespace bex
