#pragma once
#include <array>
#include <cstdint>

#include "common/Vector.h"

namespace bex {

struct EditPartList;
struct MotionHeaders;

// A wrestler's ability levels and what they scale.
struct AbilityBlock {
    static constexpr int kAbilities = 14;
    // -5 to 5 as handed over; converted in place at load to the value the ability uses.
    std::array<int8_t, kAbilities> levels{};
    float weight = 0.0f;
    uint8_t voice = 0;
};

// Five carried item ids and the held one; 255 is none.
struct ItemSet {
    static constexpr uint8_t kNone = 255;
    std::array<uint8_t, 5> carried{};
    uint8_t held = 0;
};

// When a wrestler held back outside comes in.
struct RunInTrigger {
    uint8_t targetSlot = 0;
    uint8_t opponentMode = 0;
    // -1: the word is not used.
    std::array<int32_t, 3> conditions{};
    int32_t tickCounter = 0;
    int32_t checkCounter = 0;
};

// A wrestler to load. The heap blocks it names pass to the slot, which frees them.
struct WrestlerLoadRequest {
    uint8_t slot = 0;
    uint8_t controller = 0;
    uint8_t editParts = 0;
    uint8_t fixedExpression = 0;
    float modelScale = 0.0f;
    Vec3 start;
    float unused = 0.0f;
    int8_t partner = 0;
    const char* displayName = nullptr;
    const char* skeletonName = nullptr;
    const char* collisionName = nullptr;
    // Empty or null: the base set below is linked instead.
    const char* motionHeaderName = nullptr;
    const MotionHeaders* motionHeaderBase = nullptr;
    std::array<const char*, 5> modelNames{};
    const char* scriptName = nullptr;
    const EditPartList* partList = nullptr;
    char* themeName = nullptr;
    int8_t* bodyScales = nullptr;
    AbilityBlock* abilities = nullptr;
    RunInTrigger* runInTrigger = nullptr;
    ItemSet* entranceItems = nullptr;
    ItemSet* matchItems = nullptr;
    void* extraBlock = nullptr;
};

}  // namespace bex
