/*
 * Checks the pause menu from loading its files to ending a match. The load tests build a
 * MatchWorld with chosen archives; the others share PauseMenuWorld, where Frame puts press edges
 * on a pad, runs the menu once and advances the clock. Most paths first open the menu and let its
 * countdown run out, then pick a row or a pad event, and read the outcome from the menu's state,
 * the root state, the save flow and the played sound rows. TakePlayedRows empties the list it
 * returns, so a call whose result is ignored discards earlier sounds.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <vector>

#include "OptionPicture.h"
#include "PauseMenuFileWriters.h"
#include "SaveWriter.h"
#include "arena/hud/PauseMenuWorld.h"
#include "support/DebugCapture.h"
#include "support/MatchWorld.h"

namespace bex::test {
namespace {

// Sound rows as TakePlayedRows reports them; the tests compare whole lists, so an extra or missing
// sound fails too.
constexpr int kOpenSe = 51, kCursorSe = 60, kSwitchSe = 61, kDemoEndSe = 65;

// The archive set names its archives by the upper-case first folder.
datakit::ArchiveFile InArchive(datakit::ArchiveFile file) {
    for (char& c : file.path) {
        // Stops at the first backslash, so the rest of the path keeps its case.
        if (c == '\\') break;
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return file;
}

TEST(PauseMenuLoad, TheTableMustHoldEveryVertexTheDrawsRewrite) {
    struct Case {
        uint32_t rows;
        bool loads;
    };
    // The limit is exactly 156 rows: 155 is refused, and a longer table such as 160 is accepted.
    for (const Case c : {Case{155, false}, Case{156, true}, Case{160, true}}) {
        SCOPED_TRACE(c.rows);
        MatchWorld world({InArchive(datakit::OptionPictureFile()),
                          InArchive(datakit::PauseMenuTableFile(c.rows))});
        DebugCapture debug;
        PauseMenu& menu = world.Game().pauseMenu;
        EXPECT_EQ(menu.Load(), c.loads);
        EXPECT_EQ(menu.panelBuffer != 0, c.loads);
        if (!c.loads) {
            EXPECT_TRUE(debug.Mentions("PauseMenu.fda")) << "the refusal names the file";
        }
    }
}

TEST(PauseMenuLoad, AMissingPictureOrTableFailsTheLoad) {
    for (const auto& file :
         {InArchive(datakit::OptionPictureFile()), InArchive(datakit::PauseMenuTableFile())}) {
        // One of the two archives is present in each round, so the load has to fail for the other.
        MatchWorld world({file});
        EXPECT_FALSE(world.Game().pauseMenu.Load());
    }
}

using PauseMenuOpening = PauseMenuWorld;

TEST_F(PauseMenuOpening, StartOnAPadOfTheMatchOpensTheMenu) {
    Frame(PadBit::kStart, 1);  // pad 1 plays no slot
    EXPECT_FALSE(Menu().IsOpen());

    Frame(PadBit::kStart, 0);
    EXPECT_TRUE(Menu().IsOpen());
    EXPECT_EQ(Menu().state, PauseMenu::kOpening);
    // The opening frame sets the countdown without using any of it up.
    EXPECT_EQ(Menu().countdown, 30);
    EXPECT_EQ(Menu().controllingPad, 0);
    EXPECT_EQ(booted.TakePlayedRows(), std::vector<int>{kOpenSe});
}

TEST_F(PauseMenuOpening, TheTournamentAddsTheGiveUpRowAndTheCursorWraps) {
    struct Case {
        int screen;
        uint8_t flags;
        uint32_t kind;
        int rows;
    };
    // Screen 3 gives eight rows whether or not the participant is out; the flag changes the kind
    // from 3 to 1. Screens 0 and 1 give seven rows.
    for (const Case c : {Case{3, 0, 3, 8}, Case{3, ParticipantFlag::kOut, 1, 8}, Case{0, 0, 0, 7},
                         Case{1, 0, 0, 7}}) {
        SCOPED_TRACE(c.screen * 100 + c.flags);
        // The previous case leaves its menu open, and OpenAndSettle has to start from a closed
        // one.
        Menu().Reset();
        front.menuScreen = c.screen;
        Rules().participantFlags[0] = c.flags;
        OpenAndSettle();
        EXPECT_EQ(Menu().kind, c.kind);
        EXPECT_EQ(Menu().RowCount(), c.rows);
        booted.TakePlayedRows();
        // The cursor starts at 0, so up wraps to the last row, 7 of eight or 6 of seven, and down
        // wraps back to 0.
        Frame(PadBit::Repeat(PadBit::kUp));
        EXPECT_EQ(Menu().cursor, c.rows - 1);
        Frame(PadBit::Repeat(PadBit::kDown));
        EXPECT_EQ(Menu().cursor, 0);
        EXPECT_EQ(booted.TakePlayedRows(), (std::vector<int>{kCursorSe, kCursorSe}));
    }
}

TEST_F(PauseMenuOpening, ContinueClosesAfterTheCountdownWithoutEndingTheMatch) {
    OpenAndSettle();
    Frame(PadBit::kButton0);
    EXPECT_EQ(Menu().state, PauseMenu::kClosing);
    // Thirty frames use up the countdown and the next one closes the menu, which is why other
    // tests here wait 31 frames.
    Frames(30);
    EXPECT_TRUE(Menu().IsOpen());
    Frame();
    EXPECT_FALSE(Menu().IsOpen());
    EXPECT_EQ(Game().root.state, RootState::kPlayHall);
}

TEST_F(PauseMenuOpening, WithoutAHumanAnyPadOpensItAndInTheDemoStartEndsTheDemo) {
    Rules().humanPresent = 0;
    // With controller 5, the value the fixture gives the computer's slot 2, no slot is left to a
    // human.
    Slot(0).controller = 5;
    Frame(PadBit::kStart, 3);
    EXPECT_TRUE(Menu().IsOpen());
    EXPECT_EQ(Menu().controllingPad, 3);

    Menu().Reset();
    Rules().demoFlag = 1;
    booted.TakePlayedRows();
    Frame(PadBit::kStart, 2);
    EXPECT_FALSE(Menu().IsOpen());
    EXPECT_EQ(Game().root.state, RootState::kKillHall);
    EXPECT_EQ(booted.TakePlayedRows(), std::vector<int>{kDemoEndSe});
}

TEST_F(PauseMenuOpening, NothingHappensOnceTheMatchIsDecided) {
    Rules().decided = 1;
    Frame(PadBit::kStart);
    EXPECT_FALSE(Menu().IsOpen());
}

using PauseMenuSwitches = PauseMenuWorld;

TEST_F(PauseMenuSwitches, LeftAndRightSwitchTheRowsBitAndOnlyAChangeSounds) {
    OpenAndSettle();
    // The marker bit starts cleared so that the first left has something to change.
    Rules().displayFlags &= ~0x4u;
    // The rows table turns a row's name into its cursor position, which can differ between menu
    // kinds.
    Menu().cursor = Menu().rows[PauseMenu::kMarkerRow];
    booted.TakePlayedRows();
    Frame(PadBit::kLeft);
    EXPECT_EQ(Rules().displayFlags & 0x4u, 0x4u);
    EXPECT_EQ(booted.TakePlayedRows(), std::vector<int>{kSwitchSe});
    // The bit is already set, so a second left changes nothing and stays silent.
    Frame(PadBit::kLeft);
    EXPECT_EQ(booted.TakePlayedRows(), std::vector<int>{});
    Frame(PadBit::kRight);
    EXPECT_EQ(Rules().displayFlags & 0x4u, 0u);
    EXPECT_EQ(booted.TakePlayedRows(), std::vector<int>{kSwitchSe});
}

using PauseMenuEnding = PauseMenuWorld;

TEST_F(PauseMenuEnding, QuitAnsweredYesSavesAndQuitsTheMatchAfterTheCountdown) {
    // A save on the first device: yes saves there without asking where.
    datakit::WriteSystemSave(booted.headless.Install().Path(), {});
    OpenAndSettle();
    Menu().cursor = Menu().rows[PauseMenu::kQuitRow];
    Frame(PadBit::kButton0);
    EXPECT_EQ(Menu().state, PauseMenu::kQuitQuestion);
    // The mask has one bit per pad: pad 0, which opened the menu, gives 1 << 0 = 0x1.
    EXPECT_EQ(Game().saveFlow.savePadMask, 0x1);
    AnswerYes(26);
    ASSERT_TRUE(FramesUntil([&] { return Menu().state == PauseMenu::kClosing; }));
    // Result 1 marks a completed save; the tests that answer no or cancel expect 0.
    EXPECT_EQ(Game().saveFlow.result, 1);
    Frames(31);
    EXPECT_EQ(Game().root.state, RootState::kKillHall3);
    EXPECT_FALSE(Menu().IsOpen());
}

TEST_F(PauseMenuEnding, NoToTheSaveQuestionQuitsAndOnlyCancelStays) {
    const struct {
        const char* what;
        uint32_t answer;
        bool quits;
    } cases[] = {
        {"no", PadBit::kButton0, true},  // the cursor starts on no
        {"cancel", PadBit::kButton1, false},
    };
    for (const auto& c : cases) {
        Menu().Reset();
        // The first case ends in kKillHall3, so the root state has to be put back before the next
        // one.
        Game().root.state = RootState::kPlayHall;
        OpenAndSettle();
        Menu().cursor = Menu().rows[PauseMenu::kQuitRow];
        Frame(PadBit::kButton0);
        SystemMessages& messages = Game().systemMessages;
        // The answer counts only once the question is up, so the test waits for state 1 with
        // message 26 on top.
        ASSERT_TRUE(FramesUntil([&] {
            return messages.state == 1 && messages.Top() && messages.Top()->number == 26;
        })) << c.what;
        Frame(c.answer);
        ASSERT_TRUE(FramesUntil([&] { return Menu().state != PauseMenu::kQuitQuestion; }))
            << c.what;
        // Long enough for a closing menu to finish; after a cancel nothing counts down and the
        // menu is still open.
        Frames(31);
        EXPECT_EQ(Game().root.state, c.quits ? RootState::kKillHall3 : RootState::kPlayHall)
            << c.what;
        EXPECT_EQ(Menu().IsOpen(), !c.quits) << c.what;
        EXPECT_EQ(Game().saveFlow.result, 0) << c.what;
    }
}

TEST_F(PauseMenuEnding, GivingUpAnsweredYesEndsTheMatchAfterTheCountdown) {
    // The give-up row exists on the tournament screen, so this has to be set before the menu
    // opens.
    front.menuScreen = 3;
    OpenAndSettle();
    Menu().cursor = Menu().rows[PauseMenu::kGiveUpRow];
    Frame(PadBit::kButton0);
    EXPECT_EQ(Menu().state, PauseMenu::kGiveUpQuestion);
    AnswerYes(13);
    ASSERT_TRUE(FramesUntil([&] { return Menu().state == PauseMenu::kClosing; }));
    EXPECT_EQ(Menu().result, PauseMenu::kEndMatch);
    Frames(31);
    // Giving up leads to kKillHall, while quitting leads to kKillHall3.
    EXPECT_EQ(Game().root.state, RootState::kKillHall);
}

using PauseMenuPads = PauseMenuWorld;

TEST_F(PauseMenuPads, AnUnpluggedPadHoldsTheMatchUntilItsStart) {
    for (const bool wasOpen : {false, true}) {
        SCOPED_TRACE(wasOpen);
        Menu().Reset();
        Game().pads.Pad(0).connected = 1;
        if (wasOpen) OpenAndSettle();
        Game().pads.Pad(0).connected = 0;
        // False means a pad is missing; the same call puts up the message and moves the menu to
        // kPadMessage.
        EXPECT_FALSE(Menu().CheckPadRemoved());
        EXPECT_EQ(Menu().state, PauseMenu::kPadMessage);
        EXPECT_TRUE(Menu().IsOpen());
        SystemMessages& messages = Game().systemMessages;
        ASSERT_NE(messages.Top(), nullptr);
        EXPECT_EQ(messages.Top()->number, 37);
        EXPECT_EQ(messages.Top()->padMask, 0x1);

        ASSERT_TRUE(FramesUntil([&] { return messages.state == 1; }));
        // The pad has to be back before Start on it can dismiss the message.
        Game().pads.Pad(0).connected = 1;
        Frame(PadBit::kStart);
        ASSERT_TRUE(FramesUntil([&] { return Menu().state != PauseMenu::kPadMessage; }));
        // The menu returns to what it was: still open if the player had paused, closed if the
        // message alone had opened it.
        EXPECT_EQ(Menu().IsOpen(), wasOpen);
        EXPECT_TRUE(Menu().CheckPadRemoved());
    }
}

TEST_F(PauseMenuPads, WithoutAHumanOnlyAPadSeenDuringTheMatchCounts) {
    Rules().humanPresent = 0;
    Slot(0).controller = 5;
    // The fixture connected pad 0, but no check has run since, so the menu has not seen it and
    // does not miss it.
    Game().pads.Pad(0).connected = 0;
    EXPECT_TRUE(Menu().CheckPadRemoved()) << "never connected";
    Game().pads.Pad(1).connected = 1;
    // This passing check is what records pad 1 as seen; without it the unplugging below would not
    // count.
    EXPECT_TRUE(Menu().CheckPadRemoved());
    Game().pads.Pad(1).connected = 0;
    EXPECT_FALSE(Menu().CheckPadRemoved());
    EXPECT_EQ(Menu().removedPad, 1);
    EXPECT_EQ(Game().systemMessages.Top()->padMask, 0x2);
}

}  // namespace
}  // namespace bex::test
