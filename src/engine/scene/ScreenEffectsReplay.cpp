/*
 * Drives the replay by shrinking the live view into a 468 x 352 picture at the bottom right of its
 * area while the ring of recorded frames plays. CanStartReplay guards both recording and playback,
 * so neither starts while the other runs. UpdateReplay then moves pipProgress up or down every
 * tick, derives thirdViewport from it, and advances the ring only once the picture has fully
 * shrunk. StartRecording sets the ring's playback position, AdvancePlayback moves it, and the two
 * texture getters read it. Without a ring nothing starts and the getters return null.
 */
#include <algorithm>
#include <cmath>

#include "common/WrapPeriod.h"
#include "engine/EngineObjects.h"
#include "engine/scene/ScreenEffects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kTicksPerReplayFrame = 4.0f;

// Moves the playback by the whole frames in the accumulator and keeps the rest, in constant
// time however large it is; one that is not finite starts again from 0.
void AdvancePlayback(ReplayRing& ring, float& accumulator) {
    // NaN would fail the comparison below and reach the cast to uint32_t, which is undefined for
    // it.
    if (!std::isfinite(accumulator)) accumulator = 0.0f;
    if (accumulator < kTicksPerReplayFrame) return;
    // The frames are counted before the accumulator is wrapped: 9.5 gives 2 moves and leaves 1.5
    // for later ticks.
    const double frames = std::floor(static_cast<double>(accumulator) / kTicksPerReplayFrame);
    accumulator = WrapPeriod(accumulator, kTicksPerReplayFrame);
    // The ring is a cycle: whole turns of it leave the playback where it is.
    const auto moves = static_cast<uint32_t>(std::fmod(frames, ReplayRing::kFrames));
    for (uint32_t i = 0; i < moves; ++i)
        ring.AdvancePlayback();
}

}  // namespace

bool ScreenEffects::CreateReplayRing() {
    // An existing ring is kept, so a second call only resets the counters below.
    if (!ring_.Exists()) {
        RenderDevice* device = Shell().app.Device();
        // Recorded frames are copied from the 128 staging target, so they take its format.
        if (!device || !ring_.Create(*device, Shell().app.RenderTargetFormat().format)) {
            return false;
        }
    }
    replayPlaying = 0;
    pipProgress = playbackAccumulator = remainingLength = 0.0f;
    recording = 0;
    recordedCount = 0;
    recordCountdown = 0;
    replayBlocked = 0;
    return true;
}

void ScreenEffects::ReleaseReplayRing() {
    ring_.Release();
    // UpdateReplay stops touching the viewport once the ring is gone, so a shrunken view would
    // stay if it were not restored here.
    SetLiveViewport();
}

void ScreenEffects::SetLiveViewport() {
    Camera& camera = Engine().camera;
    // modeA and modeB serve as the left and top edge of the live view; its size comes from
    // secondViewport.
    camera.thirdViewport.x = static_cast<uint32_t>(camera.modeA);
    camera.thirdViewport.y = static_cast<uint32_t>(camera.modeB);
    camera.thirdViewport.width = camera.secondViewport.width;
    camera.thirdViewport.height = camera.secondViewport.height;
}

bool ScreenEffects::CanStartReplay() const {
    return ring_.Exists() && replayEnabled && !recording && !replayPlaying && !replayBlocked;
}

void ScreenEffects::StartRecording() {
    if (!CanStartReplay()) return;
    recordedCount = 0;
    recordCountdown = 0;
    recording = 1;
    // StartReplay does not move the playback position, so it has to be set here.
    ring_.PlaybackAtHead();
}

bool ScreenEffects::StopRecording() {
    if (ring_.Exists() && replayEnabled) recording = 0;
    // The result tells whether replays are enabled, not whether a recording was running.
    return replayEnabled != 0;
}

void ScreenEffects::StartReplay(uint8_t mode) {
    if (!CanStartReplay()) return;
    replayPlaying = mode;
    playbackAccumulator = 0.0f;
    // n frames span n - 1 gaps of 4 ticks: 10 frames give 36, and the cap of 312 is reached at 79.
    // With 0 or 1 frame the length is not positive, and playback ends as soon as the picture has
    // shrunk.
    remainingLength = std::min(static_cast<float>(recordedCount) * 4.0f - 4.0f, 312.0f);
}

std::shared_ptr<Texture> ScreenEffects::ReplayTexture() const {
    if (!ring_.Exists()) return nullptr;
    return ring_.Node(ring_.Playback()).texture;
}

std::shared_ptr<Texture> ScreenEffects::NextReplayTexture() const {
    if (!ring_.Exists()) return nullptr;
    return ring_.Node(ring_.Node(ring_.Playback()).next).texture;
}

void ScreenEffects::UpdateReplay() {
    if (!ring_.Exists()) {
        pictureInPicture = false;
        return;
    }
    const float delta = Shell().frame.delta;
    if (replayPlaying) {
        pictureInPicture = true;
        pipProgress += delta * 0.02f;
        // Length and accumulator both run at 0.8 of the tick rate, so one recorded frame lasts 5
        // ticks on screen.
        if (pipProgress >= 1.0f) {
            pipProgress = 1.0f;
            remainingLength -= delta * 0.8f;
            if (remainingLength <= 0.0f) {
                replayPlaying = 0;
            } else {
                playbackAccumulator += delta * 0.8f;
                AdvancePlayback(ring_, playbackAccumulator);
            }
        }
    } else {
        // pictureInPicture outlives replayPlaying until the view has grown back; after that the
        // live viewport follows the camera every tick.
        if (!pictureInPicture) {
            SetLiveViewport();
            return;
        }
        pipProgress -= delta * 0.03f;
        if (pipProgress < 0.0f) {
            pictureInPicture = false;
            pipProgress = 0.0f;
        }
    }
    Camera& camera = Engine().camera;
    // The shrinking is complete at two thirds of pipProgress. For a live width of 640 and a
    // progress of 0.5, d is 0.75 and the width 351 + 160 = 511.
    const float d = std::min(pipProgress * 1.5f, 1.0f);
    const float liveWidth = static_cast<float>(camera.secondViewport.width);
    const float liveHeight = static_cast<float>(camera.secondViewport.height);
    const uint32_t width = static_cast<uint32_t>(468.0f * d + liveWidth * (1.0f - d));
    const uint32_t height = static_cast<uint32_t>(352.0f * d + liveHeight * (1.0f - d));
    // Signed 64-bit edges let the subtraction below go negative and be clamped; in uint32_t it
    // would wrap.
    const int64_t right = int64_t{camera.modeA} + camera.secondViewport.width;
    const int64_t bottom = int64_t{camera.modeB} + camera.secondViewport.height;
    // A live view smaller than the picture keeps the picture inside the screen's origin.
    camera.thirdViewport.x = static_cast<uint32_t>(std::max<int64_t>(right - width, 0));
    camera.thirdViewport.y = static_cast<uint32_t>(std::max<int64_t>(bottom - height, 0));
    camera.thirdViewport.width = width;
    camera.thirdViewport.height = height;
    // The overlay stays at 0 up to a progress of 0.25 and is full from 0.75.
    replayOverlayFactor = std::clamp(pipProgress * 2.0f - 0.5f, 0.0f, 1.0f);
}

}  // namespace bex
