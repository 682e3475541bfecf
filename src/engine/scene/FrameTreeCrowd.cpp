/*
 * Holds the presets of the crowd cycle and runs its templates with the game's random generator.
 */
#include "engine/scene/FrameTreeCrowd.h"

#include "shell/ShellObjects.h"

namespace bex {

// Step masks the index with 15 and divides by step and bounceRange, so 16 rows are needed and
// neither value may be 0.
const CrowdCycle::Preset CrowdCycle::kPresets[16] = {
    {3, 3, 1}, {1, 5, 3}, {3, 3, 1}, {3, 5, 5}, {1, 5, 3}, {1, 1, 1}, {1, 5, 1}, {3, 3, 1},
    {3, 3, 1}, {3, 3, 1}, {1, 1, 1}, {1, 5, 3}, {1, 5, 1}, {3, 5, 5}, {1, 5, 3}, {3, 3, 1},
};

void CrowdCycle::Reset(int16_t& presetCounter) {
    GameRandom& random = Shell().random;
    Reset(presetCounter, [&random] { return random.Next(); });
}

void CrowdCycle::Step(int chanceA, int chanceB) {
    GameRandom& random = Shell().random;
    Step(chanceA, chanceB, [&random] { return random.Next(); });
}

}  // namespace bex
