#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/Vector.h"

namespace bex {
class GameContext;
}

namespace bex::test {

// What one wrestler was after a tick.
struct SlotTrace {
    bool loaded = false;
    int32_t action = 0;
    int32_t lastAction = 0;
    // The move record as the slot of the motion headers that hold it, table and index; slot -1
    // for none.
    int8_t moveSlot = -1;
    uint8_t moveTable = 0;
    uint16_t moveIndex = 0;
    Vec3 position;
    float facing = 0.0f;
    // Body, Spirit, Momentum, Escape, HoldDamage, Stun, RecoveryRate.
    std::array<float, 7> gauges{};
    int8_t partner = 0;
};

struct TickTrace {
    int frame = 0;
    uint32_t random = 0;
    std::array<SlotTrace, 6> slots{};
    // The live items, newest first.
    std::vector<Vec3> items;
};

// Empty when the two traces are equal; otherwise names the first tick and field that differ
// ("tick 12 slot 2 action: 17 vs 0").
std::string FirstDifference(const std::vector<TickTrace>& a, const std::vector<TickTrace>& b);

// One row as the game stands: every loaded wrestler and every live item.
TickTrace TraceOf(GameContext& game, int frame);

// FNV-1a over every field of every row.
uint64_t TraceHash(const std::vector<TickTrace>& trace);

}  // namespace bex::test
