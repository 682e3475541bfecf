/*
 * Checks the main clock of the moves category, which rests at 20, 50, 80, 110 and 140 for the
 * levels of the menu and is sent to other stretches by choices and cancels. One test makes a round
 * trip through the tree, where each step starts on the hold the step before landed on. The others
 * check the captions set on the way down, the input refused at the top while something blocks it,
 * and that an open list keeps the category in place.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/moves/MoveCategory.h"
#include "editor/moves/screen/MovesScreenFixture.h"

namespace bex::test {
namespace {

class MovesTimelineTest : public MovesScreenFixture {};

TEST_F(MovesTimelineTest, TheClockWalksDownTheTreeAndEveryBackPathLandsOnItsHold) {
    struct Step {
        const char* what;
        int level;
        int plate;  // -1: back
        float via;
        float lands;
        int openCaptions;  // bit i: caption i's clock runs once landed
    };
    // The order matters, since a step needs the level the one before reached. Going down starts
    // one tick past a hold: 51 runs to 80. A plate without a fourth level starts at 111, past the
    // hold at 110, and lands on the leaf at 140. Both ways back from the leaf start at 181 and
    // part only at the end, for 80 or 110.
    const Step steps[] = {
        {"assign moves", 1, 1, 21, 50, 0b000},
        {"level-2 plate 3", 2, 3, 51, 80, 0b001},
        {"a level-3 plate without level 4", 3, 1, 111, 140, 0b011},
        {"leaf back to level 3", 5, -1, 181, 80, 0b001},
        {"a level-3 plate with level 4", 3, 2, 81, 110, 0b011},
        {"level-4 plate 1", 4, 1, 111, 140, 0b111},
        {"leaf back to level 4", 5, -1, 181, 110, 0b011},
        {"level 4 back", 4, -1, 211, 80, 0b001},
        {"level 3 back", 3, -1, 241, 50, 0b000},
        {"level 2 back", 2, -1, 271, 20, 0b000},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.plate >= 0) {
            Choose(Level(s.level), s.plate);
        } else {
            Tap(B::kCancel);
        }
        EXPECT_EQ(T().previous, s.via);
        // A way back ends lower than it ran, so the peak has to be recorded frame by frame.
        float highest = T().now;
        ASSERT_TRUE(W().RunUntil(
            [&] {
                highest = std::max(highest, T().now);
                return T().now == s.lands && T().Crossed(s.lands);
            },
            100));
        // A way back runs its 29 ticks before it jumps.
        if (s.plate < 0) {
            // For the leaf's way back from 181, the clock must reach at least 210 before it drops
            // to 80 or 110.
            EXPECT_GE(highest, s.via + 29.0f);
        }
        if (s.plate >= 0) {
            // On the way down the clock may not run past its hold, which would show the next
            // stretch for a moment.
            EXPECT_LE(highest, s.lands);
        }
        // With 0b011, captions 0 and 1 must be running and the remaining ones closed.
        for (int i = 0; i < WrestlerEditor::kCaptions; ++i)
            EXPECT_EQ(!E().captionClocks[static_cast<size_t>(i)].IsClosed(),
                      ((s.openCaptions >> i) & 1) != 0)
                << "caption " << i;
    }
}

TEST_F(MovesTimelineTest, AChosenPlateSetsItsLevelsCaptionFromItsTable) {
    Choose(Top(), 1);
    ASSERT_TRUE(HoldAt(50));
    Choose(Level2(), 3);
    // Path and caption are already set right after the confirm, before the clock reaches the next
    // hold.
    EXPECT_EQ(E().Moves().MoveMenuPath()[0], 3);
    EXPECT_EQ(E().captions[0].text, E().movePlateTexts[0].get());
    EXPECT_EQ(E().captions[0].number, 3);
    EXPECT_GT(E().captionClocks[0].now, 0.0f);
    ASSERT_TRUE(HoldAt(80));
    Choose(Level(3), 2);
    EXPECT_EQ(E().captions[1].text, E().movePlateTexts[4].get()) << "3rd4 for level-2 plate 3";
    EXPECT_EQ(E().captions[1].number, 2);
    ASSERT_TRUE(HoldAt(110));
    Choose(Level(4), 1);
    EXPECT_EQ(E().captions[2].text, E().movePlateTexts[11].get()) << "4th4 for node 3";
    EXPECT_EQ(E().captions[2].number, 1);
    ASSERT_TRUE(HoldAt(140));
    // The three choices together, path 3, 2, 1, lead to group 31.
    EXPECT_EQ(E().Moves().CurrentMoveGroup(), 31);
}

TEST_F(MovesTimelineTest, TheTopCarouselTakesItsChoiceOnlyWhileFreeAndUnlocked) {
    struct Case {
        const char* what;
        int plate;
        uint32_t pressed;
        int8_t direction;
        float clock;     // the moves clock after the call
        Category opens;  // the category a switch opens (301 only)
    };
    const Case cases[] = {
        {"assign moves", 1, kConfirm, kNoDirection, 21, Category::kSaveMenu},
        {"left: entrance", 0, 0, 4, 301, Category::kEntrance},
        {"right: profile", 0, 0, 6, 301, Category::kProfile},
        {"start: save menu", 0, kStart, kNoDirection, 301, Category::kSaveMenu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Top()->current = static_cast<int8_t>(c.plate);
        // 301 starts the stretch that leaves for another category, while 21 goes down into this
        // one.
        const bool opensOther = c.clock == 301.0f;
        // Held camera buttons, a running lock or an open list keep every choice back.
        for (int blocker = 0; blocker < 3; ++blocker) {
            // Choosing to assign moves is not tried with camera buttons held; for it only the lock
            // and the open list are checked as blockers.
            if (!opensOther && blocker == 0) continue;
            if (blocker == 1) E().inputLockClock.Set(5);
            if (blocker == 2) E().Moves().MoveListOpen() = 1;
            WithPad(c.pressed, blocker == 0 ? 0x1000u : 0u, c.direction,
                    [&] { E().Moves().MovesTopHold(); });
            EXPECT_EQ(T().now, 20.0f) << "blocker " << blocker;
            EXPECT_TRUE(E().CategoryClock(c.opens).IsClosed()) << "blocker " << blocker;
            // Clears the lock and the list after each pass, so the next blocker is tested alone
            // and the free call below meets none.
            E().inputLockClock.Close();
            E().Moves().MoveListOpen() = 0;
            E().Moves().MoveListWindowClock().Close();
        }
        // The same input with nothing in its way has to work, which shows that the blockers
        // stopped it above.
        WithPad(c.pressed, 0, c.direction, [&] { E().Moves().MovesTopHold(); });
        EXPECT_EQ(T().now, c.clock);
        if (opensOther) {
            EXPECT_EQ(E().CategoryClock(c.opens).now, 1.0f);
        }
        if (c.opens == Category::kSaveMenu && opensOther) {
            EXPECT_EQ(E().slotCursor, 0);
        }
        // Puts both clocks back, as the next case needs the category at its top hold and no other
        // category open.
        E().CategoryClock(c.opens).Close();
        T().Set(20);
    }
}

TEST_F(MovesTimelineTest, WhileTheListIsOpenTheCategoryStaysAndBackAsksNoQuestion) {
    // Left and right turn the presets' pages, start confirms a preset, back closes the list.
    for (B button : {B::kLeft, B::kRight, B::kStart, B::kCancel}) {
        ASSERT_TRUE(OpenPresets());
        Tap(button);
        EXPECT_EQ(T().now, 20.0f) << "the category stays while the list is open";
        EXPECT_EQ(E().activeCategory, Category::kMoves);
        for (Category other : {Category::kEntrance, Category::kProfile, Category::kSaveMenu})
            EXPECT_TRUE(E().CategoryClock(other).IsClosed());
        EXPECT_TRUE(E().quitDialogTimeline.IsClosed());
        // A running turn holds cancel back, so the one started by right has to end before the list
        // can be closed.
        ASSERT_TRUE(W().RunUntil([&] { return E().pageTurnClock.IsClosed(); }, 30));
        // After left and right the list is still held at 45 and needs a cancel; start and back
        // have already sent it on its way to closing.
        if (List().now == 45.0f) Tap(B::kCancel);
        ASSERT_TRUE(W().RunUntil([&] { return !E().Moves().MoveListOpen(); }, 100));
    }
    // Lets the top carousel come to rest before the cancel that should bring up the question.
    ASSERT_TRUE(W().RunUntil([&] { return Top()->scrollClock == 0.0f; }, 30));
    Tap(B::kCancel);
    EXPECT_FALSE(E().quitDialogTimeline.IsClosed()) << "with the list closed back asks";
    EXPECT_EQ(Top()->inputEnabled, 0);
}

}  // namespace
}  // namespace bex::test
