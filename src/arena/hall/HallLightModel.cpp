#include "arena/hall/HallLightModel.h"

namespace bex {

bool HallLightModel::Load(const char*) {
    return true;
}

void HallLightModel::SetOn(int newOn) {
    on = newOn;
}

void HallLightModel::SetColour(const HallColour& newColour) {
    colour = newColour;
}

void HallLightModel::Offset(float, float, float) {}
void HallLightModel::Fade() {}
void HallLightModel::Draw() {}
void HallLightModel::Release() {}

}  // namespace bex
