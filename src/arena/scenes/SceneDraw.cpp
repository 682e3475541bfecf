/*
 * Passes a scene's view, movies, overlays and performers to the objects that draw them, choosing
 * what to show from the player's state and the kind of scene. DrawMovieClips also tracks pausing,
 * so that music, voices and movies are told of each change once.
 */
#include "arena/scenes/SceneCamera.h"
#include "arena/scenes/ScenePerformers.h"
#include "arena/scenes/ScenePlayer.h"
#include "arena/scenes/SceneServices.h"

namespace bex {

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;

// A close view of the arena video wall.
constexpr Vec3 kFixedEye{10.2094f, 12.0008f, 90.9162f};
constexpr Vec3 kFixedTarget{0.142048f, 78.0f, 290.0f};
constexpr float kFixedFieldOfView = 12.8f;

// The scenes that the hall's character lighting treats apart, when their brightness index is 0.
constexpr const char* kSpecialLightScenes[] = {"c002", "c106"};
constexpr size_t kBrightnessOffset = 60;

}  // namespace

void ScenePlayer::ApplyCamera() {
    SceneView view;
    view.up = Vec3{0.0f, 1.0f, 0.0f};
    if (fixedCamera) {
        view.eye = kFixedEye;
        view.target = kFixedTarget;
        view.fieldOfView = kFixedFieldOfView;
    } else {
        view.eye = camera->eye;
        view.target = camera->target;
        view.up = camera->up;
        view.fieldOfView = camera->fieldOfView;
        // Sign and unit both change: a roll of 90 degrees becomes about -1.57. The fixed view
        // leaves this field at its default.
        view.rollRadians = -camera->roll * kRadiansPerDegree;
    }
    services->ApplyView(view);
}

void ScenePlayer::DrawMovieClips() {
    const bool paused = services->Paused();
    pauseSeen = paused ? 1 : 0;
    // pauseApplied makes this run on the change only; without it each paused frame would pause
    // everything again.
    if (paused && !pauseApplied) {
        services->PauseBgm(true);
        services->PauseVoiceQueue();
        services->SetAllMoviesPlaying(false);
        pauseApplied = 1;
    } else if (!paused && pauseApplied) {
        services->PauseBgm(false);
        services->PlayVoiceQueue(0);
        services->SetAllMoviesPlaying(true);
        pauseApplied = 0;
    }
    services->DrawMovies();
}

void ScenePlayer::DrawOverlays() {
    if (EntranceScene()) {
        // A pause hides the entrance overlays only; the belt is drawn regardless.
        if (services->Paused()) return;
        services->DrawRunInPrompt();
        if (!fullScreenClip) services->DrawCaptions();
    } else if (BeltScene()) {
        services->DrawBelt();
    }
}

void ScenePlayer::DrawPerformers() {
    if (performersActive) performers->Draw();
}

// The brightness index is stored low byte first in light[60] and light[61], so bytes 0 and 1 read
// as 256 and give false.
bool ScenePlayer::IsSpecialLightScene() const {
    const std::string effect = NameText(header.names[SceneHeader::kEffectName]);
    bool special = false;
    for (const char* name : kSpecialLightScenes)
        special = special || effect == name;
    const int brightness =
        header.light[kBrightnessOffset] | (header.light[kBrightnessOffset + 1] << 8);
    return special && brightness == 0;
}

}  // namespace bex
