#pragma once
#include <vector>

#include "ArchiveWriter.h"

namespace datakit {

// The crowd's 15 figure atlases and the sign pictures of character 0, by the paths the game
// opens.
std::vector<ArchiveFile> SampleCrowdFiles();

}  // namespace datakit
