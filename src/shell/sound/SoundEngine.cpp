/*
 * Keeps numbered sound instances that share loaded WAV segments by reference count, and plays them
 * on a fixed set of backend voices. AddSound only ties a slot to a segment; the file is read
 * later, by LoadGroup, LoadSound or the first play. Stops and releases leave marks, and Update
 * does the rest: it polls the copies, then deletes or unloads what has gone silent. Init must
 * succeed first, and Update has to be called regularly, since a voice that has played becomes
 * usable again only through its cool-down there.
 */
#include "shell/sound/SoundEngine.h"

#include <algorithm>

#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/SoundBackend.h"

namespace bex {

namespace {
// Loops that wait for the device give up after this long rather than hang the game.
constexpr uint32_t kQuietWaitLimitMs = 3000;
}  // namespace

SoundEngine::SoundEngine(PlatformServices& platform) : platform_(platform) {}

SoundEngine::~SoundEngine() {
    // Does nothing when Shutdown has already run, because that clears initialised_.
    Shutdown();
}

// The path is a plain prefix: LoadSegment joins it to the file name without a separator, so it
// must bring its own. Shutdown clears the folders, so they have to be set again before sounds load
// after another Init.
void SoundEngine::SetFolder(int channel, const std::string& path) {
    if (channel >= 0 && channel < SoundChannel::kCount) folders_[channel] = path;
}

int32_t SoundEngine::Init() {
    if (initialised_) return kSoundOk;
    backend_ = platform_.sound;
    if (!backend_ || !backend_->Open()) {
        backend_ = nullptr;
        return kSoundFail;
    }
    channelVolume_ = {1.0f, 1.0f, 1.0f};
    // Paths beyond the backend's voice count stay null and ChoosePath skips them: with 24 voices,
    // paths 24 to 31 do not exist.
    const int voices = std::min(backend_->VoiceCount(), kPathCount);
    for (int i = 0; i < voices; ++i) {
        paths_[i] = std::make_unique<AudioPathSlot>();
        // A negative frequency becomes 0, for which ApplyParams uses a pitch ratio of 1.0.
        paths_[i]->frequency = std::max(backend_->VoiceFrequency(i), 0);
    }
    initialised_ = true;
    return kSoundOk;
}

// The order matters: detaching copies needs the paths and the backend, freeing buffers needs the
// backend, and Update and ReleaseSound do nothing once initialised_ is false, so that flag is
// cleared last.
void SoundEngine::Shutdown() {
    if (!initialised_) return;
    for (int i = 0; i < kPathCount; ++i) {
        if (paths_[i]) backend_->Stop(i);
    }
    ReleaseAll(true);
    for (SegmentQueue& queue : queues_)
        queue.Clear(*this);
    // Instances released by the queues go with one more poll.
    Update(false);
    // ReleaseAll gives up after its time limit, so segments may still hold buffers here; they are
    // freed before the backend closes.
    for (int i = 0; i < kSegmentCount; ++i) {
        if (segments_[i] && segments_[i]->Loaded()) UnloadSegment(i);
    }
    for (std::string& folder : folders_)
        folder.clear();
    for (auto& path : paths_)
        path.reset();
    backend_->Close();
    backend_ = nullptr;
    initialised_ = false;
}

int32_t SoundEngine::Update(bool withQueues) {
    if (!initialised_) return kSoundFail;
    playingCount_ = 0;
    // Queues go first, so a sound they start is polled and counted in the same pass.
    if (withQueues) {
        for (SegmentQueue& queue : queues_)
            queue.Update(*this);
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        SoundInstance* instance = slots_[slot].get();
        if (!instance) continue;
        PollInstance(*instance);
        // An instance is deleted or unloaded only when its last copy is gone. Release wins over
        // unload, since deleting already gives up the segment.
        if (!instance->copies.empty()) {
            ++playingCount_;
        } else if (instance->releaseWhenStopped) {
            DeleteInstance(slot);
        } else if (instance->unloadWhenStopped) {
            // The segment may be shared: unloading it also stops the copies of other instances
            // that use it. StartCopy loads it again when one of them is next started.
            if (instance->segment >= 0) UnloadSegment(instance->segment);
            instance->unloadWhenStopped = false;
        }
    }
    // Runs after the polls, so a path freed in this pass drops from 30 to 29 at once and can be
    // chosen after 29 more updates.
    for (auto& path : paths_) {
        if (path && path->coolDown > 0) --path->coolDown;
    }
    return kSoundOk;
}

SoundInstance* SoundEngine::ValidInstance(int slot) {
    if (!initialised_ || slot < 0 || slot >= kSlotCount) return nullptr;
    return slots_[slot].get();
}

const SoundInstance* SoundEngine::Instance(int slot) const {
    return slot >= 0 && slot < kSlotCount ? slots_[slot].get() : nullptr;
}

const SoundSegment* SoundEngine::Segment(int index) const {
    return index >= 0 && index < kSegmentCount ? segments_[index].get() : nullptr;
}

const AudioPathSlot* SoundEngine::Path(int index) const {
    return index >= 0 && index < kPathCount ? paths_[index].get() : nullptr;
}

// Reuses a segment only when both name and channel match, because each channel has its own folder
// and one name may stand for different files. No file is read here.
int32_t SoundEngine::AddSound(int slot, const std::string& name, const SoundParams& params,
                              uint32_t groups, uint32_t options) {
    if (!initialised_ || slot < 0 || slot >= kSlotCount) return kSoundFail;
    if (params.channel < 0 || params.channel >= SoundChannel::kCount) return kSoundFail;
    // The old instance goes at once: leaving it for the next poll would lose it with its copies.
    if (slots_[slot]) DeleteInstance(slot);
    int segment = -1;
    for (int i = 0; i < kSegmentCount && segment < 0; ++i) {
        const SoundSegment* existing = segments_[i].get();
        if (existing && existing->channel == params.channel && existing->name == name) segment = i;
    }
    if (segment < 0) {
        for (int i = 0; i < kSegmentCount && segment < 0; ++i) {
            if (!segments_[i]) segment = i;
        }
        // With all 600 segments taken the call fails, and the slot's former instance is already
        // gone by then.
        if (segment < 0) return kSoundFail;
        segments_[segment] = std::make_unique<SoundSegment>();
        segments_[segment]->name = name;
        segments_[segment]->channel = params.channel;
        ++segmentCount_;
    }
    SoundSegment& shared = *segments_[segment];
    ++shared.refCount;
    // The wishes of all users are merged: a mask of 1 joined by a mask of 2 gives 3, so LoadGroup
    // with either bit finds the segment.
    shared.groups |= groups;
    shared.options |= options;
    auto instance = std::make_unique<SoundInstance>();
    instance->params = params;
    instance->segment = segment;
    slots_[slot] = std::move(instance);
    ++channelInstances_[params.channel];
    ++instanceCount_;
    return kSoundOk;
}

int SoundEngine::AddSoundAnySlot(const std::string& name, const SoundParams& params,
                                 uint32_t groups, uint32_t options) {
    if (!initialised_) return -1;
    // Searching from the top keeps clear of callers that number their slots from 0 upwards.
    for (int slot = kSlotCount - 1; slot >= 0; --slot) {
        if (!slots_[slot]) return AddSound(slot, name, params, groups, options) < 0 ? -1 : slot;
    }
    return -1;
}

// The slot must hold an instance. It leaves slots_ first, so UnloadSegment, which walks the slots,
// no longer sees it; that is why its copies are detached here beforehand. DetachCopy waits for
// each voice to fall silent, so this can block.
void SoundEngine::DeleteInstance(int slot) {
    std::unique_ptr<SoundInstance> instance = std::move(slots_[slot]);
    for (PlayingNode& node : instance->copies)
        DetachCopy(node);
    instance->copies.clear();
    if (instance->segment >= 0 && segments_[instance->segment]) {
        SoundSegment& segment = *segments_[instance->segment];
        // The segment holds the buffer's id, so the buffer has to be freed before the last user's
        // departure destroys the segment.
        if (--segment.refCount <= 0) {
            if (segment.Loaded()) UnloadSegment(instance->segment);
            segments_[instance->segment].reset();
            --segmentCount_;
        }
    }
    --channelInstances_[instance->params.channel];
    --instanceCount_;
}

int32_t SoundEngine::SetSoundState(int slot, uint8_t state) {
    SoundInstance* instance = ValidInstance(slot);
    // A released instance takes no new state, or a late play request would keep it alive.
    if (!instance || instance->releaseWhenStopped) return kSoundFail;
    return SetInstanceState(*instance, state);
}

int32_t SoundEngine::SetChannelState(int channel, uint8_t state) {
    if (!initialised_ || state < SoundState::kPaused || state > SoundState::kPlayRequest) {
        return kSoundFail;
    }
    // The results of single instances are dropped: kSoundOk does not mean that each of them could
    // start.
    for (auto& instance : slots_) {
        if (instance && instance->params.channel == channel && !instance->releaseWhenStopped) {
            SetInstanceState(*instance, state);
        }
    }
    return kSoundOk;
}

void SoundEngine::StopAllChannels() {
    for (int channel : {SoundChannel::kEffects, SoundChannel::kMusic, SoundChannel::kVoice}) {
        SetChannelState(channel, SoundState::kStopped);
    }
}

// The slot stays occupied and counted until an Update finds the copies detached and deletes the
// instance.
int32_t SoundEngine::ReleaseSound(int slot) {
    SoundInstance* instance = ValidInstance(slot);
    if (!instance) return kSoundFail;
    SetInstanceState(*instance, SoundState::kStopped);
    instance->releaseWhenStopped = true;
    return kSoundOk;
}

// Keeps the instance and drops only the segment's buffer, at the first Update that finds no copies
// left. Starting the sound again before then cancels the unload.
int32_t SoundEngine::StopAndUnload(int slot) {
    SoundInstance* instance = ValidInstance(slot);
    if (!instance) return kSoundFail;
    SetInstanceState(*instance, SoundState::kStopped);
    instance->unloadWhenStopped = true;
    return kSoundOk;
}

// kSoundOk only says that the slot was valid; whether the file was loaded shows in the segment's
// Loaded().
int32_t SoundEngine::LoadSound(int slot) {
    SoundInstance* instance = ValidInstance(slot);
    if (!instance || instance->segment < 0) return kSoundFail;
    LoadSegment(instance->segment);
    return kSoundOk;
}

int32_t SoundEngine::SetSoundGroups(int slot, uint32_t mask) {
    SoundInstance* instance = ValidInstance(slot);
    if (!instance || instance->segment < 0) return kSoundFail;
    // Replaces the mask for every instance sharing the segment, where AddSound only adds bits.
    segments_[instance->segment]->groups = mask;
    return kSoundOk;
}

// The mask names the groups to keep. A loaded segment outside it is unloaded even while it plays;
// one inside it is loaded only if it carries kLoadWithGroup. With mask 2, groups 6 stays because 6
// & 2 is 2, and groups 5 goes because 5 & 2 is 0.
void SoundEngine::LoadGroup(uint32_t mask) {
    if (!initialised_) return;
    for (int i = 0; i < kSegmentCount; ++i) {
        if (SoundSegment* segment = segments_[i].get()) {
            if (segment->groups & mask) {
                if (segment->options & kLoadWithGroup) LoadSegment(i);
            } else if (segment->Loaded()) {
                UnloadSegment(i);
            }
        }
        if (progress_) progress_();
    }
}

void SoundEngine::LoadSegment(int index) {
    SoundSegment& segment = *segments_[index];
    if (segment.Loaded()) return;
    const std::string path = folders_[segment.channel] + segment.name;
    // A refused file stays refused: it is not read, nor told, again.
    if (refusedFiles_.count(path)) return;
    // A path that does not resolve is not remembered, so a file that turns up later can still be
    // loaded.
    if (const auto host = platform_.files->Resolve(path)) {
        segment.buffer = backend_->LoadWavFile(*host);
        // The slot stays silent either way; only a file that is there but refused is told.
        if (!segment.Loaded()) {
            refusedFiles_.insert(path);
            LoadFailed("Load Failed  %s: not a WAV file the game plays", path.c_str());
        }
    }
}

// Copies of several instances may be reading this buffer, so each is stopped and waited for before
// it is freed. The nodes are only marked stopped; the next poll detaches them and gives their
// paths back.
void SoundEngine::UnloadSegment(int index) {
    SoundSegment& segment = *segments_[index];
    for (auto& instance : slots_) {
        if (!instance || instance->segment != index) continue;
        for (PlayingNode& node : instance->copies) {
            if (node.stopped) continue;
            backend_->Stop(node.path);
            node.stopped = true;
            WaitUntilSilent(node.path);
        }
    }
    if (segment.Loaded()) backend_->FreeBuffer(segment.buffer);
    segment.buffer = 0;
}

void SoundEngine::WaitUntilSilent(int voice) {
    // The device may take a moment to report a stopped voice; wait, sleeping, but not for ever.
    const uint32_t start = platform_.clock->TickMs();
    // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFF00 to
    // 0x00000100 it is 512.
    while (backend_->IsPlaying(voice) && platform_.clock->TickMs() - start < kQuietWaitLimitMs) {
        platform_.clock->SleepMs(1);
    }
}

// Without wait the instances are only marked, and later Update calls delete them. With wait it
// polls until none is left or the limit passes, leaving the queues out so that they start nothing
// new meanwhile.
void SoundEngine::ReleaseAll(bool wait) {
    for (int slot = 0; slot < kSlotCount; ++slot)
        ReleaseSound(slot);
    if (!wait || !initialised_) return;
    const uint32_t start = platform_.clock->TickMs();
    while (true) {
        Update(false);
        if (instanceCount_ == 0 || platform_.clock->TickMs() - start >= kQuietWaitLimitMs) break;
        platform_.clock->SleepMs(1);
    }
}

// Without apply, copies already playing keep their gain and only later starts take the new volume.
// SoundManager relies on this to start one sound at another level.
void SoundEngine::SetChannelVolume(int channel, float volume, bool apply) {
    if (!initialised_ || channel < 0 || channel >= SoundChannel::kCount) return;
    channelVolume_[channel] = std::clamp(volume, 0.0f, 1.0f);
    if (!apply) return;
    for (auto& instance : slots_) {
        if (!instance || instance->params.channel != channel) continue;
        for (const PlayingNode& node : instance->copies)
            ApplyParams(*instance, node.path, true);
    }
}

// Has to poll by itself, because stopped copies are detached, and so leave the count, only in a
// poll.
void SoundEngine::UpdateUntilQuiet() {
    const uint32_t start = platform_.clock->TickMs();
    while (true) {
        Update(false);
        if (playingCount_ == 0 || platform_.clock->TickMs() - start >= kQuietWaitLimitMs) break;
        platform_.clock->SleepMs(1);
    }
}

// savedState records what was playing, so resuming restarts just that; a sound paused on its own
// beforehand stays paused. A call that changes nothing fails, which keeps a second pause from
// overwriting the saved states.
int32_t SoundEngine::SetPaused(bool paused) {
    if (!initialised_ || paused_ == paused) return kSoundFail;
    paused_ = paused;
    if (paused) {
        for (SegmentQueue& queue : queues_) {
            if (queue.State() == SoundState::kPlaying) {
                queue.savedState = SoundState::kPlaying;
                queue.Pause(*this);
            } else {
                queue.savedState = SoundState::kStopped;
            }
        }
        for (auto& instance : slots_) {
            if (!instance) continue;
            if (instance->state == SoundState::kPlaying) {
                instance->savedState = SoundState::kPlaying;
                SetInstanceState(*instance, SoundState::kPaused);
            } else {
                instance->savedState = SoundState::kStopped;
            }
        }
        UpdateUntilQuiet();
        return kSoundOk;
    }
    for (SegmentQueue& queue : queues_) {
        if (queue.savedState == SoundState::kPlaying) queue.Play(*this);
        queue.savedState = 0;
    }
    for (auto& instance : slots_) {
        if (!instance) continue;
        if (instance->savedState == SoundState::kPlaying) {
            SetInstanceState(*instance, SoundState::kPlaying);
        }
        instance->savedState = 0;
    }
    return kSoundOk;
}

// Losing activity pauses the engine, but regaining it resumes nothing here: the caller has to act
// on the true result. Repeated events with the same activity are ignored.
bool SoundEngine::OnActivate(const WindowEvent& event) {
    const int activity = ActivityOf(event);
    if (activity < 0) return false;
    const bool active = activity == 1;
    if (active == active_) return false;
    active_ = active;
    if (!active_ && initialised_) SetPaused(true);
    return active_;
}

// As in the queue calls below, an index other than 0 or 1 is refused before the array is touched.
int32_t SoundEngine::QueueAdd(int queue, const std::string& name, const SoundParams& params) {
    if (!initialised_ || queue < 0 || queue >= kQueueCount) return kSoundFail;
    return queues_[queue].Add(*this, name, params);
}

int32_t SoundEngine::QueueClear(int queue) {
    if (!initialised_ || queue < 0 || queue >= kQueueCount) return kSoundFail;
    queues_[queue].Clear(*this);
    return kSoundOk;
}

int32_t SoundEngine::QueueSetState(int queue, uint8_t state) {
    if (!initialised_ || queue < 0 || queue >= kQueueCount) return kSoundFail;
    return queues_[queue].SetState(*this, state);
}

int32_t SoundEngine::QueueLoad(int queue) {
    if (!initialised_ || queue < 0 || queue >= kQueueCount) return kSoundFail;
    return queues_[queue].Load(*this);
}

bool SoundEngine::QueuePlaying(int queue) const {
    return initialised_ && queue >= 0 && queue < kQueueCount && queues_[queue].Playing();
}

}  // namespace bex
