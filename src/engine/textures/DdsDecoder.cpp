/*
 * Decodes DDS images and selects the decoder for a picture by its magic. DecodeDds validates the
 * header, then either expands 4 x 4 blocks through DecodeDxtBlock or assembles plain pixels and
 * passes them through the channel masks. The picture is written only after the data has proved
 * long enough, so a failed call leaves it as it was. DecodePicture routes to this decoder or the
 * BMP one, and DecodeSharedPicture wraps the result for shared reading.
 */
#include "engine/textures/Picture.h"
#include "engine/textures/PictureChannels.h"

namespace bex {

namespace {

constexpr size_t kHeaderSize = 128;  // the magic and the 124-byte header
constexpr uint32_t kFourCc = 0x4;
constexpr uint32_t kAlphaPixels = 0x1;
constexpr uint32_t kDdsDecoderRgb = 0x40;

constexpr uint32_t FourCc(char a, char b, char c, char d) {
    // Going through uint8_t keeps a signed char from spreading its sign bit. The first letter
    // takes the low byte, as LoadLe32 reads it: DXT1 is 0x31545844.
    return uint32_t(uint8_t(a)) | uint32_t(uint8_t(b)) << 8 | uint32_t(uint8_t(c)) << 16 |
           uint32_t(uint8_t(d)) << 24;
}

bool DdsFail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return false;
}

// 5- and 6-bit channels widened by repeating their top bits.
uint32_t Colour565(uint16_t c) {
    // Repeating the top bits reaches the full range: a 5-bit 31 becomes 255 and 16 becomes 132,
    // where a shift alone would end at 248.
    const uint32_t r = (c >> 11) & 31, g = (c >> 5) & 63, b = c & 31;
    return 0xFF000000u | (r << 3 | r >> 2) << 16 | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2);
}

// Weighted mean of each byte, rounded to nearest: 255 and 0 with weights 2 and 1 give 511 / 3 =
// 170. Two opaque colours stay opaque.
uint32_t Mix(uint32_t a, uint32_t b, uint32_t wa, uint32_t wb) {
    uint32_t result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        result |= ((ca * wa + cb * wb + (wa + wb) / 2) / (wa + wb)) << shift;
    }
    return result;
}

}  // namespace

void DecodeDxtBlock(const uint8_t* block, int dxtVersion, uint32_t texels[16]) {
    // DXT3 and DXT5 put 8 bytes of alpha ahead of the colours.
    const uint8_t* colourBlock = dxtVersion == 1 ? block : block + 8;
    const uint16_t c0 = LoadLe16(colourBlock), c1 = LoadLe16(colourBlock + 2);
    uint32_t colours[4] = {Colour565(c0), Colour565(c1), 0, 0};
    // In DXT1 the order of the raw 16-bit colours selects the mode: the first one larger means
    // four opaque colours, otherwise three and a transparent one. The other versions always use
    // four.
    if (dxtVersion != 1 || c0 > c1) {
        colours[2] = Mix(colours[0], colours[1], 2, 1);
        colours[3] = Mix(colours[0], colours[1], 1, 2);
    } else {
        colours[2] = Mix(colours[0], colours[1], 1, 1);
        colours[3] = 0;  // transparent black
    }
    // Two bits per texel, with the first texel in the lowest bits.
    const uint32_t indexes = LoadLe32(colourBlock + 4);
    for (int i = 0; i < 16; ++i)
        texels[i] = colours[(indexes >> (2 * i)) & 3];
    if (dxtVersion == 3) {
        for (int i = 0; i < 16; ++i) {
            // Four bits per texel, low half of each byte first; times 17 maps 15 to 255 and 8 to
            // 136.
            const uint32_t a = (block[i / 2] >> (4 * (i % 2))) & 0xF;
            texels[i] = (texels[i] & 0xFFFFFF) | (a * 17) << 24;
        }
    } else if (dxtVersion == 5) {
        const uint32_t a0 = block[0], a1 = block[1];
        uint32_t alphas[8] = {a0, a1};
        // The order of the end points selects the alpha mode: six steps between them, or four
        // steps plus fixed 0 and 255. For 255 and 0 the first step is 1533 / 7 = 219.
        if (a0 > a1) {
            for (uint32_t i = 1; i < 7; ++i)
                alphas[i + 1] = ((7 - i) * a0 + i * a1 + 3) / 7;
        } else {
            for (uint32_t i = 1; i < 5; ++i)
                alphas[i + 1] = ((5 - i) * a0 + i * a1 + 2) / 5;
            alphas[6] = 0;
            alphas[7] = 255;
        }
        // The 3-bit indexes cross byte borders (texel 2 uses bits 6 to 8), so all 48 bits are
        // gathered first.
        uint64_t bits = 0;
        for (int i = 0; i < 6; ++i)
            bits |= uint64_t{block[2 + i]} << (8 * i);
        for (int i = 0; i < 16; ++i)
            texels[i] = (texels[i] & 0xFFFFFF) | alphas[(bits >> (3 * i)) & 7] << 24;
    }
}

bool DecodeDds(std::span<const uint8_t> b, Picture& out, std::string* error) {
    if (b.size() < 4 || b[0] != 'D' || b[1] != 'D' || b[2] != 'S' || b[3] != ' ') {
        return DdsFail(error, "not a DDS picture");
    }
    if (b.size() < kHeaderSize) return DdsFail(error, "DDS header cut");
    // The header stores the height before the width.
    const uint32_t height = LoadLe32(&b[12]);
    const uint32_t width = LoadLe32(&b[16]);
    const uint32_t formatFlags = LoadLe32(&b[80]);
    const uint32_t fourCc = LoadLe32(&b[84]);
    const uint32_t bitCount = LoadLe32(&b[88]);
    if (width == 0 || height == 0) return DdsFail(error, "DDS without a size");
    if (width > kMaxPictureSide || height > kMaxPictureSide) {
        return DdsFail(error, "DDS larger than 8192 texels a side");
    }
    const uint8_t* data = &b[kHeaderSize];
    const size_t available = b.size() - kHeaderSize;
    // This flag is tested first, so a file that also sets the RGB flag is still read as
    // compressed.
    if (formatFlags & kFourCc) {
        int version = 0;
        if (fourCc == FourCc('D', 'X', 'T', '1')) version = 1;
        if (fourCc == FourCc('D', 'X', 'T', '3')) version = 3;
        if (fourCc == FourCc('D', 'X', 'T', '5')) version = 5;
        if (version == 0) return DdsFail(error, "DDS of a compression not read");
        const size_t blockBytes = version == 1 ? 8 : 16;
        // Partial blocks at the edges are stored whole: a width of 5 takes 2 blocks.
        const uint32_t across = (width + 3) / 4, down = (height + 3) / 4;
        if (size_t{across} * down * blockBytes > available) {
            return DdsFail(error, "DDS shorter than its blocks");
        }
        out.width = width;
        out.height = height;
        out.texels.assign(size_t{width} * height, 0);
        uint32_t texels[16];
        for (uint32_t by = 0; by < down; ++by) {
            for (uint32_t bx = 0; bx < across; ++bx) {
                DecodeDxtBlock(data + (size_t{by} * across + bx) * blockBytes, version, texels);
                for (uint32_t i = 0; i < 16; ++i) {
                    const uint32_t x = bx * 4 + i % 4, y = by * 4 + i / 4;
                    // Blocks at the right and bottom edge may reach past the picture; those texels
                    // are dropped.
                    if (x < width && y < height) out.texels[size_t{y} * width + x] = texels[i];
                }
            }
        }
        return true;
    }

    if (!(formatFlags & kDdsDecoderRgb)) return DdsFail(error, "DDS of a pixel format not read");
    if (bitCount != 16 && bitCount != 24 && bitCount != 32) {
        return DdsFail(error, "DDS of a bit depth not read");
    }
    const uint32_t pixelBytes = bitCount / 8;
    // Sides of at most 8192 keep this product within 2^28.
    if (size_t{width} * height * pixelBytes > available) {
        return DdsFail(error, "DDS shorter than its pixels");
    }
    out.width = width;
    out.height = height;
    out.texels.assign(size_t{width} * height, 0);
    // Without the alpha flag the mask is 0, and Texel then fills in 255.
    const MaskFormat masks{MaskChannel(LoadLe32(&b[92])), MaskChannel(LoadLe32(&b[96])),
                           MaskChannel(LoadLe32(&b[100])),
                           MaskChannel(formatFlags & kAlphaPixels ? LoadLe32(&b[104]) : 0)};
    // Rows are taken as packed without padding, so one running index covers the picture. The 2, 3
    // or 4 bytes of a pixel are joined lowest first before the masks apply.
    for (size_t i = 0; i < out.texels.size(); ++i) {
        const uint8_t* p = data + i * pixelBytes;
        uint32_t pixel = p[0];
        for (uint32_t k = 1; k < pixelBytes; ++k)
            pixel |= uint32_t{p[k]} << (8 * k);
        out.texels[i] = masks.Texel(pixel);
    }
    return true;
}

bool DecodePicture(std::span<const uint8_t> bytes, Picture& out, std::string* error) {
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M')
        return DecodeBmp(bytes, out, error);
    if (bytes.size() >= 4 && bytes[0] == 'D' && bytes[1] == 'D' && bytes[2] == 'S' &&
        bytes[3] == ' ') {
        return DecodeDds(bytes, out, error);
    }
    return DdsFail(error, "neither a BMP nor a DDS picture");
}

bool DecodeSharedPicture(std::span<const uint8_t> bytes, std::shared_ptr<const Picture>& out,
                         std::string* error) {
    auto picture = std::make_shared<Picture>();
    if (!DecodePicture(bytes, *picture, error)) return false;
    // Assigned only on success, so after a failure the caller keeps the picture it had.
    out = std::move(picture);
    return true;
}

}  // namespace bex
