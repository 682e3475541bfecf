/*
 * Draws one window per ladder match with the opponent's face on it, during the stretches of the
 * main clock where the ladder is shown. The clock picks one phase for all the windows; each window
 * then draws itself, hands over its matrix and gets a face placed by it. The faces chosen are also
 * kept in ladderFaces. Window and opponent share the same index, so the number of wins tells how
 * far the ladder is revealed.
 */
#include "engine/EngineObjects.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "frontend/widgets/SuperstarFaceBatch.h"
#include "modes/exhibition/SheetQuads.h"
#include "modes/titlematch/TitleMatchScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// The face shown for a ladder match not yet reached.
constexpr uint8_t kUnknownFace = 122;
constexpr uint32_t kFaceColour = 0xFFB4B4B4u;

enum class WindowPhase { kHidden, kOpening, kOpen, kClosing };

}  // namespace

void TitleMatchScreen::DrawLadderWindows() {
    const float t = clock;
    WindowPhase phase = WindowPhase::kHidden;
    bool reset = false;
    if (t >= 530.0f && t < 560.0f) {
        phase = WindowPhase::kOpening;
        reset = TitleClock.Crossed(530.0f);
    } else if (t == 560.0f) {
        phase = WindowPhase::kOpen;
    } else if (t > 560.0f && t < 590.0f) {
        phase = WindowPhase::kClosing;
        reset = TitleClock.Crossed(562.0f);
    } else if (t >= 670.0f && t <= 700.0f) {
        phase = WindowPhase::kOpening;
        reset = TitleClock.Crossed(670.0f);
    } else if (t >= 1400.0f && t < 1430.0f) {
        phase = WindowPhase::kOpening;
        reset = TitleClock.Crossed(1400.0f);
    }
    // At exactly 700 the windows are still drawn but the faces are not, and ladderFaces keeps what
    // an earlier frame put there.
    const bool faces =
        (t >= 530.0f && t < 590.0f) || (t >= 670.0f && t < 700.0f) || (t >= 1400.0f && t < 1430.0f);
    // The cap keeps the index inside ladderWindows when the ladder has more matches than there are
    // windows.
    const int length = ladderLength < kLadderWindows ? ladderLength : kLadderWindows;
    if (faces) ladderFaces.fill(kNone);
    for (int i = 0; i < length; ++i) {
        MenuWindowFrame* window = ladderWindows[static_cast<size_t>(i)].get();
        if (!window) continue;
        if (reset) window->Reset();
        switch (phase) {
            case WindowPhase::kHidden:
                break;
            case WindowPhase::kOpening:
                window->DrawOpening();
                break;
            case WindowPhase::kOpen:
                window->Draw();
                break;
            case WindowPhase::kClosing:
                window->DrawClosing();
                break;
        }
        if (!faces) continue;
        Matrix placement;
        window->GetMatrix(placement);
        // Beaten opponents and the coming one are revealed: with 2 wins, slots 0 to 2 show their
        // own faces and slot 3 onward shows 122.
        const uint8_t face = i <= wins ? opponents[static_cast<size_t>(i)] : kUnknownFace;
        ladderFaces[static_cast<size_t>(i)] = face;
        DrawLadderFace(face, placement);
    }
}

void TitleMatchScreen::DrawLadderFace(uint8_t id, const Matrix& window) {
    RenderDevice* device = Shell().app.Device();
    const uint32_t quad = quadBuffers[kFaceQuad];
    if (!device || !quad || !rosterRing) return;
    FaceRect cell;
    rosterRing->GetFaceAtlas(id, cell);
    if (!WriteColouredQuad(quad, 1.0f, kFaceColour, {cell.left, cell.top, cell.right, cell.bottom}))
        return;
    GraphicsDevice& graphics = Engine().graphics;
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    // The offset stands left of the window matrix, so it is a step along the window's own z axis
    // and follows the window as it moves.
    DrawSheetQuad(quad, kMenuQuadFormat, kMenuQuadStride,
                  Matrix::Translation(0.0f, 0.0f, -0.05f) * window);
}

}  // namespace bex
