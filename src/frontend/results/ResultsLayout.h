#pragma once
#include <array>
#include <cstdint>

namespace bex {

struct ResultsPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// Where the screen places its parts by match type: only types 0 to 6 and 12 are laid out,
// every other type has no slots.
namespace results_layout {

// The load slots a match type shows (0 for a type without a layout).
int SlotCount(uint8_t matchType);

// The picture of a slot; present(i) tells whether load slot i holds a participant.
template <class Present>
ResultsPoint PicturePosition(uint8_t matchType, int slot, Present present);

// A slot's label and name on the bottom bar: label x, name x, y.
struct LabelPlace {
    float labelX = 0.0f;
    float nameX = 0.0f;
    float y = 0.0f;
};
LabelPlace LabelPosition(uint8_t matchType, int slot);

// The stamp places of a type: one per side (2 for the two-team types, 3 or 4 for the others),
// listed as the winner stamp of each side finds them.
struct StampPlaces {
    std::array<ResultsPoint, 4> side{};
    int sides = 0;
};
StampPlaces StampPositions(uint8_t matchType);
// The draw stamps in their drawing order.
StampPlaces DrawStampPositions(uint8_t matchType);

}  // namespace results_layout

template <class Present>
ResultsPoint results_layout::PicturePosition(uint8_t matchType, int slot, Present present) {
    switch (matchType) {
        case 0: {
            constexpr ResultsPoint kPlaces[4] = {{-13, 6}, {-13, -4}, {13, 6}, {13, -4}};
            if (slot == 0 && !present(1)) return {-13, 1};
            if (slot == 2 && !present(3)) return {13, 1};
            return kPlaces[slot];
        }
        case 1: {
            constexpr ResultsPoint kPlaces[6] = {{-13, 6}, {-13, 1}, {-13, -4},
                                                 {13, 6},  {13, 1},  {13, -4}};
            if (slot == 1 && !present(2)) return {-13, -4};
            if (slot == 4 && !present(5)) return {13, -4};
            return kPlaces[slot];
        }
        case 2:
        case 4:
        case 12: {
            constexpr ResultsPoint kPlaces[4] = {{-13, 6}, {-13, -4}, {13, 6}, {13, -4}};
            return kPlaces[slot];
        }
        case 3: {
            constexpr ResultsPoint kPlaces[3] = {{0, 6}, {-13, -4}, {13, -4}};
            return kPlaces[slot];
        }
        case 5: {
            constexpr ResultsPoint kPlaces[3] = {{-13, 6}, {-13, -4}, {13, 1}};
            return kPlaces[slot];
        }
        case 6: {
            constexpr ResultsPoint kPlaces[4] = {{-13, 6}, {-13, 1}, {-13, -4}, {13, 1}};
            return kPlaces[slot];
        }
        default:
            return {};
    }
}

}  // namespace bex
