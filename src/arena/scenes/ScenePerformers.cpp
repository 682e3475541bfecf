#include "arena/scenes/ScenePerformers.h"

namespace bex {

ScenePerformers::~ScenePerformers() = default;
bool ScenePerformers::Init(const ScenePerformerSetup&) {
    return false;
}
void ScenePerformers::SetStartFrame(int) {}
void ScenePerformers::Start() {}
void ScenePerformers::Tick() {}
void ScenePerformers::Draw() {}
void ScenePerformers::Release() {}

}  // namespace bex
