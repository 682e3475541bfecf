#pragma once
#include <cstdint>
#include <optional>
#include <span>

namespace bex {

// What a WAV file's headers say about its sound.
struct WavHeaderInfo {
    int frequency = 0;
    int channels = 0;
    // Sample frames a device plays: whole PCM frames or whole ADPCM blocks, cut to the
    // fact chunk's count when an ADPCM file has one.
    int64_t frames = 0;
};

// Longest sound played: ten minutes of stereo at 48 kHz, in samples.
constexpr int64_t kMaxWavSamples = 10LL * 60 * 48000 * 2;

// The one check of which WAV files every sound device plays: integer PCM of 8, 16, 24 or 32
// bits (plain or extensible) or IMA / Microsoft ADPCM, one or two channels, with at least one
// whole frame or block of data. Nothing for any other file.
std::optional<WavHeaderInfo> ReadWavHeader(std::span<const uint8_t> bytes);

}  // namespace bex
