#pragma once
#include <array>
#include <vector>

#include "ArchiveWriter.h"
#include "FmhWriter.h"

namespace datakit {

// The motion headers every wrestler shares, "c000.fmh": a standing and a walking record, then a
// record for every move the default move table and the move slots name, on the sample motions.
std::array<std::vector<FmhRecord>, 3> SampleMotionHeaders();

// Two edit moves for each move slot type: the first on the idle motion, the second on the walk.
std::vector<EditMoveEntry> SampleEditMoves(int table);

// The move files of the QUIBFILES archive: the shared motion headers, the edit header list and
// the 35 EditHeader files it names.
std::vector<ArchiveFile> SampleMoveFiles();

}  // namespace datakit
