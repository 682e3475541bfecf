#pragma once
#include <array>
#include <vector>

#include "ArchiveWriter.h"
#include "FclWriter.h"
#include "FcoWriter.h"
#include "FmhWriter.h"
#include "FpuWriter.h"

namespace datakit {

// The synthetic wrestler that match tests load into their slots, and the resident files a
// match needs loaded at boot. Paths are archive paths ("QUIBFILES\...").

// The test skeleton: "sub_body" with the bones the match code looks for.
std::vector<FclBone> MatchSkeleton();
// 17 spheres in the fixed body order, bound to "sub_body".
std::vector<FcoSphere> MatchSpheres();
// Motion headers: table 1 "B000".."B404", table 2 one record per distinct name of the
// default move table then padding records (at least 35 in all), table 3 empty.
std::array<std::vector<FmhRecord>, 3> MatchMoveHeaders();
// One cell that waits a tick and stays; every personality byte 1.
FpuScript IdleScript();

// Class data, the base skeleton and motion, DefMotion.fda and the six scene scripts.
std::vector<ArchiveFile> ResidentMatchFiles();
// "W.fco", "W.fmh" and the motions they name.
std::vector<ArchiveFile> SyntheticWrestlerFiles();

}  // namespace datakit
