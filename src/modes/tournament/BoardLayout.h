#pragma once
#include <cstdint>

namespace bex {

// Where things stand on the bracket board: board space has x to the right, y up and z into the
// screen, and the whole board is placed by the screen's board placement.
struct BoardPoint {
    float x = 0.0f;
    float y = 0.0f;
};

struct BoardPlace {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

struct BoardPlacement {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float angle = 0.0f;
};

namespace board {

// Every bracket box stands this deep in camera space before the placement.
inline constexpr float kDepth = -60.0f;

// The slot of entrant byte `byte` (the cursor's, the picker cursor's and the pictures' place);
// the origin for a kind or byte outside the tables.
BoardPoint EntrantSlot(uint8_t kind, int byte);
// The centre of node `node`'s box; the origin outside the tables.
BoardPoint NodeBox(uint8_t kind, int node);
// Members of a unit of the team kinds (2 in kind 0, 3 in kind 1; 1 otherwise) and the x offset
// of member `member` from its box's centre.
int UnitMembers(uint8_t kind);
float MemberOffset(uint8_t kind, int member);
// The column the current match's round stands in, at rest (kinds 0 and 1).
float ColumnX(int match);
// Where the board stands while it shows match `match` at rest.
BoardPlacement RestingPlacement(uint8_t kind, int match);
// The row offset of the editing's scroll row `row`.
float RowY(uint8_t kind, int32_t row);
// The picture's pop-in scale for its pop value: a thin strip widening, then growing in height.
BoardPlace PopInScale(float pop);

// The face-off: participant `k` of match `match` flies from its box on the resting board to its
// place in front of the camera; `t` is the main clock.
BoardPlace VersusStart(uint8_t kind, int match, int k);
BoardPlace VersusPlace(uint8_t kind, int k);
BoardPlace VersusPosition(uint8_t kind, int match, int k, float t);

}  // namespace board
}  // namespace bex
