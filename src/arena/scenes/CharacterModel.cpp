#include "arena/scenes/ScenePerformers.h"

namespace bex {

void DrawCharacterModel(WrestlerSlot*, ScenePerformer*, bool) {}

}  // namespace bex
