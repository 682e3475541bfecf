#include "AppearancePartsPicture.h"

#include <array>
#include <cstdlib>

namespace datakit {

namespace {

constexpr uint32_t kSide = 128;
constexpr uint32_t kGround = 0xC0304060u;
constexpr std::array<uint32_t, 10> kSwatches = {0xFFF0F0F0u, 0xFF202020u, 0xFFD03030u, 0xFF3050D0u,
                                                0xFF30A040u, 0xFFE0D040u, 0xFF9040C0u, 0xFFE08030u,
                                                0xFF909090u, 0xFF40C0D0u};
// The marker's cell: an eighth of the width, the second quarter of the height.
constexpr uint32_t kMarkerSide = 16;
constexpr uint32_t kMarkerTop = 32;

}  // namespace

Picture AppearancePartsPicture() {
    Picture picture;
    picture.width = kSide;
    picture.height = kSide;
    picture.texels.assign(size_t{kSide} * kSide, kGround);
    for (uint32_t y = 0; y < kSide / 4; ++y) {
        for (uint32_t x = 0; x < kSide; ++x) {
            const uint32_t cell = x * 10 / kSide;
            // A one-texel seam keeps neighbouring swatches apart when the cells are filtered.
            const bool seam = (x * 10) % kSide < 10 || y == 0 || y == kSide / 4 - 1;
            picture.texels[size_t{y} * kSide + x] = seam ? 0xFF000000u : kSwatches[cell];
        }
    }
    for (uint32_t y = 0; y < 2 * kMarkerSide; ++y) {
        for (uint32_t x = 0; x < kMarkerSide; ++x) {
            // A diamond, narrow and tall, as a needle on the scale bar.
            const int dx = std::abs(static_cast<int>(2 * x) - static_cast<int>(kMarkerSide) + 1);
            const int dy = std::abs(static_cast<int>(y) - static_cast<int>(kMarkerSide) + 1) / 2;
            const bool inside = dx + 2 * dy < static_cast<int>(kMarkerSide);
            picture.texels[size_t{kMarkerTop + y} * kSide + x] = inside ? 0xFFFFFFFFu : 0u;
        }
    }
    return picture;
}

}  // namespace datakit
