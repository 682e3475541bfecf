#pragma once
#include <cstdint>

namespace bex {

// Result codes of the sound engine: 0 success, negative failure.
constexpr int32_t kSoundOk = 0;
constexpr int32_t kSoundFail = static_cast<int32_t>(0x80004005u);

// Sound channels; the number also picks the folder and the channel volume.
namespace SoundChannel {
constexpr int32_t kMusic = 0;
constexpr int32_t kEffects = 1;
constexpr int32_t kVoice = 2;
constexpr int kCount = 3;
}  // namespace SoundChannel

// Instance states.
namespace SoundState {
constexpr uint8_t kPlaying = 1;
constexpr uint8_t kPaused = 2;
constexpr uint8_t kStopped = 3;
constexpr uint8_t kPlayRequest = 4;
}  // namespace SoundState

// Playback parameters of one sound instance or queue item.
struct SoundParams {
    int32_t channel = SoundChannel::kEffects;
    float volume = 1.0f;
    int32_t pan = 0;
    uint8_t repeat = 0;
    int32_t pitch = 0;          // cents
    int32_t finishedGrace = 0;  // ms a finished copy still counts as playing
    float loopStart = 0.0f;     // seconds, music only
    float loopEnd = 0.0f;
};

}  // namespace bex
