#include "arena/hall/StageLoops.h"

namespace bex {

bool StageLoops::Init() {
    return true;
}

void StageLoops::SetMode(int) {}
void StageLoops::SetDirection(int) {}
void StageLoops::SetSpeed(int) {}
void StageLoops::SetColour(int, const HallColour&) {}
void StageLoops::Frame() {}
void StageLoops::Draw() {}
void StageLoops::Release() {}

}  // namespace bex
