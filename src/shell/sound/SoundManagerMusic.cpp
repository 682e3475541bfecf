// The music streams of the sound layer.
#include <strings.h>

#include <algorithm>

#include "engine/EngineObjects.h"
#include "platform/Clock.h"
#include "shell/ShellObjects.h"
#include "shell/sound/SoundEngine.h"
#include "shell/sound/SoundManager.h"
#include "shell/sound/VolumeCurve.h"

namespace bex {

namespace {
constexpr uint32_t kFadeTurnMs = 30;
// FadeOutBgm shrinks the step before using it, so the first drop is 0.1 * 0.9 = 0.09.
constexpr float kFadeFirstStep = 0.1f;
constexpr float kFadeStepFactor = 0.9f;
// This floor is what ends the fade: the shrinking steps 0.09, 0.081 and so on add up to no more
// than 0.9, so from the full level 1.0 they alone would not get below 0.
constexpr float kFadeMinStep = 0.005f;
constexpr uint32_t kStreamGroup = 2;
}  // namespace

// Ignores case and returns the first match, so a later row with the same stem cannot be reached by
// name.
int SoundManager::FindStream(const std::string& name) const {
    for (size_t i = 0; i < streams_.size(); ++i) {
        if (strcasecmp(streams_[i].stem.c_str(), name.c_str()) == 0) return static_cast<int>(i);
    }
    return -1;
}

void SoundManager::PlayBgm(const std::string& name, int delay) {
    Note({Request::Kind::kMusic, 0, delay, false, name});
    StartBgm(name, delay);
}

void SoundManager::StartBgm(const std::string& name, int delay) {
    // A delayed start is only noted: nothing is looked up or stopped here, and a second request
    // overwrites the first.
    if (delay > 0) {
        musicCountdown_ = delay;
        musicState_ = kScheduled;
        pendingName_ = name;
        return;
    }
    const int row = FindStream(name);
    if (row < 0) {
        // StopBgmNow returns early when no stream plays and then leaves the state alone, so a
        // scheduled state has to be reset here.
        StopBgmNow();
        musicState_ = kIdle;
        return;
    }
    // StopBgmNow sets currentStream_ to -1 but keeps streamSlot_, so this also runs after a stop.
    // It takes back the kAllGroups setting made below before the old stream is unloaded.
    if (streamSlot_ >= 0 && currentStream_ != row && engine_) {
        engine_->SetSoundGroups(streamSlot_, kStreamGroup);
        engine_->StopAndUnload(streamSlot_);
    }
    // A fade leaves the music channel at volume 0, so the option level is applied again before the
    // stream starts.
    SetBgmVolume(musicLevel_);
    currentStream_ = row;
    streamSlot_ = streamSlots_[row];
    if (streamSlot_ < 0) {
        currentStream_ = -1;
        musicState_ = kIdle;
        return;
    }
    if (engine_ && engine_->Initialised()) {
        const SoundInstance* instance = engine_->Instance(streamSlot_);
        if (instance && instance->state != SoundState::kPlaying) {
            engine_->SetSoundState(streamSlot_, SoundState::kPlaying);
        }
    }
    // Playing music stays loaded whatever group is applied later.
    if (engine_) engine_->SetSoundGroups(streamSlot_, SoundEngine::kAllGroups);
    musicState_ = kRunning;
}

bool SoundManager::PreloadBgm(const std::string& name) {
    const int row = FindStream(name);
    if (row < 0) return false;
    const int slot = streamSlots_[row];
    if (slot >= 0 && engine_) engine_->LoadSound(slot);
    return slot >= 0;
}

void SoundManager::StopBgm(bool fade) {
    Note({Request::Kind::kStopMusic, fade ? 1 : 0, 0, false, {}});
    if (currentStream_ < 0) return;
    if (fade) {
        FadeOutBgm();
    } else {
        StopBgmNow();
    }
}

void SoundManager::PauseBgm(bool pause) {
    if (currentStream_ < 0 || streamSlot_ < 0 || !engine_) return;
    if (pause) {
        engine_->SetSoundState(streamSlot_, SoundState::kPaused);
        return;
    }
    const SoundInstance* instance = engine_->Instance(streamSlot_);
    // Only paused music is resumed; without this test PauseBgm(false) would start a stopped
    // stream.
    if (instance && instance->state == SoundState::kPaused) {
        engine_->SetSoundState(streamSlot_, SoundState::kPlaying);
    }
}

void SoundManager::StopBgmNow() {
    if (currentStream_ < 0 || streamSlot_ < 0) return;
    if (engine_) {
        engine_->SetSoundState(streamSlot_, SoundState::kStopped);
        engine_->StopAndUnload(streamSlot_);
    }
    musicState_ = kIdle;
    currentStream_ = -1;
}

void SoundManager::WaitTurn(uint32_t turnStart, uint32_t ms) {
    ShellObjects& shell = Shell();
    Clock& clock = *shell.platform.clock;
    while (true) {
        // Messages are pumped before the clock is read, so even a wait of 0 ms pumps once.
        shell.app.PumpMessages();
        if (clock.TickMs() - turnStart >= ms) return;
        clock.SleepMs(1);
    }
}

// From level 1.0 about 0.147 is left after 28 turns; the 0.005 floor then needs 30 more, so the
// fade blocks for 58 turns of at least 30 ms, about 1.7 seconds. Level 0 still takes one turn.
void SoundManager::FadeOutBgm() {
    ShellObjects& shell = Shell();
    EngineObjects& engine = Engine();
    Clock& clock = *shell.platform.clock;
    float step = kFadeFirstStep;
    float level = VolumeCurve(musicLevel_);
    lastFadeTurns_ = 0;
    while (level >= 0.0f) {
        WaitTurn(clock.TickMs(), kFadeTurnMs);
        // The same half scale the music level is set with, so the fade starts where it plays.
        if (engine_) engine_->SetChannelVolume(SoundChannel::kMusic, level * 0.5f, true);
        Update();
        step = std::max(step * kFadeStepFactor, kFadeMinStep);
        engine.models.ReportProgress();
        level -= step;
        ++lastFadeTurns_;
    }
    if (engine_) engine_->SetChannelVolume(SoundChannel::kMusic, 0.0f, true);
    StopBgmNow();
}

}  // namespace bex
