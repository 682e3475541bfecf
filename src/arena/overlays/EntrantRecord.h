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

// One participant's record. A member of a team entrance is announced by its team's code (kind
// 1); the others by their id: 0 for a preset roster id up to 47, 2 above.
inline void FillEntrantRecord(EntrantRecord& record, int16_t id, uint8_t introKind, bool teamMember,
                              int8_t team, int8_t order, int16_t voice) {
    record.kind = teamMember ? 1 : (id <= 47 ? 0 : 2);
    record.style = introKind;
    record.team = team;
    record.order = order;
    // The nickname's text is not carried: the announcer names an entrant by its voice number.
    record.reference = 0;
    record.voice = voice;
    record.rosterId = id;
}

}  // namespace bex
