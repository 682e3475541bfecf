/*
 * Checks picture decoding and the pixel operations against fixed expected values. Small pictures
 * are built in memory, the datakit writers turn them into BMP or DDS bytes, and DecodePicture must
 * give the same texels back or refuse the bytes with a fitting reason. Single DXT blocks are also
 * decoded with no file around them, so a wrong colour table shows up apart from a wrong header.
 * Picture texels are 0xAARRGGBB words, row by row. The tests stand alone, except that one reads a
 * shared picture store in a chosen order.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "PictureWriter.h"
#include "engine/textures/Picture.h"
#include "support/SharedPictures.h"

namespace bex {
namespace {

// Returns the 16 texels of one 4 x 4 block, so indexes 0 to 3 are its first row. The caller must
// pass 8 bytes for version 1, and 16 for versions 3 and 5, whose alpha half comes first.
std::vector<uint32_t> DecodeBlock(std::vector<uint8_t> block, int version) {
    std::vector<uint32_t> texels(16);
    DecodeDxtBlock(block.data(), version, texels.data());
    return texels;
}

// Indexes 0, 1, 2, 3 repeated along each row.
constexpr uint8_t kRamp = 0xE4;

// Two-bit indexes are read from the lowest bits up: 0xE4 is 11 10 01 00, giving 0, 1, 2, 3. In
// DXT1 the order of the endpoints picks the table: 0xF800 above 0x001F blends by thirds, so entry
// 2 is two parts red and one part blue (0xAA0055). Swapped, entry 2 is the even mix 0x800080 and
// entry 3 is transparent.
TEST(DecodeDxtBlock, ColourAndAlphaTables) {
    struct Case {
        const char* what;
        int version;
        std::vector<uint8_t> block;
        std::vector<uint32_t> firstRow;
    };
    // DXT3 alpha is read low nibble first: 0x0F 0x8F gives F, 0, F, 8, and 8 widens to 0x88. In
    // DXT5, 255 above 0 blends by sevenths, so index 2 is 6 x 255 / 7 = 219 (0xDB). With 40 below
    // 200 it blends by fifths, index 2 being (4 x 40 + 200) / 5 = 72 (0x48), and indexes 6 and 7
    // are fixed at 0 and 255.
    const Case cases[] = {
        {"DXT1 four colours (red over blue)",
         1,
         {0x00, 0xF8, 0x1F, 0x00, kRamp, kRamp, kRamp, kRamp},
         {0xFFFF0000, 0xFF0000FF, 0xFFAA0055, 0xFF5500AA}},
        {"DXT1 three colours and transparent black",
         1,
         {0x1F, 0x00, 0x00, 0xF8, kRamp, kRamp, kRamp, kRamp},
         {0xFF0000FF, 0xFFFF0000, 0xFF800080, 0x00000000}},
        {"DXT3 explicit alpha",
         3,
         {0x0F, 0x8F, 0, 0, 0, 0, 0, 0, 0xE0, 0x07, 0xE0, 0x07, 0, 0, 0, 0},
         {0xFF00FF00, 0x0000FF00, 0xFF00FF00, 0x8800FF00}},
        {"DXT5 eight alphas",
         5,
         // alpha indexes 0, 1, 2, 7 in the first row
         {255, 0, 0x88, 0x0E, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0},
         {0xFFFFFFFF, 0x00FFFFFF, 0xDBFFFFFF, 0x24FFFFFF}},
        {"DXT5 six alphas with 0 and 255",
         5,
         // a0 = 40, a1 = 200; alpha indexes 2, 6, 7, 0
         {40, 200, 0xF2, 0x01, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0},
         {0x48FFFFFF, 0x00FFFFFF, 0xFFFFFFFF, 0x28FFFFFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<uint32_t> texels = DecodeBlock(c.block, c.version);
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(texels[x], c.firstRow[x]) << "texel " << x << std::hex << " " << texels[x];
    }
}

// The multiplier is odd, so the low 24 bits differ for each index below 2^24, and texels that land
// in the wrong row or column are noticed. Alpha is 0xFF throughout.
Picture Sample(uint32_t width, uint32_t height) {
    Picture p;
    p.width = width;
    p.height = height;
    for (uint32_t i = 0; i < width * height; ++i)
        p.texels.push_back(0xFF000000u | (i * 0x1F3A57u & 0xFFFFFF));
    return p;
}

TEST(DecodePicture, WrittenPicturesComeBack) {
    Picture alpha = Sample(5, 3);
    // The alphas run 0, 17, 34 up to 14 x 17 = 238. Each is one hex digit twice, so four-bit alpha
    // holds it exactly.
    for (uint32_t i = 0; i < alpha.texels.size(); ++i)
        alpha.texels[i] = (alpha.texels[i] & 0xFFFFFF) | (i * 17u) << 24;
    // When all alpha bytes are zero, a 32-bit BMP comes back opaque. The picture above has other
    // alphas too, so there the bytes are kept, even the 0 of texel 0.
    Picture noAlpha = Sample(3, 2);
    for (uint32_t& t : noAlpha.texels)
        t &= 0xFFFFFF;
    Picture opaque = noAlpha;
    for (uint32_t& t : opaque.texels)
        t |= 0xFF000000u;
    const Picture odd = Sample(3, 2);
    // Index 9 has no colour in the palette of four and must come back as opaque black.
    const std::vector<uint8_t> indexes = {0, 1, 2, 2, 1, 0, 3, 3, 9};
    const std::vector<uint32_t> palette = {0x102030, 0xFFFFFF, 0x00FF00, 0x800000};
    Picture paletted;
    paletted.width = 3;
    paletted.height = 3;
    for (uint8_t i : indexes)
        paletted.texels.push_back(i < palette.size() ? 0xFF000000u | palette[i] : 0xFF000000u);

    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        // Refers to the pictures above without copying them, so they must stay named locals that
        // outlive the table.
        const Picture& expected;
        // Largest difference allowed in a channel. Five bits step by about 8 and four bits by 17,
        // so the nearest step is off by about 4 or 8 at most, within the 5 and 9 used below.
        int tolerance;
    };
    const Case cases[] = {
        {"24-bit BMP with row padding", datakit::BmpBytes(odd, 24), odd, 0},
        {"24-bit BMP top-down", datakit::BmpBytes(odd, 24, true), odd, 0},
        {"32-bit BMP keeps a used alpha byte", datakit::BmpBytes(alpha, 32), alpha, 0},
        {"32-bit BMP of zero alpha bytes is opaque", datakit::BmpBytes(noAlpha, 32), opaque, 0},
        {"8-bit BMP, an index past the palette is black",
         datakit::Bmp8Bytes(3, 3, indexes, palette), paletted, 0},
        {"DDS A8R8G8B8", datakit::DdsBytes(alpha, datakit::DdsFormat::A8R8G8B8), alpha, 0},
        {"DDS X8R8G8B8", datakit::DdsBytes(odd, datakit::DdsFormat::X8R8G8B8), odd, 0},
        {"DDS R8G8B8", datakit::DdsBytes(odd, datakit::DdsFormat::R8G8B8), odd, 0},
        {"DDS R5G6B5", datakit::DdsBytes(odd, datakit::DdsFormat::R5G6B5), odd, 5},
        {"DDS A1R5G5B5", datakit::DdsBytes(odd, datakit::DdsFormat::A1R5G5B5), odd, 5},
        {"DDS A4R4G4B4", datakit::DdsBytes(alpha, datakit::DdsFormat::A4R4G4B4), alpha, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picture out;
        std::string error;
        ASSERT_TRUE(DecodePicture(c.file, out, &error)) << error;
        ASSERT_EQ(out.width, c.expected.width);
        ASSERT_EQ(out.height, c.expected.height);
        for (size_t i = 0; i < out.texels.size(); ++i) {
            for (int shift = 0; shift < 32; shift += 8) {
                const int got = (out.texels[i] >> shift) & 0xFF;
                const int want = (c.expected.texels[i] >> shift) & 0xFF;
                ASSERT_LE(std::abs(got - want), c.tolerance)
                    << "texel " << i << " channel " << shift / 8 << std::hex << " got "
                    << out.texels[i] << " want " << c.expected.texels[i];
            }
        }
    }
}

TEST(DecodePicture, DxtFilesDecodeToTheirTexels) {
    // A 6 x 4 DXT1 picture: two blocks, the second cut to two columns.
    const std::vector<uint8_t> blocks = {0x00, 0xF8, 0x1F, 0x00, kRamp, kRamp, kRamp, kRamp,
                                         0xE0, 0x07, 0xE0, 0x07, 0,     0,     0,     0};
    Picture out;
    ASSERT_TRUE(DecodePicture(datakit::DdsBlockBytes(6, 4, 1, blocks), out, nullptr));
    ASSERT_EQ(out.width, 6u);
    // Column 2 of the first block has index 2 in each row. Column 5 is column 1 of the second
    // block, where index 0 is opaque green, although equal endpoints select the table with a
    // transparent entry.
    EXPECT_EQ(out.At(2, 3), 0xFFAA0055u);
    EXPECT_EQ(out.At(5, 0), 0xFF00FF00u);

    // The writer's encoder keeps flat blocks exact.
    Picture flat;
    flat.width = flat.height = 8;
    flat.texels.assign(64, 0x80FF0000u);
    for (auto format :
         {datakit::DdsFormat::Dxt1, datakit::DdsFormat::Dxt3, datakit::DdsFormat::Dxt5}) {
        ASSERT_TRUE(DecodePicture(datakit::DdsBytes(flat, format), out, nullptr));
        // Alpha 0x80 ends up three ways: opaque in DXT1, the nibble 8 widened to 0x88 in DXT3, and
        // unchanged in DXT5, which stores it as an eight-bit endpoint.
        const uint32_t alpha = format == datakit::DdsFormat::Dxt1   ? 0xFF000000u
                               : format == datakit::DdsFormat::Dxt3 ? 0x88000000u
                                                                    : 0x80000000u;
        EXPECT_EQ(out.At(7, 7), alpha | 0xFF0000u) << static_cast<int>(format);
    }
}

TEST(DecodePicture, DamagedFilesAreRefused) {
    const Picture small = Sample(4, 4);
    const std::vector<uint8_t> bmp = datakit::BmpBytes(small, 24);
    const std::vector<uint8_t> dds = datakit::DdsBytes(small, datakit::DdsFormat::A8R8G8B8);
    const std::vector<uint8_t> dxt = datakit::DdsBytes(small, datakit::DdsFormat::Dxt5);
    // Works on a copy, so the base file stays whole for the next case. The value goes in as four
    // little-endian bytes even for a 16-bit field: a depth written at 28 also clears the low half
    // of the compression word at 30.
    auto with = [](std::vector<uint8_t> bytes, size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
        return bytes;
    };
    auto cut = [](std::vector<uint8_t> bytes, size_t size) {
        bytes.resize(size);
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        const char* reason;
    };
    // Two values would wrap in 32-bit arithmetic: pixel offset 0xFFFFFFF0 plus 48 bytes of pixels
    // gives 0x20, and 4 x 0x40000000 texels gives 0, so a check on the wrapped result would let
    // them pass. A palette of 200 colours needs 800 bytes, more than the file has, and 300 is more
    // than 8-bit indexes can reach.
    const Case cases[] = {
        {"not a picture", {'G', 'I', 'F', '8', '9', 'a'}, "neither"},
        {"empty", {}, "neither"},
        {"BMP header cut", cut(bmp, 30), "not a BMP"},
        {"BMP pixels cut", cut(bmp, bmp.size() - 1), "shorter"},
        {"BMP of 16 bits", with(bmp, 28, 16), "bit depth"},
        {"BMP run-length compressed", with(bmp, 30, 1), "compressed"},
        {"BMP of width 0", with(bmp, 18, 0), "size"},
        {"BMP of a huge width", with(bmp, 18, 100000), "8192"},
        {"BMP pixel offset past the end", with(bmp, 10, 0xFFFFFFF0u), "shorter"},
        {"BMP info header past the end", with(bmp, 14, 0x7FFFFFFF), "info header"},
        {"BMP palette past the end", with(with(bmp, 28, 8), 46, 200), "palette"},
        {"BMP palette of 300 colours", with(with(bmp, 28, 8), 46, 300), "palette"},
        {"DDS header cut", cut(dds, 100), "header"},
        {"DDS pixels cut", cut(dds, dds.size() - 1), "shorter"},
        {"DDS blocks cut", cut(dxt, dxt.size() - 1), "shorter"},
        {"DDS of height 0", with(dds, 12, 0), "size"},
        {"DDS of a huge height", with(dds, 12, 0x40000000), "8192"},
        {"DDS of another compression", with(dxt, 84, 0x31495441 /* ATI1 */), "compression"},
        {"DDS of 8 bits", with(dds, 88, 8), "bit depth"},
        {"DDS of luminance", with(dds, 80, 0x20000), "pixel format"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picture out;
        std::string error;
        EXPECT_FALSE(DecodePicture(c.file, out, &error));
        // A refusal for a different cause fails here, even though DecodePicture returned false.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// The test programs share decoded pictures between games: a file must get its own picture back,
// never that of another file of the same size read before it, and a damaged file its refusal.
TEST(DecodePicture, SharedPicturesAnswerOnlyTheirOwnBytes) {
    const Picture first = Sample(4, 4);
    Picture second = first;
    // Inverts the colour of one texel and leaves its alpha, which a 24-bit BMP does not store. The
    // two files keep the same length, so a store that went by size alone would mix them up.
    second.texels[5] ^= 0x00FFFFFFu;
    const std::vector<uint8_t> firstFile = datakit::BmpBytes(first, 24);
    const std::vector<uint8_t> secondFile = datakit::BmpBytes(second, 24);
    std::vector<uint8_t> cutFile = firstFile;
    cutFile.pop_back();
    ASSERT_EQ(firstFile.size(), secondFile.size());
    // The cut file is a beginning of the first and comes after it has been stored. The last two
    // reads show that a refusal leaves the stored pictures usable.
    const std::vector<uint8_t>* reads[] = {&firstFile, &secondFile, &firstFile,
                                           &cutFile,   &secondFile, &firstFile};
    for (size_t i = 0; i < std::size(reads); ++i) {
        SCOPED_TRACE(i);
        Picture want;
        std::string wantError;
        const bool decoded = DecodePicture(*reads[i], want, &wantError);
        std::shared_ptr<const Picture> got;
        std::string error;
        ASSERT_EQ(test::DecodeStoredPicture(*reads[i], got, &error), decoded);
        EXPECT_EQ(error, wantError);
        // A refused file hands out no picture.
        ASSERT_EQ(got != nullptr, decoded);
        if (!decoded) continue;
        EXPECT_EQ(got->width, want.width);
        EXPECT_EQ(got->height, want.height);
        EXPECT_EQ(got->texels, want.texels);
    }
}

TEST(PictureOps, ResampleAveragesTheAreaUnderEachTexel) {
    // 4 x 2 with columns of 0, 100, 200 and 50 in the red channel.
    Picture p;
    p.width = 4;
    p.height = 2;
    for (int y = 0; y < 2; ++y)
        for (uint32_t red : {0u, 100u, 200u, 50u})
            p.texels.push_back(0xFF000000u | red << 16 | (y ? 0x10u : 0x30u));
    struct Case {
        uint32_t width, height;
        std::vector<uint32_t> texels;
    };
    // For 2 x 1, red is (0 + 100) / 2 = 50 (0x32) and (200 + 50) / 2 = 125 (0x7D), and blue is
    // (0x30 + 0x10) / 2 = 0x20. For one texel, red is 350 / 4 = 87.5, rounded up to 88 (0x58). A
    // size of 0 counts as 1, and enlarging repeats columns without blending.
    const Case cases[] = {
        {2, 1, {0xFF320020, 0xFF7D0020}},
        {1, 1, {0xFF580020}},
        {4, 2, p.texels},
        {0, 0, {0xFF580020}},
        {8,
         2,
         {0xFF000030, 0xFF000030, 0xFF640030, 0xFF640030, 0xFFC80030, 0xFFC80030, 0xFF320030,
          0xFF320030, 0xFF000010, 0xFF000010, 0xFF640010, 0xFF640010, 0xFFC80010, 0xFFC80010,
          0xFF320010, 0xFF320010}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        const Picture out = ResamplePicture(p, c.width, c.height);
        EXPECT_EQ(out.width, std::max(c.width, 1u));
        EXPECT_EQ(out.texels, c.texels);
    }
}

TEST(PictureOps, MipChains) {
    struct Case {
        uint32_t width, height, levels;
    };
    // The larger side decides: 5 goes 5, 2, 1 and makes three levels, whatever the shorter side
    // does.
    for (const Case& c : {Case{64, 64, 7}, Case{64, 32, 7}, Case{1, 1, 1}, Case{2, 1, 2},
                          Case{5, 3, 3}, Case{256, 8, 9}}) {
        EXPECT_EQ(MipLevelCount(c.width, c.height), c.levels) << c.width << " x " << c.height;
    }
    Picture level = Sample(5, 3);
    // Sides halve rounding down but stay at least 1, so asking past the last level gives 1 x 1
    // again.
    const uint32_t expected[][2] = {{2, 1}, {1, 1}, {1, 1}};
    for (const auto& size : expected) {
        level = NextMipLevel(level);
        EXPECT_EQ(level.width, size[0]);
        EXPECT_EQ(level.height, size[1]);
    }
}

TEST(PictureOps, MirroredCopyOfTwoByTwo) {
    // [a b / c d] with 4-byte pixels into a destination whose rows carry 8 bytes of padding.
    const uint32_t source[4] = {0xA, 0xB, 0xC, 0xD};
    // Each row has four words for the doubled width and two of padding, which makes the pitch of
    // 24 bytes. The fill value shows whether the padding was left alone.
    std::vector<uint32_t> destination(4 * 6, 0xEEEEEEEE);
    MirrorPixels(reinterpret_cast<const uint8_t*>(source), 8, 2, 2, 4,
                 reinterpret_cast<uint8_t*>(destination.data()), 24);
    const std::vector<uint32_t> expected = {
        0xA, 0xB, 0xB, 0xA, 0xEEEEEEEE, 0xEEEEEEEE, 0xC, 0xD, 0xD, 0xC, 0xEEEEEEEE, 0xEEEEEEEE,
        0xC, 0xD, 0xD, 0xC, 0xEEEEEEEE, 0xEEEEEEEE, 0xA, 0xB, 0xB, 0xA, 0xEEEEEEEE, 0xEEEEEEEE,
    };
    EXPECT_EQ(destination, expected);

    // 2-byte pixels copy whole.
    const uint16_t narrow[2] = {0x1234, 0x5678};
    // One source row becomes two equal rows of four pixels. Reversing bytes instead of pixels
    // would turn 0x1234 into 0x3412.
    std::vector<uint16_t> out(8);
    MirrorPixels(reinterpret_cast<const uint8_t*>(narrow), 4, 2, 1, 2,
                 reinterpret_cast<uint8_t*>(out.data()), 8);
    EXPECT_EQ(out, (std::vector<uint16_t>{0x1234, 0x5678, 0x5678, 0x1234, 0x1234, 0x5678, 0x5678,
                                          0x1234}));
}

}  // namespace
}  // namespace bex
