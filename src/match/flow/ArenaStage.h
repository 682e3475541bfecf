#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace bex {

class Texture;

// What the match states ask of the arena around the wrestlers. The arena's objects take these
// over when the wiring hands them to the match; until then each step does nothing.

class RingStage {
public:
    virtual ~RingStage() = default;
    virtual void LoadTextures() {}
    // The mat's texture, where the particles' splats land; none until the ring has one.
    virtual Texture* MatTexture() { return nullptr; }
    virtual void Frame() {}
    virtual void Draw() {}
    virtual void DrawModels() {}
    virtual void ResetRopes() {}
};

class HallStage {
public:
    virtual ~HallStage() = default;
    virtual void Frame() {}
    virtual void Draw() {}
    virtual void DrawSpotLights() {}
    virtual void DrawPictureScreens() {}
    virtual void OnInterSceneStart() {}
    virtual void OnInterSceneEnd() {}
};

class HallFogStage {
public:
    virtual ~HallFogStage() = default;
    virtual void Apply() {}
    virtual void Frame() {}
};

class AudienceStage {
public:
    virtual ~AudienceStage() = default;
    virtual void LoadScreenPictures() {}
    virtual void ReleaseScreenPictures() {}
    // Between matches: the crowd moves again as it did after its set-up.
    virtual void ResetForMatch() {}
};

// The crowd's camera flashes and the performers' light.
class CameraFlashesStage {
public:
    virtual ~CameraFlashesStage() = default;
    virtual void Frame() {}
    virtual void DrawGlows() {}
};

class CharacterLightStage {
public:
    virtual ~CharacterLightStage() = default;
    virtual void Frame() {}
};

class EffectListStage {
public:
    virtual ~EffectListStage() = default;
    virtual void Frame() {}
    virtual void Draw() {}
    virtual void Clear() {}
};

class FireworksStage {
public:
    virtual ~FireworksStage() = default;
    virtual void Frame(float /*seconds*/) {}
    virtual void Draw() {}
};

class ShadowOverlayStage {
public:
    virtual ~ShadowOverlayStage() = default;
    virtual void Draw() {}
};

// The finisher's presentation while its move is recorded for the replay.
class DoubleFeatureStage {
public:
    virtual ~DoubleFeatureStage() = default;
    virtual void Start() {}
};

// The demo's screen overlay.
class ScreenOverlayStage {
public:
    virtual ~ScreenOverlayStage() = default;
    virtual void Draw(int /*mode*/) {}
};

class SceneKeyTrackStage {
public:
    virtual ~SceneKeyTrackStage() = default;
    virtual void Apply() {}
};

// The scene player as the match states see it. The flags keep the player's own names; the match
// states' names for them: playing = active, listFinished = finished, pastStart = shown,
// fullScreenClip = movie-only, rivalCaptionWindow = run-ins allowed.
class ScenePlayerStage {
public:
    virtual ~ScenePlayerStage() = default;
    virtual bool Start() { return true; }
    virtual void Frame(bool /*stepMovies*/) {}
    virtual void Stop(bool /*killCurrent*/) {}
    virtual void ApplyCamera() {}
    virtual void DrawPerformers() {}
    virtual void DrawMovieClips() {}
    virtual void DrawOverlays() {}
    // The performer slots of the scene that plays (255 for none), or null.
    virtual const std::array<uint8_t, 3>* CurrentPerformers() const { return nullptr; }
    // True when a queued scene has the slot among its performers.
    virtual bool IsPerformer(int /*slot*/) const { return false; }

    uint8_t playing = 0;
    uint8_t listFinished = 0;
    uint8_t pastStart = 0;
    uint8_t fullScreenClip = 0;
    uint8_t rivalCaptionWindow = 0;
    // Set when a decided match ends, so that the next scene keeps the winner's announcement.
    uint8_t keepVoices = 0;
};

// One scene of the stand-in's list.
struct StandInScene {
    static constexpr uint8_t kNoSlot = 255;
    std::array<uint8_t, 3> performers{kNoSlot, kNoSlot, kNoSlot};
    // The index of the scene that follows, -1 for the last.
    int next = -1;
    // Frames the stand-in plays the scene for.
    int frames = 60;
};

// Plays each scene of its list for the scene's frames and finishes after the last; with an
// empty list it finishes at once. Its run-in window stays open.
class ScenePlayerStandIn : public ScenePlayerStage {
public:
    ScenePlayerStandIn() { rivalCaptionWindow = 1; }
    bool Start() override;
    void Frame(bool stepMovies) override;
    void Stop(bool killCurrent) override;
    const std::array<uint8_t, 3>* CurrentPerformers() const override;
    bool IsPerformer(int slot) const override;

    std::vector<StandInScene> scenes;
    int current = -1;
    int sceneFrames = 0;
};

}  // namespace bex
