#include "arena/hall/Hall.h"

namespace bex {

void Hall::AnimateGroups() {}
void Hall::EnableGroup(int, bool) {}
void Hall::SetGroupColour(int, const HallColour&) {}
void Hall::SetGroupMode(int, int) {}
void Hall::SetGroupSpeed(int, int) {}

}  // namespace bex
