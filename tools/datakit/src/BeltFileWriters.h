#pragma once
#include <vector>

#include "ArchiveWriter.h"

namespace datakit {

// The sample install's files of the belt card's table and its belt and emblem pictures.
std::vector<ArchiveFile> SampleBeltFiles();

}  // namespace datakit
