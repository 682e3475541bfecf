#include <gtest/gtest.h>

#include <vector>

#include "GlGame.h"
#include "GoldenImages.h"
#include "ItemFileWriters.h"
#include "arena/ArenaObjects.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

// The sample install booted on the real GL device to the front end, its items reflecting the
// ring's sphere map, seen from outside the ring's corner toward the chair and the box of the
// default layout (the chair at (40, 0, 40), the box at (0, 0, 60)).
class GlItems : public GlFrontEnd {
protected:
    void SetUp() override {
        GlFrontEnd::SetUp();
        ASSERT_EQ(g_.items.HeaderCount(), datakit::kSampleItemCount);
        ASSERT_NE(g_.ring.sphereMap, nullptr);
        g_.models.environmentTexture = g_.ring.sphereMap;
    }
    void TearDown() override {
        g_.items.Release();
        g_.models.environmentTexture = nullptr;
        GlFrontEnd::TearDown();
    }

    // The ring and the hall, then the items and their shadows, in the match's order.
    std::vector<uint32_t> DrawItems() {
        AimFrom({110, 60, 10}, {20, 0, 55});
        g_.graphics.Clear(0xFF000000u, 1.0f, 0);
        g_.graphics.BeginScene();
        g_.ring.Draw();
        g_.hall.Draw();
        g_.items.Draw();
        g_.items.DrawSecondPass();
        g_.ring.DrawModels();
        g_.graphics.EndScene();
        return ReadBackBuffer(g_);
    }
};

// The layout's chair and box at rest, and item 32 four ticks after a throw, still in the air.
TEST_F(GlItems, ARestingChairABoxAndAThrownItemInFlightWithTheirShadows) {
    ASSERT_TRUE(g_.items.LoadDefaultLayoutFile());
    ItemInstance* thrown = g_.items.Spawn(32, ItemInstance::kHeld, {}, {}, 0.0f, true);
    ASSERT_NE(thrown, nullptr);
    thrown->Throw({40, 12, 62}, {20, 12, 80});
    for (int tick = 0; tick < 4; ++tick)
        g_.items.Frame();
    EXPECT_EQ(thrown->state, ItemInstance::kFree);
    EXPECT_GT(thrown->position.y, thrown->groundHeight + 1.0f) << "still in the air";
    ExpectGolden("items_rest_box_thrown", DrawItems());
}

// Kind 0 breaks from look 0 toward look 1 by 0.4 a tick: two ticks in, 0.8 of the way. Item 21
// is one of the sample's kind-0 items with the chair's model.
TEST_F(GlItems, TheChairTwoTicksIntoItsBreak) {
    ItemInstance* chair = g_.items.Spawn(21, ItemInstance::kFree, {40, 0, 40}, {}, 0.6f, true);
    ASSERT_NE(chair, nullptr);
    ASSERT_EQ(chair->header->kind, 0);
    chair->SetState(ItemInstance::kBreaking);
    g_.items.Frame();
    g_.items.Frame();
    EXPECT_EQ(chair->parts[0].frameB, 1);
    EXPECT_NEAR(chair->parts[0].progress, 0.8f, 1e-5f);
    ExpectGolden("item_chair_breaking", DrawItems());
}

// The layout's chair (kind 3) shows its broken look at once and is gone the tick after, so
// nothing may hold on to it across that tick.
TEST_F(GlItems, TheLayoutsChairBreaksAtOnceAndIsRemoved) {
    ItemInstance* chair =
        g_.items.Spawn(datakit::kSampleChairId, ItemInstance::kFree, {40, 0, 40}, {}, 0.6f, true);
    ASSERT_NE(chair, nullptr);
    ASSERT_EQ(chair->header->kind, 3);
    chair->SetState(ItemInstance::kBreaking);
    g_.items.Frame();
    ASSERT_EQ(g_.items.Head(), chair);
    EXPECT_EQ(chair->parts[0].frameA, 3);
    EXPECT_EQ(chair->parts[0].progress, 1.0f);
    g_.items.Frame();
    for (const ItemInstance* item = g_.items.Head(); item; item = item->next) {
        EXPECT_NE(item, chair);
    }
    EXPECT_EQ(g_.items.InstanceCount(), 0) << "a broken chair leaves no debris";
}

}  // namespace
}  // namespace bex::test
