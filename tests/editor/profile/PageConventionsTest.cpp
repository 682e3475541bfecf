/*
 * Checks the timing rules the profile pages share: page turns, page clocks with holds, the cursor
 * glide, confirms made during a glide, and the cursor's texture after a choice. The tests call the
 * step methods directly and set the frame delta themselves, so each clock value can be worked out
 * by hand. Long deltas are used on purpose, to show that a clock stops at its holds and does not
 * jump over them. The glide's clock also decides whether a confirm is taken at once or kept.
 */
#include <gtest/gtest.h>

#include <vector>

#include "editor/profile/ProfileCategory.h"
#include "editor/profile/ProfileFixture.h"

namespace bex::test {
namespace {

using Editor = WrestlerEditor;

class PageConventionsTest : public ProfileFixture {
protected:
    // Sets how many ticks the next step calls advance a clock.
    void SetDelta(float delta) { Shell().frame.delta = delta; }
};

TEST_F(PageConventionsTest, APageTurnHoldsOneFrameAtItsMiddleAndFadesBothWays) {
    struct Case {
        int direction;
        float delta;
        std::vector<float> clocks;
    };
    // A turn starts at 1 or -1 and closes on reaching 10 either way, which reads as 0. With delta
    // 3 backwards, -1 goes to -4; -7 would pass the middle, so it stops at -5; then come -8 and
    // the close.
    const Case cases[] = {{1, 1.0f, {2, 3, 4, 5, 6, 7, 8, 9, 0}},
                          {-1, 1.0f, {-2, -3, -4, -5, -6, -7, -8, -9, 0}},
                          {1, 4.0f, {5, 9, 0}},
                          {-1, 3.0f, {-4, -5, -8, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction * c.delta);
        SetDelta(c.delta);
        E().StartPageTurn(c.direction);
        std::vector<float> clocks;
        int events = 0;
        while (!E().pageTurnClock.IsClosed()) {
            // The event is the turn's direction, returned in the one step that lands on the
            // middle, 5 or -5. The page is swapped there, where the alpha is 0.
            const int event = E().StepPageTurn();
            if (event != 0) {
                EXPECT_EQ(event, c.direction);
                EXPECT_EQ(E().pageTurnClock.now, 5.0f * c.direction);
                ++events;
            }
            clocks.push_back(E().pageTurnClock.now);
        }
        EXPECT_EQ(clocks, c.clocks);
        EXPECT_EQ(events, 1) << "the page changes once";
    }

    struct Fade {
        float clock, alpha;
    };
    // Only whole ticks count, whatever the sign: -1.5 counts as 1 and gives 1 - 1/5 = 0.8, and 9.5
    // counts as 9 and gives (9 - 5)/5 = 0.8.
    const Fade fades[] = {{0, 1.0f},  {1, 0.8f}, {-1.5f, 0.8f}, {5, 0.0f},
                          {-5, 0.0f}, {7, 0.4f}, {-7, 0.4f},    {9.5f, 0.8f}};
    for (const Fade& f : fades) {
        E().pageTurnClock.now = f.clock;
        EXPECT_NEAR(E().PageTurnAlpha(), f.alpha, 1e-5f) << f.clock;
    }
    E().pageTurnClock.Close();
}

TEST_F(PageConventionsTest, APageClockStopsAtEachHoldAndClosesAtItsEnd) {
    constexpr float kHolds[] = {45, 60};
    EditorClock clock;
    // 42 + 4 would be 46, so the clock is stopped at the hold, 45.
    clock.Set(42);
    SetDelta(4.0f);
    EXPECT_FALSE(E().Profile().StepPageClock(clock, kHolds, 90));
    EXPECT_EQ(clock.now, 45.0f);
    // Landing on a hold puts previous half a tick behind now; closing leaves it at -0.5 in the
    // same way.
    EXPECT_EQ(clock.previous, 44.5f);
    EXPECT_TRUE(clock.HeldAt(45));
    E().Profile().StepPageClock(clock, kHolds, 90);
    EXPECT_EQ(clock.now, 45.0f) << "held until the input moves it";
    // Plays the part of the input: a value past 45 is no longer caught by that hold. Two steps of
    // 4 then give 54, and the next two reach 58 and, in place of 62, the hold at 60.
    clock.Set(46);
    E().Profile().StepPageClock(clock, kHolds, 90);
    E().Profile().StepPageClock(clock, kHolds, 90);
    EXPECT_EQ(clock.now, 54.0f);
    E().Profile().StepPageClock(clock, kHolds, 90);
    E().Profile().StepPageClock(clock, kHolds, 90);
    EXPECT_EQ(clock.now, 60.0f) << "a long frame still stops at the hold";
    clock.Set(88);
    // 88 + 4 passes the end at 90. The step returns true just for the frame that closes the clock,
    // so a caller can act on the closing once.
    EXPECT_TRUE(E().Profile().StepPageClock(clock, kHolds, 90));
    EXPECT_TRUE(clock.IsClosed());
    EXPECT_EQ(clock.previous, -0.5f);
    EXPECT_FALSE(E().Profile().StepPageClock(clock, kHolds, 90)) << "a closed clock stays closed";
}

TEST_F(PageConventionsTest, TheCursorGlidesOverSixTicksAndRestsAFrameLater) {
    SetDelta(1.0f);
    E().previousSlotCursor = 2;
    E().slotCursor = 3;
    E().StartCursorGlide();
    std::vector<float> fractions;
    // The glide starts at tick 1, so the first fraction is 1/6 and not 0. The sixth tick gives
    // 1.0, and one more step closes the clock and lets previousSlotCursor catch up.
    while (!E().cursorGlideClock.IsClosed()) {
        fractions.push_back(E().CursorGlideFraction());
        EXPECT_EQ(E().previousSlotCursor, 2);
        E().StepCursorGlide();
    }
    EXPECT_EQ(fractions,
              (std::vector<float>{1.0f / 6, 2.0f / 6, 3.0f / 6, 4.0f / 6, 5.0f / 6, 1.0f}));
    EXPECT_EQ(E().previousSlotCursor, 3);
    // A closed clock also gives 1, so a resting cursor counts as fully arrived.
    EXPECT_EQ(E().CursorGlideFraction(), 1.0f);

    SetDelta(4.0f);
    E().StartCursorGlide();
    E().StepCursorGlide();
    EXPECT_EQ(E().cursorGlideClock.now, 5.0f);
    // 5 + 4 is cut to 6, so even a long frame leaves one step at the full fraction before the
    // glide closes.
    E().StepCursorGlide();
    EXPECT_EQ(E().cursorGlideClock.now, 6.0f) << "clamped";
    EXPECT_EQ(E().cursorGlideClock.previous, 5.5f);
    E().StepCursorGlide();
    EXPECT_TRUE(E().cursorGlideClock.IsClosed());
}

TEST_F(PageConventionsTest, AConfirmDuringAGlideIsKeptForTheFirstFrameAtRest) {
    constexpr auto kScreen = ProfileCategory::kGenderScreen;
    // Runs one confirm check with the given buttons pressed; 0x20 is confirm and 0 is a frame
    // without a press.
    auto take = [&](uint32_t pressed) {
        ProfileCategory::PageConfirm result = ProfileCategory::PageConfirm::kNone;
        WithPad(pressed, 0, 5, [&] { result = E().Profile().TakePageConfirm(kScreen); });
        return result;
    };
    EXPECT_EQ(take(0x20), ProfileCategory::PageConfirm::kNow);
    EXPECT_EQ(take(0x2000), ProfileCategory::PageConfirm::kNow) << "start confirms too";
    EXPECT_EQ(take(0), ProfileCategory::PageConfirm::kNone);
    E().StartCursorGlide();
    EXPECT_EQ(take(0x20), ProfileCategory::PageConfirm::kNone);
    EXPECT_EQ(E().Profile().PendingConfirm(kScreen), 1);
    EXPECT_EQ(take(0), ProfileCategory::PageConfirm::kNone) << "waits for the glide";
    // Closing the clock by hand stands for the end of the glide, since take does not step it.
    E().cursorGlideClock.Close();
    EXPECT_EQ(E().Profile().PendingConfirm(ProfileCategory::kVoiceScreen), 0)
        << "one flag a screen";
    // kPending, unlike kNow, tells the caller that the press came earlier. Taking it clears the
    // flag, so one press is carried out once.
    EXPECT_EQ(take(0), ProfileCategory::PageConfirm::kPending);
    EXPECT_EQ(E().Profile().PendingConfirm(kScreen), 0);
    EXPECT_EQ(take(0), ProfileCategory::PageConfirm::kNone);
}

TEST_F(PageConventionsTest, CursorTexturesAfterAChoice) {
    struct Case {
        float t, choice, cursor3From;
        // Decides the boundary value itself: with true, 63 still has the second cursor, and with
        // false, 50 already has the third.
        bool through;
        Editor::Texture texture;
    };
    // The gender and voice pages (choice past 60, cursor2 up to 63) and the picture page
    // (past 45, cursor2 below 50).
    const Case cases[] = {
        {60, 60, 63, true, Editor::kCursor1},  {61, 60, 63, true, Editor::kCursor2},
        {63, 60, 63, true, Editor::kCursor2},  {64, 60, 63, true, Editor::kCursor3},
        {45, 45, 50, false, Editor::kCursor1}, {49.5f, 45, 50, false, Editor::kCursor2},
        {50, 45, 50, false, Editor::kCursor3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProfileCategory::PageCursorTexture(c.t, c.choice, c.cursor3From, c.through),
                  c.texture)
            << c.t;
}

}  // namespace
}  // namespace bex::test
