/*
 * Each test runs a fresh RingMotionWorld for a number of ticks and reads back the ring's side and
 * under screens: clock, cell, blend and the current and previous rectangles. The clock grows by
 * the frame delta, and the cell and blend follow from it, so a test picks its moment by tick count
 * alone. Expected rectangles come from SideCell and UnderCell, which turn a column and row into
 * picture coordinates.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "arena/ring/RingMotionWorld.h"

namespace bex::test {
namespace {

void ExpectRect(const Ring::CellRect& got, const Ring::CellRect& want) {
    EXPECT_FLOAT_EQ(got.left, want.left);
    EXPECT_FLOAT_EQ(got.right, want.right);
    EXPECT_FLOAT_EQ(got.top, want.top);
    EXPECT_FLOAT_EQ(got.bottom, want.bottom);
}

// Side-screen cells are 1/21 x 3/16 of the picture, under-screen cells 1/8 x 1/4, each inset
// by half a texel.
Ring::CellRect SideCell(float column, float row) {
    return {0.046875f * column + 1.0f / 1024, 0.046875f * (column + 1) - 1.0f / 1024,
            0.1875f * row + 1.0f / 512, 0.1875f * (row + 1) - 1.0f / 512};
}

Ring::CellRect UnderCell(float column, float row) {
    return {0.125f * column + 1.0f / 512, 0.125f * (column + 1) - 1.0f / 512,
            0.25f * row + 1.0f / 256, 0.25f * (row + 1) - 1.0f / 256};
}

TEST(RingScreens, CellsAdvanceWithTheClockAcrossRowsOfThePicture) {
    struct Case {
        float delta;
        int frames;
        uint16_t side, under;
        float sideBlend, underBlend;
    };
    // A side cell lasts 2 clock units and an under cell 4, with the remainder as the blend: clock
    // 45 gives 45 / 2 = 22.5 and 45 / 4 = 11.25. The third case reaches clock 44 in half the
    // ticks, so it must match the first.
    const std::array<Case, 4> cases = {{
        {1, 44, 22, 11, 0.0f, 0.0f},
        {1, 45, 22, 11, 0.5f, 0.25f},
        {2, 22, 22, 11, 0.0f, 0.0f},
        {1, 38, 19, 9, 0.0f, 0.5f},
    }};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "delta " << c.delta << " frames " << c.frames);
        RingMotionWorld world;
        world.Game().frame.delta = c.delta;
        world.Ticks(c.frames);
        const Ring::ScreenAnimation& side = world.ring.sideScreen;
        const Ring::ScreenAnimation& under = world.ring.underScreen;
        EXPECT_EQ(side.cell, c.side);
        EXPECT_EQ(under.cell, c.under);
        EXPECT_FLOAT_EQ(side.blend, c.sideBlend);
        EXPECT_FLOAT_EQ(under.blend, c.underBlend);
        // The integer division has to drop the remainder before the row becomes a float: side cell
        // 22 is column 1, row 1, and under cell 11 is column 3, row 1.
        ExpectRect(side.current, SideCell(static_cast<float>(c.side % 21), c.side / 21));
        ExpectRect(under.current, UnderCell(static_cast<float>(c.under % 8), c.under / 8));
    }
}

TEST(RingScreens, CellTwentyTwoIsTheSecondCellOfTheSecondRow) {
    RingMotionWorld world;
    world.Ticks(44);
    const Ring::ScreenAnimation& side = world.ring.sideScreen;
    EXPECT_EQ(side.clock, 44.0f);
    EXPECT_EQ(side.cell, 22u);
    EXPECT_EQ(side.current.left, 0.046875f + 1.0f / 1024);
    EXPECT_EQ(side.current.top, 0.1875f + 1.0f / 512);
    EXPECT_EQ(side.previousCell, 21u);
    ExpectRect(side.previous, SideCell(0, 1));
}

TEST(RingScreens, RectanglesStayZeroUntilTheFirstCellChange) {
    RingMotionWorld world;
    world.Ticks(1);
    for (const Ring::ScreenAnimation* screen : {&world.ring.sideScreen, &world.ring.underScreen}) {
        EXPECT_EQ(screen->cell, 0u);
        ExpectRect(screen->current, {});
        ExpectRect(screen->previous, {});
    }
    // Rectangles are filled in only when the cell changes, which the side screen first does at
    // clock 2 and the under screen at clock 4.
    world.Ticks(1);
    ExpectRect(world.ring.sideScreen.previous, SideCell(0, 0));
    ExpectRect(world.ring.sideScreen.current, SideCell(1, 0));
    ExpectRect(world.ring.underScreen.current, {});
    world.Ticks(2);
    ExpectRect(world.ring.underScreen.previous, UnderCell(0, 0));
    ExpectRect(world.ring.underScreen.current, UnderCell(1, 0));
}

// One period of each screen shows every cell once and starts over; an unknown style shows only
// the first cell.
TEST(RingScreens, EachStyleRunsItsOwnNumberOfCells) {
    struct Case {
        uint8_t style;
        int period;
        size_t sideCells;
    };
    const std::array<Case, 3> cases = {{{0, 134, 67}, {1, 180, 90}, {7, 2, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        RingMotionWorld world;
        world.Game().rules.tournamentMatch = c.style;
        std::set<uint16_t> side, under;
        // 256 ticks are two full rounds of the under screen (32 cells of 4 ticks), hence its zero
        // clock at the end, and more than one round of the longest side period, 180.
        for (int tick = 0; tick < 256; ++tick) {
            world.Ticks(1);
            side.insert(world.ring.sideScreen.cell);
            under.insert(world.ring.underScreen.cell);
            if (tick + 1 == c.period) {
                EXPECT_EQ(world.ring.sideScreen.clock, 0.0f);
                EXPECT_EQ(world.ring.sideScreen.cell, 0u);
            }
        }
        EXPECT_EQ(side.size(), c.sideCells);
        // Together with the size, the largest cell number proves that no cell was skipped.
        EXPECT_EQ(*side.rbegin(), c.sideCells - 1);
        EXPECT_EQ(under.size(), 32u);
        EXPECT_EQ(world.ring.underScreen.clock, 0.0f);
        // With a single cell the clock wraps but the cell never changes, so the rectangle is never
        // filled in.
        if (c.sideCells == 1) ExpectRect(world.ring.sideScreen.current, {});
    }
}

}  // namespace
}  // namespace bex::test
