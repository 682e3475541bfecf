/*
 * Converts volumes, pitches and times between the game's units and the device's. The functions
 * keep no state and can be called in any order.
 */
#include "shell/sound/SoundMapping.h"

#include <algorithm>
#include <cmath>

namespace bex::SoundMapping {

namespace {
constexpr double kMusicTimePerMs = -1.5371518;
}

int32_t VolumeToHundredthsDb(float factor) {
    // Written as a negated test so that NaN also ends up silent.
    if (!(factor > 0.0f)) return kSilence;
    // Single precision, so that 0.1 gives exactly -1000.
    const float c = std::min(factor, 1.0f);
    const auto level = static_cast<int32_t>(std::trunc(1000.0f * std::log10(c)));
    return std::max(level, kSilence);
}

int32_t ClampPan(int32_t pan) {
    return std::clamp(pan, -kPanLimit, kPanLimit);
}

int32_t PitchFrequency(int32_t cents, int32_t createdFrequency) {
    return static_cast<int32_t>(std::trunc(std::pow(2.0, cents * 0.01 / 12.0) * createdFrequency));
}

int32_t LoopStartMusicTime(float seconds) {
    // The factor is negative, so the subtraction adds: 1 second gives 10 + 1537 = 1547, and the
    // loop end for the same time gives 1557.
    return 10 - static_cast<int32_t>(std::trunc(seconds * 1000.0 * kMusicTimePerMs));
}

int32_t LoopEndMusicTime(float seconds) {
    return 20 - static_cast<int32_t>(std::trunc(seconds * 1000.0 * kMusicTimePerMs));
}

int64_t MusicTimeToFrames(int64_t musicTime, int frequency) {
    // Multiplying first keeps the fraction: 768 units at 44100 give 22050 frames.
    return musicTime * frequency / kMusicTimePerSecond;
}

int64_t FramesToMusicTime(int64_t frames, int frequency) {
    if (frequency <= 0) return 0;
    return frames * kMusicTimePerSecond / frequency;
}

double HundredthsDbToGain(int32_t hundredthsDb) {
    return std::pow(10.0, hundredthsDb / 2000.0);
}

}  // namespace bex::SoundMapping
