#include "arena/hall/HallFog.h"

namespace bex {

// Placeholder until the fog is built: the mode and the default colour are kept.
void HallFog::SetMode(int newMode) {
    mode = newMode;
    colour = {0.31f, 0.31f, 0.37f, 1.0f};
}

}  // namespace bex
