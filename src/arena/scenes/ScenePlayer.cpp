#include "arena/scenes/ScenePlayer.h"

namespace bex {

ScenePlayer::ScenePlayer(SceneServices& s, SceneCamera& c, ScenePerformers& p)
    : services(&s), camera(&c), performers(&p) {}
ScenePlayer::~ScenePlayer() = default;
bool ScenePlayer::Start() {
    return true;
}
void ScenePlayer::Stop(bool) {}
void ScenePlayer::Frame(bool) {}
bool ScenePlayer::InitScene() {
    return false;
}
bool ScenePlayer::LoadSceneAssets() {
    return false;
}
bool ScenePlayer::KillScene() {
    return false;
}
void ScenePlayer::HandleInput() {}
void ScenePlayer::UpdateTimeline() {}
void ScenePlayer::ApplySceneFlags() {}
void ScenePlayer::PlaySceneMusic() {}
void ScenePlayer::StopSceneSound() {}
void ScenePlayer::ClearTimeline() {}
void ScenePlayer::ClearHeader() {}
void ScenePlayer::FreeResultNames() {}

}  // namespace bex
