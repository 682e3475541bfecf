#pragma once
#include <vector>

#include "ArchiveWriter.h"

namespace datakit {

// The sample install's files of the hall's 38 models, its seven panel tables and the hall textures,
// by the paths the game opens.
std::vector<ArchiveFile> SampleHallFiles();

}  // namespace datakit
