#pragma once
#include <cstdint>
#include <vector>

#include "common/Matrix.h"
#include "common/Vector.h"

namespace bex {

struct ItemInstance;
struct ModelData;
struct Skeleton;
struct WrestlerSlot;

// The arena's live items as the wrestlers handle them. Until items live, every operation
// answers none and changes nothing.
class ItemHands {
public:
    // A free item that hit records can wear: not held and not fixed in place.
    struct LooseItem {
        ItemInstance* item = nullptr;
        Vec3 centre;
        float radius = 0.0f;
    };

    // A live item as the wrestlers collide with it: where it is and what its header says of
    // its shape.
    struct ItemView {
        ItemInstance* item = nullptr;
        // y is the item's height.
        Vec3 position;
        float angle = 0.0f;
        // 0 free, 1 held, 2 flying, 3 breaking.
        uint8_t state = 0;
        // 0x01 collides while resting, 0x02 while flying, 0x04 can be pushed.
        uint8_t headerFlags = 0;
        // The header's flag byte, whose upper four bits select the shape: 0x20 sphere, 0x60
        // upright cylinder, 0xA0 box of any height, 0xE0 box of the item's height. A byte up to
        // 31 or from 240 has none.
        uint8_t shape = 0;
        // The sphere's or cylinder's radius, or the box's half extent along the item's own x.
        float radius1 = 0.0f;
        // The box's half extent along the item's own z.
        float radius2 = 0.0f;
        // How far the cylinder and the box of the item's height reach up from the item.
        float height = 0.0f;
        uint8_t mass = 0;
    };

    virtual ~ItemHands() = default;
    // The new item in the wrestler's hands, or null.
    virtual ItemInstance* GiveItem(uint8_t id, WrestlerSlot& wrestler, Skeleton* skeleton) = 0;
    // Takes the item out of the world; nothing for null.
    virtual void Remove(ItemInstance* item) = 0;
    // The held item takes the matrices of the two item-hand bones.
    virtual void HoldInHands(ItemInstance*, const Matrix&, const Matrix&) {}

    // An item that can be picked up lies near the point: within 5 in height and 10 on the
    // ground.
    virtual bool IsItemNear(const Vec3& /*point*/) const { return false; }
    // The nearest item that can be picked up near the point, now held by the wrestler; or null.
    virtual ItemInstance* PickUpNearest(const Vec3&, WrestlerSlot&, Skeleton*) { return nullptr; }
    virtual void Throw(ItemInstance*, const Vec3& /*from*/, const Vec3& /*to*/) {}
    // Set down at a point: on the ground when it is near, else falling.
    virtual void Drop(ItemInstance*, const Vec3&, float /*angle*/) {}
    // Let go: free at the point with the velocity and angle, and last in the item list.
    virtual void LetGo(ItemInstance*, const Vec3&, const Vec3& /*velocity*/, float /*angle*/) {}
    // A new item of the id at the point, or null.
    virtual ItemInstance* Spawn(uint8_t /*id*/, uint8_t /*state*/, const Vec3&,
                                const Vec3& /*velocity*/, float /*angle*/) {
        return nullptr;
    }
    // Items resting in the ring jump.
    virtual void Shake(float /*strength*/) {}
    virtual void PlaySound(ItemInstance*, int /*number*/) {}
    // 255 for null.
    virtual uint8_t ItemId(const ItemInstance*) const { return 255; }
    // Classes 2 and 3 are held in both hands.
    virtual uint8_t HoldClass(const ItemInstance*) const { return 0; }
    // The header's power byte: a strike with the item does three times it more damage.
    virtual uint8_t Power(const ItemInstance*) const { return 0; }
    // The header's hit value: the bleed chance of the item's hits.
    virtual uint8_t HitValue(const ItemInstance*) const { return 0; }
    // The header's mass byte, 1 to 255.
    virtual uint8_t Mass(const ItemInstance*) const { return 0; }
    // How the item is put on: 0 to 5 name the putting-on actions, any other value none.
    static constexpr uint8_t kNoHoldStyle = 255;
    virtual uint8_t HoldStyle(const ItemInstance*) const { return kNoHoldStyle; }

    // The item's attack nodes first and first + 1 in its own frame; answers how many it has.
    virtual int AttackNodes(const ItemInstance*, int /*first*/, Vec3 (&/*out*/)[2]) const {
        return 0;
    }
    // The items that hit records can wear, in list order.
    virtual void LooseItems(std::vector<LooseItem>& /*out*/) {}
    // The attack serial that last wore the item for an owner slot; 0 when none has.
    virtual int32_t WornBySerial(const ItemInstance*, int /*slot*/) const { return 0; }
    virtual void RememberWear(ItemInstance*, int /*slot*/, int32_t /*serial*/) {}
    // True when the item broke.
    virtual bool Wear(ItemInstance*, uint8_t /*amount*/) { return false; }
    // Every live item, in list order.
    virtual void ItemViews(std::vector<ItemView>& /*out*/) {}
    // Adds to the item's pending push; ignored while it flies from a throw.
    virtual void Push(ItemInstance*, const Vec3&) {}
    // The model a carried item of the id is drawn with, or null.
    virtual ModelData* CarriedModel(uint8_t /*id*/) { return nullptr; }

    // The rule marker of the item's header: 1 for an item whose use disqualifies.
    virtual uint8_t RuleMarker(const ItemInstance*) const { return 0; }

    // What the match states run of the items.
    virtual void LoadDefaultLayout() {}
    virtual void LoadRandomLayouts() {}
    virtual void Frame() {}
    virtual void Draw() {}
    virtual void DrawSecondPass() {}
    virtual void ShowAll() {}
    virtual void Release() {}
};

}  // namespace bex
