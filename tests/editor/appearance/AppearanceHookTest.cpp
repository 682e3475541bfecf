/*
 * Sets the page's clock by hand, calls AppearanceHook once and checks what that call did: the
 * arrow quads it drew, or the clock and kind it left in the under bar. No frame runs between
 * setting the clock and the check, so a table row stands for one instant of a page opening or
 * closing. The fade times depend on the item and the tab, so the same clock value can expect
 * different results.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "editor/appearance/AppearanceCategory.h"
#include "editor/appearance/AppearanceFixture.h"
#include "frontend/draw/ScreenQuads.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "support/DrawsDuring.h"

namespace bex::test {
namespace {

class AppearanceHookTest : public AppearanceFixture {};

uint32_t AlphaByte(const RecordedDraw& d) {
    MenuQuadVertex corner{};
    // Data too short for one corner leaves the zeroed vertex, so the result is alpha 0.
    if (d.vertices.size() >= sizeof corner) std::memcpy(&corner, d.vertices.data(), sizeof corner);
    return corner.diffuse >> 24;
}

TEST_F(AppearanceHookTest, ThePageArrowsFadeOnThePageClockOfTheListsAndTheModelAndTextureTabs) {
    struct Case {
        uint8_t item;
        PartPageTab tab;
        float p;
        int alphaByte;  // -1: no arrows
    };
    // For item 22 the arrows are half in at 40 (127 is 255 / 2 rounded down), full at 60 and half
    // out at 80. Item 8 runs later, half in at 70 and half out at 95, and shows them on the Model
    // and Texture tabs but not on Scale or Colour.
    const Case cases[] = {
        {22, kModelTab, 34, -1},  {22, kModelTab, 40, 127},  {22, kModelTab, 60, 255},
        {22, kModelTab, 80, 127}, {22, kModelTab, 86, -1},   {1, kModelTab, 40, 127},
        {27, kModelTab, 76, 255}, {2, kModelTab, 40, -1},    {2, kModelTab, 60, -1},
        {8, kModelTab, 70, 127},  {8, kTextureTab, 80, 255}, {8, kTextureTab, 95, 127},
        {8, kModelTab, 60, -1},   {8, kScaleTab, 70, -1},    {8, kColourTab, 80, -1},
        {0, kModelTab, 60, -1},
    };
    T().Set(80);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "item " << int{c.item} << " tab " << int{c.tab} << " P " << c.p);
        E().Appearance().SetItem(c.item);
        E().Appearance().SetTab(c.tab);
        E().Appearance().AppearancePageClock().Set(c.p);
        const auto draws = DrawsDuring(W().Device(), [&] { E().Appearance().AppearanceHook(); });
        if (c.alphaByte < 0) {
            EXPECT_TRUE(draws.empty());
            continue;
        }
        ASSERT_EQ(draws.size(), 2u);
        EXPECT_EQ(static_cast<int>(AlphaByte(draws[0])), c.alphaByte);
    }
}

TEST_F(AppearanceHookTest, TheUnderBarsClockRestartsWhereTheArrowsFade) {
    MenuUnderBar& bar = *E().underBars[1];
    struct Case {
        uint8_t item;
        float p;
        bool restarted;
        uint8_t kind;
    };
    const Case cases[] = {{22, 35, true, 1}, {22, 77, true, 5}, {22, 60, false, 5},
                          {3, 65, true, 1},  {3, 92, true, 5},  {2, 35, false, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.item} << " at " << c.p);
        // Seeded with a clock other than 0 so that a restart shows; where none is expected, both
        // values must come through unchanged.
        bar.clock = 7.0f;
        bar.kind = 5;
        E().Appearance().SetItem(c.item);
        E().Appearance().SetTab(kModelTab);
        E().Appearance().AppearancePageClock().Set(c.p);
        E().Appearance().AppearanceHook();
        EXPECT_EQ(bar.clock == 0.0f, c.restarted);
        EXPECT_EQ(bar.kind, c.kind);
    }
}

}  // namespace
}  // namespace bex::test
