#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ArchiveWriter.h"

namespace datakit {

// Preset roster ids 0..46 each have an entrance header "QoFiles\Scn\c0NN.wsb".
constexpr int kSamplePresets = 47;

// "c%03d": the stem of a preset's header and of its two clips.
std::string SampleEntranceName(int rosterId);
// The superstar's theme: one of the five game tracks the sound tables hold.
std::string SampleTheme(int rosterId);

// One header per preset: the shared scene's timeline, lights and fireworks, the superstar's own
// clips and theme.
std::vector<ArchiveFile> SampleEntranceHeaders();

// Each preset's video-wall and full-screen clips, "Movie\Scene\c0NN_S.bik" and "_L.bik", by
// their paths under the install folder.
std::vector<std::pair<std::string, std::vector<uint8_t>>> SampleEntranceMovies();

}  // namespace datakit
