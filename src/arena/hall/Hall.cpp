#include "arena/hall/Hall.h"

namespace bex {

Hall::Hall() = default;

bool Hall::Init() {
    return true;
}

void Hall::Release() {}
void Hall::SetColour(float r, float g, float b) {
    colour = {r, g, b, 1.0f};
}
void Hall::Frame() {}

}  // namespace bex
