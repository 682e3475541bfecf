/*
 * Sets the pause menu's state by hand, draws the overlay once and checks the positions, sizes and
 * colours that reached the device. Draw marks the end of the recorded list first, so the finders
 * look only at the newest overlay. Panel quads are found by the texture coordinates of their first
 * vertex, which stay the same while the panel slides; the dim layer is found by its vertex size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "PauseMenuFileWriters.h"
#include "arena/hud/PauseMenuWorld.h"

namespace bex::test {
namespace {

// Recorded bytes are copied straight into this, so its order and its 28 bytes must match the
// vertices the panel draws with.
struct Vertex {
    float x, y, z, rhw;
    uint32_t colour;
    float u, v;
};

class PauseMenuDraw : public PauseMenuWorld {
protected:
    // Draws the overlay once; the recorded draws of the panel's quad (known by its texture
    // coordinates in the sample layout), each as its four vertices.
    void Draw() {
        mark_ = booted.Device().Draws().size();
        Menu().DrawOverlay();
    }
    std::vector<std::vector<Vertex>> QuadDraws(uint32_t quad) {
        const datakit::V28Row first = datakit::PauseMenuRows().at(quad);
        std::vector<std::vector<Vertex>> found;
        const auto& draws = booted.Device().Draws();
        for (size_t i = mark_; i < draws.size(); ++i) {
            if (draws[i].stride != sizeof(Vertex) || draws[i].vertices.size() != 4 * sizeof(Vertex))
                continue;
            std::vector<Vertex> v(4);
            std::memcpy(v.data(), draws[i].vertices.data(), 4 * sizeof(Vertex));
            if (v[0].u == first.u && v[0].v == first.v) found.push_back(v);
        }
        return found;
    }
    uint32_t DimAlpha() {
        const auto& draws = booted.Device().Draws();
        for (size_t i = mark_; i < draws.size(); ++i) {
            // Twenty bytes make 16 of position followed by the colour, which is why it is read at
            // offset 16.
            if (draws[i].stride != 20) continue;
            uint32_t colour = 0;
            std::memcpy(&colour, draws[i].vertices.data() + 16, 4);
            return colour >> 24;
        }
        ADD_FAILURE() << "no dim layer";
        return 0;
    }

private:
    size_t mark_ = 0;
};

TEST_F(PauseMenuDraw, NothingIsDrawnWhileClosed) {
    Draw();
    EXPECT_TRUE(QuadDraws(0).empty());
}

TEST_F(PauseMenuDraw, TheDimLayerDarkensOverTheLastTicksBeforeAResult) {
    struct Case {
        int32_t result, countdown;
        uint32_t alpha;
    };
    // Without a result the layer stays at 127. With one it darkens below a countdown of 10, about
    // 13 a tick: 9 gives 139, 5 gives 191 and 0 gives 255.
    for (const Case c :
         {Case{0, 5, 127}, Case{1, 12, 127}, Case{1, 9, 139}, Case{2, 5, 191}, Case{1, 0, 255}}) {
        SCOPED_TRACE(c.countdown);
        Menu().open = 1;
        Menu().state = PauseMenu::kClosing;
        Menu().result = c.result;
        Menu().countdown = c.countdown;
        Draw();
        EXPECT_EQ(DimAlpha(), c.alpha);
    }
}

TEST_F(PauseMenuDraw, ThePanelSlidesScalesAndFadesByStateAndCountdown) {
    // 0.0785 * 20 is nearly a quarter turn, so h runs from 0 at countdown 30 to about 1 at 10; at
    // 25 it is about 0.076, a shift of 49 for the base.
    const auto h = [](float c) { return 1.0f - std::cos(0.0785f * (30.0f - c)); };
    const float opening25 = -174.0f * (1.0f - std::sin(0.0785f * 5.0f));
    struct Case {
        int32_t state, countdown;
        float baseLeft, baseRight, leftCap, rightCap;
        uint32_t alpha;
    };
    // At opening 5 the base is 140 wide, half its resting 280; at closing 25 it keeps the full
    // width and only slides and fades.
    const Case cases[] = {
        {PauseMenu::kOpening, 25, 0, 0, opening25 + 158, opening25 + 464, 0},
        {PauseMenu::kOpening, 5, 178, 318, 158, 464, 127},
        {PauseMenu::kClosing, 25, 180 - 640 * h(25), 460 - 640 * h(25), 288 * h(25) + 158, 464,
         127},
        {PauseMenu::kClosing, 5, -460, -180, 556, 574, 0},
        {PauseMenu::kIdle, 0, 180, 460, 158, 464, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " countdown " << c.countdown);
        Menu().open = 1;
        Menu().state = c.state;
        Menu().countdown = c.countdown;
        Draw();
        const auto base = QuadDraws(0);
        ASSERT_EQ(base.size(), 1u);
        EXPECT_FLOAT_EQ(base[0][0].x, c.baseLeft);
        EXPECT_FLOAT_EQ(base[0][1].x, c.baseRight);
        EXPECT_EQ(base[0][0].colour >> 24, c.alpha);
        const auto left = QuadDraws(40), right = QuadDraws(44);
        ASSERT_EQ(left.size(), 6u) << "six cap rows without the give-up row";
        ASSERT_EQ(right.size(), 6u);
        EXPECT_FLOAT_EQ(left[0][0].x, c.leftCap);
        EXPECT_FLOAT_EQ(right[0][0].x, c.rightCap);
    }
}

TEST_F(PauseMenuDraw, SwitchLabelsShowTheBitAndTheCursorFollowsItsRow) {
    Menu().open = 1;
    Menu().kind = PauseMenu::kHasGiveUp;
    // Has to follow the choice of kind, since the give-up row makes seven cap rows instead of six.
    Menu().SetupRows();
    Menu().cursor = 2;
    Rules().displayFlags = 0x2;  // only the gauge bar on
    Draw();
    const auto on = QuadDraws(104), off = QuadDraws(108);
    ASSERT_EQ(on.size(), 5u);
    ASSERT_EQ(off.size(), 5u);
    EXPECT_FLOAT_EQ(on[0][2].y - on[0][0].y, 16.0f) << "the set switch's on label is large";
    EXPECT_EQ(on[0][0].colour, 0xFFFFFFFFu);
    EXPECT_EQ(off[0][0].colour, 0xFF7F7F7Fu);
    EXPECT_FLOAT_EQ(on[1][2].y, 266.0f) << "second switch, one row lower with the give-up row";
    EXPECT_EQ(on[1][0].colour, 0xFF7F7F7Fu);
    EXPECT_EQ(off[1][0].colour, 0xFFFFFFFFu);
    EXPECT_EQ(QuadDraws(40).size(), 7u);
    const auto cursor = QuadDraws(152);
    ASSERT_EQ(cursor.size(), 1u);
    // Row 2 lies two rows of 24 below the first.
    EXPECT_FLOAT_EQ(cursor[0][0].y, 159.0f + 48.0f);
}

}  // namespace
}  // namespace bex::test
