/*
 * Plays the carousel frame by frame with a pad direction held or released, and checks the
 * selection, the clocks, the sounds and what is drawn. With a delta of 1 a clock value is a frame
 * count: a press is taken on a frame that finds the scroll clock at 0, the step runs to 12, and
 * the following frame puts the clock back to 0. A held direction therefore repeats every 13
 * frames, and many frame counts below are built on that cycle. The last tests cover the limits of
 * the plate count and the release of device resources.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PlateCarouselFixture.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

TEST_F(PlateCarouselTest, AStepTakesTwelveFramesAndTheNextInputWaitsForTheClockAtZero) {
    carousel.SetPlateCount(7);
    Hold(MenuInput::kDown);
    Frames(1);
    EXPECT_EQ(carousel.scrollClock, 1.0f);
    EXPECT_EQ(ScrollCues(), 1);
    Frames(10);
    EXPECT_EQ(carousel.GetCurrent(), 0) << "after 11 frames";
    Frames(1);
    EXPECT_EQ(carousel.GetCurrent(), 1) << "after 12 frames";
    EXPECT_EQ(carousel.currentRow, 1);
    EXPECT_EQ(carousel.scrollOffset, 0.0f);
    EXPECT_EQ(ScrollCues(), 1) << "one cue a step, though the direction stays held";
    Frames(1);
    EXPECT_EQ(carousel.scrollClock, 0.0f) << "the clock found at 12 goes back to 0";
    Frames(1);
    EXPECT_EQ(carousel.scrollClock, 1.0f) << "the next step starts from the clock at 0";
    EXPECT_EQ(ScrollCues(), 2);

    Hold(MenuInput::kUp);
    // Eleven frames finish the step already under way, one returns the clock to 0 and twelve run
    // the step up: 11 + 1 + 12 = 24. The selection goes from 1 to 2 and back to 1.
    Frames(24);
    EXPECT_EQ(carousel.GetCurrent(), 1) << "the second step down, then one up";
    EXPECT_EQ(carousel.currentRow, 1);
}

TEST_F(PlateCarouselTest, WrapsEndOnTheOtherEndOfTheList) {
    struct Case {
        int count, current, row;
        int8_t direction;
        int frames;  // until the wrap has ended
        int endCurrent, endRow;
    };
    // From five plates the list scrolls for twelve frames; shorter lists move the cursor for
    // twelve and change the selection on the next.
    const Case cases[] = {
        {7, 6, 3, MenuInput::kDown, 12, 0, 0}, {7, 0, 0, MenuInput::kUp, 12, 6, 3},
        {5, 4, 3, MenuInput::kDown, 12, 0, 0}, {5, 0, 0, MenuInput::kUp, 12, 4, 3},
        {6, 5, 3, MenuInput::kDown, 12, 0, 0}, {6, 0, 0, MenuInput::kUp, 12, 5, 3},
        {8, 7, 3, MenuInput::kDown, 12, 0, 0}, {8, 0, 0, MenuInput::kUp, 12, 7, 3},
        {4, 3, 3, MenuInput::kDown, 13, 0, 0}, {4, 0, 0, MenuInput::kUp, 13, 3, 3},
        {3, 2, 2, MenuInput::kDown, 13, 0, 0}, {2, 0, 0, MenuInput::kUp, 13, 1, 1},
        {1, 0, 0, MenuInput::kDown, 13, 0, 0},
    };
    // The selection rests on rows 0 to 3, so a wrap upwards ends on row 3 from four plates on and
    // on row count - 1 below that. A single plate still raises the wrap flag, though it wraps onto
    // itself.
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.count) + " plates from " +
                                 std::to_string(c.current) + " direction " +
                                 std::to_string(c.direction);
        Select(c.count, c.current, c.row);
        // A clock left running by the case before would keep the press from being taken.
        carousel.scrollClock = 0.0f;
        Hold(c.direction);
        Frames(1);
        Hold(MenuInput::kNone);
        EXPECT_EQ(carousel.wrapFlag, 1) << what;
        // One frame has been played already, so this stops one short of the end: 1 + 10 = 11 of
        // 12, or 1 + 11 = 12 of 13.
        Frames(c.frames - 2);
        EXPECT_EQ(carousel.GetCurrent(), c.current) << what << ": a frame early";
        Frames(1);
        EXPECT_EQ(carousel.GetCurrent(), c.endCurrent) << what;
        EXPECT_EQ(carousel.currentRow, c.endRow) << what;
        EXPECT_EQ(carousel.wrapFlag, 0) << what;
        EXPECT_EQ(carousel.scrollOffset, 0.0f) << what;
        Frames(2);
    }
}

TEST_F(PlateCarouselTest, ShortListWrapMovesTheCursorOnly) {
    Select(3, 2, 2);
    // Reads bobAngle at the moment of the call, so it has to be evaluated before another frame
    // moves the bob. Row 0 is at 8.8 in this list, not at the 15.5 of the seven-plate lists.
    const auto cursorAt = [&](float y) {
        const float s = 2.0f + 0.1f * std::sin(carousel.bobAngle * 0.017453292f);
        return Matrix::Scaling(s, s, 2.0f) * InRow(y);
    };
    Hold(MenuInput::kDown);
    Frames(1);
    Hold(MenuInput::kNone);
    Frames(10);
    const size_t mark = DrawMark();
    Frames(1);
    ASSERT_EQ(carousel.GetCurrent(), 2) << "still the last plate after 12 frames";
    const std::vector<RecordedDraw>& draws = booted.Device().Draws();
    // Makes sure that back() was drawn by frame 12 itself; the cursor is the frame's last draw.
    ASSERT_GT(draws.size(), mark);
    ExpectNear(draws.back().world, cursorAt(8.8f), 1e-4f, "the cursor on row 0 at frame 12");
    for (int k = 0; k < 3; ++k) {
        Matrix placed;
        ASSERT_TRUE(carousel.GetPlateMatrix(static_cast<uint8_t>(k), placed));
        // Only the position is compared, so a wobble that turns a plate in place does not count as
        // leaving its row.
        const Vec3 at = placed.GetTranslation();
        const Vec3 row = InRow(8.8f - 11.4f * static_cast<float>(k)).GetTranslation();
        EXPECT_NEAR(at.x, row.x, 1e-4f) << "plate " << k << " stays in its row";
        EXPECT_NEAR(at.y, row.y, 1e-4f) << "plate " << k;
    }
    Frames(1);
    EXPECT_EQ(carousel.GetCurrent(), 0);
    ExpectNear(draws.back().world, cursorAt(8.8f), 1e-4f, "the cursor stays on row 0");
}

TEST_F(PlateCarouselTest, HeldShoulderButtonsKeepTheListStill) {
    for (const uint32_t button : {0x800u, 0x1000u}) {
        Select(7, 3, 1);
        Hold(MenuInput::kDown, button);
        // Long enough for a whole step, which would change the selection on frame 12 and start a
        // second one on frame 14.
        Frames(14);
        EXPECT_EQ(carousel.GetCurrent(), 3) << std::hex << button;
        EXPECT_EQ(carousel.scrollClock, 0.0f) << std::hex << button;
    }
    EXPECT_EQ(ScrollCues(), 0);
}

TEST_F(PlateCarouselTest, WithInputOffTheClockCyclesAndNothingIsChosen) {
    carousel.SetPlateCount(7);
    carousel.SetInputEnabled(0);
    Hold(MenuInput::kDown);
    std::vector<float> clocks;
    for (int i = 0; i < 26; ++i) {
        Frames(1);
        clocks.push_back(carousel.scrollClock);
        EXPECT_EQ(carousel.GetCurrent(), 0);
    }
    // A cycle has thirteen values, so 26 frames hold two. The run must end on 0, because the check
    // after it needs the next frame to find the clock there.
    const std::vector<float> cycle = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0,
                                      1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0};
    EXPECT_EQ(clocks, cycle);
    EXPECT_EQ(ScrollCues(), 0);
    carousel.SetInputEnabled(1);
    Frames(1);
    EXPECT_EQ(ScrollCues(), 1) << "taken on the frame that reads the clock at 0";
}

TEST_F(PlateCarouselTest, PlateMatricesAreGivenOnlyNearTheCurrentPlate) {
    Select(12, 6, 2);
    Frames(1);
    const Matrix sentinel = Matrix::Scaling(3, 3, 3);
    struct Case {
        int plate;
        bool given;
    };
    // Plates within four of the current one are given: 6 - 4 = 2 and 6 + 4 = 10, with 1 and 11
    // just outside. 255 also lies past the count of 12.
    const Case cases[] = {{1, false}, {2, true}, {10, true}, {11, false}, {255, false}};
    for (const Case& c : cases) {
        Matrix out = sentinel;
        EXPECT_EQ(carousel.GetPlateMatrix(static_cast<uint8_t>(c.plate), out), c.given) << c.plate;
        if (c.given) {
            EXPECT_EQ(out, carousel.plateMatrices[static_cast<size_t>(c.plate)]) << c.plate;
        } else {
            EXPECT_EQ(out, sentinel) << "plate " << c.plate << " leaves the out matrix alone";
        }
    }
}

TEST_F(PlateCarouselTest, ResetClearsTheClocksAndKeepsTheSelection) {
    carousel.SetPlateCount(7);
    Hold(MenuInput::kDown);
    // Frame 12 ends the first step, frame 13 clears the clock and frame 14 starts the second step,
    // so Reset arrives in the middle of a scroll.
    Frames(14);
    Hold(MenuInput::kNone);
    carousel.rowClocks = {5, 6, 7, 8, 9};
    carousel.chosenClock = 20.0f;
    carousel.Reset();
    EXPECT_EQ(carousel.GetCurrent(), 1);
    EXPECT_EQ(carousel.currentRow, 1);
    EXPECT_EQ(carousel.scrollClock, 1.0f) << "the step under way goes on";
    // One twelfth of the 11.4 between rows: 11.4 / 12 = 0.95.
    EXPECT_EQ(carousel.scrollOffset, 0.95f);
    EXPECT_EQ(carousel.rowClocks, (std::array<float, 5>{}));
    EXPECT_EQ(carousel.chosenClock, 0.0f);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(carousel.wobbleClocks[static_cast<size_t>(k)], 0.0f) << k;
}

TEST_F(PlateCarouselTest, TheNewPlateWobblesAndTheOldOneFinishesItsWobble) {
    carousel.SetPlateCount(7);
    Hold(MenuInput::kDown);
    Frames(1);
    Hold(MenuInput::kNone);
    Frames(11);
    ASSERT_EQ(carousel.GetCurrent(), 1);
    const auto wobble = [&](int k) { return carousel.wobbleClocks[static_cast<size_t>(k)]; };
    EXPECT_EQ(wobble(1), 1.0f);
    EXPECT_EQ(wobble(0), 12.0f) << "plate 0 lost the selection mid-wobble";
    // Both wobble clocks gain one a frame: plate 0 goes from 12 to 24 and plate 1 from 1 to 13.
    // They differ at the end: a plate without the selection drops to 0 after 24, whereas the
    // current one goes on to 25 and stays there.
    Frames(12);
    EXPECT_EQ(wobble(0), 24.0f);
    EXPECT_NE(carousel.plateMatrices[0], InRow(15.5f)) << "still wobbling";
    Frames(1);
    EXPECT_EQ(wobble(0), 0.0f);
    ExpectNear(carousel.plateMatrices[0], InRow(15.5f), 1e-5f, "plate 0 at rest");
    Frames(11);
    EXPECT_EQ(wobble(1), 25.0f);
    Frames(5);
    EXPECT_EQ(wobble(1), 25.0f) << "the current plate rests at 25";
    ExpectNear(carousel.plateMatrices[1], InRow(15.5f - 11.4f), 1e-5f, "plate 1 at rest");
}

TEST_F(PlateCarouselTest, ArrowsShowWhilePlatesLieOutsideTheWindow) {
    struct Case {
        int count, current, row;
        int up, down;  // arrow quads drawn
    };
    const Case cases[] = {
        {7, 0, 0, 0, 2}, {7, 4, 2, 2, 2}, {7, 6, 3, 2, 0}, {4, 3, 3, 0, 0}, {5, 1, 0, 2, 0},
    };
    ASSERT_TRUE(carousel.Init());
    // The window spans plates current - row to current - row + 3. For {7, 4, 2} that is 2 to 5,
    // with plates left on both sides; for {5, 1, 0} it is 1 to 4, with one above and none below.
    for (const Case& c : cases) {
        Select(c.count, c.current, c.row);
        const size_t mark = DrawMark();
        Frames(1);
        int up = 0, down = 0;
        const std::vector<RecordedDraw>& draws = booted.Device().Draws();
        for (size_t i = mark; i < draws.size(); ++i) {
            if (draws[i].call != "DrawPrimitive") continue;
            // The up arrows are the down arrows flipped.
            (Determinant(draws[i].world) < 0 ? up : down) += 1;
        }
        EXPECT_EQ(up, c.up) << c.count << " plates, current " << c.current;
        EXPECT_EQ(down, c.down) << c.count << " plates, current " << c.current;
    }
}

TEST_F(PlateCarouselTest, PlateCountsAreSignedBytesAndNoPlatesDrawNothing) {
    DebugCapture debug;
    struct Case {
        int asked, kept;
        size_t lines;
    };
    const Case cases[] = {{127, 127, 0}, {128, 127, 1}, {255, 127, 1}, {-1, 0, 1}, {0, 0, 0}};
    // A count outside 0 to 127 is clamped and reported with one debug line. The last case leaves
    // the count at 0, which the rest of the test relies on.
    for (const Case& c : cases) {
        debug.lines.clear();
        carousel.SetPlateCount(c.asked);
        EXPECT_EQ(carousel.GetPlateCount(), c.kept) << c.asked;
        EXPECT_EQ(debug.lines.size(), c.lines) << c.asked;
    }

    Hold(MenuInput::kUp);
    const size_t mark = LogMark();
    Frames(3);
    carousel.DrawChosen();
    carousel.DrawIntro();
    EXPECT_EQ(carousel.GetCurrent(), 0) << "an up on no plates wraps nowhere";
    EXPECT_EQ(carousel.scrollClock, 0.0f);
    EXPECT_EQ(ScrollCues(), 0);
    EXPECT_EQ(Events(mark), "");
}

TEST_F(PlateCarouselTest, InitAndReleaseGiveBackEveryTexture) {
    RecordingDevice& device = booted.Device();
    const int textures = device.LiveTextures();
    const int buffers = device.LiveVertexBuffers();
    carousel.SetPlateCount(3);
    ASSERT_TRUE(carousel.Init());
    EXPECT_EQ(device.LiveVertexBuffers(), buffers + 1);
    for (uint8_t k = 0; k < 3; ++k)
        ASSERT_NE(carousel.LoadPlateTexture(k, "Sample\\CHECKER"), nullptr);
    // Past the count, and a plate loaded twice.
    ASSERT_NE(carousel.LoadPlateTexture(5, "System\\licensse_kof"), nullptr);
    ASSERT_NE(carousel.LoadPlateTexture(1, "System\\licensse_dorv"), nullptr);
    // Plate 2 already has a texture here, so the failed load must still leave the totals balanced
    // after Release.
    EXPECT_EQ(carousel.LoadPlateTexture(2, "Menu\\no_such_plate"), nullptr);
    EXPECT_GT(device.LiveTextures(), textures);
    // Plate 5 lies beyond the count of 3, so a release that stopped at the count would leave its
    // texture alive. TearDown calls Release once more.
    carousel.Release();
    EXPECT_EQ(device.LiveTextures(), textures);
    EXPECT_EQ(device.LiveVertexBuffers(), buffers);
    EXPECT_EQ(carousel.arrowQuad, 0u);
}

}  // namespace
}  // namespace bex::test
