#include "arena/hall/HallColours.h"

namespace bex {

int PickRandomColourPreset(HallColour& colour) {
    colour = kHallColourPresets[0];
    return 0;
}

}  // namespace bex
