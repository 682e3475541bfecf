#include <cstdio>
#include <string>

#include "FmoWriter.h"
#include "MenuModels.h"
#include "PictureWriter.h"

namespace datakit {

namespace {

// The loading screen reads its pictures through normalised coordinates, so a smaller sheet than
// the game's 512 x 512 serves.
constexpr uint32_t kMenuLoadingFilesSide = 128;

// The sprite sheet: bars and title words as bands of colour.
Picture SpriteSheet() {
    return CheckerPicture(kMenuLoadingFilesSide, kMenuLoadingFilesSide, 16, 0xFF2040A0u,
                          0xFFE0C040u);
}

// Letters on black: a white block with a darker frame stands for each letter cell.
Picture LetterSheet() {
    Picture picture = CheckerPicture(kMenuLoadingFilesSide, kMenuLoadingFilesSide,
                                     kMenuLoadingFilesSide, 0x00000000u, 0x00000000u);
    for (uint32_t y = 0; y < kMenuLoadingFilesSide; ++y) {
        for (uint32_t x = 0; x < kMenuLoadingFilesSide; ++x) {
            const uint32_t cx = x % 16, cy = y % 16;
            const bool edge = cx < 2 || cy < 2;
            const bool body = cx >= 4 && cx < 12 && cy >= 3 && cy < 13;
            picture.texels[size_t{y} * kMenuLoadingFilesSide + x] =
                body ? 0xFFFFFFFFu : (edge ? 0x00000000u : 0x80404040u);
        }
    }
    return picture;
}

// The intro background: the screen cycles through its four quarters, so each has its colour.
Picture QuarterBackground() {
    constexpr uint32_t kQuarters[4] = {0xFF802020u, 0xFF208020u, 0xFF202080u, 0xFF808020u};
    Picture picture =
        CheckerPicture(kMenuLoadingFilesSide, kMenuLoadingFilesSide, kMenuLoadingFilesSide, 0, 0);
    for (uint32_t y = 0; y < kMenuLoadingFilesSide; ++y) {
        for (uint32_t x = 0; x < kMenuLoadingFilesSide; ++x) {
            const uint32_t quarter = (y >= kMenuLoadingFilesSide / 2 ? 2u : 0u) +
                                     (x >= kMenuLoadingFilesSide / 2 ? 1u : 0u);
            picture.texels[size_t{y} * kMenuLoadingFilesSide + x] = kQuarters[quarter];
        }
    }
    return picture;
}

}  // namespace

std::vector<ArchiveFile> MenuLoadingFiles() {
    std::vector<ArchiveFile> files{
        {"TexFiles\\loading\\loading.bmp", BmpBytes(SpriteSheet(), 32)},
        {"TexFiles\\loading\\letter_only3.bmp", BmpBytes(LetterSheet(), 32)},
        {"TexFiles\\loading\\loading_BG.bmp", BmpBytes(QuarterBackground(), 32)},
    };
    // The 32 character-select poses: still poses of one frame.
    for (int i = 1; i <= 32; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "QuibFiles\\Fmo\\Ruvex\\Versus\\CHAR_SEL_%.2d.fmo", i);
        files.push_back({name, FmoBytes({1, {}})});
    }
    return files;
}

}  // namespace datakit
