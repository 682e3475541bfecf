#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ArchiveWriter.h"

namespace datakit {

// Where the editor reads the preview pictures of its entrance pages: the page, switch and
// detail lists, then the detail lists of the fireworks, movie and entrance-move pages.
constexpr int kEntrancePictureLists = 6;
constexpr std::array<const char*, kEntrancePictureLists> kEntrancePictureListPaths = {
    "FemtalFiles\\EditList\\Entrance\\EntPrevPic1.lst",
    "FemtalFiles\\EditList\\Entrance\\EntPrevPic2.lst",
    "FemtalFiles\\EditList\\Entrance\\EntPrevPic3.lst",
    "FemtalFiles\\EditList\\Entrance\\EntPrevPic_fire.lst",
    "FemtalFiles\\EditList\\Entrance\\EntPrevPic_mov.lst",
    "FemtalFiles\\EditList\\Entrance\\EntPrevPic_move.lst"};

// A picture list: one texture name a line, each ended with CR LF, written as given (a name of
// any length stays in the file).
std::string EntrancePictureListText(const std::vector<std::string>& names);

// The sample's picture names of each list: as many as the editor's rules pick from it
// ("Menu\EntPrev\sample\prev_pic1_00" and on).
std::array<std::vector<std::string>, kEntrancePictureLists> SampleEntrancePictureNames();
// The colour of the flat picture the sample gives a name of list `list`, line `line`; no two
// pictures share one.
uint32_t SampleEntrancePictureColour(int list, int line);

// The six lists and their pictures, by game path.
std::vector<ArchiveFile> EntrancePreviewFiles();

}  // namespace datakit
