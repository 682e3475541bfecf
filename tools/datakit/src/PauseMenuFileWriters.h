#pragma once
#include <vector>

#include "ArchiveWriter.h"

namespace datakit {

// The sample install's files of the pause menu's layout table, by the paths the game opens
// ("PellwickFiles\Fda\...").
std::vector<ArchiveFile> SamplePauseMenuFiles();

}  // namespace datakit
