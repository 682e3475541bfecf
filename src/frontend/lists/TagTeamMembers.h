#pragma once
#include <cstdint>

namespace bex {

// Member k 0..2 of a tag-team number 0..16 in the team table's order; 255 for a pair's third
// member and outside the table.
uint8_t TagTeamMember(int team, int k);

}  // namespace bex
