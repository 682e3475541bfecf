#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace bex {

// Flags of a registry entry.
namespace BoneFlag {
constexpr uint8_t kChainOwner = 0x1;
constexpr uint8_t kChainUpper = 0x2;
constexpr uint8_t kChainMiddle = 0x4;
constexpr uint8_t kEffector = 0x8;
// On a chain owner: the chain is of kind "2BONE_R".
constexpr uint8_t kReversedChain = 0x10;
}  // namespace BoneFlag

// One bone name the engine has met; its index is the bone's place in every matrix table.
struct BoneEntry {
    std::string name;
    uint16_t index = 0;
    uint8_t flags = 0;
    uint8_t hasRotationKeys = 0;
    uint8_t hasTranslationKeys = 0;
    // Set: the motion player takes a world-space point from the pose instead of sampling.
    uint8_t worldTarget = 0;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float scaleZ = 1.0f;
};

// Every bone name once, in the order met. Entries never move or go away.
class BoneRegistry {
public:
    static constexpr int kCapacity = 128;

    BoneRegistry();

    int Count() const { return count_; }
    BoneEntry& Entry(int index) { return entries_[index]; }
    const BoneEntry& Entry(int index) const { return entries_[index]; }
    // Exact, case-sensitive.
    BoneEntry* Find(std::string_view name);
    // Appends a new entry; null when the registry is full (the matrix tables hold 128).
    BoneEntry* Add(std::string_view name, uint8_t flags = 0);

private:
    std::array<BoneEntry, kCapacity> entries_;
    int count_ = 0;
};

}  // namespace bex
