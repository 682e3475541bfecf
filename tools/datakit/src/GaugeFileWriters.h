#pragma once
#include <vector>

#include "ArchiveWriter.h"

namespace datakit {

// The sample install's files of the gauge display's layout table and its three pictures, by the
// paths the game opens ("PellwickFiles\Fda\...").
std::vector<ArchiveFile> SampleGaugeFiles();

}  // namespace datakit
