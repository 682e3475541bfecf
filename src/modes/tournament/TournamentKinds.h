#pragma once
#include <array>
#include <cstdint>

namespace bex {

// One kind of tournament: its plate, how many entrant bytes it uses, and the shape of its
// bracket. Match m plays nodes k·m .. k·m + k - 1 and its winner moves to node base + m; the last
// match is the final and its winner stands in the champion node.
struct TournamentKind {
    const char* plate;
    uint8_t entrantBytes;
    uint8_t matches;
    uint8_t k;
    uint8_t base;
    uint8_t nodes;
    uint8_t championNode;
    // Set in the progress word once a tournament of the kind has been won.
    uint16_t progressBit;
};

inline constexpr std::array<TournamentKind, 4> kTournamentKinds = {{
    {"Menu\\plate_tex\\p_single_tour", 16, 7, 2, 8, 15, 14, 0x40},
    {"Menu\\plate_tex\\p_tag_tour", 24, 7, 2, 8, 15, 14, 0x80},
    {"Menu\\plate_tex\\p_t_t_tourna", 9, 4, 3, 9, 13, 12, 0x100},
    {"Menu\\plate_tex\\p_fatal_4_to", 16, 5, 4, 16, 21, 20, 0x200},
}};

// The kind's row, or null for a kind byte outside the table.
inline const TournamentKind* FindTournamentKind(uint8_t kind) {
    return kind < kTournamentKinds.size() ? &kTournamentKinds[kind] : nullptr;
}

}  // namespace bex
