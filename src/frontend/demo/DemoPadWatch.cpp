/*
 * Compares each pad with its connection at the last quiet poll and latches the first input found,
 * so later calls return true without reading the pads.
 */
#include "frontend/demo/DemoPadWatch.h"

#include <cstddef>

#include "shell/input/PadState.h"

namespace bex {

void DemoPadWatch::Snapshot(const PadState& pads) {
    for (int pad = 0; pad < PadState::kPads; ++pad)
        inUse[static_cast<size_t>(pad)] = pads.Pad(pad).connected;
}

bool DemoPadWatch::AnyInput(const PadState& pads) {
    if (inputSeen) return true;
    for (int pad = 0; pad < PadState::kPads; ++pad) {
        const PadRecord& record = pads.Pad(pad);
        const bool plugged = record.connected && !inUse[static_cast<size_t>(pad)];
        if ((record.held[0] & kInputButtons) || record.leftThumb || record.rightThumb || plugged) {
            inputSeen = 1;
            return true;
        }
    }
    // Snapshotting after every quiet poll lets a pad that is unplugged and later reconnected count
    // as input.
    Snapshot(pads);
    return false;
}

}  // namespace bex
