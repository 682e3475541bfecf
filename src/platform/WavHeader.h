#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace bex {

// What a WAV file's headers say about its sound.
struct WavHeaderInfo {
    int frequency = 0;
    int channels = 0;
    // Sample frames a device plays: whole PCM frames or whole ADPCM blocks, cut to the
    // fact chunk's count when an ADPCM file has one.
    int64_t frames = 0;
};

// Sample rates a device plays.
constexpr uint32_t kMinWavFrequency = 1000;
constexpr uint32_t kMaxWavFrequency = 192000;

// Longest sound played: ten minutes of stereo at 48 kHz, in samples.
constexpr int64_t kMaxWavSamples = 10LL * 60 * 48000 * 2;

// Largest WAV file read: the longest sound in 32-bit samples, and room for its headers.
constexpr size_t kMaxWavFileBytes = static_cast<size_t>(kMaxWavSamples) * 4 + (1u << 20);

// The one check of which WAV files every sound device plays: integer PCM of 8, 16, 24 or 32
// bits (plain or extensible) or IMA / Microsoft ADPCM, one or two channels, 1,000 to
// 192,000 Hz, with at least one whole frame or block of data. Nothing for any other file.
std::optional<WavHeaderInfo> ReadWavHeader(std::span<const uint8_t> bytes);

// Reads a WAV file for a sound device: a regular file of at most kMaxWavFileBytes, or nothing
// (a pipe or device is not waited on, a larger file is refused by its size, unread).
bool ReadWavFile(const std::string& hostPath, std::vector<uint8_t>& out);

}  // namespace bex
