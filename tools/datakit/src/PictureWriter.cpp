/*
 * Turns 0xAARRGGBB texels into complete BMP and DDS files held in memory. The BMP writers stand
 * alone, each writing its own headers and padded rows. DdsBytes splits by format: a DXT picture is
 * cut into 4 x 4 blocks, encoded by EncodeAlpha5 and EncodeColours and passed to DdsBlockBytes,
 * while an uncompressed one goes texel by texel through the masks from Layout. Both DDS paths
 * share DdsHeader, which must be written before the pixel data. Nothing is kept between calls.
 */
#include "PictureWriter.h"

#include <algorithm>
#include <stdexcept>

#include "DataWriter.h"

namespace datakit {

namespace {

constexpr uint32_t kDdsCaps = 0x1, kDdsHeight = 0x2, kDdsWidth = 0x4, kDdsPitch = 0x8;
constexpr uint32_t kDdsPixelFormat = 0x1000, kDdsLinearSize = 0x80000;
constexpr uint32_t kPfAlphaPixels = 0x1, kPfFourCc = 0x4, kPfRgb = 0x40;
constexpr uint32_t kCapsTexture = 0x1000;

// Bits per pixel and the mask of each channel within a pixel. A zero mask means the format lacks
// that channel; block formats pass zeros throughout.
struct MaskLayout {
    uint32_t bits, r, g, b, a;
};

MaskLayout Layout(DdsFormat format) {
    switch (format) {
        case DdsFormat::A8R8G8B8:
            return {32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000};
        case DdsFormat::X8R8G8B8:
            return {32, 0xFF0000, 0xFF00, 0xFF, 0};
        case DdsFormat::R8G8B8:
            return {24, 0xFF0000, 0xFF00, 0xFF, 0};
        case DdsFormat::R5G6B5:
            return {16, 0xF800, 0x7E0, 0x1F, 0};
        case DdsFormat::A1R5G5B5:
            return {16, 0x7C00, 0x3E0, 0x1F, 0x8000};
        case DdsFormat::A4R4G4B4:
            return {16, 0xF00, 0xF0, 0xF, 0xF000};
        default:
            throw std::runtime_error("not an uncompressed DDS format");
    }
}

// An 8-bit channel value into the bits of a mask, rounded.
uint32_t Pack(uint32_t value, uint32_t mask) {
    // A zero mask has no set bit to end the loop below, so a missing channel leaves here and adds
    // nothing to the pixel.
    if (mask == 0) return 0;
    int shift = 0;
    while (((mask >> shift) & 1) == 0)
        ++shift;
    const uint64_t max = mask >> shift;
    // Adding 127 before dividing rounds to the nearest step. For 128 and mask 0xF800, max is 31,
    // (3968 + 127) / 255 gives 16, and the shift by 11 makes 0x8000.
    return static_cast<uint32_t>((value * max + 127) / 255) << shift;
}

// Writes 128 bytes: the four-byte magic and a 124-byte header. The meaning of pitch follows the
// flags: bytes per row with kDdsPitch, bytes of all blocks with kDdsLinearSize.
void DdsHeader(ByteWriter& w, uint32_t width, uint32_t height, uint32_t flags, uint32_t pitch,
               uint32_t pfFlags, uint32_t fourCc, const MaskLayout& layout) {
    w.U32(0x20534444);  // "DDS "
    w.U32(124);
    w.U32(kDdsCaps | kDdsHeight | kDdsWidth | kDdsPixelFormat | flags);
    w.U32(height);
    w.U32(width);
    w.U32(pitch);
    w.U32(0);  // depth
    w.U32(1);  // mip levels
    // Reserved words; they must be written so that the pixel format block lands at its fixed
    // offset.
    for (int i = 0; i < 11; ++i)
        w.U32(0);
    w.U32(32);
    w.U32(pfFlags);
    w.U32(fourCc);
    w.U32(layout.bits);
    w.U32(layout.r);
    w.U32(layout.g);
    w.U32(layout.b);
    w.U32(layout.a);
    w.U32(kCapsTexture);
    for (int i = 0; i < 4; ++i)
        w.U32(0);
}

// The result is signed so that callers can subtract two channels and get a negative difference.
int Channel(uint32_t texel, int shift) {
    return static_cast<int>((texel >> shift) & 0xFF);
}

int Distance(uint32_t a, uint32_t b) {
    int sum = 0;
    // Stops before shift 24, so alpha plays no part in choosing a colour.
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = Channel(a, shift) - Channel(b, shift);
        sum += d * d;
    }
    return sum;
}

uint16_t To565(uint32_t texel) {
    return static_cast<uint16_t>(Pack(Channel(texel, 16), 0xF800) | Pack(Channel(texel, 8), 0x7E0) |
                                 Pack(Channel(texel, 0), 0x1F));
}

// Colour end points at the darkest and brightest texels, indexes to the nearest of the four
// colours the decoder makes of them.
void EncodeColours(const uint32_t texels[16], uint8_t* out) {
    // Integer weights of 3, 6 and 1 for red, green and blue roughly follow how bright each looks
    // to the eye.
    auto brightness = [](uint32_t t) {
        return Channel(t, 16) * 3 + Channel(t, 8) * 6 + Channel(t, 0);
    };
    const auto [lo, hi] = std::minmax_element(
        texels, texels + 16, [&](uint32_t a, uint32_t b) { return brightness(a) < brightness(b); });
    uint16_t c0 = To565(*hi), c1 = To565(*lo);
    // In DXT1 the larger end point must come first to select the four-colour table. Brightness
    // order doesn't ensure that: pure green outranks pure red in brightness, yet packs to 0x07E0
    // against 0xF800, so the two are swapped.
    if (c0 < c1) std::swap(c0, c1);
    out[0] = static_cast<uint8_t>(c0);
    out[1] = static_cast<uint8_t>(c0 >> 8);
    out[2] = static_cast<uint8_t>(c1);
    out[3] = static_cast<uint8_t>(c1 >> 8);
    out[4] = out[5] = out[6] = out[7] = 0;
    // The four colours the decoder makes of the end points, each from a block whose indexes
    // all point at it.
    uint32_t colours[4];
    for (uint32_t k = 0; k < 4; ++k) {
        uint8_t probe[8] = {out[0], out[1], out[2], out[3]};
        // Repeats the two-bit index four times to fill a byte, so k = 2 gives 0xAA and all 16
        // texels of the probe decode to colour 2.
        const auto all = static_cast<uint8_t>(k | k << 2 | k << 4 | k << 6);
        probe[4] = probe[5] = probe[6] = probe[7] = all;
        uint32_t decoded[16];
        // Asking the decoder itself keeps the choice in step with its rounding. Version 1 also
        // serves DXT3 and DXT5 blocks, whose colour table is the same when c0 is above c1.
        bex::DecodeDxtBlock(probe, 1, decoded);
        colours[k] = decoded[0];
    }
    uint32_t indexes = 0;
    for (int i = 0; i < 16; ++i) {
        uint32_t best = 0;
        // Equal end points give the 3-colour table; keep to the solid colour then.
        const uint32_t choices = c0 == c1 ? 1 : 4;
        for (uint32_t k = 1; k < choices; ++k) {
            if (Distance(texels[i], colours[k]) < Distance(texels[i], colours[best])) best = k;
        }
        // Two bits per texel, with texel 0 in the lowest bits; the bytes then go out lowest first.
        indexes |= best << (2 * i);
    }
    for (int i = 0; i < 4; ++i)
        out[4 + i] = static_cast<uint8_t>(indexes >> (8 * i));
}

// Fills the eight alpha bytes of a DXT5 block: two end points, then 16 three-bit indexes. Putting
// the largest alpha first selects the table with six values between the ends.
void EncodeAlpha5(const uint32_t texels[16], uint8_t* out) {
    int a0 = 0, a1 = 255;
    for (int i = 0; i < 16; ++i) {
        a0 = std::max(a0, Channel(texels[i], 24));
        a1 = std::min(a1, Channel(texels[i], 24));
    }
    out[0] = static_cast<uint8_t>(a0);
    out[1] = static_cast<uint8_t>(a1);
    int alphas[8] = {a0, a1};
    // Weighted steps from a0 down to a1. With 255 and 0, alphas[2] is (1530 + 3) / 7 = 219 and
    // alphas[7] is (255 + 3) / 7 = 36.
    for (int i = 1; i < 7; ++i)
        alphas[i + 1] = ((7 - i) * a0 + i * a1 + 3) / 7;
    uint64_t bits = 0;
    for (int i = 0; i < 16; ++i) {
        int best = 0;
        // Equal end points select the format's other table, so every index stays 0, which is a0 in
        // both.
        if (a0 != a1) {
            for (int k = 1; k < 8; ++k) {
                if (std::abs(Channel(texels[i], 24) - alphas[k]) <
                    std::abs(Channel(texels[i], 24) - alphas[best])) {
                    best = k;
                }
            }
        }
        // The 16 indexes take 48 bits and the last shift is 45, hence the 64-bit cast before
        // shifting.
        bits |= uint64_t(best) << (3 * i);
    }
    for (int i = 0; i < 6; ++i)
        out[2 + i] = static_cast<uint8_t>(bits >> (8 * i));
}

}  // namespace

// The cell size is a divisor and must be at least 1. Cells at the right and bottom edges are cut
// off when the size doesn't divide evenly.
Picture CheckerPicture(uint32_t width, uint32_t height, uint32_t cell, uint32_t colourA,
                       uint32_t colourB) {
    Picture p;
    p.width = width;
    p.height = height;
    p.texels.resize(size_t{width} * height);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x)
            p.texels[size_t{y} * width + x] = ((x / cell + y / cell) % 2 == 0) ? colourA : colourB;
    }
    return p;
}

std::vector<uint8_t> BmpBytes(const Picture& picture, int bits, bool topDown) {
    if (bits != 24 && bits != 32) throw std::runtime_error("BMP of 24 or 32 bits only");
    // BMP rows are padded to a multiple of four bytes: five texels at 24 bits need 15 bytes and
    // get a stride of 16.
    const uint32_t stride = (picture.width * static_cast<uint32_t>(bits) + 31) / 32 * 4;
    const uint32_t dataSize = stride * picture.height;
    ByteWriter w;
    w.Reserve(54 + size_t{dataSize});
    w.U8('B');
    w.U8('M');
    // The 54 bytes are the 14-byte file header and the 40-byte info header, so pixels start right
    // after them.
    w.U32(54 + dataSize);
    w.U32(0);
    w.U32(54);
    w.U32(40);
    w.I32(static_cast<int32_t>(picture.width));
    // A negative height is how a BMP says that its first stored row is the top one; it must agree
    // with the row order chosen below.
    w.I32(topDown ? -static_cast<int32_t>(picture.height) : static_cast<int32_t>(picture.height));
    w.U16(1);
    w.U16(static_cast<uint16_t>(bits));
    w.U32(0);
    w.U32(dataSize);
    w.U32(2835);
    w.U32(2835);
    w.U32(0);
    w.U32(0);
    // A row at a time: the sample's pictures are megabytes of pixels, written for every test
    // program that builds the sample.
    std::vector<uint8_t> line(stride, 0);
    const size_t pixelBytes = static_cast<size_t>(bits / 8);
    for (uint32_t row = 0; row < picture.height; ++row) {
        const uint32_t y = topDown ? row : picture.height - 1 - row;
        uint8_t* out = line.data();
        for (uint32_t x = 0; x < picture.width; ++x, out += pixelBytes) {
            const uint32_t t = picture.At(x, y);
            // Stored as blue, green, red and then alpha. Padding at the end of the line is never
            // touched and keeps its initial zeros.
            out[0] = static_cast<uint8_t>(t);
            out[1] = static_cast<uint8_t>(t >> 8);
            out[2] = static_cast<uint8_t>(t >> 16);
            if (bits == 32) out[3] = static_cast<uint8_t>(t >> 24);
        }
        w.Bytes(line);
    }
    return std::move(w.Data());
}

std::vector<uint8_t> Bmp8Bytes(uint32_t width, uint32_t height, std::span<const uint8_t> indexes,
                               std::span<const uint32_t> palette) {
    if (indexes.size() != size_t{width} * height || palette.size() > 256) {
        throw std::runtime_error("8-bit BMP with a wrong index or palette count");
    }
    const uint32_t stride = (width + 3) / 4 * 4;
    const auto paletteBytes = static_cast<uint32_t>(palette.size() * 4);
    ByteWriter w;
    w.U8('B');
    w.U8('M');
    w.U32(54 + paletteBytes + stride * height);
    w.U32(0);
    // The palette sits between headers and pixels at four bytes an entry, so 256 colours move the
    // pixels to offset 1078.
    w.U32(54 + paletteBytes);
    w.U32(40);
    w.I32(static_cast<int32_t>(width));
    w.I32(static_cast<int32_t>(height));
    w.U16(1);
    w.U16(8);
    w.U32(0);
    w.U32(stride * height);
    w.U32(2835);
    w.U32(2835);
    w.U32(static_cast<uint32_t>(palette.size()));
    w.U32(0);
    for (uint32_t colour : palette)
        w.U32(colour & 0xFFFFFF);
    for (uint32_t row = 0; row < height; ++row) {
        // The indexes arrive top row first but the positive height promises bottom-up rows, so the
        // last row is written first.
        const uint32_t y = height - 1 - row;
        for (uint32_t x = 0; x < stride; ++x)
            w.U8(x < width ? indexes[size_t{y} * width + x] : 0);
    }
    return std::move(w.Data());
}

std::vector<uint8_t> DdsBlockBytes(uint32_t width, uint32_t height, int dxtVersion,
                                   std::span<const uint8_t> blocks) {
    if (dxtVersion != 1 && dxtVersion != 3 && dxtVersion != 5) {
        throw std::runtime_error("DXT version 1, 3 or 5 only");
    }
    const uint32_t blockBytes = dxtVersion == 1 ? 8 : 16;
    // Partial blocks count as whole ones: a 5 x 5 DXT1 picture has 2 x 2 blocks of 8 bytes, 32 in
    // all.
    const uint32_t size = (width + 3) / 4 * ((height + 3) / 4) * blockBytes;
    if (blocks.size() != size) throw std::runtime_error("DXT block data of the wrong size");
    ByteWriter w;
    // The low three bytes spell "DXT" in file order and the version digit goes in the top byte,
    // giving 0x31545844 for version 1.
    const uint32_t fourCc = 0x00545844u | uint32_t('0' + dxtVersion) << 24;  // "DXTn"
    DdsHeader(w, width, height, kDdsLinearSize, size, kPfFourCc, fourCc, {0, 0, 0, 0, 0});
    w.Bytes(blocks);
    return std::move(w.Data());
}

std::vector<uint8_t> DdsBytes(const Picture& picture, DdsFormat format) {
    if (format == DdsFormat::Dxt1 || format == DdsFormat::Dxt3 || format == DdsFormat::Dxt5) {
        const int version = format == DdsFormat::Dxt1 ? 1 : format == DdsFormat::Dxt3 ? 3 : 5;
        std::vector<uint8_t> blocks;
        for (uint32_t by = 0; by < (picture.height + 3) / 4; ++by) {
            for (uint32_t bx = 0; bx < (picture.width + 3) / 4; ++bx) {
                uint32_t texels[16];
                for (uint32_t i = 0; i < 16; ++i) {
                    // Blocks that overhang the picture repeat its last column and row. At width 5
                    // the second block reads column 4 four times.
                    const uint32_t x = std::min(bx * 4 + i % 4, picture.width - 1);
                    const uint32_t y = std::min(by * 4 + i / 4, picture.height - 1);
                    texels[i] = picture.At(x, y);
                }
                uint8_t block[16] = {};
                if (version == 3) {
                    for (int i = 0; i < 16; ++i) {
                        // DXT3 keeps four bits of alpha per texel, rounded, so 128 becomes 2047 /
                        // 255 = 8. Even texels take the low half of each byte.
                        const uint32_t a = (Channel(texels[i], 24) * 15 + 127) / 255;
                        block[i / 2] = static_cast<uint8_t>(block[i / 2] | a << (4 * (i % 2)));
                    }
                } else if (version == 5) {
                    EncodeAlpha5(texels, block);
                }
                // A DXT1 block is colour alone; in the others colour follows eight bytes of alpha.
                EncodeColours(texels, version == 1 ? block : block + 8);
                blocks.insert(blocks.end(), block, block + (version == 1 ? 8 : 16));
            }
        }
        return DdsBlockBytes(picture.width, picture.height, version, blocks);
    }
    const MaskLayout layout = Layout(format);
    const uint32_t pixelBytes = layout.bits / 8;
    ByteWriter w;
    DdsHeader(w, picture.width, picture.height, kDdsPitch, picture.width * pixelBytes,
              kPfRgb | (layout.a ? kPfAlphaPixels : 0), 0, layout);
    for (uint32_t t : picture.texels) {
        const uint32_t pixel = Pack(Channel(t, 16), layout.r) | Pack(Channel(t, 8), layout.g) |
                               Pack(Channel(t, 0), layout.b) | Pack(Channel(t, 24), layout.a);
        // Low byte first, and only as many bytes as the format has. Rows follow each other
        // unpadded, as the pitch in the header states.
        for (uint32_t k = 0; k < pixelBytes; ++k)
            w.U8(static_cast<uint8_t>(pixel >> (8 * k)));
    }
    return std::move(w.Data());
}

}  // namespace datakit
