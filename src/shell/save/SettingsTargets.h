#pragma once
#include <cstdint>

#include "shell/save/SystemSaveImage.h"

namespace bex {

// Where the settings record reaches objects that other parts of the game own: the pads, the
// camera, the sound layer, the match rules, the particles and the input devices' key
// assignments. Each owner replaces its stand-in here when it lands.

void ApplyPadButtonMapping(int pad, const PadMapping& mapping);
void ApplyCameraViewportReset();

// The sound layer's option-1 operation, which does nothing.
void ApplySoundOption(uint8_t value);
void ApplyBgmVolume(int level);
void ApplyVoiceVolume(int level);
void ApplySeVolume(int level);

// Sets or clears a bit of the match rules' first or second flag word.
void ApplyRuleFlag(uint32_t bit, bool on);
void ApplySecondRuleFlag(uint32_t bit, bool on);
void ApplyMatchSwitch(bool on);
void ApplyParticleSwitch(bool on);

// The in-game key assignments of input slots 0 to 3 and the two option words, to and from
// the image (its key records, `GameOptions` and `FeatureOffOptions`).
void StoreControlSetup(SystemSaveImage& image);
void LoadControlSetup(const SystemSaveImage& image);

}  // namespace bex
