// Owner: pictures
#include <cstdint>
#include <string>

#include "BlockLetters.h"
#include "MenuModels.h"
#include "PictureWriter.h"
#include "frontend/widgets/RosterPictures.h"

namespace datakit {

namespace {

namespace pictures = bex::RosterPictures;

constexpr uint32_t kMenuPictureFilesSide = 64;
constexpr uint32_t kScale = 2;
// Block letters are seven rows high before scaling, which makes 14 texels here.
constexpr uint32_t kLetterHeight = 7 * kScale;
constexpr uint32_t kBorder = 3;
constexpr uint32_t kMenuPictureFilesWhite = 0xFFFFFFFFu;

// A flat picture with a white frame and up to two lines of block text, so that the picture on
// the screen tells which file was loaded.
Picture LabelledPicture(uint32_t colour, const std::string& top, const std::string& bottom) {
    Picture picture{kMenuPictureFilesSide, kMenuPictureFilesSide,
                    std::vector<uint32_t>(kMenuPictureFilesSide * kMenuPictureFilesSide, colour)};
    for (uint32_t y = 0; y < kMenuPictureFilesSide; ++y) {
        for (uint32_t x = 0; x < kMenuPictureFilesSide; ++x) {
            if (x < kBorder || y < kBorder || x >= kMenuPictureFilesSide - kBorder ||
                y >= kMenuPictureFilesSide - kBorder)
                picture.texels[y * kMenuPictureFilesSide + x] = kMenuPictureFilesWhite;
        }
    }
    // The space left by two lines is split evenly above, between and below them: (64 - 28) / 3 =
    // 12, so the lines start at rows 12 and 38.
    const uint32_t gap = (kMenuPictureFilesSide - 2 * kLetterHeight) / 3;
    // The subtraction is unsigned, so a line wider than the 64 texel side would wrap to a huge
    // offset; keep the texts short.
    PaintBlockText(picture, (kMenuPictureFilesSide - BlockTextWidth(top, kScale)) / 2, gap, top,
                   kScale, kMenuPictureFilesWhite);
    PaintBlockText(picture, (kMenuPictureFilesSide - BlockTextWidth(bottom, kScale)) / 2,
                   2 * gap + kLetterHeight, bottom, kScale, kMenuPictureFilesWhite);
    return picture;
}

// Each preset its own colour; the locked pictures dark red.
uint32_t PresetColour(uint32_t id) {
    // The remainders keep red and green within 40..199 and blue within 60..199, so no channel
    // spills into its neighbour. Id 5 gives 65, 75 and 125.
    const uint32_t red = 40 + (id * 37) % 160;
    const uint32_t green = 40 + (id * 71) % 160;
    const uint32_t blue = 60 + (id * 13) % 140;
    return 0xFF000000u | red << 16 | green << 8 | blue;
}

// Its green of 16 lies below the presets' minimum of 40, so no preset can share this colour.
constexpr uint32_t kLockedColour = 0xFF701010u;
constexpr uint32_t kEditedColour = 0xFF205080u;
constexpr uint32_t kEmptyColour = 0xFF404040u;

ArchiveFile MenuPictureFile(const std::string& name, const Picture& picture) {
    return {"TexFiles\\" + name + ".bmp", BmpBytes(picture, 24)};
}

std::string ThreeDigits(uint32_t id) {
    // Pads with zeros, 7 becoming "007". An id above 999 would make the pad length wrap, so ids
    // must have at most three digits.
    std::string digits = std::to_string(id);
    return std::string(3 - digits.size(), '0') + digits;
}

}  // namespace

std::vector<ArchiveFile> MenuPictureFiles() {
    std::vector<ArchiveFile> files;
    // The counter is eight bits wide, so the preset count must stay at 255 or less for the loop to
    // end.
    for (uint8_t id = 0; id < pictures::kPresets; ++id) {
        files.push_back(MenuPictureFile(pictures::PictureName(id, false),
                                        LabelledPicture(PresetColour(id), ThreeDigits(id), "")));
    }
    for (uint8_t id : pictures::kLockable) {
        // The true flag asks for the locked picture's name, where the preset loop passes false.
        files.push_back(MenuPictureFile(pictures::PictureName(id, true),
                                        LabelledPicture(kLockedColour, ThreeDigits(id), "LOCK")));
    }
    for (uint32_t id = pictures::kFirstEdited; id <= pictures::kLastEdited; ++id) {
        // Edited superstars are numbered from 1, so the first reads E1 above its three-digit
        // roster id.
        const uint32_t number = id - pictures::kFirstEdited + 1;
        files.push_back(MenuPictureFile(
            pictures::PictureName(static_cast<uint8_t>(id), false),
            LabelledPicture(kEditedColour, "E" + std::to_string(number), ThreeDigits(id))));
    }
    // The id just past the last edited one names the picture for an empty entry.
    files.push_back(MenuPictureFile(pictures::PictureName(pictures::kLastEdited + 1, false),
                                    LabelledPicture(kEmptyColour, "--", "")));
    return files;
}

}  // namespace datakit
