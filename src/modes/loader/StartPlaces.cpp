/*
 * Looks up fixed start places by match type and load slot, six places to a type.
 */
#include "modes/loader/StartPlaces.h"

#include <array>

namespace bex {

namespace {
using Places = std::array<StartPlace, 6>;
// Two facing pairs: slots 0 and 1 aim at each other, as do 2 and 3. Entries not listed hold the
// StartPlace defaults, the centre facing slot 0.
constexpr Places kFourCorners = {{{-30, -30, 1}, {30, 30, 0}, {30, -30, 3}, {-30, 30, 2}}};
constexpr std::array<Places, 8> kPlaces = {{
    {{{-30, -30, 2}, {-40, -30, 2}, {30, 30, 0}, {40, 30, 0}}},
    {{{-30, -30, 3}, {-30, -33, 3}, {-40, -30, 3}, {30, 30, 0}, {30, 33, 0}, {40, 30, 0}}},
    {{{-30, -30, 2}, {30, 30, 3}, {30, -30, 0}, {-30, 30, 1}}},
    {{{-30, -30, 1}, {30, 30, 2}, {30, -30, 0}}},
    kFourCorners,
    kFourCorners,
    {{{-20, -30, 2}, {-30, -20, 2}, {30, 30, 0}}},
    {{{-20, -30, 3}, {-30, -20, 3}, {-30, -30, 3}, {30, 30, 0}}},
}};
}  // namespace

StartPlace ExhibitionStartPlace(uint8_t type, int slot) {
    if (type >= kPlaces.size() || slot < 0 || slot >= 6) return {};
    return kPlaces[type][static_cast<size_t>(slot)];
}

}  // namespace bex
