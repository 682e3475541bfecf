#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace bex {

struct ModelData;
struct ItemHeaderSlot;

// One debris entry: the item left behind when the item breaks, placed in the item's own frame.
struct ItemDebrisEntry {
    static constexpr int32_t kNone = 0xFFFF;
    int32_t id = kNone;
    float x = 0.0f;
    float z = 0.0f;
    float angleDegrees = 0.0f;
};

// What the kind byte selects (kinds 0..5).
namespace ItemKind {
constexpr uint8_t kCanPickUp = 0x02;
constexpr uint8_t kFalls = 0x04;
constexpr uint8_t kCanBreak = 0x08;
constexpr uint8_t kWearsByTravel = 0x10;
constexpr uint8_t kCount = 6;
constexpr uint8_t kFlags[kCount] = {0x09, 0x03, 0x0F, 0x0B, 0x0F, 0x19};
constexpr uint8_t kBox = 5;
}  // namespace ItemKind

// The header's flag byte.
namespace ItemFlag {
constexpr uint8_t kCollidesResting = 0x01;
constexpr uint8_t kCollidesFlying = 0x02;
constexpr uint8_t kPushed = 0x04;
// Rewritten at load from footprint sizes 1, 2 and 3.
constexpr uint8_t kSize1 = 0x20;
constexpr uint8_t kSize2 = 0x40;
constexpr uint8_t kSize3 = 0x80;
}  // namespace ItemFlag

// One 776-byte record of the item header file, its fields read from their offsets.
struct ItemHeader {
    static constexpr size_t kBytes = 776;
    static constexpr size_t kNameBytes = 16;

    int32_t id = 0;
    std::array<char, 256> displayName{};
    std::array<char, 256> secondName{};
    std::array<char, kNameBytes> model0{};
    std::array<char, kNameBytes> model1{};
    // Classes 2 and 3 are held in both hands.
    uint8_t holdClass = 0;
    uint8_t kind = 0;
    // 0: never.
    uint8_t hitDurability = 0;
    uint8_t wearDurability = 0;
    uint8_t mass = 0;
    // A strike with the item does three times this more damage.
    uint8_t power = 0;
    // The bleed chance of the item's hits.
    uint8_t hitValue = 0;
    // 1: using the item can disqualify.
    uint8_t ruleMarker = 0;
    // 0..5 select the pick-up actions; other values none.
    uint8_t holdStyle = 0;
    // Radius of a round footprint, or half-width along the item's own x.
    float size1 = 0.0f;
    // Serves as the item's height where the wrestlers wear it with their hits.
    float size2 = 0.0f;
    // Half-depth of a box footprint along the item's own z; the second radius for wear.
    float size3 = 0.0f;
    uint8_t flags = 0;
    std::array<ItemDebrisEntry, 4> debris{};
    float minThrowSpeed = 0.0f;
    float maxThrowSpeed = 0.0f;
    float throwLift = 0.0f;
    // Sound effect ids of the item's sound numbers 0..7.
    std::array<uint8_t, 8> sounds{};

    // The record's fields; reserved bytes are not kept.
    static ItemHeader Parse(std::span<const uint8_t, kBytes> bytes);
    // Model 0 or 1's file name, read to at most 16 bytes.
    std::string ModelName(int i) const;
    void SetModelName(int i, const std::string& name);
    // The kind's property byte; 0 for a kind beyond the table.
    uint8_t KindFlags() const { return kind < ItemKind::kCount ? ItemKind::kFlags[kind] : 0; }

    // The built-in header every random box is made from (model 0 and debris 0 are filled per
    // box).
    static ItemHeader BoxTemplate();

    // Model i of the slot, loaded on first use; none for i >= 2, a "null" name or a missing
    // file.
    static ModelData* GetModel(ItemHeaderSlot& slot, int i);
    static void ReleaseModel(ItemHeaderSlot& slot, int i);
};

// The records of an item header file: a 32-bit count, then that many records. The count is
// checked against the file before anything is kept, and every record must be usable (mass above
// 0, a known kind). On false `fault` says what is wrong and `out` holds the records before it.
bool ParseItemHeaderFile(std::span<const uint8_t> bytes, int maxRecords,
                         std::vector<ItemHeader>& out, std::string& fault);

// A loaded header with its two models, loaded on first use.
struct ItemHeaderSlot {
    std::array<ModelData*, 2> models{};
    ItemHeader header;
};

}  // namespace bex
