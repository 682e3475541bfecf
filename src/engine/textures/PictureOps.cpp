/*
 * Resizes decoded pictures, builds mip levels from them and writes mirrored copies of raw pixels.
 * ResamplePicture works out the weights of each axis once through AreaTaps and combines them per
 * texel; NextMipLevel is the same operation at half size. MirrorPixels stands apart and works on
 * bytes and pitches, whatever the pixel format.
 */
#include <algorithm>
#include <cstring>

#include "engine/textures/Picture.h"

namespace bex {

namespace {

// The source texels under each destination texel along one axis, with their shares.
struct Tap {
    uint32_t index;
    // The weights of one destination texel add up to 1, apart from rounding.
    double weight;
};

// Going from 3 texels to 2, the scale is 1.5: the first result takes 2/3 of source 0 and 1/3 of
// source 1. When enlarging, a source texel serves several results.
std::vector<std::vector<Tap>> AreaTaps(uint32_t sourceSize, uint32_t size) {
    std::vector<std::vector<Tap>> taps(size);
    const double scale = double(sourceSize) / size;
    for (uint32_t i = 0; i < size; ++i) {
        const double begin = i * scale, end = (i + 1) * scale;
        // The bound on sourceSize matters when rounding puts end just past the last texel.
        for (auto s = static_cast<uint32_t>(begin); s < sourceSize && s < end; ++s) {
            const double overlap = std::min(end, s + 1.0) - std::max(begin, double(s));
            if (overlap > 0) taps[i].push_back({s, overlap / scale});
        }
    }
    return taps;
}

}  // namespace

Picture ResamplePicture(const Picture& source, uint32_t width, uint32_t height) {
    width = std::max(width, 1u);
    height = std::max(height, 1u);
    // An unchanged size returns an exact copy without the rounding below.
    if (width == source.width && height == source.height) return source;
    const auto across = AreaTaps(source.width, width);
    const auto down = AreaTaps(source.height, height);
    Picture out;
    out.width = width;
    out.height = height;
    out.texels.resize(size_t{width} * height);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x) {
            double sum[4] = {};
            for (const Tap& ty : down[y]) {
                for (const Tap& tx : across[x]) {
                    const uint32_t texel = source.At(tx.index, ty.index);
                    // The share of the area is the product of the shares along both axes. Alpha is
                    // averaged like the colours and does not weight them.
                    const double w = tx.weight * ty.weight;
                    for (int c = 0; c < 4; ++c)
                        sum[c] += w * ((texel >> (8 * c)) & 0xFF);
                }
            }
            uint32_t texel = 0;
            for (int c = 0; c < 4; ++c) {
                // Adding 0.5 rounds to nearest, and the clamp keeps a channel from spilling into
                // its neighbour.
                const auto v = static_cast<uint32_t>(std::clamp(sum[c] + 0.5, 0.0, 255.0));
                texel |= v << (8 * c);
            }
            out.texels[size_t{y} * width + x] = texel;
        }
    }
    return out;
}

uint32_t MipLevelCount(uint32_t width, uint32_t height) {
    uint32_t levels = 1;
    // The longer side decides: 256 x 64 has 9 levels. Sides of 0 give 1.
    for (uint32_t side = std::max(width, height); side > 1; side >>= 1)
        ++levels;
    return levels;
}

Picture NextMipLevel(const Picture& level) {
    // Odd sides round down, so 5 becomes 2, each new texel covering 2.5 old ones.
    return ResamplePicture(level, std::max(level.width / 2, 1u), std::max(level.height / 2, 1u));
}

// The destination must hold 2 * width by 2 * height pixels and must not overlap the source, as
// each pixel is copied with memcpy.
void MirrorPixels(const uint8_t* source, int32_t sourcePitch, uint32_t width, uint32_t height,
                  uint32_t pixelBytes, uint8_t* destination, int32_t destinationPitch) {
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* row = source + ptrdiff_t{sourcePitch} * y;
        uint8_t* top = destination + ptrdiff_t{destinationPitch} * y;
        uint8_t* bottom = destination + ptrdiff_t{destinationPitch} * (2 * height - 1 - y);
        for (uint32_t x = 0; x < width; ++x) {
            const uint8_t* pixel = row + size_t{x} * pixelBytes;
            const size_t left = size_t{x} * pixelBytes;
            // For a width of 4, column 0 is mirrored to 7 and column 3 to 4, so the edge pixels
            // meet at the seam.
            const size_t right = size_t{2 * width - 1 - x} * pixelBytes;
            std::memcpy(top + left, pixel, pixelBytes);
            std::memcpy(top + right, pixel, pixelBytes);
            std::memcpy(bottom + left, pixel, pixelBytes);
            std::memcpy(bottom + right, pixel, pixelBytes);
        }
    }
}

}  // namespace bex
