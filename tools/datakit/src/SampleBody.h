#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "FclWriter.h"
#include "FmlWriter.h"

namespace datakit {

// The sample wrestler: a skeleton with the bone names the game looks for, and a skinned body
// of boxes on it (one box per bone, a blended band between the hips and the chest).
std::vector<FclBone> SampleSkeleton();
// The box body over one texture; the cache keeps textures by stem, so each wrestler's copy
// names its own.
FmlModel SampleBodyModel(const std::string& texture = "checker");

}  // namespace datakit
