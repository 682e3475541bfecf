// The bracket while the result is shown: the winner's picture shrinks out of its node and grows
// into the next round's, the bracket itself changing once, at 550.
#include <algorithm>

#include "engine/EngineObjects.h"
#include "modes/tournament/TournamentKinds.h"
#include "modes/tournament/TournamentScreen.h"

namespace bex {

namespace {

constexpr float kAdvance = 550.0f;

}  // namespace

float TournamentScreen::ResultNodeHeight(int node) const {
    const TournamentKind* kind = FindTournamentKind(bKind);
    const float t = fMainClock;
    if (!kind || cWinner < 0 || cWinner >= kNobody) return 1.0f;
    const int from = kind->k * cMatch + cWinner;
    const int to = kind->base + cMatch;
    if (node == from && t < kAdvance) return std::max(0.0f, (kAdvance - t) * 0.1f);
    if (node == to && t < kAdvance + 10.0f) return std::max(0.0f, (t - kAdvance) * 0.1f);
    return 1.0f;
}

void TournamentScreen::DrawResultBracket() {
    const float t = fMainClock;
    if (t >= 490.0f && t < 700.0f) {
        DrawKindBoard();
    }
    if (t < 490.0f) return;
    const bool won = cWinner < kNobody;
    if (t < 540.0f || !won) {
        DrawNodePictures();
        return;
    }
    if (t >= 700.0f) return;
    Engine().graphics.SetMaterial(aMaterial[kWhite]);
    if (mainClock.Crossed(kAdvance)) AdvanceWinner();
    DrawBoardPictures(0, 0, true);
}

}  // namespace bex
