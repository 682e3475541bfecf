#include "arena/hall/HallColours.h"

#include "shell/ShellObjects.h"

namespace bex {

int PickRandomColourPreset(HallColour& colour) {
    // Never the last preset: a random light is never black.
    const int index = Shell().random.Next() % 7;
    colour = kHallColourPresets[static_cast<size_t>(index)];
    return index;
}

}  // namespace bex
