#pragma once
#include <array>
#include <vector>

#include "ArchiveWriter.h"
#include "FmhWriter.h"

namespace datakit {

// The motion headers every wrestler shares, "c000.fmh": a standing and a walking record, then a
// record for every move the default move table and the move slots name, on the sample motions.
std::array<std::vector<FmhRecord>, 3> SampleMotionHeaders();

// The edit move group the sample leaves without moves.
constexpr int kSampleEmptyEditGroup = 9;

// Two edit moves for each move slot type, the first on the idle motion, the second on the
// walk, named for the editor's lists; a few groups have a third that shows the editor's status
// and chains. Group kSampleEmptyEditGroup has none.
std::vector<EditMoveEntry> SampleEditMoves(int table);

// The move files of the QUIBFILES archive: the shared motion headers, the edit header list and
// the 35 EditHeader files it names.
std::vector<ArchiveFile> SampleMoveFiles();

}  // namespace datakit
