#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/scene/ReplayRing.h"
#include "platform/RenderDevice.h"

namespace bex {

// How a 3D frame reaches the screen: the scene is drawn into the 512 x 512 target, then put on
// the back buffer over the third viewport, tinted, with an afterimage of the previous frame, and
// recorded every 4 ticks into the replay ring.
class ScreenEffects {
public:
    static constexpr int kAfterimageAlpha = 0;
    static constexpr int kAfterimageAdditive = 1;
    static constexpr int kAfterimageMultiply = 2;

    ScreenEffects() = default;

    // Makes the full-screen quad's buffer once; false when it cannot be made.
    bool Create();
    void Release();
    bool Created() const { return created_; }

    void BeginFrame(uint32_t clearColour);
    void ComposeFrame();
    void PresentSceneTexture();
    void Frame();

    void FadeTo(float target, float duration);
    void Flash(float target, float hold, float decay);
    void ResetFade();
    void UpdateFade();

    void Tint(uint8_t red, uint8_t green, uint8_t blue, float hold, float returnTime);
    void ResetTint();
    void UpdateTint();
    uint32_t TintColour() const;

    bool CreateReplayRing();
    void ReleaseReplayRing();
    void StartRecording();
    bool StopRecording();
    void StartReplay(uint8_t mode);
    void UpdateReplay();
    std::shared_ptr<Texture> ReplayTexture() const;
    std::shared_ptr<Texture> NextReplayTexture() const;
    const ReplayRing& Ring() const { return ring_; }

    void CaptureBackBuffer();
    void DrawVeil();

    // Afterimage: other parts write the level, base level, style and margins directly.
    uint8_t afterimageStyle = kAfterimageAlpha;
    float afterimageLevel = 0.0f;
    float baseLevel = 0.0f;
    float fadeTarget = 0.0f;
    float fadeStart = 0.0f;
    float fadeDuration = -1.0f;
    float fadeElapsed = 0.0f;
    float marginTop = 0.0f;
    float marginBottom = 0.0f;
    float marginLeft = 0.0f;
    float marginRight = 0.0f;
    float holdTime = 0.0f;
    float decayTime = 0.0f;

    // The levels the match writes each tick: the crowd's heat and the factors that go with it.
    float heat = 0.0f;
    std::array<float, 4> levelFactors{};

    uint8_t tintRed = 255, tintGreen = 255, tintBlue = 255;
    uint8_t tintTargetRed = 255, tintTargetGreen = 255, tintTargetBlue = 255;
    float tintElapsed = 0.0f;
    float tintHold = 0.0f;
    float tintReturn = 0.0f;

    uint8_t replayEnabled = 1;
    // The caller's playback mode; 0 is not playing.
    uint8_t replayPlaying = 0;
    // Set by other parts to forbid starting.
    uint8_t replayBlocked = 0;
    bool pictureInPicture = false;
    float pipProgress = 0.0f;
    float playbackAccumulator = 0.0f;
    float remainingLength = 0.0f;
    uint8_t recording = 0;
    uint32_t recordedCount = 0;
    int8_t recordCountdown = 0;
    float replayOverlayFactor = 0.0f;

private:
    // Pre-transformed quad over the rectangle through the full-screen buffer.
    void DrawQuad(float left, float top, float right, float bottom, float z, uint32_t diffuse);
    void SetUpScreenQuadStates();
    void SetLiveViewport();
    bool CanStartReplay() const;

    bool created_ = false;
    std::shared_ptr<Surface> savedBackBuffer_;
    uint32_t quadBuffer_ = 0;
    ReplayRing ring_;
};

// Clears target, depth and stencil to black with depth 0.9999.
void ClearScreen();

}  // namespace bex
