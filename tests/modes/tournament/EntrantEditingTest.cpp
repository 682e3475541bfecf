/*
 * Tests the editing of a tournament's entrants, partly by running whole frames of the screen and
 * partly by calling single steps after setting its fields by hand. The frame-driven tests go
 * through the kind menu's holds at 90 and 135 to the editing hold at 270, then on to the picker,
 * the fill and the start or leave question. A pick writes an id into abEntrant at the cursor's
 * byte, disables that id on the ring and frees the one it replaced, so bytes and flags are checked
 * together. Sound requests pile up until taken, which makes each check cover only what was asked
 * since the last one.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/PlateCarousel.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "modes/tournament/PickerStage.h"
#include "modes/tournament/TournamentFixture.h"
#include "modes/tournament/TournamentKinds.h"
#include "platform/null/RecordingDevice.h"
#include "shell/ShellObjects.h"

namespace bex::test {
namespace {

// The screen's bKind decides which ring the helpers work on, so a test that skips ToEditing has to
// set bKind before it calls Ring, RingOn or DisabledCount.
class EntrantEditingTest : public TournamentFixture {
protected:
    // The editing held at 270 with an empty bracket of the kind (seconds preset in kinds 0, 1).
    ::testing::AssertionResult ToEditing(int kind) {
        // A clock that does not get to a hold hands its failure straight back, so the caller's
        // ASSERT_TRUE prints the reason and no button is pressed at the wrong place.
        if (auto r = driver.RunTo(90.0f); !r) return r;
        // The plate is set directly instead of being scrolled to; the confirm at the 90 hold then
        // takes its kind and rules.
        T().pKindPlates->current = static_cast<int8_t>(kind);
        W().Press(MenuButton::kConfirm);
        if (auto r = driver.RunTo(135.0f); !r) return r;
        W().Press(MenuButton::kConfirm);
        auto r = driver.RunTo(270.0f);
        // Drops the sounds of the two confirms so that a test's first Effects() starts from the
        // editing.
        W().TakeSoundRequests();
        return r;
    }
    std::vector<int> Effects() { return W().TakeEffectRows(); }
    // Kinds 0 and 1 share ring A, kinds 2 and 3 share ring B. The choice is made at each call, so
    // a reference kept across a change of bKind may belong to the other kinds' ring.
    SuperstarCarousel& Ring() { return T().bKind <= 1 ? *T().pRingA : *T().pRingB; }
    // Puts the ring's current entry on the id.
    void RingOn(uint8_t id) {
        SuperstarCarousel& ring = Ring();
        for (int i = 0; i < ring.nCount; ++i) {
            if (ring.abEntry[static_cast<size_t>(i)] != id) continue;
            ring.SetIndex(i);
            return;
        }
        // FAIL ends only this helper: the test that called it runs on with the ring where it was,
        // and is reported as failed at the end.
        FAIL() << "id " << int(id) << " is not on the ring";
    }
    // The picker fully open at the ring (stage 0) or the slot list (stage 40).
    void PickerHeld(float stage) {
        TournamentScreen& t = T();
        t.bPickerOpen = 1;
        t.fPickerClock = 10.0f;
        // The previous value stands half a tick behind, the same gap the clocks have at rest (0
        // with -0.5).
        t.fPickerClockPrevious = 9.5f;
        t.fPickerStage = stage;
        t.fPickerStagePrevious = stage - 0.5f;
    }
    int DisabledCount() {
        // Counts over the whole flag array, not just the first nCount entries, so the tests use it
        // for differences and not as a number of placed superstars.
        const auto& d = Ring().abDisabled;
        return static_cast<int>(std::count(d.begin(), d.end(), 1));
    }
    void Direction(int8_t code) { W().Game().menuInput.menuDirection[0] = code; }
};

TEST_F(EntrantEditingTest, TheCursorMovesByItsKindsTableWithoutWrapOrSoundAtTheEdges) {
    // Bytes lie two to a row in kinds 0 and 3, three in kind 1 and one in kind 2. With scroll 0
    // the last row that fits is row 4: going down from it takes kind 0 from byte 8 to 10, kind 1
    // from 12 to 15 and kind 2 from 4 to 5, with the scroll going from 0 to 1. Going up past the
    // top of the window takes one off, as in kind 2 from byte 3 at scroll 3 to byte 2 at scroll 2.
    const struct {
        uint8_t kind;
        // 2 moves down, 8 up, 4 and 6 sideways, and 5 is no direction. Kind 3 is mirrored: there 4
        // goes from byte 0 to 1 and 6 goes back, while in kind 0 it is the other way round.
        int8_t code;
        int8_t from;
        int32_t scroll;
        int8_t to;
        int32_t scrollAfter;
    } cases[] = {
        {0, 2, 14, 4, 14, 4},  // last row: stays
        {0, 6, 0, 0, 1, 0},   {0, 4, 0, 0, 0, 0}, {0, 4, 1, 0, 0, 0},
        {0, 2, 8, 0, 10, 1},  // the board scrolls a row
        {0, 8, 2, 1, 0, 0},   {0, 8, 1, 0, 1, 0}, {1, 2, 0, 0, 3, 0},
        {1, 2, 21, 4, 21, 4}, {1, 4, 2, 0, 1, 0}, {1, 6, 2, 0, 2, 0},
        {1, 2, 12, 0, 15, 1}, {2, 4, 3, 0, 3, 0}, {2, 6, 3, 0, 3, 0},
        {2, 2, 8, 4, 8, 4},   {2, 2, 4, 0, 5, 1}, {2, 8, 0, 0, 0, 0},
        {2, 8, 3, 3, 2, 2},   {3, 4, 0, 0, 1, 0}, {3, 6, 0, 0, 0, 0},
        {3, 6, 1, 0, 0, 0},   {3, 2, 6, 0, 8, 1}, {3, 2, 14, 4, 14, 4},
        {3, 5, 6, 0, 6, 0},
    };
    TournamentScreen& t = T();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " code " << int(c.code)
                                        << " from " << int(c.from));
        t.bKind = c.kind;
        // Every case starts at rest: cursor and previous cursor agree and fCursorMove is 0, since
        // a move left over from the last case would block the input.
        t.cCursor = t.cCursorPrev = c.from;
        t.nScrollRow = c.scroll;
        t.fCursorMove = 0.0f;
        W().TakeSoundRequests();
        Direction(c.code);
        t.EditInput();
        EXPECT_EQ(t.cCursor, c.to);
        EXPECT_EQ(t.nScrollRow, c.scrollAfter);
        const bool moved = c.to != c.from;
        // EditInput only starts the move at 1. It is drawing the cursor that counts it on, so
        // without a frame in between the value is exact.
        EXPECT_EQ(t.fCursorMove, moved ? 1.0f : 0.0f);
        EXPECT_EQ(Effects(), moved ? MenuCueRows({9}) : MenuCueRows({}));
    }
    // A move in progress takes no input.
    t.bKind = 0;
    t.cCursor = 4;
    t.fCursorMove = 3.0f;
    Direction(2);
    t.EditInput();
    EXPECT_EQ(t.cCursor, 4);
}

TEST_F(EntrantEditingTest, CancelAsksToLeaveAndTheCursorStaysInThatFrame) {
    ASSERT_TRUE(ToEditing(0));
    TournamentScreen& t = T();
    t.cCursor = t.cCursorPrev = 2;
    W().Press(MenuButton::kCancel);
    W().Frame();
    EXPECT_EQ(t.cCursor, 2);
    EXPECT_EQ(t.bDialogLeave, 1);
    EXPECT_EQ(t.bDialogYes, 0) << "the question opens on No";
    EXPECT_GT(t.fDialogClock, 0.0f);
    // The leave question has its own cue, 11; a cancel inside the picker plays 9, like the confirm
    // that opened it.
    EXPECT_EQ(Effects(), MenuCueRows({11}));
    // While the question is asked the cursor and the picker are left alone.
    Direction(2);
    t.EditInput();
    EXPECT_EQ(t.cCursor, 2);
    EXPECT_EQ(t.bPickerOpen, 0);
}

// The picker's clock runs from 0 to its hold at 10 while opening, and on from there past 20 while
// closing, when it falls back to 0 and bPickerOpen is cleared.
TEST_F(EntrantEditingTest, ConfirmOpensThePickerWhoseClockFliesToItsHoldAndBack) {
    ASSERT_TRUE(ToEditing(2));
    TournamentScreen& t = T();
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(t.bPickerOpen, 1);
    EXPECT_EQ(Effects(), MenuCueRows({9}));
    // Comparing with exactly 10 works because the clock is cut to the hold when a step would carry
    // it past.
    ASSERT_TRUE(W().RunUntil([&] { return t.fPickerClock == 10.0f; }, 20));
    W().RunFrames(3);
    EXPECT_EQ(t.fPickerClock, 10.0f) << "held while open";
    W().Press(MenuButton::kCancel);
    W().Frame();
    EXPECT_EQ(Effects(), MenuCueRows({9}));
    EXPECT_TRUE(std::all_of(t.abEntrant.begin(), t.abEntrant.end(), [](uint8_t b) {
        return b == TournamentScreen::kEmpty;
    })) << "a cancelled picker changes nothing";
    ASSERT_TRUE(W().RunUntil([&] { return t.bPickerOpen == 0; }, 20));
    EXPECT_EQ(t.fPickerClock, 0.0f);
    // The picker and the editing both listen to Cancel; the press that closed the picker must not
    // also open the leave question.
    EXPECT_TRUE(t.dialogClock.Crossed(0.0f)) << "no question came of the cancel";
}

TEST_F(EntrantEditingTest, APickReplacesTheSuperstarAndARefusedEntryChangesNothing) {
    TournamentScreen& t = T();
    t.bKind = 2;
    t.cCursor = 3;
    t.abEntrant[3] = 5;
    // Placing 5 by hand in the byte leaves the ring unaware of it. It is disabled here as a real
    // pick would have done, otherwise finding it free after the replacement would prove nothing.
    Ring().SetDisabledById(5, 1);
    RingOn(6);
    PickerHeld(0.0f);
    t.PickEntrant();
    EXPECT_EQ(t.abEntrant[3], 6);
    EXPECT_EQ(Ring().GetDisabledById(5), 0);
    EXPECT_EQ(Ring().GetDisabledById(6), 1);
    EXPECT_EQ(t.afEntrantPop[3], 1.0f);
    // Moving the clock from 10 to 11 takes it off its hold, and the following frames then run it
    // out to the close.
    EXPECT_EQ(t.fPickerClock, 11.0f) << "the picker closes";
    EXPECT_EQ(Effects(), MenuCueRows({13}));

    // 6 is placed: choosing it again anywhere is refused without a sound.
    t.cCursor = 4;
    PickerHeld(0.0f);
    t.PickEntrant();
    EXPECT_EQ(t.abEntrant[4], TournamentScreen::kEmpty);
    EXPECT_EQ(t.fPickerClock, 10.0f);
    EXPECT_EQ(Effects(), MenuCueRows({}));
}

TEST_F(EntrantEditingTest, AnEditedPickCopiesTheRecordAndDisablesNothing) {
    TournamentScreen& t = T();
    t.bKind = 0;
    t.cCursor = 2;
    // Since 7 is odd, the pattern repeats only after 256 bytes (0, 7, 14, and byte 37 is 259,
    // stored as 3). A copy from a slightly wrong offset therefore does not match.
    for (size_t i = 0; i < t.sEditBlock.size(); ++i)
        t.sEditBlock[i] = static_cast<uint8_t>(i * 7);
    SuperstarCarousel& list = *t.pListE;
    // Entry 0 of the list is the way back, so the slots start at index 1 and index 3 stands for
    // slot 2.
    list.abEntry[3] = 20;
    list.abDisabled[3] = 0;
    list.SetIndex(3);  // slot 2
    t.abEntrant[2] = 9;
    Ring().SetDisabledById(9, 1);
    // Taken after 9 was disabled and before the pick, so the freed 9 shows as one less.
    const int disabled = DisabledCount();
    PickerHeld(40.0f);
    t.PickEntrant();
    EXPECT_EQ(t.abEntrant[2], TournamentScreen::kEdited);
    const size_t from = EditedSuperstarBlock::RecordOffset(2);
    EXPECT_TRUE(std::equal(t.aEditedEntrant[2].begin(), t.aEditedEntrant[2].end(),
                           t.sEditBlock.begin() + static_cast<std::ptrdiff_t>(from)));
    EXPECT_EQ(DisabledCount(), disabled - 1) << "the replaced 9 came back, nothing went off";
    EXPECT_EQ(Effects(), MenuCueRows({13}));

    // The same edited superstar fills a second byte; replacing it gives nothing back.
    t.cCursor = 4;
    // The last pick sent the clock to 11, so the picker has to be put back on its hold before the
    // next one.
    PickerHeld(40.0f);
    t.PickEntrant();
    EXPECT_EQ(t.abEntrant[4], TournamentScreen::kEdited);
    t.cCursor = 2;
    RingOn(11);
    PickerHeld(0.0f);
    t.PickEntrant();
    EXPECT_EQ(t.abEntrant[2], 11);
    // The count stood at disabled - 1. Placing 11 adds one and replacing the edited entry takes
    // nothing away, which brings it back to the first value.
    EXPECT_EQ(DisabledCount(), disabled);

    // An empty slot is refused; Back turns the picker to the ring.
    list.abDisabled[3] = 1;
    t.cCursor = 6;
    PickerHeld(40.0f);
    t.PickEntrant();
    EXPECT_EQ(t.abEntrant[6], TournamentScreen::kEmpty);
    list.abEntry[0] = 119;
    list.abDisabled[0] = 0;
    list.SetIndex(0);
    // No PickerHeld is needed here: the refused pick left the stage at 40 and the clock at 10.
    t.PickEntrant();
    EXPECT_EQ(t.fPickerStage, 51.0f);
    EXPECT_EQ(t.fPickerClock, 10.0f) << "the picker stays open";
}

TEST_F(EntrantEditingTest, BackInTheListRunsThePickerBackToTheRing) {
    ASSERT_TRUE(ToEditing(0));
    TournamentScreen& t = T();
    PickerHeld(40.0f);
    SuperstarCarousel& list = *t.pListE;
    list.SetIndex(0);
    ASSERT_EQ(list.GetCurrentId(), 119);
    W().Press(MenuButton::kConfirm);
    W().Frame();
    // The frame that takes the press sets the stage to 51 and also moves it on, hence more than 51
    // already.
    EXPECT_GT(t.fPickerStage, 51.0f);
    std::vector<float> stages;
    ASSERT_TRUE(W().RunUntil(
        [&] {
            stages.push_back(t.fPickerStage);
            return t.fPickerStage == 0.0f;
        },
        30));
    EXPECT_EQ(t.fPickerStagePrevious, -0.5f);
    // The stage must have climbed to its far end before it fell to 0; a jump straight from 51 to 0
    // would also satisfy the wait above.
    EXPECT_GE(*std::max_element(stages.begin(), stages.end()), 69.0f);
}

// A held direction turns the ring and flips the big picture at their own paces; the picture must
// stand on the ring's superstar, whose name the side panel shows and who is placed, at every
// frame length.
TEST_F(EntrantEditingTest, HoldingDownKeepsThePickersPictureOnTheRingsSuperstar) {
    ASSERT_TRUE(ToEditing(0));
    TournamentScreen& t = T();
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(W().RunUntil([&] { return picker::TakesInput(t); }, 30));
    const SuperstarCarousel& ring = Ring();
    const RosterPicturePanel& panel = *t.pPanelA;
    for (float delta : {1.0f, 1.5f, 2.0f, 3.0f}) {
        SCOPED_TRACE(testing::Message() << delta << " ticks a frame");
        W().frameDelta = delta;
        W().Press(MenuButton::kDown, 160);
        int turns = 0;
        int32_t last = ring.GetCurrentIndex();
        for (int frame = 0; frame < 200; ++frame) {
            W().Frame();
            if (ring.GetCurrentIndex() != last) ++turns;
            last = ring.GetCurrentIndex();
            // Ring and panel each keep an index of their own, so the ids behind the two are
            // compared. Checking in every frame catches a picture that lags for a moment and
            // catches up later.
            ASSERT_EQ(panel.abIds[panel.bIndex], ring.GetCurrentId()) << "frame " << frame;
        }
        // Guards the check above, which a ring that did not turn at all would pass.
        EXPECT_GT(turns, 5) << "the held direction repeats";
    }
    W().frameDelta = 1.0f;
}

TEST_F(EntrantEditingTest, TheRandomFillTakesFreeSuperstarsInByteOrder) {
    TournamentScreen& t = T();
    t.bKind = 0;
    // The order matters: clearing empties the bytes, so the mark for no second has to be written
    // afterwards, or the fill would see the odd bytes as free.
    t.ClearBracket();
    t.PresetNoSeconds();
    // The fill passes over ids that are disabled on the ring; disabling the locked ones first is
    // what keeps them out of the draw.
    Ring().DisableLockedSuperstars();
    W().Game().random.Reset();
    t.BracketRandomFill();
    std::set<int> ids;
    for (size_t i = 0; i < 16; ++i) {
        if (i % 2) {
            EXPECT_EQ(t.abEntrant[i], TournamentScreen::kNoSecond) << i;
            continue;
        }
        const uint8_t id = t.abEntrant[i];
        EXPECT_LE(id, 46) << i;
        EXPECT_TRUE(GameMenu::IsSuperstarUnlocked(id)) << int(id);
        EXPECT_EQ(Ring().GetDisabledById(id), 1);
        EXPECT_EQ(t.afEntrantPop[i], 1.0f);
        ids.insert(id);
    }
    // The set drops repeats, so eight ids for the eight even bytes means that no superstar was
    // drawn twice.
    EXPECT_EQ(ids.size(), 8u);
    EXPECT_TRUE(t.EntrantsFilled());
    // One cue for the whole fill, not one for each byte.
    EXPECT_EQ(Effects(), MenuCueRows({13}));
    t.BracketRandomFill();
    EXPECT_EQ(Effects(), MenuCueRows({})) << "nothing to fill";

    // Kind 3 fills all sixteen bytes.
    t.bKind = 3;
    t.ClearBracket();
    t.BracketRandomFill();
    // Only the first sixteen bytes belong to kind 3. The array is longer, as kind 1's cursor goes
    // up to byte 21 and beyond sixteen.
    EXPECT_EQ(std::set<int>(t.abEntrant.begin(), t.abEntrant.begin() + 16).size(), 16u);
}

TEST_F(EntrantEditingTest, TheFillIsBoundedAndNeverPlacesASuperstarTwice) {
    TournamentScreen& t = T();
    GameRandom& random = W().Game().random;
    t.bKind = 2;
    SuperstarCarousel& ring = Ring();

    // An id the ring does not hold, already placed by hand, is not drawn again.
    t.ClearBracket();
    // With its entry overwritten, 12 has no flag on the ring that could mark it as taken, so only
    // a look through the placed bytes can turn it down.
    for (auto& entry : ring.abEntry)
        if (entry == 12) entry = 200;
    t.abEntrant[0] = 12;
    // A draw counts modulo 47, so 59 is 12 again. Both are refused and the third draw puts 30 into
    // byte 1.
    random.Script({12, 12 + 47, 30});
    t.BracketRandomFill();
    EXPECT_EQ(t.abEntrant[1], 30);
    EXPECT_EQ(std::count(t.abEntrant.begin(), t.abEntrant.begin() + 9, 12), 1);

    // After 1000 draws of taken ids the first free id in order is taken.
    t.ClearBracket();
    // Byte 0 is left as the only empty one, with 0 to 9 disabled and 31 to 38 placed. The script
    // draws 3 a thousand times, each refused, and the search in order then comes to 10 first.
    for (uint8_t id = 0; id < 10; ++id)
        ring.SetDisabledById(id, 1);
    t.abEntrant = {};
    t.abEntrant.fill(TournamentScreen::kEmpty);
    for (size_t i = 1; i < 9; ++i)
        t.abEntrant[i] = static_cast<uint8_t>(30 + i);
    random.Script(std::vector<int>(1000, 3));
    t.BracketRandomFill();
    EXPECT_EQ(t.abEntrant[0], 10);
    // Nothing left of the script shows that the fill really made the thousand draws before it gave
    // up on chance.
    EXPECT_EQ(random.ScriptedLeft(), 0u);

    // A ring that holds every id, all disabled: the byte stays empty and the start question
    // stays shut.
    ASSERT_TRUE(ToEditing(2));
    t.ClearBracket();
    // Gives the ring all ids from 0 to 46 again, including the 12 that was overwritten above: an
    // id without an entry cannot be disabled and would still count as free.
    for (uint8_t id = 0; id < 47; ++id)
        ring.abEntry[id] = id;
    ring.DisableAll();
    W().Press(MenuButton::kStart);
    W().Frame();
    EXPECT_EQ(t.abEntrant[0], TournamentScreen::kEmpty);
    EXPECT_FALSE(t.EntrantsFilled());
    // The start question opens ten ticks after a fill, so twenty frames are enough for a wrong one
    // to show.
    W().RunFrames(20);
    EXPECT_TRUE(t.dialogClock.Crossed(0.0f)) << "no start question";
    EXPECT_EQ(Clock(), 270.0f);
}

TEST_F(EntrantEditingTest, StartFillsAndAsksNoAnswerCancelAndYesAsTheyShould) {
    ASSERT_TRUE(ToEditing(0));
    TournamentScreen& t = T();
    W().Press(MenuButton::kStart);
    W().Frame();
    EXPECT_EQ(Effects(), MenuCueRows({13}));
    EXPECT_TRUE(t.EntrantsFilled());
    // Starts at 1 because the frame that took the press has already run. The bound of 30 ends the
    // loop if no question opens.
    int frames = 1;
    while (t.dialogClock.Crossed(0.0f) && frames < 30) {
        W().Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 10) << "the question opens ten ticks after the fill";
    W().Frame();
    EXPECT_EQ(t.bDialogLeave, 0);
    EXPECT_EQ(t.bDialogYes, 0);

    // Cancel ends with No whatever is selected.
    ASSERT_TRUE(W().RunUntil([&] { return t.fDialogClock == 30.0f; }, 40));
    W().Press(MenuButton::kUp);
    W().Frame();
    // The selection glides to the other answer; its resting height is read only after the glide
    // has ended.
    ASSERT_TRUE(W().RunUntil([&] { return t.fDialogCursorMove == 0.0f; }, 10));
    ASSERT_EQ(t.bDialogYes, 1);
    EXPECT_NEAR(t.fDialogCursorY, -1.3f, 1e-5f);
    W().TakeSoundRequests();
    W().Press(MenuButton::kCancel);
    W().Frame();
    EXPECT_EQ(Effects(), MenuCueRows({11}));
    ASSERT_TRUE(W().RunUntil([&] { return t.dialogClock.Crossed(0.0f); }, 60));
    EXPECT_EQ(Clock(), 270.0f);
    // An empty first node shows that the first round was not seeded, although Yes was selected
    // when Cancel came.
    EXPECT_EQ(t.abNode[0], TournamentScreen::kEmpty);

    // No, confirmed: back to editing with nothing changed.
    const auto entrants = t.abEntrant;
    W().Press(MenuButton::kStart);
    ASSERT_TRUE(W().RunUntil([&] { return t.fDialogClock == 30.0f; }, 40));
    // The selection is back on No each time the question opens, so a confirm without moving
    // answers No.
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(W().RunUntil([&] { return t.dialogClock.Crossed(0.0f); }, 60));
    EXPECT_EQ(Clock(), 270.0f);
    EXPECT_EQ(t.abEntrant, entrants);

    // Yes: the first round is seeded and the clock leaves the hold.
    W().Press(MenuButton::kStart);
    ASSERT_TRUE(AnswerYes());
    ASSERT_TRUE(W().RunUntil([&] { return Clock() != 270.0f; }, 60));
    for (uint8_t node = 0; node < 8; ++node)
        EXPECT_EQ(t.abNode[node], node);
    // Node 8 is the first one past the opening round and stays empty until a match is won.
    EXPECT_EQ(t.abNode[8], TournamentScreen::kEmpty);
}

// The random entry (51) picked by hand in the kinds whose ring holds it becomes a superstar of the
// ring that stands nowhere else once the tournament is started; no loader ever sees 51.
class RandomEntrantTest : public EntrantEditingTest, public ::testing::WithParamInterface<int> {};

TEST_P(RandomEntrantTest, AHandPickedRandomEntryBecomesAnUnplacedSuperstarAtTheStart) {
    ASSERT_TRUE(ToEditing(GetParam()));
    TournamentScreen& t = T();
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(W().RunUntil([&] { return t.fPickerClock == 10.0f; }, 20));
    RingOn(51);
    W().Frame();
    W().Press(MenuButton::kConfirm);
    W().Frame();
    // The byte holds 51 itself after the pick, so the swap for a real superstar has to happen
    // between Start and the clock leaving 270.
    ASSERT_EQ(t.abEntrant[0], 51);
    ASSERT_TRUE(W().RunUntil([&] { return t.bPickerOpen == 0; }, 20));
    W().Press(MenuButton::kStart);
    ASSERT_TRUE(AnswerYes());
    ASSERT_TRUE(W().RunUntil([&] { return Clock() != 270.0f; }, 60));
    const TournamentKind* k = FindTournamentKind(t.bKind);
    ASSERT_NE(k, nullptr);
    std::set<int> wrestlers;
    for (int b = 0; b < k->entrantBytes; ++b) {
        const uint8_t id = t.abEntrant[static_cast<size_t>(b)];
        if (id == 101) continue;  // no second
        EXPECT_LE(id, 46) << "byte " << b;
        // insert reports false for an id already in the set, which is how a repeat is found.
        EXPECT_TRUE(wrestlers.insert(id).second) << "byte " << b << " repeats " << int(id);
    }
    EXPECT_EQ(Ring().GetDisabledById(t.abEntrant[0]), 1);
}

INSTANTIATE_TEST_SUITE_P(RingAKinds, RandomEntrantTest, ::testing::Values(0, 1));

TEST_F(EntrantEditingTest, YesToTheLeaveQuestionStartsTheLeaveTimer) {
    ASSERT_TRUE(ToEditing(3));
    TournamentScreen& t = T();
    W().Press(MenuButton::kCancel);
    ASSERT_TRUE(AnswerYes());
    ASSERT_TRUE(W().RunUntil([&] { return !t.LeaveTimerIdle(); }, 60));
    // By the time the leave timer runs, the question's clock is back at 0, while bDialogYes still
    // holds the answer.
    EXPECT_TRUE(t.dialogClock.Crossed(0.0f));
    EXPECT_EQ(t.bDialogYes, 1);
    EXPECT_EQ(movies.back().entry, 6);
    // With one tick a frame the timer needs about thirty steps to hand the clock over at 1000, so
    // 40 frames leave some room.
    ASSERT_TRUE(driver.RunTo(1000.0f, 40));
}

// The world matrix of the last draw: its scale along x and its translation.
struct Placed {
    // Read from m[0][0], which is the scale only while the board is not turned; the case at 90
    // degrees leaves it unchecked.
    float scale, x, y, z;
};

TEST_F(EntrantEditingTest, TheCursorPulsesOnItsSlotAndFliesToTheScreenCentreWithThePicker) {
    TournamentScreen& t = T();
    const auto drawn = [&](auto&& draw) -> Placed {
        const size_t before = W().Device().Draws().size();
        draw();
        const auto& draws = W().Device().Draws();
        // The device keeps the draws of earlier calls, so an unchanged count means nothing was
        // drawn. Zeros are returned then, and a scale of 0 serves as the sign for that.
        if (draws.size() == before) return {0.0f, 0.0f, 0.0f, 0.0f};
        const Matrix& m = draws.back().world;
        return {m.m[0][0], m.m[3][0], m.m[3][1], m.m[3][2]};
    };
    t.bKind = 0;
    t.cCursor = t.cCursorPrev = 3;
    // Each draw adds 4 to the angle before using it, so 86 becomes 90, the top of the pulse.
    t.fCursorAngle = 86.0f;
    Placed p = drawn([&] { t.DrawEntrantCursor(); });
    EXPECT_EQ(t.fCursorAngle, 90.0f);
    EXPECT_NEAR(p.scale, 1.5f, 1e-4f) << "the pulse at its top";
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    EXPECT_NEAR(p.y, 7.5f, 1e-4f);
    EXPECT_NEAR(p.z, -60.2f, 1e-4f);

    // Halfway through a move from byte 1 to byte 3 on a board turned by 90 degrees.
    t.cCursorPrev = 1;
    // A move lasts six ticks, so 3 is halfway. Byte 1 lies at height 10.5 and byte 3 at 7.5, which
    // gives 9.0. The count goes on to 4 only after it has been used.
    t.fCursorMove = 3.0f;
    t.fBoardAngle = 90.0f;
    t.fBoardX = 2.0f;
    t.fCursorAngle = 0.0f;
    p = drawn([&] { t.DrawEntrantCursor(); });
    EXPECT_NEAR(p.x, 2.0f, 1e-4f) << "the slot's x turned into depth";
    EXPECT_NEAR(p.y, 9.0f, 1e-4f);
    EXPECT_NEAR(std::abs(p.z + 60.2f), 1.0f, 1e-4f);
    EXPECT_EQ(t.fCursorMove, 4.0f);
    // One more tick passes 6, which ends the move: the count returns to 0 and the previous cursor
    // takes over the current one.
    t.fCursorMove = 5.5f;
    t.DrawEntrantCursor();
    EXPECT_EQ(t.fCursorMove, 0.0f);
    EXPECT_EQ(t.cCursorPrev, 3);

    // The picker's cursor: one tick out of the slot, 20 nearer at the hold, gone past 20.
    t.fBoardAngle = 0.0f;
    t.fBoardX = 0.0f;
    t.bPickerOpen = 1;
    // The draw first moves the clock to 1, a tenth of the way to the hold. The slot's x and y
    // shrink to 0.9 of their value (1 to 0.9, 7.5 to 6.75) and z goes from -60.2 to -62.2, two
    // units a tick, so ten ticks make the 20.
    t.fPickerClock = 0.0f;
    t.fPickerClockPrevious = -0.5f;
    p = drawn([&] { t.DrawPickerCursor(); });
    EXPECT_EQ(t.fPickerClock, 1.0f);
    EXPECT_NEAR(p.scale, 1.3f, 1e-4f);
    EXPECT_NEAR(p.x, 0.9f, 1e-4f);
    EXPECT_NEAR(p.y, 0.9f * 7.5f, 1e-4f);
    EXPECT_NEAR(p.z, -62.2f, 1e-4f);
    // A full tick would give 10.5; the clock is cut to the hold at 10, where x has come down to 0.
    t.fPickerClock = 9.5f;
    t.fPickerClockPrevious = 9.0f;
    p = drawn([&] { t.DrawPickerCursor(); });
    EXPECT_EQ(t.fPickerClock, 10.0f);
    EXPECT_NEAR(p.x, 0.0f, 1e-4f);
    EXPECT_NEAR(p.z, -80.2f, 1e-4f);
    p = drawn([&] { t.DrawPickerCursor(); });
    EXPECT_EQ(t.fPickerClock, 10.0f) << "held";
    t.fPickerClock = 20.5f;
    t.fPickerClockPrevious = 20.0f;
    p = drawn([&] { t.DrawPickerCursor(); });
    EXPECT_EQ(p.scale, 0.0f) << "closed, nothing drawn";
    EXPECT_EQ(t.bPickerOpen, 0);
    EXPECT_EQ(t.fPickerClock, 0.0f);
    EXPECT_EQ(t.fPickerClockPrevious, -0.5f);
}

TEST_F(EntrantEditingTest, SeedingSetsTheFirstRoundOfEachKind) {
    TournamentScreen& t = T();
    // Kinds 0, 1 and 2 have one node for each row of the bracket: eight rows of two bytes, eight
    // of three, nine of one. In kind 3 each of the sixteen bytes has its own node.
    for (const auto& [kind, count] : {std::pair{0, 8}, {1, 8}, {2, 9}, {3, 16}}) {
        t.bKind = static_cast<uint8_t>(kind);
        t.abNode.fill(TournamentScreen::kEmpty);
        t.SeedFirstRound();
        for (int node = 0; node < TournamentScreen::kNodes; ++node)
            EXPECT_EQ(t.abNode[static_cast<size_t>(node)],
                      node < count ? node : TournamentScreen::kEmpty)
                << kind << " node " << node;
    }
}

}  // namespace
}  // namespace bex::test
