/*
 * Declares the engine that owns every sound slot, segment and audio path. Callers hold plain slot
 * numbers, and an instance refers to its segment and its copies refer to their paths by index, so
 * one loaded file can serve many slots. The state-changing calls return a result code, while the
 * read-only accessors serve callers that watch progress. Nothing here takes a lock, so calls are
 * expected from one thread at a time.
 */
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/PlatformServices.h"
#include "platform/WindowSystem.h"
#include "shell/sound/SegmentQueue.h"
#include "shell/sound/SoundParams.h"
#include "shell/sound/SoundSlots.h"

namespace bex {

// The application's sound device: instance slots, shared segments, audio paths and the two
// segment queues, over the platform's sound backend.
class SoundEngine {
public:
    static constexpr int kSlotCount = 400;
    static constexpr int kSegmentCount = 600;
    static constexpr int kPathCount = 32;
    // Effects and voices search from this path up, so they cannot crowd music out of paths 0 to 2.
    static constexpr int kFirstEffectPath = 3;
    static constexpr int kQueueCount = 2;
    // Counted in Update calls, not in milliseconds, so the real time depends on how often Update
    // runs.
    static constexpr uint8_t kPathCoolDown = 30;
    // A copy's position must stand still this long before the copy is taken to have played out.
    static constexpr uint32_t kStillForFinishedMs = 1000;
    static constexpr uint32_t kAllGroups = 0xFFFFFFFFu;
    using ProgressCallback = std::function<void()>;

    explicit SoundEngine(PlatformServices& platform);
    ~SoundEngine();
    SoundEngine(const SoundEngine&) = delete;
    SoundEngine& operator=(const SoundEngine&) = delete;

    void SetFolder(int channel, const std::string& path);
    int32_t Init();
    void Shutdown();
    int32_t Update(bool withQueues);

    int32_t AddSound(int slot, const std::string& name, const SoundParams& params, uint32_t groups,
                     uint32_t options);
    // The highest free slot, or -1.
    int AddSoundAnySlot(const std::string& name, const SoundParams& params, uint32_t groups,
                        uint32_t options);
    int32_t SetSoundState(int slot, uint8_t state);
    int32_t SetChannelState(int channel, uint8_t state);
    void StopAllChannels();
    int32_t ReleaseSound(int slot);
    int32_t StopAndUnload(int slot);
    int32_t LoadSound(int slot);
    int32_t SetSoundGroups(int slot, uint32_t mask);
    void LoadGroup(uint32_t mask);
    void ReleaseAll(bool wait);
    void SetChannelVolume(int channel, float volume, bool apply);
    int32_t SetPaused(bool paused);
    // The window-message hook; true when the application has just become active again.
    bool OnActivate(const WindowEvent& event);
    // LoadGroup calls it once for each of the 600 segment indices, empty ones included. An empty
    // callback is allowed.
    void SetProgressCallback(ProgressCallback callback) { progress_ = std::move(callback); }

    int32_t QueueAdd(int queue, const std::string& name, const SoundParams& params);
    int32_t QueueClear(int queue);
    int32_t QueueSetState(int queue, uint8_t state);
    int32_t QueueLoad(int queue);
    bool QueuePlaying(int queue) const;

    bool Initialised() const { return initialised_; }
    bool Active() const { return active_; }
    bool Paused() const { return paused_; }
    int PlayingCount() const { return playingCount_; }
    int InstanceCount() const { return instanceCount_; }
    int SegmentCount() const { return segmentCount_; }
    // The at() accessors throw std::out_of_range on a bad index, whereas Instance, Segment and
    // Path return null.
    int ChannelInstanceCount(int channel) const { return channelInstances_.at(channel); }
    float ChannelVolume(int channel) const { return channelVolume_.at(channel); }
    const std::string& Folder(int channel) const { return folders_.at(channel); }
    const SoundInstance* Instance(int slot) const;
    const SoundSegment* Segment(int index) const;
    const AudioPathSlot* Path(int index) const;
    const SegmentQueue& Queue(int queue) const { return queues_.at(queue); }

private:
    friend class SegmentQueue;

    SoundInstance* ValidInstance(int slot);
    int32_t SetInstanceState(SoundInstance& instance, uint8_t state);
    int32_t StartCopy(SoundInstance& instance);
    void StopCopies(SoundInstance& instance);
    int ChoosePath(int32_t channel) const;
    void ApplyParams(const SoundInstance& instance, int path, bool volumeOnly);
    void SetLoopPoints(const SoundInstance& instance, SoundBufferId buffer);
    bool CopyFinished(PlayingNode& node, int32_t grace, int frequency);
    void DetachCopy(PlayingNode& node);
    void PollInstance(SoundInstance& instance);
    void DeleteInstance(int slot);
    void LoadSegment(int index);
    void UnloadSegment(int index);
    void WaitUntilSilent(int voice);
    void UpdateUntilQuiet();

    PlatformServices& platform_;
    // Belongs to the platform: the engine opens and closes it but does not delete it. Set only
    // between a successful Init and the end of Shutdown.
    SoundBackend* backend_ = nullptr;
    bool initialised_ = false;
    // Starts true, so an activation event before any loss of activity counts as no change.
    bool active_ = true;
    bool paused_ = false;
    int segmentCount_ = 0;
    int instanceCount_ = 0;
    // Multiplied into the gain of every copy, next to the channel's and the instance's own volume.
    float masterFactor_ = 1.0f;
    std::array<float, SoundChannel::kCount> channelVolume_{};
    std::array<int32_t, SoundChannel::kCount> channelInstances_{};
    std::array<std::string, SoundChannel::kCount> folders_;
    std::array<std::unique_ptr<SoundInstance>, kSlotCount> slots_;
    // An index stays valid as long as an instance refers to it, because a segment is only removed
    // when its count of users reaches zero.
    std::array<std::unique_ptr<SoundSegment>, kSegmentCount> segments_;
    // The index is also the backend's voice number, so entries must not be moved.
    std::array<std::unique_ptr<AudioPathSlot>, kPathCount> paths_;
    std::array<SegmentQueue, kQueueCount> queues_;
    // Recounted in each Update. It counts instances with live copies, so one sound playing three
    // times over adds 1.
    int playingCount_ = 0;
    ProgressCallback progress_;
    // Files refused once are not read, nor reported, again.
    std::set<std::string> refusedFiles_;
};

}  // namespace bex
