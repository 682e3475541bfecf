#include <array>

#include "BlockLetters.h"
#include "EditorFiles.h"
#include "MenuPictures.h"

namespace datakit {

namespace {

constexpr uint32_t kTabCell = 64;
constexpr uint32_t kTabHeight = 16;

// The five category names side by side, one fifth of the sheet each, in tab order.
Picture TabLabels() {
    constexpr std::array<const char*, 5> kNames = {"PROFILE", "APPEARANCE", "ABILITIES", "ENTRANCE",
                                                   "MOVES"};
    Picture picture = FlatPicture(kTabCell * kNames.size(), kTabHeight, 0xC0202840u);
    for (uint32_t k = 0; k < kNames.size(); ++k) {
        const uint32_t width = BlockTextWidth(kNames[k], 1);
        PaintBlockText(picture, k * kTabCell + (kTabCell - width) / 2, (kTabHeight - 7) / 2,
                       kNames[k], 1, 0xFFFFFFFFu);
    }
    return picture;
}

}  // namespace

std::vector<ArchiveFile> EditorFurnitureFiles() {
    return {
        MenuTexture("Menu\\css_underbar", TabLabels()),
        // One caption's bar; the three stand side by side under the move menus.
        MenuModel("stratum_bar.fml",
                  BoxModel({-3.7f, -0.6f, 0}, {3.7f, 0.6f, 0.1f}, {0.2f, 0.3f, 0.5f})),
    };
}

}  // namespace datakit
