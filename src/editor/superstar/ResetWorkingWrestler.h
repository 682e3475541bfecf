#pragma once
#include <cstdint>
#include <span>

#include "editor/superstar/WorkingWrestler.h"

namespace bex {

// The preset rows a new superstar takes its moves and entrance from (the move preset the
// list page and cursor point at, and entrance preset 0).
struct WrestlerPresetRows {
    std::span<const uint16_t, edit_record::kMoveCount> moves;
    std::span<const uint8_t, edit_record::kEntranceCount> entrance;
};

// No part models or textures, no accessories.
void ClearAppearanceParts(WorkingWrestler& wrestler);
// A new superstar: "BEX" in every text, the default profile, abilities and body, and the moves
// and entrance of the preset rows. The editor's own state beside the wrestler (the request
// block, the move headers, the slot directory) is the editor's to reset.
void ResetWorkingWrestler(WorkingWrestler& wrestler, const WrestlerPresetRows& presets);
// The editor's first set-up: the same defaults, but no body set chosen yet and the moves and
// entrance left for when the preset lists have loaded (ApplyWrestlerPresets).
void ResetWorkingWrestlerForInit(WorkingWrestler& wrestler);
void ApplyWrestlerPresets(WorkingWrestler& wrestler, const WrestlerPresetRows& presets);

}  // namespace bex
