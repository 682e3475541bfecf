// The preview wrestler standing in its pose on the right of the screen, turned by the player.
#include <algorithm>
#include <cmath>

#include "common/MathConstants.h"
#include "editor/WrestlerEditor.h"
#include "editor/appearance/AppearanceCategory.h"
#include "editor/entrance/EntranceCategory.h"
#include "editor/preview/PreviewWrestler.h"
#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/PreviewWrestlerDraw.h"
#include "frontend/menu/MenuLights.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// The wrestler gets a viewport of his own, 440 by 480, shifted 200 from the main one's left edge.
// Each draw poses the slot first, then places the camera on the body point that came out of the
// pose, and last draws with lights turned along with the camera. The slide moves the camera's
// target and not the wrestler, so his position stays fixed.
constexpr uint32_t kViewLeft = 200;
constexpr uint32_t kViewWidth = 440;
constexpr uint32_t kViewHeight = 480;
constexpr float kFieldOfView = 32.0f * kRadiansPerDegree;
constexpr float kNear = 1.0f;
constexpr float kFar = 1000.0f;
constexpr float kBlendTime = 10.0f;
constexpr float kTargetHeight = 10.0f;
constexpr Vec3 kStandingPlace{0.0f, 0.0f, -50.0f};
constexpr Vec3 kKeyLight{20.0f, -20.0f, -30.0f};
constexpr Vec3 kFillLight{-20.0f, -20.0f, -30.0f};
// The slide: in from the side below this, at rest on it, away along the view above it.
constexpr float kSlideRest = 30.0f;
constexpr float kSlideEnd = 60.0f;

}  // namespace

Vec3 PreviewWrestler::SlideOffset() {
    const float v = slide;
    // On the way in the camera is reset at each call, so turning by the player has no lasting
    // effect until the slide rests. At 10 the offset is 20 along x, and it shrinks to nothing at
    // 30.
    if (v > 0.0f && v < kSlideRest) {
        camera.Reset();
        return {kSlideRest - v, 0.0f, 0.0f};
    }
    if (v == kSlideRest || v >= kSlideEnd) return {};
    const float yaw = camera.yaw * kRadiansPerDegree;
    // The offset is turned by the camera's yaw so that the exit looks the same from any side: at
    // 45 it is 15 along x for yaw 0, and -15 along z for yaw 90.
    return {(v - kSlideRest) * std::cos(yaw), 0.0f, -(v - kSlideRest) * std::sin(yaw)};
}

void PreviewWrestler::Draw() {
    WrestlerSlots& wrestlers = Match().wrestlers;
    RenderDevice* device = Shell().app.Device();
    if (!Loaded() || !device) return;
    WrestlerSlot& s = wrestlers.slots[kPreviewSlot];
    EngineObjects& engine = Engine();

    BeginPreviewWrestlerStates(*device);
    // This is a copy, so the shift and the new size don't alter the engine's main viewport.
    Viewport view = engine.camera.mainViewport;
    view.x += kViewLeft;
    view.width = kViewWidth;
    view.height = kViewHeight;
    device->SetViewport(view);
    device->SetTransform(
        TransformType::Projection,
        Matrix::PerspectiveFovLH(kFieldOfView, static_cast<float>(kViewWidth) / kViewHeight, kNear,
                                 kFar));

    // This has to run before the camera is steered and read below, because it may reset the
    // camera.
    const Vec3 slide = SlideOffset();

    WrestlerStatus& status = *s.status;
    s.position = kStandingPlace;
    s.facing = 0.0f;
    s.facingSin = 0.0f;
    s.facingCos = 1.0f;
    // The motion advances by one per draw, while the camera further down is steered by the frame's
    // delta.
    status.pose.motionTime += 1.0f;
    status.pose.motion = editor.Entrances().PreviewPoseMotion();
    wrestlers.UpdateBlend(kPreviewSlot, kBlendTime);
    wrestlers.PoseWrestler(kPreviewSlot);
    editor.Appearance().UpdatePreviewAccessories();
    // The items are copied after UpdatePreviewAccessories has run, so the slot carries this
    // frame's requests.
    for (size_t k = 0; k < status.carriedItems.size(); ++k)
        status.carriedItems[k] = editor.requests[WrestlerEditor::kPreviewAccessories + k];
    ApplyScales(s.bodyScales);
    Match().bodyScaler.Apply(s.bodyScales);
    ModelManager& models = engine.models;
    // The model manager is pointed at this slot's data before the pose is built. The limb points
    // are passed by address, so storing them writes into the slot, and the camera target below
    // reads bodyPoint from there.
    models.spheres = s.spheres;
    models.pose = &status.pose;
    models.limbPoints = {&s.position, &s.bodyPoint, &s.leftFootPoint, &s.rightFootPoint,
                         &s.handPoint};
    models.BuildPoseWorld();
    models.TransformSpheres();
    models.StoreLimbPoints();

    camera.Steer(Shell().pads.Held(editor.controllingPad & 3), Shell().frame.delta);
    // The height comes from the fixed standing position and not from the body point, so a body
    // that rises and sinks in its motion doesn't make the view bob.
    const Vec3 target{s.bodyPoint.x + slide.x, s.position.y + camera.height + kTargetHeight,
                      s.bodyPoint.z + slide.z};
    device->SetTransform(TransformType::View,
                         Matrix::LookAtLH(camera.Eye(target), target, {0.0f, 1.0f, 0.0f}));

    DrawLitPreviewWrestler(*device, kPreviewSlot, camera.Turned(kKeyLight),
                           camera.Turned(kFillLight));
}

}  // namespace bex
