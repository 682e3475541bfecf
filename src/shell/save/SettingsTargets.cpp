/*
 * Connects the settings record and the save image to the live objects: pads, camera, sound and the
 * application's control setup. SettingsRecord::Apply calls the Apply functions, while the control
 * setup has its own store and load pair, which Apply does not call.
 */
#include "shell/save/SettingsTargets.h"

#include <algorithm>
#include <iterator>

#include "engine/EngineObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

void ApplyPadButtonMapping(int pad, const PadMapping& mapping) {
    Shell().pads.Pad(pad).mapping = mapping;
}
void ApplyCameraViewportReset() {
    Engine().camera.ResetViewports(0, 0);
}

// The sound mode option has no effect on this sound layer.
void ApplySoundOption(uint8_t) {}
void ApplyBgmVolume(int level) {
    Shell().sound.SetBgmVolume(level);
}
void ApplyVoiceVolume(int level) {
    Shell().sound.SetVoiceVolume(level);
}
void ApplySeVolume(int level) {
    Shell().sound.SetSeVolume(level);
}

void ApplyRuleFlag(uint32_t, bool) {}
void ApplySecondRuleFlag(uint32_t, bool) {}
void ApplyMatchSwitch(bool) {}
void ApplyParticleSwitch(bool) {}

void StoreControlSetup(SystemSaveImage& image) {
    std::array<uint8_t, kControlSetupBytes> bytes{};
    Shell().app.StoreControlSetup(bytes);
    // The application hands over one flat block, cut here into a record per pad: slot 2 starts at
    // 2 * kKeyRecordSize. LoadControlSetup joins them in the same order, so both must change
    // together.
    for (int slot = 0; slot < kSavedPadCount; ++slot) {
        std::copy_n(bytes.begin() + slot * kKeyRecordSize, kKeyRecordSize,
                    image.keyRecords[slot].begin());
    }
    image.gameOptions = Shell().app.flags.gameOptions;
    image.featureOffOptions = Shell().app.flags.featureOffOptions;
}

void LoadControlSetup(const SystemSaveImage& image) {
    // Starts zeroed, so any byte no record covers reaches the application as 0.
    std::array<uint8_t, kControlSetupBytes> bytes{};
    for (int slot = 0; slot < kSavedPadCount; ++slot) {
        std::copy(image.keyRecords[slot].begin(), image.keyRecords[slot].end(),
                  bytes.begin() + slot * kKeyRecordSize);
    }
    Shell().app.LoadControlSetup(bytes);
    Shell().app.flags.gameOptions = image.gameOptions;
    Shell().app.flags.featureOffOptions = image.featureOffOptions;
}

}  // namespace bex
