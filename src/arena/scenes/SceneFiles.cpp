#include "arena/scenes/SceneFiles.h"

namespace bex {

bool ReadSceneHeader(const std::string&, SceneHeader&) {
    return false;
}
bool ReadEffectFile(const std::string&, SceneTimeline&) {
    return false;
}
std::string NameText(const SceneName&) {
    return {};
}

}  // namespace bex
