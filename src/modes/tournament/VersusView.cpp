// Before each match the board slides away without the current match's boxes, and those boxes
// fly out to their face-off places in front of the camera.
#include "engine/EngineObjects.h"
#include "modes/tournament/BoardLayout.h"
#include "modes/tournament/EasingSum.h"
#include "modes/tournament/TournamentKinds.h"
#include "modes/tournament/TournamentScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// The current match's nodes, [first, end); empty for a match outside the kind.
struct MatchNodes {
    int first = 0;
    int end = 0;
};

MatchNodes NodesOf(const TournamentScreen& s) {
    const TournamentKind* kind = FindTournamentKind(s.bKind);
    if (!kind || s.cMatch < 0 || s.cMatch >= kind->matches) return {};
    return {kind->k * s.cMatch, kind->k * s.cMatch + kind->k};
}

}  // namespace

void TournamentScreen::DrawBoardLeaving() {
    const BoardPlacement rest = board::RestingPlacement(bKind, cMatch);
    const float t = fMainClock;
    fBoardX = rest.x + (t > 330.0f ? Tri(t - 330.0f) / 6.0f : 0.0f);
    fBoardY = rest.y;
    fBoardZ = rest.z;
    fBoardAngle = rest.angle;
    const MatchNodes match = NodesOf(*this);
    DrawBoardModels(match.first, match.end, true);
}

void TournamentScreen::DrawBoardLeavingUnits() {
    DrawBoardLeaving();
}

void TournamentScreen::DrawBoardLeavingTriple() {
    DrawBoardLeaving();
}

void TournamentScreen::DrawBoardLeavingFourWay() {
    DrawBoardLeaving();
}

void TournamentScreen::DrawVersus() {
    const MatchNodes match = NodesOf(*this);
    for (int node = match.first; node < match.end; ++node) {
        const BoardPlace p = board::VersusPosition(bKind, cMatch, node - match.first, fMainClock);
        const Matrix at = Matrix::Translation(p.x, p.y, p.z);
        DrawNodeBox(at);
        const uint8_t held = abNode[static_cast<size_t>(node)];
        if (held == kEmpty) continue;
        if (bKind < 2) {
            DrawUnitPictures(held, at);
        } else {
            DrawEntrantPicture(EntrantPictureId(held), at);
        }
    }
}

void TournamentScreen::DrawVersusUnits() {
    DrawVersus();
}

void TournamentScreen::DrawVersusTriple() {
    DrawVersus();
}

void TournamentScreen::DrawVersusFourWay() {
    DrawVersus();
}

}  // namespace bex
