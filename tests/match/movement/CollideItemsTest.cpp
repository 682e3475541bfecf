#include <gtest/gtest.h>

#include <array>

#include "match/movement/MovementFixture.h"

namespace bex::test {
namespace {

constexpr uint32_t kTouchedWall = 0x10;

ItemInstance* Stub(std::array<int, 4>& stubs, int n) {
    return reinterpret_cast<ItemInstance*>(&stubs[n]);
}

ItemHands::ItemView Box(ItemInstance* item, Vec3 at, uint8_t state, uint8_t flags) {
    ItemHands::ItemView view;
    view.item = item;
    view.position = at;
    view.state = state;
    view.headerFlags = flags;
    view.shape = 0xA0;
    view.radius1 = 2.0f;
    view.radius2 = 3.0f;
    view.mass = 0;
    return view;
}

TEST(CollideItems, TouchingItemsThatTakePartCorrectTheDeltaAndPushTheMovableOnes) {
    MovementFixture m;
    ListedItems items;
    // Addresses the items are known by; nothing reads them.
    std::array<int, 4> stubs{};
    m.f.Match().itemHands = &items;
    // The wrestler stands 0.5 into each box's near edge: x from the right, z from the front.
    items.views = {
        Box(Stub(stubs, 0), {-4, 12, 0}, 1, 0x07),  // held
        Box(Stub(stubs, 1), {-4, 12, 0}, 0, 0x06),  // free, but collides only when flying
        Box(Stub(stubs, 2), {-4, 12, 0}, 0, 0x05),  // free and movable
        Box(Stub(stubs, 3), {0, 12, 5}, 2, 0x02),   // flying, fixed
    };
    WrestlerSlot& s = m.Stand(0, {0, 12, 0});
    m.Slots().CollideItems(0);
    m.f.Match().itemHands = nullptr;
    EXPECT_NEAR(s.moveDelta.x, 0.25f, 1e-5f);
    EXPECT_NEAR(s.moveDelta.z, -0.25f, 1e-5f);
    EXPECT_TRUE(m.Status(0).flags2 & kTouchedWall);
    ASSERT_EQ(items.pushes.size(), 1u);
    EXPECT_EQ(items.pushes[0].item, Stub(stubs, 2));
    EXPECT_NEAR(items.pushes[0].push.x, -0.25f, 1e-5f);
}

}  // namespace
}  // namespace bex::test
