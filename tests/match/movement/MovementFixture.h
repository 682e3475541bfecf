#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "match/wrestlers/SlotFixture.h"

namespace bex::test {

// Slots filled by hand and stood at points, their body, foot and head points where a standing
// pose would put them (the lowest point is the position's height).
class MovementFixture {
public:
    WrestlerSlot& Stand(int slot, Vec3 at, float facing = 0.0f) {
        WrestlerSlot& s = f.Slots().slots[slot].status ? f.Slots().slots[slot] : f.Fill(slot);
        s.position = s.probePoint = at;
        s.facing = facing;
        s.facingSin = std::sin(facing);
        s.facingCos = std::cos(facing);
        FollowPosition(s);
        return s;
    }

    // What the next tick's pose would do: the points move with the position.
    static void FollowPosition(WrestlerSlot& s) {
        s.bodyPoint = s.position;
        s.leftFootPoint = s.rightFootPoint = s.position + Vec3{0.0f, 1.5f, 0.0f};
        s.headPoint = s.position + Vec3{0.0f, 17.0f, 0.0f};
    }

    // One tick's movement from a standstill, as the action dispatch starts it.
    void Tick(int slot) {
        Slots().slots[slot].moveDelta = {};
        Slots().MoveAndCollide(slot);
        FollowPosition(Slots().slots[slot]);
    }

    WrestlerSlots& Slots() { return f.Slots(); }
    WrestlerStatus& Status(int slot) { return *Slots().slots[slot].status; }

    SlotFixture f;
};

// Live items the test lists, and the pushes they were given.
class ListedItems : public ItemHands {
public:
    ItemInstance* GiveItem(uint8_t, WrestlerSlot&, Skeleton*) override { return nullptr; }
    void Remove(ItemInstance*) override {}
    void ItemViews(std::vector<ItemView>& out) override {
        out.insert(out.end(), views.begin(), views.end());
    }
    void Push(ItemInstance* item, const Vec3& push) override { pushes.push_back({item, push}); }

    struct Pushed {
        ItemInstance* item;
        Vec3 push;
    };
    std::vector<ItemView> views;
    std::vector<Pushed> pushes;
};

}  // namespace bex::test
