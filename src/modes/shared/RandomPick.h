#pragma once
#include <cstdint>
#include <functional>

namespace bex {

class GameRandom;
class SuperstarCarousel;

namespace random_pick {
// The roster entry that stands for "any superstar"; no loader reads it.
constexpr uint8_t kRandomId = 51;
constexpr uint8_t kLastPresetId = 46;
constexpr uint8_t kNone = 255;
}  // namespace random_pick

// The superstar a random pick becomes: by the game's random numbers, one of the preset ids the
// ring offers (enabled) that `taken` does not refuse; with none such, the lowest preset id not
// taken; kNone when every id is taken. One random draw, only when the ring offers a choice.
uint8_t ResolveRandomPick(const SuperstarCarousel* ring, GameRandom& random,
                          const std::function<bool(uint8_t)>& taken);

}  // namespace bex
