#pragma once
#include <cmath>
#include <cstdint>

#include "frontend/draw/ScreenQuads.h"

namespace bex {

// The new items of a play mode: sixty icons a page, at most three pages, turned by a 20-tick
// page turn that fades the page out and the next one in, changing the page halfway.
namespace new_item_pages {

inline constexpr int kPerPage = 60;
inline constexpr float kTurnSwitch = 10.0f;
inline constexpr float kTurnEnd = 20.0f;

inline int LastPage(int count) {
    return count < kPerPage ? 0 : count < 2 * kPerPage ? 1 : 2;
}

// A turn is idle at 0 with previous -0.5.
inline bool TurnIdle(float turn, float previous) {
    return turn >= 0.0f && previous < 0.0f;
}

// One frame of a running turn (negative turns back, positive forward).
inline void StepTurn(float& turn, float& previous, uint8_t& page, float delta) {
    if (turn == 0.0f) return;
    const float direction = turn > 0.0f ? 1.0f : -1.0f;
    previous = turn;
    turn += direction * delta;
    const float moved = std::fabs(turn);
    if (std::fabs(previous) < kTurnSwitch && moved >= kTurnSwitch) {
        turn = direction * kTurnSwitch;
        previous = direction * (kTurnSwitch - 0.5f);
        page = static_cast<uint8_t>(page + (direction > 0.0f ? 1 : -1));
    } else if (moved >= kTurnEnd) {
        turn = 0.0f;
        previous = -0.5f;
    }
}

// The page's alpha: 1 at rest, fading out over the first half of a turn and in over the second.
inline float TurnAlpha(float turn, float previous) {
    if (TurnIdle(turn, previous)) return 1.0f;
    const float n = std::fabs(std::trunc(turn));
    return n <= kTurnSwitch ? 1.0f - 0.1f * n : 0.1f * (n - kTurnSwitch);
}

}  // namespace new_item_pages

// The cell of unlock number n on the front end's item icon sheet: 32 x 32 texels of 512 x 512,
// sixteen to a row.
inline SheetCell NewItemIconCell(uint8_t n) {
    constexpr float kCell = 32.0f / 512.0f;
    const float u = static_cast<float>(n % 16) * kCell;
    const float v = static_cast<float>(n / 16) * kCell;
    return {u, v, u + kCell, v + kCell};
}

}  // namespace bex
