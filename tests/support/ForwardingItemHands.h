/*
 * Stands in front of another ItemHands and forwards each call to it, adding one thing: a callback
 * after the step made by Frame. Items are created, held, changed and released by the wrapped
 * object alone, so the pointers that pass through here stay its own. A driver sets onFrame, puts
 * this object where the game looks for its items, and is then called once per step.
 */
#pragma once
#include <functional>
#include <vector>

#include "match/wrestlers/ItemHands.h"

namespace bex::test {

// The arena's own items passed through unchanged, with a call after every tick's step, so that
// a driver counts its ticks on the live items as on the recorder.
class ForwardingItemHands : public ItemHands {
public:
    // The callback starts empty, so until onFrame is set the wrapper behaves exactly like the
    // wrapped object.
    explicit ForwardingItemHands(ItemHands& inner) : inner_(inner) {}

    // The pointer comes from the inner object and goes back to it in later calls such as Throw or
    // Remove, so no mapping between the two is needed.
    ItemInstance* GiveItem(uint8_t id, WrestlerSlot& wrestler, Skeleton* skeleton) override {
        return inner_.GiveItem(id, wrestler, skeleton);
    }
    void Remove(ItemInstance* item) override { inner_.Remove(item); }
    void HoldInHands(ItemInstance* item, const Matrix& left, const Matrix& right) override {
        inner_.HoldInHands(item, left, right);
    }
    bool IsItemNear(const Vec3& point) const override { return inner_.IsItemNear(point); }
    ItemInstance* PickUpNearest(const Vec3& at, WrestlerSlot& wrestler,
                                Skeleton* skeleton) override {
        return inner_.PickUpNearest(at, wrestler, skeleton);
    }
    void Throw(ItemInstance* item, const Vec3& from, const Vec3& to) override {
        inner_.Throw(item, from, to);
    }
    void Drop(ItemInstance* item, const Vec3& at, float angle) override {
        inner_.Drop(item, at, angle);
    }
    void LetGo(ItemInstance* item, const Vec3& at, const Vec3& velocity, float angle) override {
        inner_.LetGo(item, at, velocity, angle);
    }
    ItemInstance* Spawn(uint8_t id, uint8_t state, const Vec3& at, const Vec3& velocity,
                        float angle) override {
        return inner_.Spawn(id, state, at, velocity, angle);
    }
    void Shake(float strength) override { inner_.Shake(strength); }
    void PlaySound(ItemInstance* item, int number) override { inner_.PlaySound(item, number); }
    uint8_t ItemId(const ItemInstance* item) const override { return inner_.ItemId(item); }
    uint8_t HoldClass(const ItemInstance* item) const override { return inner_.HoldClass(item); }
    uint8_t Power(const ItemInstance* item) const override { return inner_.Power(item); }
    uint8_t HitValue(const ItemInstance* item) const override { return inner_.HitValue(item); }
    uint8_t Mass(const ItemInstance* item) const override { return inner_.Mass(item); }
    uint8_t HoldStyle(const ItemInstance* item) const override { return inner_.HoldStyle(item); }
    // The parameter is a reference to the caller's own array of two points, so whatever the inner
    // call writes lands there without a copy.
    int AttackNodes(const ItemInstance* item, int first, Vec3 (&out)[2]) const override {
        return inner_.AttackNodes(item, first, out);
    }
    void LooseItems(std::vector<LooseItem>& out) override { inner_.LooseItems(out); }
    int32_t WornBySerial(const ItemInstance* item, int slot) const override {
        return inner_.WornBySerial(item, slot);
    }
    void RememberWear(ItemInstance* item, int slot, int32_t serial) override {
        inner_.RememberWear(item, slot, serial);
    }
    bool Wear(ItemInstance* item, uint8_t amount) override { return inner_.Wear(item, amount); }
    void ItemViews(std::vector<ItemView>& out) override { inner_.ItemViews(out); }
    void Push(ItemInstance* item, const Vec3& push) override { inner_.Push(item, push); }
    ModelData* CarriedModel(uint8_t id) override { return inner_.CarriedModel(id); }
    uint8_t RuleMarker(const ItemInstance* item) const override { return inner_.RuleMarker(item); }

    void LoadDefaultLayout() override { inner_.LoadDefaultLayout(); }
    void LoadRandomLayouts() override { inner_.LoadRandomLayouts(); }
    void Frame() override {
        // The step runs first, so the callback sees the items as this tick left them.
        inner_.Frame();
        // Calling an empty std::function throws std::bad_function_call, hence the test.
        if (onFrame) onFrame();
    }
    // Drawing does not call onFrame: a frame that draws without stepping adds no tick.
    void Draw() override { inner_.Draw(); }
    void DrawSecondPass() override { inner_.DrawSecondPass(); }
    void ShowAll() override { inner_.ShowAll(); }
    void Release() override { inner_.Release(); }

    // Called after every tick's step.
    std::function<void()> onFrame;

private:
    // Not owned; the wrapped items must live at least as long as this wrapper.
    ItemHands& inner_;
};

}  // namespace bex::test
