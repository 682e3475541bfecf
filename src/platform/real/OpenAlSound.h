/*
 * Declares a sound backend whose voices are addressed by index and whose sample buffers are
 * addressed by id. Buffer facts such as frequency, length and loop points are kept beside the
 * OpenAL name, in a map keyed by that id. The object holds raw device and context pointers, so
 * copying is deleted to keep two objects from sharing them.
 */
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <AL/alc.h>

#include "platform/SoundBackend.h"

namespace bex {

// The sound device over OpenAL Soft; WAV files are decoded by libsndfile.
class OpenAlSound : public SoundBackend {
public:
    // An empty name opens the system's default device.
    explicit OpenAlSound(std::string deviceName = {});
    ~OpenAlSound() override;
    OpenAlSound(const OpenAlSound&) = delete;
    OpenAlSound& operator=(const OpenAlSound&) = delete;

    // Opens OpenAL Soft's loopback device instead: nothing is heard, the mix is rendered on
    // request into memory (stereo floats at `frequency`).
    bool OpenLoopback(int frequency);
    void RenderLoopback(float* stereoFrames, int frameCount);

    bool Open() override;
    void Close() override;
    int VoiceCount() override { return voiceCount_; }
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

private:
    struct Buffer {
        uint32_t name = 0;
        int frequency = 0;
        int channels = 0;
        int64_t frames = 0;
        int64_t loopStart = 0;
        int64_t loopEnd = 0;
    };

    bool CreateContext(const int* attributes);
    // The index is signed, so both ends are tested. With a count of 32, voice 31 passes while 32
    // and -1 do not; while the count is still 0, no index passes.
    bool ValidVoice(int voice) const { return voice >= 0 && voice < voiceCount_; }
    SoundBufferId Upload(const std::vector<int16_t>& samples, int channels, int frequency);

    std::string deviceName_;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    // Null until set. The signature is that of OpenAL Soft's loopback render call: device,
    // destination, number of frames.
    void (*renderSamples_)(ALCdevice*, void*, int) = nullptr;
    int frequency_ = 0;
    int voiceCount_ = 0;
    // One slot per voice index, sized for kMaxVoices; voiceCount_, not the array size, is the
    // limit ValidVoice() applies.
    std::array<uint32_t, kMaxVoices> sources_{};
    std::array<bool, kMaxVoices> pausedByUs_{};
    std::map<SoundBufferId, Buffer> buffers_;
    SoundBufferId nextBuffer_ = 1;
};

}  // namespace bex
