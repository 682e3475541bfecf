#include "arena/hall/CameraFlashes.h"

namespace bex {

// Placeholder until the flashes are built: the preset is kept, nothing flashes.
void CameraFlashes::SetBurst(int preset) {
    burstPreset = preset;
}

}  // namespace bex
