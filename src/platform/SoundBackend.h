#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace bex {

// A decoded sound held by the device; 0 is no sound.
using SoundBufferId = uint32_t;

// The sound device: voices (the game's "audio paths") that play loaded sounds.
class SoundBackend {
public:
    static constexpr int kMaxVoices = 32;

    virtual ~SoundBackend() = default;

    // Opens the device; false when there is none.
    virtual bool Open() = 0;
    virtual void Close() = 0;
    // Voices the open device offers (at most kMaxVoices).
    virtual int VoiceCount() = 0;
    // The output rate of a voice as it was created, 0 when unknown.
    virtual int VoiceFrequency(int voice) = 0;

    // WAV files that ReadWavHeader (platform/WavHeader.h) accepts; 0 for any other file and
    // for data that does not decode to the length its headers give.
    virtual SoundBufferId LoadWavFile(const std::string& hostPath) = 0;
    virtual SoundBufferId LoadWavMemory(std::span<const uint8_t> bytes) = 0;
    // Stops any voice still playing the sound, then frees it.
    virtual void FreeBuffer(SoundBufferId buffer) = 0;
    virtual int BufferFrequency(SoundBufferId buffer) = 0;
    // Length in sample frames.
    virtual int64_t BufferLength(SoundBufferId buffer) = 0;
    // Loop region in sample frames, used while a voice loops it; false when refused.
    virtual bool SetLoopPoints(SoundBufferId buffer, int64_t start, int64_t end) = 0;

    // Gain in hundredths of a decibel (0 full, -9600 near silence).
    virtual void SetGain(int voice, int32_t hundredthsDb) = 0;
    // -9999 full left .. 9999 full right.
    virtual void SetPan(int voice, int32_t pan) = 0;
    // Playback rate as a ratio of the sound's own rate.
    virtual void SetPitch(int voice, double ratio) = 0;
    virtual void SetLooping(int voice, bool looping) = 0;
    // Starts the sound on the voice from a sample frame offset.
    virtual bool Play(int voice, SoundBufferId buffer, int64_t offset) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) = 0;
    // Play position in sample frames.
    virtual int64_t Position(int voice) = 0;
    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;
};

}  // namespace bex
