#pragma once
#include <vector>

#include "ArchiveWriter.h"

namespace datakit {

// The sample install's files of the finisher replay frame's table, model and picture and the shadow
// picture.
std::vector<ArchiveFile> SampleDoubleFeatureFiles();

}  // namespace datakit
