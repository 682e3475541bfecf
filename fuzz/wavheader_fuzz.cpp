// The WAV header check every sound device shares.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSeeds.h"
#include "WavWriter.h"
#include "platform/WavHeader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto info = bex::ReadWavHeader(std::span<const uint8_t>(data, size));
    if (info) {
        // A sound that plays has frames, at most the bound, and one or two channels.
        if (info->channels < 1 || info->channels > 2) __builtin_trap();
        if (info->frequency < static_cast<int>(bex::kMinWavFrequency) ||
            info->frequency > static_cast<int>(bex::kMaxWavFrequency))
            __builtin_trap();
        if (info->frames < 1 || info->frames * info->channels > bex::kMaxWavSamples)
            __builtin_trap();
    }
    return 0;
}

std::vector<std::vector<uint8_t>> FuzzSeeds() {
    const auto pcm = datakit::ToneWav(440.0, 0.05);
    auto adpcm = [](uint16_t tag, int channels) {
        return datakit::WavFileBytes(datakit::AdpcmFormat(tag, channels, 22050, 512),
                                     std::vector<uint8_t>(3 * 512 + 100), 1000);
    };
    auto withSize = [&](size_t at, uint32_t value) {
        std::vector<uint8_t> bytes = pcm;
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
        return bytes;
    };
    return {
        pcm,
        adpcm(0x11, 2),
        adpcm(2, 1),
        std::vector<uint8_t>(pcm.begin(), pcm.begin() + 40),
        withSize(16, 0xFFFFFFFF),  // format chunk past the end
        withSize(16, 3),           // format chunk too short
        withSize(40, 0xFFFFFFF0),  // data chunk past the end
        withSize(32, 0),           // block align and bits per sample 0
    };
}
