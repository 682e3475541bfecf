/*
 * Looks up the fixed screen coordinates of the results by match type and keeps no state. SlotCount
 * gives the bound for the slot passed to LabelPosition, which indexes its tables without a check.
 * A type without a layout gets zero slots and zero sides, so loops over them draw nothing.
 */
#include "frontend/results/ResultsLayout.h"

namespace bex::results_layout {

int SlotCount(uint8_t matchType) {
    switch (matchType) {
        case 0:
        case 2:
        case 4:
        case 6:
        case 12:
            return 4;
        case 1:
            return 6;
        case 3:
        case 5:
            return 3;
        default:
            return 0;
    }
}

LabelPlace LabelPosition(uint8_t matchType, int slot) {
    switch (matchType) {
        case 0:
        case 2: {
            const bool left = slot < 2;
            return {left ? -17.0f : 17.0f, left ? -9.0f : 8.0f,
                    1.0f - 2.0f * static_cast<float>(slot % 2)};
        }
        // The half of the screen comes from slot < 3 and the row from slot % 3: slot 4 is on the
        // right, with y = 1.6 - 1.6 * 1 = 0.
        case 1: {
            const bool left = slot < 3;
            return {left ? -17.0f : 17.0f, left ? -9.0f : 8.0f,
                    1.6f - 1.6f * static_cast<float>(slot % 3)};
        }
        case 4:
        case 12: {
            const bool left = slot < 2;
            return {left ? -17.0f : 17.0f, left ? -9.0f : 8.0f,
                    1.6f - 3.2f * static_cast<float>(slot % 2)};
        }
        case 3: {
            constexpr LabelPlace kPlaces[3] = {{-8, 0, 1.6f}, {-17, -9, -1.6f}, {17, 8, -1.6f}};
            return kPlaces[slot];
        }
        case 5: {
            constexpr LabelPlace kPlaces[3] = {{-17, -9, 1}, {-17, -9, -1}, {17, 8, 0}};
            return kPlaces[slot];
        }
        case 6: {
            constexpr LabelPlace kPlaces[4] = {
                {-17, -9, 1.6f}, {-17, -9, 0}, {-17, -9, -1.6f}, {17, 8, 0}};
            return kPlaces[slot];
        }
        default:
            return {};
    }
}

StampPlaces StampPositions(uint8_t matchType) {
    switch (matchType) {
        case 0:
        case 1:
        case 2:
        case 5:
        case 6:
            return {{{{-3.5f, -1.5f}, {3.5f, -1.5f}}}, 2};
        case 3:
            // Side 0 is the top centre, just as slot 0 is among the pictures; callers index this
            // list by side, so its order matters.
            return {{{{0.0f, 2.0f}, {-3.5f, -1.5f}, {3.5f, -1.5f}}}, 3};
        case 4:
        case 12:
            return {{{{-3.5f, 2.0f}, {-3.5f, -1.5f}, {3.5f, 2.0f}, {3.5f, -1.5f}}}, 4};
        default:
            return {};
    }
}

StampPlaces DrawStampPositions(uint8_t matchType) {
    switch (matchType) {
        case 3:
            // The same points as in StampPositions with the lower ones first. The index is not a
            // side here: side 0's place at (0, 2) comes last.
            return {{{{-3.5f, -1.5f}, {3.5f, -1.5f}, {0.0f, 2.0f}}}, 3};
        case 4:
        case 12:
            return {{{{-3.5f, -1.5f}, {3.5f, -1.5f}, {-3.5f, 2.0f}, {3.5f, 2.0f}}}, 4};
        default:
            return StampPositions(matchType);
    }
}

}  // namespace bex::results_layout
