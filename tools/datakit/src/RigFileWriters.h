#pragma once
#include <vector>

#include "ArchiveWriter.h"

namespace datakit {

// The sample install's files of the 15 lamp models, the 8 light-rig models and the loop, sprite and
// spot pictures, by the paths the game opens.
std::vector<ArchiveFile> SampleRigFiles();

}  // namespace datakit
