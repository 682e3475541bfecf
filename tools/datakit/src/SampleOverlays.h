#pragma once
#include <vector>

#include "ArchiveWriter.h"

namespace datakit {

// The match overlays' files of the sample install: gauges, pause menu, banners and captions.
std::vector<ArchiveFile> SampleOverlayFiles();

}  // namespace datakit
