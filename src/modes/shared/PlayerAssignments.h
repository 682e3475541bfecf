#pragma once

namespace bex {

// How many players can take part: the leading ones of the four players' input assignments that
// have a device, 0..4.
int CountAssignedPlayers();

}  // namespace bex
