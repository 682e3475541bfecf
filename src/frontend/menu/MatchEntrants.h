#pragma once
#include <array>
#include <cstdint>

namespace bex {

// The roster ids of a match by load slot (255 empty), written by the match loaders, and the
// flag that marks a mode's final match (set by the title-match and tournament screens, cleared
// by every screen change).
struct MatchEntrants {
    static constexpr uint8_t kEmpty = 255;

    std::array<uint8_t, 6> rosterIds{kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty};
    uint8_t finalMatch = 0;
};

}  // namespace bex
