/*
 * Moves the control setup between the system save image and the running game, the key records
 * living in one static array here and the two option words in the app's flags.
 */
#include "shell/SettingsTargets.h"

#include <algorithm>
#include <iterator>

#include "shell/GameContext.h"

namespace bex {

namespace {

// Stand-in for the input devices' in-game records of slots 0 to 3: the default assignment
// (controller 1, arrows, S A D C W E RETURN, controller buttons 1 to 7).
std::array<KeyRecord, kSavedPadCount>& KeyRecords() {
    // Built on the first call and shared from then on; returning a reference lets LoadControlSetup
    // overwrite the same records that StoreControlSetup copies out.
    static std::array<KeyRecord, kSavedPadCount> records = [] {
        KeyRecord preset{};
        const uint8_t head[] = {1, 203, 205, 200, 208, 31, 30, 32, 46, 17, 18, 28};
        std::copy(std::begin(head), std::end(head), preset.begin());
        // Fills bytes 21 to 27 with 1 to 7.
        for (uint8_t i = 0; i < 7; ++i)
            preset[21 + i] = static_cast<uint8_t>(i + 1);
        std::array<KeyRecord, kSavedPadCount> all;
        all.fill(preset);
        // Set after the fill, so that slot 0 alone differs from the preset.
        all[0][37] = 1;
        return all;
    }();
    return records;
}

}  // namespace

void ApplyPadButtonMapping(int, const PadMapping&) {}
void ApplyCameraViewportReset() {}

void ApplySoundOption(uint8_t) {}
void ApplyBgmVolume(int) {}
void ApplyVoiceVolume(int) {}
void ApplySeVolume(int) {}

void ApplyRuleFlag(uint32_t, bool) {}
void ApplySecondRuleFlag(uint32_t, bool) {}
void ApplyMatchSwitch(bool) {}
void ApplyParticleSwitch(bool) {}

void StoreControlSetup(SystemSaveImage& image) {
    image.keyRecords = KeyRecords();
    image.gameOptions = Ctx().app.flags.gameOptions;
    image.featureOffOptions = Ctx().app.flags.featureOffOptions;
}

void LoadControlSetup(const SystemSaveImage& image) {
    KeyRecords() = image.keyRecords;
    Ctx().app.flags.gameOptions = image.gameOptions;
    Ctx().app.flags.featureOffOptions = image.featureOffOptions;
}

}  // namespace bex
