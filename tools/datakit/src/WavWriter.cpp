#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "DataWriter.h"

namespace datakit {

std::vector<uint8_t> WavBytes(const std::vector<int16_t>& samples, int sampleRate, int channels) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    const uint16_t blockAlign = static_cast<uint16_t>(channels * 2);
    ByteWriter out;
    out.Bytes(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>("RIFF"), 4));
    out.U32(36 + dataBytes);
    out.Bytes(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>("WAVEfmt "), 8));
    out.U32(16);
    out.U16(1);
    out.U16(static_cast<uint16_t>(channels));
    out.U32(static_cast<uint32_t>(sampleRate));
    out.U32(static_cast<uint32_t>(sampleRate) * blockAlign);
    out.U16(blockAlign);
    out.U16(16);
    out.Bytes(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>("data"), 4));
    out.U32(dataBytes);
    for (int16_t sample : samples)
        out.U16(static_cast<uint16_t>(sample));
    return std::move(out.Data());
}

std::vector<int16_t> ToneSamples(double frequency, double seconds, int sampleRate,
                                 double amplitude) {
    const auto count = static_cast<size_t>(std::lround(seconds * sampleRate));
    const size_t fade = std::min<size_t>(count / 2, static_cast<size_t>(sampleRate / 200));
    std::vector<int16_t> samples(count);
    for (size_t i = 0; i < count; ++i) {
        double envelope = 1.0;
        if (i < fade) envelope = static_cast<double>(i) / fade;
        if (count - 1 - i < fade) envelope = static_cast<double>(count - 1 - i) / fade;
        const double value =
            amplitude * envelope * std::sin(2.0 * std::numbers::pi * frequency * i / sampleRate);
        samples[i] = static_cast<int16_t>(std::lround(value * 32767.0));
    }
    return samples;
}

std::vector<uint8_t> ToneWav(double frequency, double seconds, int sampleRate, double amplitude) {
    return WavBytes(ToneSamples(frequency, seconds, sampleRate, amplitude), sampleRate, 1);
}

}  // namespace datakit
