#include "arena/scenes/SceneCamera.h"

namespace bex {

bool SceneCamera::Load(const std::string&) {
    return false;
}
void SceneCamera::Evaluate(float) {}
float SceneCamera::EvaluateTrack(int, float) const {
    return 0.0f;
}
void SceneCamera::Clear() {}

}  // namespace bex
