/*
 * Turns requests made by table row, record id or voice file into calls on SoundEngine. Init reads
 * the two tables, gives effects and streams their slots and loads the start-up group; if a table
 * fails, the lists are emptied and requests for effects find nothing to play. Update drives the
 * engine and then starts what has come due: delayed effects, scheduled music and the scheduled
 * voice queue. Effect starts and stops run through ForChain, so chained records are handled
 * together, and the levels kept here become the engine's channel volumes.
 */
#include "shell/sound/SoundManager.h"

#include "shell/files/FileInterface.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/EngineObjects.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "shell/ShellObjects.h"
#include "shell/sound/BgmLoopTable.h"
#include "shell/sound/SeParamTable.h"
#include "shell/sound/SoundEngine.h"
#include "shell/sound/SoundMapping.h"
#include "shell/sound/VolumeCurve.h"

namespace bex {

namespace {

constexpr int kVoiceQueue = 0;
// Grace times in milliseconds, handed over as finishedGrace: a copy found to have ended still
// counts as playing for this much longer.
constexpr int kVoiceGraceMs = 100;
constexpr int kHoldGraceMs = 400;
// Rows that are not restarted while they play, and the two that always wait 4 ticks.
constexpr int kWindowOpenRows[] = {51, 52};
constexpr int kFirstCrowdRow = 98;
constexpr int kLastCrowdRow = 125;
constexpr int kCrowdDelay = 4;
// StopAll gives up waiting for silence after this long.
constexpr uint32_t kSilenceWaitLimitMs = 3000;

SoundParams EffectParams(const SeParamRow& row) {
    SoundParams params;
    params.channel = SoundChannel::kEffects;
    // The row's volume is an offset in percent from full: -30 gives 0.7, and anything above 0 is
    // cut to 1.0.
    params.volume = std::clamp(1.0f + static_cast<float>(row.volume) * 0.01f, 0.0f, 1.0f);
    // Scales the table's range to the engine's: 127 becomes kPanLimit and 0 stays 0.
    params.pan = SoundMapping::ClampPan(row.pan * SoundMapping::kPanLimit / 127);
    params.repeat = row.loop ? 1 : 0;
    params.pitch = row.pitch;
    params.finishedGrace = row.hold ? kHoldGraceMs : 0;
    return params;
}

}  // namespace

bool SoundManager::Init() {
    return Init(Shell().app.sound, ReadArchiveFile);
}

// Only the engine's address is kept, so the engine must outlive its use here.
bool SoundManager::Init(SoundEngine& engine, const SoundTableSource& source) {
    engine_ = &engine;
    if (!ReadTables(source)) {
        // The game goes on silent: no table row may name a sound that was never added.
        effects_.clear();
        streams_.clear();
        streamSlots_.clear();
        return false;
    }
    // Effects come first because they claim fixed slots, and AddSound replaces whatever is in a
    // slot. Streams then look for free ones from the top.
    LoadEffectSlots();
    LoadStreamSlots();
    voiceParams_ = SoundParams{};
    voiceParams_.channel = SoundChannel::kVoice;
    voiceParams_.finishedGrace = kVoiceGraceMs;
    // Set before the first group is loaded, so that this load already reports its progress.
    engine.SetProgressCallback([] { Engine().models.ReportProgress(); });
    LoadSoundGroup(kGroupStartUp);
    return true;
}

bool SoundManager::ReadTables(const SoundTableSource& source) {
    const InstallPath& install = Shell().app.install;
    const std::string sePath = install.MakeInstallPath(kSeInfoPath);
    const std::string bgmPath = install.MakeInstallPath(kBgmVolPath);
    std::vector<uint8_t> bytes;
    std::string error;
    // Delayed entries are row numbers into effects_, which the parse below may fill anew.
    delayed_.clear();
    if (!source(sePath, bytes)) {
        error = "cannot be read";
    } else if (ParseSeInfo(bytes, effects_, error)) {
        // Nothing of the first file is left in the buffer when the second is read.
        bytes.clear();
        if (!source(bgmPath, bytes)) {
            error = "cannot be read";
        } else if (ParseBgmVol(bytes, streams_, error)) {
            return true;
        }
        LoadFailed("Load Failed  %s", bgmPath.c_str());
        DebugLine("%s: %s", bgmPath.c_str(), error.c_str());
        return false;
    }
    LoadFailed("Load Failed  %s", sePath.c_str());
    DebugLine("%s: %s", sePath.c_str(), error.c_str());
    return false;
}

void SoundManager::LoadEffectSlots() {
    const std::vector<SeParamRow>& table = SeParamTable();
    for (size_t r = 0; r < effects_.size(); ++r) {
        // Records and parameter rows are paired by index, so the parameter table needs at least as
        // many rows as effects_. The row also serves as the slot number.
        const SeParamRow& row = table[r];
        const int slot = static_cast<int>(r);
        engine_->AddSound(slot, effects_[r].stem + ".wav", EffectParams(row), row.groups,
                          kLoadWithGroup);
        effects_[r].slot = slot;
    }
}

void SoundManager::LoadStreamSlots() {
    // -1 marks a stream without a slot, which is also what AddSoundAnySlot returns on failure.
    streamSlots_.assign(streams_.size(), -1);
    for (size_t i = 0; i < streams_.size(); ++i) {
        SoundParams params;
        params.channel = SoundChannel::kMusic;
        params.volume = streams_[i].Volume();
        params.repeat = 1;
        params.loopStart = kBgmLoopTable[i].start;
        params.loopEnd = kBgmLoopTable[i].end;
        streamSlots_[i] = engine_->AddSoundAnySlot(streams_[i].stem + ".wav", params,
                                                   kLoadWithGroup, kLoadWithGroup);
    }
}

void SoundManager::LoadSoundGroup(uint32_t mask) {
    if (engine_) engine_->LoadGroup(mask);
}

void SoundManager::Update() {
    if (!engine_) return;
    engine_->Update(true);
    const int ticks = static_cast<int>(Shell().frame.delta);
    for (auto it = delayed_.begin(); it != delayed_.end();) {
        // Effect delays run down by the frame's ticks: a delay of 4 is due after four updates at 1
        // tick each, or after two at 2 ticks.
        it->remaining = std::max(it->remaining - ticks, 0);
        if (it->remaining > 0) {
            ++it;
            continue;
        }
        // The row is copied out because erasing destroys the entry. Playing with delay 0 adds
        // nothing to delayed_, so the iterator stays usable.
        const size_t row = it->row;
        it = delayed_.erase(it);
        if (row < effects_.size()) PlaySeRecord(&effects_[row], 0);
    }
    // Music and voice delays count updates, not ticks. The level is set again before the music
    // starts, so that it begins at the current volume.
    if (musicState_ == kScheduled && --musicCountdown_ <= 0) {
        musicCountdown_ = 0;
        SetBgmVolume(musicLevel_);
        musicState_ = kRunning;
        StartBgm(pendingName_, 0);
    }
    if (voiceState_ == kScheduled && --voiceCountdown_ <= 0) PlayVoiceQueue(0);
}

// Effects.

const SeRecord* SoundManager::FindSe(int id) const {
    for (const SeRecord& record : effects_) {
        if (record.id == id) return &record;
    }
    return nullptr;
}

// Visits the first record and then each one it chains to, until an id is 0 or less, unknown or
// already visited. The visited list ends loops: 10 to 20 and back to 10 visits each once.
template <typename Visit>
void SoundManager::ForChain(const SeRecord* first, Visit visit) {
    std::vector<int32_t> visited;
    for (const SeRecord* record = first; record;) {
        visit(*record);
        visited.push_back(record->id);
        const int32_t next = record->chainedId;
        if (next <= 0 || std::find(visited.begin(), visited.end(), next) != visited.end()) break;
        record = FindSe(next);
    }
}

void SoundManager::PlaySe(int row, int delay, bool force) {
    Note({Request::Kind::kEffect, row, delay, force, {}});
    if (row < 0 || row >= static_cast<int>(effects_.size())) return;
    // Rows 98 and 100 get this delay whatever the caller passed.
    if (row == kFirstCrowdRow || row == kFirstCrowdRow + 2) delay = kCrowdDelay;
    const bool guarded = std::find(std::begin(kWindowOpenRows), std::end(kWindowOpenRows), row) !=
                             std::end(kWindowOpenRows) ||
                         (row >= kFirstCrowdRow && row <= kLastCrowdRow);
    // Rows 51, 52 and 98 to 125 are skipped while their sound still plays, unless forced. The test
    // is made when the request comes in, not when a delay runs out.
    if (!force && guarded && engine_) {
        const SoundInstance* instance = engine_->Instance(effects_[row].slot);
        if (instance && instance->state == SoundState::kPlaying) return;
    }
    PlaySeRecord(&effects_[row], delay);
}

// Takes a record id, not a row, and has no guard against restarting: a sound still playing gets a
// second copy on top.
void SoundManager::PlaySeById(int id, int delay) {
    if (playLog) playLog->push_back({id, delay});
    if (id < 0) return;
    PlaySeRecord(FindSe(id), delay);
}

void SoundManager::PlaySeRecord(const SeRecord* record, int delay) {
    // The record must lie inside effects_, because a delayed request is stored as its distance
    // from the start of that list.
    if (!record || effects_.empty() || record < effects_.data() ||
        record >= effects_.data() + effects_.size()) {
        return;
    }
    if (delay != 0) {
        delayed_.push_back(DelayedSe{static_cast<size_t>(record - effects_.data()), delay});
        return;
    }
    // With no delay the whole chain starts now. A delayed request stores just the first record,
    // and the chain is followed when it falls due.
    ForChain(record, [this](const SeRecord& effect) { StartEffect(effect); });
}

void SoundManager::StartEffect(const SeRecord& record) {
    if (!engine_) return;
    // Records whose id is above that of the threshold row count as voices, though they play on the
    // effects channel.
    if (record.id > effects_[kVoiceThresholdRow].id) {
        // Voices start with the effect channel at the voice level; the engine takes the
        // channel volume when the sound starts.
        const int remembered = effectLevel_;
        SetSeVolume(voiceLevel_);
        engine_->SetSoundState(record.slot, SoundState::kPlaying);
        SetSeVolume(remembered);
    } else {
        engine_->SetSoundState(record.slot, SoundState::kPlaying);
    }
}

void SoundManager::StopSe(int row) {
    Note({Request::Kind::kStopEffect, row, 0, false, {}});
    if (row < 0 || row >= static_cast<int>(effects_.size()) || !engine_) return;
    // Follows the same chain as playing does, so sounds started together are stopped together.
    ForChain(&effects_[row], [this](const SeRecord& effect) {
        engine_->SetSoundState(effect.slot, SoundState::kStopped);
    });
}

void SoundManager::StopSeById(int id) {
    if (!engine_) return;
    ForChain(FindSe(id), [this](const SeRecord& effect) {
        engine_->SetSoundState(effect.slot, SoundState::kStopped);
    });
}

void SoundManager::PauseAllSe() {
    if (engine_) engine_->SetChannelState(SoundChannel::kEffects, SoundState::kPaused);
}

void SoundManager::StopAllSe() {
    if (engine_) engine_->SetChannelState(SoundChannel::kEffects, SoundState::kStopped);
    // Without this, effects still waiting would start after the stop.
    delayed_.clear();
}

void SoundManager::FlushAllSe() {
    Note({Request::Kind::kFlushEffects, 0, 0, false, {}});
    if (engine_) {
        engine_->SetChannelState(SoundChannel::kEffects, SoundState::kStopped);
        // Polls at once, so the stopped copies are detached before returning instead of at the
        // next Update.
        engine_->Update(true);
    }
    delayed_.clear();
}

// Volumes.

void SoundManager::SetBgmVolume(int level) {
    musicLevel_ = ClampVolumeLevel(level);
    if (engine_) {
        // The last argument makes music already playing follow the level when a stream is current;
        // otherwise the next start picks it up.
        engine_->SetChannelVolume(SoundChannel::kMusic, VolumeCurve(musicLevel_) * 0.5f,
                                  currentStream_ >= 0);
    }
}

void SoundManager::SetSeVolume(int level) {
    effectLevel_ = ClampVolumeLevel(level);
    if (engine_) {
        // Running effects keep their gain. StartEffect depends on this, as it changes the level
        // for a moment to start a voice and then puts it back.
        engine_->SetChannelVolume(SoundChannel::kEffects, VolumeCurve(effectLevel_) * 0.4f * 0.5f,
                                  false);
    }
}

void SoundManager::SetVoiceVolume(int level) {
    voiceLevel_ = ClampVolumeLevel(level);
    if (engine_) {
        engine_->SetChannelVolume(SoundChannel::kVoice, VolumeCurve(voiceLevel_) * 0.5f, false);
    }
}

// The announcer's voice queue.

void SoundManager::QueueVoice(const std::string& stem) {
    if (engine_) engine_->QueueAdd(kVoiceQueue, stem + ".wav", voiceParams_);
}

void SoundManager::LoadVoiceQueue() {
    if (engine_) engine_->QueueLoad(kVoiceQueue);
}

// A positive delay only schedules the queue: with 5, the fifth Update from now calls this again
// with 0. A new delay replaces one still running.
void SoundManager::PlayVoiceQueue(int delay) {
    if (delay > 0) {
        voiceCountdown_ = delay;
        voiceState_ = kScheduled;
        return;
    }
    if (engine_) engine_->QueueSetState(kVoiceQueue, SoundState::kPlaying);
    // Leaving kScheduled keeps Update from starting the queue a second time.
    voiceState_ = kRunning;
}

void SoundManager::PauseVoiceQueue() {
    if (engine_) engine_->QueueSetState(kVoiceQueue, SoundState::kPaused);
}

void SoundManager::StopVoiceQueue() {
    if (engine_) engine_->QueueSetState(kVoiceQueue, SoundState::kStopped);
    voiceState_ = kIdle;
}

void SoundManager::ClearVoiceQueue() {
    if (engine_) engine_->QueueClear(kVoiceQueue);
    voiceState_ = kIdle;
}

bool SoundManager::IsVoicePlaying() const {
    return engine_ && engine_->QueuePlaying(kVoiceQueue);
}

// Blocks until the engine reports no playing instance or the time limit passes, pumping window
// messages meanwhile. Delayed effects and a scheduled voice queue are dropped before the loop, so
// the Update calls inside it have none of them to start.
void SoundManager::StopAll() {
    Note({Request::Kind::kStopAll, 0, 0, false, {}});
    // The stops it makes on its way belong to this one request.
    std::vector<Request>* const log = std::exchange(requestLog, nullptr);
    FlushAllSe();
    StopBgm(false);
    requestLog = log;
    StopVoiceQueue();
    if (!engine_) return;
    engine_->StopAllChannels();
    Clock& clock = *Shell().platform.clock;
    const uint32_t start = clock.TickMs();
    // Tested on each pass, because an engine that is shut down no longer polls and its count would
    // not change.
    while (engine_->Initialised()) {
        Update();
        Shell().app.PumpMessages();
        if (engine_->PlayingCount() == 0 || clock.TickMs() - start >= kSilenceWaitLimitMs) break;
        clock.SleepMs(1);
    }
}

}  // namespace bex
