/*
 * Paints the sample ring's textures from formulas and returns them as 32-bit BMP files. Each
 * picture function gives Painted a rule for the colour at x and y, and SampleRingPictures encodes
 * the results with BmpBytes under their texture paths. With no random or outside input, the same
 * texels come out on every call.
 */
#include <cstdint>
#include <functional>

#include "PictureWriter.h"
#include "RingFileWriters.h"

namespace datakit {

namespace {

// Calls the rule once for each texel, row by row from the top, which is the order Picture stores
// them in.
Picture Painted(uint32_t width, uint32_t height,
                const std::function<uint32_t(uint32_t x, uint32_t y)>& texel) {
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.texels.resize(size_t{width} * height);
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x)
            picture.texels[size_t{y} * width + x] = texel(x, y);
    }
    return picture;
}

// Alpha is fully opaque. A channel above 255 wraps round instead of clamping, so callers keep
// their sums in range.
uint32_t RingRgb(uint32_t r, uint32_t g, uint32_t b) {
    return 0xFF000000u | (r & 0xFF) << 16 | (g & 0xFF) << 8 | (b & 0xFF);
}

// Canvas blue with a white border line and a pale circle in the middle.
Picture MatPicture() {
    return Painted(128, 128, [](uint32_t x, uint32_t y) {
        // Signed offsets, since texels left of or above the centre give negative values.
        const int dx = static_cast<int>(x) - 64, dy = static_cast<int>(y) - 64;
        const int d2 = dx * dx + dy * dy;
        if (x < 3 || y < 3 || x > 124 || y > 124) return RingRgb(235, 235, 240);
        // Compares squared distances to avoid a root: 25 texels out gives 625, between 576 and
        // 729, so it lies on the circle.
        if (d2 > 24 * 24 && d2 < 27 * 27) return RingRgb(200, 210, 235);
        const uint32_t weave = (x / 2 + y / 2) % 2 ? 6 : 0;
        return RingRgb(48 + weave, 78 + weave, 150 + weave);
    });
}

// The apron and skirt: dark navy with a gold band along the top.
Picture SidePicture() {
    return Painted(64, 32, [](uint32_t x, uint32_t y) {
        if (y < 3) return RingRgb(230, 190, 70);
        return (x / 8 + y / 8) % 2 ? RingRgb(28, 30, 70) : RingRgb(34, 36, 82);
    });
}

// Diagonal stripes four texels wide. The pattern repeats every eight texels, so sides that are
// multiples of eight tile without a seam.
Picture StripedPicture(uint32_t width, uint32_t height, uint32_t a, uint32_t b) {
    return Painted(width, height, [=](uint32_t x, uint32_t y) { return (x + y) / 4 % 2 ? a : b; });
}

// A cell sheet: each cell its own colour from the palette walk, with a bar whose height
// follows the cell number so that the animation reads as movement.
Picture CellSheet(uint32_t width, uint32_t height, uint32_t columns, float cellWidth,
                  float cellHeight, uint32_t tone) {
    // The fractions must come to whole texels of at least 1, as the sizes are divisors below. For
    // a 256 x 128 sheet, 0.046875 and 0.1875 give cells of 12 x 24.
    const auto cellW = static_cast<uint32_t>(cellWidth * static_cast<float>(width));
    const auto cellH = static_cast<uint32_t>(cellHeight * static_cast<float>(height));
    return Painted(width, height, [=](uint32_t x, uint32_t y) {
        const uint32_t column = x / cellW, row = y / cellH;
        // Texels right of the last column stay black: 21 cells of 12 cover 252 of 256.
        if (column >= columns) return RingRgb(0, 0, 0);
        const uint32_t cell = row * columns + column;
        const uint32_t inX = x % cellW, inY = y % cellH;
        // The bar stands on the cell's bottom edge and is cell * 7 % cellH + 1 texels tall. At
        // height 24, cell 0 has one row and cell 1 has eight.
        const uint32_t bar = cellH - 1 - (cell * 7 % cellH);
        if (inY >= bar && inX > cellW / 4 && inX < cellW * 3 / 4) return RingRgb(250, 250, 250);
        // The remainders bound each channel: red stays within 40 to 219 and blue within 51 to 200,
        // so the unsigned subtraction can't go below zero.
        return RingRgb(40 + cell * 37 % 180, tone + cell * 13 % 60, 200 - cell * 23 % 150);
    });
}

// A bright centre fading to grey at the rim: the wrestlers' shine.
Picture SphereMapPicture() {
    return Painted(32, 32, [](uint32_t x, uint32_t y) {
        const float dx = (static_cast<float>(x) - 15.5f) / 16.0f;
        const float dy = (static_cast<float>(y) - 15.5f) / 16.0f;
        const float d = dx * dx + dy * dy;
        // Here d is the squared distance, so the falloff steepens outwards. It reaches 60 at d =
        // 1, matching the flat rim and leaving no visible edge.
        const auto level = static_cast<uint32_t>(d >= 1.0f ? 60.0f : 255.0f - 195.0f * d);
        return RingRgb(level, level, level);
    });
}

}  // namespace

std::vector<ArchiveFile> SampleRingPictures() {
    const auto bmp = [](const Picture& picture) { return BmpBytes(picture, 32); };
    return {
        {"TEXFILES\\SMap\\SFFFF.bmp", bmp(SphereMapPicture())},
        {"TEXFILES\\Ring\\TOP.bmp", bmp(MatPicture())},
        {"TEXFILES\\Ring\\SIDE.bmp", bmp(SidePicture())},
        {"TEXFILES\\Ring\\SIDEREV.bmp",
         bmp(StripedPicture(16, 16, RingRgb(20, 20, 30), RingRgb(12, 12, 20)))},
        {"TEXFILES\\Ring\\ROPE.bmp",
         bmp(StripedPicture(16, 16, RingRgb(220, 30, 30), RingRgb(240, 240, 240)))},
        {"TEXFILES\\Ring\\ROPE2.bmp",
         bmp(StripedPicture(32, 16, RingRgb(230, 190, 60), RingRgb(20, 20, 20)))},
        {"TEXFILES\\Ring\\CHAIN.bmp",
         bmp(StripedPicture(16, 16, RingRgb(150, 150, 160), RingRgb(90, 90, 100)))},
        {"TEXFILES\\Ring\\POST.bmp",
         bmp(StripedPicture(16, 16, RingRgb(170, 170, 180), RingRgb(150, 150, 160)))},
        {"TEXFILES\\Ring\\PAD.bmp",
         bmp(StripedPicture(16, 16, RingRgb(30, 60, 180), RingRgb(40, 70, 190)))},
        {"TEXFILES\\Ring\\FLOOR.bmp",
         bmp(StripedPicture(16, 16, RingRgb(255, 255, 255), RingRgb(200, 200, 200)))},
        {"TEXFILES\\Screen\\SUB0000.bmp", bmp(CellSheet(256, 128, 21, 0.046875f, 0.1875f, 60))},
        {"TEXFILES\\Screen\\SUB0001.bmp", bmp(CellSheet(256, 256, 21, 0.046875f, 0.1875f, 160))},
        {"TEXFILES\\Screen\\UNDER0000.bmp", bmp(CellSheet(128, 64, 8, 0.125f, 0.25f, 110))},
    };
}

}  // namespace datakit
