/*
 * Turns a BMP file image into 0xAARRGGBB texels with the top row first. DecodeBmp checks the
 * headers, the extent of the pixel data and the palette or masks before it writes to the picture,
 * so a refused file leaves the caller's picture untouched. Rows are then converted one by one,
 * flipped where the file stores them bottom up.
 */
#include "engine/textures/Picture.h"
#include "engine/textures/PictureChannels.h"

namespace bex {

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr uint32_t kCoreInfoSize = 40;
constexpr uint32_t kRgb = 0;
constexpr uint32_t kBitFields = 3;

bool Fail(std::string* error, const char* reason) {
    // The caller may pass null when the reason is not wanted.
    if (error) *error = reason;
    return false;
}

}  // namespace

bool DecodeBmp(std::span<const uint8_t> b, Picture& out, std::string* error) {
    // The length is tested first, so the fixed offsets read below, up to byte 49, lie inside the
    // data.
    if (b.size() < kFileHeaderSize + kCoreInfoSize || b[0] != 'B' || b[1] != 'M') {
        return Fail(error, "not a BMP picture");
    }
    const uint32_t dataOffset = LoadLe32(&b[10]);
    const uint32_t infoSize = LoadLe32(&b[14]);
    const auto width = static_cast<int32_t>(LoadLe32(&b[18]));
    const auto rawHeight = static_cast<int32_t>(LoadLe32(&b[22]));
    const uint16_t bits = LoadLe16(&b[28]);
    const uint32_t compression = LoadLe32(&b[30]);
    const uint32_t coloursUsed = LoadLe32(&b[46]);

    // The header size is compared with what remains after 14 bytes; adding to it instead could
    // wrap. This also bounds paletteAt.
    if (infoSize < kCoreInfoSize || infoSize > b.size() - kFileHeaderSize) {
        return Fail(error, "BMP info header of a size not read");
    }
    // INT32_MIN has no positive counterpart in 32 bits, so it must be refused before the negation
    // below.
    if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN) {
        return Fail(error, "BMP without a size");
    }
    // A negative height marks rows stored top first.
    const bool topDown = rawHeight < 0;
    const auto height = static_cast<uint32_t>(topDown ? -rawHeight : rawHeight);
    if (static_cast<uint32_t>(width) > kMaxPictureSide || height > kMaxPictureSide) {
        return Fail(error, "BMP larger than 8192 texels a side");
    }
    if (bits != 8 && bits != 24 && bits != 32) return Fail(error, "BMP of a bit depth not read");
    if (!(compression == kRgb || (compression == kBitFields && bits == 32))) {
        return Fail(error, "compressed BMP");
    }

    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits are 15 bytes and take 16.
    const size_t stride = (size_t{static_cast<uint32_t>(width)} * bits + 31) / 32 * 4;
    // The offset is checked first so that the subtraction cannot wrap. With sides of at most 8192
    // the product stays within 2^28.
    if (dataOffset > b.size() || stride * height > b.size() - dataOffset) {
        return Fail(error, "BMP shorter than its pixels");
    }

    // Palette of an 8-bit picture, and the masks of a 32-bit one.
    const size_t paletteAt = kFileHeaderSize + infoSize;
    uint32_t palette[256] = {};
    uint32_t paletteSize = 0;
    MaskFormat masks{MaskChannel(0x00FF0000), MaskChannel(0x0000FF00), MaskChannel(0x000000FF),
                     MaskChannel(0)};
    if (bits == 8) {
        // A count of 0 stands for the full 256 entries.
        paletteSize = coloursUsed == 0 ? 256 : coloursUsed;
        if (paletteSize > 256) return Fail(error, "BMP palette of over 256 colours");
        if (paletteAt + size_t{paletteSize} * 4 > b.size()) return Fail(error, "BMP palette cut");
        // Entries are stored blue, green, red, unused; the little-endian load puts them in texel
        // order, and the unused byte is replaced by full alpha.
        for (uint32_t i = 0; i < paletteSize; ++i)
            palette[i] = 0xFF000000u | (LoadLe32(&b[paletteAt + 4 * i]) & 0xFFFFFF);
    } else if (compression == kBitFields) {
        // The masks follow a 40-byte header, or sit inside a longer one.
        const size_t masksAt = kFileHeaderSize + kCoreInfoSize;
        // A header of 56 bytes or more also holds an alpha mask. The check of infoSize already
        // proves those bytes present, so the test below need only cover 12.
        const bool alphaInHeader = infoSize >= kCoreInfoSize + 16;
        if (masksAt + 12 > b.size()) return Fail(error, "BMP masks cut");
        masks =
            MaskFormat{MaskChannel(LoadLe32(&b[masksAt])), MaskChannel(LoadLe32(&b[masksAt + 4])),
                       MaskChannel(LoadLe32(&b[masksAt + 8])),
                       MaskChannel(alphaInHeader ? LoadLe32(&b[masksAt + 12]) : 0)};
    }

    out.width = static_cast<uint32_t>(width);
    out.height = height;
    out.texels.assign(size_t{out.width} * height, 0);
    bool anyAlpha = false;
    for (uint32_t row = 0; row < height; ++row) {
        const uint8_t* src = &b[dataOffset + stride * row];
        const uint32_t y = topDown ? row : height - 1 - row;
        uint32_t* dst = &out.texels[size_t{y} * out.width];
        for (uint32_t x = 0; x < out.width; ++x) {
            switch (bits) {
                case 8:
                    // An index past a short palette becomes opaque black.
                    dst[x] = src[x] < paletteSize ? palette[src[x]] : 0xFF000000u;
                    break;
                case 24:
                    dst[x] = 0xFF000000u | uint32_t{src[3 * x + 2]} << 16 |
                             uint32_t{src[3 * x + 1]} << 8 | src[3 * x];
                    break;
                default: {
                    const uint32_t pixel = LoadLe32(&src[4 * x]);
                    if (compression == kBitFields) {
                        dst[x] = masks.Texel(pixel);
                    } else {
                        dst[x] = pixel;
                        // Alpha is noted over the whole picture, since a single texel cannot tell
                        // whether the byte is in use.
                        anyAlpha = anyAlpha || (pixel >> 24) != 0;
                    }
                }
            }
        }
    }
    // Most 32-bit pictures leave the fourth byte 0; only one that uses it is taken as alpha.
    if (bits == 32 && compression == kRgb && !anyAlpha) {
        // Every alpha byte is 0 at this point, so OR is enough to make the texels opaque.
        for (uint32_t& texel : out.texels)
            texel |= 0xFF000000u;
    }
    return true;
}

}  // namespace bex
