#pragma once
#include <vector>

#include "ArchiveWriter.h"

namespace datakit {

// The sample install's files of the ring's tables, part models and pictures
// ("QuibFiles\Fda\RingData\...", "Ring\...", "Screen\...").
std::vector<ArchiveFile> SampleRingFiles();

}  // namespace datakit
