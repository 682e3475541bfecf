#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace datakit {

// The fields of a WAV file's "fmt " chunk; `extra` follows its first 16 bytes (the size word
// of the extension included, when there is one).
struct WavFormat {
    uint16_t tag = 1;
    uint16_t channels = 1;
    uint32_t sampleRate = 22050;
    uint32_t byteRate = 0;  // 0: sampleRate x blockAlign
    uint16_t blockAlign = 2;
    uint16_t bitsPerSample = 16;
    std::vector<uint8_t> extra;
};

// A RIFF/WAVE file: the format, a fact chunk when factFrames is given, then the data.
std::vector<uint8_t> WavFileBytes(const WavFormat& format, std::span<const uint8_t> data,
                                  std::optional<uint32_t> factFrames = std::nullopt);

// RIFF/WAVE files with 16-bit PCM samples (interleaved when there are two channels).
std::vector<uint8_t> WavBytes(const std::vector<int16_t>& samples, int sampleRate, int channels);

// The format of IMA (tag 0x11) or Microsoft (tag 2) ADPCM with blocks of blockAlign bytes.
WavFormat AdpcmFormat(uint16_t tag, int channels, int sampleRate, uint16_t blockAlign);
// Samples per block of that format.
int AdpcmSamplesPerBlock(uint16_t tag, int channels, uint16_t blockAlign);

// A sine tone, 16-bit mono, with short fades at both ends so it starts and stops without clicks.
std::vector<int16_t> ToneSamples(double frequency, double seconds, int sampleRate,
                                 double amplitude = 0.25);
std::vector<uint8_t> ToneWav(double frequency, double seconds, int sampleRate = 22050,
                             double amplitude = 0.25);

}  // namespace datakit
