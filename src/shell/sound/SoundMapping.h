#pragma once
#include <cstdint>

namespace bex {

// The conversions between the game's sound parameters and the device's.
namespace SoundMapping {

constexpr int32_t kSilence = -9600;
constexpr int32_t kPanLimit = 9999;
// Music time runs at 1536 units per second.
constexpr int64_t kMusicTimePerSecond = 1536;

// Hundredths of a decibel for a linear volume factor: floored at kSilence, 0 at 1 and above.
int32_t VolumeToHundredthsDb(float factor);
int32_t ClampPan(int32_t pan);
// The voice frequency that plays `cents` away from the frequency the voice was created with.
int32_t PitchFrequency(int32_t cents, int32_t createdFrequency);
// Loop points of a music stream given in seconds, in music time.
int32_t LoopStartMusicTime(float seconds);
int32_t LoopEndMusicTime(float seconds);
int64_t MusicTimeToFrames(int64_t musicTime, int frequency);
int64_t FramesToMusicTime(int64_t frames, int frequency);
// Linear gain for a level in hundredths of a decibel.
double HundredthsDbToGain(int32_t hundredthsDb);

}  // namespace SoundMapping
}  // namespace bex
