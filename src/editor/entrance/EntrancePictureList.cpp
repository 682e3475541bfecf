/*
 * Chooses and loads the entrance preview pictures through text lists that hold one texture name
 * per line. A slot and page select the list file, the list is read into memory, and the picture
 * rules turn the editor state into a line number counted from 0. The texture named on that line
 * then replaces the caller's picture. The list is read again on each reload, and nothing is kept
 * between calls.
 */
#include "editor/entrance/EntrancePictureList.h"

#include "editor/entrance/EntrancePictureRules.h"
#include "editor/lists/EditListFile.h"
#include "engine/EngineObjects.h"
#include "frontend/draw/ScreenAssets.h"

namespace bex {

namespace {

constexpr char kPageList[] = "FemtalFiles\\EditList\\Entrance\\EntPrevPic1.lst";
constexpr char kSwitchList[] = "FemtalFiles\\EditList\\Entrance\\EntPrevPic2.lst";
constexpr char kDetailList[] = "FemtalFiles\\EditList\\Entrance\\EntPrevPic3.lst";
constexpr char kFireworksList[] = "FemtalFiles\\EditList\\Entrance\\EntPrevPic_fire.lst";
constexpr char kMovieList[] = "FemtalFiles\\EditList\\Entrance\\EntPrevPic_mov.lst";
constexpr char kMoveList[] = "FemtalFiles\\EditList\\Entrance\\EntPrevPic_move.lst";

constexpr int kFireworksPage = 4;
constexpr int kMoviePage = 6;
constexpr int kMovePage = 8;

// The line buffer holds 1024 bytes: this many characters, the line feed and the NUL.
constexpr int kLineChars = 1022;
constexpr size_t kNameChars = 63;

}  // namespace

// Only the detail slot depends on the page: fireworks, movies and moves have lists of their own,
// and other pages share one.
const char* EntrancePictureListPath(EntrancePictureSlot slot, int page) {
    switch (slot) {
        case EntrancePictureSlot::kPage:
            return kPageList;
        case EntrancePictureSlot::kSwitch:
            return kSwitchList;
        case EntrancePictureSlot::kDetail:
            break;
    }
    if (page == kFireworksPage) return kFireworksList;
    if (page == kMoviePage) return kMovieList;
    if (page == kMovePage) return kMoveList;
    return kDetailList;
}

int EntrancePictureLineLimit(EntrancePictureSlot slot) {
    return slot == EntrancePictureSlot::kDetail ? 100 : 50;
}

// On failure names is left empty. An empty file still succeeds, and lines beyond the limit are
// ignored without an error.
bool ReadEntrancePictureList(const char* relativePath, int lineLimit,
                             std::vector<std::string>& names) {
    names.clear();
    EditListFile file(relativePath);
    if (!file.IsOpen()) return false;
    std::string line;
    while (static_cast<int>(names.size()) < lineLimit && file.ReadLine(kLineChars, line)) {
        // A name of 64 characters or more rejects the whole list; skipping it would shift the
        // number of every later line.
        if (line.size() > kNameChars) {
            names.clear();
            return false;
        }
        names.push_back(line);
    }
    return true;
}

bool ReloadEntrancePicture(TextureEntry*& picture, EntrancePictureSlot slot,
                           const EntrancePictureState& state) {
    std::vector<std::string> names;
    if (!ReadEntrancePictureList(EntrancePictureListPath(slot, state.page),
                                 EntrancePictureLineLimit(slot), names))
        return false;
    const int lines = static_cast<int>(names.size());
    int number = 0;
    switch (slot) {
        case EntrancePictureSlot::kPage:
            number = EntrancePagePictureNumber(state);
            break;
        case EntrancePictureSlot::kSwitch:
            number = EntranceSwitchPictureNumber(state);
            break;
        case EntrancePictureSlot::kDetail:
            // The detail rule is also given the number of lines read.
            number = EntranceDetailPictureNumber(state, lines);
            break;
    }
    // A short list keeps the picture rather than naming one past its end.
    if (number < 0 || number >= lines) return false;
    // The old texture is released only after the number has passed. From here a failed load leaves
    // picture null, while the earlier returns leave it unchanged.
    ReleaseScreenTexture(picture);
    picture = Engine().textures.LoadTexture(names[static_cast<size_t>(number)], 0);
    return picture != nullptr;
}

}  // namespace bex
