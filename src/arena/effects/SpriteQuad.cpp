// Owner: parts
#include "arena/effects/SpriteQuad.h"

namespace bex {

SpriteQuad::SpriteQuad(SpriteQuad&&) noexcept {}
SpriteQuad& SpriteQuad::operator=(SpriteQuad&&) noexcept {
    return *this;
}
void SpriteQuad::Init() {}
void SpriteQuad::CreateBuffer() {}
void SpriteQuad::ReleaseBuffer() {}
bool SpriteQuad::SetPivot() {
    return false;
}
bool SpriteQuad::ApplyColour() {
    return false;
}
bool SpriteQuad::Update(float) {
    return false;
}
void SpriteQuad::SetStates() {}
void SpriteQuad::Draw() {}
bool SpriteQuad::SetUp(SpriteQuad*, int, const TextureList*, uint32_t, float, float, float, float,
                       float, int) {
    return true;
}

}  // namespace bex
