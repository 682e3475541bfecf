#include "arena/scenes/ScenePerformers.h"

namespace bex {

bool ScenePerformers::ReadMotionScript(const std::string&) {
    return false;
}

}  // namespace bex
