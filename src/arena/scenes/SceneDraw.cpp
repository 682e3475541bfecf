#include "arena/scenes/ScenePlayer.h"

namespace bex {

void ScenePlayer::ApplyCamera() {}
void ScenePlayer::DrawMovieClips() {}
void ScenePlayer::DrawOverlays() {}
void ScenePlayer::DrawPerformers() {}
bool ScenePlayer::IsSpecialLightScene() const {
    return false;
}

}  // namespace bex
