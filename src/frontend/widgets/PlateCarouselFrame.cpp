/*
 * Runs one frame of the interactive list: it takes input or continues a scroll, advances the
 * wobbles, places the plates, then draws the cursor and arrows over them. ReadInput starts a move
 * by setting scrollOffset, scrollClock and perhaps wrapFlag; Scroll carries it on and changes
 * current and currentRow when the distance is covered. Until then the old selection stays, and
 * plates and cursor are drawn from it plus the offset. The plate in the top row is current -
 * currentRow throughout.
 */
#include <cmath>

#include "common/MathConstants.h"
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MatrixScratch.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/PlateCarousel.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using namespace MatrixScratch;

constexpr int kScrollCue = 5;
// Degrees per unit of frame delta: at a delta of 1 the bob repeats after 90 frames.
constexpr float kBobStep = 4.0f;
// Twelve additions of 0.95 fall just short of 11.4 in float; the end tests of a step and a wrap
// allow this much so that a step takes its twelve frames.
constexpr float kRounding = 0.001f;
// Bytes per vertex of the format set in DrawArrows: 12 for the position, 4 for the colour, 8 for
// one texture coordinate pair.
constexpr uint32_t kArrowStride = 24;

float Delta() {
    return Shell().frame.delta;
}

float SinDegrees(float degrees) {
    return std::sin(degrees * kRadiansPerDegree);
}

}  // namespace

void PlateCarousel::Frame() {
    if (!StartDraw()) return;
    activePad = static_cast<uint8_t>(Frontend().menuInput.GetActivePad());
    // A clock of exactly 0 means at rest, and Scroll stores that very value at its end. A scroll
    // under way still finishes when input is switched off.
    if (scrollClock == 0.0f && inputEnabled == 1) {
        ReadInput();
    } else {
        Scroll();
    }
    AdvanceWobbles();
    PlaceAndDrawPlates();
    bobAngle += kBobStep * Delta();
    if (bobAngle >= 360.0f) bobAngle = 0.0f;
    DrawCursor();
    if (plateCount > kRows) {
        // Number of plates hidden above the window; its largest value is plateCount - kRows. With
        // 10 plates, current 7 in row 3 gives 4, so both arrows show.
        const int top = current - currentRow;
        if (top > 0) DrawScrollArrowUp();
        if (top < plateCount - kRows) DrawScrollArrowDown();
    }
    EndPlates();
}

void PlateCarousel::ReadInput() {
    // A pad number outside the table falls back to pad 0, which keeps the index below in range.
    const int pad = activePad < MenuInput::kPads ? activePad : 0;
    if (Shell().pads.Held(pad) & kHoldMask) return;
    const int8_t direction = Frontend().menuInput.menuDirection[static_cast<size_t>(pad)];
    // First twelfth of a wrap's distance: 10 plates give 6 * 0.95 = 5.7 of 68.4. Lists that fit
    // the window get 0, as their plates do not move in a wrap.
    const float wrapOffset =
        plateCount > kRows ? static_cast<float>(plateCount - kRows) * kStep : 0.0f;
    if (direction == MenuInput::kDown) {
        if (current < plateCount - 1) {
            // The sign of the offset is the direction for Scroll, so it must not start at 0 in a
            // plain step.
            scrollOffset = kStep;
        } else {
            scrollOffset = -wrapOffset;
            wrapFlag = 1;
        }
    } else if (direction == MenuInput::kUp) {
        if (current > 0) {
            scrollOffset = -kStep;
        } else {
            scrollOffset = wrapOffset;
            wrapFlag = 1;
        }
    } else {
        return;
    }
    // Starts at 1 because the offset already holds the first of the twelve steps.
    scrollClock = 1.0f;
    PlayMenuSound(kScrollCue);
}

void PlateCarousel::Scroll() {
    const float d = Delta();
    if (!wrapFlag) {
        if (scrollOffset > 0.0f) scrollOffset += kStep * d;
        if (scrollOffset < 0.0f) scrollOffset -= kStep * d;
        // At a delta of 1 this is reached on the eleventh call, which with the first step from
        // ReadInput makes twelve frames.
        if (scrollOffset >= kRowSpacing - kRounding) {
            scrollOffset = 0.0f;
            ++current;
            // The cursor goes down until the bottom row; from there the row stays and the top
            // plate moves on instead. With 6 plates, current 3 in row 3 becomes current 4, still
            // in row 3.
            if (currentRow < kRows - 1) ++currentRow;
        } else if (scrollOffset <= -kRowSpacing + kRounding) {
            scrollOffset = 0.0f;
            --current;
            if (currentRow > 0) --currentRow;
        }
    } else if (plateCount <= kRows) {
        // The plates stand still in this wrap and the clock alone moves the cursor, so the
        // selection changes once the clock is full.
        if (scrollClock < kScrollFrames) {
            scrollClock += d;
            return;
        }
        // The second test must be an else, or a plate 0 just sent to the end would be sent
        // straight back.
        if (current == 0) {
            current = currentRow = static_cast<int8_t>(plateCount - 1);
        } else if (current == plateCount - 1) {
            current = currentRow = 0;
        }
        scrollOffset = 0.0f;
        wrapFlag = 0;
    } else {
        const float span = static_cast<float>(plateCount - kRows) * kRowSpacing;
        const float move = span * d / kScrollFrames;
        if (scrollOffset > 0.0f) scrollOffset += move;
        if (scrollOffset < 0.0f) scrollOffset -= move;
        if (scrollOffset >= span - kRounding) {
            // The top plate goes from 0 to plateCount - kRows just as the offset of the same
            // number of rows is dropped, so the picture does not jump.
            currentRow = kRows - 1;
            current = static_cast<int8_t>(plateCount - 1);
            scrollOffset = 0.0f;
            wrapFlag = 0;
        } else if (scrollOffset <= -span + kRounding) {
            current = currentRow = 0;
            scrollOffset = 0.0f;
            wrapFlag = 0;
        }
    }
    // The clock returns to 0 a call after it has filled, and the next Frame can read input again.
    if (scrollClock >= kScrollFrames) {
        scrollClock = 0.0f;
    } else {
        scrollClock += d;
    }
}

void PlateCarousel::AdvanceWobbles() {
    const float d = Delta();
    for (int k = 0; k < plateCount; ++k) {
        float& w = wobbleClocks[static_cast<size_t>(k)];
        // The current plate's clock stops once past the end and rests there, so it wobbles once.
        // The others run on to the end and drop to 0, ready to wobble when they become current
        // again.
        if (k == current) {
            if (w < kWobbleFrames) w += d;
        } else if (w > 0.0f) {
            w += d;
            if (w >= kWobbleFrames) w = 0.0f;
        }
    }
}

// True when a step finds the cursor already at the window's edge: the list then moves and the
// cursor stays.
bool PlateCarousel::ListScrolls() const {
    return (scrollOffset > 0.0f && currentRow == kRows - 1) ||
           (scrollOffset < 0.0f && currentRow == 0);
}

void PlateCarousel::PlaceAndDrawPlates() {
    const Matrix list = PlateListPose();
    const bool listMoves = ListScrolls() || wrapFlag;
    const int top = current - currentRow;
    // The window of plates drawn during a wrap follows the scroll clock.
    const int last = plateCount - 1;
    // For 10 plates at clock 6 this is 9 * 6 / 12, cut to 4, so plates 0 to 7 are drawn. The other
    // value runs from the last plate down to 0.
    const int fromFirst = static_cast<int>(static_cast<float>(last) * scrollClock / kScrollFrames);
    const int fromLast =
        static_cast<int>((kScrollFrames - scrollClock) * static_cast<float>(last) / kScrollFrames);
    for (int k = 0; k < plateCount; ++k) {
        const size_t i = static_cast<size_t>(k);
        const float w = wobbleClocks[i];
        Matrix wobble = Matrix::Identity();
        if (w > 0.0f && w < kWobbleFrames) {
            // Falls from 625 to 0, so the tilt is limited to 45 degrees about X and 30 about Y at
            // first and dies away smoothly.
            const float fade = (kWobbleFrames - w) * (kWobbleFrames - w);
            Matrix x, y;
            wobble = RotateX(x, 0.072f * fade * std::sin(-45.0f * w)) *
                     RotateY(y, 0.048f * fade * std::cos(-45.0f * w));
        }
        float rowY = 0.0f;
        if (plateCount < kRows) {
            rowY = ShortListY(plateCount, k);
        } else {
            // The four rows stand at 15.5, 4.1, -7.3 and -18.7.
            rowY = kRowSpacing * static_cast<float>(top - k) + 15.5f;
            if (listMoves) rowY += scrollOffset;
        }
        Matrix row;
        // The wobble comes first so that the plate turns about its own origin. The matrix is
        // stored for plates that are not drawn too.
        plateMatrices[i] = wobble * Translate(row, 0.0f, rowY, 0.0f) * list;

        if (!wrapFlag) {
            if (current - 5 < k && k < current + 5) DrawPlate(k, plateMatrices[i], true);
            continue;
        }
        // current keeps its old value during a wrap, so it tells the direction: 0 means on the way
        // to the last plate.
        const bool shown = (current == 0 && fromFirst - 5 < k && k < fromFirst + 4) ||
                           (current == last && fromLast - 5 < k && k < fromLast + 4);
        if (shown) DrawPlate(k, plateMatrices[i], false);
    }
}

float PlateCarousel::CursorY() const {
    const float row = static_cast<float>(currentRow);
    const float c = scrollClock;
    const float spread = static_cast<float>(plateCount - kRows);
    if (plateCount == 1) return -2.6f;
    if (wrapFlag) {
        // The wrap lines join the end rows in twelve units of clock: 4.1 - 0.95 * 12 = -7.3, and
        // for three plates 8.8 - 1.9 * 12 = -14.
        if (plateCount == 2 && currentRow == 0) return 4.1f - 0.95f * c;
        if (plateCount == 2 && currentRow == 1) return 0.95f * c - 7.3f;
        if (plateCount == 3 && currentRow == 0) return 8.8f - 1.9f * c;
        if (plateCount == 3 && currentRow == 2) return 1.9f * c - 14.0f;
        const float last = static_cast<float>(plateCount - 1);
        if (currentRow == 0) {
            // Beyond four plates the cursor crosses three rows while the list crosses spread rows,
            // hence the ratio. With exactly four, spread is 0 and the clock is used instead.
            return plateCount == kRows ? 15.5f - 0.95f * last * c
                                       : 15.5f - 3.0f * scrollOffset / spread;
        }
        if (currentRow == kRows - 1) {
            return plateCount == kRows ? 0.95f * last * c - 18.7f
                                       : -18.7f - 3.0f * scrollOffset / spread;
        }
    }
    if (plateCount < kRows) return ShortListY(plateCount, currentRow) - scrollOffset;
    if (ListScrolls()) return 15.5f - kRowSpacing * row;
    return 15.5f - kRowSpacing * row - scrollOffset;
}

void PlateCarousel::DrawCursor() {
    RenderDevice* device = Shell().app.Device();
    GraphicsDevice& graphics = Engine().graphics;
    ModelManager& models = Engine().models;
    if (device) {
        device->SetRenderState(RenderState::SpecularEnable, graphics.specular ? 1 : 0);
        device->SetRenderState(RenderState::LocalViewer, 1);
        device->SetRenderState(RenderState::NormalizeNormals, 1);
    }
    MenuLights* lights = Frontend().menu.lights.get();
    if (lights) lights->DisablePlateLight();
    models.skipTextures = 0;
    // Replaces the plate model that StartDraw made current, so the plates have to be drawn before
    // the cursor.
    models.model = art_.cursor;

    // Swings between 1.9 and 2.1 in width and height; the depth stays at 2.
    const float s = 2.0f + 0.1f * SinDegrees(bobAngle);
    Matrix scale, row;
    const Matrix placement =
        Scale(scale, s, s, 2.0f) * Translate(row, 0.0f, CursorY(), 0.0f) * PlateListPose();
    if (art_.cursor && ForegroundShown()) {
        models.worldMatrix = &placement;
        models.DrawModel();
        // The pointer refers to a local matrix and must be cleared before this method returns.
        models.worldMatrix = nullptr;
    }
    if (lights) lights->EnablePlateLight();
    if (device) device->SetRenderState(RenderState::SpecularEnable, 0);
}

void PlateCarousel::DrawScrollArrowUp() {
    DrawArrows(true);
}

void PlateCarousel::DrawScrollArrowDown() {
    DrawArrows(false);
}

void PlateCarousel::DrawArrows(bool up) {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    GraphicsDevice& graphics = Engine().graphics;
    SetBlendedPieceStates(*device, graphics, false);
    graphics.SetStreamSource(0, arrowQuad, kArrowStride);
    device->SetVertexFormat(Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1);
    graphics.SetLinearFilter();
    graphics.ApplyWorldMatrix();
    device->SetTexture(0, art_.arrows ? art_.arrows->texture : nullptr);

    const float bob = SinDegrees(bobAngle);
    const Matrix list = PlateListPose();
    for (const float x : {-12.0f, 13.0f}) {
        Matrix scale, place;
        // The negative height turns the same quad upside down for the upper arrows. Both pairs
        // move outwards together, the upper by up to 0.5 and the lower by 0.2.
        const Matrix placement =
            up ? Scale(scale, 4.0f, -4.0f, 1.0f) * Translate(place, x, 16.5f + 0.5f * bob, 1.0f)
               : Scale(scale, 4.0f, 4.0f, 1.0f) * Translate(place, x, -21.0f - 0.2f * bob, 1.0f);
        device->SetTransform(TransformType::World, placement * list);
        if (arrowQuad) graphics.DrawPrimitive(PrimitiveType::TriangleStrip, 0, 2);
    }
    device->SetRenderState(RenderState::Lighting, graphics.lighting ? 1 : 0);
}

}  // namespace bex
