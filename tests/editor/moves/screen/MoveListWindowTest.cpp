/*
 * Drives the move list window through opening, choosing, cancelling and page turns, and checks
 * what it shows for special moves, empty groups and bad ids. The fixture's open helpers leave the
 * list clock held at 45; a confirm that is taken moves it to 46 and a cancel to 76, so the clock
 * tells which path ran. Text and draw logs give what a frame shows, and the wrestler's moveIds
 * give what was stored. The last two tests call the category's own methods under a chosen pad
 * state or clock value.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/moves/MoveCategory.h"
#include "editor/moves/screen/MovesScreenFixture.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/draw/ScreenQuads.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "support/TextLog.h"

namespace bex::test {
namespace {

class MoveListWindowTest : public MovesScreenFixture {
protected:
    // The strings and messages drawn in the next frame.
    std::vector<TextDraw> TextsOfAFrame() {
        TextLog log(W().Menu());
        W().Frame();
        return log.entries;
    }
    static std::vector<TextDraw> Named(const std::vector<TextDraw>& texts, const std::string& s) {
        std::vector<TextDraw> found;
        for (const TextDraw& t : texts)
            if (t.text == s) found.push_back(t);
        return found;
    }
    // The list window's rows, page numbers and labels (the plates draw theirs in 3D).
    static std::vector<TextDraw> Queued(const std::vector<TextDraw>& texts, const std::string& s) {
        std::vector<TextDraw> found;
        for (const TextDraw& t : Named(texts, s))
            if (t.kind == TextDraw::Kind::kQueued) found.push_back(t);
        return found;
    }
    // The list cursor's texture drawn in the next frame: 1..3, 0 for none.
    int CursorOfAFrame() {
        // The frame is drawn once and its draws searched three times, so the lowest-numbered
        // cursor wins if several were drawn. A texture that is not loaded is skipped.
        const auto draws = DrawsDuring(W().Device(), [&] { W().Frame(); });
        for (int k = 0; k < 3; ++k) {
            const TextureEntry* look =
                E().textures[WrestlerEditor::kCursor1 + static_cast<size_t>(k)];
            for (const RecordedDraw& d : draws)
                if (look && d.texture == look->texture.get()) return k + 1;
        }
        return 0;
    }
    ::testing::AssertionResult Closes(int limit = 100) {
        if (W().RunUntil([&] { return !E().Moves().MoveListOpen(); }, limit))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "list clock at " << List().now;
    }
    ::testing::AssertionResult TurnEnds() {
        if (W().RunUntil([&] { return E().pageTurnClock.IsClosed(); }, 30))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "turn still at " << E().pageTurnClock.now;
    }
    // Returns a reference, so a test can plant an id as well as read one.
    uint16_t& Slot(int slot) { return E().wrestler.moveIds[static_cast<size_t>(slot)]; }
};

TEST_F(MoveListWindowTest, AConfirmAssignsAndShowsTheChoiceForThirtyTicksACancelClosesAtOnce) {
    // Group 0's slot 1 holds move 1 after the first preset.
    ASSERT_TRUE(OpenList(0, 1));
    EXPECT_EQ(E().listPage, 0);
    EXPECT_EQ(E().slotCursor, 1) << "the list opens on the stored move";
    EXPECT_EQ(CursorOfAFrame(), 1);
    // Moves off the stored move 1, so that a 0 in the slot afterwards has to come from the
    // confirm.
    OnRow(0);
    Tap(B::kConfirm);
    EXPECT_EQ(Slot(1), 0);
    EXPECT_EQ(List().now, 46.0f);
    EXPECT_EQ(Cues(), MenuCueRows({19}));

    std::vector<int> looks;
    // The size limit ends the loop if the clock stops short of 76; the comparison then fails
    // instead of the test hanging.
    while (List().now < 76.0f && looks.size() < 40)
        looks.push_back(CursorOfAFrame());
    // The resize fills only the new places: three frames of cursor 2, then twenty-seven of cursor
    // 3, which makes the thirty ticks from 46 to 76.
    std::vector<int> expected(3, 2);
    expected.resize(30, 3);
    EXPECT_EQ(looks, expected) << "cursor2 up to 48, then cursor3, for 30 ticks";
    W().Frame();
    EXPECT_EQ(E().captionClocks[0].now, 21.0f) << "the captions swap back as the list closes";
    EXPECT_EQ(E().captionClocks[1].now, 21.0f);
    ASSERT_TRUE(Closes());
    EXPECT_EQ(T().now, 140.0f);

    // The closed list leaves the timeline on the leaf at 140, so choosing the plate again is
    // enough to reopen it.
    Choose(Level(5), 1);
    ASSERT_TRUE(ListTo(45));
    // Drops the sounds of the opening, so the cues read below belong to the cancel alone.
    W().TakeSoundRequests();
    OnRow(1);
    Tap(B::kCancel);
    // The cancel jumps to the value a confirm reaches only after its thirty ticks, and skips the
    // display of the choice.
    EXPECT_EQ(List().now, 76.0f);
    EXPECT_EQ(Slot(1), 0) << "a cancel assigns nothing";
    EXPECT_EQ(Cues(), MenuCueRows({20}));
    EXPECT_EQ(CursorOfAFrame(), 0);
    ASSERT_TRUE(Closes());
}

TEST_F(MoveListWindowTest, ThePresetListOpensOnItsFirstRowAndCopiesAWholePreset) {
    // A leftover page and row, so the zeros below show that opening the presets resets both.
    E().listPage = 2;
    E().slotCursor = 6;
    ASSERT_TRUE(OpenPresets());
    EXPECT_EQ(E().Moves().MovePresetMode(), 1);
    EXPECT_EQ(E().listPage, 0);
    EXPECT_EQ(E().slotCursor, 0);
    EXPECT_EQ(E().Moves().MoveListPageCount(), 4);
    const std::vector<TextDraw> texts = TextsOfAFrame();
    EXPECT_EQ(Queued(texts, "Moves 00").size(), 1u);
    EXPECT_EQ(Queued(texts, "Moves 07").size(), 1u);
    EXPECT_TRUE(Queued(texts, "Moves 08").empty());
    // The page display is drawn as three separate strings: page, separator and page count.
    for (const char* part : {"01", " / ", "04"})
        EXPECT_EQ(Queued(texts, part).size(), 1u) << part;

    E().listPage = 1;
    // Row 3 of page 1 is preset 1 * 8 + 3 = 11, the one compared below.
    OnRow(3);
    // A slot the copy missed would keep its 7 and differ from the preset wherever that holds
    // another id.
    E().wrestler.moveIds.fill(7);
    Tap(B::kConfirm);
    EXPECT_EQ(E().wrestler.moveIds, E().lists.MovePreset(11).moveIds);
    EXPECT_EQ(List().now, 46.0f);
    ASSERT_TRUE(Closes());
}

TEST_F(MoveListWindowTest, PageTurnsStopAtTheEndsAndARunningTurnHoldsConfirmAndCancel) {
    ASSERT_TRUE(OpenPresets());
    Tap(B::kLeft);
    EXPECT_TRUE(E().pageTurnClock.IsClosed()) << "no page before the first";
    Tap(B::kRight);
    EXPECT_GT(E().pageTurnClock.now, 0.0f);
    // Marks the slots, so a confirm that got through during the turn would replace the 7 checked
    // below.
    E().wrestler.moveIds.fill(7);
    // One frame per button, without the releasing frame of Tap, keeps both presses in the first
    // half of the turn, before the page changes.
    for (B button : {B::kConfirm, B::kCancel}) {
        W().Press(button);
        W().Frame();
        EXPECT_EQ(List().now, 45.0f);
    }
    EXPECT_EQ(E().wrestler.moveIds[0], 7);
    int page = 0;
    // `before` holds the clock ahead of each frame, so the frame that starts at 5 has to be the
    // one that changes the page. The count of 20 only bounds the loop if the turn never ends.
    for (int n = 0; n < 20 && !E().pageTurnClock.IsClosed(); ++n) {
        const float before = E().pageTurnClock.now;
        W().Frame();
        if (E().listPage != page) {
            EXPECT_EQ(before, 5.0f) << "the page changes in the frame after the middle";
            page = E().listPage;
        }
    }
    EXPECT_EQ(page, 1);
    // Page 3 is the last of the four, counted from 0.
    E().listPage = 3;
    Tap(B::kRight);
    EXPECT_TRUE(E().pageTurnClock.IsClosed()) << "no page after the last";
    Tap(B::kLeft);
    ASSERT_TRUE(TurnEnds());
    EXPECT_EQ(E().listPage, 2);
}

TEST_F(MoveListWindowTest, ASpecialMoveIsFaintAndRefusedWhereTheSlotTakesNone) {
    struct Case {
        int plate;
        float alpha;
        bool taken;
    };
    // Move 2 of group 0 is the special one; slot 5 takes it, slot 1 does not.
    const Case cases[] = {{1, 0.3f, false}, {5, 1.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plate);
        // The first case starts at the top hold of 20. The second finds the timeline on the leaf
        // at 140 and climbs back by cancels to 80, 50 and 20; group 0 has no fourth level, so
        // there is no stop at 110.
        if (T().now != 20.0f) {
            Tap(B::kCancel);
            ASSERT_TRUE(HoldAt(80));
            Tap(B::kCancel);
            ASSERT_TRUE(HoldAt(50));
            Tap(B::kCancel);
            ASSERT_TRUE(HoldAt(20));
        }
        ASSERT_TRUE(OpenList(0, c.plate));
        const std::vector<TextDraw> texts = TextsOfAFrame();
        const std::vector<TextDraw> special = Queued(texts, "Special Strike");
        ASSERT_EQ(special.size(), 1u);
        EXPECT_EQ(special[0].colour, VertexColour(1.0f, 1.0f, 1.0f, c.alpha));
        ASSERT_EQ(Queued(texts, "Strike 1").size(), 1u);
        // An ordinary move on the same page stays opaque white, so the faintness belongs to the
        // special row and not to the whole list.
        EXPECT_EQ(Queued(texts, "Strike 1")[0].colour, 0xFFFFFFFFu);
        OnRow(2);
        Tap(B::kConfirm);
        EXPECT_EQ(Slot(c.plate) == 2, c.taken);
        EXPECT_EQ(List().now, c.taken ? 46.0f : 45.0f);
        EXPECT_EQ(Cues(), c.taken ? MenuCueRows({19}) : std::vector<int>{});
        // A refusal leaves the list held at 45 and it has to be cancelled; after a taken choice it
        // closes by itself.
        if (!c.taken) Tap(B::kCancel);
        ASSERT_TRUE(Closes());
    }
}

TEST_F(MoveListWindowTest, AnEmptyGroupOffersNothingAndStaysOpenUntilCancelled) {
    // Group 9 is the sample's empty one, a single slot.
    const move_tree::Path path = PathTo(9);
    // Walks down step by step and stops on the leaf to read its text before the list opens.
    Choose(Top(), 1);
    ASSERT_TRUE(HoldAt(50));
    Choose(Level2(), path[0]);
    ASSERT_TRUE(HoldAt(80));
    Choose(Level(3), path[1]);
    ASSERT_TRUE(HoldAt(140));
    EXPECT_EQ(Named(TextsOfAFrame(), "Cannot Select Skill...").size(), 1u);
    Choose(Level(5), 0);
    ASSERT_TRUE(ListTo(45));
    EXPECT_EQ(E().Moves().MoveListPageCount(), 1);
    EXPECT_EQ(Queued(TextsOfAFrame(), "01").size(), 2u) << "page 01 of 01";
    const uint16_t before = Slot(18);
    // Confirm is tried on both sides of the page button; with no move and a single page, neither
    // may move a clock.
    for (B button : {B::kConfirm, B::kRight, B::kConfirm}) {
        Tap(button);
        EXPECT_EQ(List().now, 45.0f);
        EXPECT_TRUE(E().pageTurnClock.IsClosed());
    }
    // Sixty frames without input show that the list does not close by waiting.
    W().RunFrames(60);
    EXPECT_EQ(List().now, 45.0f);
    EXPECT_EQ(Slot(18), before);
    Tap(B::kCancel);
    ASSERT_TRUE(Closes());
}

TEST_F(MoveListWindowTest, AStoredIdPastItsGroupNamesNoMoveAndOpensTheFirstRow) {
    // Planted before the walk, so both the leaf's plates and the opening list meet the bad id.
    Slot(1) = 300;
    Choose(Top(), 1);
    ASSERT_TRUE(HoldAt(50));
    Choose(Level2(), 0);
    ASSERT_TRUE(HoldAt(80));
    Choose(Level(3), 0);
    ASSERT_TRUE(HoldAt(140));
    // Sets the plate without confirming, because the names are read before the list opens.
    Level(5)->current = 1;
    const std::vector<TextDraw> texts = TextsOfAFrame();
    // Counts the move names on the plates, picked out by their kind and a box height of 8.
    const auto names = std::count_if(texts.begin(), texts.end(), [](const TextDraw& t) {
        return t.kind == TextDraw::Kind::kString && t.boxHeight == 8.0f;
    });
    EXPECT_EQ(names, 5) << "six plates, one without a name";
    Tap(B::kConfirm);
    ASSERT_TRUE(ListTo(45));
    EXPECT_EQ(E().listPage, 0);
    EXPECT_EQ(E().slotCursor, 0);
}

TEST_F(MoveListWindowTest, HeldCameraButtonsFreezeTheCursorAndThePages) {
    ASSERT_TRUE(OpenPresets());
    struct Case {
        uint32_t held;
        int8_t direction;
        int row;      // the row before
        int movedTo;  // the row after, when free
        bool turns;
    };
    // Directions follow a number pad: 2 is down, 8 up and 6 right. The free cursor wraps, from row
    // 7 down to 0 and from row 0 up to 7.
    const Case cases[] = {{0x800, 2, 7, 0, false},
                          {0x1000, 8, 0, 7, false},
                          {0x800, 6, 3, 3, true},
                          {0x1000, 6, 3, 3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.held << " direction " << int{c.direction});
        // Each input runs first with the camera button held, where nothing may change, and then
        // without it, where it has to work. The second pass shows that the button was what stopped
        // the first.
        for (bool free : {false, true}) {
            OnRow(c.row);
            // A turn started by the pass before would otherwise still be running and be counted
            // for this one.
            E().pageTurnClock.Close();
            WithPad(0, free ? 0 : c.held, c.direction, [&] {
                E().Moves().DrawMoveListCursor();
                E().Moves().MoveListInput();
            });
            EXPECT_EQ(E().slotCursor, free ? c.movedTo : c.row) << "free " << free;
            EXPECT_EQ(!E().pageTurnClock.IsClosed(), free && c.turns) << "free " << free;
        }
    }
    E().pageTurnClock.Close();
    OnRow(0);
}

TEST_F(MoveListWindowTest, ThePageArrowsFadeOnTheListClockAndRestartTheBottomBar) {
    struct Case {
        float w;
        int alphaByte;  // -1: no arrows
        bool restarts;
    };
    // The alphas fit a rise from 35 to 45 and a fall from 75 to 85: 40 gives 5/10 of 255, cut to
    // 127, and 76 gives 9/10, cut to 229.
    const Case cases[] = {{34, -1, false}, {35, 0, true},    {40, 127, false}, {60, 255, false},
                          {76, 229, true}, {80, 127, false}, {86, -1, false}};
    MenuUnderBar& bar = *E().underBars[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        // Any value but 0 would do here: a restart puts the bar's clock to 0, and otherwise the 7
        // stays.
        bar.clock = 7.0f;
        List().Set(c.w);
        const auto draws = DrawsDuring(W().Device(), [&] { E().Moves().MovesHook(); });
        EXPECT_EQ(bar.clock == 0.0f, c.restarts);
        if (c.alphaByte < 0) {
            EXPECT_TRUE(draws.empty());
            continue;
        }
        // At zero alpha only the restart is checked; the number of draws is left open.
        if (c.alphaByte == 0) continue;
        ASSERT_EQ(draws.size(), 2u);
        MenuQuadVertex corner{};
        std::memcpy(&corner, draws[0].vertices.data(), sizeof corner);
        // The top byte of the vertex colour is its alpha.
        EXPECT_EQ(static_cast<int>(corner.diffuse >> 24), c.alphaByte);
    }
    List().Close();
}

}  // namespace
}  // namespace bex::test
