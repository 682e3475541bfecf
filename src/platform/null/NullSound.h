#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/SoundBackend.h"
#include "platform/WavHeader.h"
#include "platform/null/CallRecorder.h"

namespace bex {

// A sound device without sound: voices move through their sounds by the injected clock,
// lengths come from the WAV headers, and every call is recorded.
class NullSound : public SoundBackend {
public:
    struct Buffer {
        WavHeaderInfo info;
        std::string source;
        int64_t loopStart = 0;
        int64_t loopEnd = 0;  // 0: the whole sound
    };
    struct Voice {
        SoundBufferId buffer = 0;
        bool playing = false;
        bool looping = false;
        bool stalled = false;
        double pitch = 1.0;
        int32_t gain = 0;
        int32_t pan = 0;
        int64_t startOffset = 0;
        int64_t startNs = 0;
        int64_t frozenPosition = 0;
    };

    explicit NullSound(Clock& clock) : clock_(clock) {}

    bool Open() override;
    void Close() override;
    int VoiceCount() override;
    int VoiceFrequency(int voice) override;
    SoundBufferId LoadWavFile(const std::string& hostPath) override;
    SoundBufferId LoadWavMemory(std::span<const uint8_t> bytes) override;
    void FreeBuffer(SoundBufferId buffer) override;
    int BufferFrequency(SoundBufferId buffer) override;
    int64_t BufferLength(SoundBufferId buffer) override;
    bool SetLoopPoints(SoundBufferId buffer, int64_t start, int64_t end) override;
    void SetGain(int voice, int32_t hundredthsDb) override;
    void SetPan(int voice, int32_t pan) override;
    void SetPitch(int voice, double ratio) override;
    void SetLooping(int voice, bool looping) override;
    bool Play(int voice, SoundBufferId buffer, int64_t offset) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) override;
    int64_t Position(int voice) override;
    void PauseAll() override;
    void ResumeAll() override;

    // Holds a playing voice at its current position, as a device that stopped feeding it would.
    void Stall(int voice);
    const Voice& VoiceState(int voice) const { return voices_.at(static_cast<size_t>(voice)); }
    const Buffer* FindBuffer(SoundBufferId buffer) const;
    size_t LoadedCount() const { return buffers_.size(); }
    bool IsOpen() const { return open_; }

    CallRecorder calls;
    bool failOpen = false;
    // Voices that never report stopping, as a wedged device would.
    bool stuckVoices = false;
    int voiceCount = kMaxVoices;
    int voiceFrequency = 22050;

private:
    Voice* ValidVoice(int voice);
    SoundBufferId Add(const WavHeaderInfo& info, std::string source);
    void Settle(Voice& voice);

    Clock& clock_;
    bool open_ = false;
    bool paused_ = false;
    int64_t pausedAtNs_ = 0;
    SoundBufferId nextBuffer_ = 1;
    std::map<SoundBufferId, Buffer> buffers_;
    std::vector<Voice> voices_ = std::vector<Voice>(kMaxVoices);
};

}  // namespace bex
