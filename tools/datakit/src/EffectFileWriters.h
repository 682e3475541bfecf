#pragma once
#include <vector>

#include "ArchiveWriter.h"

namespace datakit {

// The effect model the pads fly off with ("Ruvex\misc\elbo.fml").
std::vector<ArchiveFile> SampleEffectModelFiles();
// The fireworks' pictures under "FireWorks\".
std::vector<ArchiveFile> SampleFireworkPictureFiles();
// The screen overlay's 256 x 256 picture.
std::vector<ArchiveFile> SampleScreenOverlayFiles();

}  // namespace datakit
