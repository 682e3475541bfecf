#pragma once
#include <vector>

#include "ArchiveWriter.h"
#include "FmlWriter.h"

namespace datakit {

// The sample items' models. Each has a first root frame whose children are its looks (every
// look with the same meshes, parts and vertex counts, so an item can blend any two), a
// second root frame with a flat shadow, and a third with the "R_NULL" and "L_NULL" frames
// where a wrestler holds it.
// The chair: looks 0..3 whole, bent, breaking, collapsed.
FmlModel ChairModel();
// The bin: looks 0..2 whole, look 3 dented with its lid off.
FmlModel BinModel();
// The crate of a random box: looks 0..3 closed, lid off, sides falling, flat. It has no
// shadow frame (boxes never draw one) and no hold frames.
FmlModel CrateModel();

// The models and their pictures at their archive paths.
std::vector<ArchiveFile> SampleItemModelFiles();

}  // namespace datakit
