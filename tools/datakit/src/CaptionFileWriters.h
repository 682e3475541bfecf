#pragma once
#include <vector>

#include "ArchiveWriter.h"

namespace datakit {

// The sample install's files of the caption plate, its animation, the run-in prompt, the five font
// tables and the caption font page, by the paths the game opens ("PellwickFiles\Fda\...").
std::vector<ArchiveFile> SampleCaptionFiles();

}  // namespace datakit
