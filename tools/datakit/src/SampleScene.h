#pragma once
#include <vector>

#include "ArchiveWriter.h"
#include "SceneFileWriters.h"

namespace datakit {

// The sample's one entrance scene (single entrance, index 0): timeline, camera track, performer
// script and walk, rope motion at rest, face list and one firework. Paths are those the game
// opens, archive name first ("QoFiles\Eff\c000.web"). The headers that play it are the
// superstars' own (SampleEntranceHeaders).
std::vector<ArchiveFile> SampleSceneFiles();

// The header of that scene: its timeline, movie and firework list "c000", no music, the hall's
// lights and switches.
SceneHeaderFile SampleSceneHeader();

}  // namespace datakit
