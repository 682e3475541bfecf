/*
 * Checks what follows a ladder match: the retry after a loss, the next opponent after a win, and
 * the rewards, new item pages, name banner and save after the last win. Results are applied either
 * by a full run with the fake match driver or by calling ApplyMatchResult on a prepared screen.
 * The clock tells where the screen went: 1200 and up is the loss path, 1001 the belt just won,
 * 1070 the new items, 1100 the banner and 1130 the save. Progress and unlocks live in the settings
 * record, which the tests read and change directly.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ItemFileWriters.h"
#include "SaveWriter.h"
#include "arena/ArenaObjects.h"
#include "frontend/menu/MenuSounds.h"
#include "match/MatchObjects.h"
#include "modes/shared/NewItemPages.h"
#include "modes/titlematch/TitleMatchFixture.h"
#include "shell/save/SystemSaveImage.h"
#include "support/FakeMatchDriver.h"

namespace bex::test {
namespace {

ScriptedMatchResult LadderPlayerResult(uint8_t player) {
    ScriptedMatchResult scripted;
    scripted.result[0] = player;
    scripted.result[1] = player == 1 ? 2 : 1;
    scripted.winnerSlot = player == 1 ? 0 : 1;
    return scripted;
}

// Item headers whose indices equal their ids, so that a belt's item marks the bit of its id.
FrontEndWorld::Options IdentityItemHeaders() {
    std::vector<datakit::ItemHeaderRecord> records;
    // Copies of one sample record that differ only in id, so record 27 has id 27 and marking an
    // item can be checked by the same number.
    for (int id = 0; id < 64; ++id) {
        datakit::ItemHeaderRecord record = datakit::SampleItemHeaders()[0];
        record.id = id;
        records.push_back(record);
    }
    FrontEndWorld::Options options;
    options.files.push_back({"RUVEXFILES\\ITH\\it0000.ith", datakit::ItemHeaderFileBytes(records)});
    return options;
}

class LadderResultsTest : public TitleMatchFixture {
protected:
    LadderResultsTest() : TitleMatchFixture(IdentityItemHeaders()) {}

    SettingsRecord& Settings() { return W().Game().settings; }
    // Returns a reference into the settings image, so assigning to it changes the progress at
    // once, without going through Apply.
    uint16_t& Progress() { return Settings().Image().rankWord; }
    void SetUnlockBit(int i) {
        std::array<uint8_t, kUnlockByteCount> bits{};
        Settings().GetUnlockBits(bits);
        // Bits count from the low end of each byte: bit 100 is byte 12, mask 0x10. The others are
        // kept, because the whole set is read, changed and written back.
        bits[static_cast<size_t>(i / 8)] |= static_cast<uint8_t>(1u << (i % 8));
        Settings().SetUnlockBits(bits);
    }
    // The last ladder match of `belt` just won, as crossing 635 applies it.
    void WinLastMatch(uint8_t belt) {
        TitleMatchScreen& t = T();
        t.belt = belt;
        t.ladderLength = 3;
        // Two wins of three, so the result applied below is the third win and completes the
        // ladder.
        t.wins = 2;
        W().Game().rules.result[0] = 1;
        t.ApplyMatchResult();
    }
    std::vector<int> MovieEntries() {
        std::vector<int> entries;
        for (const Movie& call : movies)
            if (call.kind == Movie::Kind::kPlayEntry) entries.push_back(call.entry);
        // Reading empties the list, so the next call reports only newer movies.
        movies.clear();
        return entries;
    }
};

TEST_F(LadderResultsTest, AResultGoesToTheRetryOrTheNextOpponent) {
    // Only result 1 counts as a win. A loss, and the values 4 and 0 as well, leave the wins alone
    // and jump to 1200; the win stays at 635 and moves on one opponent.
    const struct {
        uint8_t result;
        float clock;
        int movie;
        int wins;
    } cases[] = {{2, 1200.0f, 14, 0}, {4, 1200.0f, 14, 0}, {0, 1200.0f, 14, 0}, {1, 635.0f, 10, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.result));
        TitleMatchScreen& t = T();
        t.ladderLength = 3;
        t.wins = 0;
        t.TitleClock.Set(635.0f);
        W().Game().rules.result[0] = c.result;
        movies.clear();
        t.ApplyMatchResult();
        EXPECT_EQ(Clock(), c.clock);
        EXPECT_EQ(t.wins, c.wins);
        EXPECT_EQ(MovieEntries(), (std::vector<int>{c.movie}));
    }
}

TEST_F(LadderResultsTest, AWinRunsOnToTheNextOpponent) {
    FakeMatchDriver match(W().Game(), LadderPlayerResult(1));
    ASSERT_TRUE(ToLadder(2));
    const auto ladder = T().opponents;
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(W().RunUntil([&] { return T().wins == 1; }, 800));
    W().TakeSoundRequests();
    ASSERT_TRUE(driver.RunTo(560.0f, 100));
    const auto music = Music();
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0].name, MusicName(8));
    // Standing at 560 is not enough: the window lines are filled by a frame that runs there.
    W().Frame();
    EXPECT_EQ(Clock(), 560.0f);
    EXPECT_EQ(T().windowLines[1].id, ladder[1]) << "the next opponent on the right";
}

TEST_F(LadderResultsTest, ALossOffersThreeRetriesOfTheSameOpponent) {
    FakeMatchDriver match(W().Game(), LadderPlayerResult(2));
    ASSERT_TRUE(ToLadder(2));
    const uint8_t opponent = T().opponents[0];
    // The text shows the chances before the one being used is taken off, so the first loss says 3
    // and the second 2.
    for (const char* chances : {"3 CHANCES LEFT", "2 CHANCES LEFT"}) {
        SCOPED_TRACE(chances);
        W().Press(MenuButton::kConfirm);
        ASSERT_TRUE(W().RunUntil([&] { return Clock() == 1290.0f; }, 800));
        W().Frame();
        EXPECT_EQ(T().retryLines, (std::array<std::string, 4>{"Retry?", chances, "Yes", "No"}));
        EXPECT_EQ(T().yesNoCursor, 0);
        W().TakeSoundRequests();
        W().Press(MenuButton::kConfirm);
        W().Frame();
        EXPECT_EQ(Effects(), (std::vector<int>{MenuSoundRow(10)}));
        // Forgets the clock values seen on the way to the dialog, so that those between 1360 and
        // 1430 can only come from the retry.
        driver.visited.clear();
        ASSERT_TRUE(driver.RunTo(560.0f, 300)) << "the same opponent again";
        EXPECT_TRUE(std::any_of(driver.visited.begin(), driver.visited.end(), [](float v) {
            return v > 1360.0f && v < 1430.0f;
        })) << "through the ladder view of the retry";
        EXPECT_EQ(T().wins, 0);
        EXPECT_EQ(T().opponents[0], opponent);
    }
    // Three chances less two accepted retries. The third loss therefore shows the singular text,
    // and No leaves without using that chance.
    EXPECT_EQ(T().retryChances, 1);
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(W().RunUntil([&] { return Clock() == 1290.0f; }, 800));
    W().Frame();
    EXPECT_EQ(T().retryLines[1], "1 CHANCE LEFT");
    W().Press(MenuButton::kDown);
    W().RunFrames(8);
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() == GameMenu::kMainMenu; }, 200))
        << "No leaves with a chance left";
}

TEST_F(LadderResultsTest, WithoutChancesTheGameOverPlateWaitsForThePlayersPad) {
    FakeMatchDriver match(W().Game(), LadderPlayerResult(2));
    ASSERT_TRUE(ToLadder(2));
    // With no chance left the loss stops at 1260 instead of going on to the dialog at 1290.
    T().retryChances = 0;
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(W().RunUntil([&] { return Clock() == 1260.0f; }, 800));
    W().RunFrames(3);
    EXPECT_EQ(Clock(), 1260.0f);
    EXPECT_EQ(T().retryLines[0], "") << "no dialog";
    // The press comes from pad 0, so making pad 1 the player's turns it into another pad's
    // confirm. Setting 0 again lets the same press through.
    T().playerPad = 1;
    W().Press(MenuButton::kConfirm);
    W().RunFrames(2);
    EXPECT_EQ(Clock(), 1260.0f) << "another pad's confirm does nothing";
    T().playerPad = 0;
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() == GameMenu::kMainMenu; }, 200));
}

TEST_F(LadderResultsTest, AFirstBeltWinGivesItsRewardOnce) {
    ASSERT_TRUE(driver.RunTo(120.0f));
    Progress() = 0;
    WinLastMatch(3);
    // The progress bit is not simply 1 << belt: belt 3 sets 0x10, while belt 5 sets 0x20 in the
    // test below.
    EXPECT_EQ(Progress() & 0xFF, 0x10);
    EXPECT_TRUE(W().Game().items.IsItemUsed(27));
    EXPECT_TRUE(Settings().Changed());
    EXPECT_EQ(T().unlockedFlags, (std::array<uint8_t, 4>{0, 1, 0, 0}));
    EXPECT_EQ(Clock(), 1001.0f);
    ASSERT_TRUE(driver.RunTo(1070.0f, 100));
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(driver.RunTo(1100.0f, 100));
    W().Frame();
    EXPECT_EQ(T().bannerNames[0].id, 40);
    // A single name stands at -1. When there are two, the second goes below it at -3, as the sixth
    // belt shows.
    EXPECT_FLOAT_EQ(T().bannerNames[0].y, -1.0f);
    EXPECT_EQ(T().bannerNames[1].id, TitleMatchScreen::kNone);

    // The changed mark and the flags are cleared by hand, so whatever is set after the second win
    // would have to come from that win.
    Settings().ClearChanged();
    T().unlockedFlags.fill(0);
    WinLastMatch(3);
    EXPECT_EQ(Progress() & 0xFF, 0x10);
    EXPECT_FALSE(Settings().Changed()) << "a belt won again changes nothing";
    EXPECT_EQ(T().unlockedFlags, (std::array<uint8_t, 4>{}));
}

TEST_F(LadderResultsTest, TheSixthBeltNamesBothSuperstarsAndTheBannerTimesOut) {
    ASSERT_TRUE(driver.RunTo(120.0f));
    // Five of the six progress bits are already there, so belt 5 adds the missing 0x20 and
    // completes the set, which unlocks a second superstar.
    Progress() = 0x1F;
    WinLastMatch(5);
    EXPECT_EQ(Progress() & 0xFF, 0x3F);
    ASSERT_TRUE(driver.RunTo(1070.0f, 100));
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(driver.RunTo(1100.0f, 100));
    W().Frame();
    EXPECT_EQ(T().bannerNames[0].id, 11);
    EXPECT_FLOAT_EQ(T().bannerNames[0].y, -1.0f);
    EXPECT_EQ(T().bannerNames[1].id, 39);
    EXPECT_FLOAT_EQ(T().bannerNames[1].y, -3.0f);
    // One frame has already run at 1100, so these make it 179 and the banner still holds. The next
    // frame is the 180th and lets it go without a confirm.
    W().RunFrames(178);
    EXPECT_EQ(Clock(), 1100.0f);
    W().Frame();
    EXPECT_GT(Clock(), 1100.0f) << "180 frames";
}

TEST_F(LadderResultsTest, NewItemsAreWhatTheVisitUnlocked) {
    // Unlocked before the visit begins, so it belongs to the starting state and must not be listed
    // as new.
    SetUnlockBit(3);
    ASSERT_TRUE(driver.RunTo(120.0f));
    for (int bit : {176, 5, 100, 177})
        SetUnlockBit(bit);
    T().CollectNewUnlocks();
    // Four bits were set but three are listed: 176 is the highest to count and 177 is left out.
    // The list runs in rising order, whatever order they were unlocked in.
    ASSERT_EQ(T().newUnlockCount, 3);
    EXPECT_EQ(T().newUnlocks[0], 5);
    EXPECT_EQ(T().newUnlocks[1], 100);
    EXPECT_EQ(T().newUnlocks[2], 176);

    // Icons are 32 pixels wide on a sheet of 512, so 16 make a row. 37 = 2 * 16 + 5 is row 2,
    // column 5, and the width is 32 / 512 = 0.0625.
    const SheetCell cell = NewItemIconCell(37);
    EXPECT_FLOAT_EQ(cell.u0, 32.0f * 5 / 512);
    EXPECT_FLOAT_EQ(cell.v0, 32.0f * 2 / 512);
    EXPECT_FLOAT_EQ(cell.u1 - cell.u0, 0.0625f);
}

TEST_F(LadderResultsTest, PagesTurnOnlyWhereThereIsAPage) {
    ASSERT_TRUE(driver.RunTo(120.0f));
    TitleMatchScreen& t = T();
    // For these counts the last page is count / 60 rounded down: 59 gives 0, 60 gives 1 and 125
    // gives 2.
    const struct {
        int count;
        int pagesReached;
        bool arrows;
    } cases[] = {{59, 0, false}, {60, 1, true}, {125, 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        t.newUnlockCount = static_cast<uint8_t>(c.count);
        t.newItemsPage = 0;
        t.pageTurn = 0.0f;
        t.pageTurnPrevious = -0.5f;
        t.unlockedFlags.fill(0);
        t.TitleClock.Set(1070.0f);
        W().Frame();
        W().Press(MenuButton::kLeft);
        W().RunFrames(2);
        EXPECT_EQ(t.pageTurn, 0.0f) << "left on page 0";
        // Three presses are more than even the largest case has pages, so the last ones also show
        // that a turn past the end is refused. 25 frames let one turn come to rest before the next
        // press.
        for (int k = 0; k < 3; ++k) {
            W().Press(MenuButton::kRight);
            W().RunFrames(25);
        }
        EXPECT_EQ(t.newItemsPage, c.pagesReached);
        EXPECT_EQ(t.pageTurn, 0.0f);
        EXPECT_EQ(t.pageTurnPrevious, -0.5f);
    }
    // A turn: the page changes crossing 10 and the turn rests at 20; confirm meanwhile is
    // ignored.
    t.newItemsPage = 0;
    t.TitleClock.Set(1070.0f);
    W().Frame();
    W().Press(MenuButton::kRight);
    W().Frame();
    // The pressing frame already brings the turn to 2, and each later frame adds 1. Seven more
    // make 9, still page 0; the next reaches 10 and changes the page, and ten more reach 20, where
    // it returns to 0.
    EXPECT_EQ(t.pageTurn, 2.0f);
    W().Press(MenuButton::kConfirm);
    W().RunFrames(7);
    EXPECT_EQ(t.newItemsPage, 0);
    W().Frame();
    EXPECT_EQ(t.pageTurn, 10.0f);
    EXPECT_EQ(t.newItemsPage, 1);
    EXPECT_EQ(Clock(), 1070.0f) << "the confirm in the turn did nothing";
    W().RunFrames(10);
    EXPECT_EQ(t.pageTurn, 0.0f);
}

TEST_F(LadderResultsTest, ABeltWonWithoutNewUnlocksIsSavedBeforeLeaving) {
    FakeMatchDriver match(W().Game(), LadderPlayerResult(1));
    datakit::WriteSystemSave(W().booted.headless.Install().Path(), {});
    Settings().Image().autoSave = 1;
    Settings().Apply();
    // The belt's item is unlocked already: the win adds no new item.
    W().Game().items.MarkItemUsed(29);
    W().Game().items.CommitItemUnlocks();
    T().TitleClock.Set(30.0f);
    W().Frame();
    ASSERT_TRUE(ToLadder(5));
    for (int round = 0; round < 3; ++round) {
        W().Press(MenuButton::kConfirm);
        ASSERT_TRUE(W().RunUntil([&] { return T().wins == round + 1; }, 800));
        // After the third win the screen goes on to the belt's rewards and does not come back to
        // 560, so only the first two rounds wait for it.
        if (round < 2) {
            ASSERT_TRUE(driver.RunTo(560.0f, 200));
        }
    }
    ASSERT_TRUE(W().RunUntil([&] { return Clock() >= 1130.0f; }, 100));
    EXPECT_EQ(T().newUnlockCount, 0);
    ASSERT_TRUE(W().RunUntil(
        [&] {
            // The save flow's result message is confirmed like any other.
            if (Clock() == 1130.0f && W().frames % 20 == 0) W().Press(MenuButton::kConfirm);
            return W().Menu().GetScreen() == GameMenu::kMainMenu;
        },
        600))
        << "clock " << Clock() << " save flow state " << W().Game().saveFlow.state;
    const auto bytes = [&] {
        std::ifstream in(W().booted.headless.Install().Path() / "SaveData" / "System.bin",
                         std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }();
    // Has to stop the test here, because the fixed-size span below would read past the end of a
    // shorter buffer.
    ASSERT_EQ(bytes.size(), SystemSaveImage::kSize);
    const SystemSaveImage saved = SystemSaveImage::FromBytes(
        std::span<const uint8_t, SystemSaveImage::kSize>(bytes.data(), SystemSaveImage::kSize));
    // Read back from disk, not from memory, so it proves that belt 5's progress bit was saved
    // before the screen left.
    EXPECT_EQ(saved.rankWord & 0x20, 0x20);
}

TEST_F(LadderResultsTest, WithAutoSaveOffTheHoldPassesAtOnce) {
    Settings().Image().autoSave = 0;
    Settings().Apply();
    T().newUnlockCount = 0;
    // One step short of the hold at 1130. With auto save off there is nothing to wait for, so two
    // frames are enough to get past it.
    T().TitleClock.Set(1129.0f);
    W().Frame();
    W().Frame();
    EXPECT_GT(Clock(), 1130.0f);
}

}  // namespace
}  // namespace bex::test
