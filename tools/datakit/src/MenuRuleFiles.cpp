#include <cstdint>
#include <vector>

#include "MenuModels.h"
#include "PictureWriter.h"

namespace datakit {

namespace {

// The rule texture: its top-left cell, the one the panel's tab shows, is orange with a white
// border; the rest is a dark blue, so that a tab showing too much of the texture is seen.
Picture RulePicture() {
    constexpr uint32_t kSide = 256;
    constexpr uint32_t kCellWidth = 80, kCellHeight = 64;  // 0.3125 x 0.25 of the side
    constexpr uint32_t kCell = 0xFFE08020u;
    constexpr uint32_t kBorder = 0xFFF0F0F0u;
    constexpr uint32_t kRest = 0xFF203060u;
    Picture picture{kSide, kSide, std::vector<uint32_t>(size_t{kSide} * kSide, kRest)};
    for (uint32_t y = 0; y < kCellHeight; ++y) {
        for (uint32_t x = 0; x < kCellWidth; ++x) {
            const bool edge = x < 4 || y < 4 || x >= kCellWidth - 4 || y >= kCellHeight - 4;
            picture.texels[size_t{y} * kSide + x] = edge ? kBorder : kCell;
        }
    }
    return picture;
}

}  // namespace

std::vector<ArchiveFile> MenuRuleFiles() {
    return {{"TexFiles\\Menu\\ruletex.bmp", BmpBytes(RulePicture(), 32)}};
}

}  // namespace datakit
