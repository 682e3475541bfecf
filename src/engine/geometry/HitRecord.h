#pragma once
#include <cstdint>

namespace bex {

struct DescB;
struct ItemInstance;

// One attacking sphere of one tick, tested by the other wrestlers in the next tick.
struct HitRecord {
    uint8_t used = 0;
    // Slot number of the attacker.
    uint8_t owner = 0;
    int32_t attackSerial = 0;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float radius = 0.0f;
    const DescB* attack = nullptr;
    ItemInstance* item = nullptr;
};

}  // namespace bex
