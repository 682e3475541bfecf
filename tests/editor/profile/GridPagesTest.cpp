/*
 * Exercises the profile pages that lay their choices out in a grid: pictures (page 5), allies
 * (page 6) and sign boards (page 8), and finally the resources of all the profile pages it opens.
 * A grid position is the page times 20 plus the cell, while cells from 20 up are the slots beside
 * the grid. Tests open a page, step its clock to 45 where input is taken, place the cursor
 * directly and press buttons. Results are read from the working wrestler, the cursor and the cues,
 * and a call to Cues also drops what was recorded so far.
 */
#include "editor/profile/ProfileCategory.h"
#include "editor/profile/ProfilePageFixture.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "platform/null/RecordingDevice.h"
#include "shell/ShellObjects.h"

namespace bex::test {
namespace {

class GridPagesTest : public ProfilePageFixture {
protected:
    void SetUp() override {
        ProfilePageFixture::SetUp();
        Shell().settings.Image().rankWord = 0;
    }
    // The grid position of a roster superstar in the sample's order.
    static int PositionOf(uint8_t rosterId) {
        // Looks through the first 47 positions only, the part of the order that the picture page
        // gives to roster superstars. An id found nowhere among them answers -1.
        for (int p = 0; p < 47; ++p)
            if (Frontend().lists.RosterAt(p) == rosterId) return p;
        return -1;
    }
    // Position 63, for example, becomes page 3 and cell 3. The previous cursor is set to the same
    // cell, as PlacePictureCursor leaves it.
    void PutCursor(int position) {
        E().listPage = static_cast<uint8_t>(position / 20);
        E().slotCursor = static_cast<int8_t>(position % 20);
        E().previousSlotCursor = E().slotCursor;
    }
    // Leaves the page alone and takes cells of 20 and more, the slots beside the grid that
    // PutCursor can't reach because it takes the remainder by 20.
    void PutCursorOnCell(int cell) {
        E().slotCursor = static_cast<int8_t>(cell);
        E().previousSlotCursor = E().slotCursor;
    }
};

TEST_F(GridPagesTest, ThePictureCursorStartsOnThePictureOrOnTheFirstCell) {
    const int rosterPosition = PositionOf(3);
    ASSERT_GE(rosterPosition, 0);
    ASSERT_EQ(PositionOf(45), -1) << "the sample's order leaves 45 out of its first 47";
    struct Case {
        int id;
        int position;
    };
    // 47 to 79 are edit pictures, which stand at the position of their own number. Lower ids are
    // looked up in the roster order. 255, ids from 80 up and a superstar missing from the order
    // fall back to position 0.
    const Case cases[] = {{255, 0}, {60, 60}, {47, 47}, {79, 79}, {3, rosterPosition},
                          {45, 0},  {80, 0},  {254, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A stale cell and page, so the cases that end on position 0 show that both were really
        // written.
        E().slotCursor = 13;
        E().listPage = 2;
        E().wrestler.pictureCopy = static_cast<uint8_t>(c.id);
        E().Profile().PlacePictureCursor();
        EXPECT_EQ(E().slotCursor, c.position % 20);
        EXPECT_EQ(E().previousSlotCursor, E().slotCursor);
        EXPECT_EQ(E().listPage, c.position / 20);
        EXPECT_NE(E().textures[WrestlerEditor::kRosterPicture], nullptr);
    }
}

TEST_F(GridPagesTest, RightInTheLastColumnTurnsToTheNextPageButNotPastTheLast) {
    E().wrestler.pictureCopy = 255;
    Open(5);
    ASSERT_TRUE(StepTo(45));
    const std::vector<std::string> counter = StringsOver(1);
    EXPECT_TRUE(Has(counter, "01"));
    EXPECT_TRUE(Has(counter, " / "));
    EXPECT_TRUE(Has(counter, "04"));
    // The grid has four columns, so cell 3 ends the first row. The turn lands on cell 0, the first
    // column of the same row on the next page.
    PutCursor(3);
    Cues();
    Press(MenuButton::kRight);
    EXPECT_EQ(E().slotCursor, 0);
    EXPECT_EQ(E().listPage, 1);
    EXPECT_FALSE(E().pageTurnClock.IsClosed());
    EXPECT_TRUE(E().cursorGlideClock.IsClosed()) << "a turn, no glide";
    EXPECT_EQ(Cues(), Cue(12));
    ASSERT_TRUE(AtRest());
    // Position 63 is the same corner of page 3, the last of the four pages. The press must change
    // nothing and make no sound.
    PutCursor(63);
    Press(MenuButton::kRight);
    EXPECT_EQ(E().slotCursor, 3);
    EXPECT_EQ(E().listPage, 3);
    EXPECT_TRUE(E().pageTurnClock.IsClosed());
    EXPECT_TRUE(Cues().empty());
}

TEST_F(GridPagesTest, TheBigPictureFadesTheSameThroughABackwardTurn) {
    E().wrestler.pictureCopy = 255;
    Open(5);
    ASSERT_TRUE(StepTo(45));
    // Plays one page turn and returns the alpha of each frame and the frames in which the big
    // picture was exchanged. The alpha is read before the step, so it belongs to the state that
    // the step starts from.
    auto turn = [&](MenuButton press) {
        std::vector<float> alphas;
        std::vector<int> loads;
        Press(press);
        const TextureEntry* before = E().textures[WrestlerEditor::kRosterPicture];
        // The limit of 20 frames keeps a turn that never ends from hanging the test.
        for (int frame = 0; !E().pageTurnClock.IsClosed() && frame < 20; ++frame) {
            alphas.push_back(E().PageTurnAlpha());
            Step();
            if (E().textures[WrestlerEditor::kRosterPicture] != before) {
                loads.push_back(frame);
                before = E().textures[WrestlerEditor::kRosterPicture];
            }
        }
        return std::make_pair(alphas, loads);
    };
    PutCursor(3);
    const auto forward = turn(MenuButton::kRight);
    // Position 20 is the first cell of page 1, so left from there turns back to page 0.
    PutCursor(20);
    const auto backward = turn(MenuButton::kLeft);
    EXPECT_EQ(forward.first, backward.first);
    EXPECT_EQ(forward.second, backward.second);
    EXPECT_EQ(forward.second.size(), 1u) << "one load in the middle of the turn";
}

TEST_F(GridPagesTest, BackClosesThePictureAt75WithTheOldPicture) {
    E().wrestler.pictureId = 60;
    E().wrestler.pictureCopy = 60;
    Open(5);
    ASSERT_TRUE(StepTo(45));
    // The cursor leaves the old picture first; otherwise a back that took the picture under the
    // cursor would go unnoticed.
    ASSERT_TRUE(Move(MenuButton::kRight));
    Cues();
    Press(MenuButton::kCancel);
    EXPECT_EQ(Cues(), Cue(14));
    // Back moves the clock on from 45 to the end of the page's time. The page byte stays set until
    // the next step passes 75.
    EXPECT_GE(PageClock().now, 74.0f);
    EXPECT_EQ(E().pageBytes[0], 5) << "open until 75";
    Step();
    EXPECT_EQ(E().pageBytes[0], 0);
    EXPECT_EQ(E().wrestler.pictureId, 60);
    ASSERT_TRUE(StepUntil([&] { return PageClock().IsClosed(); }));
    EXPECT_EQ(E().listPage, 0);
}

TEST_F(GridPagesTest, EditPicturesAreAlwaysTakenLockedOrMissingSuperstarsNever) {
    const int locked = PositionOf(11);
    ASSERT_GE(locked, 0);
    ASSERT_GT(Frontend().lists.RosterAt(46), 46) << "the sample's position 46 holds no superstar";
    struct Case {
        const char* what;
        int position;
        int picture;
    };
    // Below position 47 the picture is the roster id found there, and from 47 up it is the
    // position itself. A picture of -1 marks a refusal.
    const Case cases[] = {{"an edit picture", 50, 50},
                          {"a roster superstar", PositionOf(3), 3},
                          {"a locked superstar", locked, -1},
                          {"a position with no superstar", 46, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // 70 is the result of none of the cases, so both a wrong take and a kept value can be told
        // apart.
        E().wrestler.pictureId = 70;
        E().wrestler.pictureCopy = 70;
        Open(5);
        ASSERT_TRUE(StepTo(45));
        PutCursor(c.position);
        Cues();
        Press(MenuButton::kConfirm);
        if (c.picture < 0) {
            // A refusal leaves the clock waiting at 45 with the page open, so this branch has to
            // press back before the page can close.
            EXPECT_EQ(PageClock().now, 45.0f);
            EXPECT_TRUE(Cues().empty()) << "refused without a sound";
            EXPECT_EQ(E().wrestler.pictureId, 70);
            Press(MenuButton::kCancel);
        } else {
            EXPECT_EQ(E().wrestler.pictureId, c.picture);
            EXPECT_EQ(E().wrestler.pictureCopy, c.picture);
            EXPECT_EQ(Cues(), Cue(13));
            EXPECT_EQ(E().pageBytes[0], 5) << "the choice stays shown";
        }
        ASSERT_TRUE(StepUntil([&] { return PageClock().IsClosed(); }));
        EXPECT_EQ(E().pageBytes[0], 0);
    }
}

// Follows one round trip: pick a slot, go over to the grid, pick a superstar and return to the
// slot. The chosen cell is kept in allySlotCell meanwhile, and cell 22 stands for index 22 - 20 =
// 2 of the related ids and kinds.
TEST_F(GridPagesTest, AlliesFillTheChosenSlotAndStepItsRelation) {
    E().listPage = 2;
    Open(6);
    EXPECT_EQ(E().slotCursor, 20);
    EXPECT_EQ(E().listPage, 0) << "the grid opens on page 0";
    ASSERT_TRUE(StepTo(45));
    E().wrestler.relationKinds[2] = 1;
    E().wrestler.relatedIds[2] = 255;
    PutCursorOnCell(22);
    Cues();
    Press(MenuButton::kConfirm);
    EXPECT_EQ(E().wrestler.allySlotCell, 22);
    EXPECT_EQ(E().slotCursor, 0) << "to the grid";
    EXPECT_EQ(Cues(), Cue(13));
    ASSERT_TRUE(AtRest());

    E().listPage = 2;
    // Page 2 with cell 7 is position 47, one past the last of the 47 roster positions, so confirm
    // must be ignored.
    PutCursorOnCell(7);
    Press(MenuButton::kConfirm);
    Steps(2);
    EXPECT_EQ(E().slotCursor, 7) << "cells past 6 of page 2 take nothing";
    EXPECT_EQ(E().wrestler.relatedIds[2], 255);
    EXPECT_TRUE(Cues().empty());

    PutCursorOnCell(4);
    // Page 2 with cell 4 is position 44.
    const uint8_t chosen = Frontend().lists.RosterAt(44);
    ASSERT_LT(chosen, 47);
    Press(MenuButton::kConfirm);
    EXPECT_EQ(E().wrestler.relatedIds[2], chosen);
    EXPECT_EQ(E().slotCursor, 22) << "back to the slot";
    EXPECT_EQ(E().wrestler.relationKinds[2], 1) << "its relation kept";
    EXPECT_EQ(Cues(), Cue(13));
    ASSERT_TRUE(AtRest());

    // Cell 24 steps the relation of the first slot. There are three kinds, so three presses come
    // back to the start: 1 goes to 2, 0 and 1.
    PutCursorOnCell(24);
    for (uint8_t start : {0, 1, 2}) {
        E().wrestler.relationKinds[0] = start;
        for (int n = 0; n < 3; ++n) {
            Press(MenuButton::kConfirm);
            Step();
        }
        EXPECT_EQ(E().wrestler.relationKinds[0], start);
    }
    // The step isn't a plain remainder, since 7 + 1 by 3 would leave 2; a value outside the three
    // kinds starts again at 0.
    E().wrestler.relationKinds[0] = 7;
    Press(MenuButton::kConfirm);
    EXPECT_EQ(E().wrestler.relationKinds[0], 0) << "a foreign relation steps to Ally";
    EXPECT_TRUE(Cues().empty()) << "relations step without a cue";

    // Back works in two stages: from the grid it returns to the chosen slot, and only from there
    // does it close the page.
    PutCursorOnCell(9);
    Press(MenuButton::kCancel);
    EXPECT_EQ(E().slotCursor, 22) << "back from the grid to the slot";
    EXPECT_EQ(Cues(), Cue(14));
    ASSERT_TRUE(AtRest());
    Press(MenuButton::kCancel);
    EXPECT_EQ(E().pageBytes[0], 0);
    EXPECT_EQ(Cues(), Cue(14));
    ASSERT_TRUE(StepUntil([&] { return PageClock().IsClosed(); }));
}

TEST_F(GridPagesTest, AFreshWrestlersZeroSlotCellFillsTheFirstSlot) {
    // 0 is no slot cell, since those begin at 20. The page must treat it as the first slot instead
    // of working out an index of -20.
    E().wrestler.allySlotCell = 0;
    Open(6);
    ASSERT_TRUE(StepTo(45));
    PutCursor(PositionOf(3));
    Press(MenuButton::kConfirm);
    EXPECT_EQ(E().wrestler.relatedIds[0], 3);
    EXPECT_EQ(E().slotCursor, 20);
}

TEST_F(GridPagesTest, SignBoardsTakeOnlyOpenCardsOfTheGrid) {
    Open(8);
    ASSERT_TRUE(StepTo(45));
    PutCursorOnCell(21);
    Press(MenuButton::kConfirm);
    EXPECT_EQ(E().wrestler.signSlotCell, 21);
    ASSERT_TRUE(AtRest());
    // 256 lies beyond the last card, 229, so any card taken by mistake would change it.
    E().wrestler.signBoards[1] = 256;
    Cues();
    struct Case {
        const char* what;
        int position;
    };
    // Page 11 starts at position 220 and its cards end at 229, so 232 is an empty cell on a page
    // that does exist.
    const Case refused[] = {{"the empty end of page 11", 232}, {"a locked card", 45}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        PutCursor(c.position);
        Press(MenuButton::kConfirm);
        Steps(2);
        EXPECT_EQ(E().wrestler.signBoards[1], 256);
        EXPECT_EQ(E().Profile().PendingConfirm(ProfileCategory::kSignBoardScreen), 0);
        EXPECT_TRUE(Cues().empty());
    }
    // Confirm follows the move at once, before the cursor has come to rest, when a press may be
    // held back for later. Over an empty cell nothing may be left waiting.
    E().listPage = 11;
    PutCursorOnCell(16);
    Press(MenuButton::kUp);
    Press(MenuButton::kConfirm);
    EXPECT_EQ(E().Profile().PendingConfirm(ProfileCategory::kSignBoardScreen), 0)
        << "no pending confirm past card 229";
    ASSERT_TRUE(AtRest());
    // Position 225 is on the same last page but still holds a card, so the page itself isn't what
    // was refused.
    PutCursor(225);
    Cues();
    Press(MenuButton::kConfirm);
    EXPECT_EQ(E().wrestler.signBoards[1], 225);
    EXPECT_EQ(E().slotCursor, 21);
    EXPECT_EQ(Cues(), Cue(13));
}

TEST_F(GridPagesTest, OpeningAndClosingEveryPageLeavesTheHeapAndTexturesAsBefore) {
    // The baseline is taken with the menu open and no page up, and each page must come back to
    // exactly these counts.
    const size_t heap = W().Game().app.pool.UsedBytes();
    const int textures = W().Device().LiveTextures();
    const int buffers = W().Device().LiveVertexBuffers();
    for (int page : {3, 4, 5, 6, 8, 9}) {
        SCOPED_TRACE(page);
        Open(page);
        // Moves and a turn, then back until the page has closed and the menu is back.
        ASSERT_TRUE(
            StepUntil([&] { return E().cursorGlideClock.IsClosed() && PageClock().now >= 45.0f; }));
        Steps(20);
        Press(MenuButton::kRight);
        Steps(12);
        Press(MenuButton::kDown);
        Steps(12);
        // One back isn't enough on every page, as the allies go from the grid to the slot first.
        // The limit ends the loop if a page never closes, and the assertion after it then reports
        // that.
        for (int n = 0; n < 40 && E().Profile().ProfilePage() != 0; ++n) {
            Press(MenuButton::kCancel);
            Steps(15);
        }
        ASSERT_EQ(E().Profile().ProfilePage(), 0);
        // The page number is already 0 while the closing still runs, so the counts are compared
        // only once all three clocks have closed.
        ASSERT_TRUE(StepUntil([&] {
            return PageClock().IsClosed() && E().inputLockClock.IsClosed() &&
                   E().pageClock.IsClosed();
        }));
        EXPECT_EQ(W().Game().app.pool.UsedBytes(), heap);
        EXPECT_EQ(W().Device().LiveTextures(), textures);
        EXPECT_EQ(W().Device().LiveVertexBuffers(), buffers);
    }
}

TEST_F(GridPagesTest, AChosenPictureShowsTheSecondCursorBelow50AndTheThirdFrom50) {
    E().wrestler.pictureCopy = 60;
    Open(5);
    ASSERT_TRUE(StepTo(45));
    Press(MenuButton::kConfirm);
    ASSERT_EQ(E().wrestler.pictureId, 60);
    // The cursor texture drawn since the draw `from`; -1 for none.
    auto cursorOf = [&](size_t from) {
        // Scans only the draws made after the given index, so the cursors of earlier frames don't
        // count. An entry whose texture isn't loaded is passed over.
        const auto& draws = W().Device().Draws();
        for (int k :
             {WrestlerEditor::kCursor1, WrestlerEditor::kCursor2, WrestlerEditor::kCursor3}) {
            const TextureEntry* entry = E().textures[static_cast<size_t>(k)];
            if (entry && std::any_of(draws.begin() + static_cast<long>(from), draws.end(),
                                     [&](const RecordedDraw& d) {
                                         return d.texture == entry->texture.get();
                                     }))
                return k;
        }
        return -1;
    };
    while (PageClock().now < 75.0f) {
        // The time is read before the step because the choice of cursor goes by it. A frame
        // starting at exactly 50 already shows the third cursor, and one starting at exactly 70
        // still shows it.
        const float t = PageClock().now;
        const size_t from = W().Device().Draws().size();
        Step();
        SCOPED_TRACE(t);
        if (t <= 70.0f) {
            EXPECT_EQ(cursorOf(from),
                      t < 50.0f ? WrestlerEditor::kCursor2 : WrestlerEditor::kCursor3);
        } else
            EXPECT_EQ(cursorOf(from), -1) << "no cursor after 70";
    }
}

}  // namespace
}  // namespace bex::test
