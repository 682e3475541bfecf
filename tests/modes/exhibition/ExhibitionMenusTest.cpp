/*
 * Drives the menus of the exhibition screen with button presses and checks what they do to its
 * clock, rules and start question. The clock holds at -90 for the type menu, -45 for pad
 * assignment, 0 for the rules and 120 where the start question is asked. A test runs to a hold or
 * puts the clock on it, presses a button and then runs at least one frame, since presses are acted
 * on in a frame. TakeEffects empties the list of sound requests, so it is called just before a
 * press whose sound is to be counted.
 */
#include "frontend/text/MessageText.h"
#include "frontend/widgets/PlateCarousel.h"
#include "frontend/widgets/RulePanel.h"
#include "modes/exhibition/ExhibitionFixture.h"

namespace bex::test {
namespace {

class ExhibitionMenusTest : public ExhibitionFixture {
protected:
    PlateCarousel& Plates() { return *X().pPlates; }
    // At the type menu, the plates moved down by steps and standing still.
    void ToTypeMenu(int steps) {
        // A failed ASSERT in a helper ends only the helper: the test goes on, with the failure
        // recorded.
        ASSERT_TRUE(RunToClock(-90.0f));
        for (int s = 0; s < steps; ++s) {
            W().Press(MenuButton::kDown);
            // The frame lets the press start the scroll. Without it the wait below could find the
            // scroll clock still at 0 from before and end too early.
            W().Frame();
            ASSERT_TRUE(W().RunUntil([&] { return Plates().scrollClock == 0.0f; }));
        }
    }
    void TakeType() {
        W().Press(MenuButton::kConfirm);
        // The clock leaving its hold at -90 is the sign that the type was taken.
        ASSERT_TRUE(W().RunUntil([&] { return Clock() > -90.0f; }, 100));
    }
    // Lets the cursor slide end.
    void Settle() { W().RunFrames(8); }
};

TEST_F(ExhibitionMenusTest, AConfirmWhileThePlatesScrollTakesTheTypeOnceTheyStand) {
    ASSERT_TRUE(RunToClock(-90.0f));
    W().Press(MenuButton::kDown);
    W().Frame();
    // Makes sure that the confirm below really falls into the scroll.
    ASSERT_NE(Plates().scrollClock, 0.0f);
    TakeEffects();
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(Clock(), -90.0f) << "not while the plates move";
    EXPECT_EQ(Frontend().pendingTypeConfirm, 1);
    ASSERT_TRUE(W().RunUntil([&] { return Clock() > -90.0f; }, 100));
    // Previous() is the clock before its last step: taking the type sets the clock to -89, and the
    // same frame steps it on.
    EXPECT_EQ(X().clockTimeline.Previous(), -89.0f);
    // One step down from type 0 gives type 1, the plate that was still scrolling in when the
    // confirm was pressed.
    EXPECT_EQ(X().bExhibitionType, 1);
    EXPECT_EQ(Frontend().pendingTypeConfirm, 0);
    EXPECT_EQ(Count(TakeEffects(), Cue(6)), 1);
}

// A confirm waiting for the plates belongs to the visit it was pressed in: after a cancel or a
// new visit the type menu waits for a press of its own.
TEST_F(ExhibitionMenusTest, AConfirmWaitingWhenTheMenuIsLeftTakesNoTypeLater) {
    // The two rounds show that the cancel drops the waiting confirm by itself and that a new visit
    // does so without a cancel.
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancel, then a new visit" : "a new visit");
        X().Reenter();
        ASSERT_TRUE(RunToClock(-90.0f));
        W().Press(MenuButton::kDown);
        W().Frame();
        W().Press(MenuButton::kConfirm);
        W().Frame();
        ASSERT_EQ(Frontend().pendingTypeConfirm, 1);
        if (cancel) {
            W().Press(MenuButton::kCancel);
            W().Frame();
            EXPECT_GE(Clock(), 2000.0f);
            EXPECT_EQ(Frontend().pendingTypeConfirm, 0);
        }
        X().Reenter();
        EXPECT_EQ(Frontend().pendingTypeConfirm, 0);
        ASSERT_TRUE(RunToClock(-90.0f));
        // No button is pressed here. A confirm left over would act once the plates stand, and
        // these frames give it the time to.
        W().RunFrames(30);
        EXPECT_EQ(Clock(), -90.0f);
    }
}

TEST_F(ExhibitionMenusTest, ComingBackToATypeResetsItsRules) {
    ToTypeMenu(1);
    TakeType();
    EXPECT_EQ(X().abRule[CountOut], 2);
    // Moves the rule off its default of 2, so that a reset can be told from a value that was
    // merely kept.
    X().abRule[CountOut] = 0;
    ASSERT_TRUE(RunToClock(-45.0f));
    W().Press(MenuButton::kCancel);
    W().Frame();
    EXPECT_NE(X().fBackClock, 0.0f);
    ASSERT_TRUE(RunToClock(-90.0f, 60));
    EXPECT_EQ(X().fBackClock, 0.0f);
    // The plates have to stand first, because a confirm during a scroll is only kept waiting.
    ASSERT_TRUE(W().RunUntil([&] { return Plates().scrollClock == 0.0f; }));
    TakeType();
    // No press moved the plates after the return, so the menu came back on the type that was left.
    EXPECT_EQ(X().bExhibitionType, 1);
    EXPECT_EQ(X().abRule[CountOut], 2);
}

TEST_F(ExhibitionMenusTest, CancelAtPadAssignmentWaitsForThePadsToRest) {
    HoldAt(-45.0f);
    // A pad clock other than 0 means that a pad is still on its way, and the cancel must then
    // start no step back.
    X().afPadClock[2] = 10.0f;
    W().Press(MenuButton::kCancel);
    W().RunFrames(3);
    EXPECT_EQ(X().fBackClock, 0.0f);
    EXPECT_EQ(Clock(), -45.0f);
    X().afPadClock[2] = 0.0f;
    W().Press(MenuButton::kCancel);
    W().Frame();
    EXPECT_EQ(X().backTimeline.Previous(), 1.0f) << "set to 1, then one step";
    ASSERT_TRUE(RunToClock(-90.0f, 60));
    EXPECT_EQ(X().fBackClock, 0.0f);
}

TEST_F(ExhibitionMenusTest, CancelAtTheRulesGoesBackToPadAssignment) {
    HoldAt(0.0f);
    // With slot 0 given to pad 1, pad 0 owns no slot and its presses are ignored. Handing the same
    // slot to pad 0 below makes the same press count.
    X().abSlotPad[0] = 1;
    W().Press(MenuButton::kCancel);
    W().RunFrames(3);
    EXPECT_EQ(X().fBackClock, 0.0f) << "pad 0 may not act";
    X().abSlotPad[0] = 0;
    TakeEffects();
    W().Press(MenuButton::kCancel);
    W().Frame();
    EXPECT_EQ(Count(TakeEffects(), Cue(11)), 1);
    ASSERT_TRUE(RunToClock(-45.0f, 60));
}

TEST_F(ExhibitionMenusTest, TheRuleCursorWrapsAndListensOnlyToAPadThatMayAct) {
    HoldAt(0.0f);
    // The order matters, since each move starts from the row the one before left: up from 0 wraps
    // to 7, down from 7 wraps to 0, and down again gives 1.
    const struct {
        MenuButton button;
        uint8_t row;
    } moves[] = {{MenuButton::kUp, 7}, {MenuButton::kDown, 0}, {MenuButton::kDown, 1}};
    for (const auto& m : moves) {
        TakeEffects();
        W().Press(m.button);
        W().Frame();
        EXPECT_EQ(X().bRuleRow, m.row);
        EXPECT_EQ(Count(TakeEffects(), Cue(9)), 1);
        Settle();
    }
    // Pad 2 now owns a slot and pad 0 owns none, so the press leaves the row at 1 and the panel
    // has no driving pad.
    X().abSlotPad[3] = 2;
    W().Press(MenuButton::kUp);
    W().RunFrames(2);
    EXPECT_EQ(X().bRuleRow, 1);
    EXPECT_EQ(X().pRulePanel->drivingPad, RulePanel::kNoPad);
}

// Opens and closes the start question around the hold at 120. Its confirm clock reads 30 when the
// question is fully open and 0 when it is closed, so the helpers wait for these two values.
class ExhibitionStartQuestionTest : public ExhibitionMenusTest {
protected:
    void OpenAt120() {
        HoldAt(120.0f);
        // PickMains meets the conditions for a confirm: a full roster, the cursor on position 0
        // and its stamp down. Type 4 is one that asks the question, while types 0 and 1 lift the
        // stamps without asking.
        PickMains(4);
        W().Press(MenuButton::kConfirm);
        ASSERT_TRUE(W().RunUntil([&] { return X().fConfirmClock == 30.0f; }, 60));
        EXPECT_EQ(X().bConfirmAnswer, 0) << "it opens on No";
    }
    void RunToClosed() {
        ASSERT_TRUE(W().RunUntil([&] { return X().fConfirmClock == 0.0f; }, 80));
    }
};

TEST_F(ExhibitionStartQuestionTest, NoKeepsTheHoldAndYesMovesOnByOneTick) {
    OpenAt120();
    W().Press(MenuButton::kConfirm);
    RunToClosed();
    EXPECT_EQ(Clock(), 120.0f);
    EXPECT_EQ(X().abStamp[0], ExhibitionScreen::kStampDown);
    // The answer reads 1 once the question has closed, even after No. OpenAt120 expects 0 again,
    // so each opening has to reset it.
    EXPECT_EQ(X().bConfirmAnswer, 1);

    OpenAt120();
    TakeEffects();
    W().Press(MenuButton::kUp);
    W().Frame();
    EXPECT_EQ(X().bConfirmAnswer, 1);
    EXPECT_EQ(Count(TakeEffects(), Cue(9)), 1);
    Settle();
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(Count(TakeEffects(), Cue(10)), 1);
    RunToClosed();
    // Yes moves the clock from its hold at 120 to 121, which is what lets it run on.
    EXPECT_EQ(Clock(), 121.0f);
    EXPECT_EQ(X().abStamp[0], ExhibitionScreen::kStampLifting);
    EXPECT_EQ(LastMovieRow(), 1);
}

TEST_F(ExhibitionStartQuestionTest, AStandingBackRequestAsksToStepBackInstead) {
    OpenAt120();
    MessageText& text = *W().Menu().messageText;
    const struct {
        uint8_t back;
        int message;
        int other;
    } cases[] = {{0, 64, 65}, {1, 65, 64}};
    for (const auto& c : cases) {
        SCOPED_TRACE("back request " + std::to_string(c.back));
        X().bBackRequest = c.back;
        // Remembers how many draws there were, so that only those of the next frame are searched.
        // They are copied because verticesOf adds draws of its own to the same list.
        const size_t before = W().Device().Draws().size();
        W().Frame();
        const std::vector<RecordedDraw> frame(
            W().Device().Draws().begin() + static_cast<std::ptrdiff_t>(before),
            W().Device().Draws().end());
        // The same message laid out in the same box, drawn on its own.
        auto verticesOf = [&](int message) {
            EXPECT_TRUE(text.DrawMessage3D(message, Matrix::Identity(), 1.0f));
            return W().Device().Draws().back().vertices;
        };
        const std::vector<uint8_t> asked = verticesOf(c.message);
        const std::vector<uint8_t> other = verticesOf(c.other);
        // The check can tell the two questions apart only if their vertices differ.
        ASSERT_NE(asked, other);
        auto drawn = [&](const std::vector<uint8_t>& vertices) {
            return std::any_of(frame.begin(), frame.end(),
                               [&](const RecordedDraw& d) { return d.vertices == vertices; });
        };
        EXPECT_TRUE(drawn(asked));
        EXPECT_FALSE(drawn(other));
    }
    X().bBackRequest = 0;
}

TEST_F(ExhibitionStartQuestionTest, CancelAnswersNo) {
    OpenAt120();
    // Moves the answer to Yes first, so that the cancel has to answer No against the chosen line
    // and not just confirm the default.
    W().Press(MenuButton::kUp);
    W().Frame();
    Settle();
    TakeEffects();
    W().Press(MenuButton::kCancel);
    W().Frame();
    EXPECT_EQ(Count(TakeEffects(), Cue(11)), 1);
    RunToClosed();
    EXPECT_EQ(Clock(), 120.0f);
}

}  // namespace
}  // namespace bex::test
