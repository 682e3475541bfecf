/*
 * Decides from the headers alone whether a sound can be played and how many frames it holds; no
 * sample is decoded. One pass over the chunks collects the format, the fact count and the data
 * size, then the format picks how frames are counted. The helpers rely on that pass for length
 * checks, and the sizes it keeps are bytes really present, not those the file declares.
 */
#include "platform/WavHeader.h"

#include <algorithm>
#include <cstring>

#include "common/LittleEndian.h"
#include "platform/host/HostFileSystem.h"

namespace bex {

namespace {

constexpr uint16_t kTagPcm = 1;
constexpr uint16_t kTagMsAdpcm = 2;
constexpr uint16_t kTagImaAdpcm = 0x11;
constexpr uint16_t kTagExtensible = 0xFFFE;
// The sub-format of extensible PCM, after its first two bytes (the tag it stands for).
constexpr uint8_t kGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                   0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// The body is a view into the caller's bytes, so it must not outlive them. It can be as short as
// 16 bytes, so later fields need a size check first.
struct FmtChunk {
    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t frequency = 0;
    uint16_t blockAlign = 0;
    uint16_t bits = 0;
    std::span<const uint8_t> body;
};

// The tag the data is in: extensible files name it in their sub-format.
uint16_t DataTag(const FmtChunk& fmt) {
    if (fmt.tag != kTagExtensible) return fmt.tag;
    // The sub-format fills bytes 24 to 39, hence the 40. A tag of 0 matches no branch in
    // ReadWavHeader, so the file is refused.
    if (fmt.body.size() < 40 || LoadLe16(fmt.body.data() + 16) < 22) return 0;
    if (std::memcmp(fmt.body.data() + 26, kGuidTail, sizeof kGuidTail) != 0) return 0;
    const uint16_t tag = LoadLe16(fmt.body.data() + 24);
    return tag == kTagPcm ? tag : 0;
}

// Samples per block that the block size gives, 0 when a block cannot hold its headers.
int64_t AdpcmSamplesPerBlock(uint16_t tag, int64_t blockAlign, int64_t channels) {
    // Each channel's block header carries whole samples itself, one for IMA and two for Microsoft,
    // and every other byte holds two. Mono blocks of 1024 bytes give 2 * 1020 + 1 = 2041 for IMA
    // and 2 * 1017 + 2 = 2036 for Microsoft.
    const int64_t headerBytes = (tag == kTagImaAdpcm ? 4 : 7) * channels;
    if (blockAlign <= headerBytes) return 0;
    const int64_t coded = 2 * (blockAlign - headerBytes) / channels;
    return tag == kTagImaAdpcm ? coded + 1 : coded + 2;
}

}  // namespace

std::optional<WavHeaderInfo> ReadWavHeader(std::span<const uint8_t> bytes) {
    const uint8_t* data = bytes.data();
    const size_t size = bytes.size();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    std::optional<FmtChunk> fmt;
    std::optional<int64_t> factFrames;
    std::optional<int64_t> dataBytes;
    size_t at = 12;
    // Stops at the first data chunk, so a format that follows it is never seen.
    while (size - at >= 8 && !dataBytes) {
        const uint32_t chunkSize = LoadLe32(data + at + 4);
        const uint8_t* body = data + at + 8;
        const size_t held = std::min<size_t>(chunkSize, size - at - 8);
        if (std::memcmp(data + at, "fmt ", 4) == 0) {
            if (held < 16) return std::nullopt;
            fmt = FmtChunk{LoadLe16(body),      LoadLe16(body + 2),  LoadLe32(body + 4),
                           LoadLe16(body + 12), LoadLe16(body + 14), {body, held}};
        } else if (std::memcmp(data + at, "fact", 4) == 0 && held >= 4) {
            factFrames = LoadLe32(body);
        } else if (std::memcmp(data + at, "data", 4) == 0) {
            dataBytes = static_cast<int64_t>(held);  // a cut file plays what it holds
        }
        // Chunks start on even offsets: a size of 5 moves on by 8 + 5 + 1. The pad byte may lie
        // past the end, and without the break below size - at would wrap around.
        at += 8 + static_cast<size_t>(held) + (chunkSize & 1);
        if (at > size) break;
    }
    // The format has to come before the data.
    if (!fmt || !dataBytes || fmt->channels < 1 || fmt->channels > 2 ||
        fmt->frequency < kMinWavFrequency || fmt->frequency > kMaxWavFrequency ||
        fmt->blockAlign == 0) {
        return std::nullopt;
    }
    WavHeaderInfo info;
    info.channels = fmt->channels;
    info.frequency = static_cast<int>(fmt->frequency);
    const uint16_t tag = DataTag(*fmt);
    if (tag == kTagPcm) {
        const bool sampleSize =
            fmt->bits == 8 || fmt->bits == 16 || fmt->bits == 24 || fmt->bits == 32;
        if (!sampleSize || fmt->blockAlign != fmt->channels * fmt->bits / 8) return std::nullopt;
        info.frames = *dataBytes / fmt->blockAlign;
    } else if (tag == kTagImaAdpcm || tag == kTagMsAdpcm) {
        // The block layout has to be the one the block size gives: decoders refuse others.
        if (fmt->bits != 4 || fmt->body.size() < 20) return std::nullopt;
        const int64_t perBlock = AdpcmSamplesPerBlock(tag, fmt->blockAlign, fmt->channels);
        // The size check above makes bytes 18 and 19 readable.
        if (perBlock == 0 || LoadLe16(fmt->body.data() + 18) != perBlock) return std::nullopt;
        // Dividing first drops a partial last block: 5000 bytes in blocks of 1024 with 2041
        // samples give 4 * 2041 = 8164 frames.
        info.frames = *dataBytes / fmt->blockAlign * perBlock;
        if (factFrames) info.frames = std::min(info.frames, *factFrames);
    } else {
        return std::nullopt;
    }
    // The limit counts samples over all channels, so stereo gets half the frames of mono. A fact
    // count of 0 ends here too.
    if (info.frames < 1 || info.frames > kMaxWavSamples / info.channels) return std::nullopt;
    return info;
}

bool ReadWavFile(const std::string& hostPath, std::vector<uint8_t>& out) {
    return ReadRegularFileCapped(hostPath, kMaxWavFileBytes, out) == CappedRead::kRead;
}

}  // namespace bex
