// Owner: parts
#include "arena/effects/Flare.h"

namespace bex {

bool Flare::Create(uint32_t, uint32_t, uint32_t, float) {
    return false;
}
bool Flare::SetColours(uint32_t, uint32_t, uint32_t) {
    return false;
}
bool Flare::SetShape(float) {
    return false;
}
bool Flare::SetCurve(const float*, int) {
    return false;
}
void Flare::AddCurveKey(float, float, float, float) {}
float Flare::CurveValue(float) {
    return 0.0f;
}
void Flare::Draw(const Vec3&, float) {}
void Flare::Release() {}

}  // namespace bex
