/*
 * Draws the panel and runs its flips. Frame reads the pad only at rest, then draws the outgoing
 * picture and the current one, each squashed in height so that together they fill the panel. A
 * flip moves the index and the three picture pointers at once, and the clock fFlip only animates
 * the change that has already happened. Draw advances that clock, so it has to come after
 * DrawOutgoing for both to use the same moment.
 */
#include <algorithm>
#include <array>
#include <cstring>

#include "engine/EngineObjects.h"
#include "engine/device/QuadBatcher.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MatrixScratch.h"
#include "frontend/widgets/RosterPicturePanel.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint32_t kGrey = 0x00C8C8C8u;
// The clock steps of a flip.
constexpr float kSteps = 6.0f;

// DrawQuad copies sizeof the quad into a buffer made with kQuadBytes, so the two must agree.
static_assert(sizeof(QuadVertex) * 4 == RosterPicturePanel::kQuadBytes);

uint32_t Colour(float alpha) {
    // Clamped so that an alpha above 1 does not lose its high bits in the shift: 1.5 gives 255,
    // not 382.
    const float byte = std::clamp(alpha * 255.0f, 0.0f, 255.0f);
    return static_cast<uint32_t>(byte) << 24 | kGrey;
}

void Bind(const TextureEntry* picture) {
    if (RenderDevice* device = Shell().app.Device()) device->SetTexture(0, TextureOf(picture));
}

}  // namespace

void RosterPicturePanel::Frame(float x, float y, float z, float angleX, float angleY1,
                               float angleY2, float alpha, uint8_t pad) {
    fAlpha = alpha;
    RenderDevice* device = Shell().app.Device();
    if (device) device->SetRenderState(RenderState::Lighting, 0);
    if (fFlip == 0.0f) ReadInput(pad);
    // The flip has already shifted the pointers, so the picture being replaced is now the next one
    // after a backward flip and the previous one after a forward flip. At rest the binding has no
    // effect, as DrawOutgoing draws nothing.
    Bind(FlippingBackward() ? pNext : pPrevious);
    DrawOutgoing(x, y, z, angleX, angleY1, angleY2);
    Bind(pCurrent);
    Draw(x, y, z, angleX, angleY1, angleY2);
    if (device) device->SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
}

void RosterPicturePanel::ReadInput(uint8_t pad) {
    // The range check comes before the table is indexed, so a pad number past the last one simply
    // gives no input.
    if (pad >= MenuInput::kPads || bInput != 1) return;
    const int8_t direction = Frontend().menuInput.menuDirection[pad];
    if (direction == MenuInput::kDown) {
        FlipForward();
    } else if (direction == MenuInput::kUp) {
        FlipBackward();
    }
}

void RosterPicturePanel::FlipForward() {
    fFlip = kForwardStart;
    // Moved before the load, so bIndex + 1 below names the new far neighbour.
    bIndex = static_cast<uint8_t>((bIndex + 1) % bCount);
    // Only the picture leaving the window is released. The other two references move along with
    // their pointers, and one picture is loaded.
    Engine().textures.ReleaseTexture(pPrevious);
    pPrevious = pCurrent;
    pCurrent = pNext;
    pNext = LoadPicture(IdAt(bIndex + 1));
}

void RosterPicturePanel::FlipBackward() {
    fFlip = kBackwardStart;
    // bCount is added first so that index 0 goes to the last id without turning negative.
    bIndex = static_cast<uint8_t>((bIndex + bCount - 1) % bCount);
    Engine().textures.ReleaseTexture(pNext);
    pNext = pCurrent;
    pCurrent = pPrevious;
    pPrevious = LoadPicture(IdAt(bIndex - 1));
}

void RosterPicturePanel::Follow(int index) {
    const int target = ((index % bCount) + bCount) % bCount;
    if (target == bIndex) return;
    // Neighbours are found across the ends too: with 52 ids, going from 51 to 0 is a forward flip.
    // With two ids both neighbours are the same, and forward wins.
    if (target == (bIndex + 1) % bCount) {
        FlipForward();
    } else if (target == (bIndex + bCount - 1) % bCount) {
        FlipBackward();
    } else {
        // A jump stops any running flip, because the reloaded window no longer holds the picture
        // that was going out.
        fFlip = 0.0f;
        SetCurrent(target);
    }
}

void RosterPicturePanel::Draw(float x, float y, float z, float angleX, float angleY1,
                              float angleY2) {
    const float t = fFlip;
    const float delta = Shell().frame.delta;
    if (t == 0.0f) {
        DrawQuad(1.0f, x, y, z, angleX, angleY1, angleY2);
    } else if (!FlippingBackward()) {
        // The new picture grows down from the top edge. At clock 1 and height H it is H/6 high and
        // centred 5H/12 up, covering H/3 to H/2, while the outgoing one covers -H/2 to H/3, so
        // without a turn about x they meet exactly.
        DrawQuad(t / kSteps, x, y + (kForwardEnd - t) * fHeight / 12.0f, z, angleX, angleY1,
                 angleY2);
        // Stopping at 6 gives one frame at full size before rest, and keeps a long frame from
        // carrying the clock to 7, where it would count as a backward flip.
        fFlip = t >= kForwardEnd ? 0.0f : std::min(t + delta, kForwardEnd);
    } else {
        // The same movement mirrored: the new picture grows up from the bottom edge.
        DrawQuad((t - kSteps) / kSteps, x, y - (kBackwardEnd - t) * fHeight / 12.0f, z, angleX,
                 angleY1, angleY2);
        fFlip = t >= kBackwardEnd ? 0.0f : std::min(t + delta, kBackwardEnd);
    }
}

void RosterPicturePanel::DrawOutgoing(float x, float y, float z, float angleX, float angleY1,
                                      float angleY2) {
    const float t = fFlip;
    if (t == 0.0f) return;
    if (!FlippingBackward()) {
        // Shrinks as the current picture grows; the two scales add up to 1 at any clock, and at 6
        // this one is flat.
        DrawQuad((kSteps - t) / kSteps, x, y - t * fHeight / 12.0f, z, angleX, angleY1, angleY2);
    } else {
        DrawQuad((kBackwardEnd - t) / kSteps, x, y + (t - kSteps) * fHeight / 12.0f, z, angleX,
                 angleY1, angleY2);
    }
}

void RosterPicturePanel::DrawQuad(float scaleY, float x, float y, float z, float angleX,
                                  float angleY1, float angleY2) {
    GraphicsDevice& graphics = Engine().graphics;
    RenderDevice* device = Shell().app.Device();
    if (!device || !hQuad) return;
    const float w = fWidth / 2.0f;
    const float h = fHeight / 2.0f;
    const uint32_t colour = Colour(fAlpha);
    const std::array<QuadVertex, 4> quad{{
        {-w, h, 0, colour, 0, 0},
        {w, h, 0, colour, 1, 0},
        {-w, -h, 0, colour, 0, 1},
        {w, -h, 0, colour, 1, 1},
    }};
    void* data = nullptr;
    // Without a lock nothing is drawn, but Draw still moves the clock on, so a flip does not hang.
    if (!Succeeded(graphics.LockVertexBuffer(hQuad, 0, 0, &data, 0)) || !data) return;
    std::memcpy(data, quad.data(), sizeof quad);
    graphics.UnlockVertexBuffer(hQuad, true);

    graphics.SetLinearFilter();
    device->SetTextureStageState(0, TextureStageState::AlphaOp, StateValue(TextureOp::Modulate));
    device->SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
    device->SetTextureStageState(0, TextureStageState::AlphaArg2, TextureArg::kDiffuse);
    graphics.SetAlphaBlend();
    device->SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    device->SetVertexFormat(kVertexFormat);

    Matrix scale, turnX, turnY1, turnY2, place;
    // The scale comes first so that it squashes the picture along its own height before the turns,
    // and the translation last so that the place is not turned.
    device->SetTransform(TransformType::World, MatrixScratch::Scale(scale, 1.0f, scaleY, 1.0f) *
                                                   MatrixScratch::RotateX(turnX, angleX) *
                                                   MatrixScratch::RotateY(turnY1, angleY1) *
                                                   MatrixScratch::RotateY(turnY2, angleY2) *
                                                   MatrixScratch::Translate(place, x, y, z));
    graphics.SetStreamSource(0, hQuad, sizeof(QuadVertex));
    graphics.DrawPrimitive(PrimitiveType::TriangleStrip, 0, 2);
}

}  // namespace bex
