#pragma once
#include <array>
#include <cstdint>
#include <span>

namespace bex {

class GameRandom;

inline constexpr int kOpponentRows = 6;
inline constexpr int kOpponentEntries = 20;
// Roster ids 0..46 are preset superstars, the only ones a ladder can hold.
inline constexpr uint8_t kLastLadderId = 46;
inline constexpr uint8_t kNoOpponent = 255;
inline constexpr char kOpponentListPath[] = "FemtalFiles\\titlematch\\enemylst.lst";

// One row per belt of candidate roster ids; 255 ends a row's candidates.
using OpponentTable = std::array<std::array<uint8_t, kOpponentEntries>, kOpponentRows>;

// Reads the opponent list into the table (rows it does not reach stay as they were). False when
// the file does not open, a field is 32 characters or longer, or a line does not fit the
// 1023-character buffer; every row that could be read is kept.
bool LoadEnemyList(OpponentTable& table);

// The ids a ladder over this row can hold: distinct ids 0..46 among its first 19 entries
// before the first 255, other than the excluded one, in row order.
int UsableOpponents(std::span<const uint8_t, kOpponentEntries> row, uint8_t excluded,
                    std::array<uint8_t, kOpponentEntries>& out);

// Draws a ladder of length opponents from the row, the last match first: each slot walks the
// row from its start, stepping on at every odd random number and at every id it cannot take.
// A slot whose walk has taken 1000 random numbers takes the first usable id not yet drawn.
// The caller keeps length within the usable ids. Slots from length on are set to 255.
void DrawLadder(std::span<const uint8_t, kOpponentEntries> row, uint8_t excluded, int length,
                GameRandom& random, std::span<uint8_t> opponents);

}  // namespace bex
