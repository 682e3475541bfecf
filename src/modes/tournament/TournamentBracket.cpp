// The bracket: who stands where in the current match, how a result is read back and the winner
// moved up, and what the champion earns.
#include <algorithm>

#include "common/DebugText.h"
#include "match/MatchObjects.h"
#include "modes/tournament/TournamentKinds.h"
#include "modes/tournament/TournamentScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Keeps the bracket in abNode, where each match owns a run of k nodes and its winner is written to
// the node at base plus the match number. PositionEntrant reads the nodes to tell who stands at a
// ring position. After a match, ReadMatchResult sets cWinner, AdvanceWinner copies the winner up
// and NextMatch moves on, in that order, because AdvanceWinner still needs the old cMatch. When
// the final is won, NextMatch also gathers the new unlocks and records the kind's progress bit.
constexpr uint8_t kWon = 1;
// Press edge of a pad that was taken away.
constexpr uint32_t kRemovedEdge = 0x8000;
constexpr int kLastUnlockBit = 176;

}  // namespace

bool TournamentScreen::IsFinalMatch() const {
    const TournamentKind* kind = FindTournamentKind(bKind);
    return kind && cMatch == kind->matches - 1;
}

// Maps a ring position of the current match to an index into the entrants, or -1 when nobody
// stands there. In kinds 0 and 1 a node holds a unit of two or three entrants: in kind 0, match 1,
// position 3 reads node 2 * 1 + 1 = 3 and gives twice its value plus 1. In the other kinds the
// node holds the entrant itself.
int TournamentScreen::PositionEntrant(int position) const {
    const TournamentKind* kind = FindTournamentKind(bKind);
    if (!kind || position < 0 || position >= kPositions || cMatch < 0 || cMatch >= kind->matches)
        return -1;
    const int m = cMatch;
    const auto node = [&](int i) { return int{abNode[static_cast<size_t>(i)]}; };
    int entrant = -1;
    switch (bKind) {
        case 0:
            if (position < 4) entrant = 2 * node(2 * m + position / 2) + position % 2;
            break;
        case 1:
            entrant = 3 * node(2 * m + position / 3) + position % 3;
            break;
        default:
            if (position < kind->k) entrant = node(kind->k * m + position);
            break;
    }
    return entrant < kind->entrantBytes ? entrant : -1;
}

void TournamentScreen::ReadMatchResult() {
    const auto& result = Match().rules.result;
    cWinner = kNobody;
    const TournamentKind* kind = FindTournamentKind(bKind);
    if (!kind) return;
    // In the team kinds every position of a side counts for the side, the second's too.
    const int perSide = bKind == 0 ? 2 : bKind == 1 ? 3 : 1;
    // The first winning position decides. In kind 1 a win at position 4 gives side 4 / 3 = 1. With
    // no winning position cWinner stays kNobody.
    for (int position = 0; position < kind->k * perSide; ++position) {
        if (result[static_cast<size_t>(position)] == kWon) {
            cWinner = static_cast<int8_t>(position / perSide);
            return;
        }
    }
}

void TournamentScreen::AdvanceWinner() {
    const TournamentKind* kind = FindTournamentKind(bKind);
    if (!kind || cWinner < 0 || cWinner >= kind->k || cMatch < 0 || cMatch >= kind->matches) {
        DebugLine("TournamentScreen::AdvanceWinner: winner %d of match %d in kind %d moves nobody",
                  cWinner, cMatch, bKind);
        return;
    }
    // With k of 2, winner 1 of match 2 is read from node 5 and written to node base + 2. The old
    // node is then emptied, so a second call for the same match would move kEmpty up over the
    // winner.
    const size_t from = static_cast<size_t>(kind->k * cMatch + cWinner);
    abNode[static_cast<size_t>(kind->base + cMatch)] = abNode[from];
    abNode[from] = kEmpty;
}

// Returns true only when the final has been won. Without a winner cMatch stays as it is, so the
// same match is played again.
bool TournamentScreen::NextMatch() {
    if (cWinner >= kNobody) return false;
    if (!IsFinalMatch()) {
        ++cMatch;
        return false;
    }
    CollectNewUnlocks();
    SettingsRecord& settings = Shell().settings;
    uint16_t& progress = settings.Image().rankWord;
    const uint16_t bit = kTournamentKinds[bKind].progressBit;
    // Settings are marked as changed only the first time this kind is won.
    if (!(progress & bit)) {
        progress = static_cast<uint16_t>(progress | bit);
        settings.MarkChanged();
    }
    return true;
}

// Leaves cMatch and cWinner alone, so a caller that starts a new tournament must set them itself.
void TournamentScreen::ClearBracket() {
    abEntrant.fill(kEmpty);
    afEntrantPop.fill(0.0f);
    abNode.fill(kEmpty);
    cCursor = 0;
    cCursorPrev = 0;
    fCursorMove = 0.0f;
    bPickerOpen = 0;
    fPickerClock = 0.0f;
    fPickerClockPrevious = -0.5f;
    fAutoStart = 0.0f;
    nScrollRow = 0;
    nScrollRowShown = 0;
    fPickerStage = 0.0f;
    fPickerStagePrevious = -0.5f;
    fBoardX = fBoardY = fBoardZ = fBoardAngle = 0.0f;
    abSlotController.fill(kComputer);
    for (SuperstarCarousel* ring : {pRingA.get(), pRingB.get()})
        if (ring) ring->EnableAll();
    // Has to follow EnableAll, which would otherwise undo it.
    KeepAbsentOffRingB();
}

void TournamentScreen::PresetNoSeconds() {
    // Every unit starts without a second; the editing may give it one.
    int every = 0;
    if (bKind == 0) every = 2;
    if (bKind == 1) every = 3;
    if (every == 0) return;
    const int count = kTournamentKinds[bKind].entrantBytes;
    // Starts at the last place of the first unit: 1, 3, 5 in kind 0 and 2, 5, 8 in kind 1.
    for (int i = every - 1; i < count; i += every) {
        abEntrant[static_cast<size_t>(i)] = kNoSecond;
        afEntrantPop[static_cast<size_t>(i)] = 1.0f;
    }
}

void TournamentScreen::CollectNewUnlocks() {
    std::array<uint8_t, kUnlockBytes> current{};
    Shell().settings.GetUnlockBits(current);
    bNewItemCount = 0;
    for (int i = 0; i <= kLastUnlockBit; ++i) {
        const size_t byte = static_cast<size_t>(i / 8);
        const uint8_t bit = static_cast<uint8_t>(1u << (i % 8));
        // An item is new when its bit is set now but was clear in the snapshot. Bit 10, for
        // instance, is mask 4 in byte 1.
        if ((current[byte] & bit) && !(abUnlockSnapshot[byte] & bit))
            abNewItem[bNewItemCount++] = static_cast<uint8_t>(i);
    }
    bNewItemPage = 0;
    fPageTurn = 0.0f;
    fPageTurnPrevious = -0.5f;
}

void TournamentScreen::ReleaseRemovedPads() {
    const PadState& pads = Shell().pads;
    for (int k = 0; k < PadState::kPads; ++k) {
        if (!(pads.Pressed(k) & kRemovedEdge)) continue;
        const size_t row = static_cast<size_t>(k);
        abSidePosition[row] = kEmpty;
        abSideShown[row] = kEmpty;
        abSideState[row] = 0;
        abSideTimer[row] = 0;
        // Slots store the pad number plus one, so pad 0 is looked up as 1. Its slots pass to the
        // computer.
        std::replace(abSlotController.begin(), abSlotController.end(), static_cast<uint8_t>(k + 1),
                     kComputer);
    }
}

}  // namespace bex
