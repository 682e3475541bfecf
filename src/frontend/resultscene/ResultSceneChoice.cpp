/*
 * Decides which scene follows a match and hands it to the scene player. Choose maps the screen,
 * the winner and the final-match flag to a scene number or kNone. SetUp calls it again for itself
 * and queues a record naming the performers, and Start then switches the display flags from match
 * to scene and starts the player. The debug option overrides both the choice of scene and the
 * choice of performers.
 */
#include "arena/ArenaObjects.h"
#include "common/OptionFlags.h"
#include "frontend/FrontendObjects.h"
#include "frontend/resultscene/ResultScene.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint8_t kWinBit = 1;
constexpr uint8_t kRunInOutside = 64;
constexpr int kFirstBeltScene = 5;
constexpr int kTitleScene = 8;
constexpr int kLastVictoryRosterId = 4;
constexpr int kSuddenlyChampKind = 3;

bool SuddenlyChamp() {
    return (Shell().app.flags.debugOptions & DebugOption::kSuddenlyChamp) != 0;
}

bool Won(int slot) {
    return (Match().rules.result[static_cast<size_t>(slot)] & kWinBit) != 0;
}

int CountWinners() {
    int winners = 0;
    for (int slot = 0; slot < WrestlerSlots::kSlots; ++slot) {
        if (Won(slot)) ++winners;
    }
    return winners;
}

}  // namespace

int ResultScene::Choose() {
    // Tested first, so the option gives a belt scene even for a demo match or a draw.
    if (SuddenlyChamp()) return kFirstBeltScene;
    const MatchRules& rules = Match().rules;
    if (rules.IsDemoMatch()) return kNone;
    const GameMenu& menu = Frontend().menu;
    const MatchEntrants& entrants = menu.entrants;
    // No winner (a draw) or a slot the entrants do not have: nothing to show.
    const int winner = rules.winnerSlot;
    const bool hasWinner = winner < static_cast<int>(entrants.rosterIds.size());
    const int screen = menu.GetScreen();
    if (screen == GameMenu::kExhibition) {
        if (!hasWinner) return kNone;
        const int rosterId = entrants.rosterIds[static_cast<size_t>(winner)];
        // The roster id is itself the scene number: a winner with id 3 gets scene 3, and one with
        // id 5 gets none.
        return rosterId <= kLastVictoryRosterId ? rosterId : kNone;
    }
    if (!entrants.finalMatch) return kNone;
    // Slot 0 has to win here; a win by another slot shows nothing.
    if (screen == GameMenu::kTitleMatch) return winner == 0 ? kTitleScene : kNone;
    if (screen == GameMenu::kTournament) {
        const int winners = CountWinners();
        // One, two or three winners give scenes 5, 6 and 7: two winners make 5 + 2 - 1 = 6. No
        // winner or more than three falls through to kNone.
        if (winners >= 1 && winners <= 3) return kFirstBeltScene + winners - 1;
    }
    return kNone;
}

void ResultScene::SetUp(int titleBelt) {
    const int scene = Choose();
    const int screen = Frontend().menu.GetScreen();
    // kind is the screen number unless the debug option replaces it with 3, so a screen numbered 3
    // also takes the branch that collects several winners.
    const int kind = SuddenlyChamp() ? kSuddenlyChampKind : screen;
    if (scene == kNone) return;
    ScenePlayer& player = Arena().scenePlayer;
    player.beltType = screen == GameMenu::kTitleMatch ? titleBelt : -1;

    SceneRecord record{};
    record.sceneIndex = static_cast<uint8_t>(scene);
    // Places not filled below keep kNoSlot, so a single winner leaves the other two marked as
    // unused.
    record.performers = {SceneRecord::kNoSlot, SceneRecord::kNoSlot, SceneRecord::kNoSlot};
    record.follow = 0;
    record.type = SceneType::kResult;
    const MatchRules& rules = Match().rules;
    if (kind == GameMenu::kExhibition || kind == GameMenu::kTitleMatch) {
        record.performers[0] = rules.winnerSlot;
    } else if (kind == kSuddenlyChampKind) {
        // The record has three performer places: further winners (the debug option can make
        // them) are left out.
        const WrestlerSlots& wrestlers = Match().wrestlers;
        size_t used = 0;
        for (int slot = 0; slot < WrestlerSlots::kSlots && used < record.performers.size();
             ++slot) {
            const WrestlerSlot& w = wrestlers.slots[static_cast<size_t>(slot)];
            // Skips slots without a controller, those waiting outside, those that did not win, and
            // those whose flags equal 64 exactly. If slots 1 and 3 remain, the performers become
            // 1, 3 and kNoSlot.
            if (w.controller == 0 || w.waitingOutside != 0 || !Won(slot) ||
                rules.participantFlags[static_cast<size_t>(slot)] == kRunInOutside)
                continue;
            record.performers[used++] = static_cast<uint8_t>(slot);
        }
    }
    player.AddSceneRecord(record);
}

bool ResultScene::Start() {
    MatchObjects& match = Match();
    MatchRules& rules = match.rules;
    // Clears the match flag and sets the scene flag in one step, leaving the other display flags
    // as they were. This happens before the player is started and does not depend on its answer.
    rules.displayFlags = (rules.displayFlags & ~DisplayFlag::kInMatch) | DisplayFlag::kInScene;
    match.wrestlers.sceneWord = 1;
    return match.stage.scenePlayer->Start();
}

void ResultScene::Step() {
    Match().stage.scenePlayer->Stop(false);
}

}  // namespace bex
