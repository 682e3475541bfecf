/*
 * Converts between 0xAARRGGBB texels and the byte layouts of the texture formats. Writing goes row
 * by row into locked memory, either by copying whole rows or by packing each texel, with 16-bit
 * formats scaled down through Channel. Reading takes a single pixel back and scales its fields up
 * through Widen, so a round trip through a 16-bit format is close but not exact.
 */
#include "engine/textures/TexturePixels.h"

#include <bit>
#include <cstring>

#include "platform/RenderRecords.h"

namespace bex {

namespace {

// Scales an 8-bit channel to the given bits, rounding to nearest rather than cutting low bits off.
// For 128 in 5 bits, (128 * 31 + 127) / 255 gives 16, where a plain shift is exact only at some
// values; 255 gives the full 31.
uint32_t Channel(uint32_t texel, int shift, int bits) {
    const uint32_t value = (texel >> shift) & 0xFF;
    const uint32_t max = (1u << bits) - 1;
    return (value * max + 127) / 255;
}

// The reverse scaling, also rounded, so that the largest field value comes back as 255. A 5-bit 16
// gives (16 * 255 + 15) / 31 = 132, not the 128 it may have been packed from.
uint32_t Widen(uint32_t value, int bits) {
    const uint32_t max = (1u << bits) - 1;
    return (value * 255 + max / 2) / max;
}

uint16_t Pack16(Format format, uint32_t t) {
    switch (format) {
        case Format::R5G6B5:
            return static_cast<uint16_t>(Channel(t, 16, 5) << 11 | Channel(t, 8, 6) << 5 |
                                         Channel(t, 0, 5));
        case Format::X1R5G5B5:
        case Format::A1R5G5B5:
            // One alpha bit is set from 128 upwards; X1R5G5B5 has no alpha and sets the bit
            // regardless.
            return static_cast<uint16_t>((format == Format::X1R5G5B5 || (t >> 24) >= 128) ? 0x8000
                                                                                          : 0) |
                   static_cast<uint16_t>(Channel(t, 16, 5) << 10 | Channel(t, 8, 5) << 5 |
                                         Channel(t, 0, 5));
        // Reached only for A4R4G4B4, since WriteTexels refuses unknown formats before packing.
        default:
            return static_cast<uint16_t>(Channel(t, 24, 4) << 12 | Channel(t, 16, 4) << 8 |
                                         Channel(t, 8, 4) << 4 | Channel(t, 0, 4));
    }
}

}  // namespace

bool WriteTexels(const Picture& picture, Format format, const LockedRect& rect) {
    const uint32_t bytes = BytesPerPixel(format);
    const bool known = format == Format::A8R8G8B8 || format == Format::X8R8G8B8 ||
                       format == Format::R8G8B8 || format == Format::R5G6B5 ||
                       format == Format::X1R5G5B5 || format == Format::A1R5G5B5 ||
                       format == Format::A4R4G4B4;
    if (!known || !rect.bits) return false;
    if (format == Format::A8R8G8B8 && std::endian::native == std::endian::little) {
        // Texels are held in this format's byte order already: whole rows copy as they are.
        for (uint32_t y = 0; y < picture.height; ++y) {
            // Rows step by the pitch, which may be larger than the picture's row, while only width
            // * 4 bytes are copied; padding is left untouched.
            std::memcpy(static_cast<uint8_t*>(rect.bits) + ptrdiff_t{rect.pitch} * y,
                        picture.texels.data() + size_t{y} * picture.width,
                        size_t{picture.width} * 4);
        }
        return true;
    }
    for (uint32_t y = 0; y < picture.height; ++y) {
        auto* row = static_cast<uint8_t*>(rect.bits) + ptrdiff_t{rect.pitch} * y;
        for (uint32_t x = 0; x < picture.width; ++x) {
            uint32_t t = picture.At(x, y);
            if (format == Format::X8R8G8B8 || format == Format::R8G8B8) t |= 0xFF000000u;
            uint8_t* pixel = row + size_t{x} * bytes;
            if (bytes == 2) {
                const uint16_t packed = Pack16(format, t);
                std::memcpy(pixel, &packed, 2);
            } else {
                // Lowest byte first: blue, green, red, then alpha if the format has a fourth byte.
                for (uint32_t k = 0; k < bytes; ++k)
                    pixel[k] = static_cast<uint8_t>(t >> (8 * k));
            }
        }
    }
    return true;
}

uint32_t ReadTexel(Format format, const uint8_t* p) {
    uint16_t v = 0;
    switch (format) {
        case Format::A8R8G8B8:
            return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 |
                   uint32_t{p[3]} << 24;
        case Format::X8R8G8B8:
        case Format::R8G8B8:
            return 0xFF000000u | uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16;
        case Format::R5G6B5:
            // Copied out bytewise because p need not be aligned for a 16-bit read.
            std::memcpy(&v, p, 2);
            return 0xFF000000u | Widen(v >> 11, 5) << 16 | Widen((v >> 5) & 63, 6) << 8 |
                   Widen(v & 31, 5);
        case Format::X1R5G5B5:
        case Format::A1R5G5B5:
            std::memcpy(&v, p, 2);
            return ((format == Format::X1R5G5B5 || (v & 0x8000)) ? 0xFF000000u : 0) |
                   Widen((v >> 10) & 31, 5) << 16 | Widen((v >> 5) & 31, 5) << 8 | Widen(v & 31, 5);
        case Format::A4R4G4B4:
            std::memcpy(&v, p, 2);
            return Widen(v >> 12, 4) << 24 | Widen((v >> 8) & 15, 4) << 16 |
                   Widen((v >> 4) & 15, 4) << 8 | Widen(v & 15, 4);
        // An unsupported format reads as 0, which a caller cannot tell from a transparent black
        // pixel.
        default:
            return 0;
    }
}

}  // namespace bex
