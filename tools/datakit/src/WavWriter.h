#pragma once
#include <cstdint>
#include <vector>

namespace datakit {

// RIFF/WAVE files with 16-bit PCM samples (interleaved when there are two channels).
std::vector<uint8_t> WavBytes(const std::vector<int16_t>& samples, int sampleRate, int channels);

// A sine tone, 16-bit mono, with short fades at both ends so it starts and stops without clicks.
std::vector<int16_t> ToneSamples(double frequency, double seconds, int sampleRate,
                                 double amplitude = 0.25);
std::vector<uint8_t> ToneWav(double frequency, double seconds, int sampleRate = 22050,
                             double amplitude = 0.25);

}  // namespace datakit
