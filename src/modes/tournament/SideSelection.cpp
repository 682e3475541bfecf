// Before each bracket match the human players, one after another, choose which position of the
// coming match they control; every position nobody takes is the computer's.
#include <algorithm>

#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/ScreenQuads.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "modes/shared/PlayerAssignments.h"
#include "modes/tournament/TournamentScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace menu_keys;
constexpr int kMessage = 116;
constexpr int kStartCue = 8;
constexpr int kSideSelectionMoveCue = 9;
constexpr int kTakenCue = 10;
constexpr int kSideSelectionBackCue = 11;
// Direction codes are laid out as on a number pad. MoveSideCursor uses 5 for no direction, which
// matches none of these.
constexpr int8_t kSideSelectionDown = 2;
constexpr int8_t kSideSelectionLeft = 4;
constexpr int8_t kSideSelectionRight = 6;
constexpr int8_t kSideSelectionUp = 8;
constexpr float kSideSelectionHold = 400.0f;
// A player's state counts frames: 0 to 9 fade the picture in, 10 chooses, 11 to 19 fade it out, 20
// removes it and 30 marks a taken position. The ranges are compared in order, so new values must
// keep it.
constexpr uint8_t kChoosing = 10;
constexpr uint8_t kLeaving = 11;
constexpr uint8_t kGone = 20;
constexpr uint8_t kSideSelectionTaken = 30;
// The glide in SideSelectFrame divides by a literal 6, so the two have to change together.
constexpr uint8_t kMoveFrames = 6;
constexpr int kPlayers = 4;

struct Place {
    float x, y;
};

// The places of the positions on screen, by kind.
constexpr Place kPlaces[4][TournamentScreen::kPositions] = {
    {{-5.5f, 2.7f}, {-3.5f, 2.7f}, {3.5f, -2.0f}, {5.5f, -2.0f}},
    {{-6.5f, 2.7f}, {-4.5f, 2.7f}, {-2.5f, 2.7f}, {2.5f, -2.0f}, {4.5f, -2.0f}, {6.5f, -2.0f}},
    {{0.0f, 3.0f}, {-6.6f, -1.0f}, {6.6f, -1.0f}},
    {{-5.9f, 3.0f}, {5.9f, 3.0f}, {-5.9f, -1.0f}, {5.9f, -1.0f}},
};
// Red, green, blue, yellow, cyan, magenta.
constexpr uint32_t kPositionColour[TournamentScreen::kPositions] = {
    0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u, 0xFF00FFFFu, 0xFFFF00FFu};
constexpr SheetCell kFrameCell{0.2f, 0.0f, 0.4f, 0.2f};

// An unknown kind or position gives the centre of the screen instead of a read past the table.
Place PlaceOf(uint8_t kind, uint8_t position) {
    if (kind >= 4 || position >= TournamentScreen::kPositions) return {0.0f, 0.0f};
    return kPlaces[kind][position];
}

// The labels of the first three players lie side by side, at u 0.4, 0.6 and 0.8; the fourth starts
// the next row of the sheet.
SheetCell LabelCell(int player) {
    if (player >= 3) return {0.0f, 0.2f, 0.2f, 0.4f};
    const float u = 0.4f + 0.2f * static_cast<float>(player);
    return {u, 0.0f, u + 0.2f, 0.2f};
}

// Replaces the top byte and keeps the colour. The opacity is clamped first, so it cannot spill out
// of its byte; 0.5 becomes 127.
uint32_t WithAlpha(uint32_t rgb, float alpha) {
    const auto a = static_cast<uint32_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f);
    return (rgb & 0x00FFFFFFu) | a << 24;
}

// The position of a unit's second in the team kinds, -1 for a kind without seconds.
int SecondPosition(uint8_t kind, int unit) {
    // Each unit's positions stand together and its second comes last: 0, 1 and 2, 3 in kind 0, or
    // 0 to 2 and 3 to 5 in kind 1.
    if (kind == 0) return unit == 0 ? 1 : 3;
    if (kind == 1) return unit == 0 ? 2 : 5;
    return -1;
}

}  // namespace

// Starts from the positions that are always filled and adds one for each second present, an
// entrant byte below 100. Kind 1 with one second gives 4 + 1 = 5.
int TournamentScreen::CountMatchPositions() const {
    static constexpr int kBase[4] = {2, 4, 3, 4};
    if (bKind >= 4) return 0;
    int count = kBase[bKind];
    for (int unit = 0; unit < 2; ++unit) {
        const int second = SecondPosition(bKind, unit);
        if (second < 0) break;
        const int byte = PositionEntrant(second);
        if (byte >= 0 && abEntrant[static_cast<size_t>(byte)] < 100) ++count;
    }
    return count;
}

// A position is refused when a player has already taken it, or when it belongs to a second who is
// absent. The cursor may still stand on such a position; only the confirm is turned down.
bool TournamentScreen::IsPositionFree(int position) const {
    for (int k = 0; k < kPlayers; ++k) {
        const size_t row = static_cast<size_t>(k);
        // Only a taken row blocks. A row that is still choosing also holds a position, and without
        // the state test players would block themselves.
        if (abSideState[row] == kSideSelectionTaken && abSidePosition[row] == position)
            return false;
    }
    for (int unit = 0; unit < 2; ++unit) {
        if (SecondPosition(bKind, unit) != position) continue;
        const int byte = PositionEntrant(position);
        return byte >= 0 && abEntrant[static_cast<size_t>(byte)] < 100;
    }
    return position >= 0 && position < kPositions;
}

// Runs when the window starts to open, at 350, so every match begins with no player joined and all
// positions with the computer.
void TournamentScreen::ResetSideSelection() {
    abSidePosition.fill(kEmpty);
    abSideShown.fill(kEmpty);
    abSideState.fill(0);
    abSideTimer.fill(0);
    abSlotController.fill(kComputer);
    bJoinedCount = 0;
}

// Three stretches of the clock: the window opens from 350, the selection is held at 400, and the
// window closes up to 430 once the match has been started.
void TournamentScreen::SideSelectWindow() {
    GameMenu& menu = Frontend().menu;
    if (menu.messageText) menu.messageText->SetBoxSize(30.0f, 5.0f);
    const float t = fMainClock;
    if (t < 350.0f) return;
    MenuWindowFrame* window = pMessageWindow.get();
    const auto drawMessage = [&] {
        if (!window || !menu.messageText) return;
        Matrix placement;
        window->GetMatrix(placement);
        if (menu.lights) menu.lights->EnablePanelLight();
        menu.messageText->DrawMessage3D(kMessage,
                                        Matrix::Translation(0.0f, 0.0f, -0.01f) * placement, 1.0f);
        if (menu.lights) menu.lights->DisablePanelLight();
    };
    if (t < kSideSelectionHold) {
        if (mainClock.Crossed(350.0f)) {
            if (window) window->Reset();
            ResetSideSelection();
        }
        if (window) window->DrawOpening();
        drawMessage();
        return;
    }
    if (mainClock.Crossed(kSideSelectionHold)) {
        if (window) window->Draw();
    } else if (t <= 430.0f) {
        if (mainClock.Crossed(402.0f) && window) window->Reset();
        if (window) window->DrawClosing();
    }
    drawMessage();
    // The selection runs before the markers, which read the states and positions it has just set.
    SideSelectFrame();
    DrawSideMarkers();
}

// Only one player selects at a time: bJoinedCount is both the number of players done and the row
// of the one choosing. The frame moves that row on, draws its picture, and then draws the taken
// positions over it.
void TournamentScreen::SideSelectFrame() {
    const float t = fMainClock;
    // The buttons are read as 0 away from the hold, so nothing can be changed while the pictures
    // fade out.
    const bool held = t == kSideSelectionHold && mainClock.Crossed(kSideSelectionHold);
    // Neither more players than positions nor more than were assigned: four players in a match of
    // three positions give 3.
    const int n = std::min(CountMatchPositions(), CountAssignedPlayers());
    const PadState& pads = Shell().pads;
    // Confirm and cancel come from pad 0, while start and the directions come from the menu's pad.
    const uint32_t first = held ? pads.Pressed(0) & kEdges : 0;
    const uint32_t menuPad =
        held && bMenuPad < PadState::kPads ? pads.Pressed(bMenuPad) & kEdges : 0;
    const bool start = (menuPad & kStart) && LeaveTimerIdle();
    const bool confirm = first & kConfirm;
    const bool cancel = first & kCancel;
    const auto startMatch = [&] {
        // Leaves the hold at 400. From there the clock runs on, the window closes and the pictures
        // fade.
        mainClock.Advance(1.0f);
        PlayMenuSound(kStartCue);
        if (BackgroundCamera* camera = Frontend().menu.backgroundCamera.get())
            camera->RestartMove();
    };
    // Steps back to the previous player, who gives its position back; with nobody joined the
    // quit question opens instead.
    const auto stepBack = [&] {
        if (bJoinedCount == 0) {
            mainClock.Set(3000.0f);
            return;
        }
        // The count drops first and then names the row: with two joined it becomes 1, the second
        // player's row. The position itself is kept, so that player's picture fades in again where
        // it stood.
        const size_t row = static_cast<size_t>(--bJoinedCount);
        abSideState[row] = 0;
        abSideTimer[row] = 0;
        if (abSidePosition[row] < kPositions) abSlotController[abSidePosition[row]] = kComputer;
        PlayMenuSound(kSideSelectionBackCue);
    };
    // Beyond the fourth player nobody selects.
    const int p = std::min<int>(bJoinedCount, kPlayers);
    // With all four joined p is 4. The row stays at 3 so that the tests below never index past the
    // arrays.
    const size_t row = static_cast<size_t>(std::min(p, kPlayers - 1));

    Engine().graphics.Clear(0, nullptr, ClearFlag::kZBuffer, 0, 1.0f, 0);
    // Everyone who can select has done so; only starting or stepping back is left.
    if (p >= n || p >= kPlayers) {
        if (start || confirm) {
            startMatch();
        } else if (cancel) {
            stepBack();
        }
    } else if (abSidePosition[row] == kEmpty) {
        // Start does not wait for the remaining players; the positions they leave keep the
        // computer.
        if (start) {
            startMatch();
        } else if (confirm) {
            // The picture enters at position 0 even if that is taken, and the player moves on from
            // there.
            abSidePosition[row] = abSideShown[row] = 0;
            abSideState[row] = 0;
            abSideTimer[row] = 0;
            PlayMenuSound(kTakenCue);
        } else if (cancel) {
            if (p > 0) {
                abSideState[row] = 0;
                abSidePosition[row] = abSideShown[row] = kEmpty;
            }
            stepBack();
        }
    } else {
        float opacity = 1.0f;
        uint8_t& state = abSideState[row];
        // A running glide comes before everything else, so confirm, cancel and further moves wait
        // until the picture has arrived. When the timer has reached 6, the next frame makes the
        // new position the shown one.
        if (abSideTimer[row] != 0) {
            if (abSideTimer[row] >= kMoveFrames) {
                abSideTimer[row] = 0;
                abSideShown[row] = abSidePosition[row];
            } else {
                ++abSideTimer[row];
            }
        } else if (state < kChoosing) {
            opacity = static_cast<float>(state) / 10.0f;
            ++state;
        } else if (state == kChoosing) {
            abSideShown[row] = abSidePosition[row];
            const uint8_t q = abSidePosition[row];
            if (confirm) {
                // On a refused position nothing happens: the state stays at choosing and no cue is
                // played.
                if (IsPositionFree(q)) {
                    state = kSideSelectionTaken;
                    // Stored counting from 1, as ControllerLabel expects: the first player's
                    // position reads "1P".
                    abSlotController[q] = static_cast<uint8_t>(p + 1);
                    PlayMenuSound(kTakenCue);
                    // Hands the selection to the next row from the next frame on.
                    ++bJoinedCount;
                }
            } else if (cancel) {
                state = kLeaving;
                PlayMenuSound(kSideSelectionBackCue);
            } else if (held) {
                MoveSideCursor(p);
            }
        } else if (state >= kLeaving && state < kSideSelectionTaken) {
            if (state >= kGone) {
                state = 0;
                // Emptying the position takes the player back to the stage before entering, where
                // confirm enters again and cancel steps back to the player before.
                abSidePosition[row] = abSideShown[row] = kEmpty;
                opacity = 0.0f;
            } else {
                opacity = static_cast<float>(kGone - state) / 10.0f;
                ++state;
            }
        }
        // A taken position is left out here because the loop at the end draws it, with its label
        // in the position's colour.
        if (abSidePosition[row] != kEmpty && state != kSideSelectionTaken) {
            const Place from = PlaceOf(bKind, abSideShown[row]);
            const Place to = PlaceOf(bKind, abSidePosition[row]);
            const float m = abSideTimer[row];
            // Spreads the players by 0.25 around the place, from -0.375 to 0.375, so pictures on
            // the same position do not cover each other exactly.
            const float shift = (static_cast<float>(p) - 1.5f) * 0.25f;
            // A straight mix of both places. Halfway from position 0 to 1 in kind 0, m is 3 and x
            // is (-5.5 * 3 - 3.5 * 3) / 6 = -4.5, before the shift.
            const float x = (from.x * (6.0f - m) + to.x * m) / 6.0f + shift;
            const float y = (from.y * (6.0f - m) + to.y * m) / 6.0f;
            DrawSideQuads(x, y, p, WithAlpha(0xFFFFFFu, opacity), WithAlpha(0xFFFFFFu, opacity));
        }
    }

    // Cleared again because the taken pictures lie at the same depth as the one choosing, which
    // could otherwise hide them.
    Engine().graphics.Clear(0, nullptr, ClearFlag::kZBuffer, 0, 1.0f, 0);
    float alpha = 1.0f;
    // Full at the hold, half at 405 and gone from 410 on.
    if (t >= kSideSelectionHold) alpha = std::max(0.0f, (410.0f - t) / 10.0f);
    for (int k = 0; k < kPlayers; ++k) {
        const size_t r = static_cast<size_t>(k);
        if (abSideState[r] != kSideSelectionTaken || abSidePosition[r] >= kPositions) continue;
        const Place at = PlaceOf(bKind, abSidePosition[r]);
        DrawSideQuads(at.x + (static_cast<float>(k) - 1.5f) * 0.25f, at.y, k,
                      WithAlpha(0xFFFFFFu, alpha),
                      WithAlpha(kPositionColour[abSidePosition[r]], alpha));
    }
}

// Works out the target from the shape of the kind's layout and starts the glide; the picture
// itself is moved by SideSelectFrame. Taken positions are not skipped.
void TournamentScreen::MoveSideCursor(int player) {
    if (player < 0 || player >= kPlayers) return;
    const size_t row = static_cast<size_t>(player);
    const int8_t code =
        bMenuPad < PadState::kPads ? Frontend().menuInput.menuDirection[bMenuPad] : 5;
    const int q = abSidePosition[row];
    int to = -1;
    const bool sideways = code == kSideSelectionLeft || code == kSideSelectionRight;
    switch (bKind) {
        case 0:
        case 1: {
            // The positions form one line that wraps at both ends: in kind 0, left from 0 goes to
            // 3 and right from 3 goes to 0.
            const int last = bKind == 0 ? 3 : 5;
            if (code == kSideSelectionLeft) to = q == 0 ? last : q - 1;
            if (code == kSideSelectionRight) to = q == last ? 0 : q + 1;
            break;
        }
        case 2:
            // Position 0 stands on top, 1 at the lower left and 2 at the lower right. Left goes
            // round 0, 1, 2 and right the other way; up and down both lead from the top to 1 and
            // from below to the top.
            if (code == kSideSelectionLeft) to = (q + 1) % 3;
            if (code == kSideSelectionRight) to = (q + 2) % 3;
            if (code == kSideSelectionUp || code == kSideSelectionDown) to = q == 0 ? 1 : 0;
            break;
        case 3:
            // Two rows of two: the lowest bit is the side and the next one the row. From position
            // 1, at the top right, sideways gives 0 and up or down gives 3.
            if (sideways) to = q ^ 1;
            if (code == kSideSelectionUp || code == kSideSelectionDown) to = q ^ 2;
            break;
        default:
            break;
    }
    if (to < 0) return;
    // The old position stays as the shown one, so the glide has a start; the timer at 1 sets it
    // going.
    abSideShown[row] = static_cast<uint8_t>(q);
    abSidePosition[row] = static_cast<uint8_t>(to);
    abSideTimer[row] = 1;
    PlayMenuSound(kSideSelectionMoveCue);
}

// Draws the frame and then the player's label through the same quad, so each has to be written and
// drawn before the next is written. The label lies 0.01 apart in depth.
void TournamentScreen::DrawSideQuads(float x, float y, int player, uint32_t frameColour,
                                     uint32_t labelColour) {
    RenderDevice* device = Shell().app.Device();
    TextureEntry* atlas = apTexture[kFaceAtlas];
    const uint32_t quad = anQuad[kFlatQuad];
    if (!device || !atlas || !quad) return;
    GraphicsDevice& graphics = Engine().graphics;
    device->SetRenderState(RenderState::Lighting, 0);
    graphics.SetAlphaBlend();
    device->SetTexture(0, atlas->texture);
    // Scaling comes before the move, so each picture shrinks about its own centre and its place on
    // screen stays as given.
    const Matrix scale = Matrix::Scaling(0.75f, 0.75f, 0.75f);
    if (WriteColouredQuad(quad, 0.5f, frameColour, kFrameCell))
        DrawSheetQuad(quad, kMenuQuadFormat, kMenuQuadStride,
                      scale * Matrix::Translation(x, y, -80.3f));
    if (WriteColouredQuad(quad, 0.5f, labelColour, LabelCell(player)))
        DrawSheetQuad(quad, kMenuQuadFormat, kMenuQuadStride,
                      scale * Matrix::Translation(x, y, -80.31f));
    // Puts lighting back to the engine's own setting, since it was switched off above for the flat
    // pictures.
    device->SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
}

}  // namespace bex
