// Owner: museum
#include <string>
#include <vector>

#include "BlockLetters.h"
#include "MenuModels.h"
#include "MenuPictures.h"
#include "PictureWriter.h"
#include "SampleMotions.h"
#include "editor/moves/screen/MoveStatusCells.h"

namespace datakit {

namespace {

constexpr uint32_t kMenuMuseumFilesClear = 0x00000000u;
constexpr uint32_t kMenuMuseumFilesWhite = 0xFFFFFFFFu;

// A rectangle of the picture given in texture coordinates filled with a colour.
void FillCell(Picture& picture, float u0, float v0, float u1, float v1, uint32_t colour) {
    const auto x0 = static_cast<uint32_t>(u0 * static_cast<float>(picture.width));
    const auto x1 = static_cast<uint32_t>(u1 * static_cast<float>(picture.width));
    const auto y0 = static_cast<uint32_t>(v0 * static_cast<float>(picture.height));
    const auto y1 = static_cast<uint32_t>(v1 * static_cast<float>(picture.height));
    for (uint32_t y = y0; y < y1 && y < picture.height; ++y)
        for (uint32_t x = x0; x < x1 && x < picture.width; ++x)
            picture.texels[size_t{y} * picture.width + x] = colour;
}

// Two arrows side by side: the left half points left, the right half right.
Picture Arrows() {
    constexpr uint32_t kSide = 32;
    Picture picture = FlatPicture(2 * kSide, kSide, kMenuMuseumFilesClear);
    for (uint32_t y = 4; y < kSide - 4; ++y) {
        const uint32_t reach = y < kSide / 2 ? y - 4 : kSide - 5 - y;
        for (uint32_t x = 0; x < 2 * reach && x < kSide - 4; ++x) {
            picture.texels[size_t{y} * picture.width + (kSide - 5 - x)] = kMenuMuseumFilesWhite;
            picture.texels[size_t{y} * picture.width + (kSide + 4 + x)] = kMenuMuseumFilesWhite;
        }
    }
    return picture;
}

// The viewer's guide, its key highlights and the new-item marker, each a flat piece where the
// screen cuts it.
Picture Parts() {
    Picture picture = FlatPicture(128, 128, kMenuMuseumFilesClear);
    FillCell(picture, 0.0f, 0.25f, 1.0f, 0.578125f, 0xC0304060u);
    FillCell(picture, 0.578125f, 0.671875f, 0.921875f, 0.984375f, 0xC0603040u);
    FillCell(picture, 0.0f, 0.8125f, 0.5390625f, 1.0f, 0xFFFFFFFFu);
    PaintBlockText(picture, 6, 108, "NEW", 2, 0xFFC02020u);
    return picture;
}

// The grade letters S, A, B, C, D, E, the O and X marks and the dash in their cells, and above
// them the labels of the editor's move info window.
Picture Grades() {
    constexpr uint32_t kWidth = 256;
    constexpr uint32_t kHeight = 256;
    Picture picture = FlatPicture(kWidth, kHeight, kMenuMuseumFilesClear);
    for (const bex::move_status::GlyphCell& cell : bex::move_status::kGlyphs) {
        const auto x = static_cast<uint32_t>(cell.u0 * kWidth);
        PaintBlockText(picture, x + 4, 88, std::string(1, cell.glyph), 3, kMenuMuseumFilesWhite);
    }
    constexpr const char* kLabels[] = {"CLASS", "POWER", "FLAG", "STEP6", "STEP7"};
    for (size_t k = 0; k < std::size(kLabels); ++k) {
        const bex::SheetCell& cell = bex::move_status::kLabels[k];
        const auto x = static_cast<uint32_t>(cell.u0 * kWidth);
        const auto y = static_cast<uint32_t>(cell.v0 * kHeight);
        // The upper labels are the wide ones.
        PaintBlockText(picture, x + 4, y + 6, kLabels[k], k < 2 ? 3 : 2, kMenuMuseumFilesWhite);
    }
    return picture;
}

}  // namespace

std::vector<ArchiveFile> MenuMuseumFiles() {
    const std::vector<uint8_t> pose = FmoBytes(SampleIdleMotion());
    return {
        MenuTexture("Menu\\plate_tex\\p_Superstar_Bio",
                    LabelPicture(256, 96, 0xFF305080u, "SUPERSTARS", 3, kMenuMuseumFilesWhite)),
        MenuTexture("Menu\\plate_tex\\p_Weapon&Eq",
                    LabelPicture(256, 96, 0xFF805030u, "WEAPONS", 3, kMenuMuseumFilesWhite)),
        MenuTexture("Menu\\title\\KOF_museum", LabelPicture(256, 40, kMenuMuseumFilesClear,
                                                            "MUSEUM", 4, kMenuMuseumFilesWhite)),
        MenuTexture("Menu\\LR", Arrows()),
        MenuTexture("Menu\\museum_parts", Parts()),
        MenuTexture("Menu\\moves_status", Grades()),
        {"QuibFiles\\Fmo\\Ruvex\\EditStand\\TA_POSE.fmo", pose},
        {"QuibFiles\\Fmo\\Ruvex\\EditStand\\LADY_POSE.fmo", pose},
    };
}

}  // namespace datakit
