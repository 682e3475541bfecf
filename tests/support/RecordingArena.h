#pragma once
#include "match/flow/ArenaStage.h"
#include "match/flow/FlareOcclusionStage.h"
#include "support/RecordingItems.h"
#include "support/StageLog.h"

namespace bex::test {

// Recorders of the arena around the wrestlers: each step appends "Object::Step" to the log.

class RingRecorder : public RingStage, Logged {
public:
    using Logged::Logged;
    // Loading is logged apart from the frame and draw steps, and no texture is read.
    void LoadTextures() override { Note("Ring::LoadTextures"); }
    void Frame() override { Note("Ring::Frame"); }
    void Draw() override { Note("Ring::Draw"); }
    void DrawModels() override { Note("Ring::DrawModels"); }
    void ResetRopes() override { Note("Ring::ResetRopes"); }
};

// The two inter-scene steps are logged like the drawing ones, so a test can see where a scene's
// start and end fall among the hall's frames.
class HallRecorder : public HallStage, Logged {
public:
    using Logged::Logged;
    void Frame() override { Note("Hall::Frame"); }
    void Draw() override { Note("Hall::Draw"); }
    void DrawSpotLights() override { Note("Hall::DrawSpotLights"); }
    void DrawPictureScreens() override { Note("Hall::DrawPictureScreens"); }
    void OnInterSceneStart() override { Note("Hall::OnInterSceneStart"); }
    void OnInterSceneEnd() override { Note("Hall::OnInterSceneEnd"); }
};

// Logs under HallFog, apart from the hall's own lines, so the order of the two can be checked.
class HallFogRecorder : public HallFogStage, Logged {
public:
    using Logged::Logged;
    void Apply() override { Note("HallFog::Apply"); }
    void Frame() override { Note("HallFog::Frame"); }
};

// Loading and releasing the pictures leave one line each, which lets a test pair them.
class AudienceRecorder : public AudienceStage, Logged {
public:
    using Logged::Logged;
    void LoadScreenPictures() override { Note("Audience::LoadScreenPictures"); }
    void ReleaseScreenPictures() override { Note("Audience::ReleaseScreenPictures"); }
};

// The frame step and the glow drawing are separate lines, since they are separate calls of the
// stage.
class CameraFlashesRecorder : public CameraFlashesStage, Logged {
public:
    using Logged::Logged;
    void Frame() override { Note("CameraFlashes::Frame"); }
    void DrawGlows() override { Note("CameraFlashes::DrawGlows"); }
};

class CharacterLightRecorder : public CharacterLightStage, Logged {
public:
    using Logged::Logged;
    void Frame() override { Note("CharacterLight::Frame"); }
};

// Clear only leaves its line; there is no list here to empty.
class EffectListRecorder : public EffectListStage, Logged {
public:
    using Logged::Logged;
    void Frame() override { Note("EffectList::Frame"); }
    void Draw() override { Note("EffectList::Draw"); }
    void Clear() override { Note("EffectList::Clear"); }
};

class FireworksRecorder : public FireworksStage, Logged {
public:
    using Logged::Logged;
    // The lines carry the prefix FireworksManager, not the class's name, so a test must look for
    // that. The float is dropped.
    void Frame(float) override { Note("FireworksManager::Frame"); }
    void Draw() override { Note("FireworksManager::Draw"); }
};

class DoubleFeatureRecorder : public DoubleFeatureStage, Logged {
public:
    using Logged::Logged;
    void Start() override { Note("DoubleFeature::Start"); }
};

class ShadowOverlayRecorder : public ShadowOverlayStage, Logged {
public:
    using Logged::Logged;
    void Draw() override { Note("ShadowOverlay::Draw"); }
};

class ScreenOverlayRecorder : public ScreenOverlayStage, Logged {
public:
    using Logged::Logged;
    // The argument is dropped, so draws with different values leave the same line.
    void Draw(int) override { Note("ScreenOverlay::Draw"); }
};

class SceneKeyTrackRecorder : public SceneKeyTrackStage, Logged {
public:
    using Logged::Logged;
    void Apply() override { Note("SceneKeyTrack::Apply"); }
};

// The stand-in scene player (it plays its list of scenes), with its steps logged.
class ScenePlayerRecorder : public ScenePlayerStandIn, Logged {
public:
    using Logged::Logged;
    bool Start() override {
        Note("ScenePlayer::Start");
        return ScenePlayerStandIn::Start();
    }
    void Frame(bool stepMovies) override {
        Note("ScenePlayer::Frame");
        ScenePlayerStandIn::Frame(stepMovies);
    }
    void Stop(bool killCurrent) override {
        Note("ScenePlayer::Stop");
        ScenePlayerStandIn::Stop(killCurrent);
    }
    void ApplyCamera() override { Note("ScenePlayer::ApplyCamera"); }
    void DrawPerformers() override { Note("ScenePlayer::DrawPerformers"); }
    void DrawMovieClips() override { Note("ScenePlayer::DrawMovieClips"); }
    void DrawOverlays() override { Note("ScenePlayer::DrawOverlays"); }
};

// The mask and the two tests are logged apart, so a test can check that the mask comes before what
// is tested against it.
class FlareOcclusionRecorder : public FlareOcclusionStage, Logged {
public:
    using Logged::Logged;
    void RenderMask() override { Note("FlareOcclusion::RenderMask"); }
    void TestFlashes() override { Note("FlareOcclusion::TestFlashes"); }
    void TestLights() override { Note("FlareOcclusion::TestLights"); }
};

// The item manager's steps of the match states; the item seams record as RecordingItemHands
// does.
class ItemStepsRecorder : public RecordingItemHands, Logged {
public:
    using Logged::Logged;
    // These steps go to the stage log under ItemManager, while the inherited item calls go to the
    // calls list; the order between the two is not kept.
    void LoadDefaultLayout() override { Note("ItemManager::LoadDefaultLayout"); }
    void LoadRandomLayouts() override { Note("ItemManager::LoadRandomLayouts"); }
    void Frame() override {
        Note("ItemManager::Frame");
        // An empty std::function throws when called, so the hook is tested first.
        if (onFrame) onFrame();
    }
    void Draw() override { Note("ItemManager::Draw"); }
    void DrawSecondPass() override { Note("ItemManager::DrawSecondPass"); }
    void ShowAll() override { Note("ItemManager::ShowAll"); }
    void Release() override { Note("ItemManager::Release"); }

    // Called at every Frame step, after it is logged.
    std::function<void()> onFrame;
};

}  // namespace bex::test
