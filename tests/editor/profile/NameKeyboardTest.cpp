/*
 * Drives the on-screen keyboard of the profile pages through typing, deleting, cursor moves,
 * letter case, Decision and Cancel, and checks the texts, edit position, clocks and sound cues
 * that follow. Most tests open a page, place the cursor, press a button for a frame and read the
 * editor's state back. Two copies of the texts are in play: Decision carries the edited ones into
 * profileBackup, and Cancel copies the backup over them. Two tests run no frames for their presses
 * and call KeyboardInput directly with a scripted pad. Reading the cues also empties them, so each
 * check sees those since the last read.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/profile/ProfileCategory.h"
#include "editor/profile/ProfileFixture.h"

namespace bex::test {
namespace {

using Editor = WrestlerEditor;

// The helpers build on one another: Type presses one cell per character through PressOn, which
// counts on the resting keyboard that OpenKeyboard leaves.
class NameKeyboardTest : public ProfileFixture {
protected:
    // The page's keyboard waiting for keys.
    void OpenKeyboard(int page) {
        ChoosePlate(page);
        // The page clock holds at 60 while the keyboard takes keys. A failed ASSERT here ends this
        // helper alone, not the test that called it.
        ASSERT_TRUE(PageTo(page, 60.0f));
        ASSERT_TRUE(E().cursorGlideClock.IsClosed());
        // Drops the cues of choosing the plate, so that a test's first check starts from none.
        Cues();
    }
    // The cursor put on a cell or key at rest, then confirm.
    void PressOn(int cell) {
        E().slotCursor = static_cast<int8_t>(cell);
        // With both cursors equal and no glide started, the confirm acts in its own frame; during
        // a glide it would be kept for later.
        E().previousSlotCursor = static_cast<int8_t>(cell);
        Press(MenuButton::kConfirm);
    }
    // The text may hold only characters of the upper-case layout, because the cell search has no
    // end of its own, and the keyboard must be in upper case.
    void Type(const std::string& text) {
        for (char c : text) {
            int cell = 0;
            while (ProfileCategory::KeyboardCharacterAt(cell, true) != c)
                ++cell;
            PressOn(cell);
        }
    }
    ProfileTexts& Texts() { return E().wrestler.profile; }
};

// The name holds 20 characters, so the edit position stops at 19. T is written there as the
// twentieth, then U lands on the same place. All 21 presses still sound cue 19.
TEST_F(NameKeyboardTest, TheTwentyFirstCharacterReplacesTheTwentieth) {
    OpenKeyboard(ProfileCategory::kNamePage);
    Type("ABCDEFGHIJKLMNOPQRSTU");
    EXPECT_EQ(Text(Texts().name), "ABCDEFGHIJKLMNOPQRSU");
    EXPECT_EQ(E().wrestler.editPosition, 19);
    EXPECT_EQ(Cues(), std::vector<int>(21, MenuSoundRow(19)));
}

TEST_F(NameKeyboardTest, DeleteAndBackspaceRemoveAroundTheEditPosition) {
    struct Case {
        const char* what;
        bool backspace;
        const char* text;
        int position;
    };
    // With the position at 3, in front of D, Delete takes D and stays at 3, while back takes the C
    // before it and steps to 2.
    const Case cases[] = {{"Delete", false, "ABCE", 3}, {"back", true, "ABDE", 2}};
    OpenKeyboard(ProfileCategory::kNamePage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetText(Texts().name, "ABCDE");
        E().wrestler.editPosition = 3;
        if (c.backspace) {
            Press(MenuButton::kCancel);
        } else {
            PressOn(ProfileCategory::kDeleteKey);
        }
        EXPECT_EQ(Text(Texts().name), c.text);
        EXPECT_EQ(E().wrestler.editPosition, c.position);
        EXPECT_EQ(PageClock(ProfileCategory::kNamePage).now, 60.0f) << "still held";
        EXPECT_TRUE(Cues().empty());
    }
}

TEST_F(NameKeyboardTest, CancelOrBackOnAnEmptyFieldRestoresTheTextsOfTheLastDecision) {
    struct Case {
        const char* what;
        // Back leaves the keyboard only when the field is empty and the edit position is 0, and
        // then it acts as the Cancel key does.
        bool emptyBack;
    };
    for (const Case& c : {Case{"Cancel", false}, Case{"back on an empty field", true}}) {
        SCOPED_TRACE(c.what);
        ProfileTexts& b = E().wrestler.profileBackup;
        SetText(b.name, "OLD");
        SetText(b.shortName, "SH");
        SetText(b.nickname, "NICK");
        SetText(b.faction, "FAC");
        Texts() = b;
        OpenKeyboard(ProfileCategory::kNamePage);
        Type("XY");
        // The faction is not this page's field. Changing it shows that all four texts are
        // restored, not just the one being typed.
        SetText(Texts().faction, "ZZ");
        if (c.emptyBack) {
            SetText(Texts().name, "");
            E().wrestler.editPosition = 0;
            Press(MenuButton::kCancel);
        } else {
            PressOn(ProfileCategory::kCancelKey);
        }
        EXPECT_EQ(Text(Texts().name), "OLD");
        EXPECT_EQ(Text(Texts().shortName), "SH");
        EXPECT_EQ(Text(Texts().nickname), "NICK");
        EXPECT_EQ(Text(Texts().faction), "FAC");
        // Typing X and Y left cues of its own, so only the last one is compared.
        EXPECT_EQ(Cues().back(), MenuSoundRow(20));
        // The page number drops to 0 at once, while the page's clock is still running from 60 to
        // its end.
        EXPECT_EQ(E().Profile().ProfilePage(), 0);
        EXPECT_FALSE(E().inputLockClock.IsClosed());
        EXPECT_GT(PageClock(ProfileCategory::kNamePage).now, 60.0f) << "closing";
        EXPECT_EQ(E().slotCursor, 0);
        EXPECT_EQ(E().wrestler.editPosition, 0);
        ASSERT_TRUE(ToMenuRest());
        EXPECT_TRUE(PageClock(ProfileCategory::kNamePage).IsClosed());
    }
}

TEST_F(NameKeyboardTest, BackOnAnEmptyFieldAfterItsStartDoesNothing) {
    OpenKeyboard(ProfileCategory::kShortNamePage);
    SetText(Texts().shortName, "");
    // An empty field alone is not enough to leave: at position 2 the page stays held at 60 and the
    // position does not move.
    E().wrestler.editPosition = 2;
    Press(MenuButton::kCancel);
    EXPECT_EQ(PageClock(ProfileCategory::kShortNamePage).now, 60.0f);
    EXPECT_EQ(E().wrestler.editPosition, 2);
}

TEST_F(NameKeyboardTest, DecisionKeepsTheTextsAndFindsTheNicknameRow) {
    EditLists& lists = E().lists;
    ASSERT_GE(lists.nicknameCount, 5);
    // Row 4 is written in capitals and looked up as "bex", so the match has to ignore letter case.
    SetText(lists.nicknames[4], "BEX");
    struct Case {
        const char* name;
        const char* nickname;
        int index;
    };
    // 200 is the index given when no row matches the nickname.
    const Case cases[] = {{"", "bex", 4}, {"KOV", "no such row", 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nickname);
        SetText(Texts().name, c.name);
        SetText(Texts().nickname, c.nickname);
        // 7 is neither expected result, so an index that Decision failed to write would show.
        E().wrestler.nicknameIndex = 7;
        OpenKeyboard(ProfileCategory::kNamePage);
        PressOn(ProfileCategory::kDecisionKey);
        EXPECT_EQ(Text(Texts().name), c.name) << "an empty name is accepted";
        EXPECT_EQ(Text(E().wrestler.profileBackup.name), c.name);
        EXPECT_EQ(Text(E().wrestler.profileBackup.nickname), c.nickname);
        EXPECT_EQ(E().wrestler.nicknameIndex, c.index);
        EXPECT_EQ(Cues(), CueRows({19}));
        EXPECT_EQ(E().Profile().ProfilePage(), 0);
        ASSERT_TRUE(ToMenuRest());
    }
}

TEST_F(NameKeyboardTest, TheCursorWrapsBetweenTheGridAndTheKeys) {
    struct Case {
        int from;
        MenuButton direction;
        int to;
    };
    // The grid has five rows of 13 cells, 0 to 64, with the keys beyond them. Cells 13 and 25 are
    // the ends of the second row, so left and right wrap within it. Up from 11 reaches Decision,
    // yet down from Decision lands on 9: the two ways need not share a column.
    const Case cases[] = {
        {ProfileCategory::kDecisionKey, MenuButton::kDown, 9},
        {11, MenuButton::kUp, ProfileCategory::kDecisionKey},
        {25, MenuButton::kRight, 13},
        {ProfileCategory::kCaseKey, MenuButton::kLeft, ProfileCategory::kDecisionKey},
        {ProfileCategory::kDeleteKey, MenuButton::kUp, 55},
        {53, MenuButton::kDown, ProfileCategory::kCaseKey},
        {13, MenuButton::kLeft, 25}};
    OpenKeyboard(ProfileCategory::kNamePage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        E().slotCursor = static_cast<int8_t>(c.from);
        E().previousSlotCursor = static_cast<int8_t>(c.from);
        Press(c.direction);
        // slotCursor takes the target in the frame of the press. previousSlotCursor keeps the
        // start until the glide ends, which is why it is checked only after the wait.
        EXPECT_EQ(E().slotCursor, c.to);
        EXPECT_FALSE(E().cursorGlideClock.IsClosed());
        EXPECT_EQ(Cues(), CueRows({17}));
        ASSERT_TRUE(W().RunUntil([&] { return E().cursorGlideClock.IsClosed(); }, 20));
        EXPECT_EQ(E().previousSlotCursor, c.to);
    }
}

TEST_F(NameKeyboardTest, TheCaseKeyChangesTheLettersOnlyAndUpperCaseComesBackAfterTheKeyboard) {
    // Cells 0 to 25 are the letters and follow the case; 26 to 64 give the same character in both.
    for (int cell = 0; cell < 65; ++cell) {
        const char upper = ProfileCategory::KeyboardCharacterAt(cell, true);
        const char lower = ProfileCategory::KeyboardCharacterAt(cell, false);
        if (cell < 26) {
            EXPECT_EQ(upper, 'A' + cell);
            EXPECT_EQ(lower, 'a' + cell);
        } else {
            EXPECT_EQ(upper, lower) << cell;
        }
    }
    EXPECT_EQ(ProfileCategory::KeyboardCharacterAt(26, true), '0');
    EXPECT_EQ(ProfileCategory::KeyboardCharacterAt(51, true), '"');
    EXPECT_EQ(ProfileCategory::KeyboardCharacterAt(52, true), '\'');
    EXPECT_EQ(ProfileCategory::KeyboardCharacterAt(64, true), '_');

    for (int page : {ProfileCategory::kNamePage, ProfileCategory::kShortNamePage,
                     ProfileCategory::kFactionPage}) {
        SCOPED_TRACE(page);
        OpenKeyboard(page);
        PressOn(ProfileCategory::kCaseKey);
        // 0 is lower case and 1 is upper case. The return to 1 is awaited until the page's clock
        // has closed.
        EXPECT_EQ(E().Profile().KeyboardCase(), 0);
        EXPECT_TRUE(Cues().empty());
        PressOn(0);
        PressOn(ProfileCategory::kCancelKey);
        ASSERT_TRUE(W().RunUntil([&] { return PageClock(page).IsClosed(); }, 60));
        EXPECT_EQ(E().Profile().KeyboardCase(), 1);
        ASSERT_TRUE(ToMenuRest());
    }
}

TEST_F(NameKeyboardTest, AConfirmDuringAGlideIsCarriedOutSilentlyOnceTheCursorRests) {
    SetText(Texts().name, "");
    OpenKeyboard(ProfileCategory::kNamePage);
    E().slotCursor = 0;
    E().previousSlotCursor = 0;
    // The move goes from cell 0 to cell 1, so the kept confirm must type B, the cell the cursor
    // arrives at, and not A.
    Press(MenuButton::kRight);
    ASSERT_FALSE(E().cursorGlideClock.IsClosed());
    Press(MenuButton::kConfirm);
    EXPECT_EQ(E().Profile().PendingConfirm(ProfileCategory::kKeyboardScreen), 1);
    EXPECT_EQ(Text(Texts().name), "") << "not yet";
    ASSERT_TRUE(W().RunUntil(
        [&] { return E().Profile().PendingConfirm(ProfileCategory::kKeyboardScreen) == 0; }, 20));
    EXPECT_EQ(Text(Texts().name), "B");
    EXPECT_EQ(E().wrestler.editPosition, 1);
    EXPECT_EQ(Cues(), CueRows({17})) << "the move's cue alone";
}

TEST_F(NameKeyboardTest, TheFieldStaysTerminatedInsideItsBuffer) {
    // Bytes after the terminator are what a record held; the edit position one a record left.
    OpenKeyboard(ProfileCategory::kFactionPage);
    Texts().faction = {'A', 'B', '\0', 'X', 'Y', 'Z'};
    E().wrestler.editPosition = 2;
    // C overwrites the old terminator at index 2, so a new one must follow it or the leftover
    // bytes would join the text.
    Type("C");
    EXPECT_EQ(Text(Texts().faction), "ABC");
    // 200 is brought back to the text's length, 3. D goes to index 3 and E to index 4, the last
    // position, where F and then G replace it: "ABCDG".
    E().wrestler.editPosition = 200;
    Type("DEFG");
    EXPECT_EQ(Text(Texts().faction), "ABCDG");
    EXPECT_EQ(Texts().faction[5], '\0');
    // This text fills all six bytes with no terminator. The sixth is kept for the terminator, so F
    // is lost. Back at position 0 has nothing before it and removes the first character, leaving
    // "BCDE".
    Texts().faction = {'A', 'B', 'C', 'D', 'E', 'F'};
    E().wrestler.editPosition = 0;
    Press(MenuButton::kCancel);
    EXPECT_EQ(Text(Texts().faction), "BCDE");
    PressOn(ProfileCategory::kDeleteKey);
    EXPECT_EQ(Text(Texts().faction), "CDE");
}

TEST_F(NameKeyboardTest, TheShoulderButtonsStepTheEditPositionWithinTheText) {
    OpenKeyboard(ProfileCategory::kFactionPage);
    SetText(Texts().faction, "ABC");
    E().wrestler.editPosition = 1;
    // Calls the input step directly with one button pressed, 0x800 for left or 0x1000 for right,
    // and returns the position it leaves.
    auto step = [&](uint32_t button) {
        WithPad(button, 0, 5, [&] { E().Profile().KeyboardInput(); });
        return E().wrestler.editPosition;
    };
    EXPECT_EQ(step(0x800), 0);
    EXPECT_EQ(step(0x800), 0);
    EXPECT_EQ(step(0x1000), 1);
    EXPECT_EQ(step(0x1000), 2);
    EXPECT_EQ(step(0x1000), 3);
    EXPECT_EQ(step(0x1000), 3) << "not past the terminator";
    SetText(Texts().faction, "ABCDE");
    // Five characters fill the faction, so the limit is the last position, 4, and not the text's
    // length as with "ABC".
    E().wrestler.editPosition = 4;
    EXPECT_EQ(step(0x1000), 4) << "not past the last position";
}

TEST_F(NameKeyboardTest, TheNicknameKeyboardTakesATwentyFifthCharacterOnlyThroughALatePress) {
    // The nickname page's keyboard waiting at 90 of its page, as its typing mode runs it.
    E().Profile().ProfilePage() = ProfileCategory::kNicknamePage;
    PageClock(ProfileCategory::kNicknamePage).Set(90);
    SetText(Texts().nickname, std::string(23, 'N'));
    E().wrestler.editPosition = 23;
    E().slotCursor = 1;
    // Cell 1 is B. It is written at index 23, and the position stays there, so a further press at
    // once would replace it.
    WithPad(0x20, 0, 5, [&] { E().Profile().KeyboardInput(); });
    EXPECT_EQ(Text(Texts().nickname), std::string(23, 'N') + "B");
    EXPECT_EQ(E().wrestler.editPosition, 23) << "a press at once stops at 23";

    // Setting the flag by hand stands for a confirm made during a glide. This late press writes B
    // over B at 23 but moves on to 24, which lets the next one add C as the twenty-fifth
    // character.
    E().Profile().PendingConfirm(ProfileCategory::kKeyboardScreen) = 1;
    WithPad(0, 0, 5, [&] { E().Profile().KeyboardInput(); });
    EXPECT_EQ(E().wrestler.editPosition, 24) << "a late one goes to 24";
    E().Profile().PendingConfirm(ProfileCategory::kKeyboardScreen) = 1;
    E().slotCursor = 2;
    WithPad(0, 0, 5, [&] { E().Profile().KeyboardInput(); });
    EXPECT_EQ(Text(Texts().nickname), std::string(23, 'N') + "BC");
    EXPECT_EQ(Texts().nickname[25], '\0');
    Cues();

    // Its Decision goes back to the page's choice, not to the menu.
    E().slotCursor = ProfileCategory::kDecisionKey;
    WithPad(0x20, 0, 5, [&] { E().Profile().KeyboardInput(); });
    EXPECT_EQ(E().Profile().ProfilePage(), ProfileCategory::kNicknamePage);
    // 91 is one past the hold at 90, which lets the page's clock run on.
    EXPECT_EQ(PageClock(ProfileCategory::kNicknamePage).now, 91.0f);
    EXPECT_TRUE(E().inputLockClock.IsClosed());
    EXPECT_EQ(Text(E().wrestler.profileBackup.nickname), std::string(23, 'N') + "BC");
    EXPECT_EQ(Cues(), CueRows({19}));
    // The test opened the page by setting its number and clock itself, so it closes it the same
    // way.
    PageClock(ProfileCategory::kNicknamePage).Close();
    E().Profile().ProfilePage() = 0;
}

}  // namespace
}  // namespace bex::test
