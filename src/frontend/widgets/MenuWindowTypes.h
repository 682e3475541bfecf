#pragma once
#include <array>
#include <cstdint>

namespace bex {

// One window type: the body's width, its models by name and by common-model slot, where the
// body and its end caps stand in depth, and how far the caps are pulled towards the centre.
struct MenuWindowType {
    float width;
    const char* bodyModel;
    const char* endModel;
    // None for the types without a tab.
    const char* tabModel;
    int bodySlot;
    int endSlot;
    // -1 without a tab.
    int tabSlot;
    float depth;
    float endZ;
    float inset;
};

constexpr int kMenuWindowTypeCount = 20;

// The window types by number; the data kit writes their models from the same table.
extern const std::array<MenuWindowType, kMenuWindowTypeCount> kMenuWindowTypes;

// The row of a type, or none outside 0..19.
const MenuWindowType* FindMenuWindowType(int type);

}  // namespace bex
