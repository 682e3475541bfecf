#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "FcoWriter.h"
#include "FmhWriter.h"

namespace datakit {

// The sample's six wrestlers: the sample skeleton "Male0000.fcl" with the box body, each its own
// model file (so its own character number, texture folder and colour), sharing spheres and motion
// headers. Names are those a load request gives.
struct SampleWrestler {
    std::string displayName;
    // "c%d": the character number names the texture folder "Character\c%.3d\".
    std::string model;
    // The checker's colour (the other squares are white).
    uint32_t colour = 0;
};
constexpr const char* kSampleSkeleton = "Male0000.fcl";
constexpr const char* kSampleSpheres = "Sample.fco";
constexpr const char* kSampleMoveHeaders = "Sample.fmh";
std::array<SampleWrestler, 6> SampleWrestlers();

// The 17 spheres in the fixed body order, on the sample skeleton's bones: limbs 0 to 7 (upper
// arms, forearms, thighs, shins, left then right), the body point 8, torso and head 9 to 13, the
// striking fist 14, the feet 15 and 16. Centres are in model space as the bind pose stands.
std::vector<FcoSphere> SampleSpheres();

// The motion headers of the kit's synthetic wrestler with the sample's holds in the third table,
// played on the sample's motions: the walks and the run on the walk cycle, everything else on the
// idle sway.
std::array<std::vector<FmhRecord>, 3> SampleWrestlerMoveHeaders();

// The wrestlers' files of the QUIBFILES archive (spheres, motion headers, models) and of the
// texture archive (each model's checker), by their paths inside them.
std::vector<ArchiveFile> SampleWrestlerFiles();
std::vector<ArchiveFile> SampleWrestlerTextures();

}  // namespace datakit
