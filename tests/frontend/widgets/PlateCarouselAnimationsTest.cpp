/*
 * Checks where the carousel's scripted animations put each plate, by setting a clock, calling one
 * draw method and comparing the stored or recorded matrix with one built by hand. A draw lays out
 * at the clock it finds and moves the clock on afterwards, so a pose at a hold needs the clock set
 * there or one draw more. The fixture's delta of 1 moves the chosen clock by one a draw until it
 * holds. Clock writes have to follow Reset, which zeroes them.
 */
#include <gtest/gtest.h>

#include <optional>

#include "PlateCarouselFixture.h"

namespace bex::test {
namespace {

constexpr float kDegree = 0.017453292f;

// A placement seen from the list: what the animation adds to the plain list pose.
Matrix FromList(const Matrix& placement) {
    // Matrices apply left to right, so a placement is the added motion times the list pose, and
    // the inverse on the right leaves the motion alone. The pose has to be invertible, since the
    // optional is dereferenced unchecked.
    return placement * *Inverse(PlateListPose());
}

Matrix Stored(const PlateCarousel& carousel, int plate) {
    Matrix out;
    EXPECT_TRUE(carousel.GetPlateMatrix(static_cast<uint8_t>(plate), out)) << plate;
    return out;
}

TEST_F(PlateCarouselTest, IntroStartsEachRowAfterTheRowAboveAndHoldsItInPlace) {
    Select(7, 0, 0);
    carousel.Reset();
    std::array<std::optional<int>, 5> started{}, passed{};
    // The clocks are read after each draw, so the arrays hold the first call that left a row above
    // 0 and above 8. At one unit a call, row 0 passes 8 on call 9, row 1 starts on call 10, row 4
    // on call 37, and the last clock reaches 60 on call 96, inside the 120.
    for (int call = 1; call <= 120; ++call) {
        carousel.DrawIntro();
        for (size_t k = 0; k < 5; ++k) {
            if (!started[k] && carousel.rowClocks[k] > 0.0f) started[k] = call;
            if (!passed[k] && carousel.rowClocks[k] > 8.0f) passed[k] = call;
        }
    }
    EXPECT_EQ(started[0], 1) << "row 0 starts at once";
    for (size_t k = 1; k < 5; ++k) {
        ASSERT_TRUE(started[k] && passed[k - 1]) << k;
        EXPECT_EQ(*started[k], *passed[k - 1] + 1) << "row " << k;
    }
    EXPECT_EQ(carousel.rowClocks, (std::array<float, 5>{60, 60, 60, 60, 60}));
    // With the selection on top the window's plates 0..3 stand in slots 1..4.
    for (int plate = 0; plate < 4; ++plate) {
        ExpectNear(Stored(carousel, plate), InRow(15.5f - 11.4f * static_cast<float>(plate)), 1e-4f,
                   "plate " + std::to_string(plate) + " in its row");
    }
}

TEST_F(PlateCarouselTest, IntroRowWaitsTurnedAwayUntilItsClockRuns) {
    Select(7, 0, 0);
    carousel.Reset();
    for (int call = 0; call < 5; ++call)
        carousel.DrawIntro();
    // Plate 0 is in slot 1, whose clock has not started: E = 60.
    const Matrix waiting = Matrix::RotationX(600.0f * kDegree) *
                           Matrix::RotationY(300.0f * kDegree) * Matrix::Translation(0, 15.5f, 0) *
                           PlateListRotations() *
                           Matrix::Translation(-16.0f - 0.01f * 60 * 59, 3, -30);
    // 600 and 300 degrees are 10 and 5 times E, and the sideways term puts the plate at x -16 -
    // 35.4 = -51.4.
    ExpectNear(Stored(carousel, 0), waiting, 1e-3f, "plate 0 before its row starts");
}

TEST_F(PlateCarouselTest, ChosenPlateLeavesTheListAndEndsInFrontOfTheViewer) {
    Select(7, 3, 2);
    carousel.Reset();
    const Matrix sentinel = Matrix::Scaling(2, 2, 2);
    carousel.plateMatrices[0] = sentinel;
    carousel.chosenClock = 45.0f;
    const size_t logMark = LogMark();
    const size_t drawMark = DrawMark();
    carousel.DrawChosen();
    EXPECT_EQ(Events(logMark), "DDDDCD") << "four list plates, the depth clear, the chosen plate";
    EXPECT_EQ(Stored(carousel, 3), Matrix::Translation(0, 9, -45));
    EXPECT_EQ(carousel.chosenClock, 45.0f);
    // Slots 0..4 hold plates 0..4; slot 3, the current plate's, is left out of the list.
    const std::vector<RecordedDraw>& draws = booted.Device().Draws();
    // The height 26.9 - 11.4 * slot gives 15.5 for slot 1, the top row, and -7.3 for slot 3, the
    // same as row 2 counted down from 15.5.
    const int slots[] = {0, 1, 2, 4};
    for (size_t i = 0; i < 4; ++i) {
        const float y = 26.9f - 11.4f * static_cast<float>(slots[i]);
        ExpectNear(draws[drawMark + i].world, InRow(y), 1e-4f, "slot " + std::to_string(slots[i]));
    }
    EXPECT_EQ(draws.back().world, Matrix::Translation(0, 9, -45));
    EXPECT_EQ(carousel.plateMatrices[0], sentinel) << "plate 0 keeps its matrix in the list";
    ExpectNear(Stored(carousel, 4), InRow(26.9f - 11.4f * 4), 1e-4f, "plate 4 stored");

    carousel.chosenClock = 0.0f;
    carousel.DrawChosen();
    ExpectNear(Stored(carousel, 3), Matrix::RotationY(kDegree) * InRow(15.5f - 11.4f * 2), 1e-4f,
               "at u = 0 the plate stands in its row, turned by one degree");
    // A full step of 1 would give 45.5, so this shows the clock being clamped to 45.
    carousel.chosenClock = 44.5f;
    carousel.DrawChosen();
    EXPECT_EQ(carousel.chosenClock, 45.0f);
}

TEST_F(PlateCarouselTest, ReturnStartsWhereTheChosenPlateStopped) {
    Select(7, 3, 2);
    carousel.Reset();
    const size_t logMark = LogMark();
    carousel.DrawReturn();
    EXPECT_EQ(Events(logMark), "DDDDCD");
    // The clock is 0 after Reset, so this is the return's first pose. The clock reads 1 below
    // because it moves only once the plate is placed.
    ExpectNear(Stored(carousel, 3), Matrix::RotationY(kDegree) * Matrix::Translation(0, 9, -45),
               1e-4f, "(0, 9, -45) with the one-degree turn");
    EXPECT_EQ(carousel.chosenClock, 1.0f);
    carousel.chosenClock = 45.0f;
    carousel.DrawReturn();
    ExpectNear(Stored(carousel, 3), Matrix::RotationY(kDegree) * InRow(15.5f - 11.4f * 2), 1e-4f,
               "back in its row");
}

TEST_F(PlateCarouselTest, ChosenTurnEndsAboveTheListAndOnePlateHasNoList) {
    Select(1, 0, 0);
    carousel.Reset();
    carousel.chosenClock = 29.5f;
    const size_t logMark = LogMark();
    carousel.DrawChosenTurn();
    EXPECT_EQ(Events(logMark), "CD") << "no list around a single plate";
    EXPECT_EQ(carousel.chosenClock, 30.0f);
    // The draw before this one was laid out at 29.5, so it takes a second draw to show the pose at
    // 30.
    carousel.DrawChosenTurn();
    const Vec3 at = Stored(carousel, 0).GetTranslation();
    EXPECT_NEAR(at.x, -13.0f, 1e-4f);
    EXPECT_NEAR(at.y, 11.0f, 1e-4f);
    EXPECT_NEAR(at.z, -45.0f, 1e-4f);
    carousel.chosenClock = 0.0f;
    carousel.DrawReturnTurn();
    EXPECT_NEAR(Stored(carousel, 0).GetTranslation().x, -13.0f, 1e-4f);
}

TEST_F(PlateCarouselTest, SplitAwaySlidesThePlatesApartAndThenDrawsNothing) {
    Select(7, 3, 2);
    carousel.Reset();
    carousel.chosenClock = 10.0f;
    carousel.DrawSplitAway();
    // At clock 10 the plate has gone 0.0625 * 10 * 9 = 5.625 to the right, while the list has gone
    // 10 to the left in its own space.
    EXPECT_EQ(Stored(carousel, 3), Matrix::Translation(0.0625f * 10 * 9, 9, -45));
    ExpectNear(Stored(carousel, 2),
               Matrix::Translation(-10, 26.9f - 11.4f * 2, 0) * PlateListPose(), 1e-4f,
               "the list slides left");
    EXPECT_EQ(carousel.chosenClock, 11.0f);

    carousel.chosenClock = 30.0f;
    const size_t logMark = LogMark();
    carousel.DrawSplitAway();
    // The whole log is compared, not just the draws, so even a depth clear at 30 would fail.
    EXPECT_EQ(booted.Device().Log().size(), logMark) << "nothing at all at 30";
    EXPECT_EQ(carousel.chosenClock, 30.0f);
}

TEST_F(PlateCarouselTest, SlidesAndTurnsMoveTheListOffAndBack) {
    struct Case {
        const char* what;
        void (PlateCarousel::*draw)();
        float clock;  // drawn at this clock
        int calls;    // or after this many calls from 0
        float x, z;   // plate 0 from its list pose
        bool turned;
    };
    // Plate 0 at y 15.5 in slot 1. A half turn about Y at radius 10 puts the plate 10 in front of
    // the turn's centre, less a tenth of the sideways shift.
    const Case cases[] = {
        {"turn-in at 0", &PlateCarousel::DrawTurnIn, 0, 1, -60, 4, true},
        {"turn-in at 10", &PlateCarousel::DrawTurnIn, 10, 1, -20, 8, true},
        {"turn-in at its end", &PlateCarousel::DrawTurnIn, 0, 40, 0, 0, false},
        {"turn-out at its end", &PlateCarousel::DrawTurnOut, 0, 40, -60, 4, true},
        {"slide-in at 0", &PlateCarousel::DrawSlideIn, 0, 1, -40, -4, false},
        {"slide-in at its end", &PlateCarousel::DrawSlideIn, 0, 30, 0, 0, false},
        {"slide-out at its end", &PlateCarousel::DrawSlideOut, 0, 30, -40, -4, false},
    };
    // With the half turn, shifts of 60 and 20 give z 10 - 6 = 4 and 10 - 2 = 8. A slide has no
    // radius to add, so a shift of 40 gives -4.
    for (const Case& c : cases) {
        Select(7, 0, 0);
        carousel.Reset();
        carousel.rowClocks[0] = c.clock;
        for (int i = 0; i < c.calls; ++i)
            (carousel.*c.draw)();
        const Matrix moved = FromList(Stored(carousel, 0));
        // Row 3 holds the translation, and element (0, 0) is the cosine of the turn, -1 for a half
        // turn about Y.
        EXPECT_NEAR(moved(3, 0), c.x, 1e-3f) << c.what;
        EXPECT_NEAR(moved(3, 1), 15.5f, 1e-3f) << c.what;
        EXPECT_NEAR(moved(3, 2), c.z, 1e-3f) << c.what;
        EXPECT_NEAR(moved(0, 0), c.turned ? -1.0f : 1.0f, 1e-4f) << c.what;
    }
    // This reads the clock the last case left behind, so the slide-out has to stay at the end of
    // the table.
    EXPECT_EQ(carousel.rowClocks[0], 20.0f) << "the slide-out holds at 20";
}

}  // namespace
}  // namespace bex::test
