#include "shell/save/SettingsTargets.h"

#include <algorithm>
#include <iterator>

#include "game/GameContext.h"

namespace bex {

void ApplyPadButtonMapping(int pad, const PadMapping& mapping) {
    Ctx().pads.Pad(pad).mapping = mapping;
}
void ApplyCameraViewportReset() {
    Ctx().camera.ResetViewports(0, 0);
}

// The sound mode option has no effect on this sound layer.
void ApplySoundOption(uint8_t) {}
void ApplyBgmVolume(int level) {
    Ctx().sound.SetBgmVolume(level);
}
void ApplyVoiceVolume(int level) {
    Ctx().sound.SetVoiceVolume(level);
}
void ApplySeVolume(int level) {
    Ctx().sound.SetSeVolume(level);
}

void ApplyRuleFlag(uint32_t, bool) {}
void ApplySecondRuleFlag(uint32_t, bool) {}
void ApplyMatchSwitch(bool) {}
void ApplyParticleSwitch(bool) {}

void StoreControlSetup(SystemSaveImage& image) {
    std::array<uint8_t, kControlSetupBytes> bytes{};
    Ctx().app.StoreControlSetup(bytes);
    for (int slot = 0; slot < kSavedPadCount; ++slot) {
        std::copy_n(bytes.begin() + slot * kKeyRecordSize, kKeyRecordSize,
                    image.keyRecords[slot].begin());
    }
    image.gameOptions = Ctx().app.flags.gameOptions;
    image.featureOffOptions = Ctx().app.flags.featureOffOptions;
}

void LoadControlSetup(const SystemSaveImage& image) {
    std::array<uint8_t, kControlSetupBytes> bytes{};
    for (int slot = 0; slot < kSavedPadCount; ++slot) {
        std::copy(image.keyRecords[slot].begin(), image.keyRecords[slot].end(),
                  bytes.begin() + slot * kKeyRecordSize);
    }
    Ctx().app.LoadControlSetup(bytes);
    Ctx().app.flags.gameOptions = image.gameOptions;
    Ctx().app.flags.featureOffOptions = image.featureOffOptions;
}

}  // namespace bex
