/*
 * Drives the headless game through a whole tournament by pressing keys and waiting on the screen's
 * clock, and records what it sees. PlayTournament appends a Visit and then runs EnterTournament,
 * ToBracket, PlayBracketMatch until a champion stands, and CrownTheChampion, in that order. Two
 * writers fill the same record: the steps store what they read once a wait is over, while
 * AfterPass stores what is there in the pass where the root state changes. Both go through
 * visits.back(), so a visit or match must be appended before the step that plays it.
 */
#include "support/TournamentRoad.h"

#include <ostream>

#include "arena/ArenaObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/widgets/PlateCarousel.h"
#include "modes/tournament/TournamentKinds.h"
#include "shell/loop/GameRoot.h"

namespace bex::test {

namespace {

constexpr int kTournamentPlate = 2;
// No time limit in a tournament: an hour of match is the road's bound, with the entrances before
// it and the delay after the decision, in passes of four ticks.
constexpr int kTournamentRoadMatchPasses = (216000 + 24000) / 4;
constexpr int kTournamentRoadSaveConfirms = 30;
// Far more matches than the largest bracket has, replays included.
constexpr size_t kMostMatches = 40;
// The champion stands while the clock is in [kChampion, kQuestion): 651 and 2999 count, 3000 does
// not. PlayTournament's loop and the last wait of PlayBracketMatch must test the same range, or
// the loop would start a match that never comes.
constexpr float kChampion = 651.0f;
constexpr float kQuestion = 3000.0f;
constexpr uint8_t kToMainMenuStart = 100;

}  // namespace

TournamentRoad::TournamentRoad(HeadlessGame& headless) : MenuRoad(headless) {}

TournamentRoad::~TournamentRoad() = default;

// Needs the tournament screen to exist, as the cast's result is dereferenced at once. AfterPass
// makes the same cast itself so that it can test for null.
TournamentScreen& TournamentRoad::Tournament() {
    return *dynamic_cast<TournamentScreen*>(Game().menu.Screen(GameMenu::kTournament));
}

void TournamentRoad::DescribeScreen(std::ostream& out, int screen) {
    if (screen != GameMenu::kTournament) return;
    const TournamentScreen& t = Tournament();
    out << ", tournament clock " << t.fMainClock << " (kind " << int{t.bKind} << ", match "
        << int{t.cMatch} << ", winner " << int{t.cWinner} << ", dialog " << t.fDialogClock
        << ", yes " << int{t.bDialogYes} << ", save flow state " << int{Game().saveFlow.state}
        << ")";
}

// Compares the root state before the pass with the one after it, so each block below takes its
// sample at one step of the match's way. It writes into the newest match, which PlayBracketMatch
// has already appended.
void TournamentRoad::AfterPass(uint8_t stateBefore) {
    if (!recording_) return;
    GameContext& game = Game();
    auto* t = dynamic_cast<TournamentScreen*>(game.menu.Screen(GameMenu::kTournament));
    const uint8_t state = game.root.state;
    Visit& visit = visits.back();
    if (t && state == RootState::kMenu && t->HeldAt(715.0f)) ++visit.autoSaveFrames;
    // The auto-save frames are counted above this line because they belong to the visit. From here
    // on Current() is used, and there is none until the first match is appended.
    if (visit.matches.empty()) return;
    BracketMatch& m = Current();
    if (stateBefore == RootState::kMenu && state == RootState::kInitHall && t) {
        t->GetMatchEntrants(m.rosterIds.data());
        for (size_t s = 0; s < m.controllers.size(); ++s)
            m.controllers[s] = game.wrestlers.slots[s].controller;
        m.finalMatch = game.menu.entrants.finalMatch;
        m.ruleWord = game.rules.ruleWord;
        m.nodesBefore = t->abNode;
    }
    // With several result scenes on record the last one wins; with none, resultScene keeps its -1.
    if (stateBefore == RootState::kInitResult) {
        for (const SceneRecord& record : game.scenePlayer.Records())
            if (record.type == SceneType::kResult) m.resultScene = record.sceneIndex;
    }
    if (stateBefore != RootState::kMenu && state == RootState::kMenu) {
        m.result = game.rules.result;
        m.resultKind = game.rules.resultKind;
        m.clockAtDecision = game.rules.clockAtDecision;
    }
}

::testing::AssertionResult TournamentRoad::EnterTournament() {
    ROAD_STEP(ChoosePlate("tournament on the main menu", kTournamentPlate, GameMenu::kTournament));
    visits.back().startClock = Tournament().fMainClock;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult TournamentRoad::ToBracket(uint8_t kind) {
    TournamentScreen& t = Tournament();
    // The clock value is captured by copy because the returned lambda outlives the parameter it
    // came from; the screen itself can stay a reference.
    const auto held = [&](float at) { return [&, at] { return t.HeldAt(at); }; };
    ROAD_STEP(Walk("kind plates", held(90.0f), 300));
    PlateCarousel& plates = *t.pKindPlates;
    // The plates stay where the last visit left them.
    while (plates.GetCurrent() != kind) {
        const int8_t from = plates.GetCurrent();
        // One plate is passed per turn of the loop, and only from rest. Going from plate 0 to kind
        // 2 takes two presses down, from 3 to 1 two presses up.
        ROAD_STEP(Walk(
            "kind plates at rest",
            [&] { return plates.scrollClock == 0.0f && plates.scrollOffset == 0.0f; }, 60));
        // Both conditions are needed: the current plate may change while the row still scrolls,
        // and the row is also at rest before the press takes effect.
        ROAD_STEP(Press(
            "along the kind plates", from < kind ? kDown : kUp,
            [&] { return plates.GetCurrent() != from && plates.scrollOffset == 0.0f; }, 60));
    }
    ROAD_STEP(Press("kind chosen", kConfirm, [&] { return t.fMainClock > 90.0f; }));
    ROAD_STEP(Walk("kind rules", held(135.0f), 200));
    ROAD_STEP(Press("rules accepted", kConfirm, [&] { return t.fMainClock > 135.0f; }));
    ROAD_STEP(Walk("bracket board to the editing", held(270.0f), 400));
    ROAD_STEP(Press("random fill at start", kStart, [&] { return t.EntrantsFilled(); }));
    ROAD_STEP(Walk(
        "start question", [&] { return t.fDialogClock == 30.0f; }, 100));
    // Read while the question is still open: the entrants as the random fill left them, and the
    // answer the dialog offers before the road moves it to Yes.
    Visit& visit = visits.back();
    visit.entrants = t.abEntrant;
    visit.dialogYesAtOpen = t.bDialogYes;
    // Waits for the cursor to come to rest on Yes, so that the confirm that follows answers with
    // it.
    ROAD_STEP(Press(
        "answer Yes", kUp, [&] { return t.bDialogYes == 1 && t.fDialogCursorMove == 0.0f; }, 30));
    ROAD_STEP(Press(
        "tournament started", kConfirm, [&] { return t.fMainClock > 270.0f; }, 100));
    visit.seeded = t.abNode;
    return Walk("board to the side selection", held(400.0f), 400);
}

::testing::AssertionResult TournamentRoad::PlayBracketMatch(
    const std::vector<ScriptedMatchResult>& script) {
    GameContext& game = Game();
    TournamentScreen& t = Tournament();
    Visit& visit = visits.back();
    // The index is taken before this match is appended, so the first match gets script[0]; with
    // two entries the third match gets script[0] again. The fake driver exists only for a script
    // that is not empty, so the remainder never divides by zero.
    if (fake_) fake_->scripted = script[visit.matches.size() % script.size()];
    // Appended before the start key, since AfterPass fills this entry during the waits below.
    visit.matches.push_back({});
    BracketMatch& m = Current();
    m.real = fake_ == nullptr;
    m.match = t.cMatch;
    const int loads = t.nLoadCalls;
    ROAD_STEP(Press("start with nobody joined", kStart, [&] { return t.fMainClock > 400.0f; }));
    ROAD_STEP(Walk(
        "match loader", [&] { return game.root.state == RootState::kInitHall; }, 300));
    // Only a real match is followed through the hall and to the decision. On the fake driver the
    // road goes from the loader straight to waiting for the menu.
    if (m.real) {
        ROAD_STEP(Walk(
            "loading screen and entrances", [&] { return game.root.state == RootState::kPlayHall; },
            8000));
        ROAD_STEP(Walk(
            "match to the referee's decision", [&] { return game.rules.decided != 0; },
            kTournamentRoadMatchPasses));
    }
    ROAD_STEP(Walk(
        "result states", [&] { return game.root.state == RootState::kMenu; }, 4000));
    ROAD_STEP(Walk(
        "result read at 461", [&] { return t.fMainClock > 461.0f; }, 10));
    // Copied in the first stretch past 461, before the wait for the board moves the clock on to
    // 600.
    m.winner = t.cWinner;
    ROAD_STEP(Walk(
        "result bracket past 550", [&] { return t.fMainClock >= 600.0f; }, 400));
    m.nodesAfter = t.abNode;
    // Two ways out: the clock is back at the 400 hold for another match, or it has reached the
    // champion's range. The caller's loop tells them apart.
    ROAD_STEP(Walk(
        "next match or the champion",
        [&] { return t.HeldAt(400.0f) || (t.fMainClock >= kChampion && t.fMainClock < kQuestion); },
        600));
    m.nextMatch = t.cMatch;
    m.loads = t.nLoadCalls - loads;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult TournamentRoad::CrownTheChampion() {
    GameContext& game = Game();
    TournamentScreen& t = Tournament();
    Visit& visit = visits.back();
    // Everything here is read before the new items and the auto-save, so changedAtChampion tells
    // whether the settings were already marked changed at that point.
    visit.champion = true;
    visit.finalNodes = t.abNode;
    visit.progressWord = game.settings.Image().rankWord;
    visit.changedAtChampion = game.settings.Changed();
    visit.newItemCount = t.bNewItemCount;
    // Without an auto-save the screen may hand over within the next pass.
    WatchReturn();
    // Four outcomes end this wait, because new items and auto-save are both optional: either hold,
    // the screen about to hand over, or the menu already on another screen.
    ROAD_STEP(Walk(
        "champion to the new items or the auto-save",
        [&] {
            return t.HeldAt(710.0f) || t.HeldAt(715.0f) || t.bNextMode == kToMainMenuStart ||
                   game.menu.GetScreen() != GameMenu::kTournament;
        },
        200));
    if (t.HeldAt(710.0f)) {
        ROAD_STEP(Press("new items seen", kConfirm, [&] { return t.fMainClock > 710.0f; }));
        ROAD_STEP(Walk(
            "new items to the auto-save", [&] { return t.fMainClock >= 715.0f; }, 50));
    }
    // The save flow's messages are confirmed like any other, once they are up.
    for (int confirms = 0; t.HeldAt(715.0f); ++confirms) {
        // Reached only if the hold outlasts 30 confirms; a thirtieth press that ends it leaves
        // through the loop's condition.
        if (confirms == kTournamentRoadSaveConfirms)
            return ::testing::AssertionFailure()
                   << "step \"auto-save done\" not done in " << kTournamentRoadSaveConfirms
                   << " confirms: " << Where();
        (void)Press(
            "auto-save done", kConfirm, [&] { return !t.HeldAt(715.0f); }, 20);
    }
    return Walk(
        "tournament's way out to the main menu",
        [&] { return game.menu.GetScreen() == GameMenu::kMainMenu; }, 300);
}

::testing::AssertionResult TournamentRoad::PlayTournament(
    uint8_t kind, const std::vector<ScriptedMatchResult>& script) {
    // Appended before anything can fail, so a broken-off visit still shows how far it got, and
    // before recording_ is set, because AfterPass then reads visits.back().
    visits.emplace_back();
    visits.back().kind = kind;
    recording_ = true;
    ROAD_STEP(EnterTournament());
    ROAD_STEP(ToBracket(kind));
    TournamentScreen& t = Tournament();
    const int loads = t.nLoadCalls;
    // Installed only once the bracket stands; an empty script leaves it null and the matches are
    // played for real.
    if (!script.empty()) fake_ = std::make_unique<FakeMatchDriver>(Game());
    const auto champion = [&] { return t.fMainClock >= kChampion && t.fMainClock < kQuestion; };
    while (!champion()) {
        if (visits.back().matches.size() == kMostMatches)
            return ::testing::AssertionFailure() << "step \"bracket to a champion\" not done in "
                                                 << kMostMatches << " matches: " << Where();
        ROAD_STEP(PlayBracketMatch(script));
    }
    // The driver's count must be added to the total before the driver is destroyed.
    if (fake_) fakeMatches += fake_->matches;
    fake_.reset();
    visits.back().loadCalls = t.nLoadCalls - loads;
    ROAD_STEP(CrownTheChampion());
    recording_ = false;
    return ::testing::AssertionSuccess();
}

}  // namespace bex::test
