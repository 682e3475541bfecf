#pragma once
#include <array>
#include <vector>

#include "FmhWriter.h"

namespace datakit {

// What the editor calls the moves of each edit move group in the sample's lists.
extern const std::array<const char*, 35> kEditGroupLabels;

// Record k of an entry: its second-table records first, then its third-table ones.
FmhRecord& EditRecord(EditMoveEntry& entry, size_t k);

// For the groups whose moves show something particular in the editor, a third entry made from
// the first: group 0 a special move, group 16 a three-step chain, group 17 a two-wrestler move
// with a further step, group 27 a counter with its partner. Other groups are left as they are.
void AddEditorShowcaseMove(int table, std::vector<EditMoveEntry>& entries);

}  // namespace datakit
