#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "arena/items/ItemHeader.h"
#include "arena/items/ItemInstance.h"
#include "common/Vector.h"
#include "match/wrestlers/ItemHands.h"

namespace bex {

class RenderDevice;

// The arena's items: the headers loaded at start-up, the layouts and random boxes placed for a
// match, and the live items in one list, newest first.
class ItemManager : public ItemHands {
public:
    static constexpr uint8_t kNoHeader = 255;
    // Ids 255 and above would meet the "none" index and overflow the 256-bit masks.
    static constexpr int kMaxHeaders = 255;
    static constexpr int kMaxItems = 64;
    static constexpr size_t kMaskBytes = 64;
    static constexpr size_t kUnlockedOffset = 32;
    static constexpr const char* kHeaderFolder = "RuvexFiles\\ITH\\";
    static constexpr const char* kLayoutFolder = "RuvexFiles\\Layout\\";
    static constexpr const char* kBoxFolder = "RuvexFiles\\BSH\\";
    static constexpr const char* kModelFolder = "Ruvex\\Item\\Model\\";
    static constexpr const char* kTextureFolder = "Ruvex\\item\\";
    static constexpr const char* kDefaultHeaders = "it0000.ith";
    static constexpr const char* kDefaultLayout = "layout.bsh";
    // Marked used and unlocked at every header load.
    static constexpr int32_t kDefaultIds[8] = {147, 148, 171, 172, 20, 32, 57, 58};
    static constexpr uint32_t kAmbient = 0xFF505050u;
    static constexpr uint32_t kRestoredAmbient = 0xFF404040u;
    // Half the ring square: items inside it shake when the ring is hit.
    static constexpr float kRingHalf = 33.4f;

    ItemManager() = default;
    ItemManager(const ItemManager&) = delete;
    ItemManager& operator=(const ItemManager&) = delete;
    ~ItemManager() override;

    // Headers and masks.
    bool LoadDefaultHeaders();
    bool LoadHeaders(const char* name);
    // 255 when no header has the id.
    uint8_t FindHeader(int32_t id) const;
    int HeaderCount() const { return static_cast<int>(headers_.size()); }
    ItemHeaderSlot* HeaderSlot(int index);
    bool MarkItemUsed(int32_t id);
    bool IsItemUsed(int32_t id) const;
    bool IsItemNew(int32_t id) const;
    bool UnlockItem(int32_t id);
    void CommitItemUnlocks();
    const std::array<uint8_t, kMaskBytes>& Masks() const { return masks_; }
    bool MaskDirty() const { return maskDirty_; }
    void ReleaseHeaders();

    // Layouts and boxes.
    void LoadDefaultLayout() override;
    void LoadRandomLayouts() override;
    bool LoadDefaultLayoutFile();
    bool LoadRandomLayoutFiles();
    bool LoadLayout(const char* name, bool visible);
    bool LoadBoxPlacement(const char* boxName, const Vec3& at, float angle, bool visible);
    // The random layout names of one load: "layoutN" or "layoutH", a letter A..D, 00..03.
    std::vector<std::string> RandomLayoutNames();

    // The live item list.
    ItemInstance* Spawn(int32_t id, uint8_t state, const Vec3& at, const Vec3& velocity,
                        float angle, bool visible);
    ItemInstance* SpawnAt(int headerIndex, uint8_t state, const Vec3& at, const Vec3& velocity,
                          float angle, bool visible);
    // Puts an item on the list's head; false (item deleted) at 64 counted items.
    ItemInstance* Link(std::unique_ptr<ItemInstance> item);
    ItemInstance* Head() const { return head_; }
    int InstanceCount() const { return instanceCount_; }
    // False when the item is not in the list.
    bool RemoveItem(ItemInstance* item);
    void MoveToEnd(ItemInstance* item);
    ItemInstance* FindNearestItem(const Vec3& p) const;
    ItemInstance* PickUpNearest(const Vec3& p, int slot, float holderScale, float handOffset);
    ItemInstance* GiveItem(int32_t id, float holderScale, float handOffset);
    void ShowAll() override;
    void ResetHeldMatrices();
    void Release() override;

    // Once per tick.
    void Frame() override;
    void UpdateItem(ItemInstance& item);
    static bool CollideItems(ItemInstance& a, ItemInstance& b);
    void AddPathHits(ItemInstance& item, const Vec3& displacement);
    void SpawnDebris(const std::array<ItemDebrisEntry, 4>& list, const Vec3& at, float angle,
                     float k1, float k2, float k3);
    void Shake(float strength) override;

    // Once per frame.
    void Draw() override;
    // The states the items draw with; the effect list's model draws with them too.
    static void DrawStates(RenderDevice& device);
    void DrawSecondPass() override;

    // What the wrestlers do with items.
    ItemInstance* GiveItem(uint8_t id, WrestlerSlot& wrestler, Skeleton* skeleton) override;
    void Remove(ItemInstance* item) override;
    void HoldInHands(ItemInstance* item, const Matrix& left, const Matrix& right) override;
    bool IsItemNear(const Vec3& point) const override;
    ItemInstance* PickUpNearest(const Vec3& at, WrestlerSlot& wrestler,
                                Skeleton* skeleton) override;
    void Throw(ItemInstance* item, const Vec3& from, const Vec3& to) override;
    void Drop(ItemInstance* item, const Vec3& at, float angle) override;
    void LetGo(ItemInstance* item, const Vec3& at, const Vec3& velocity, float angle) override;
    ItemInstance* Spawn(uint8_t id, uint8_t state, const Vec3& at, const Vec3& velocity,
                        float angle) override;
    void PlaySound(ItemInstance* item, int number) override;
    uint8_t ItemId(const ItemInstance* item) const override;
    uint8_t HoldClass(const ItemInstance* item) const override;
    uint8_t Power(const ItemInstance* item) const override;
    uint8_t HitValue(const ItemInstance* item) const override;
    uint8_t Mass(const ItemInstance* item) const override;
    uint8_t HoldStyle(const ItemInstance* item) const override;
    int AttackNodes(const ItemInstance* item, int first, Vec3 (&out)[2]) const override;
    void LooseItems(std::vector<LooseItem>& out) override;
    int32_t WornBySerial(const ItemInstance* item, int slot) const override;
    void RememberWear(ItemInstance* item, int slot, int32_t serial) override;
    bool Wear(ItemInstance* item, uint8_t amount) override;
    void ItemViews(std::vector<ItemView>& out) override;
    void Push(ItemInstance* item, const Vec3& push) override;
    ModelData* CarriedModel(uint8_t id) override;
    uint8_t RuleMarker(const ItemInstance* item) const override;

    // What the gauge display's locators read: how high over its rest the item's locator
    // floats (footprint size 2, never below 0) and whether the kind can be picked up.
    float LocatorHeight(const ItemInstance& item) const;
    bool CanPickUp(const ItemInstance& item) const;

private:
    // The header of the item: its used bit's index or 255.
    bool MaskBit(size_t offset, uint8_t index) const;
    void SetMaskBit(size_t offset, uint8_t index);
    void StoreMasks();
    void RefreshMasks();
    // A slot of the built-in box header for the model; one per distinct box model.
    ItemHeaderSlot& BoxSlot(const std::string& model);
    void DeleteAllItems();

    std::vector<ItemHeaderSlot> headers_;
    bool headersLoaded_ = false;
    std::vector<std::unique_ptr<ItemHeaderSlot>> boxSlots_;
    std::array<uint8_t, kMaskBytes> masks_{};
    bool maskDirty_ = false;
    int instanceCount_ = 0;
    ItemInstance* head_ = nullptr;
};

}  // namespace bex
