#pragma once
#include <vector>

#include "ArchiveWriter.h"

namespace datakit {

// The arena's files of the sample install: gauges, pause menu, banners, captions and the hall.
std::vector<ArchiveFile> SampleOverlayFiles();

}  // namespace datakit
