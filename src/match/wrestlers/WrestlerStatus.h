#pragma once
#include <array>
#include <cstdint>

#include "engine/motion/PoseBlock.h"

namespace bex {

struct AbilityBlock;
struct DescB;
struct ItemSet;
struct RunInTrigger;

// Bits of the move flag word (WrestlerStatus::flags).
namespace MoveFlag {
constexpr uint32_t kTypeMask = 0xF;
constexpr uint32_t kCornerTop = 0x100;
constexpr uint32_t kInCorner = 0x200;
constexpr uint32_t kOnApron = 0x400;
constexpr uint32_t kRopeLine = 0x1000;
constexpr uint32_t kRunRepeats = 0x10000;
constexpr uint32_t kVariant = 0x20000;
constexpr uint32_t kStunCheck = 0x40000;
constexpr uint32_t kPairReleased = 0x8000000;
constexpr uint32_t kExtraSpirit = 0x10000000;
constexpr uint32_t kPairHalf = 0x20000000;
constexpr uint32_t kStartedByHandler = 0x80000000;
}  // namespace MoveFlag

// Everything that changes while a wrestler fights. Allocated in the game heap at load.
struct WrestlerStatus {
    // Heap copy of the display name, or of "NULL".
    char* name = nullptr;
    uint32_t flags = 0;
    int32_t action = 0;
    // 255 makes the next dispatch treat the action as new.
    int32_t lastAction = 0;
    // Low byte 1 inside the ring, 2 outside; high byte the apron-band and corner bits.
    uint16_t zone = 0;
    float Body = 0.0f;
    float Spirit = 0.0f;
    float Momentum = 0.0f;
    float Escape = 0.0f;
    float HoldDamage = 0.0f;
    float Stun = 0.0f;
    float RecoveryRate = 0.0f;
    float reactionWeight = 0.0f;
    int16_t bleedAccumulator = 0;
    uint8_t bleedLevel = 0;
    AbilityBlock* abilities = nullptr;
    RunInTrigger* runInTrigger = nullptr;
    ItemSet* entranceItems = nullptr;
    ItemSet* matchItems = nullptr;
    // 0 to 3 (0: +z, 1: +x, 2: -z, 3: -x); 4 or more: none.
    int8_t apronSide = 0;
    int8_t corner = 0;
    PoseBlock pose;
    const DescB* move = nullptr;
    uint8_t headVariant = 0;
    uint8_t faceTexture = 0;
    uint8_t leftHandShape = 0;
    uint8_t rightHandShape = 0;
    std::array<uint8_t, 5> carriedItems{};
    float steering = 0.0f;
    uint32_t chainByte = 0;
    float lockUpTimer = 0.0f;
    uint8_t reversalByte = 0;
    uint8_t guardByte = 0;
    float chordTimer = 0.0f;
    // Newest first.
    std::array<int32_t, 6> lastAttackers{};
    uint32_t flags2 = 0;
    // 3 ring impacts, 10 sound events, 3 effect events, 10 pad events.
    std::array<uint8_t, 26> firedFlags{};
    uint8_t freezeClock = 0;
    uint8_t followPartnerClock = 0;
    uint8_t bled = 0;
    uint8_t reboundByte = 0;
    int8_t subIndex = 0;
    // The hit flags of the last strike, or a pair's base move index.
    uint32_t hitFlags = 0;
    uint32_t ringEdgeStart = 0;
    float hitAngle = 0.0f;
    float hitDamage = 0.0f;
};

}  // namespace bex
