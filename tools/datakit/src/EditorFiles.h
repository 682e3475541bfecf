#pragma once
#include <string>
#include <vector>

#include "ArchiveWriter.h"

namespace datakit {

// The plate texts of one of the editor's move menus: plate i shows label i.
struct MovePlateTable {
    std::string path;  // "FemtalFiles\string\MovPlate3rd2.str"
    std::vector<std::string> labels;
};

// The 35 move-menu tables in the order the editor reads them (2nd, 3rd1..7, 4th1..9,
// 5th1..18). Menu nodes name the node and plate; leaves name the situations of their slots.
std::vector<MovePlateTable> SampleMovePlateTables();
// Those tables as message files.
std::vector<ArchiveFile> EditorMovePlateFiles();

// What the character editor opens when it starts: the move-menu plate texts, its pictures
// and plate pictures, its models and poses (the ones other screens already write are left to
// them), by their game paths.
std::vector<ArchiveFile> EditorFiles();
// The editing screens' tab labels and caption bar.
std::vector<ArchiveFile> EditorFurnitureFiles();

}  // namespace datakit
