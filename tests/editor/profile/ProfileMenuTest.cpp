/*
 * Opens profile pages from the plate carousel and checks what each route leaves behind: cursors,
 * list page, clocks and sound cues. Some cases call the profile's choose, input and hook methods
 * directly, while others press buttons and let frames run. They share one editor, so a loop that
 * opens a page or category closes its clocks again before the next row. Clock values stand for
 * progress: a closed clock means inactive, and exact values such as 1 or 20 mark a start or a
 * hold.
 */
#include <gtest/gtest.h>

#include "editor/profile/ProfileCategory.h"
#include "editor/profile/ProfileFixture.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "support/DrawsDuring.h"

namespace bex::test {
namespace {

using Category = EditorCategory;
constexpr uint32_t kConfirm = 0x20;
constexpr uint32_t kBack = 0x40;
constexpr uint32_t kStart = 0x2000;

class ProfileMenuTest : public ProfileFixture {
protected:
    // What a plate choice left, to compare a direct choice with a remembered one.
    struct StartState {
        // The pageLock field holds the shared pageClock cut to an int, while pageClock below holds
        // the opened page's own clock.
        int page, slot, previous, listPage, pageLock, cardView;
        float pageClock;
        // Member-wise equality lets one EXPECT_EQ compare the whole state.
        bool operator==(const StartState&) const = default;
    };
    // Page numbers start at 1, so 0 means that no page is open; the page clock is then given as -1
    // instead of being looked up.
    StartState State() {
        const int page = E().Profile().ProfilePage();
        return {page,
                E().slotCursor,
                E().previousSlotCursor,
                E().listPage,
                static_cast<int>(E().pageClock.now),
                E().wrestler.cardView,
                page ? PageClock(page).now : -1.0f};
    }
};

TEST_F(ProfileMenuTest, AChosenPlateOpensItsPageWithItsStartState) {
    struct Case {
        int plate;
        int slot, previous, listPage;
    };
    // The slot and list page a page starts with; -1 where the page leaves them as they were.
    const Case cases[] = {
        {8, 1, -1, 1},   // voice 10: row 1 of list page 1
        {5, 20, 20, 0},  // allies: the first slot cell and grid page 0
        {7, 20, 20, 0},  // sign boards
        {2, 0, -1, 0},   // nickname
        {0, 33, 33, 3},  // name: nothing more
    };
    E().wrestler.voice = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plate);
        // The values 33 and 3 differ from what the first four rows expect, so a field a page
        // failed to set would show. The name row expects them back untouched.
        E().slotCursor = 33;
        E().previousSlotCursor = 33;
        E().listPage = 3;
        E().wrestler.cardView = 1;
        // Setting current directly skips the scroll. Plate and page differ by one, so plate 8
        // opens page 9.
        Carousel().current = static_cast<int8_t>(c.plate);
        W().TakeSoundRequests();
        E().Profile().ChooseProfilePlate();
        EXPECT_EQ(E().Profile().ProfilePage(), c.plate + 1);
        EXPECT_EQ(E().slotCursor, c.slot);
        // A previous of -1 skips this check, as for plates 8 and 2.
        if (c.previous >= 0) {
            EXPECT_EQ(E().previousSlotCursor, c.previous);
        }
        EXPECT_EQ(E().listPage, c.listPage);
        // The shared clock and the page's own clock start together at 1, with a previous value of
        // 0.5.
        EXPECT_EQ(E().pageClock.now, 1.0f);
        EXPECT_EQ(E().pageClock.previous, 0.5f);
        EXPECT_EQ(PageClock(c.plate + 1).now, 1.0f);
        EXPECT_EQ(PageClock(c.plate + 1).previous, 0.5f);
        // The view was set to 1 above, so a 0 here must come from the choice.
        if (c.plate == 5 || c.plate == 7) {
            EXPECT_EQ(E().wrestler.cardView, 0);
        }
        EXPECT_EQ(Cues(), CueRows({6}));
        // Undo the choice by hand: an open pageClock blocks the menu's input, and a page left open
        // would carry over into the next row.
        PageClock(c.plate + 1).Close();
        E().Profile().ProfilePage() = 0;
        E().pageClock.Close();
    }
}

TEST_F(ProfileMenuTest, AConfirmWhileTheCarouselScrollsOpensThePlateOnceItRests) {
    E().wrestler.voice = 10;
    Carousel().current = 7;
    Press(MenuButton::kDown);
    ASSERT_NE(Carousel().scrollClock, 0.0f) << "scrolling";
    // Drops the cue of the scroll, so the later check sees just the one from the opening.
    Cues();
    Press(MenuButton::kConfirm);
    EXPECT_EQ(E().Profile().ProfilePage(), 0);
    // The press during the scroll opens nothing yet; it is kept as a pending confirm, which goes
    // back to 0 once the page opens.
    EXPECT_EQ(E().Profile().PendingConfirm(ProfileCategory::kProfileMenuScreen), 1);
    ASSERT_TRUE(W().RunUntil([&] { return E().Profile().ProfilePage() != 0; }, 60));
    EXPECT_EQ(Carousel().scrollClock, 0.0f);
    // The expected page comes from where the carousel came to rest, not from plate 7 where it
    // started.
    EXPECT_EQ(E().Profile().ProfilePage(), Carousel().GetCurrent() + 1);
    EXPECT_EQ(E().Profile().PendingConfirm(ProfileCategory::kProfileMenuScreen), 0);
    const StartState remembered = State();
    EXPECT_EQ(Cues(), CueRows({6}));

    // The same plate chosen by a press at rest, from the same place.
    PageClock(remembered.page).Close();
    E().Profile().ProfilePage() = 0;
    ASSERT_TRUE(ToMenuRest());
    // A page may leave these two alone, as the name page does, so they are reset before the two
    // states are compared.
    E().slotCursor = 0;
    E().listPage = 0;
    Press(MenuButton::kConfirm);
    EXPECT_EQ(State(), remembered);
}

TEST_F(ProfileMenuTest, BackAsksTheQuitQuestionOnNo) {
    // The arguments are the pressed bits, the held camera bits and a direction, where 4 is left, 6
    // is right and 5 is neither.
    WithPad(kBack, 0, 5, [&] { E().Profile().ProfileMenuInput(); });
    EXPECT_FALSE(E().quitDialogTimeline.IsClosed());
    EXPECT_EQ(E().slotCursor, 1);
    EXPECT_EQ(Carousel().inputEnabled, 0);
    EXPECT_EQ(Cues(), CueRows({7}));
}

TEST_F(ProfileMenuTest, LeftRightAndStartLeaveForTheirCategoriesUnlessHeldOrLocked) {
    struct Case {
        const char* what;
        uint32_t pressed;
        int8_t direction;
        Category opens;
    };
    const Case cases[] = {{"left", 0, 4, Category::kMoves},
                          {"right", 0, 6, Category::kAppearance},
                          {"start", kStart, 5, Category::kSaveMenu}};
    // The profile category holds at 20 on its menu. Leaving moves it to 21 with a previous value
    // of 20.5, while the category it opens starts at 1.
    EditorClock& profile = Clock(Category::kProfile);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Either camera bit, when held, keeps the menu from leaving.
        for (uint32_t camera : {0x800u, 0x1000u}) {
            WithPad(c.pressed, camera, c.direction, [&] { E().Profile().ProfileMenuInput(); });
            EXPECT_TRUE(Clock(c.opens).IsClosed()) << "camera bit " << camera;
            EXPECT_EQ(profile.now, 20.0f);
        }
        // One lock at a time is open, which shows that each blocks by itself.
        for (EditorClock* lock : {&E().inputLockClock, &E().pageClock}) {
            lock->Set(5);
            WithPad(c.pressed, 0, c.direction, [&] { E().Profile().ProfileMenuInput(); });
            EXPECT_TRUE(Clock(c.opens).IsClosed());
            EXPECT_EQ(profile.now, 20.0f);
            lock->Close();
        }
        // The same input now goes through, so the refusals above came from the camera bits and the
        // locks.
        WithPad(c.pressed, 0, c.direction, [&] { E().Profile().ProfileMenuInput(); });
        EXPECT_EQ(Clock(c.opens).now, 1.0f);
        EXPECT_EQ(profile.now, 21.0f);
        EXPECT_EQ(profile.previous, 20.5f);
        if (c.opens == Category::kSaveMenu) {
            EXPECT_EQ(E().slotCursor, 0);
        }
        // Put both categories back, so the next row again starts from the hold at 20.
        Clock(c.opens).Close();
        profile.Set(20);
    }
    // Confirm and back wait for the locks too.
    for (EditorClock* lock : {&E().inputLockClock, &E().pageClock}) {
        lock->Set(5);
        for (uint32_t press : {kConfirm, kBack})
            WithPad(press, 0, 5, [&] { E().Profile().ProfileMenuInput(); });
        EXPECT_EQ(E().Profile().ProfilePage(), 0);
        EXPECT_TRUE(E().quitDialogTimeline.IsClosed());
        lock->Close();
    }
}

TEST_F(ProfileMenuTest, ThePlateReturnsOverSixtyTicksOrFortyFiveAfterATurningPage) {
    for (int page = 1; page <= ProfileCategory::kProfilePages; ++page) {
        SCOPED_TRACE(page);
        E().Profile().LastProfilePage() = static_cast<uint8_t>(page);
        E().inputLockClock.Set(1);
        float last = 0.0f;
        ASSERT_TRUE(W().RunUntil(
            [&] {
                // The value is recorded while the clock is still open, because the end point can't
                // be read once it has closed.
                if (!E().inputLockClock.IsClosed()) last = E().inputLockClock.now;
                return E().inputLockClock.IsClosed();
            },
            100));
        // Pages 5, 6 and 8 bring the plate back in 45 ticks, the others in 60.
        const bool turns = page == 5 || page == 6 || page == 8;
        EXPECT_EQ(last, turns ? 45.0f : 60.0f);
    }
}

TEST_F(ProfileMenuTest, ListAndGridPagesShowArrowsAndRestartTheBottomBar) {
    struct Case {
        int page;
        uint8_t mode;
        // The bar restarts at start and at stop. The arrows draw at shown and not at hidden, and
        // their span differs from the bar's: page 8 still draws at 69, after its stop at 60.
        float start, stop;
        float shown, hidden;
    };
    const Case cases[] = {{3, 1, 80, 121, 100, 131},
                          {5, 0, 30, 80, 60, 90},
                          {6, 0, 30, 60, 50, 70},
                          {8, 0, 30, 60, 69, 75},
                          {9, 0, 30, 81, 85, 29}};
    MenuUnderBar& bar = *E().underBars[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        E().Profile().SetNicknameMode(c.mode);
        EditorClock& clock = PageClock(c.page);
        // The 7 is a marker: a restart is seen by the clock going back to 0.
        bar.clock = 7.0f;
        bar.kind = 0;
        clock.Set(c.start);
        E().Profile().ProfileHook();
        EXPECT_EQ(bar.clock, 0.0f);
        EXPECT_EQ(bar.kind, 1);
        bar.clock = 7.0f;
        // Reaching stop restarts the clock as well, but the kind set here has to come through as
        // 3, whereas start turned 0 into 1.
        bar.kind = 3;
        clock.Set(c.stop);
        E().Profile().ProfileHook();
        EXPECT_EQ(bar.clock, 0.0f);
        EXPECT_EQ(bar.kind, 3);
        clock.Set(c.shown);
        EXPECT_EQ(DrawsDuring(W().Device(), [&] { E().Profile().ProfileHook(); }).size(), 2u);
        clock.Set(c.hidden);
        EXPECT_TRUE(DrawsDuring(W().Device(), [&] { E().Profile().ProfileHook(); }).empty());
        clock.Close();
    }
    // The nickname's choice and keyboard have none.
    E().Profile().SetNicknameMode(0);
    // Clock values 100 and 80 are the ones that drew arrows and restarted the bar in list mode, so
    // the mode alone makes the difference.
    PageClock(3).Set(100);
    bar.clock = 7.0f;
    EXPECT_TRUE(DrawsDuring(W().Device(), [&] { E().Profile().ProfileHook(); }).empty());
    PageClock(3).Set(80);
    E().Profile().ProfileHook();
    EXPECT_EQ(bar.clock, 7.0f);
}

}  // namespace
}  // namespace bex::test
