/*
 * Builds WAV files in memory, each paired with the number of frames it should load as, and checks
 * a sound backend against them. The small builders start from a consistent format and let a case
 * spoil one field or cut the bytes; BuildCases collects the results in a table, with 0 frames for
 * a file the device must refuse. ExpectWavCases then loads every entry twice, from memory and from
 * a file on disk, and expects the same answer both ways.
 */
#include "support/WavCases.h"

#include <gtest/gtest.h>

#include <functional>

#include "DataWriter.h"
#include "WavWriter.h"
#include "platform/SoundBackend.h"
#include "support/TempFolder.h"

namespace bex::test {

namespace {

using datakit::WavFormat;

constexpr uint16_t kIma = 0x11;
constexpr uint16_t kMs = 2;

// Block align is the size of one frame: 16 bits in two channels give 2 * 16 / 8 = 4 bytes. The
// sample rate keeps WavFormat's default, which has to match the 22050 that ExpectWavCases asks
// for.
WavFormat Pcm(uint16_t bits, uint16_t channels) {
    WavFormat format;
    format.channels = channels;
    format.bitsPerSample = bits;
    format.blockAlign = static_cast<uint16_t>(channels * bits / 8);
    return format;
}

// A ramp, so that no case is plain silence.
std::vector<uint8_t> Ramp(size_t bytes) {
    std::vector<uint8_t> data(bytes);
    // The cast wraps at 256, so byte 36 is 252 and byte 37 is 3.
    for (size_t i = 0; i < bytes; ++i)
        data[i] = static_cast<uint8_t>(i * 7);
    return data;
}

std::vector<uint8_t> PcmWav(uint16_t bits, uint16_t channels, size_t frames,
                            const std::function<void(WavFormat&)>& change = {}) {
    WavFormat format = Pcm(bits, channels);
    // The data size is fixed before the change is applied, so a case spoils the header alone: 100
    // mono frames of 16 bits keep their 200 bytes even with a block align of 0.
    const size_t bytes = frames * format.blockAlign;
    if (change) change(format);
    return datakit::WavFileBytes(format, Ramp(bytes));
}

// Silent blocks: the decoders read any block content.
std::vector<uint8_t> AdpcmWav(uint16_t tag, uint16_t channels, uint16_t blockAlign,
                              size_t dataBytes, std::optional<uint32_t> fact = std::nullopt,
                              const std::function<void(WavFormat&)>& change = {}) {
    // The change comes last, on a format that is otherwise right, so that a refusal can be put
    // down to the one altered field.
    WavFormat format = datakit::AdpcmFormat(tag, channels, 22050, blockAlign);
    if (change) change(format);
    return datakit::WavFileBytes(format, std::vector<uint8_t>(dataBytes), fact);
}

// A compressed format that no device plays, with its fact chunk as encoders write it.
std::vector<uint8_t> OtherFormat(uint16_t tag, uint16_t blockAlign, uint16_t bits,
                                 std::vector<uint8_t> extra = {}) {
    WavFormat format;
    format.tag = tag;
    format.blockAlign = blockAlign;
    format.bitsPerSample = bits;
    format.extra = std::move(extra);
    return datakit::WavFileBytes(format, Ramp(size_t{blockAlign} * 100), 100);
}

// The outer tag only says that the real format is in the extension, whose 16-byte identifier
// starts with subTag. That lets one builder make both a playable file (1, PCM) and one to refuse
// (3, float).
std::vector<uint8_t> Extensible(uint16_t subTag) {
    WavFormat format = Pcm(16, 1);
    format.tag = 0xFFFE;
    datakit::ByteWriter extra;
    // Counts the bytes after itself: 2 for the valid bits, 4 for the speaker mask and 16 for the
    // identifier, which is subTag and the 14 bytes below.
    extra.U16(22);
    extra.U16(16);  // valid bits
    extra.U32(4);   // front centre
    extra.U16(subTag);
    for (uint8_t byte :
         {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71})
        extra.U8(byte);
    format.extra = std::move(extra.Data());
    return datakit::WavFileBytes(format, Ramp(2000));
}

// The sizes in the headers still describe the whole file, so a loader has to notice that the bytes
// end early.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

std::vector<WavCase> BuildCases() {
    // In the standard layout a mono IMA block of 256 bytes holds 505 samples, so three blocks make
    // 1515. The fact count of 1200 therefore ends inside the third block, which starts at 1010,
    // and the expected length is the fact's.
    const int ima256 = datakit::AdpcmSamplesPerBlock(kIma, 1, 256);
    const int ms256 = datakit::AdpcmSamplesPerBlock(kMs, 1, 256);
    const auto pcm16 = PcmWav(16, 1, 2205);
    // The data chunk of datakit's files starts at byte 44.
    std::vector<uint8_t> dataFirst(pcm16.begin(), pcm16.begin() + 12);
    // Swaps the chunks behind the 12-byte RIFF header: first the data chunk from its own header at
    // 36, then the 24 bytes of the format chunk.
    dataFirst.insert(dataFirst.end(), pcm16.begin() + 36, pcm16.end());
    dataFirst.insert(dataFirst.end(), pcm16.begin() + 12, pcm16.begin() + 36);
    // Playable files come first, then those to refuse. Incomplete units at the end are dropped:
    // 1001 bytes of 16-bit mono are 500 frames, and 100 bytes after two whole IMA blocks add
    // nothing. If not even one unit is whole, as with 3 bytes of 4-byte frames, the file is
    // refused.
    return {
        {"16-bit PCM", pcm16, 2205},
        {"8-bit stereo PCM", PcmWav(8, 2, 1000), 1000},
        {"24-bit PCM", PcmWav(24, 1, 1000), 1000},
        {"extensible 16-bit PCM", Extensible(1), 1000},
        {"PCM cut inside its data", Cut(pcm16, 44 + 1001), 500},
        {"IMA ADPCM", AdpcmWav(kIma, 1, 256, 3 * 256), 3 * ima256},
        {"IMA ADPCM, stereo", AdpcmWav(kIma, 2, 512, 3 * 512),
         3 * datakit::AdpcmSamplesPerBlock(kIma, 2, 512)},
        {"Microsoft ADPCM", AdpcmWav(kMs, 1, 256, 3 * 256), 3 * ms256},
        {"IMA ADPCM, fact ending inside the last block", AdpcmWav(kIma, 1, 256, 3 * 256, 1200),
         1200},
        {"IMA ADPCM, data ending inside a block", AdpcmWav(kIma, 1, 256, 2 * 256 + 100),
         2 * ima256},

        {"no data", PcmWav(16, 1, 0), 0},
        {"data shorter than a frame", datakit::WavFileBytes(Pcm(16, 2), Ramp(3)), 0},
        {"block align 0", PcmWav(16, 1, 100, [](WavFormat& f) { f.blockAlign = 0; }), 0},
        {"block align not the frame size",
         PcmWav(16, 1, 100, [](WavFormat& f) { f.blockAlign = 4; }), 0},
        {"bits per sample 0", PcmWav(16, 1, 100, [](WavFormat& f) { f.bitsPerSample = 0; }), 0},
        {"12 bits per sample", PcmWav(16, 1, 100, [](WavFormat& f) { f.bitsPerSample = 12; }), 0},
        {"IMA ADPCM, block align 0",
         AdpcmWav(kIma, 1, 256, 3 * 256, {}, [](WavFormat& f) { f.blockAlign = 0; }), 0},
        {"IMA ADPCM, bits per sample 0",
         AdpcmWav(kIma, 1, 256, 3 * 256, {}, [](WavFormat& f) { f.bitsPerSample = 0; }), 0},
        {"IMA ADPCM, samples per block not the block's",
         AdpcmWav(kIma, 1, 256, 3 * 256, {}, [](WavFormat& f) { f.extra[2] = 100; }), 0},
        {"IMA ADPCM, data shorter than a block", AdpcmWav(kIma, 1, 256, 200), 0},
        {"mu-law", OtherFormat(7, 1, 8), 0},
        {"A-law", OtherFormat(6, 1, 8), 0},
        {"IEEE float", OtherFormat(3, 4, 32), 0},
        {"GSM 6.10", OtherFormat(0x31, 65, 0, {2, 0, 0x40, 0x01}), 0},
        {"MPEG layer 3", OtherFormat(0x55, 1, 0, {12, 0, 1, 0, 2, 0, 0, 0, 0x21, 1, 1, 0, 0, 0}),
         0},
        {"extensible float", Extensible(3), 0},
        {"three channels", PcmWav(16, 3, 100), 0},
        {"sample rate 0", PcmWav(16, 1, 100, [](WavFormat& f) { f.sampleRate = 0; }), 0},
        {"sample rate 999", PcmWav(16, 1, 100, [](WavFormat& f) { f.sampleRate = 999; }), 0},
        {"sample rate 192001", PcmWav(16, 1, 100, [](WavFormat& f) { f.sampleRate = 192001; }), 0},
        {"format after the data", dataFirst, 0},
        {"format chunk cut short", Cut(pcm16, 30), 0},
        {"not a WAV", std::vector<uint8_t>(200, 0x5A), 0},
        {"empty", {}, 0},
    };
}

}  // namespace

const std::vector<WavCase>& WavCases() {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const std::vector<WavCase> cases = BuildCases();
    return cases;
}

void ExpectWavCases(SoundBackend& device) {
    TempFolder folder;
    for (const WavCase& c : WavCases()) {
        SCOPED_TRACE(c.what);
        // Every case overwrites the same file, so both loads must happen before the next turn.
        datakit::WriteFile(folder.Path(), "case.wav", c.bytes);
        const SoundBufferId fromMemory = device.LoadWavMemory(c.bytes);
        const SoundBufferId fromFile = device.LoadWavFile((folder.Path() / "case.wav").string());
        for (SoundBufferId buffer : {fromMemory, fromFile}) {
            // A refusal is buffer 0, so there is nothing to measure or free.
            if (c.frames == 0) {
                EXPECT_EQ(buffer, 0u);
                continue;
            }
            if (buffer == 0) {
                // Records the failure without leaving the function, so the other loader and the
                // remaining cases still run.
                ADD_FAILURE() << "refused";
                continue;
            }
            EXPECT_EQ(device.BufferLength(buffer), c.frames);
            EXPECT_EQ(device.BufferFrequency(buffer), 22050);
            device.FreeBuffer(buffer);
        }
    }
}

}  // namespace bex::test
