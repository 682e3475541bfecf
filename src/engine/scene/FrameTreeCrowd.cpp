#include "engine/scene/FrameTreeCrowd.h"

#include "engine/EngineObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

const CrowdCycle::Preset CrowdCycle::kPresets[16] = {
    {3, 3, 1}, {1, 5, 3}, {3, 3, 1}, {3, 5, 5}, {1, 5, 3}, {1, 1, 1}, {1, 5, 1}, {3, 3, 1},
    {3, 3, 1}, {3, 3, 1}, {1, 1, 1}, {1, 5, 3}, {1, 5, 1}, {3, 5, 5}, {1, 5, 3}, {3, 3, 1},
};

void CrowdCycle::Reset() {
    GameRandom& random = Shell().random;
    Reset(Engine().crowdPresetCounter, [&random] { return random.Next(); });
}

void CrowdCycle::Step(int chanceA, int chanceB) {
    GameRandom& random = Shell().random;
    Step(chanceA, chanceB, [&random] { return random.Next(); });
}

}  // namespace bex
