#pragma once
#include <vector>

#include "ArchiveWriter.h"
#include "FpuWriter.h"

namespace datakit {

// The walk home: a wrestler the match sends out of the ring steps to its home spot, then waits
// there, looking again every tick.
FpuScript SampleMoveHomeScript();
// The run-in walk: route to the ring and, once inside, the attack script's pattern; a wrestler
// who leaves the ring routes back first.
FpuScript SampleRunInScript();
// The sample's wrestlers fight the kit's brawl pattern with the strike drawn from the
// personality's attack weights and buttons mashed while held or pinned; with more than one
// opponent they stay on the one they floored and are slow to break up another's pin.
FpuScript SampleBrawlScript();

// The six scene scripts by their paths inside the QUIBFILES archive: the walk home, the run-in
// walk, and idle inter-scene scripts.
std::vector<ArchiveFile> SampleSceneScriptFiles();
// The sample wrestlers' behaviour scripts "Idle.fpu", "Attack.fpu" and "Brawl.fpu", and
// "FpuTemp.fpu" of edited superstars, by their paths inside the QUIBFILES archive.
std::vector<ArchiveFile> SampleWrestlerScriptFiles();

}  // namespace datakit
