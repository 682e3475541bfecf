/*
 * Walks the headless game through the title match mode with pad presses and bounded waits, and
 * notes in visits what the game showed on the way. The screen's clock tells where the road is: a
 * Walk waits for the clock to stand at a stop such as 120 or 560, and the next Press waits for it
 * to move past. The visit methods at the end add a Visit, turn recording on and chain the steps in
 * screen order. AfterPass fills in the current LadderMatch from changes of the root state, so a
 * match entry has to exist before the fight is started.
 */
#include "support/TitleMatchRoad.h"

#include <ostream>

#include "arena/ArenaObjects.h"
#include "arena/hud/PauseMenu.h"
#include "frontend/FrontendObjects.h"
#include "frontend/widgets/PlateCarousel.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "modes/titlematch/TitleMatchScreen.h"
#include "shell/loop/GameRoot.h"
#include "shell/messages/SystemMessages.h"

namespace bex::test {

namespace {

constexpr int kTitleMatchPlate = 1;
// An hour of match (the belts' limit), the entrances before it and the delay after the
// decision, in passes of four ticks.
constexpr int kTitleMatchRoadMatchPasses = (216000 + 24000) / 4;
constexpr uint8_t kYes = 0;
// The value in a ring's abEntry that marks the "EDITED SUPERSTAR" entry; it is looked up by value,
// as its position in the ring is not assumed.
constexpr uint8_t kEditedEntry = 100;
constexpr float kSlotList = 40.0f;
// System messages have their own cursor numbering: the answer wanted there is 1, while Yes on the
// title match screen is 0.
constexpr uint8_t kFirstAnswer = 1;
constexpr int kSaveConfirms = 30;

ScriptedMatchResult PlayerWins() {
    ScriptedMatchResult scripted;
    scripted.result[0] = 1;
    scripted.result[1] = 2;
    scripted.winnerSlot = 0;
    return scripted;
}

}  // namespace

TitleMatchRoad::TitleMatchRoad(HeadlessGame& headless) : MenuRoad(headless) {}

TitleMatchRoad::~TitleMatchRoad() = default;

TitleMatchScreen& TitleMatchRoad::TitleMatch() {
    return *dynamic_cast<TitleMatchScreen*>(Game().menu.Screen(GameMenu::kTitleMatch));
}

void TitleMatchRoad::DescribeScreen(std::ostream& out, int screen) {
    if (screen != GameMenu::kTitleMatch) return;
    const TitleMatchScreen& t = TitleMatch();
    // The int{} conversions make the narrow counters print as numbers; a stream prints an 8-bit
    // integer as a character.
    out << ", title match clock " << t.clock << " (wins " << int{t.wins} << " of "
        << int{t.ladderLength} << ", chances " << int{t.retryChances} << ", cursor "
        << int{t.yesNoCursor} << ", save flow state " << int{Game().saveFlow.state} << ")";
}

void TitleMatchRoad::AfterPass(uint8_t stateBefore) {
    if (!recording_) return;
    GameContext& game = Game();
    const uint8_t state = game.root.state;
    // The pass that leaves the menu for the hall is where the match's setup is copied, before the
    // match can change it. The wins so far index the opponent: with 2 wins it is opponents[2].
    if (stateBefore == RootState::kMenu && state == RootState::kInitHall) {
        const TitleMatchScreen& t = TitleMatch();
        LadderMatch& m = Current();
        m.wins = t.wins;
        m.opponent = t.opponents[static_cast<size_t>(t.wins)];
        m.finalMatch = game.menu.entrants.finalMatch;
        m.difficulty = game.scripts.difficulty;
        m.ruleWord = game.rules.ruleWord;
        for (size_t s = 0; s < 2; ++s) {
            m.rosterIds[s] = game.menu.entrants.rosterIds[s];
            m.controllers[s] = game.wrestlers.slots[s].controller;
        }
    }
    // Read after a pass that began in kInitResult. If several result scenes are on record, the
    // last one stays.
    if (stateBefore == RootState::kInitResult) {
        const auto& records = game.scenePlayer.Records();
        for (const SceneRecord& record : records)
            if (record.type == SceneType::kResult) Current().resultScene = record.sceneIndex;
    }
    // Coming back to the menu from another state ends the match, and its outcome is copied from
    // the rules here.
    if (stateBefore != RootState::kMenu && state == RootState::kMenu) {
        const MatchRules& rules = game.rules;
        LadderMatch& m = Current();
        m.result = rules.result;
        m.resultKind = rules.resultKind;
        m.clockAtDecision = rules.clockAtDecision;
    }
}

::testing::AssertionResult TitleMatchRoad::EnterTitleMatch() {
    ROAD_STEP(ChoosePlate("title match on the main menu", kTitleMatchPlate, GameMenu::kTitleMatch));
    const TitleMatchScreen& t = TitleMatch();
    // Kept before ToLadder moves the clock on. The caller must have added the Visit already, as
    // back() needs one.
    visits.back().startClock = t.clock;
    visits.back().startChances = t.retryChances;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult TitleMatchRoad::TurnRing(const char* step, SuperstarCarousel& ring,
                                                    int index) {
    // Turns one entry at a time and does nothing if the ring already shows the entry. The bound of
    // kEntries turns ends the search for an entry that never comes up, and the nCount test also
    // keeps the remainder below from dividing by zero.
    for (int turns = 0; ring.GetCurrentIndex() != index; ++turns) {
        if (turns == SuperstarCarousel::kEntries || ring.nCount <= 0)
            return ::testing::AssertionFailure()
                   << "step \"" << step << "\" never reached entry " << index << ": " << Where();
        const int from = ring.GetCurrentIndex();
        // Steps downward from here to the entry, wrapped into 0 to nCount - 1, to pick the shorter
        // way. With 10 entries, from 8 to 1 gives -7, then 3, so down; from 1 to 8 gives 7, more
        // than half, so up.
        const int ahead = ((index - from) % ring.nCount + ring.nCount) % ring.nCount;
        ROAD_STEP(Press(
            step, ahead <= ring.nCount / 2 ? kDown : kUp,
            [&] { return ring.GetCurrentIndex() != from && ring.fTurn == 0.0f; }, 60));
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult TitleMatchRoad::ChooseEditedSuperstar(int slot) {
    TitleMatchScreen& t = TitleMatch();
    SuperstarCarousel& ring = *t.rosterRing;
    int edited = -1;
    for (int e = 0; e < ring.nCount && edited < 0; ++e)
        if (ring.abEntry[static_cast<size_t>(e)] == kEditedEntry) edited = e;
    if (edited < 0)
        return ::testing::AssertionFailure() << "ring A has no \"EDITED SUPERSTAR\": " << Where();
    ROAD_STEP(TurnRing("ring A to \"EDITED SUPERSTAR\"", ring, edited));
    ROAD_STEP(Press("\"EDITED SUPERSTAR\" chosen", kConfirm, [&] { return t.listClock > 0.0f; }));
    ROAD_STEP(Walk(
        "edited superstar slots", [&] { return t.listClock == kSlotList; }, 100));
    // The slot list's entries are one ahead of the slot numbers: slot 0 is entry 1.
    ROAD_STEP(TurnRing("slot list to the slot", *t.slotRing, slot + 1));
    // The same end condition as a plain roster pick, so ToLadder goes on alike after either
    // choice.
    return Press("edited superstar's slot chosen", kConfirm, [&] { return t.clock > 300.0f; });
}

::testing::AssertionResult TitleMatchRoad::ToLadder(int belt, int editedSlot) {
    TitleMatchScreen& t = TitleMatch();
    // The inner lambda copies c because it is called after at has returned, when a reference to c
    // would dangle.
    const auto at = [&](float c) { return [&, c] { return t.clock == c; }; };
    ROAD_STEP(Walk("belt plates", at(120.0f), 300));
    PlateCarousel& plates = *t.beltPlates;
    // Only goes down, so a belt at or above the current plate gets no press. Waiting for
    // scrollClock to reach 0 lets one scroll finish before the next press.
    while (plates.GetCurrent() < belt) {
        const int8_t from = plates.GetCurrent();
        ROAD_STEP(Press(
            "down the belt plates", kDown,
            [&] { return plates.GetCurrent() != from && plates.scrollClock == 0.0f; }, 60));
    }
    ROAD_STEP(Press("belt chosen", kConfirm, [&] { return t.clock > 120.0f; }));
    ROAD_STEP(Walk("belt rules", at(180.0f), 300));
    ROAD_STEP(Press("rules accepted", kConfirm, [&] { return t.clock > 180.0f; }));
    ROAD_STEP(Walk("superstar select", at(300.0f), 300));
    Visit& visit = visits.back();
    // Read before the pick, so for an edited superstar this is the entry the ring showed on
    // arrival, not the "EDITED SUPERSTAR" entry.
    visit.ringEntry = t.rosterRing->GetCurrentIndex();
    if (editedSlot == kRosterPick) {
        ROAD_STEP(Press("superstar under ring A", kConfirm, [&] { return t.clock > 300.0f; }));
    } else {
        ROAD_STEP(ChooseEditedSuperstar(editedSlot));
    }
    visit.playerSuperstar = t.playerSuperstar;
    visit.playerPad = t.playerPad;
    visit.ladderLength = t.ladderLength;
    ROAD_STEP(Walk("start question", at(360.0f), 200));
    ROAD_STEP(Press(
        "answer Yes", kUp, [&] { return t.yesNoCursor == kYes && t.cursorSlide == 0.0f; }, 30));
    ROAD_STEP(Press("ladder started", kConfirm, [&] { return t.clock >= 470.0f; }));
    return Walk("ladder view", at(560.0f), 300);
}

::testing::AssertionResult TitleMatchRoad::PlayLadderMatch() {
    GameContext& game = Game();
    TitleMatchScreen& t = TitleMatch();
    // Added before the press, since AfterPass writes to Current() as soon as the hall is entered.
    visits.back().matches.push_back({});
    Current().real = fakeMatches_ == nullptr;
    ROAD_STEP(Press("fight at the ladder view", kConfirm, [&] { return t.clock > 560.0f; }));
    ROAD_STEP(Walk(
        "match loader", [&] { return game.root.state == RootState::kInitHall; }, 300));
    // Scripted matches skip these waits and go straight to the wait for the menu. A real one gets
    // up to (216000 + 24000) / 4 = 60000 passes to reach its decision.
    if (Current().real) {
        ROAD_STEP(Walk(
            "loading screen and entrances", [&] { return game.root.state == RootState::kPlayHall; },
            4000));
        ROAD_STEP(Walk(
            "match to the referee's decision", [&] { return game.rules.decided != 0; },
            kTitleMatchRoadMatchPasses));
    }
    ROAD_STEP(Walk(
        "result states", [&] { return game.root.state == RootState::kMenu; }, 4000));
    // The return to the menu is not enough: wins and clock are read only once the screen has moved
    // past 635.
    ROAD_STEP(Walk(
        "result applied", [&] { return t.clock > 635.0f; }, 400));
    Current().clockAfter = t.clock;
    Current().winsAfter = t.wins;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult TitleMatchRoad::Retry() {
    TitleMatchScreen& t = TitleMatch();
    ROAD_STEP(Walk(
        "game over to the retry question", [&] { return t.clock == 1290.0f; }, 400));
    // The question's lines are read one pass after the clock reaches 1290, not in the pass that
    // brought it there.
    Pass();
    Current().retryLines = t.retryLines;
    ROAD_STEP(Press("Yes to the retry", kConfirm, [&] { return t.clock > 1290.0f; }));
    return ToNextOpponent();
}

::testing::AssertionResult TitleMatchRoad::DeclineRetry() {
    GameContext& game = Game();
    TitleMatchScreen& t = TitleMatch();
    ROAD_STEP(Walk(
        "game over to the retry question", [&] { return t.clock == 1290.0f; }, 400));
    Pass();
    Current().retryLines = t.retryLines;
    ROAD_STEP(Press(
        "answer No", kDown, [&] { return t.yesNoCursor != kYes && t.cursorSlide == 0.0f; }, 30));
    // Set before the confirming press, because that press already starts the way back to the main
    // menu.
    WatchReturn();
    ROAD_STEP(Press("retry declined", kConfirm, [&] { return t.clock > 1290.0f; }));
    return Walk(
        "retry's way out to the main menu",
        [&] { return game.menu.GetScreen() == GameMenu::kMainMenu; }, 400);
}

::testing::AssertionResult TitleMatchRoad::AnswerYes(const char* step) {
    SystemMessages& messages = Game().systemMessages;
    ROAD_STEP(Walk(
        step, [&] { return messages.state == 1; }, 600));
    // Only a type 1 message has its cursor moved to the first answer; other messages, or none on
    // top, go straight to the confirm.
    const MessageDef* top = messages.Top();
    if (top && top->type == 1 && messages.cursor != kFirstAnswer)
        ROAD_STEP(Press(step, kUp, [&] { return messages.cursor == kFirstAnswer; }));
    // The condition is true at once, so success says nothing about the message's effect; the
    // caller has to look for that itself.
    return Press(step, kConfirm, [] { return true; });
}

::testing::AssertionResult TitleMatchRoad::QuitLadderMatch() {
    GameContext& game = Game();
    TitleMatchScreen& t = TitleMatch();
    visits.back().matches.push_back({});
    Current().real = true;
    ROAD_STEP(Press("fight at the ladder view", kConfirm, [&] { return t.clock > 560.0f; }));
    ROAD_STEP(Walk(
        "match loader", [&] { return game.root.state == RootState::kInitHall; }, 300));
    ROAD_STEP(Walk(
        "loading screen and entrances", [&] { return game.root.state == RootState::kPlayHall; },
        4000));
    // Pausing waits until the rules say the match is running; the hall state alone comes earlier
    // or at the same time.
    ROAD_STEP(Walk(
        "match under way", [&] { return game.rules.running != 0; }, 4000));
    return QuitFromPause();
}

::testing::AssertionResult TitleMatchRoad::QuitFromPause() {
    GameContext& game = Game();
    PauseMenu& pause = game.pauseMenu;
    ROAD_STEP(Press(
        "pause", kStart, [&] { return pause.IsOpen() && pause.state == PauseMenu::kIdle; }, 60));
    // The quit row's place is looked up in rows, so the test does not rely on a fixed cursor
    // number.
    ROAD_STEP(Press("down to quit", kDown,
                    [&] { return pause.cursor == pause.rows[PauseMenu::kQuitRow]; }));
    ROAD_STEP(
        Press("quit chosen", kConfirm, [&] { return pause.state == PauseMenu::kQuitQuestion; }));
    WatchReturn();
    // Answers as long as the question stays up in the hall. The result of each answer is dropped,
    // since the game's own state decides whether to go on, and 30 answers without a change fail
    // the step.
    for (int answers = 0;
         game.root.state == RootState::kPlayHall && pause.state == PauseMenu::kQuitQuestion;
         ++answers) {
        if (answers == kSaveConfirms)
            return ::testing::AssertionFailure() << "step \"quit question\" not done in "
                                                 << kSaveConfirms << " answers: " << Where();
        (void)AnswerYes("quit question");
    }
    return Walk(
        "quit match to the main menu",
        [&] {
            return game.root.state == RootState::kMenu &&
                   game.menu.GetScreen() == GameMenu::kMainMenu;
        },
        600);
}

::testing::AssertionResult TitleMatchRoad::ToNextOpponent() {
    TitleMatchScreen& t = TitleMatch();
    ROAD_STEP(Walk(
        "ladder view of the next match", [&] { return t.clock == 560.0f; }, 400));
    Pass();
    // Current() is still the match just finished, because the next entry is added by
    // PlayLadderMatch. These values show the ladder as it stands for the next fight.
    Current().winsAt560 = t.wins;
    Current().opponentAt560 = t.windowLines[1].id;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult TitleMatchRoad::TakeTheBelt() {
    GameContext& game = Game();
    TitleMatchScreen& t = TitleMatch();
    // The new items may be passed over, so a clock already at 1130 or later also ends this wait.
    // The unlock banner at 1100 is handled the same way.
    ROAD_STEP(Walk(
        "belt won to the new items", [&] { return t.clock == 1070.0f || t.clock >= 1130.0f; },
        200));
    visits.back().progressWord = game.settings.Image().rankWord;
    visits.back().newUnlockCount = t.newUnlockCount;
    if (t.clock == 1070.0f) {
        ROAD_STEP(Press("new items seen", kConfirm, [&] { return t.clock > 1070.0f; }));
        ROAD_STEP(Walk(
            "unlock banner", [&] { return t.clock == 1100.0f || t.clock >= 1130.0f; }, 200));
        if (t.clock == 1100.0f)
            ROAD_STEP(Press("unlock banner seen", kConfirm, [&] { return t.clock > 1100.0f; }));
    }
    ROAD_STEP(Walk(
        "auto-save", [&] { return t.clock >= 1130.0f; }, 200));
    // The save flow's messages are confirmed like any other, once they are up.
    for (int confirms = 0; t.clock == 1130.0f; ++confirms) {
        // Each press gets a short wait and may fail without harm to the road: the loop ends when
        // the clock leaves 1130, and only 30 confirms without that count as a failure.
        if (confirms == kSaveConfirms)
            return ::testing::AssertionFailure() << "step \"auto-save done\" not done in "
                                                 << kSaveConfirms << " confirms: " << Where();
        (void)Press(
            "auto-save done", kConfirm, [&] { return t.clock > 1130.0f; }, 20);
    }
    WatchReturn();
    return Walk(
        "belt's way out to the main menu",
        [&] { return game.menu.GetScreen() == GameMenu::kMainMenu; }, 300);
}

::testing::AssertionResult TitleMatchRoad::PlayVisit(int belt) {
    visits.emplace_back();
    recording_ = true;
    ROAD_STEP(EnterTitleMatch());
    ROAD_STEP(ToLadder(belt));
    TitleMatchScreen& t = TitleMatch();
    ROAD_STEP(PlayLadderMatch());
    // The first match is played for real and may go either way. Retry ends with ToNextOpponent, so
    // a loss and a win with matches left both arrive at the ladder view at 560, where
    // PlayLadderMatch has to start.
    if (t.wins == 0) {
        ROAD_STEP(Retry());
    } else if (t.wins < t.ladderLength) {
        ROAD_STEP(ToNextOpponent());
    }
    // From here the player wins by script, so the loop is sure of its end if each win is counted:
    // on a ladder of 4, a lost first match leaves 4 scripted ones, a won one leaves 3.
    // PlayLadderMatch also takes the driver's presence as the mark of a match that is not real.
    fakeMatches_ = std::make_unique<FakeMatchDriver>(Game(), PlayerWins());
    while (t.wins < t.ladderLength) {
        ROAD_STEP(PlayLadderMatch());
        if (t.wins < t.ladderLength) ROAD_STEP(ToNextOpponent());
    }
    fakeMatches_.reset();
    ROAD_STEP(TakeTheBelt());
    recording_ = false;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult TitleMatchRoad::PlayEditedVisit(int belt, int slot) {
    visits.emplace_back();
    recording_ = true;
    ROAD_STEP(EnterTitleMatch());
    ROAD_STEP(ToLadder(belt, slot));
    const TitleMatchScreen& t = TitleMatch();
    ROAD_STEP(PlayLadderMatch());
    // Both results end at the main menu: a loss through the declined retry, a win by quitting the
    // second match from the pause menu.
    if (t.wins == 0) {
        ROAD_STEP(DeclineRetry());
    } else {
        ROAD_STEP(ToNextOpponent());
        ROAD_STEP(QuitLadderMatch());
    }
    recording_ = false;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult TitleMatchRoad::QuitEditedVisit(int belt, int slot) {
    visits.emplace_back();
    recording_ = true;
    ROAD_STEP(EnterTitleMatch());
    ROAD_STEP(ToLadder(belt, slot));
    // Quits the first match of the ladder, so this visit ends with no match played to a decision.
    ROAD_STEP(QuitLadderMatch());
    recording_ = false;
    return ::testing::AssertionSuccess();
}

}  // namespace bex::test
