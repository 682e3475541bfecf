/*
 * Simulates a sound device by arithmetic on the clock: a voice stores where and when it started,
 * and its position is worked out whenever someone asks. Loading reads the WAV header and hands out
 * a buffer id, which Play then ties to a voice. Anything that changes how fast or how a voice
 * moves must first fix the distance already covered. While everything is paused, the moment of the
 * pause stands in for the current time.
 */
#include "platform/null/NullSound.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace bex {

bool NullSound::Open() {
    calls.Record("Open");
    open_ = !failOpen;
    return open_;
}

void NullSound::Close() {
    calls.Record("Close");
    // Voices go back to their defaults along with the buffers, so none is left naming a buffer
    // that is gone.
    for (Voice& voice : voices_)
        voice = Voice{};
    buffers_.clear();
    open_ = false;
}

int NullSound::VoiceCount() {
    return open_ ? std::min(voiceCount, kMaxVoices) : 0;
}

int NullSound::VoiceFrequency(int voice) {
    return ValidVoice(voice) ? voiceFrequency : 0;
}

SoundBufferId NullSound::Add(const WavHeaderInfo& info, std::string source) {
    // Ids start at 1, since 0 reports a failed load, and keep counting after Close, so an old id
    // does not turn up a newer sound.
    const SoundBufferId id = nextBuffer_++;
    buffers_[id] = Buffer{info, std::move(source)};
    return id;
}

SoundBufferId NullSound::LoadWavFile(const std::string& hostPath) {
    calls.Record("LoadWavFile " + hostPath);
    if (!open_) return 0;
    std::vector<uint8_t> bytes;
    if (!ReadWavFile(hostPath, bytes)) return 0;
    const auto info = ReadWavHeader(bytes);
    return info ? Add(*info, hostPath) : 0;
}

SoundBufferId NullSound::LoadWavMemory(std::span<const uint8_t> bytes) {
    calls.Record("LoadWavMemory " + std::to_string(bytes.size()));
    if (!open_) return 0;
    const auto info = ReadWavHeader(bytes);
    return info ? Add(*info, "memory") : 0;
}

void NullSound::FreeBuffer(SoundBufferId buffer) {
    calls.Record("FreeBuffer " + std::to_string(buffer));
    // Voices let go before the buffer is erased, which also puts their gain, pan, pitch and
    // looping back to the defaults.
    for (Voice& voice : voices_) {
        if (voice.buffer == buffer) voice = Voice{};
    }
    buffers_.erase(buffer);
}

const NullSound::Buffer* NullSound::FindBuffer(SoundBufferId buffer) const {
    auto it = buffers_.find(buffer);
    return it == buffers_.end() ? nullptr : &it->second;
}

int NullSound::BufferFrequency(SoundBufferId buffer) {
    const Buffer* found = FindBuffer(buffer);
    return found ? found->info.frequency : 0;
}

int64_t NullSound::BufferLength(SoundBufferId buffer) {
    const Buffer* found = FindBuffer(buffer);
    return found ? found->info.frames : 0;
}

bool NullSound::SetLoopPoints(SoundBufferId buffer, int64_t start, int64_t end) {
    calls.Record("SetLoopPoints " + std::to_string(buffer) + " " + std::to_string(start) + " " +
                 std::to_string(end));
    auto it = buffers_.find(buffer);
    // The end may equal the frame count but not pass it, and an empty loop is refused; the old
    // points then stay.
    if (it == buffers_.end() || start < 0 || end <= start || end > it->second.info.frames) {
        return false;
    }
    it->second.loopStart = start;
    it->second.loopEnd = end;
    return true;
}

NullSound::Voice* NullSound::ValidVoice(int voice) {
    if (!open_ || voice < 0 || voice >= VoiceCount()) return nullptr;
    return &voices_[static_cast<size_t>(voice)];
}

void NullSound::SetGain(int voice, int32_t hundredthsDb) {
    calls.Record("SetGain " + std::to_string(voice) + " " + std::to_string(hundredthsDb));
    if (Voice* v = ValidVoice(voice)) v->gain = hundredthsDb;
}

void NullSound::SetPan(int voice, int32_t pan) {
    calls.Record("SetPan " + std::to_string(voice) + " " + std::to_string(pan));
    if (Voice* v = ValidVoice(voice)) v->pan = pan;
}

void NullSound::SetPitch(int voice, double ratio) {
    calls.Record("SetPitch " + std::to_string(voice) + " " + std::to_string(ratio));
    if (Voice* v = ValidVoice(voice)) {
        // Without this the new pitch would also apply to the time already played, and the position
        // would jump.
        Settle(*v);
        v->pitch = ratio;
    }
}

void NullSound::SetLooping(int voice, bool looping) {
    calls.Record("SetLooping " + std::to_string(voice) + " " + std::to_string(looping));
    if (Voice* v = ValidVoice(voice)) {
        // Settling first folds a looping voice back into its loop; otherwise switching looping off
        // after several passes would find it beyond the end and finish it at once.
        Settle(*v);
        v->looping = looping;
    }
}

bool NullSound::Play(int voice, SoundBufferId buffer, int64_t offset) {
    calls.Record("Play " + std::to_string(voice) + " " + std::to_string(buffer) + " " +
                 std::to_string(offset));
    Voice* v = ValidVoice(voice);
    const Buffer* found = FindBuffer(buffer);
    if (!v || !found) return false;
    v->buffer = buffer;
    v->playing = true;
    v->stalled = false;
    // An offset equal to the length is allowed; a voice that does not loop then ends at the first
    // query.
    v->startOffset = std::clamp<int64_t>(offset, 0, found->info.frames);
    v->startNs = paused_ ? pausedAtNs_ : clock_.Nanoseconds();
    return true;
}

void NullSound::Stop(int voice) {
    calls.Record("Stop " + std::to_string(voice));
    if (stuckVoices) return;
    if (Voice* v = ValidVoice(voice)) {
        v->frozenPosition = 0;
        v->playing = false;
        v->stalled = false;
    }
}

bool NullSound::IsPlaying(int voice) {
    Voice* v = ValidVoice(voice);
    if (!v) return false;
    // Called for its side effect: a voice that has run out is marked as stopped only when its
    // position is worked out.
    Position(voice);
    return v->playing;
}

int64_t NullSound::Position(int voice) {
    Voice* v = ValidVoice(voice);
    if (!v) return 0;
    if (!v->playing || v->stalled) return v->frozenPosition;
    const Buffer* buffer = FindBuffer(v->buffer);
    if (!buffer) return 0;
    const int64_t now = paused_ ? pausedAtNs_ : clock_.Nanoseconds();
    // Half a second at 22050 Hz and pitch 2.0 advances 22050 frames.
    const double advanced =
        static_cast<double>(now - v->startNs) * buffer->info.frequency * v->pitch / 1e9;
    int64_t position = v->startOffset + static_cast<int64_t>(advanced);
    const int64_t length = buffer->info.frames;
    if (v->looping) {
        const int64_t loopEnd = buffer->loopEnd > 0 ? buffer->loopEnd : length;
        const int64_t loopStart = buffer->loopEnd > 0 ? buffer->loopStart : 0;
        if (position >= loopEnd && loopEnd > loopStart) {
            // With a loop from 200 to 600, position 1300 is 1100 past the start; 1100 % 400 is
            // 300, giving 500.
            position = loopStart + (position - loopStart) % (loopEnd - loopStart);
        }
        return position;
    }
    if (position >= length) {
        v->playing = false;
        v->frozenPosition = 0;
        return 0;
    }
    return position;
}

// Makes the present position the new starting point. The voice must be an element of voices_,
// because its index comes from its address.
void NullSound::Settle(Voice& voice) {
    if (!voice.playing || voice.stalled) return;
    const int index = static_cast<int>(&voice - voices_.data());
    const int64_t position = Position(index);
    // Position may just have found the end, and a finished voice has nothing to carry on from.
    if (!voice.playing) return;
    voice.startOffset = position;
    voice.startNs = paused_ ? pausedAtNs_ : clock_.Nanoseconds();
}

void NullSound::PauseAll() {
    calls.Record("PauseAll");
    if (paused_) return;
    paused_ = true;
    pausedAtNs_ = clock_.Nanoseconds();
}

void NullSound::ResumeAll() {
    calls.Record("ResumeAll");
    if (!paused_) return;
    const int64_t shift = clock_.Nanoseconds() - pausedAtNs_;
    // Moves the starts forward by the length of the pause: paused at 5 s and resumed at 8 s, a
    // voice started at 4 s counts from 7 s and has still played 1 s.
    for (Voice& voice : voices_)
        voice.startNs += shift;
    paused_ = false;
}

void NullSound::Stall(int voice) {
    if (Voice* v = ValidVoice(voice)) {
        v->frozenPosition = Position(voice);
        // Read after Position, which may have ended the voice; only one still playing can stall.
        v->stalled = v->playing;
    }
}

}  // namespace bex
