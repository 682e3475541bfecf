#include "arena/hall/StageSprites.h"

namespace bex {

void StageSprite::Init(const Vec3& where) {
    position = where;
}

void StageSprite::Frame() {}

bool StageSprites::Init() {
    return true;
}

void StageSprites::SetSpeed(int) {}
void StageSprites::SetMode(int) {}
void StageSprites::SetColour(int, const HallColour&) {}
void StageSprites::Frame() {}
void StageSprites::Release() {}

}  // namespace bex
