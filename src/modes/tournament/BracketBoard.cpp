// The bracket board: where the whole board stands by the main clock, and its boxes and bar.
#include <array>
#include <numbers>

#include "engine/EngineObjects.h"
#include "engine/device/TextureStages.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/SavedStates.h"
#include "frontend/menu/MenuLights.h"
#include "modes/shared/MenuModelDraw.h"
#include "modes/tournament/BoardLayout.h"
#include "modes/tournament/EasingSum.h"
#include "modes/tournament/TournamentKinds.h"
#include "modes/tournament/TournamentScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kBracketBoardDegrees = std::numbers::pi_v<float> / 180.0f;
constexpr float kTiltedAngle = 45.0f;
constexpr float kSideBoxOffset = 3.75f;

// The board's way in per kind: its x while tilted, and where the descent of 240..270 ends.
struct Approach {
    float x;
    float y;
    float z;
};

// Each y equals RowY of row 0 for that kind, so the descent ends where the editing shows its first
// row. The x and z are also where the swing-out at 280 begins, so its factors in PlaceBoard must
// change along with them.
Approach ApproachOf(uint8_t kind) {
    if (kind == 2) return {6.6f, -6.0f, -16.0f};
    if (kind == 3) return {5.5f, -7.25f, -12.6f};
    return {6.6f, -4.6f, -13.6f};
}

// The boxes and bars show their lit material. The background movie drawn before them leaves
// stage 0 taking its colour from the texture alone, which drew these untextured models white.
class MaterialColours {
public:
    MaterialColours() : device_(Shell().app.Device()) {
        if (!device_) return;
        // The values are stored by position, so saved_ needs as many entries as kStages and both
        // calls must use the same list. Without a device nothing is saved and the destructor does
        // nothing.
        saved_ = ReadSavedStates(*device_, kStages);
        SetModulateStage(*device_);
    }
    ~MaterialColours() {
        if (device_) WriteSavedStates(*device_, Engine().graphics, kStages, saved_);
    }
    MaterialColours(const MaterialColours&) = delete;
    MaterialColours& operator=(const MaterialColours&) = delete;

private:
    static constexpr std::array<SavedState, 6> kStages{{
        Stage(0, TextureStageState::ColorOp),
        Stage(0, TextureStageState::ColorArg1),
        Stage(0, TextureStageState::ColorArg2),
        Stage(0, TextureStageState::AlphaOp),
        Stage(0, TextureStageState::AlphaArg1),
        Stage(0, TextureStageState::AlphaArg2),
    }};
    RenderDevice* device_;
    std::array<uint32_t, 6> saved_{};
};

}  // namespace

// The turn comes before the translation, so the board rotates about its own vertical axis and not
// about the camera. The depth is added after the turn and moves things straight along the camera's
// z.
Matrix TournamentScreen::BoardMatrix(float depth) const {
    return Matrix::RotationY(fBoardAngle * kBracketBoardDegrees) *
           Matrix::Translation(fBoardX, fBoardY, fBoardZ + depth);
}

// Turns the main clock into the board's position and angle, which BoardMatrix then reads, so it
// has to run before the board is drawn. Between 330 and 460, and after the last leg, no branch
// applies and the board keeps its last place.
void TournamentScreen::PlaceBoard() {
    const float t = fMainClock;
    const Approach approach = ApproachOf(bKind);
    const BoardPlacement rest = board::RestingPlacement(bKind, cMatch);
    const auto settle = [&](float x) {
        fBoardX = x;
        fBoardY = rest.y;
        fBoardZ = rest.z;
        fBoardAngle = rest.angle;
    };
    if (t < 240.0f) {
        // The slide slows towards 240: at 231, Tri(9) is 36, so the board is 1 unit short in x and
        // z, and at 240 the offset is 0. The height is not written on this leg, so it must already
        // be 0 to join the descent.
        const float s = Tri(240.0f - t) / 36.0f;
        fBoardAngle = kTiltedAngle;
        fBoardX = approach.x - s;
        fBoardZ = s;
    } else if (t < 270.0f) {
        const float u = (t - 240.0f) / 30.0f;
        fBoardAngle = kTiltedAngle;
        fBoardX = approach.x;
        fBoardY = approach.y * u;
        fBoardZ = approach.z * u;
    } else if (t <= 280.0f) {
        // The descent's end is set again: a clock that stood still before reaching 270 would
        // otherwise leave the board short of where the swing-out starts.
        fBoardAngle = kTiltedAngle;
        fBoardX = approach.x;
        fBoardZ = approach.z;
        // The scroll shares the cursor's glide counter, so the board and the cursor arrive
        // together. The shown row catches up only once the glide is over, as it is the start point
        // of the blend.
        const float c = fCursorMove;
        if (nScrollRow == nScrollRowShown || c == 0.0f) {
            fBoardY = board::RowY(bKind, nScrollRow);
            nScrollRowShown = nScrollRow;
        } else {
            // Going from row 0 to row 1 in kind 0, a counter of 3 gives the middle of -4.6 and
            // -1.53, about -3.07.
            fBoardY = board::RowY(bKind, nScrollRowShown) * (6.0f - c) / 6.0f +
                      board::RowY(bKind, nScrollRow) * c / 6.0f;
        }
    } else if (t < 310.0f) {
        // Thirty ticks take the board from the editing view to its resting placement while the
        // angle falls from 45 to 0. In kind 2, x runs from 6.6 to 6.6 - 12.4 = -5.8 and z from -16
        // to 5, exactly the values of RestingPlacement.
        const float out = t - 280.0f;
        const float left = 310.0f - t;
        const float y = left * board::RowY(bKind, nScrollRow) / 30.0f;
        fBoardAngle = 1.5f * left;
        if (bKind == 2) {
            fBoardX = approach.x - 0.41333333f * out;
            fBoardY = y;
            fBoardZ = out / 6.0f - 0.53333336f * left;
        } else if (bKind == 3) {
            fBoardX = approach.x - 0.44333333f * out;
            fBoardY = y - out / 30.0f;
            fBoardZ = 0.2f * out - 0.42000002f * left;
        } else {
            fBoardX = approach.x - 0.62f * out;
            fBoardY = y;
            fBoardZ = -0.45333335f * left;
        }
    } else if (t <= 330.0f) {
        settle(rest.x);
    } else if (t > 460.0f && t < 520.0f) {
        // The board returns from the left and slows as it arrives: at 510 it is 0.05 * 45 = 2.25
        // away from rest.
        settle(rest.x - 0.05f * Tri(520.0f - t));
    } else if (t >= 520.0f) {
        // Kinds 2 and 3 have no scroll between rounds. In the others, matches 3 and 5 end a round,
        // and 25 ticks at 0.45 move the board by 11.25: from -12 to -23.25, which is ColumnX of
        // match 4.
        if (bKind >= 2) {
            if (t < 600.0f) settle(rest.x);
        } else if (t < 625.0f) {
            settle(rest.x);
        } else if (t <= 650.0f && cWinner < kNobody && (cMatch == 3 || cMatch == 5)) {
            // The round is over: the board scrolls one column on to the next round.
            settle(rest.x - 0.45f * (t - 625.0f));
        }
    }
}

void TournamentScreen::DrawNodeBox(const Matrix& at) {
    if (bKind >= 2) {
        DrawMenuModel(apModel[kTripleWindow], at);
        return;
    }
    DrawMenuModel(apModel[kBoardWindow], at);
    // The end pieces are placed in the box's own space before its matrix, so they turn and move
    // with the middle piece.
    for (float side : {-kSideBoxOffset, kSideBoxOffset})
        DrawMenuModel(apModel[kBoardWindowEnd], Matrix::Translation(side, 0.0f, 0.0f) * at);
}

// The saved stage states come back when the method returns, so the pictures and the bar are drawn
// under the modulate setting too. The menu lights may be absent; the panel light is then neither
// switched on nor off.
void TournamentScreen::DrawBoardModels(int skipFirst, int skipEnd, bool pictures) {
    const TournamentKind* kind = FindTournamentKind(bKind);
    if (!kind) return;
    const Matrix placed = BoardMatrix(board::kDepth);
    // The boxes are lit by the panel light, as the other menu windows.
    MaterialColours colours;
    MenuLights* lights = Frontend().menu.lights.get();
    if (lights) lights->EnablePanelLight();
    const auto skipped = [&](int node) { return node >= skipFirst && node < skipEnd; };
    for (int node = 0; node < kind->nodes; ++node) {
        if (skipped(node)) continue;
        const BoardPoint box = board::NodeBox(bKind, node);
        DrawNodeBox(Matrix::Translation(box.x, box.y, 0.0f) * placed);
    }
    // Pictures come after the boxes because they are blended over them, and they get the same
    // range so that a skipped box shows no face.
    if (pictures) DrawBoardPictures(skipFirst, skipEnd);
    if (bKind == 2) {
        DrawMenuModel(apModel[kTripleBar], placed);
    } else if (bKind == 3) {
        DrawMenuModel(apModel[kFourWayBar], Matrix::Translation(-0.8f, 0.2f, 0.0f) * placed);
    } else {
        DrawMenuModel(apModel[kUnitsBar], Matrix::Translation(3.25f, 10.5f, 0.0f) * placed);
    }
    if (lights) lights->DisablePanelLight();
}

void TournamentScreen::DrawKindBoard() {
    if (bKind < 2) {
        DrawBoardUnits();
    } else if (bKind == 2) {
        DrawBoardTriple();
    } else {
        DrawBoardFourWay();
    }
}

// The placement is updated first, since DrawBoardModels builds its matrix from it. Pictures are
// turned off here, so they need a separate call, as in the other two kinds' methods.
void TournamentScreen::DrawBoardUnits() {
    PlaceBoard();
    DrawBoardModels(0, 0, false);
}

void TournamentScreen::DrawBoardTriple() {
    PlaceBoard();
    DrawBoardModels(0, 0, false);
}

void TournamentScreen::DrawBoardFourWay() {
    PlaceBoard();
    DrawBoardModels(0, 0, false);
}

}  // namespace bex
