#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <vector>

#include "match/rules/MatchRules.h"
#include "modes/tournament/TournamentKinds.h"
#include "platform/null/RecordingDevice.h"
#include "shell/loop/GameRoot.h"
#include "shell/save/SettingsRecord.h"
#include "shell/save/SystemSaveImage.h"
#include "support/TournamentRoad.h"

namespace bex::test {
namespace {

using TournamentVisit = TournamentRoad::Visit;
using BracketMatch = TournamentRoad::BracketMatch;

constexpr uint8_t kTriple = 2;
constexpr uint8_t kSingle = 0;
constexpr uint8_t kEmpty = TournamentScreen::kEmpty;
constexpr uint8_t kNoSecond = TournamentScreen::kNoSecond;
constexpr uint8_t kTournamentRoadComputer = TournamentScreen::kComputer;
constexpr int8_t kNobody = TournamentScreen::kNobody;
constexpr uint8_t kAbsent = 100;
constexpr uint8_t kRosterSize = 47;
constexpr int kFirstBeltScene = 5;

// The single tournament's matches on the fake driver: a win for either side by load slot, and a
// draw in the second match, which is played again.
std::vector<ScriptedMatchResult> SingleScript() {
    ScriptedMatchResult draw;
    draw.result = {4, 0, 4, 0, 0, 0};
    draw.decision = ResultKind::kTimeUp;
    const auto first = ScriptedMatchResult::OneOnOne(0);
    const auto second = ScriptedMatchResult::OneOnOne(2);
    return {first, draw, second, first, second, second, first, first};
}
// The winning side of each match the script above decides, kNobody for the draw.
constexpr std::array<int8_t, 8> kScriptedWinners = {0, kNobody, 1, 0, 1, 1, 0, 0};

// A triple threat on the fake driver: each position wins in turn.
std::vector<ScriptedMatchResult> TripleScript() {
    std::vector<ScriptedMatchResult> script(3);
    for (uint8_t winner = 0; winner < 3; ++winner) {
        ScriptedMatchResult& r = script[winner];
        r.result = {2, 2, 2, 0, 0, 0};
        r.result[winner] = 1;
        r.winnerSlot = winner;
    }
    return script;
}

struct TournamentRun {
    ::testing::AssertionResult ended = ::testing::AssertionFailure();
    std::vector<TournamentVisit> visits;
    int fakeMatches = 0;
    std::vector<uint32_t> random;
    std::vector<uint8_t> road;
    std::vector<float> returnClocks;
    // After each return to the main menu.
    std::vector<uint32_t> heapBytes;
    std::vector<int> liveTextures;
    std::vector<uint8_t> systemSave;
};

// A fresh game along the road, for a player who chose difficulty 0 and the auto-save (the boot
// screens, which would load them from the save, are skipped): a triple threat tournament fought
// for real, then, when `full`, a single, another triple threat and another single on the fake
// driver; otherwise only the triple threat.
TournamentRun RunTournamentRoad(bool full) {
    TournamentRun run;
    datakit::SampleOptions sample = datakit::WithDebugSettings({{"NOBOOTSYS", 1}});
    sample.systemSave.emplace();
    HeadlessGame headless(sample);
    GameContext& game = headless.Game();
    {
        TournamentRoad road(headless);
        run.ended = road.Boot();
        road.ChooseEasyAndAutoSave();
        RecordingDevice* device = headless.Platform().graphics.lastDevice;
        const auto noteReturn = [&] {
            run.heapBytes.push_back(game.app.pool.UsedBytes());
            run.liveTextures.push_back(device ? device->LiveTextures() : -1);
        };
        if (run.ended) run.ended = road.PlayTournament(kTriple);
        if (run.ended && full) {
            noteReturn();
            run.ended = road.PlayTournament(kSingle, SingleScript());
            noteReturn();
        }
        // Each kind once more: the heap is compared after like brackets, since a first-fit heap
        // laid out by another kind's last match keeps other split remainders inside its blocks.
        if (run.ended && full) {
            run.ended = road.PlayTournament(kTriple, TripleScript());
            noteReturn();
        }
        if (run.ended && full) {
            run.ended = road.PlayTournament(kSingle, SingleScript());
            noteReturn();
        }
        run.visits = road.visits;
        run.fakeMatches = road.fakeMatches;
        run.random = road.random;
        run.road = road.road;
        run.returnClocks = road.returnClocks;
    }
    std::ifstream in(headless.Install().Path() / "SaveData" / "System.bin", std::ios::binary);
    run.systemSave.assign(std::istreambuf_iterator<char>(in), {});
    return run;
}

// The bracket the random fill made and Yes seeded: every byte of the kind a distinct roster
// superstar (a second's byte of kind 0 keeps "no second"), the first round's nodes in order.
void ExpectFilledAndSeeded(const TournamentVisit& visit) {
    const TournamentKind& kind = kTournamentKinds[visit.kind];
    std::set<uint8_t> ids;
    for (size_t i = 0; i < visit.entrants.size(); ++i) {
        SCOPED_TRACE(i);
        const uint8_t id = visit.entrants[i];
        if (i >= kind.entrantBytes) {
            EXPECT_EQ(id, kEmpty);
        } else if (visit.kind == kSingle && i % 2 == 1) {
            EXPECT_EQ(id, kNoSecond);
        } else {
            EXPECT_LT(id, kRosterSize);
            EXPECT_TRUE(ids.insert(id).second) << "placed twice: " << int{id};
        }
    }
    EXPECT_EQ(visit.dialogYesAtOpen, 0) << "the question opens on No";
    for (int i = 0; i < TournamentScreen::kNodes; ++i)
        EXPECT_EQ(visit.seeded[static_cast<size_t>(i)], i < kind.base ? i : kEmpty) << i;
}

// What the screen made of each result: the winner read from the referee's result, moved to the
// next round at 550, the bracket going on to the next match, or the same match after a draw;
// one loader call for each match played.
void ExpectBracketFollowed(const TournamentVisit& visit, bool firstWin) {
    const TournamentKind& kind = kTournamentKinds[visit.kind];
    const int perSide = visit.kind == kSingle ? 2 : 1;
    int8_t expected = 0;
    for (const BracketMatch& m : visit.matches) {
        SCOPED_TRACE(::testing::Message() << "match " << int{m.match} << " (played "
                                          << &m - visit.matches.data() << ")");
        EXPECT_EQ(m.match, expected);
        EXPECT_EQ(m.loads, 1) << "one loader call for the match";
        const bool final = m.match == kind.matches - 1;
        EXPECT_EQ(m.finalMatch, final ? 1 : 0);
        for (int slot = 0; slot < 6; ++slot) {
            SCOPED_TRACE(::testing::Message() << "slot " << slot);
            const size_t s = static_cast<size_t>(slot);
            const bool used = slot < kind.k * perSide;
            if (!used) {
                EXPECT_EQ(m.rosterIds[s], kAbsent);
                continue;
            }
            const int node = m.nodesBefore[static_cast<size_t>(kind.k * m.match + slot / perSide)];
            ASSERT_NE(node, kEmpty);
            const int byte = visit.kind == kSingle ? 2 * node + slot % 2 : node;
            EXPECT_EQ(m.rosterIds[s], visit.entrants[static_cast<size_t>(byte)]);
            if (m.rosterIds[s] < kAbsent) {
                EXPECT_EQ(m.controllers[s], kTournamentRoadComputer) << "nobody joined";
            }
        }
        int8_t read = kNobody;
        int winners = 0;
        for (int slot = kind.k * perSide - 1; slot >= 0; --slot) {
            if (m.result[static_cast<size_t>(slot)] != 1) continue;
            read = static_cast<int8_t>(slot / perSide);
            ++winners;
        }
        EXPECT_EQ(m.winner, read) << "the winner read from the match's result";
        if (m.winner == kNobody) {
            EXPECT_EQ(m.nodesAfter, m.nodesBefore) << "nobody moves after a draw";
            EXPECT_EQ(m.nextMatch, m.match) << "a draw is played again";
        } else {
            const size_t from = static_cast<size_t>(kind.k * m.match + m.winner);
            EXPECT_EQ(m.nodesAfter[static_cast<size_t>(kind.base + m.match)], m.nodesBefore[from]);
            EXPECT_EQ(m.nodesAfter[from], kEmpty);
            if (!final) {
                EXPECT_EQ(m.nextMatch, m.match + 1);
            }
            expected = static_cast<int8_t>(m.match + 1);
        }
        EXPECT_EQ(m.resultScene, final && winners > 0 ? kFirstBeltScene + winners - 1 : -1);
    }
    EXPECT_EQ(visit.loadCalls, static_cast<int>(visit.matches.size()));
    ASSERT_FALSE(visit.matches.empty());
    const BracketMatch& last = visit.matches.back();
    EXPECT_EQ(last.match, kind.matches - 1);
    ASSERT_NE(last.winner, kNobody);
    ASSERT_TRUE(visit.champion);
    EXPECT_EQ(visit.finalNodes[kind.championNode],
              last.nodesBefore[static_cast<size_t>(kind.k * last.match + last.winner)])
        << "the champion's node";
    EXPECT_EQ(visit.progressWord & kind.progressBit, kind.progressBit);
    // Without new items the visit saves only a progress bit it set.
    EXPECT_EQ(visit.newItemCount, 0);
    EXPECT_EQ(visit.changedAtChampion, firstWin);
    if (firstWin) {
        EXPECT_GT(visit.autoSaveFrames, 0) << "the auto-save ran before the visit ended";
    } else {
        EXPECT_EQ(visit.autoSaveFrames, 0);
    }
}

bool TournamentLogContains(const std::vector<uint8_t>& road, const std::vector<uint8_t>& part) {
    return std::search(road.begin(), road.end(), part.begin(), part.end()) != road.end();
}

// One run for all the checks: a triple threat tournament fought for real from the boot, then a
// single, a triple threat and a single on the fake driver, then a second fresh game for the
// generator's states.
TEST(TournamentRoad, TripleThreatForRealThenScriptedBracketsFromTheBootAndBack) {
    const TournamentRun run = RunTournamentRoad(true);
    ASSERT_TRUE(run.ended);
    ASSERT_EQ(run.visits.size(), 4u);
    const TournamentVisit& triple = run.visits[0];
    const TournamentVisit& single = run.visits[1];

    for (const TournamentVisit& visit : run.visits) {
        SCOPED_TRACE(::testing::Message()
                     << "kind " << int{visit.kind} << ", visit " << &visit - run.visits.data());
        EXPECT_EQ(visit.startClock, 0.0f);
        ExpectFilledAndSeeded(visit);
        ExpectBracketFollowed(visit, &visit == &triple || &visit == &single);
    }

    // Every match of the first triple threat was a real one, fought to the referee's decision.
    const auto real = [](const BracketMatch& m) { return m.real; };
    EXPECT_TRUE(std::all_of(triple.matches.begin(), triple.matches.end(), real));
    for (const BracketMatch& m : triple.matches) {
        EXPECT_GT(m.clockAtDecision, 0.0f);
        EXPECT_NE(m.resultKind, ResultKind::kTimeUp) << "no time limit";
    }
    EXPECT_EQ(std::count(run.road.begin(), run.road.end(), RootState::kPlayHall),
              static_cast<long>(triple.matches.size()))
        << "one real match for each triple threat match played";
    EXPECT_TRUE(TournamentLogContains(
        run.road, {RootState::kMenu, RootState::kInitHall, RootState::kInitScene}));
    EXPECT_TRUE(TournamentLogContains(
        run.road, {RootState::kPlayHall, RootState::kKillHall, RootState::kInitResult,
                   RootState::kResult, RootState::kMenu}));

    // The others followed their scripts, the single's draw included.
    size_t scripted = 0;
    for (size_t v = 1; v < run.visits.size(); ++v) {
        const TournamentVisit& visit = run.visits[v];
        SCOPED_TRACE(::testing::Message() << "visit " << v);
        EXPECT_TRUE(std::none_of(visit.matches.begin(), visit.matches.end(), real));
        scripted += visit.matches.size();
        if (visit.kind == kSingle) {
            ASSERT_EQ(visit.matches.size(), kScriptedWinners.size());
            for (size_t i = 0; i < kScriptedWinners.size(); ++i)
                EXPECT_EQ(visit.matches[i].winner, kScriptedWinners[i]) << i;
        } else {
            ASSERT_EQ(visit.matches.size(), 4u);
            for (size_t i = 0; i < visit.matches.size(); ++i)
                EXPECT_EQ(visit.matches[i].winner, static_cast<int8_t>(i % 3)) << i;
        }
    }
    EXPECT_EQ(run.fakeMatches, static_cast<int>(scripted));

    // Next mode 100 every time: the main menu from its start.
    EXPECT_EQ(run.returnClocks, std::vector<float>(4, 30.0f));
    ASSERT_EQ(run.systemSave.size(), SystemSaveImage::kSize);
    const SystemSaveImage saved =
        SystemSaveImage::FromBytes(std::span<const uint8_t, SystemSaveImage::kSize>(
            run.systemSave.data(), SystemSaveImage::kSize));
    const uint16_t bits =
        kTournamentKinds[kTriple].progressBit | kTournamentKinds[kSingle].progressBit;
    EXPECT_EQ(saved.rankWord & bits, bits) << "the auto-saves kept both tournaments";

    ASSERT_EQ(run.heapBytes.size(), 4u);
    EXPECT_EQ(run.heapBytes[2], run.heapBytes[0]) << "after the triple threats";
    EXPECT_EQ(run.heapBytes[3], run.heapBytes[1]) << "after the singles";
    EXPECT_EQ(run.liveTextures, std::vector<int>(4, run.liveTextures[0]));

    const TournamentRun again = RunTournamentRoad(false);
    ASSERT_TRUE(again.ended);
    ASSERT_EQ(again.visits.size(), 1u);
    EXPECT_EQ(again.visits[0].matches.size(), triple.matches.size());
    EXPECT_TRUE(SameRandomStates(run.random, again.random));
}

}  // namespace
}  // namespace bex::test
