#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "common/Vector.h"

namespace bex {

// Where the line-up stands each load slot and in which order it draws them.
struct LineUpLayout {
    int size = 0;
    std::array<Vec3, 6> positions{};
    std::array<uint8_t, 6> order{};
    int orderCount = 0;
    std::span<const uint8_t> Order() const {
        return {order.data(), static_cast<size_t>(orderCount)};
    }
};

namespace LoadingLineUp {

// The layout size of a match type with that many ready wrestlers: 2, 3, 4 or 6.
int LayoutSize(uint8_t matchType, int ready);
// The layout of a size; the two-place one draws slots 1, 0 on the title-match screen.
LineUpLayout Layout(int size, bool titleMatchScreen);
// The sprite row of the match title.
int TitleRow(uint8_t matchType, bool titleMatchScreen, bool finalMatch);

}  // namespace LoadingLineUp

}  // namespace bex
