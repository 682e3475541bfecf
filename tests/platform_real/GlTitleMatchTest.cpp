#include <gtest/gtest.h>

#include <array>

#include "GlGame.h"
#include "GoldenImages.h"
#include "SaveWriter.h"
#include "frontend/widgets/PlateCarousel.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "game/GameContext.h"
#include "modes/titlematch/TitleMatchScreen.h"
#include "shell/loop/GameFrame.h"
#include "shell/save/SystemSaveImage.h"
#include "support/FakeMatchDriver.h"

namespace bex::test {
namespace {

// The title-match screen with the background movies off (the wall shows its logo), at the holds
// of its belt menu, its rules window and its ladder view.
class GlTitleMatch : public GlFrontEnd {
protected:
    TitleMatchScreen& Enter() { return EnterScreen<TitleMatchScreen>(GameMenu::kTitleMatch); }
    void Hold(TitleMatchScreen& screen, float hold) { HoldClock(screen.clock, hold); }
    void PickBelt(TitleMatchScreen& screen, int8_t belt) {
        Hold(screen, 120.0f);
        screen.beltPlates->current = belt;
        screen.beltPlates->currentRow = static_cast<int8_t>(belt % PlateCarousel::kRows);
        Confirm();
        ASSERT_EQ(screen.belt, belt);
    }
    // From the rules window of `belt` to the select's hold, ring A where it starts.
    void ToSelect(TitleMatchScreen& screen, int8_t belt) {
        PickBelt(screen, belt);
        ASSERT_TRUE(RunUntil([&] { return screen.clock == 180.0f; }));
        Confirm();
        Hold(screen, 300.0f);
    }
    // On from the select: the superstar ring A shows, Yes at the confirm dialog, the ladder's
    // hold.
    void ToLadder(TitleMatchScreen& screen, int8_t belt) {
        ToSelect(screen, belt);
        Confirm();
        ASSERT_TRUE(RunUntil([&] { return screen.clock == 360.0f; }));
        screen.yesNoCursor = 0;
        Confirm();
        Hold(screen, 560.0f);
    }
    // A pass of the game root as the run loop makes it, for the matches the fake driver plays.
    void RootFrame() {
        game_.Platform().clock.Advance(18'000'000);
        if (PlatformFrame(g_)) {
            g_.frame.delta = 1.0f;
            g_.root.Dispatch();
            g_.random.Next();
        }
    }
    // Confirm at the ladder's hold, then the match and its result scene on the fake driver,
    // until the screen runs again and its clock reaches `hold`; undrawn, as only a hold after
    // it is read.
    void PlayTo(TitleMatchScreen& screen, float hold) {
        LeaveFramesUndrawn(true);
        Confirm();
        for (int i = 0; i < 1500 && !(g_.root.state == 160 && screen.clock == hold); ++i)
            RootFrame();
        ASSERT_EQ(g_.root.state, 160);
        ASSERT_EQ(screen.clock, hold);
    }
    // The last match of `belt`'s ladder won as the result at 635 applies it.
    static void WinLastMatch(GameContext& g, TitleMatchScreen& screen, uint8_t belt) {
        screen.belt = belt;
        screen.ladderLength = 3;
        screen.wins = 2;
        g.rules.result[0] = 1;
        screen.ApplyMatchResult();
    }
    uint16_t& Progress() { return g_.settings.Image().rankWord; }
};

TEST_F(GlTitleMatch, BeltMenuOnTheFirstPlate) {
    TitleMatchScreen& screen = Enter();
    Hold(screen, 120.0f);
    ASSERT_EQ(screen.beltPlates->current, 0);
    ExpectGolden("title_match_belt_menu", ReadBackBuffer(g_));
}

TEST_F(GlTitleMatch, RulesWindowOfTheFourthBelt) {
    TitleMatchScreen& screen = Enter();
    PickBelt(screen, 3);
    Hold(screen, 180.0f);
    ExpectGolden("title_match_rules_belt_3", ReadBackBuffer(g_));
}

// The sixth belt's three matches after the first was won: the beaten opponent's face, the next
// one's, a closed third window, the next opponent's picture and the semifinal's title.
TEST_F(GlTitleMatch, LadderViewOfTheSixthBeltAfterOneWin) {
    TitleMatchScreen& screen = Enter();
    PickBelt(screen, 5);
    ASSERT_TRUE(RunUntil([&] { return screen.clock == 180.0f; }));
    Confirm();
    ASSERT_TRUE(RunUntil([&] { return screen.clock == 300.0f; }));
    Confirm();
    ASSERT_TRUE(RunUntil([&] { return screen.clock == 360.0f; }));
    screen.wins = 1;
    screen.yesNoCursor = 0;
    Confirm();
    Hold(screen, 560.0f);
    ASSERT_EQ(screen.ladderLength, 3);
    ExpectGolden("title_match_ladder_belt_5", ReadBackBuffer(g_));
}

// The select at its hold, ring A on the entry it starts at and the stamp resting on the big
// picture as it does between a choice and the confirm dialog's answer.
TEST_F(GlTitleMatch, SelectWithTheStampDown) {
    TitleMatchScreen& screen = Enter();
    ToSelect(screen, 5);
    ASSERT_EQ(screen.rosterRing->GetCurrentIndex(), 31);
    screen.StampClock.Set(10.0f);
    for (int i = 0; i < 3; ++i)
        g_.menu.Frame();
    ASSERT_EQ(screen.stampClock, 10.0f);
    ASSERT_EQ(screen.clock, 300.0f);
    ExpectGolden("title_match_select_stamp", ReadBackBuffer(g_));
}

// The edited-superstar slots at their hold over an edit save with slots 0 and 3 used, ring C
// on slot 3 after its name has unfolded.
TEST_F(GlTitleMatch, SlotListOnAUsedSlot) {
    datakit::EditSaveDescription save;
    datakit::EditedSuperstarDescription first;
    first.name = "Box Brawler";
    first.pictureId = 47;
    save.Place(0, first);
    datakit::EditedSuperstarDescription fourth;
    fourth.name = "Crate Crusher";
    fourth.pictureId = 12;
    save.Place(3, fourth);
    datakit::WriteEditSave(game_.Install().Path(), save);

    TitleMatchScreen& screen = Enter();
    ToSelect(screen, 5);
    SuperstarCarousel& ringA = *screen.rosterRing;
    for (int e = 0; e < ringA.nCount && ringA.GetCurrentId() != 100; ++e)
        ringA.SetIndex(e);
    ASSERT_EQ(ringA.GetCurrentId(), 100) << "\"EDITED SUPERSTAR\" in ring A";
    Confirm();
    ASSERT_TRUE(RunUntil([&] { return screen.listClock == 40.0f; }, 60));
    screen.slotRing->SetIndex(4);
    ASSERT_TRUE(RunUntil([&] { return screen.windowLines[0].text == "Crate Crusher"; }, 30));
    for (int i = 0; i < 12; ++i)
        g_.menu.Frame();
    ASSERT_EQ(screen.listClock, 40.0f);
    ASSERT_FLOAT_EQ(screen.windowLines[0].height, 1.0f);
    ExpectGolden("title_match_slot_list", ReadBackBuffer(g_));
}

// A belt won again after a visit that unlocked 61 things: the first page of the grid and the
// arrows to the second.
TEST_F(GlTitleMatch, NewItemsGridOfSixtyOneUnlocks) {
    TitleMatchScreen& screen = Enter();
    ToLadder(screen, 1);
    Progress() |= 0x02;
    std::array<uint8_t, kUnlockByteCount> bits{};
    g_.settings.GetUnlockBits(bits);
    int added = 0;
    for (int i = 0; i < TitleMatchScreen::kNewUnlockSlots && added < 61; ++i) {
        uint8_t& byte = bits[static_cast<size_t>(i / 8)];
        const auto bit = static_cast<uint8_t>(1u << (i % 8));
        if (byte & bit) continue;
        byte |= bit;
        ++added;
    }
    g_.settings.SetUnlockBits(bits);
    WinLastMatch(g_, screen, 1);
    ASSERT_EQ(screen.newUnlockCount, 61);
    Hold(screen, 1070.0f);
    ExpectGolden("title_match_new_items", ReadBackBuffer(g_));
}

// A ladder match lost, Yes at "Retry?", the same match lost again: the dialog with two chances
// left over the game-over plate.
TEST_F(GlTitleMatch, RetryDialogWithTwoChancesLeft) {
    TitleMatchScreen& screen = Enter();
    ToLadder(screen, 2);
    ScriptedMatchResult lost;
    lost.result[0] = 2;
    lost.result[1] = 1;
    lost.winnerSlot = 1;
    FakeMatchDriver match(g_, lost);
    PlayTo(screen, 1290.0f);
    g_.menu.Frame();
    ASSERT_EQ(screen.retryLines[1], "3 CHANCES LEFT");
    Confirm();
    ASSERT_TRUE(RunUntil([&] { return screen.clock == 560.0f; }, 300));
    PlayTo(screen, 1290.0f);
    Hold(screen, 1290.0f);
    ASSERT_EQ(match.matches, 2);
    ASSERT_EQ(screen.retryLines[1], "2 CHANCES LEFT");
    ExpectGolden("title_match_retry_two_chances", ReadBackBuffer(g_));
}

// The sixth belt won first with the other five: the banner names the all-belts superstar and,
// below it, the belt's own.
TEST_F(GlTitleMatch, UnlockBannerWithBothNames) {
    TitleMatchScreen& screen = Enter();
    ToLadder(screen, 5);
    Progress() = static_cast<uint16_t>((Progress() & ~0x3F) | 0x1F);
    WinLastMatch(g_, screen, 5);
    ASSERT_TRUE(RunUntil([&] { return screen.clock == 1070.0f; }, 200));
    Confirm();
    Hold(screen, 1100.0f);
    ASSERT_EQ(screen.bannerNames[0].id, 11);
    ASSERT_EQ(screen.bannerNames[1].id, 39);
    ExpectGolden("title_match_unlock_banner", ReadBackBuffer(g_));
}

}  // namespace
}  // namespace bex::test
