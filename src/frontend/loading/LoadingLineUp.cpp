/*
 * Holds the tables that arrange the line-up: how many places a match type needs, where each load
 * slot stands, the drawing order and the title's sprite row. The line-up first takes LayoutSize,
 * passes it to Layout and draws the slots in Order(), clearing depth after each, so a later slot
 * covers an earlier one. The functions keep no state.
 */
#include "frontend/loading/LoadingLineUp.h"

namespace bex {

namespace {

constexpr int kBattleRoyal = 12;

LineUpLayout Make(int size, std::array<Vec3, 6> positions, std::initializer_list<uint8_t> order) {
    LineUpLayout layout;
    layout.size = size;
    layout.positions = positions;
    // The list must not name more than the six slots that order can hold; a slot left out is not
    // drawn.
    for (uint8_t slot : order)
        layout.order[static_cast<size_t>(layout.orderCount++)] = slot;
    return layout;
}

}  // namespace

int LoadingLineUp::LayoutSize(uint8_t matchType, int ready) {
    switch (matchType) {
        case 0:
            // Exactly two ready wrestlers get the two-place layout; any other number, such as one
            // or three, gets four places.
            return ready == 2 ? 2 : 4;
        case 1:
            return 6;
        case 2:
            return 4;
        case 3:
            return 3;
        case 4:
        case 5:
            return 4;
        case kBattleRoyal:
            return 4;
        default:
            return 6;
    }
}

LineUpLayout LoadingLineUp::Layout(int size, bool titleMatchScreen) {
    switch (size) {
        case 2: {
            // Slots 1 and 2 share one place, so either can stand beside slot 0.
            const std::array<Vec3, 6> p{Vec3{3.0f, 0.0f, -64.0f}, Vec3{-3.0f, 0.0f, -64.0f},
                                        Vec3{-3.0f, 0.0f, -64.0f}};
            // The title match's two stand in slots 0 and 1, everyone else's in 0 and 2.
            return titleMatchScreen ? Make(2, p, {1, 0}) : Make(2, p, {2, 0});
        }
        case 3:
            return Make(
                3, {Vec3{4.5f, 0.0f, -65.0f}, Vec3{0.0f, 0.0f, -65.0f}, Vec3{-4.5f, 0.0f, -65.0f}},
                {0, 1, 2});
        case 4:
            return Make(4,
                        {Vec3{4.5f, -1.0f, -65.0f}, Vec3{2.0f, 1.25f, -68.0f},
                         Vec3{-4.5f, -1.0f, -68.0f}, Vec3{-2.0f, 1.25f, -65.0f}},
                        {3, 1, 2, 0});
        default:
            return Make(6,
                        {Vec3{5.1f, -1.45f, -71.0f}, Vec3{1.7f, -1.4f, -71.0f},
                         Vec3{3.4f, 1.6f, -72.0f}, Vec3{-5.1f, -1.45f, -71.0f},
                         Vec3{-1.7f, -1.4f, -71.0f}, Vec3{-3.4f, 1.6f, -72.0f}},
                        {5, 2, 3, 4, 1, 0});
    }
}

int LoadingLineUp::TitleRow(uint8_t matchType, bool titleMatchScreen, bool finalMatch) {
    // Tested first, so a final on the title-match screen gets row 5 whatever its match type.
    if (titleMatchScreen && finalMatch) return 5;
    switch (matchType) {
        case 1:
        case 2:
        case 11:
            return 1;
        case 3:
            return 3;
        case 4:
            return 2;
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
            return 4;
        case kBattleRoyal:
            return 6;
        default:
            return 0;
    }
}

}  // namespace bex
