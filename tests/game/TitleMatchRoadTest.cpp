#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "match/rules/MatchRules.h"
#include "modes/titlematch/TitleMatchScreen.h"
#include "platform/null/RecordingDevice.h"
#include "shell/loop/GameRoot.h"
#include "shell/save/SettingsRecord.h"
#include "shell/save/SystemSaveImage.h"
#include "support/TitleMatchRoad.h"

namespace bex::test {
namespace {

using Visit = TitleMatchRoad::Visit;
using LadderMatch = TitleMatchRoad::LadderMatch;

// The sixth belt: a ladder of three under its own rules.
constexpr int kTitleMatchRoadBelt = 5;
constexpr uint32_t kRuleMask = 0x37FFF;
constexpr uint32_t kBeltRules = 0x7A21;
constexpr uint16_t kBeltBit = 0x20;
// The computer's difficulty offset by match on this belt's ladder at difficulty 0.
constexpr std::array<int8_t, 3> kOffsets = {-25, -15, -5};
constexpr int kRingStart = 31;
constexpr uint8_t kComputer = 5;
constexpr int kTitleScene = 8;

struct TitleMatchRun {
    ::testing::AssertionResult ended = ::testing::AssertionFailure();
    std::vector<Visit> visits;
    std::vector<uint32_t> random;
    std::vector<uint8_t> road;
    std::vector<float> returnClocks;
    // After each return to the main menu.
    std::vector<uint32_t> heapBytes;
    std::vector<int> liveTextures;
    // The system save once the game has ended.
    std::vector<uint8_t> systemSave;
};

// A fresh game along the road the given number of times, for a player who chose difficulty 0
// and the auto-save (the boot screens, which would load them from the save, are skipped).
TitleMatchRun RunTitleMatchRoad(int visits) {
    TitleMatchRun run;
    datakit::SampleOptions sample = datakit::WithDebugSettings({{"NOBOOTSYS", 1}});
    sample.systemSave.emplace();
    HeadlessGame headless(sample);
    GameContext& game = headless.Game();
    {
        TitleMatchRoad road(headless);
        run.ended = road.Boot();
        road.ChooseEasyAndAutoSave();
        RecordingDevice* device = headless.Platform().graphics.lastDevice;
        for (int n = 0; n < visits && run.ended; ++n) {
            run.ended = road.PlayVisit(kTitleMatchRoadBelt);
            run.heapBytes.push_back(game.app.pool.UsedBytes());
            run.liveTextures.push_back(device ? device->LiveTextures() : -1);
        }
        run.visits = road.visits;
        run.random = road.random;
        run.road = road.road;
        run.returnClocks = road.returnClocks;
    }
    std::ifstream in(headless.Install().Path() / "SaveData" / "System.bin", std::ios::binary);
    run.systemSave.assign(std::istreambuf_iterator<char>(in), {});
    return run;
}

bool TitleLogContains(const std::vector<uint8_t>& road, const std::vector<uint8_t>& part) {
    return std::search(road.begin(), road.end(), part.begin(), part.end()) != road.end();
}

// The real match: the player's superstar on the player's pad against the first opponent on the
// computer, and what the screen made of the referee's decision.
void ExpectTheRealMatchFollowed(const Visit& visit) {
    const LadderMatch& m = visit.matches.front();
    ASSERT_TRUE(m.real);
    EXPECT_EQ(m.wins, 0);
    EXPECT_EQ(m.rosterIds, (std::array<uint8_t, 2>{visit.playerSuperstar, m.opponent}));
    EXPECT_EQ(m.controllers,
              (std::array<uint8_t, 2>{static_cast<uint8_t>(visit.playerPad + 1), kComputer}));
    EXPECT_GT(m.clockAtDecision, 0.0f);
    EXPECT_LE(m.clockAtDecision, 216000.0f);
    EXPECT_NE(m.resultKind, ResultKind::kTimeUp) << "the computer fights to a decision";
    if (m.result[0] == 1) {
        EXPECT_EQ(m.result[1], 2) << "the opponent lost";
        EXPECT_EQ(m.winsAfter, 1);
        EXPECT_EQ(m.winsAt560, 1);
        ASSERT_GE(visit.matches.size(), 2u);
        EXPECT_EQ(m.opponentAt560, visit.matches[1].opponent) << "the next opponent";
        EXPECT_NE(visit.matches[1].opponent, m.opponent);
        EXPECT_EQ(m.retryLines, (std::array<std::string, 4>{}));
    } else {
        EXPECT_EQ(m.winsAfter, 0);
        EXPECT_GE(m.clockAfter, 1200.0f) << "game over";
        EXPECT_LT(m.clockAfter, 1260.0f);
        EXPECT_EQ(m.retryLines,
                  (std::array<std::string, 4>{"Retry?", "3 CHANCES LEFT", "Yes", "No"}));
        EXPECT_EQ(m.winsAt560, 0);
        EXPECT_EQ(m.opponentAt560, m.opponent) << "the same opponent again";
        ASSERT_GE(visit.matches.size(), 2u);
        EXPECT_EQ(visit.matches[1].opponent, m.opponent);
    }
    EXPECT_EQ(m.resultScene, -1) << "not the final";
}

// One run for all the checks: two visits from the boot, then a second fresh game for the
// generator's states. The computer's superstar fights the idle player to the referee's decision
// in each of the three real matches.
TEST(TitleMatchRoad, TwoVisitsWinTheBeltFromTheBootAndBack) {
    const TitleMatchRun run = RunTitleMatchRoad(2);
    ASSERT_TRUE(run.ended);
    ASSERT_EQ(run.visits.size(), 2u);

    EXPECT_TRUE(TitleLogContains(run.road,
                                 {RootState::kMenu, RootState::kInitHall, RootState::kInitScene}));
    EXPECT_TRUE(
        TitleLogContains(run.road, {RootState::kPlayHall, RootState::kKillHall,
                                    RootState::kInitResult, RootState::kResult, RootState::kMenu}));
    EXPECT_EQ(std::count(run.road.begin(), run.road.end(), RootState::kPlayHall), 2)
        << "one real match a visit";
    EXPECT_EQ(run.returnClocks, (std::vector<float>{30.0f, 30.0f})) << "the main menu's start";

    for (const Visit& visit : run.visits) {
        SCOPED_TRACE(&visit == &run.visits[0] ? "first visit" : "second visit");
        EXPECT_EQ(visit.startClock, 30.0f);
        EXPECT_EQ(visit.startChances, 3);
        EXPECT_EQ(visit.ringEntry, kRingStart);
        EXPECT_NE(visit.playerSuperstar, TitleMatchScreen::kNone);
        EXPECT_EQ(visit.ladderLength, 3);
        ASSERT_FALSE(visit.matches.empty());
        ExpectTheRealMatchFollowed(visit);

        // Three wins: the real match's and the scripted ones.
        int wins = 0;
        for (const LadderMatch& m : visit.matches) {
            SCOPED_TRACE(&m - visit.matches.data());
            EXPECT_EQ(m.wins, wins);
            EXPECT_EQ(m.ruleWord & kRuleMask, kBeltRules) << std::hex << m.ruleWord;
            EXPECT_EQ(m.difficulty, kOffsets[static_cast<size_t>(m.wins)]);
            EXPECT_NE(m.opponent, visit.playerSuperstar);
            const bool last = m.wins == visit.ladderLength - 1;
            EXPECT_EQ(m.finalMatch, last ? 1 : 0);
            if (&m != &visit.matches.front()) {
                EXPECT_FALSE(m.real);
                EXPECT_EQ(m.resultScene, last ? kTitleScene : -1);
            }
            if (m.result[0] == 1) ++wins;
        }
        EXPECT_EQ(wins, 3);
        EXPECT_EQ(visit.matches.back().winsAfter, 3);
        EXPECT_EQ(visit.progressWord & kBeltBit, kBeltBit) << "the belt is won";
    }
    EXPECT_GT(run.visits[0].newUnlockCount, 0) << "the belt's item";
    EXPECT_EQ(run.visits[1].newUnlockCount, 0) << "nothing new the second time";
    ASSERT_EQ(run.systemSave.size(), SystemSaveImage::kSize);
    const SystemSaveImage saved =
        SystemSaveImage::FromBytes(std::span<const uint8_t, SystemSaveImage::kSize>(
            run.systemSave.data(), SystemSaveImage::kSize));
    EXPECT_EQ(saved.rankWord & kBeltBit, kBeltBit) << "the auto-save kept the belt";

    ASSERT_EQ(run.heapBytes.size(), 2u);
    EXPECT_EQ(run.heapBytes[1], run.heapBytes[0]);
    EXPECT_EQ(run.liveTextures[1], run.liveTextures[0]);

    const TitleMatchRun again = RunTitleMatchRoad(1);
    ASSERT_TRUE(again.ended);
    EXPECT_TRUE(SameRandomStates(run.random, again.random));
}

}  // namespace
}  // namespace bex::test
