#pragma once
#include <cstdint>

namespace bex {

// Member k 0..2 of a tag-team number 0..16 in the team table's order; 255 for a pair's third
// member and outside the table.
uint8_t TagTeamMember(int team, int k);
// The announcer's code of a tag-team number (teams of one group share a code); 255 outside.
uint8_t TeamCode(int team);

}  // namespace bex
