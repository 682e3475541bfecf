// The move preview's drawing pass: the wrestler, its partner and the preview ring over the
// whole screen behind the move menus, seen by the ring camera.
#include "common/MathConstants.h"
#include "editor/WrestlerEditor.h"
#include "editor/appearance/AppearanceCategory.h"
#include "editor/moves/preview/MovePreview.h"
#include "editor/moves/preview/ReflectionStage.h"
#include "editor/preview/PreviewWrestler.h"
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/MenuFrameStates.h"
#include "frontend/draw/PreviewWrestlerDraw.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kFieldOfView = 32.0f * kRadiansPerDegree;
constexpr float kAspect = 640.0f / 480.0f;
constexpr float kNear = 1.0f;
constexpr float kFar = 1000.0f;
// The pass runs from this time of the moves category until the editor's main clock passes
// kLastMainTime.
constexpr float kFirstMoveTime = 10.0f;
constexpr float kLastMainTime = 300.0f;
constexpr size_t kRingModel = WrestlerEditor::kModels - 1;
// The ring's mat lies this far below the wrestlers' feet.
constexpr float kRingDrop = 12.0f;
constexpr Vec3 kKeyLight{-30.0f, -30.0f, -30.0f};
constexpr Vec3 kFillLight{30.0f, -30.0f, -30.0f};

}  // namespace

// Poses first, then aims the camera at the posed bodies, then draws the wrestlers and the ring.
// The states opened by BeginPreviewWrestlerStates are closed at the very end, so a new return in
// between would leave them set for the menus.
void MovePreview::Draw() {
    const EditorClock& clock = editor.CategoryClock(EditorCategory::kMoves);
    RenderDevice* device = Shell().app.Device();
    // Outside its times the pass leaves the menus' camera and states alone.
    if (clock.now < kFirstMoveTime || editor.mainTimeline.now > kLastMainTime || !device) return;

    BeginPreviewWrestlerStates(*device, false);
    device->SetViewport(Camera::kFullScreen);
    device->SetTransform(TransformType::Projection,
                         Matrix::PerspectiveFovLH(kFieldOfView, kAspect, kNear, kFar));
    // PoseWrestler advances the motion clock that a paired partner reads, so it goes first; both
    // also refresh the bodyPoint the camera uses below.
    PoseWrestler();
    if (state.partnerShown) PosePartner();

    WrestlerSlots& wrestlers = Match().wrestlers;
    const WrestlerSlot& s = wrestlers.slots[PreviewWrestler::kPreviewSlot];
    const WrestlerSlot& partner = wrestlers.slots[PreviewWrestler::kPartnerSlot];
    float x = s.bodyPoint.x;
    float z = s.bodyPoint.z;
    // With a partner the camera aims midway between the two: bodies at z -5 and 5 give 0.
    if (state.partnerShown) {
        x = (x + partner.bodyPoint.x) * 0.5f;
        z = (z + partner.bodyPoint.z) * 0.5f;
    }
    RingCamera& camera = Frontend().moveRingCamera;
    // On the frame the pass begins, the view starts from the world origin with a reset camera,
    // whatever the body points say.
    if (clock.Crossed(kFirstMoveTime)) {
        x = 0.0f;
        z = 0.0f;
        camera.Reset();
    }
    // The mask keeps the pad index within 0 to 3, also for a negative controllingPad.
    camera.Steer(Shell().pads.Held(editor.controllingPad & 3), Shell().frame.delta);
    device->SetTransform(
        TransformType::View,
        Matrix::LookAtLH(camera.Eye(x, z), camera.LookAt(x, z), {0.0f, 1.0f, 0.0f}));

    ClearMenuDepth();
    {
        // Lives for this block alone, so its destructor puts the texture stage back before the
        // ring is drawn.
        ReflectionStage reflection(*device);
        DrawWrestlerModel();
        if (state.partnerShown) DrawPartnerModel();
    }
    DrawRing();
    EndPreviewWrestlerStates(*device);
}

void MovePreview::DrawWrestlerModel() {
    RenderDevice* device = Shell().app.Device();
    WrestlerSlot& s = Match().wrestlers.slots[PreviewWrestler::kPreviewSlot];
    if (!device || !s.InUse() || !s.status) return;
    editor.Appearance().UpdatePreviewAccessories();
    // The items come from consecutive requests starting at kPreviewAccessories. The copy sits
    // between UpdatePreviewAccessories() and the draw, so the model is drawn with the current
    // values.
    for (size_t k = 0; k < s.status->carriedItems.size(); ++k)
        s.status->carriedItems[k] = editor.requests[WrestlerEditor::kPreviewAccessories + k];
    DrawWrestlerInMenuLights(*device, PreviewWrestler::kPreviewSlot, kKeyLight, kFillLight);
    ChainMotions();
}

void MovePreview::DrawPartnerModel() {
    RenderDevice* device = Shell().app.Device();
    const WrestlerSlot& s = Match().wrestlers.slots[PreviewWrestler::kPartnerSlot];
    if (!device || !s.InUse() || !s.status) return;
    DrawWrestlerInMenuLights(*device, PreviewWrestler::kPartnerSlot, kKeyLight, kFillLight);
}

void MovePreview::DrawRing() {
    RenderDevice* device = Shell().app.Device();
    ModelData* ring = editor.models[kRingModel];
    if (!device || !ring) return;
    // Both states are read before they are changed and written back at the end, so the unlit,
    // opaque ring doesn't alter them for later drawing.
    const uint32_t lighting = device->GetRenderState(RenderState::Lighting);
    const uint32_t blending = device->GetRenderState(RenderState::AlphaBlendEnable);
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::AlphaBlendEnable, 0);
    const Placement& at = state.placements[kRingPlacement];
    // Row vectors apply the factors from left to right, so the ring is moved first and then turned
    // about the world's Y axis, which swings it around the origin. The corner place 30, 0, 30 at
    // -45 degrees therefore ends with its centre on an axis, about 42.4 units out and 12 down.
    const Matrix world = Matrix::Scaling(1.0f, 1.0f, 1.0f) *
                         Matrix::Translation(at.x, at.y - kRingDrop, at.z) *
                         Matrix::RotationY(at.facing * kRadiansPerDegree);
    ModelManager& manager = Engine().models;
    manager.model = ring;
    // Points at a local matrix, so it has to be null again before this function returns, or it
    // would dangle.
    manager.worldMatrix = &world;
    manager.DrawModel();
    manager.worldMatrix = nullptr;
    device->SetRenderState(RenderState::Lighting, lighting);
    device->SetRenderState(RenderState::AlphaBlendEnable, blending);
}

}  // namespace bex
