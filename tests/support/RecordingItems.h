/*
 * Stands in for the items and the ring that wrestlers act on. Actions are kept as ItemCall entries
 * in the order they came, and what the caller gets back is taken from public fields that the test
 * sets beforehand. Plain queries about an item leave no entry. The item hands and the ring each
 * keep their own list, so the order between an item call and a rope call cannot be read from them.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "match/wrestlers/ItemHands.h"
#include "match/wrestlers/RingRopes.h"

namespace bex::test {

// Stand-in live items for tests: each is an address the seams pass around and never read.
struct StubItems {
    // n must be 0 to 7. Different numbers give different addresses, and the addresses belong to
    // this object: a copy of it has other ones.
    ItemInstance* Item(int n) { return reinterpret_cast<ItemInstance*>(&storage[n]); }
    std::array<uint64_t, 8> storage{};
};

// One call through the item or ring seams.
struct ItemCall {
    // The defaults let a call name just the fields it uses, in this fixed order. A later field
    // needs the earlier ones filled, as in {"GiveItem", nullptr, {}, {}, 0.0f, id}.
    ItemCall(std::string op_, ItemInstance* item_ = nullptr, Vec3 a_ = {}, Vec3 b_ = {},
             float value_ = 0.0f, int number_ = 0)
        : op(std::move(op_)), item(item_), a(a_), b(b_), value(value_), number(number_) {}

    std::string op;
    ItemInstance* item = nullptr;
    Vec3 a{};
    Vec3 b{};
    // Its sense depends on op: an angle for Drop, LetGo and Spawn, a strength for Shake and
    // Bounce, a radius for PushRopes.
    float value = 0.0f;
    int number = 0;
};

// Item hands that record every call and answer what the test sets.
class RecordingItemHands : public ItemHands {
public:
    ItemInstance* GiveItem(uint8_t id, WrestlerSlot&, Skeleton*) override {
        calls.push_back({"GiveItem", nullptr, {}, {}, 0.0f, id});
        // The answer does not depend on the id, and it is null until the test sets it.
        return given;
    }
    void Remove(ItemInstance* item) override { calls.push_back({"Remove", item}); }
    void HoldInHands(ItemInstance* item, const Matrix&, const Matrix&) override {
        calls.push_back({"HoldInHands", item});
    }
    bool IsItemNear(const Vec3& point) const override {
        // The method is const, so the list it writes to has to be mutable. These queries stay out
        // of calls.
        nearQueries.push_back(point);
        return itemNear;
    }
    ItemInstance* PickUpNearest(const Vec3& at, WrestlerSlot&, Skeleton*) override {
        calls.push_back({"PickUpNearest", nullptr, at});
        return nearest;
    }
    void Throw(ItemInstance* item, const Vec3& from, const Vec3& to) override {
        calls.push_back({"Throw", item, from, to});
    }
    void Drop(ItemInstance* item, const Vec3& at, float angle) override {
        calls.push_back({"Drop", item, at, {}, angle});
    }
    void LetGo(ItemInstance* item, const Vec3& at, const Vec3& velocity, float angle) override {
        calls.push_back({"LetGo", item, at, velocity, angle});
    }
    ItemInstance* Spawn(uint8_t id, uint8_t state, const Vec3& at, const Vec3& velocity,
                        float angle) override {
        // Both bytes are packed into one number: id 7 with state 2 gives 7 * 256 + 2 = 1794.
        // Dividing by 256 gives the id back and the remainder is the state.
        calls.push_back({"Spawn", nullptr, at, velocity, angle, id * 256 + state});
        return spawned;
    }
    void Shake(float strength) override { calls.push_back({"Shake", nullptr, {}, {}, strength}); }
    void PlaySound(ItemInstance* item, int number) override {
        calls.push_back({"PlaySound", item, {}, {}, 0.0f, number});
    }
    // Whatever the item, the test's one value is the answer; no item gives 255, while the queries
    // below give 0 or kNoHoldStyle.
    uint8_t ItemId(const ItemInstance* item) const override { return item ? id : 255; }
    uint8_t HoldClass(const ItemInstance* item) const override { return item ? holdClass : 0; }
    uint8_t Power(const ItemInstance* item) const override { return item ? power : 0; }
    uint8_t HitValue(const ItemInstance* item) const override { return item ? hitValue : 0; }
    uint8_t Mass(const ItemInstance* item) const override { return item ? mass : 0; }
    uint8_t HoldStyle(const ItemInstance* item) const override {
        return item ? holdStyle : kNoHoldStyle;
    }
    int AttackNodes(const ItemInstance* item, int first, Vec3 (&out)[2]) const override {
        if (!item) return 0;
        int n = 0;
        // Copies up to two nodes from first on and returns how many there were. With three nodes,
        // first 2 fills out[0] alone and returns 1; first 3 returns 0 and leaves out untouched.
        for (int i = first; i < first + 2 && i < static_cast<int>(nodes.size()); ++i)
            out[n++] = nodes[i];
        return n;
    }
    void LooseItems(std::vector<LooseItem>& out) override {
        // Appends, so entries the caller already has in out stay in front.
        out.insert(out.end(), loose.begin(), loose.end());
    }
    int32_t WornBySerial(const ItemInstance*, int slot) const override {
        // The item is ignored, so all items share one set of six serials. A slot outside 0 to 5
        // reads as 0, and RememberWear drops a write to it.
        return slot >= 0 && slot < 6 ? wornBy[slot] : 0;
    }
    void RememberWear(ItemInstance*, int slot, int32_t serial) override {
        if (slot >= 0 && slot < 6) wornBy[slot] = serial;
    }
    bool Wear(ItemInstance* item, uint8_t amount) override {
        calls.push_back({"Wear", item, {}, {}, 0.0f, amount});
        // The amount is not added up; the item breaks exactly when the test says so.
        return wearBreaks;
    }
    ModelData* CarriedModel(uint8_t id) override {
        calls.push_back({"CarriedModel", nullptr, {}, {}, 0.0f, id});
        return carriedModel;
    }

    // The calls named op, in order.
    std::vector<ItemCall> Calls(const std::string& op) const {
        // The entries are copied out, so the result stays as it was when more calls come in.
        std::vector<ItemCall> out;
        for (const ItemCall& c : calls)
            if (c.op == op) out.push_back(c);
        return out;
    }

    std::vector<ItemCall> calls;
    ItemInstance* given = nullptr;
    ItemInstance* nearest = nullptr;
    ItemInstance* spawned = nullptr;
    uint8_t id = 7;
    uint8_t holdClass = 0;
    uint8_t power = 0;
    uint8_t hitValue = 0;
    uint8_t mass = 0;
    uint8_t holdStyle = kNoHoldStyle;
    bool itemNear = false;
    // The points IsItemNear was asked about.
    mutable std::vector<Vec3> nearQueries;
    bool wearBreaks = false;
    std::vector<Vec3> nodes;
    std::vector<LooseItem> loose;
    std::array<int32_t, 6> wornBy{};
    ModelData* carriedModel = nullptr;
};

// A ring that records how the wrestlers disturb it.
class RecordingRing : public RingRopes {
public:
    // The point goes into a and the radius into value.
    void PushRopes(float x, float y, float z, float radius) override {
        calls.push_back({"PushRopes", nullptr, {x, y, z}, {}, radius});
    }
    void Bounce(float strength) override { calls.push_back({"Bounce", nullptr, {}, {}, strength}); }
    void ShakeRopes(float strength) override {
        calls.push_back({"ShakeRopes", nullptr, {}, {}, strength});
    }
    std::vector<ItemCall> calls;
};

}  // namespace bex::test
