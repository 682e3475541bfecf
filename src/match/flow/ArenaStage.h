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

// One entrance scene of the scene player's list.
struct SceneRecord {
    static constexpr uint8_t kNoSlot = 255;
    std::array<uint8_t, 3> performers{kNoSlot, kNoSlot, kNoSlot};
    // The index of the scene that follows, -1 for the last.
    int next = -1;
    // Frames the stand-in plays the scene for.
    int frames = 60;
};

// The entrance scene player. The stand-in plays each scene of its list for the scene's frames
// and finishes after the last; with an empty list it finishes at once.
class ScenePlayerStage {
public:
    virtual ~ScenePlayerStage() = default;
    virtual void Start();
    virtual void Frame(int mode);
    virtual void Stop(int mode);
    virtual void ApplyCamera() {}
    virtual void DrawPerformers() {}
    virtual void DrawMovieClips(int /*mode*/) {}
    virtual void DrawOverlays() {}
    // The scene that plays, or none.
    const SceneRecord* CurrentScene() const;

    std::vector<SceneRecord> scenes;
    int current = -1;
    uint8_t shown = 0;
    uint8_t active = 0;
    uint8_t finished = 0;
    uint8_t movieOnly = 0;
    uint8_t runInsAllowed = 1;
    int sceneFrames = 0;
};

}  // namespace bex
