#pragma once
#include <vector>

#include "ArchiveWriter.h"

namespace datakit {

// The arena's files of the sample install: gauges, pause menu, banners, captions, the hall
// and the crowd.
std::vector<ArchiveFile> SampleOverlayFiles();

}  // namespace datakit
