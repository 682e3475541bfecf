#pragma once
#include <vector>

#include "ArchiveWriter.h"

namespace datakit {

// The sample's one entrance scene (single entrance, index 0): header, timeline, camera track,
// performer script and walk, rope motion at rest, face list and one firework. Paths are those
// the game opens, archive name first ("QoFiles\Scn\c000.wsb").
std::vector<ArchiveFile> SampleSceneFiles();

}  // namespace datakit
