#pragma once
#include <vector>

#include "ArchiveWriter.h"

namespace datakit {

// The sample install's files of the referee banners' layout table and picture, by the paths the
// game opens ("PellwickFiles\Fda\...").
std::vector<ArchiveFile> SampleInfoDrawFiles();

}  // namespace datakit
