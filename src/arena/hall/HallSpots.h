#pragma once

namespace bex {

class Hall;

// The sweep spots in use: at most two, and no more than the sweep lights the scene's list made.
int HallSpotCount(const Hall& hall);

}  // namespace bex
