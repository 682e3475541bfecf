/*
 * Encodes WAV files in memory and generates test tones. WavFileBytes is the one place that lays
 * out the chunks; WavBytes feeds it 16-bit samples, and ToneWav chains ToneSamples into WavBytes
 * as mono. AdpcmFormat only prepares a format description, so the caller passes it to WavFileBytes
 * together with data that is already encoded.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "DataWriter.h"

namespace datakit {

namespace {
// Writes exactly four characters without a terminator, so the tag must have at least four; "fmt "
// needs its space.
void Tag(ByteWriter& out, const char* tag) {
    out.Bytes(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(tag), 4));
}
}  // namespace

std::vector<uint8_t> WavFileBytes(const WavFormat& format, std::span<const uint8_t> data,
                                  std::optional<uint32_t> factFrames) {
    const auto fmtBytes = static_cast<uint32_t>(16 + format.extra.size());
    const uint32_t factBytes = factFrames ? 12 : 0;
    const auto dataBytes = static_cast<uint32_t>(data.size());
    ByteWriter out;
    Tag(out, "RIFF");
    // The size counts everything after this field, pad bytes included, although each chunk's own
    // size leaves its pad out. With a 16-byte format, no fact chunk and 200 data bytes it is 4 + 8
    // + 16 + 8 + 200 = 236.
    out.U32(4 + 8 + fmtBytes + (fmtBytes & 1) + factBytes + 8 + dataBytes + (dataBytes & 1));
    Tag(out, "WAVE");
    Tag(out, "fmt ");
    out.U32(fmtBytes);
    out.U16(format.tag);
    out.U16(format.channels);
    out.U32(format.sampleRate);
    // A byte rate of 0 means "derive it", which suits uncompressed data; AdpcmFormat sets its own.
    out.U32(format.byteRate ? format.byteRate : format.sampleRate * format.blockAlign);
    out.U16(format.blockAlign);
    out.U16(format.bitsPerSample);
    out.Bytes(format.extra);
    if (fmtBytes & 1) out.U8(0);
    if (factFrames) {
        Tag(out, "fact");
        out.U32(4);
        out.U32(*factFrames);
    }
    Tag(out, "data");
    out.U32(dataBytes);
    out.Bytes(data);
    if (dataBytes & 1) out.U8(0);
    return std::move(out.Data());
}

std::vector<uint8_t> WavBytes(const std::vector<int16_t>& samples, int sampleRate, int channels) {
    WavFormat format;
    format.channels = static_cast<uint16_t>(channels);
    format.sampleRate = static_cast<uint32_t>(sampleRate);
    format.blockAlign = static_cast<uint16_t>(channels * 2);
    ByteWriter data;
    // Samples are written in the order given, so several channels must already be interleaved. The
    // cast keeps the bit pattern: -1 becomes 0xFFFF.
    for (int16_t sample : samples)
        data.U16(static_cast<uint16_t>(sample));
    return WavFileBytes(format, data.Data());
}

int AdpcmSamplesPerBlock(uint16_t tag, int channels, uint16_t blockAlign) {
    const int headerBytes = (tag == 0x11 ? 4 : 7) * channels;
    // Each byte after the block header holds two 4-bit samples, and the header itself carries one
    // more per channel for tag 0x11, otherwise two. Mono blocks of 256 bytes give 2 * 252 + 1 =
    // 505 or 2 * 249 + 2 = 500. The channel count must not be 0.
    return 2 * (blockAlign - headerBytes) / channels + (tag == 0x11 ? 1 : 2);
}

WavFormat AdpcmFormat(uint16_t tag, int channels, int sampleRate, uint16_t blockAlign) {
    WavFormat format;
    format.tag = tag;
    format.channels = static_cast<uint16_t>(channels);
    format.sampleRate = static_cast<uint32_t>(sampleRate);
    format.blockAlign = blockAlign;
    format.bitsPerSample = 4;
    const int perBlock = AdpcmSamplesPerBlock(tag, channels, blockAlign);
    // The 64-bit product avoids overflow before the division: 22050 * 256 / 505 gives 11177,
    // rounded down.
    format.byteRate = static_cast<uint32_t>(int64_t{sampleRate} * blockAlign / perBlock);
    ByteWriter extra;
    if (tag == 0x11) {
        extra.U16(2);
        extra.U16(static_cast<uint16_t>(perBlock));
    } else {
        // The seven standard predictor coefficient pairs.
        const int16_t coefficients[7][2] = {{256, 0}, {512, -256}, {0, 0},     {192, 64},
                                            {240, 0}, {460, -208}, {392, -232}};
        // Counts the bytes after this word: 2 for samples per block, 2 for the pair count and 28
        // for the pairs.
        extra.U16(4 + 4 * 7);
        extra.U16(static_cast<uint16_t>(perBlock));
        extra.U16(7);
        for (const auto& pair : coefficients) {
            extra.U16(static_cast<uint16_t>(pair[0]));
            extra.U16(static_cast<uint16_t>(pair[1]));
        }
    }
    format.extra = std::move(extra.Data());
    return format;
}

std::vector<int16_t> ToneSamples(double frequency, double seconds, int sampleRate,
                                 double amplitude) {
    const auto count = static_cast<size_t>(std::lround(seconds * sampleRate));
    // The fade lasts 1/200 second (220 samples at 44100) but at most half the tone, so the two
    // ramps never overlap. When it is 0, neither division below is reached.
    const size_t fade = std::min<size_t>(count / 2, static_cast<size_t>(sampleRate / 200));
    std::vector<int16_t> samples(count);
    for (size_t i = 0; i < count; ++i) {
        double envelope = 1.0;
        if (i < fade) envelope = static_cast<double>(i) / fade;
        if (count - 1 - i < fade) envelope = static_cast<double>(count - 1 - i) / fade;
        const double value =
            amplitude * envelope * std::sin(2.0 * std::numbers::pi * frequency * i / sampleRate);
        // Amplitude has to stay within -1 to 1, or the result no longer fits 16 bits.
        samples[i] = static_cast<int16_t>(std::lround(value * 32767.0));
    }
    return samples;
}

std::vector<uint8_t> ToneWav(double frequency, double seconds, int sampleRate, double amplitude) {
    return WavBytes(ToneSamples(frequency, seconds, sampleRate, amplitude), sampleRate, 1);
}

}  // namespace datakit
