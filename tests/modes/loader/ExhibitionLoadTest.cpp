/*
 * Runs the exhibition screen's LoadMatch on a booted front end and compares what it hands to the
 * rest of the game. Tests set the screen's choices through the fixture, load, then read the logged
 * load requests, the match rules, the roster ids, the results screen or the order trace. Wrestlers
 * are chosen by participant index, while owners, requests and results go by load slot, so the
 * expected values also pin down the mapping between the two. A test that loads twice has to unload
 * the wrestlers in between, which LoadAgain does.
 */
#include <algorithm>

#include "frontend/results/ResultsScreen.h"
#include "match/MatchObjects.h"
#include "modes/loader/LoaderFixture.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

using ExhibitionLoadTest = LoaderFixture;

// In a one on one, slots 0 and 1 belong to the first side and 2 and 3 to the second, a man and
// then his second. Participant 1 (7) therefore lands in slot 2, not slot 1. The ids 8 and 9 are
// not used by this type, and 100 in the last two places means no second.
TEST_F(ExhibitionLoadTest, OneOnOneWithoutSecondsLoadsSlotsZeroAndTwo) {
    Choose(0, {3, 7, 8, 9, 100, 100}, {0, 4, 1, 4, 4, 4});
    Load();
    ASSERT_EQ(LoadedSlots(), (std::vector<int>{0, 2}));
    const WrestlerLoadRequest& a = Request(0)->fields;
    const WrestlerLoadRequest& b = Request(2)->fields;
    // Owners count pads from 0 and controllers from 1: pad 0 gives 1 and pad 1 gives 2. Owner 4,
    // the CPU, becomes controller 5.
    EXPECT_EQ(a.controller, 1);
    EXPECT_EQ(b.controller, 2);
    EXPECT_EQ((std::array<float, 3>{a.start.x, a.start.y, a.start.z}),
              (std::array<float, 3>{-30.0f, 12.0f, -30.0f}));
    EXPECT_EQ(a.partner, 2);
    EXPECT_EQ((std::array<float, 3>{b.start.x, b.start.y, b.start.z}),
              (std::array<float, 3>{30.0f, 12.0f, 30.0f}));
    EXPECT_EQ(b.partner, 0);
    // An empty slot shows up in three places that have to agree: roster id 255, absent flag 1 and,
    // for slots 1 and 3, participant flag 2.
    EXPECT_EQ(RosterIds(), (std::array<uint8_t, 6>{3, 255, 7, 255, 255, 255}));
    EXPECT_EQ(X().matchLoader.abSlotAbsent, (std::array<uint8_t, 6>{0, 1, 0, 1, 1, 1}));
    const MatchRules& rules = Game().rules;
    EXPECT_EQ(rules.matchType, 0);
    EXPECT_EQ((std::array<uint8_t, 4>{rules.team[0], rules.team[1], rules.team[2], rules.team[3]}),
              (std::array<uint8_t, 4>{0, 0, 1, 1}));
    EXPECT_EQ((std::array<uint8_t, 4>{rules.participantFlags[0], rules.participantFlags[1],
                                      rules.participantFlags[2], rules.participantFlags[3]}),
              (std::array<uint8_t, 4>{0, 2, 0, 2}));
    EXPECT_EQ(Game().root.state, RootState::kInitHall);
}

TEST_F(ExhibitionLoadTest, TagPutsTheHumanSecondInPlaceOfTheCpuFirstMan) {
    // Slot 0 (participant 0) is the CPU's, slot 1 (participant 1) pad 2's.
    Choose(1, {3, 7, 8, 9, 10, 11}, {4, 2, 4, 4, 4, 4});
    Load();
    ASSERT_EQ(LoadedSlots(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    // Owner 2 of slot 1 becomes controller 3 and moves to slot 0, and the CPU's 5 goes to slot 1
    // in exchange.
    EXPECT_EQ(Request(0)->fields.controller, 3) << "the pad's wrestler loads as the legal man";
    EXPECT_EQ(Request(1)->fields.controller, 5);
    // The flag of slot 0 is 1 here, where the one on one without a swap has 0.
    EXPECT_EQ(Game().rules.participantFlags[0], 1);
    EXPECT_EQ(Game().rules.matchType, 1);
    // Tag slots take participants 0, 1, 4, 2, 3, 5, so 10, given fifth, becomes the first side's
    // third man. The list keeps this order although the controllers of slots 0 and 1 have changed
    // places.
    EXPECT_EQ(RosterIds(), (std::array<uint8_t, 6>{3, 7, 10, 8, 9, 11}));
}

// The rule code equals the type only up to 4: type 5 gives 12, 6 gives 5 and 7 gives 6, so the
// type cannot be passed on as the code.
TEST_F(ExhibitionLoadTest, EveryTypeTakesItsCodeAndSlots) {
    const struct {
        uint8_t type;
        uint8_t code;
        std::vector<int> slots;
    } cases[] = {{2, 2, {0, 1, 2, 3}},  {3, 3, {0, 1, 2}}, {4, 4, {0, 1, 2, 3}},
                 {5, 12, {0, 1, 2, 3}}, {6, 5, {0, 1, 2}}, {7, 6, {0, 1, 2, 3}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Choose(c.type, {3, 7, 8, 9, 100, 100});
        // Loading again clears the request log first; otherwise the slots of the earlier types
        // would still be in the list.
        LoadAgain();
        EXPECT_EQ(Game().rules.matchType, c.code);
        EXPECT_EQ(LoadedSlots(), c.slots);
    }
}

TEST_F(ExhibitionLoadTest, IdsThatNameNoSuperstarLeaveTheirSlotFree) {
    DebugCapture debug;
    // Unlike 100, the ids 47 and 99 are not the empty marker, yet neither loads. The slots are not
    // closed up: participant 3 stays in slot 3.
    Choose(4, {3, 47, 99, 9, 100, 100});
    Load();
    EXPECT_EQ(LoadedSlots(), (std::vector<int>{0, 3}));
    EXPECT_EQ(RosterIds(), (std::array<uint8_t, 6>{3, 255, 255, 9, 255, 255}));
    EXPECT_EQ(X().matchLoader.abSlotAbsent[1], 1);
    EXPECT_EQ(std::count_if(
                  debug.lines.begin(), debug.lines.end(),
                  [](const std::string& l) { return l.find("roster id 47") != std::string::npos; }),
              1);

    // Type 7 reports a refused id with a message of its own, so the captured lines are cleared to
    // search this load alone.
    Choose(7, {3, 49, 9, 10, 100, 100});
    debug.lines.clear();
    LoadAgain();
    EXPECT_EQ(LoadedSlots(), (std::vector<int>{0, 2, 3}));
    EXPECT_NE(std::find(debug.lines.begin(), debug.lines.end(),
                        "v(o\\o)v Into Fail CharNamber 49 in 3vs1"),
              debug.lines.end());

    // An unknown type requests no wrestler, but the load still runs to its end and moves the game
    // on to the hall.
    Choose(8, {3, 7, 8, 9, 100, 100});
    LoadAgain();
    EXPECT_TRUE(Requests().empty()) << "a type past 7 loads nobody";
    EXPECT_EQ(Game().root.state, RootState::kInitHall);
}

TEST_F(ExhibitionLoadTest, DifficultyOptionSetsTheCpuOffset) {
    // The starting value 9 differs from the offsets -25, 0 and 25, so the last row can show that
    // option 7 leaves the difficulty untouched.
    const struct {
        uint8_t option;
        int8_t before;
        int8_t offset;
    } cases[] = {{0, 9, -25}, {1, 9, 0}, {2, 9, 25}, {7, 9, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.option));
        std::array<uint8_t, kOptionCount> options{};
        // The options are read back before one byte is changed, so the others keep their values
        // when the whole array is set.
        Game().settings.GetOptions(options);
        options[0] = c.option;
        Game().settings.SetOptions(options);
        Game().scripts.difficulty = c.before;
        Choose(0, {3, 7, 8, 9, 100, 100});
        LoadAgain();
        EXPECT_EQ(Game().scripts.difficulty, c.offset);
    }
}

TEST_F(ExhibitionLoadTest, TheStepsRunInTheCommonOrder) {
    struct AtFirstLoad {
        int mode = 0;
        int noSkip = 0;
        int loadCount = 0;
        bool mainMenu = true;
    };
    std::vector<AtFirstLoad> seen;
    std::vector<int> noSkipAtRunIn;
    // The new watcher replaces the one in place, so the old one is kept and called first to go on
    // receiving each request.
    auto previous = Game().wrestlers.watchLoadRequest;
    Game().wrestlers.watchLoadRequest = [&](const WrestlerLoadRequest& request) {
        previous(request);
        const LoadingScreen& loading = Game().loadingScreen;
        // Run-ins pass through the same watcher and are told apart by their trigger. Returning
        // here keeps them out of the list of first loads, which must hold exactly the two
        // wrestlers of the match.
        if (request.runInTrigger) {
            noSkipAtRunIn.push_back(loading.bNoSkip);
            return;
        }
        seen.push_back({loading.nMode, loading.bNoSkip, loading.nLoadCount,
                        W().Menu().Screen(GameMenu::kMainMenu) != nullptr});
    };
    // The last rule value, 1, turns run-ins on, and wrestler 3 is given two related wrestlers,
    // with 255 for the unused places.
    Choose(0, {3, 7, 8, 9, 100, 100}, {0, 4, 4, 4, 4, 4}, {0, 3, 2, 1, 1, 1, 1, 1});
    Game().menu.characterHeaders[3].relatedIds = {20, 21, 255, 255};
    Load();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].mode, 4);
    EXPECT_EQ(seen[0].noSkip, 1);
    EXPECT_EQ(seen[0].loadCount, 6);
    EXPECT_FALSE(seen[0].mainMenu) << "the menu's screens are freed before the first load";
    // Without this check the loop below would pass even if no run-in had been requested.
    EXPECT_FALSE(noSkipAtRunIn.empty());
    for (int noSkip : noSkipAtRunIn)
        EXPECT_EQ(noSkip, 0) << "the load count is taken before the run-ins";

    const std::vector<std::string> steps = {"LoadingScreen::Start",
                                            "LoadTempHeaders",
                                            "GameMenu::ReleaseForExhibitionMatch",
                                            "WrestlerSlots::LoadWrestler",
                                            "WrestlerSlots::LoadWrestler",
                                            "BuildEntranceLineUp",
                                            "LoadingScreen::TakeLoadCount",
                                            "LoadRunIns"};
    // The eight steps and the three closing ones need at least 11 entries, or the iterators below
    // would leave the vector. Entries between the two groups are not compared.
    ASSERT_GE(trace.size(), steps.size() + 3);
    EXPECT_EQ(std::vector<std::string>(trace.begin(), trace.begin() + steps.size()), steps);
    EXPECT_EQ(std::vector<std::string>(trace.end() - 3, trace.end()),
              (std::vector<std::string>{"ResultsScreen hand-off", "SoundManager::LoadSoundGroup",
                                        "InitHall"}));
}

TEST_F(ExhibitionLoadTest, TheResultsScreenGetsTheParticipants) {
    std::array<uint8_t, kUnlockByteCount> unlocks{};
    // Two non-zero bytes set this pattern apart from a snapshot that was never filled.
    unlocks[3] = 0x5A;
    unlocks[63] = 0x81;
    Game().settings.SetUnlockBits(unlocks);
    datakit::EditedSuperstarDescription edited;
    edited.name = "EDITED ONE";
    edited.shortName = "EDDY";
    edited.pictureId = 12;
    Choose(0, {3, 7, 8, 9, 100, 100}, {2, 4, 4, 4, 4, 4});
    ChooseEdited(1, edited);
    Load();
    const ResultsScreen* results = W().Menu().Results();
    ASSERT_NE(results, nullptr);
    // The edited superstar is participant 1 and so sits in slot 2, with id 50 but the picture 12
    // of its own record. Empty slots hold 100 here, not the 255 of the roster ids.
    EXPECT_EQ(results->presenceIds, (std::array<uint8_t, 6>{3, 100, 50, 100, 100, 100}));
    EXPECT_EQ(results->pictureIds, (std::array<uint8_t, 6>{3, 100, 12, 100, 100, 100}));
    // These are owners as the screen stores them, not controllers: pad 2 stays 2 and the CPU stays
    // 4. An empty slot has 5.
    EXPECT_EQ(results->owners, (std::array<uint8_t, 6>{2, 5, 4, 5, 5, 5}));
    EXPECT_EQ(std::string(results->names[0].data()), Game().menu.Header(3).DisplayName());
    EXPECT_EQ(std::string(results->names[2].data()), "EDDY");
    EXPECT_EQ(results->unlockSnapshot, unlocks);
    EXPECT_EQ(X().abResultId, results->presenceIds);
}

class ExhibitionLoadWithoutRunInTableTest : public LoaderFixture {
protected:
    // Passing false makes the fixture leave the run-in condition file out of the front end's
    // files, so reading it fails during the load.
    ExhibitionLoadWithoutRunInTableTest() : LoaderFixture(false) {}
};

TEST_F(ExhibitionLoadWithoutRunInTableTest, TheMatchStillStartsWithAZeroTable) {
    DebugCapture debug;
    // A stale value is planted so that the comparison at the end proves the failed read clears the
    // table, rather than finding it zero from the start.
    X().matchLoader.runInTable.words[1][5] = 77;
    Choose(0, {3, 7, 8, 9, 100, 100});
    Load();
    EXPECT_EQ(Game().root.state, RootState::kInitHall);
    EXPECT_EQ(
        std::count(debug.lines.begin(), debug.lines.end(), "v(o\\o)v Load Failed  InterFlag.dat"),
        1);
    EXPECT_EQ(X().matchLoader.runInTable.words, RunInConditionTable{}.words);
}

TEST_F(ExhibitionLoadTest, ALoadAndUnloadLeaveTheHeapAsItWas) {
    datakit::EditedSuperstarDescription edited;
    edited.name = "HEAP";
    // Run-ins and an edited superstar are both included, so their allocations are covered by the
    // balance as well.
    Choose(0, {3, 7, 8, 9, 100, 100}, {0, 4, 4, 4, 4, 4}, {0, 3, 2, 1, 1, 1, 1, 1});
    ChooseEdited(1, edited);
    Game().menu.characterHeaders[3].relatedIds = {20, 21, 22, 23};
    // The first load also frees the menu's screens and starts the shared caches.
    Load();
    Game().wrestlers.UnloadAll();
    const uint32_t before = Game().app.pool.UsedBytes();
    Load();
    // The pool has to grow during the load; otherwise the equality after unloading would prove
    // nothing.
    EXPECT_GT(Game().app.pool.UsedBytes(), before);
    Game().wrestlers.UnloadAll();
    EXPECT_EQ(Game().app.pool.UsedBytes(), before);
}

}  // namespace
}  // namespace bex::test
