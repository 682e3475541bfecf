// Results, retries and rewards as far as the ladder needs them: a lost match ends at the retry
// gate, which lets the player leave; a won match counts, and the last one wins the belt. The
// game-over plate, new items, unlock banners and the auto-save come with the full results.
#include "match/MatchObjects.h"
#include "modes/titlematch/TitleMatchScreen.h"

namespace bex {

void TitleMatchScreen::ApplyMatchResult() {
    // Load slot 0 is the player; 1 marks the winning side.
    if (Match().rules.result[0] != 1) {
        TitleClock.Set(1200.0f);
        return;
    }
    ++wins;
    if (wins >= ladderLength) TitleClock.Set(1001.0f);
}

void TitleMatchScreen::CollectNewUnlocks() {
    newUnlockCount = 0;
    newItemsPage = 0;
    pageTurn = 0.0f;
    pageTurnPrevious = -0.5f;
}

void TitleMatchScreen::RetryInput() {
    if (clock == 1260.0f && TitleClock.Crossed(1260.0f)) TitleClock.Set(1330.0f);
}

void TitleMatchScreen::NewItemsInput() {}

void TitleMatchScreen::DrawPageArrows() {}

void TitleMatchScreen::DrawGameOver() {}

void TitleMatchScreen::AutoSaveStep() {
    if (clock == 1130.0f && TitleClock.Crossed(1130.0f)) TitleClock.Advance(1.0f);
}

}  // namespace bex
