#include "arena/hall/LightRig.h"

namespace bex {

LightRig::LightRig() = default;

bool LightRig::Init() {
    return true;
}

bool LightRig::LoadLights(int, int) {
    return true;
}

void LightRig::ReleaseLights() {}
void LightRig::Draw(bool) {}
void LightRig::DrawLamps() {}
void LightRig::DrawRays() {}
void LightRig::Release() {}

}  // namespace bex
