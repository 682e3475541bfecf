/*
 * Plays the current scene frame by frame: it waits for the movies, then advances a clock that
 * fires timed events and ends the scene. Frame drives it all, taking input first, then the
 * timeline, then the camera, performers and captions once per tick. Input skips a scene by moving
 * the clock to the end frame, which UpdateTimeline then passes. EndScene moves on to the next
 * queued scene that starts, or marks the list finished.
 */
#include <algorithm>

#include "arena/scenes/SceneCamera.h"
#include "arena/scenes/ScenePerformers.h"
#include "arena/scenes/ScenePlayer.h"
#include "arena/scenes/SceneServices.h"

namespace bex {

namespace {

constexpr uint32_t kMovieWaitMs = 30;
constexpr int kSceneTimelinePads = 4;
constexpr uint32_t kToggleClipButton = 0x80;
// Either of the two bits skips the scene.
constexpr uint32_t kSkipButtons = 0x2020;
constexpr int kStartSound = 98;
constexpr int kFlashBurst = 5;
// Switch 0 coming on before this clock never brings the fixed camera in that scene.
constexpr float kEarlySwitchClock = 4.0f;
constexpr float kPastStartClock = 5.0f;
// A stop frame that has fired; the clock never reaches it.
constexpr uint16_t kStopped = 65535;

}  // namespace

void ScenePlayer::Frame(bool stepMovies) {
    services->StepMovies(stepMovies ? 1 : 0, stepMovies ? 1 : 0);
    if (!playing) {
        // An entrance scene needs both movie slots running, other scenes only slot 0. The wait is
        // bounded, so a movie that never starts can't hold the scene back.
        const bool ready =
            services->MovieSlotCount() == 0 ||
            (services->MovieSlotPlaying(0) && (!EntranceScene() || services->MovieSlotPlaying(1)));
        const uint32_t now = services->TickCount();
        if (!ready && !waiting) {
            waiting = 1;
            startWaitTime = now;
        } else if (ready || now - startWaitTime > kMovieWaitMs) {
            playing = 1;
            waiting = 0;
        }
        // The clock stands still on this frame even when playing was just set; the timeline begins
        // on the next one.
        return;
    }

    // Taken before the clock advances, so the ticks cover the span this frame passes: from clock
    // 10 with a delta of 3, the camera sees 10, 11 and 12 while clock goes to 13.
    float t = clock;
    HandleInput();
    UpdateTimeline();
    float& delta = services->FrameDelta();
    const float frameDelta = delta;
    // The fraction is dropped, but at least one tick runs: 2.7 gives 2 and 0.5 gives 1.
    const int ticks = std::max(1, static_cast<int>(frameDelta));
    // Forced to 1 only after UpdateTimeline, which needs the whole frame's delta.
    delta = 1.0f;
    for (int tick = 0; tick < ticks && playing; ++tick) {
        if (timeline.CameraCount() > 0) camera->Evaluate(t);
        if (playing) {
            if (performersActive) performers->Tick();
            if (EntranceScene()) services->AnimateCaptions();
        }
        t += 1.0f;
    }
    delta = frameDelta;
}

void ScenePlayer::HandleInput() {
    if (const SceneRecord* record = Current()) {
        const bool clipToggles = services->DemoFlag() == 0 && EntranceScene();
        for (int pad = 0; pad < kSceneTimelinePads; ++pad) {
            if (!(record->padMask & (1u << pad))) continue;
            uint32_t& pressed = services->PressedWord(pad);
            if (clipToggles && (pressed & kToggleClipButton)) {
                // Clearing the bit in the shared word uses up the press.
                pressed &= ~kToggleClipButton;
                // A full-screen clip can be switched back even when slot 1 has stopped.
                if (fullScreenClip || services->MovieSlotPlaying(1)) {
                    fullScreenClip ^= 1;
                    services->ToggleMovieSlot(0);
                    services->ToggleMovieSlot(1);
                }
            }
            if (pressed & kSkipButtons) {
                clock = timeline.endFrame;
                pressed = 0;
                skip = 1;
            }
        }
    }
    if (services->DemoInterrupted()) {
        skip = 1;
        clock = timeline.endFrame;
    }
}

void ScenePlayer::SetPerformersActive(uint8_t on) {
    // Both flags must change together; this one gates the performers' Tick in Frame.
    performersActive = on;
    performers->active = on;
}

void ScenePlayer::RunOneShots() {
    const int t = static_cast<int>(clock);
    const bool entrance = EntranceScene();
    // True only on the first call for a flag. Callers test the time first, since calling it early
    // would use up the flag.
    auto once = [this](uint32_t flag) {
        if (doneFlags & flag) return false;
        doneFlags |= flag;
        return true;
    };

    if (t >= timeline.performerStartFrame && once(SceneDone::kPerformersOn)) SetPerformersActive(1);
    if (t >= timeline.endFrame && once(SceneDone::kPerformersOff)) SetPerformersActive(0);
    if (entrance) {
        // Follows the switch both ways, so captions can come and go repeatedly; captionsShown
        // limits the calls to changes.
        if (captionSwitch && !captionsShown) {
            services->ShowCaptionsIn();
            captionsShown = 1;
        } else if (!captionSwitch && captionsShown) {
            services->ShowCaptionsOut();
            captionsShown = 0;
        }
    } else if (BeltScene() && once(SceneDone::kBeltStarted)) {
        services->StartBelt();
    }
    // Equal frames mean no window. If one frame passes both ends, on runs before off and the
    // prompt ends up off.
    if (entrance && timeline.rivalCaptionOnFrame != timeline.rivalCaptionOffFrame) {
        if (t >= timeline.rivalCaptionOnFrame && once(SceneDone::kRivalCaptionOn)) {
            rivalCaptionWindow = 1;
            services->SetRunInPrompt(1);
        }
        if (t >= timeline.rivalCaptionOffFrame && once(SceneDone::kRivalCaptionOff)) {
            rivalCaptionWindow = 0;
            services->SetRunInPrompt(0);
        }
    }
    // A first of 0 means no event or one already fired. The mark overwrites the timeline's own
    // data.
    for (SceneEvent& flash : timeline.flashEvents) {
        if (flash.first != 0 && t >= flash.first) {
            services->SetFlashBurst(kFlashBurst);
            flash.first = 0;
        }
    }
    if (entrance && timeline.announcerStartFrame <= clock && once(SceneDone::kAnnouncerStarted))
        services->PlayAnnouncer(0);
    // Tests clock itself because t truncates toward zero: -0.5 would already count as 0.
    if (clock >= 0.0f && once(SceneDone::kStartSound)) services->PlaySe(kStartSound, 0, false);
    for (SceneEvent& sound : timeline.soundEvents) {
        if (sound.first != 0 && t >= sound.first) {
            services->PlaySeById(static_cast<int>(sound.value), 0);
            sound.first = 0;
        }
        // The start is handled above, so a sound whose start and stop fall in one frame is
        // started, then stopped.
        if (sound.second != 0 && t >= sound.second) {
            services->StopSeById(static_cast<int>(sound.value));
            sound.second = kStopped;
        }
    }
    if (t >= timeline.musicStartFrame && once(SceneDone::kMusicStarted)) PlaySceneMusic();
}

void ScenePlayer::EndScene() {
    if (EntranceScene()) services->StopAnnouncer();
    bool started = false;
    if (services->DemoFlag() != 0 && skip) {
        // A skip in the demo ends every queued scene.
        while (KillScene()) {
        }
    } else {
        // A scene that fails to start is killed in turn and the next one tried, until one starts
        // or KillScene reports none left.
        while (!started && KillScene())
            started = InitScene();
    }
    if (!started) listFinished = 1;
    captionsShown = 0;
}

void ScenePlayer::UpdateTimeline() {
    captionSwitch = camera->switchOn[1];
    if (!camera->switchOn[0]) {
        fixedCamera = 0;
    } else if (!fixedCamera) {
        // earlySwitch latches: a switch on at clock 3 and still on at 5 leaves fixedCamera off.
        if (clock < kEarlySwitchClock) earlySwitch = 1;
        if (!earlySwitch) fixedCamera = 1;
    }

    // Input puts the clock exactly on the end frame, so a skipped scene fires no late events;
    // adding the delta then carries it past the end.
    if (clock != static_cast<float>(timeline.endFrame)) RunOneShots();
    if (clock > kPastStartClock) pastStart = 1;
    clock += services->FrameDelta();
    if (static_cast<float>(timeline.endFrame) < clock) EndScene();
}

}  // namespace bex
