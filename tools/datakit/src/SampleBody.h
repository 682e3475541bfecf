#pragma once
#include <cstdint>
#include <vector>

#include "FclWriter.h"
#include "FmlWriter.h"

namespace datakit {

// The sample wrestler: a skeleton with the bone names the game looks for, and a skinned body
// of boxes on it (one box per bone, a blended band between the hips and the chest).
std::vector<FclBone> SampleSkeleton();
FmlModel SampleBodyModel();

}  // namespace datakit
