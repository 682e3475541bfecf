#include "arena/scenes/ScenePerformers.h"

namespace bex {

void ScenePerformer::Init(WrestlerSlot*, int) {}
void ScenePerformer::Start() {}
void ScenePerformer::Tick() {}
void ScenePerformer::AdvanceMotion() {}
void ScenePerformer::Place() {}
void ScenePerformer::Pose() {}
void ScenePerformer::TrackHead() {}
void ScenePerformer::Draw(bool) {}
void ScenePerformer::Release() {}

}  // namespace bex
