/*
 * Paints the two pictures of each belt texel by texel. BeltEmblemPicture puts medallion, flash and
 * name plate side by side on one page, at the places the card's quads read from, and BeltPicture
 * stacks strap, plates and star. Shapes are painted from back to front, since each one simply
 * replaces the texels below it. Put is the shared way into the picture and clips at its borders.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "BeltFileWriters.h"

namespace datakit {

namespace {
constexpr uint32_t kClear = 0x00000000u;
constexpr uint32_t kBeltGold = 0xFFE0B040u;
constexpr uint32_t kDarkGold = 0xFF8A6418u;
constexpr uint32_t kLeather = 0xFF2A1E14u;
constexpr uint32_t kStitch = 0xFF6A5640u;

// Each belt's own colour: its medallion's ground and the plate's tint.
constexpr std::array<uint32_t, 6> kBeltColours = {0xFFB01818u, 0xFF1848B0u, 0xFF188040u,
                                                  0xFF202020u, 0xFF6020A0u, 0xFFD04890u};

// A type outside 0 to 5 takes the nearest belt's colour: -1 gives the first, 9 the last. The order
// of the colours must match kBeltStems.
uint32_t BeltColour(int type) {
    return kBeltColours[static_cast<size_t>(std::clamp(type, 0, 5))];
}

void Put(Picture& picture, int x, int y, uint32_t colour) {
    if (x < 0 || y < 0 || x >= static_cast<int>(picture.width) ||
        y >= static_cast<int>(picture.height)) {
        return;
    }
    picture.texels[static_cast<size_t>(y) * picture.width + static_cast<size_t>(x)] = colour;
}

// A five-pointed star of the outer radius around the centre, point up.
bool InStar(float dx, float dy, float radius) {
    constexpr float kPi = 3.14159265f;
    const float r = std::sqrt(dx * dx + dy * dy);
    if (r > radius) return false;
    // Angle from straight up, folded into one point's half-sector of 36 degrees.
    float angle = std::atan2(dx, -dy);
    const float sector = 2 * kPi / 5;
    // Folding makes one edge stand for all ten: 100 degrees becomes 28, and 60 becomes 12,
    // measured back from the next point.
    angle = std::fmod(std::fabs(angle), sector);
    if (angle > sector / 2) angle = sector - angle;
    // The edge runs from the point (radius, 0) to the inner corner (0.4 radius, 36 degrees).
    const float inner = 0.4f * radius;
    // The centre itself gives px * qy in the test below, a positive value, so a result of zero or
    // more means the centre's side or the edge itself.
    const float px = radius, py = 0.0f;
    const float qx = inner * std::cos(sector / 2), qy = inner * std::sin(sector / 2);
    const float x = r * std::cos(angle), y = r * std::sin(angle);
    // Inside when on the centre's side of the edge line.
    return (qx - px) * (y - py) - (qy - py) * (x - px) >= 0.0f;
}

// The medallion: a gold rim, the belt's colour inside, a gold star in the middle.
void PaintMedallion(Picture& picture, int left, int top, int size, uint32_t colour) {
    const float c = static_cast<float>(size) / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distances are taken from the texel's middle. With size 128 the two middle columns
            // lie at -0.5 and +0.5, so the shape is symmetric.
            const float dx = static_cast<float>(x) + 0.5f - c;
            const float dy = static_cast<float>(y) + 0.5f - c;
            const float d = std::sqrt(dx * dx + dy * dy);
            uint32_t texel = kClear;
            // At size 128, c is 64: gold lies between 52 and 60 from the centre, and beyond 60 the
            // texel stays clear.
            if (d < c - 4) texel = d > c - 12 ? kBeltGold : colour;
            // A dark line two texels wide, from 50 to 52, parts the rim from the ground.
            if (d < c - 4 && d > c - 14 && d <= c - 12) texel = kDarkGold;
            if (InStar(dx, dy, c * 0.55f)) texel = kBeltGold;
            Put(picture, left + x, top + y, texel);
        }
    }
}

// White with alpha falling off from the middle, and four rays.
void PaintFlash(Picture& picture, int left, int top, int size) {
    const float c = static_cast<float>(size) / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - c;
            const float dy = static_cast<float>(y) + 0.5f - c;
            // Scaled so that the square's edge is at 1. Halfway out and away from the rays, the
            // glow is 0.25 and the alpha 63.
            const float d = std::sqrt(dx * dx + dy * dy) / c;
            float glow = std::max(0.0f, 1.0f - d);
            glow *= glow;
            // The rays follow the two axes: the smaller of the two offsets is the distance to the
            // nearer axis, and 3 texels from it the ray is gone.
            const float ray = std::max(0.0f, 1.0f - std::min(std::fabs(dx), std::fabs(dy)) / 3.0f) *
                              std::max(0.0f, 1.0f - d);
            const float alpha = std::min(1.0f, glow + 0.8f * ray);
            const auto a = static_cast<uint32_t>(alpha * 255.0f);
            // The colour stays white even at alpha 0, so filtering draws no dark fringe into the
            // glow.
            Put(picture, left + x, top + y, a << 24 | 0xFFFFFFu);
        }
    }
}

// A dark bar tinted by the belt, gold edges, its right end fading out.
void PaintPlate(Picture& picture, int left, int top, int width, int height, uint32_t colour) {
    // A quarter of each channel; the mask drops bits shifted in from the neighbouring channel.
    // 0xB01818 becomes 0x2C0606.
    const uint32_t tint = 0xFF000000u | ((colour >> 2) & 0x3F3F3Fu);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool edge = y < 3 || y >= height - 3;
            const uint32_t rgb = (edge ? kBeltGold : tint) & 0xFFFFFFu;
            // Alpha is 230 up to 48 texels from the right end, then falls evenly to 4 in the last
            // column of a 256 wide plate. The gold edges fade with it.
            const int fade = std::clamp((width - x) * 230 / 48, 0, 230);
            Put(picture, left + x, top + y, static_cast<uint32_t>(fade) << 24 | rgb);
        }
    }
}

void FillEllipse(Picture& picture, float cx, float cy, float rx, float ry, uint32_t colour) {
    for (uint32_t y = 0; y < picture.height; ++y) {
        for (uint32_t x = 0; x < picture.width; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
            const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f)
                Put(picture, static_cast<int>(x), static_cast<int>(y), colour);
        }
    }
}
}  // namespace

Picture BeltEmblemPicture(int type) {
    Picture picture{256, 256, std::vector<uint32_t>(size_t{256} * 256, kClear)};
    // These three places must agree with the texel areas in BeltFileWriters.cpp; the plate ends at
    // row 176, and the rows below stay clear.
    PaintMedallion(picture, 0, 0, 128, BeltColour(type));
    PaintFlash(picture, 128, 0, 128);
    PaintPlate(picture, 0, 128, 256, 48, BeltColour(type));
    return picture;
}

Picture BeltPicture(int type) {
    Picture picture{256, 128, std::vector<uint32_t>(size_t{256} * 128, kClear)};
    for (int y = 40; y < 88; ++y) {
        for (int x = 0; x < 256; ++x) {
            const bool stitch = (y == 44 || y == 83) && x % 6 < 3;
            Put(picture, x, y, stitch ? kStitch : kLeather);
        }
    }
    // The centres mirror each other, 94 texels either side of the middle. The smaller gold ellipse
    // over the dark one leaves a rim.
    for (float side : {34.0f, 222.0f}) {
        FillEllipse(picture, side, 64, 20, 22, kDarkGold);
        FillEllipse(picture, side, 64, 16, 18, kBeltGold);
    }
    // Reaches from column 52 to 204 and so covers the inner ends of the side plates, which must be
    // painted before it.
    FillEllipse(picture, 128, 64, 76, 60, kDarkGold);
    FillEllipse(picture, 128, 64, 70, 55, kBeltGold);
    FillEllipse(picture, 128, 64, 50, 38, BeltColour(type));
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 256; ++x) {
            if (InStar(static_cast<float>(x) + 0.5f - 128, static_cast<float>(y) + 0.5f - 64, 30))
                Put(picture, x, y, kBeltGold);
        }
    }
    return picture;
}

}  // namespace datakit
