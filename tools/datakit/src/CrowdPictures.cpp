#include <cstdint>
#include <cstdio>
#include <string>

#include "CrowdFileWriters.h"
#include "PictureWriter.h"

namespace datakit {

namespace {

constexpr uint32_t kCrowdPicturesSide = 256;
constexpr uint32_t kCellWidth = kCrowdPicturesSide / 16;
constexpr uint32_t kCellHeight = kCrowdPicturesSide / 8;
constexpr uint32_t kCrowdPicturesClear = 0x00000000u;
constexpr uint32_t kSkin = 0xFFE0B090u;
constexpr uint32_t kTrousers = 0xFF303848u;
// One shirt colour per crowd set (pink, cyan, white), none of them a wrestler's.
constexpr uint32_t kSetShirts[] = {0xFFE070B0u, 0xFF40D0E0u, 0xFFF0F0F0u};

// One spectator in a 16 x 32 cell: the view (column) narrows the body toward the side views,
// the frame (row) raises the arms.
uint32_t FigureTexel(uint32_t x, uint32_t y, uint32_t view, uint32_t frame, uint32_t shirt) {
    const int cx = static_cast<int>(kCellWidth / 2);
    const int dx = static_cast<int>(x) - cx, iy = static_cast<int>(y);
    const int fromSide = static_cast<int>(view % 8 < 4 ? view % 8 : 8 - view % 8);
    const int half = 4 - fromSide / 2;
    if (dx * dx + (iy - 6) * (iy - 6) <= 9) return kSkin;
    if (iy >= 10 && iy < 22 && dx >= -half && dx < half) return shirt;
    if (iy >= 22 && iy < 31 && dx >= -half && dx < half && (dx < -1 || dx >= 1)) return kTrousers;
    // Arms beside the body, from the hips (frame 0) to over the head (frame 7).
    const int handTop = 20 - 2 * static_cast<int>(frame);
    if ((dx == -half - 1 || dx == half) && iy >= handTop && iy < handTop + 8) return kSkin;
    return kCrowdPicturesClear;
}

Picture CrowdAtlas(int set) {
    Picture picture;
    picture.width = kCrowdPicturesSide;
    picture.height = kCrowdPicturesSide;
    picture.texels.resize(size_t{kCrowdPicturesSide} * kCrowdPicturesSide);
    for (uint32_t y = 0; y < kCrowdPicturesSide; ++y) {
        for (uint32_t x = 0; x < kCrowdPicturesSide; ++x) {
            const uint32_t view = x / kCellWidth, frame = y / kCellHeight;
            picture.texels[size_t{y} * kCrowdPicturesSide + x] =
                FigureTexel(x % kCellWidth, y % kCellHeight, view, frame, kSetShirts[set]);
        }
    }
    return picture;
}

// A sign: the upper half plain, the lower half (the part a sign shows) a coloured board with
// a white frame and a bar whose place tells the four pictures apart.
Picture SignPicture(int number) {
    constexpr uint32_t kSignSide = 64;
    constexpr uint32_t kBoards[] = {0xFFD02020u, 0xFF2040D0u, 0xFFE0B020u, 0xFF20A050u};
    Picture picture;
    picture.width = kSignSide;
    picture.height = kSignSide;
    picture.texels.resize(size_t{kSignSide} * kSignSide);
    for (uint32_t y = 0; y < kSignSide; ++y) {
        for (uint32_t x = 0; x < kSignSide; ++x) {
            uint32_t texel = 0xFF808080u;
            if (y >= kSignSide / 2) {
                const bool frame =
                    x < 3 || x > kSignSide - 4 || y < kSignSide / 2 + 3 || y > kSignSide - 4;
                const uint32_t barLeft = 8 + static_cast<uint32_t>(number % 4) * 12;
                const bool bar = x >= barLeft && x < barLeft + 8 && y > 40 && y < 56;
                texel = frame || bar ? 0xFFFFFFFFu : kBoards[number % 4];
            }
            picture.texels[size_t{y} * kSignSide + x] = texel;
        }
    }
    return picture;
}

}  // namespace

std::vector<ArchiveFile> SampleCrowdFiles() {
    std::vector<ArchiveFile> files;
    for (int set = 0; set < 3; ++set) {
        for (int i = 0; i < 5; ++i) {
            const std::string name =
                std::string(1, static_cast<char>('a' + set)) + std::to_string(i + 1) + "m1";
            files.push_back(
                {"TexFiles\\Ruvex\\audi_dds\\" + name + ".bmp", BmpBytes(CrowdAtlas(set), 32)});
        }
    }
    // Four signs for each character number of the sample: 0 and the six match wrestlers.
    for (int n = 0; n < 4 * 7; ++n) {
        char name[48];
        std::snprintf(name, sizeof name, "TexFiles\\Ruvex\\scdds\\SC%.3d.bmp", n);
        files.push_back({name, BmpBytes(SignPicture(n), 32)});
    }
    return files;
}

}  // namespace datakit
