#include "arena/hall/CameraFlashes.h"

// Owner: flashes-fog.
namespace bex {

void CameraFlashes::DrawGlows() {}
bool CameraFlashes::DrawGlow(const Slot&) {
    return false;
}

}  // namespace bex
