#include "arena/hall/Hall.h"

namespace bex {

void Hall::Draw() {}
void Hall::DrawPictureScreens() {}
void Hall::DrawSpotLights() {}

}  // namespace bex
