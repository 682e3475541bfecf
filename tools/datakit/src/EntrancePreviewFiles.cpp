/*
 * Writes the six picture lists and a small flat picture for each name in them. The stems, line
 * counts and list paths are parallel arrays, so one list number must mean the same list in all
 * three.
 */
#include "EntrancePreviewFiles.h"

#include <cstdio>

#include "FrontEndListWriters.h"
#include "MenuPictures.h"

namespace datakit {

namespace {

constexpr std::array<const char*, kEntrancePictureLists> kStems = {
    "prev_pic1", "prev_pic2", "prev_pic3", "prev_fire", "prev_mov", "prev_move"};
// Lines of each list: what the rules can pick, the movie and move lists a fallback more than
// the sample's rows.
constexpr std::array<int, kEntrancePictureLists> kLines = {10, 18, 41, 13, 8, 8};

}  // namespace

std::string EntrancePictureListText(const std::vector<std::string>& names) {
    return TextLines(names);
}

std::array<std::vector<std::string>, kEntrancePictureLists> SampleEntrancePictureNames() {
    std::array<std::vector<std::string>, kEntrancePictureLists> lists;
    for (size_t list = 0; list < lists.size(); ++list) {
        for (int line = 0; line < kLines[list]; ++line) {
            char name[48];
            std::snprintf(name, sizeof name, "Menu\\EntPrev\\sample\\%s_%02d", kStems[list], line);
            lists[list].push_back(name);
        }
    }
    return lists;
}

uint32_t SampleEntrancePictureColour(int list, int line) {
    int k = line;
    for (int l = 0; l < list; ++l)
        k += kLines[static_cast<size_t>(l)];
    const uint32_t r = 30 + static_cast<uint32_t>(k % 7) * 32;
    const uint32_t g = 30 + static_cast<uint32_t>(k / 7 % 7) * 32;
    const uint32_t b = 60 + static_cast<uint32_t>(k / 49) * 90;
    return 0xFF000000u | r << 16 | g << 8 | b;
}

std::vector<ArchiveFile> EntrancePreviewFiles() {
    std::vector<ArchiveFile> files;
    const auto names = SampleEntrancePictureNames();
    for (size_t list = 0; list < names.size(); ++list) {
        const std::string path = kEntrancePictureListPaths[list];
        const std::string text = EntrancePictureListText(names[list]);
        // Only the first folder goes through StoredName, and the rest is kept as written. The path
        // must hold a backslash, or substr would throw.
        const size_t cut = path.find('\\');
        files.push_back({StoredName(path.substr(0, cut)) + path.substr(cut),
                         std::vector<uint8_t>(text.begin(), text.end())});
        for (size_t line = 0; line < names[list].size(); ++line) {
            const uint32_t colour =
                SampleEntrancePictureColour(static_cast<int>(list), static_cast<int>(line));
            files.push_back(MenuTexture(names[list][line], FlatPicture(16, 16, colour)));
        }
    }
    return files;
}

}  // namespace datakit
