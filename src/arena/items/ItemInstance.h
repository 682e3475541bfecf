#pragma once
#include <array>
#include <cstdint>

#include "arena/items/ItemHeader.h"
#include "common/Matrix.h"
#include "common/Vector.h"
#include "engine/scene/FrameTree.h"

namespace bex {

struct ModelData;
struct SeRecord;

// One of an item's two models as it is shown: the blend of two of its looks (the child frames
// of the model's root frame) in a copy of the first look that the item owns.
struct ItemPart {
    // The model's "R_NULL" and "L_NULL" frames; none when the model has no such frame.
    const Matrix* rightNull = nullptr;
    const Matrix* leftNull = nullptr;
    ModelData* model = nullptr;
    // Holds meshes only when the model exists and could be copied.
    FrameNode morphFrame;
    bool hasMorphFrame = false;
    float progress = 1.0f;
    uint16_t frameA = 0;
    uint16_t frameB = 0;
    // -1 while no break animation runs.
    int16_t lastFrame = -1;
    float scale = 1.0f;
    float offsetX = 0.0f;
    Matrix world = Matrix::Identity();

    // The morph frame becomes the blend of looks A and B at the progress, moved along x by the
    // offset and scaled.
    void Morph();
};

// A live item: resting, held, flying or breaking.
struct ItemInstance {
    enum State : uint8_t { kFree = 0, kHeld = 1, kFlying = 2, kBreaking = 3 };
    enum Footprint : int { kNoFootprint = 0, kCircle = 1, kBox = 2 };
    static constexpr int kSoundRecords = 9;
    static constexpr int kWearMemory = 6;

    ItemHeaderSlot* slot = nullptr;
    const ItemHeader* header = nullptr;
    Matrix shadowMatrix = Matrix::Identity();
    // The model's second root frame; none for boxes.
    FrameNode* shadowFrame = nullptr;
    float spin = 0.02f;
    float groundHeight = 0.0f;
    bool pushed = false;
    bool hitBroken = false;
    bool thrown = false;
    bool visible = true;
    uint8_t state = kFree;
    int footprint = kNoFootprint;
    float travelled = 0.0f;
    Vec3 position;
    Vec3 velocity;
    Vec3 push;
    // Footprint corners (x, z) and bounds (minimum x, minimum z, maximum x, maximum z).
    std::array<std::array<float, 2>, 4> corners{};
    std::array<float, 4> bounds{};
    ItemInstance* previous = nullptr;
    ItemInstance* next = nullptr;
    std::array<ItemDebrisEntry, 4> debris{};
    // Radians, kept in 0..2 pi.
    float angle = 0.0f;
    float sinAngle = 0.0f;
    float cosAngle = 1.0f;
    float holderScale = 1.0f;
    float handOffset = 0.0f;
    Matrix world = Matrix::Identity();
    std::array<ItemPart, 2> parts{};
    uint8_t hitDurability = 0;
    uint8_t wearDurability = 0;
    int32_t attackSerial = 0;
    std::array<const SeRecord*, kSoundRecords> sounds{};
    // Not counted against the 64 live items (random boxes).
    bool uncounted = false;
    // The attack serial that last wore the item, per owner slot.
    std::array<int32_t, kWearMemory> wornBy{};
    // The slot of the wrestler who last took the item (255: none): its thrown path hits count
    // as that wrestler's, so they cannot hurt the thrower.
    uint8_t holder = 255;

    ItemInstance() = default;
    ItemInstance(const ItemInstance&) = delete;
    ItemInstance& operator=(const ItemInstance&) = delete;
    ~ItemInstance();

    // Fills a new item on a header slot and links it before `nextItem`.
    void Init(ItemHeaderSlot& headerSlot, ItemInstance* nextItem, uint8_t newState, const Vec3& at,
              const Vec3& speed, float newAngle);
    void SetState(uint8_t newState);
    // One tick of the break animation.
    void Animate();
    void UpdateParts();
    void UpdateMatrices();
    // Ignored while the item flies from a throw.
    void Push(float x, float y, float z);
    // Moves by the step in at most three pieces, sliding off the arena's walls.
    void MoveWithWalls(const Vec3& step);
    void Drop(float x, float y, float z, float newAngle);
    void Throw(const Vec3& from, const Vec3& to);
    void PlaySound(int number);
    // True when the hit broke the item.
    bool Damage(uint8_t amount, float x, float y, float z, float newAngle);
    // True when the wear broke the item.
    bool Wear(uint8_t amount);
    // Angle with its sine and cosine.
    void SetAngle(float newAngle);
    uint8_t KindFlags() const { return header ? header->KindFlags() : 0; }
};

}  // namespace bex
