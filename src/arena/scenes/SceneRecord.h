#pragma once
#include <array>
#include <cstdint>

#include "arena/scenes/SceneFiles.h"

namespace bex {

namespace SceneType {
constexpr uint8_t kEntrance = 1;
constexpr uint8_t kTeamEntrance = 2;
constexpr uint8_t kResult = 4;
}  // namespace SceneType

// The header file name of a scene ("c000"...), null for an index past its type's table or a type
// without one.
const char* SceneHeaderName(uint8_t type, uint8_t index);

// One entry of the scene list. Links are indexes into the list, -1 for none.
struct SceneRecord {
    static constexpr uint8_t kInlineHeader = 255;
    static constexpr uint8_t kNoSlot = 255;
    static constexpr int kTextSize = 64;

    uint8_t sequence = 0;
    // 255: the header is carried inline.
    uint8_t sceneIndex = 0;
    SceneHeader header{};
    std::array<uint8_t, 3> performers{};
    // Bit k: pad k may toggle the clip size and skip the scene.
    uint8_t padMask = 0;
    uint8_t follow = 0;
    uint8_t type = 0;
    // Name lines 1 and 2 of the captions and a further caption ("BEX" for none).
    std::array<std::array<char, kTextSize>, 3> texts{};
    int previous = -1;
    int next = -1;
};

}  // namespace bex
