#include "arena/hall/CameraFlashes.h"

namespace bex {

// Placeholders until the flashes are built: the presets are kept, nothing flashes.
void CameraFlashes::Reset() {
    preset = 0;
    burstPreset = 0;
}

void CameraFlashes::SetPreset(int newPreset) {
    preset = newPreset;
}

void CameraFlashes::SetBurst(int newPreset) {
    burstPreset = newPreset;
}

}  // namespace bex
