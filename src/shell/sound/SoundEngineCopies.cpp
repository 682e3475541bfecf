// Starting, stopping and polling the live copies of sound instances.
#include <algorithm>

#include "platform/Clock.h"
#include "platform/SoundBackend.h"
#include "shell/sound/SoundEngine.h"
#include "shell/sound/SoundMapping.h"

namespace bex {

// Pausing is a stop that remembers its place: no voice is kept, and the next start makes a new
// copy at resumePosition.
int32_t SoundEngine::SetInstanceState(SoundInstance& instance, uint8_t state) {
    switch (state) {
        case SoundState::kPlaying:
        case SoundState::kPlayRequest:
            return StartCopy(instance);
        case SoundState::kPaused:
            if (instance.copies.empty()) return kSoundOk;
            // The place comes from the front copy's last poll, so it can lag a little, and other
            // copies' places are not kept. A negative position becomes 0, the beginning.
            instance.resumePosition = std::max<int64_t>(instance.copies.front().lastPosition, 0);
            StopCopies(instance);
            instance.state = SoundState::kPaused;
            return kSoundOk;
        case SoundState::kStopped:
            StopCopies(instance);
            instance.resumePosition = 0;
            instance.state = SoundState::kStopped;
            return kSoundOk;
        default:
            return kSoundFail;
    }
}

// A path must exist, be unused and have cooled down. Music starts its search at 0 but may go past
// path 2 when the first ones are taken.
int SoundEngine::ChoosePath(int32_t channel) const {
    const int first = channel == SoundChannel::kMusic ? 0 : kFirstEffectPath;
    for (int i = first; i < kPathCount; ++i) {
        if (paths_[i] && !paths_[i]->inUse && paths_[i]->coolDown == 0) return i;
    }
    return -1;
}

// Each start adds a copy, so a sound started twice overlaps itself on two paths. The segment is
// loaded on demand, which can mean reading a file at this point.
int32_t SoundEngine::StartCopy(SoundInstance& instance) {
    const int path = ChoosePath(instance.params.channel);
    if (path < 0 || instance.segment < 0) {
        instance.state = SoundState::kStopped;
        return kSoundFail;
    }
    LoadSegment(instance.segment);
    const SoundSegment& segment = *segments_[instance.segment];
    if (!segment.Loaded()) {
        instance.state = SoundState::kStopped;
        return kSoundFail;
    }
    paths_[path]->inUse = true;
    // The voice gets its looping, pan, pitch and gain before Play, so it does not begin with those
    // of its previous sound.
    ApplyParams(instance, path, false);
    const int frequency = backend_->BufferFrequency(segment.buffer);
    const int64_t offset = instance.resumePosition != 0
                               ? SoundMapping::MusicTimeToFrames(instance.resumePosition, frequency)
                               : 0;
    if (instance.params.channel == SoundChannel::kMusic) SetLoopPoints(instance, segment.buffer);
    if (!backend_->Play(path, segment.buffer, offset)) {
        // The path goes straight back without a cool-down, since no copy was made for it.
        paths_[path]->inUse = false;
        return kSoundFail;
    }
    PlayingNode node;
    node.path = path;
    instance.copies.push_back(node);
    // A new start cancels a pending StopAndUnload; otherwise the buffer would go as soon as this
    // copy ended.
    instance.unloadWhenStopped = false;
    ++instance.liveCopies;
    instance.resumePosition = 0;
    instance.state = SoundState::kPlaying;
    instance.playing = instance.liveCopies > 0;
    return kSoundOk;
}

void SoundEngine::SetLoopPoints(const SoundInstance& instance, SoundBufferId buffer) {
    const SoundParams& params = instance.params;
    // Zero at either end means no loop points are set for this sound.
    if (params.loopStart == 0.0f || params.loopEnd == 0.0f) return;
    const int frequency = backend_->BufferFrequency(buffer);
    const int64_t start = SoundMapping::MusicTimeToFrames(
        SoundMapping::LoopStartMusicTime(params.loopStart), frequency);
    // A loop end past the sound's end loops at the end instead.
    const int64_t end = std::min(
        SoundMapping::MusicTimeToFrames(SoundMapping::LoopEndMusicTime(params.loopEnd), frequency),
        backend_->BufferLength(buffer));
    // An empty or reversed range is dropped. This includes a start beyond the sound: with a length
    // of 40000 frames and a start of 50000, the end is cut to 40000 and the test fails.
    if (start >= 0 && start < end) backend_->SetLoopPoints(buffer, start, end);
}

void SoundEngine::ApplyParams(const SoundInstance& instance, int path, bool volumeOnly) {
    const SoundParams& params = instance.params;
    if (!volumeOnly) {
        backend_->SetLooping(path, params.repeat != 0);
        backend_->SetPan(path, SoundMapping::ClampPan(params.pan));
        const int32_t created = paths_[path]->frequency;
        const int32_t frequency = SoundMapping::PitchFrequency(params.pitch, created);
        // The pitch is a ratio to the voice's own frequency: 44100 on a 22050 voice gives 2.0. A
        // frequency of 0 would divide by zero, so it gives 1.0.
        backend_->SetPitch(path, created > 0 ? static_cast<double>(frequency) / created : 1.0);
    }
    // The three volumes multiply: channel 0.5, master 1.0 and sound 0.8 give 0.4.
    const float factor = channelVolume_[params.channel] * masterFactor_ * params.volume;
    backend_->SetGain(path, SoundMapping::VolumeToHundredthsDb(factor));
}

// Only stops and marks. The path stays in use until a poll detaches the copy, so a restart right
// after a stop needs another free path.
void SoundEngine::StopCopies(SoundInstance& instance) {
    for (PlayingNode& node : instance.copies) {
        if (node.stopped) continue;
        backend_->Stop(node.path);
        node.stopped = true;
    }
}

// Judges the end by a position that no longer moves. The first still poll starts the timing, 1000
// ms of stillness latch the copy, and then the grace runs: with 400 it ends about 1400 ms after
// that first poll. The latching poll itself returns false, so even without grace one more poll is
// needed.
bool SoundEngine::CopyFinished(PlayingNode& node, int32_t grace, int frequency) {
    // A copy the engine stopped itself is over; only copies left to play out are timed.
    if (node.stopped || node.path < 0) return true;
    const uint32_t now = platform_.clock->TickMs();
    if (!node.latched) {
        const int64_t position =
            SoundMapping::FramesToMusicTime(backend_->Position(node.path), frequency);
        if (position == node.lastPosition) {
            if (!node.counting) {
                node.counting = true;
                node.stillSince = now;
            } else if (now - node.stillSince >= kStillForFinishedMs) {
                node.latched = true;
                node.latchTime = now;
            }
        } else {
            // Any movement starts the timing afresh, so a brief stall does not end the copy.
            node.counting = false;
        }
        node.lastPosition = position;
        return false;
    }
    return !(grace > 0 && now - node.latchTime < static_cast<uint32_t>(grace));
}

// Path -1 marks a detached copy and makes a second call do nothing. Waiting for silence here means
// the voice is normally quiet before its path can be chosen again.
void SoundEngine::DetachCopy(PlayingNode& node) {
    if (node.path < 0) return;
    AudioPathSlot& path = *paths_[node.path];
    path.inUse = false;
    path.coolDown = kPathCoolDown;
    backend_->Stop(node.path);
    WaitUntilSilent(node.path);
    node.path = -1;
}

void SoundEngine::PollInstance(SoundInstance& instance) {
    auto& copies = instance.copies;
    const SoundSegment* segment = Segment(instance.segment);
    const int frequency =
        segment && segment->Loaded() ? backend_->BufferFrequency(segment->buffer) : 0;
    // The index only advances when nothing is erased, because erasing moves the next copy into the
    // same place.
    for (size_t i = 0; i < copies.size();) {
        if (CopyFinished(copies[i], instance.params.finishedGrace, frequency)) {
            DetachCopy(copies[i]);
            copies.erase(copies.begin() + static_cast<std::ptrdiff_t>(i));
            --instance.liveCopies;
        } else {
            ++i;
        }
    }
    // A paused instance has no copies either, so its state is kept; otherwise it would pass for
    // one that had played out.
    if (copies.empty() && instance.state != SoundState::kPaused) {
        instance.state = SoundState::kStopped;
    }
    instance.playing = instance.liveCopies > 0;
}

}  // namespace bex
