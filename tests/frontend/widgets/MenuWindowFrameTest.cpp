/*
 * Runs a window frame through opening, standing open and closing, and checks tick by tick which
 * parts are drawn, in what order and where. A recorded draw does not say which model it came from,
 * so the helpers recognise body, cap and tab by the width of their vertices and pair each with its
 * world matrix. A test opens a window by setting type and position and then resetting, and each
 * draw after that moves the frame's clock on by one tick while a slide runs. The sound rows played
 * are collected after each draw to pin down the tick on which an effect starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/MenuWindowTypes.h"
#include "game/GameContext.h"
#include "shell/ShellObjects.h"
#include "shell/sound/SeParamTable.h"
#include "support/BootedGame.h"
#include "support/DebugCapture.h"
#include "support/MenuWindowModels.h"

namespace bex {
namespace {

// Each cap sits just outside the body, so its centre is half the window's width plus 1.15 from the
// window's centre.
constexpr float kCapWidth = 2.3f;
constexpr int kOpeningRow = 51;
constexpr int kClosingRow = 52;

// One model drawn by the frame, told apart by the width of its panel.
struct Placed {
    // A draw whose width fits no known part stays unknown, which makes the comparison of part
    // lists fail instead of passing unnoticed.
    enum Part { kBody, kCap, kTab, kUnknown } part = kUnknown;
    Matrix world;
    // The fourth row of the matrix holds the translation.
    float X() const { return world(3, 0); }
    float Y() const { return world(3, 1); }
    float Z() const { return world(3, 2); }
    float ScaleX() const { return world(0, 0); }
};

// Measures the x extent in the model's own space, before the world matrix, so a body that is still
// scaled down to nothing is recognised all the same. It relies on x being the first float of each
// vertex and on a stride above zero. Without vertices the result is hugely negative and matches no
// part.
float PanelWidth(const RecordedDraw& draw) {
    float low = 1e9f, high = -1e9f;
    for (size_t at = 0; at + sizeof(float) <= draw.vertices.size(); at += draw.stride) {
        float x = 0;
        std::memcpy(&x, &draw.vertices[at], sizeof x);
        low = std::min(low, x);
        high = std::max(high, x);
    }
    return high - low;
}

class MenuWindowFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(models.AllLoaded()) << "the sample's window models";
        booted.Game().frame.delta = 1.0f;
        Shell().sound.LoadSoundGroup(kGroupAll);
        frame.modelLookup = test::MenuWindowModels::Lookup;
    }
    // Reset comes last and brings the clock to 0 and the matrices to zero scale, so a window
    // opened earlier in the same test leaves no trace. Type and position survive it.
    void Open(uint8_t type, float x, float y) {
        frame.SetType(type);
        frame.SetPosition(x, y);
        frame.Reset();
    }
    // What one draw operation placed, in drawing order.
    std::vector<Placed> Run(void (MenuWindowFrame::*draw)()) {
        const size_t mark = booted.Device().Draws().size();
        (frame.*draw)();
        // Looked up by the type the frame really has, so a refused type is still judged by the row
        // in force.
        const MenuWindowType& row = kMenuWindowTypes[frame.type];
        // A type without a tab gets -1, a width that no draw can have.
        const float tabWidth = row.tabModel ? (row.tabSlot == 40 ? 20.0f : 10.0f) : -1.0f;
        std::vector<Placed> placed;
        const std::vector<RecordedDraw>& draws = booted.Device().Draws();
        for (size_t i = mark; i < draws.size(); ++i) {
            const float width = PanelWidth(draws[i]);
            Placed p;
            p.world = draws[i].world;
            if (std::abs(width - row.width) < 1e-3f) p.part = Placed::kBody;
            if (std::abs(width - kCapWidth) < 1e-3f) p.part = Placed::kCap;
            if (std::abs(width - tabWidth) < 1e-3f) p.part = Placed::kTab;
            placed.push_back(p);
        }
        return placed;
    }
    static std::vector<Placed::Part> Parts(const std::vector<Placed>& placed) {
        std::vector<Placed::Part> parts;
        for (const Placed& p : placed)
            parts.push_back(p.part);
        return parts;
    }
    // Returns the first match, or null if there is none. The pointer leads into the given list and
    // is valid only as long as that list is; callers check the parts first and then dereference
    // it.
    static const Placed* Find(const std::vector<Placed>& placed, Placed::Part part) {
        for (const Placed& p : placed)
            if (p.part == part) return &p;
        return nullptr;
    }

    test::BootedGame booted;
    test::MenuWindowModels models;
    MenuWindowFrame frame;
};

using P = Placed::Part;

// The clock runs to 40 in three stages: the caps slide in until 20, the body unrolls from 20 to
// 30, and the tab rises from 30 to 40. The ticks past 40 check that everything then stands still.
TEST_F(MenuWindowFrameTest, OpeningSlidesTheCapsInUnrollsTheBodyAndRaisesTheTab) {
    constexpr float x = 2.0f, y = -3.0f, w = 21.5f;
    Open(11, x, y);
    // Drops any rows played so far, so the first check sees only what the opening plays.
    booted.TakePlayedRows();
    for (int tick = 0; tick <= 45; ++tick) {
        const std::vector<Placed> placed = Run(&MenuWindowFrame::DrawOpening);
        const std::string at = "clock " + std::to_string(std::min(tick, 40));
        const std::vector<int> rows = booted.TakePlayedRows();
        // The opening sound belongs to the second draw, not the first, and is played once.
        EXPECT_EQ(rows, tick == 1 ? std::vector<int>{kOpeningRow} : std::vector<int>{}) << at;

        std::vector<P> parts;
        if (tick > 30) parts.push_back(P::kTab);
        parts.insert(parts.end(), {P::kCap, P::kCap});
        if (tick >= 20) parts.push_back(P::kBody);
        ASSERT_EQ(Parts(placed), parts) << at;

        // The tab is drawn before the caps, so it shifts their index by one once it appears.
        const size_t firstCap = tick > 30 ? 1 : 0;
        const float capsCentre = (placed[firstCap].X() + placed[firstCap + 1].X()) / 2.0f;
        // The caps travel as a pair: 21.5 + 2.3 = 23.8 apart on every tick.
        EXPECT_FLOAT_EQ(placed[firstCap + 1].X() - placed[firstCap].X(), w + kCapWidth) << at;
        // The starting place does not depend on x: 10.75 + 30 puts the centre at -40.75.
        if (tick == 0) {
            EXPECT_NEAR(capsCentre, -(w / 2.0f + 30.0f), 1e-4f) << "off to the left";
        }
        if (tick == 19) {
            EXPECT_LT(capsCentre, x - 0.01f) << "still arriving";
        }
        if (tick >= 20) {
            EXPECT_FLOAT_EQ(capsCentre, x) << at;
        }
        EXPECT_FLOAT_EQ(placed[firstCap].Z(), -59.5f);

        // The body is already drawn at this tick, though with no width yet.
        if (tick == 20) {
            EXPECT_FLOAT_EQ(Find(placed, P::kBody)->ScaleX(), 0.0f);
        }
        // The left edge stays put while the body grows. At half scale the centre is 2 - 5.375 =
        // -3.375 and the half width 5.375, so the edge is at -8.75, the same as for the full body.
        if (tick == 25) {
            Matrix m;
            frame.GetMatrix(m);
            EXPECT_FLOAT_EQ(m(0, 0), 0.5f) << "half unrolled";
            EXPECT_FLOAT_EQ(m(3, 0), x - 0.25f * w);
            EXPECT_EQ(m, Find(placed, P::kBody)->world);
        }
        if (tick >= 30) {
            EXPECT_EQ(Find(placed, P::kBody)->world, Matrix::Translation(x, y, -60)) << at;
        }
        if (tick == 35) {
            EXPECT_FLOAT_EQ(placed[0].Y(), y + 6.0f) << "the tab rising";
        }
        if (tick >= 40) {
            EXPECT_EQ(placed[0].world, Matrix::Translation(x, y + 6.75f, -59)) << at;
        }
    }
    EXPECT_EQ(frame.clock, 40.0f);
}

// The tab is gone from tick 20, the body from 25 and the caps from 30, after which nothing is
// drawn. The left cap first folds onto the right one, and then both leave together to the right.
TEST_F(MenuWindowFrameTest, ClosingFoldsTheCapsRightAndSlidesTheBodyAndTabLeft) {
    constexpr float x = 2.0f, y = -3.0f, w = 21.5f;
    Open(11, x, y);
    frame.Draw();
    // Closing counts from clock 0 as well, so the clock must be reset after the open window was
    // drawn.
    frame.Reset();
    booted.TakePlayedRows();
    const int textures = booted.Device().LiveTextures();
    const int buffers = booted.Device().LiveVertexBuffers();
    for (int tick = 0; tick <= 34; ++tick) {
        const std::vector<Placed> placed = Run(&MenuWindowFrame::DrawClosing);
        const std::string at = "clock " + std::to_string(std::min(tick, 30));
        const std::vector<int> rows = booted.TakePlayedRows();
        // Unlike the opening sound, this one comes with the very first draw.
        EXPECT_EQ(rows, tick == 0 ? std::vector<int>{kClosingRow} : std::vector<int>{}) << at;

        std::vector<P> parts;
        if (tick < 20) parts.push_back(P::kTab);
        if (tick < 30) parts.insert(parts.end(), {P::kCap, P::kCap});
        if (tick < 25) parts.push_back(P::kBody);
        ASSERT_EQ(Parts(placed), parts) << at;
        // Nothing is drawn any more, so there are no caps to index.
        if (tick >= 30) continue;

        const size_t firstCap = tick < 20 ? 1 : 0;
        const float left = placed[firstCap].X(), right = placed[firstCap + 1].X();
        if (tick == 0) {
            EXPECT_FLOAT_EQ(left, x - w / 2 - 1.15f) << "at rest";
            EXPECT_EQ(Find(placed, P::kBody)->world, Matrix::Translation(x, y, -60));
            EXPECT_EQ(placed[0].world, Matrix::Translation(x, y + 6.75f, -59));
        }
        if (tick < 20) {
            EXPECT_FLOAT_EQ(right, x + w / 2 + 1.15f) << "the right cap waits";
        }
        if (tick == 10) {
            // The factor is 1 minus the square root of one half. The whole way is 10.75 + 2 + 30 =
            // 42.75, so at tick 10 the body has moved about 12.52 to the left and stands near
            // -10.52.
            EXPECT_NEAR(Find(placed, P::kBody)->X(), x - 0.29289f * (w / 2 + x + 30), 1e-3f);
            EXPECT_FLOAT_EQ(placed[0].X(), Find(placed, P::kBody)->X()) << "tab and body together";
        }
        if (tick == 20) {
            // The left cap has crossed the whole width of the window and now stands at 11.6, one
            // cap width from the right cap at 13.9.
            EXPECT_NEAR(left, x + w / 2 - 1.15f, 1e-4f) << "folded onto the right cap";
            EXPECT_NEAR(right, x + w / 2 + 1.15f, 1e-4f);
        }
        if (tick == 29) {
            // Nine of the ten ticks from 20 to 30 have passed: (30 - 2 - 10.75) * 0.9 = 15.525,
            // which puts the right cap at 29.425.
            const float f = (30 - x - w / 2) * 0.9f;
            EXPECT_NEAR(right, x + f + w / 2 + 1.15f, 1e-4f);
            EXPECT_NEAR(left, right - kCapWidth, 1e-4f);
        }
    }
    EXPECT_EQ(frame.clock, 30.0f);
    // Both counts were taken before the loop, so drawing a whole closing leaves no texture or
    // buffer behind.
    EXPECT_EQ(booted.Device().LiveTextures(), textures);
    EXPECT_EQ(booted.Device().LiveVertexBuffers(), buffers);
}

TEST_F(MenuWindowFrameTest, AnOpenWindowStandsWhereItsTypeSays) {
    struct Case {
        uint8_t type;
        float capOffset;  // from the centre
        // Caps and body may differ in depth, by 0.5 for types 0 and 12 and 0.2 for type 14, or be
        // level, as for 13 and 15.
        float capZ;
        float bodyZ;
        bool tab;
    };
    const Case cases[] = {
        {0, 8.15f, -59.5f, -60, false},
        {13, 4.025f, -80, -80, false},
        // Pulled 0.75 towards the centre.
        {14, 1.4f, -79.8f, -80, false},
        {15, 16.65f, -60, -60, false},
        {12, 16.65f, -59.5f, -60, true},
    };
    constexpr float x = 1.0f, y = 2.0f;
    for (const Case& c : cases) {
        Open(c.type, x, y);
        const std::vector<Placed> placed = Run(&MenuWindowFrame::Draw);
        const std::string what = "type " + std::to_string(c.type);
        std::vector<P> parts = {P::kCap, P::kCap, P::kBody};
        if (c.tab) parts.insert(parts.begin(), P::kTab);
        ASSERT_EQ(Parts(placed), parts) << what;
        const size_t cap = c.tab ? 1 : 0;
        EXPECT_NEAR(placed[cap].X(), x - c.capOffset, 1e-5f) << what;
        EXPECT_NEAR(placed[cap + 1].X(), x + c.capOffset, 1e-5f) << what;
        EXPECT_FLOAT_EQ(placed[cap].Z(), c.capZ) << what;
        EXPECT_FLOAT_EQ(placed[cap + 1].Y(), y) << what;
        Matrix m;
        frame.GetMatrix(m);
        EXPECT_EQ(m, Matrix::Translation(x, y, c.bodyZ)) << what;
        if (c.tab) {
            frame.GetTabMatrix(m);
            // The tab of type 12 stands 0.35 higher than that of type 11: here 2 + 6.75 + 0.35 =
            // 9.1.
            EXPECT_EQ(m, Matrix::Translation(x, y + 6.75f + 0.35f, -59)) << what;
            EXPECT_EQ(placed[0].world, frame.tabMatrix) << what;
        }
    }
    const RenderDevice& device = booted.Device();
    EXPECT_EQ(device.GetRenderState(RenderState::Lighting), 0u) << "put back after drawing";
    EXPECT_EQ(device.GetRenderState(RenderState::ZEnable), 0u);
    EXPECT_EQ(device.GetRenderState(RenderState::ZWriteEnable), 0u);
    EXPECT_EQ(device.GetRenderState(RenderState::SpecularEnable), 0u);
    EXPECT_EQ(device.GetRenderState(RenderState::LocalViewer), 1u);
    EXPECT_EQ(device.GetRenderState(RenderState::NormalizeNormals), 0u);
}

// The sample's panels stand at their window's width once loaded, whatever the load scale.
TEST_F(MenuWindowFrameTest, EveryTypeDrawsItsOwnModels) {
    for (int type = 0; type < kMenuWindowTypeCount; ++type) {
        Open(static_cast<uint8_t>(type), 0, 0);
        // The body is recognised by the width in the table, so a frame that drew another type's
        // body would show up below as an unknown part.
        EXPECT_EQ(frame.width, kMenuWindowTypes[static_cast<size_t>(type)].width);
        std::vector<P> parts = {P::kCap, P::kCap, P::kBody};
        if (type == 11 || type == 12) parts.insert(parts.begin(), P::kTab);
        EXPECT_EQ(Parts(Run(&MenuWindowFrame::Draw)), parts) << "type " << type;
    }
}

TEST_F(MenuWindowFrameTest, ResetPlacesNothingUntilTheNextDraw) {
    Open(12, 0, 0);
    frame.Draw();
    frame.Reset();
    Matrix m;
    frame.GetMatrix(m);
    EXPECT_EQ(m, Matrix::Scaling(0, 0, 0));
    EXPECT_EQ(frame.tabMatrix, Matrix::Scaling(0, 0, 0));
    EXPECT_EQ(frame.clock, 0.0f);
    // The previous clock is put below the clock and not equal to it, so a fresh window already has
    // a step behind it.
    EXPECT_EQ(frame.previousClock, -0.5f);
}

TEST_F(MenuWindowFrameTest, ATypeOutsideTheTableIsRefusedAndTheOldOneDrawn) {
    Open(11, 0, 0);
    for (int bad : {20, 255}) {
        // A new capture on each pass, so every refusal must write exactly one line of its own.
        test::DebugCapture debug;
        frame.SetType(static_cast<uint8_t>(bad));
        EXPECT_EQ(frame.type, 11) << bad;
        EXPECT_EQ(frame.width, 21.5f) << bad;
        ASSERT_EQ(debug.lines.size(), 1u) << bad;
        EXPECT_TRUE(debug.Mentions("MenuWindowFrame")) << debug.lines[0];
    }
    EXPECT_EQ(Parts(Run(&MenuWindowFrame::Draw)),
              (std::vector<P>{P::kTab, P::kCap, P::kCap, P::kBody}));
}

// A model that did not load is left out; the others and the matrices are as ever.
ModelData* WithoutCaps(int slot) {
    // Both caps come from the same slot, so refusing this one removes the pair and leaves tab and
    // body.
    return slot == kMenuWindowTypes[11].endSlot ? nullptr : test::MenuWindowModels::Lookup(slot);
}

TEST_F(MenuWindowFrameTest, AModelThatDidNotLoadDrawsNothing) {
    frame.modelLookup = WithoutCaps;
    Open(11, 0, 0);
    EXPECT_EQ(Parts(Run(&MenuWindowFrame::Draw)), (std::vector<P>{P::kTab, P::kBody}));
    Matrix m;
    frame.GetMatrix(m);
    // The body's matrix is still the one of a window standing open at the origin, so contents
    // placed by it do not depend on the caps.
    EXPECT_EQ(m, Matrix::Translation(0, 0, -60));
}

}  // namespace
}  // namespace bex
