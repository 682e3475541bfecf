#pragma once
#include <vector>

#include "ArchiveWriter.h"
#include "FmoWriter.h"

namespace datakit {

// The sample body's idle sway: the body turns a little to each side and the chest sways.
FmoMotion SampleIdleMotion();
// The sample body's walk cycle: the root moves forward one stride a cycle and bobs, the body
// rocks.
FmoMotion SampleWalkMotion();

// The motion files of the QUIBFILES archive: the base motion, the sample's idle, walk and rope
// motions, and the sample motion set in its own folder.
std::vector<ArchiveFile> SampleMotionFiles();

}  // namespace datakit
