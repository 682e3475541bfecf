#pragma once
#include <array>
#include <cstdint>

namespace bex {

// What the announcer knows of the wrestler in one slot; the match loaders and the demo fill the
// six records before a match.
struct EntrantRecord {
    // Bit 0: announced by the tag voice of its id; bit 1: by its voice number; 0: a preset roster
    // entry announced by its nickname; 255 none.
    uint8_t kind = 255;
    // 1 selects the second introduction line.
    uint8_t style = 255;
    int8_t team = -1;  // -1: empty slot
    // 0 for the first-named member of a side, 1 and 2 for further groups.
    int8_t order = -1;
    int32_t reference = -1;
    int16_t voice = -1;  // 200: the player's own voice
    int16_t rosterId = -1;
};

using EntrantRecords = std::array<EntrantRecord, 6>;

// Every record empty, as each loader and the demo set them before filling a participant's.
inline void ResetEntrantRecords(EntrantRecords& records) {
    records.fill(EntrantRecord{});
}

}  // namespace bex
