/*
 * Loads one superstar into a wrestler slot for the profile detail, then poses and draws it each
 * frame under a camera the pad can turn, tilt, raise and zoom. LoadPreview and UnloadPreview
 * bracket the life of the slot and of the pose motions. DrawPreview turns the profile clock and
 * the page move clock into a sideways offset, swaps the superstar halfway through a page move, and
 * passes the offset to PoseAndDrawPreview, which sets the camera and draws.
 */
#include <algorithm>
#include <cmath>

#include "common/MathConstants.h"
#include "engine/EngineObjects.h"
#include "engine/motion/MotionCache.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/PreviewWrestlerDraw.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/museum/MuseumScreen.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr int kPreviewSlot = 0;
constexpr uint8_t kPadController = 1;
constexpr char kPreviewScript[] = "FpuTemp.fpu";
// Superstar and texture quality are kept low while the preview draws.
constexpr uint32_t kQualityBits = 0x100 | 0x200 | 0x800 | 0x1000;
// 32 degrees in radians.
constexpr float kFieldOfView = 0.5585054f;
// Width over height of the 360 by 480 viewport in PoseAndDrawPreview; changing one without the
// other stretches the superstar.
constexpr float kAspect = 0.75f;
constexpr uint32_t kMuseumPreviewZoomIn = 0x80;
constexpr uint32_t kMuseumPreviewZoomOut = 0x100;
constexpr uint32_t kMuseumPreviewHeightHold = 0x800;
constexpr uint32_t kMuseumPreviewTurnHold = 0x1000;

// Keeps y and turns x and z in the same sense as the camera's yaw: (1, 0, 0) at 90 degrees becomes
// (0, 0, -1).
Vec3 TurnedAboutY(float x, float y, float z, float degrees) {
    const float a = degrees * kRadiansPerDegree;
    return {x * std::cos(a) + z * std::sin(a), y, z * std::cos(a) - x * std::sin(a)};
}

}  // namespace

void MuseumScreen::LoadPreview(uint8_t rosterId) {
    const CharacterHeader& header = Frontend().menu.Header(rosterId);
    previewRequest = WrestlerLoadRequest{};
    previewRequest.slot = kPreviewSlot;
    previewRequest.controller = kPadController;
    previewRequest.modelScale = 1.0f;
    previewRequest.start = {-10.0f, 12.0f, 10.0f};
    // The request borrows these name pointers from the roster header instead of holding text of
    // its own.
    previewRequest.displayName = header.displayName.data();
    previewRequest.skeletonName = header.skeleton.data();
    previewRequest.collisionName = header.collision.data();
    for (size_t m = 0; m < 3; ++m)
        previewRequest.modelNames[m] = header.models[m].data();
    previewRequest.scriptName = kPreviewScript;

    // The old motions go first, as the loop below overwrites their pointers and they could no
    // longer be released.
    ReleasePoseMotions();
    for (size_t k = 0; k < poseMotions.size(); ++k)
        poseMotions[k] = LoadFMO(kPoseMotions[k]);
    poseChoice = header.kind == 1 ? 1 : 0;

    WrestlerSlots& wrestlers = Match().wrestlers;
    // The request reaches LoadWrestler through this pointer, which is cleared afterwards so that
    // it does not linger on a member of this screen.
    wrestlers.pendingRequest = &previewRequest;
    wrestlers.LoadWrestler();
    wrestlers.pendingRequest = nullptr;
}

void MuseumScreen::UnloadPreview() {
    WrestlerSlots& wrestlers = Match().wrestlers;
    // The test lets this run with nothing loaded, as on a way out without a preview.
    if (wrestlers.slots[kPreviewSlot].InUse()) wrestlers.UnloadWrestler(kPreviewSlot);
    // The poses go with the superstar they were loaded for.
    ReleasePoseMotions();
    viewerYaw = viewerPitch = viewerHeight = 0.0f;
    viewerDistance = 40.0f;
}

void MuseumScreen::DrawPreview() {
    const float c = profileClock;
    float dx = 0.0f;
    float dz = 0.0f;
    // The offset shrinks as the detail opens: 25 at clock 75, close to 0 just before 100.
    if (c > 50.0f && c < 100.0f) {
        dx = 100.0f - c;
    } else if (c >= 100.0f && c <= 265.0f && !PageMoveAtRest()) {
        const int m = PageMoveStep();
        const float yaw = viewerYaw * kRadiansPerDegree;
        // The eye lies along (sin yaw, cos yaw) from the target, so (cos yaw, -sin yaw) slides
        // straight across the view however far it is turned. At step 4 the offset is 12.
        if (m < 10) {
            dx = 3.0f * static_cast<float>(m) * std::cos(yaw);
            dz = -3.0f * static_cast<float>(m) * std::sin(yaw);
        } else if (PreviousPageMoveStep() < 10) {
            // Runs when the step passes 10. StepProfile must already have moved page and slot,
            // because Entry() is read here. Unloading also zeroes the yaw, so the slide back in
            // can use plain x; 10 is where 20 - m starts.
            UnloadPreview();
            LoadPreview(FrontEndLists::MuseumOrder(Entry()));
            dx = 10.0f;
        } else {
            dx = 20.0f - static_cast<float>(m);
        }
    } else if (c >= 1000.0f && c < 1050.0f) {
        const float yaw = viewerYaw * kRadiansPerDegree;
        dx = (c - 1000.0f) * std::cos(yaw);
        dz = -(c - 1000.0f) * std::sin(yaw);
    }

    // The exact comparison works because RunProfiles assigns 100 itself when it catches the clock.
    if (c == 100.0f) {
        const uint32_t held = Shell().pads.Held(activePad & 3);
        const float delta = Shell().frame.delta;
        // Zoom goes by ratio: from 40, a held frame gives 38 inwards or 42 outwards.
        if (held & kMuseumPreviewZoomIn) viewerDistance = std::max(20.0f, viewerDistance * 0.95f);
        if (held & kMuseumPreviewZoomOut) viewerDistance = std::min(100.0f, viewerDistance * 1.05f);
        // Bits 0x02 and 0x04 move the height under this hold and the pitch under the other;
        // holding both changes both.
        if (held & kMuseumPreviewHeightHold) {
            if (held & 0x02) viewerHeight -= 0.2f * delta;
            if (held & 0x04) viewerHeight += 0.2f * delta;
            viewerHeight = std::clamp(viewerHeight, -5.0f, 5.0f);
        }
        if (held & kMuseumPreviewTurnHold) {
            if (held & 0x08) viewerYaw -= 2.0f * delta;
            if (held & 0x10) viewerYaw += 2.0f * delta;
            // Adding 360 first keeps the angle from going negative: -2 becomes 358.
            viewerYaw = std::fmod(viewerYaw + 360.0f, 360.0f);
            if (held & 0x02) viewerPitch -= 2.0f * delta;
            if (held & 0x04) viewerPitch += 2.0f * delta;
            // Stopping short of 90 degrees keeps the line of sight off the up vector, where
            // LookAtLH has no defined sideways axis.
            viewerPitch = std::clamp(viewerPitch, -75.0f, 85.0f);
        }
    }

    uint32_t& options = Shell().app.flags.gameOptions;
    // Remembers which of the bits were set, so that a bit already off is not switched on
    // afterwards. Restoring out here also covers the early return in PoseAndDrawPreview.
    const uint32_t kept = options & kQualityBits;
    options &= ~kQualityBits;
    PoseAndDrawPreview(dx, dz);
    options |= kept;
}

// The superstar stays in place; dx and dz shift the camera's target and eye together. Without a
// live slot or a device nothing is drawn.
void MuseumScreen::PoseAndDrawPreview(float dx, float dz) {
    WrestlerSlots& wrestlers = Match().wrestlers;
    WrestlerSlot* s = wrestlers.Live(kPreviewSlot);
    RenderDevice* device = Shell().app.Device();
    if (!s || !device) return;
    EngineObjects& engine = Engine();

    BeginPreviewWrestlerStates(*device);
    device->SetRenderState(RenderState::LocalViewer, 0);
    device->SetRenderState(RenderState::NormalizeNormals, 0);

    Viewport view = engine.camera.mainViewport;
    view.x += 250;
    view.width = 360;
    view.height = 480;
    device->SetViewport(view);
    device->SetTransform(TransformType::Projection,
                         Matrix::PerspectiveFovLH(kFieldOfView, kAspect, 1.0f, 1000.0f));

    // The pose: the chosen motion at its time, the slot standing at (0, 0, -50) facing ahead.
    WrestlerStatus& status = *s->status;
    status.pose.motion = poseMotions[poseChoice];
    status.pose.motionTime += Shell().frame.delta;
    s->position = {0.0f, 0.0f, -50.0f};
    // The sine and cosine are stored beside the angle and must be set with it.
    s->facing = 0.0f;
    s->facingSin = 0.0f;
    s->facingCos = 1.0f;
    wrestlers.UpdateBlend(kPreviewSlot, 0.0f);
    wrestlers.PoseWrestler(kPreviewSlot);
    ModelManager& models = engine.models;
    // The model manager is pointed at this slot before its three steps run, and the camera below
    // reads the body point after them.
    models.spheres = s->spheres;
    models.pose = &status.pose;
    models.limbPoints = {&s->position, &s->bodyPoint, &s->leftFootPoint, &s->rightFootPoint,
                         &s->handPoint};
    models.BuildPoseWorld();
    models.TransformSpheres();
    models.StoreLimbPoints();

    const float yaw = viewerYaw * kRadiansPerDegree;
    const float pitch = viewerPitch * kRadiansPerDegree;
    // The target follows the body point in x and z but takes its height from the slot's position,
    // so the motion does not make the view bob.
    const Vec3 target{s->bodyPoint.x + dx, s->position.y + viewerHeight + 10.0f,
                      s->bodyPoint.z + dz};
    const Vec3 eye{target.x + viewerDistance * std::sin(yaw) * std::cos(pitch),
                   target.y + viewerDistance * std::sin(pitch),
                   target.z + viewerDistance * std::cos(yaw) * std::cos(pitch)};
    device->SetTransform(TransformType::View, Matrix::LookAtLH(eye, target, {0.0f, 1.0f, 0.0f}));

    // Turning both vectors by the yaw keeps the light fixed to the viewer, not to the superstar.
    DrawLitPreviewWrestler(*device, kPreviewSlot, TurnedAboutY(20.0f, -20.0f, -30.0f, viewerYaw),
                           TurnedAboutY(-20.0f, -20.0f, -30.0f, viewerYaw));
}

}  // namespace bex
