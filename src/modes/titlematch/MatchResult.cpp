// What a ladder match leaves: a loss goes to the retry question, a win to the next opponent,
// and the last win to the belt's reward, the new items and the auto-save.
#include "arena/ArenaObjects.h"
#include "common/DebugText.h"
#include "frontend/FrontendObjects.h"
#include "match/MatchObjects.h"
#include "modes/titlematch/BeltRewards.h"
#include "modes/titlematch/TitleMatchScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr int kGameOverMovie = 14;
constexpr int kLadderMovie = 10;
constexpr int kMenuMovie = 0;
constexpr int kLadderMusic = 8;
constexpr int kMatchResultMenuMusic = 0;
constexpr uint8_t kWon = 1;
constexpr int kUnlockBits = 177;

// Indices into unlockedFlags. The unlock banner relies on the all-belts flag being entry 0 and
// takes the entries after it as the belts' own flags.
enum UnlockFlag : size_t { kAllBelts, kBelt3, kBelt0, kBelt5 };

void PrepareMusic(int entry) {
    Shell().sound.PreloadBgm(Frontend().menu.musicNames[static_cast<size_t>(entry)].data());
}

}  // namespace

void TitleMatchScreen::ApplyMatchResult() {
    MenuMovieList& movies = Frontend().menuMovies;
    // A draw or a match without decision counts as lost.
    if (Match().rules.result[0] != kWon) {
        TitleClock.Set(1200.0f);
        movies.PlayEntry(kGameOverMovie);
        PrepareMusic(kLadderMusic);
        return;
    }
    // The win is counted before the test: in a ladder of 5 the fourth win gives 4 < 5 and goes on,
    // the fifth falls through to the reward.
    ++wins;
    if (wins < ladderLength) {
        movies.PlayEntry(kLadderMovie);
        PrepareMusic(kLadderMusic);
        return;
    }
    const BeltReward& reward = kBeltRewards[belt < kBeltRewards.size() ? belt : 0];
    SettingsRecord& settings = Shell().settings;
    uint16_t& progress = settings.Image().rankWord;
    // The belt's progress bit makes the reward a one-time step; winning the same belt again goes
    // straight to the list of new unlocks.
    if (!(progress & reward.progressBit)) {
        progress = static_cast<uint16_t>(progress | reward.progressBit);
        ItemManager& items = Arena().items;
        if (items.FindHeader(reward.item) == ItemManager::kNoHeader)
            DebugLine("TitleMatchScreen: belt %d's item %d has no item header; nothing is unlocked",
                      belt, reward.item);
        items.MarkItemUsed(reward.item);
        items.CommitItemUnlocks();
        settings.MarkChanged();
        MarkUnlockedSuperstars();
    }
    // Runs after the item unlocks are committed, so that the comparison with the snapshot can
    // include them.
    CollectNewUnlocks();
    TitleClock.Set(1001.0f);
    movies.PlayEntry(kMenuMovie);
    PrepareMusic(kMatchResultMenuMusic);
}

void TitleMatchScreen::MarkUnlockedSuperstars() {
    switch (belt) {
        case 0:
            unlockedFlags[kBelt0] = 1;
            break;
        case 3:
            unlockedFlags[kBelt3] = 1;
            break;
        case 5:
            unlockedFlags[kBelt5] = 1;
            break;
        default:
            break;
    }
    // Tested whatever belt was just won, so a belt without a flag of its own can still raise this
    // one.
    if (GameMenu::IsSuperstarUnlocked(kAllBeltsSuperstar)) unlockedFlags[kAllBelts] = 1;
}

// Everything unlocked since the visit began, the items first used in its matches included.
void TitleMatchScreen::CollectNewUnlocks() {
    std::array<uint8_t, kUnlockBytes> current{};
    Shell().settings.GetUnlockBits(current);
    newUnlockCount = 0;
    for (int i = 0; i < kUnlockBits; ++i) {
        const size_t byte = static_cast<size_t>(i / 8);
        // Unlock i sits in byte i / 8, lowest bit first: number 21 is mask 0x20 of byte 2.
        const uint8_t bit = static_cast<uint8_t>(1u << (i % 8));
        if ((current[byte] & bit) && !(unlockSnapshot[byte] & bit))
            newUnlocks[newUnlockCount++] = static_cast<uint8_t>(i);
    }
    newItemsPage = 0;
    pageTurn = 0.0f;
    // Zero with a negative previous value is the at-rest state NewItemsInput asks for, so the
    // first page needs no turn before it takes input.
    pageTurnPrevious = -0.5f;
}

void TitleMatchScreen::AutoSaveStep() {
    if (!(clock == 1130.0f && TitleClock.Crossed(1130.0f))) return;
    ShellObjects& shell = Shell();
    // With the setting at anything but 1 the save flow is not called and the clock moves on at
    // once. Otherwise the clock moves on when the flow returns true; until then the flow is asked
    // again while the test above holds.
    if (shell.settings.AutoSave() != 1 || shell.saveFlow.AutoSave()) TitleClock.Advance(1.0f);
}

}  // namespace bex
