/*
 * Plays a list of sounds one after another through the engine. Play starts the current item, and
 * Update, called repeatedly, moves on once that item has no live copy. A queue that runs out stays
 * armed and remembers its end in restartAt_, so a later Add carries on with the new item.
 */
#include "shell/sound/SegmentQueue.h"

#include "shell/sound/SoundEngine.h"

namespace bex {

int32_t SegmentQueue::Add(SoundEngine& engine, const std::string& name, const SoundParams& params) {
    items_.push_back(QueueItem{-1, name, params});
    // After two finished items restartAt_ is 2, the index of the item just added.
    if (armed_ && state_ == SoundState::kStopped) return Play(engine);
    return kSoundOk;
}

int32_t SegmentQueue::Play(SoundEngine& engine) {
    // A paused queue still has its current item and resumes there.
    if (current_ < 0) current_ = static_cast<int>(restartAt_);
    armed_ = true;
    while (current_ < static_cast<int>(items_.size())) {
        QueueItem& item = items_[current_];
        if (item.slot < 0) {
            item.slot = engine.AddSoundAnySlot(item.name, item.params, SoundEngine::kAllGroups, 3);
        }
        if (item.slot >= 0) break;
        // An item that gets no slot is skipped, not waited for.
        ++current_;
    }
    if (current_ >= static_cast<int>(items_.size())) {
        current_ = -1;
        restartAt_ = items_.size();
        return kSoundFail;
    }
    state_ = SoundState::kPlaying;
    engine.SetSoundState(items_[current_].slot, SoundState::kPlaying);
    return kSoundOk;
}

void SegmentQueue::Update(SoundEngine& engine) {
    // A paused queue keeps its place: its line has no live copy but is not over.
    if (state_ != SoundState::kPlaying || current_ < 0) return;
    const int slot = items_[current_].slot;
    const SoundInstance* instance = engine.Instance(slot);
    if (slot < 0 || (instance && instance->liveCopies > 0)) return;
    ++current_;
    if (current_ < static_cast<int>(items_.size())) {
        Play(engine);
        // Play may have skipped all remaining items; then the queue ends below.
        if (current_ >= 0) return;
    }
    current_ = -1;
    restartAt_ = items_.size();
    state_ = SoundState::kStopped;
}

void SegmentQueue::Pause(SoundEngine& engine) {
    if (current_ >= 0) engine.SetSoundState(items_[current_].slot, SoundState::kPaused);
    state_ = SoundState::kPaused;
}

void SegmentQueue::Stop(SoundEngine& engine) {
    if (current_ >= 0) engine.SetSoundState(items_[current_].slot, SoundState::kStopped);
    current_ = -1;
    restartAt_ = 0;
    // Items and slots are kept, but Add no longer starts playback by itself.
    armed_ = false;
    state_ = SoundState::kStopped;
}

int32_t SegmentQueue::SetState(SoundEngine& engine, uint8_t state) {
    // Asking for playing twice does not restart the item.
    if (state == state_) return kSoundOk;
    switch (state) {
        case SoundState::kPlaying:
            return Play(engine);
        case SoundState::kPaused:
            Pause(engine);
            return kSoundOk;
        case SoundState::kStopped:
            Stop(engine);
            return kSoundOk;
        default:
            return kSoundFail;
    }
}

// Gets slots ahead of time; an item that fails keeps -1 and Play tries it again.
int32_t SegmentQueue::Load(SoundEngine& engine) {
    for (QueueItem& item : items_) {
        if (item.slot >= 0) continue;
        item.slot =
            engine.AddSoundAnySlot(item.name, item.params, SoundEngine::kAllGroups, kLoadWithGroup);
        if (item.slot >= 0) engine.LoadSound(item.slot);
    }
    return kSoundOk;
}

void SegmentQueue::Clear(SoundEngine& engine) {
    for (const QueueItem& item : items_) {
        if (item.slot >= 0) engine.ReleaseSound(item.slot);
    }
    items_.clear();
    current_ = -1;
    restartAt_ = 0;
    armed_ = false;
    // A cleared queue can be started again.
    state_ = SoundState::kStopped;
}

}  // namespace bex
