/*
 * Moves the camera record one step toward the view its mode asks for. Step picks the mode's
 * function by the record's type; most of these ease the eye and target toward goals worked out
 * from the watched wrestlers, while a few set them outright. The field of view is kept in the
 * graphics device, not in the record, so a mode that does not set it inherits the value the last
 * mode left. Easing is per call and takes no account of frame time, whereas orbit angles advance
 * by the frame delta.
 */
#include <algorithm>
#include <cmath>

#include "common/MathConstants.h"
#include "engine/EngineObjects.h"
#include "match/camera/MatchCamera.h"
#include "match/camera/WatchedSlot.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr float kOrbitStep = 0.01308997f;       // 0.75 degrees
constexpr float kWideOrbitStep = 0.008726646f;  // 0.5 degrees
constexpr float kFarFalloff = 0.001369863f;     // 1 / 730

// v becomes v x k + goal x (1 - k).
void Ease(float& v, float k, float goal) {
    // With k at 0.9 a tenth of the remaining gap closes on each call, so extra calls in one tick
    // bring the view in faster.
    v = v * k + goal * (1.0f - k);
}

void Ease(Vec3& v, float k, const Vec3& goal) {
    Ease(v.x, k, goal.x);
    Ease(v.y, k, goal.y);
    Ease(v.z, k, goal.z);
}

// 1 when the wrestlers are close, falling to 0 as they part.
float Closeness(float d) {
    // Distance 20 gives 1, 93 gives about 0.19 and 750 gives 0. Callers clamp the distance first:
    // past 750 the base turns negative and the even power would make the result rise again.
    return std::pow(1.0f - (d - 20.0f) * kFarFalloff, 16.0f);
}

float Sq(float v) {
    return v * v;
}

// The spread of two points the way the wide modes weigh it: height counts most.
float Spread(const Vec3& a, const Vec3& b) {
    // A gap of 10 counts as 40 in height, 20 in x and 10 in z.
    return std::sqrt(Sq(2.0f * (a.x - b.x)) + Sq(4.0f * (a.y - b.y)) + Sq(a.z - b.z));
}

// A quotient that would not be a finite number (a zero divisor) is refused.
bool Quotient(float numerator, float divisor, float& out) {
    // Use out only when this returns true: a zero divisor leaves it untouched, but an overflowing
    // quotient has already been written to it.
    if (divisor == 0.0f) return false;
    out = numerator / divisor;
    return std::isfinite(out);
}

void SetFov(float fov) {
    GraphicsDevice& graphics = Engine().graphics;
    graphics.fieldOfView = fov;
    graphics.SetProjection();
}

float Fov() {
    return Engine().graphics.fieldOfView;
}

float OrbitTurn(const CameraRecord& view, float step) {
    const float turn = Shell().frame.delta * step;
    return view.direction != 0 ? turn : -turn;
}

Vec3 MeanOfPair(const WrestlerSlot& a, const WrestlerSlot& b) {
    return (a.bodyPoint + a.headPoint + b.bodyPoint + b.headPoint) * 0.25f;
}

void SideView(CameraRecord& view) {
    const WrestlerSlot* a = WatchedSlot(view.slotA);
    const WrestlerSlot* b = WatchedSlot(view.slotB);
    if (!a || !b) return;
    const Vec3& pa = a->bodyPoint;
    const Vec3& pb = b->bodyPoint;
    const float dz = pa.z - pb.z;
    // The target leans toward the wrestler with the smaller z, who is nearer the eye: with a 200
    // deeper than b, w is 0.6 and b's x gets the larger share.
    const float w = 0.5f + dz * 0.0005f;
    const float tx = w * pb.x + (1.0f - w) * pa.x;
    const float tz = (pa.z + pb.z) / 2.0f - std::fabs(dz) * 0.1f;
    const float my = (pa.y + pb.y) / 2.0f;
    Ease(view.target.x, 0.9f, tx);
    Ease(view.target.z, 0.9f, tz);
    Ease(view.target.y, 0.95f, my);

    // The eye's offset grows with distance but its proportions change: at 20 the goal is 32 back
    // and 16 up, at 750 it is 600 back and 150 up. The limits on the eye act after easing, so the
    // next step starts from the limited value.
    const float d = std::clamp(Spread(pa, pb), 20.0f, 750.0f);
    const float f = Closeness(d);
    Ease(view.eye.x, 0.99f, tx);
    view.eye.x = std::clamp(view.eye.x, -40.0f, 40.0f);
    Ease(view.eye.z, 0.95f, tz - (1.6f * f + 0.8f * (1.0f - f)) * d);
    Ease(view.eye.y, 0.99f, my + (0.8f * f + 0.2f * (1.0f - f)) * d);
    view.eye.y = std::max(view.eye.y, 25.0f);
}

void GroupView(CameraRecord& view) {
    bool any = false;
    Vec3 lo;
    Vec3 hi;
    for (const WrestlerSlot& slot : Match().wrestlers.slots) {
        if (!slot.InUse() || slot.waitingOutside != 0 || slot.cpuOut != 0) continue;
        const Vec3& p = slot.bodyPoint;
        // The first counted wrestler sets both corners, so the box spans only real positions and
        // is not stretched to some starting value.
        if (!any) {
            lo = hi = p;
            any = true;
            continue;
        }
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }

    const float cx = lo.x + (hi.x - lo.x) / 2.0f;
    const float my = (lo.y + hi.y) / 2.0f;
    const float q = (hi.z - lo.z) * 0.0028571428f;
    const float cz = (hi.z + lo.z) / 2.0f - std::fabs(lo.z - hi.z) * 0.2f;
    // The factor on cx comes to 1 - 0.004375 x width x q, which draws the target toward x 0 as the
    // group spreads. A box 160 wide and 175 deep has q 0.5 and keeps 0.65 of cx.
    Ease(view.target.x, 0.9f, ((1.0f - q) + (1.0f - (hi.x - lo.x) * 0.00625f * 0.7f) * q) * cx);
    Ease(view.target.z, 0.9f, cz);
    Ease(view.target.y, 0.95f, my);

    const float d = std::clamp(Spread(lo, hi), 25.0f, 450.0f);
    const float f = Closeness(d);
    Ease(view.eye.x, 0.99f, 1.1f * cx);
    Ease(view.eye.z, 0.95f, cz - (1.4f * f + 0.8f * (1.0f - f)) * 1.15f * d);
    view.eye.z = std::max(view.eye.z, -320.0f);
    Ease(view.eye.y, 0.99f, my + (0.9f * f + 0.3f * (1.0f - f)) * 1.15f * d);
    view.eye.y = std::clamp(view.eye.y, 25.0f, 110.0f);
    // Settles at 25 degrees, since 2.5 is a tenth of that.
    SetFov(Fov() * 0.9f + 2.5f);
}

void OrbitHead(CameraRecord& view) {
    const WrestlerSlot* a = WatchedSlot(view.slotA);
    if (!a) return;
    const Vec3& head = a->headPoint;
    Ease(view.target, 0.99f, head);
    // The goal lies on a circle of radius 100 around the head. The eye closes in faster than the
    // target, and the field of view settles at 15 degrees.
    Ease(view.eye, 0.95f,
         {head.x + 100.0f * std::sin(view.angle), head.y + 10.0f,
          head.z + 100.0f * std::cos(view.angle)});
    SetFov(Fov() * 0.99f + 0.15f);
    view.angle += OrbitTurn(view, kOrbitStep);
}

void WideOrbit(CameraRecord& view) {
    // Each line is an ease with its goal folded into the constant: the eye heads for (360 sin, 90,
    // 400 cos), the target for (0, 12, -400 cos) and the field of view for 30.
    view.target.x = view.target.x * 0.999f;
    view.target.y = view.target.y * 0.999f + 0.012f;
    view.target.z = view.target.z * 0.999f - 0.4f * std::cos(view.angle);
    view.eye.x = view.eye.x * 0.99f + 3.6f * std::sin(view.angle);
    view.eye.y = view.eye.y * 0.99f + 0.9f;
    view.eye.z = view.eye.z * 0.99f + 4.0f * std::cos(view.angle);
    SetFov(Fov() * 0.99f + 0.3f);
    view.angle += OrbitTurn(view, kWideOrbitStep);
}

void FixedZoom(CameraRecord& view) {
    const WrestlerSlot* a = WatchedSlot(view.slotA);
    const WrestlerSlot* b = WatchedSlot(view.slotB);
    if (!a || !b) return;
    Ease(view.target, 0.95f, MeanOfPair(*a, *b));
    float zoom = 0.0f;
    // With the target on the eye there is no distance to zoom by: the fov holds.
    if (Quotient(1200.0f * a->modelScale * b->modelScale, Length(view.eye - view.target), zoom)) {
        // The eye is not moved in this mode, so distance is answered by zoom alone: at 100 units
        // and model scales of 1 the goal is 12 degrees. view.angle is the lower limit here, and 90
        // wins over it.
        const float fov = Fov() * 0.9f + 0.1f * zoom;
        SetFov(std::min(std::max(fov, view.angle), 90.0f));
    }
    view.angle += OrbitTurn(view, kOrbitStep);
}

// The inter-scene views: the attacker P and the victim V, mirrored by the direction byte.
void InterScene(CameraRecord& view, bool close) {
    const InterSceneRecord& brawl = Match().wrestlers.interScene;
    const WrestlerSlot* attacker = WatchedSlot(brawl.attackerSlot);
    const WrestlerSlot* victim = WatchedSlot(brawl.entrantSlot);
    if (!attacker || !victim) return;
    const Vec3& p = attacker->bodyPoint;
    const Vec3& v = victim->bodyPoint;
    const float s = view.direction != 0 ? -1.0f : 1.0f;
    Ease(view.target.x, 0.9f, s * p.x);
    Ease(view.target.y, 0.9f, p.y + 0.75f);
    Ease(view.target.z, 0.7f, close ? p.z + 5.0f : p.z - 5.0f);

    float r = 0.0f;
    if (!close) {
        Ease(view.eye.x, 0.95f, -80.0f * s);
        Ease(view.eye.y, 0.95f, p.y + 15.0f);
        Ease(view.eye.z, 0.9f, std::min(v.z + (p.z - v.z) * 1.5f, 240.0f));
        // A victim on the far line (z 320) gives no ratio: the fov holds.
        if (!Quotient(320.0f - p.z, 320.0f - v.z, r)) return;
        // The view is widest at r 0.5. An attacker at z 200 and a victim at z 80 give 120 / 240,
        // so 20 degrees; level wrestlers give r 1 and 10, raised to 12.
        SetFov(std::clamp(r < 0.5f ? 20.0f * r + 10.0f : 20.0f * (1.0f - r) + 10.0f, 12.0f, 25.0f));
        return;
    }
    Ease(view.eye.x, 0.95f, -100.0f * s);
    // A victim at z 0 gives no ratio: the eye's height and depth and the fov hold.
    if (!Quotient(v.z - p.z, v.z, r)) return;
    // With the attacker at z 100 and the victim at z 200, r is 0.5: the eye's goal is 20 above the
    // attacker at depth 60, and the field of view is 30.
    Ease(view.eye.y, 0.95f, p.y + 10.0f + 20.0f * r);
    Ease(view.eye.z, 0.9f, std::max(p.z - 80.0f * r, 60.0f));
    SetFov(std::clamp(r < 0.5f ? 40.0f * r + 10.0f : 40.0f * (1.0f - r) + 10.0f, 10.0f, 30.0f));
}

void CloseUp(CameraRecord& view) {
    const WrestlerSlot* a = WatchedSlot(view.slotA);
    if (!a) return;
    view.target = a->headPoint;
    view.eye.y = 40.0f;
    view.eye.z = 180.0f;
    // The eye slides inward by 1 per step and stops 10 short of the centre on its own side; an x
    // of exactly 0 goes to 10.
    view.eye.x = view.eye.x < 0.0f ? std::min(view.eye.x + 1.0f, -10.0f)
                                   : std::max(view.eye.x - 1.0f, 10.0f);
    SetFov(Fov() * 0.88f + 0.12f * 3.0f * a->modelScale);
}

void StageView(CameraRecord& view) {
    view.eye = {0.0f, 30.0f, -100.0f};
    view.target = {0.0f, 45.0f, 260.0f};
    SetFov(12.0f);
}

void FreeCamera(CameraRecord& view) {
    GraphicsDevice& graphics = Engine().graphics;
    Camera& camera = Engine().camera;
    const PadState& pads = Shell().pads;
    const PadRecord& pad = pads.Pad(0);
    // The camera calls work between this copy and the one back at the end. Without the copy back,
    // ApplyView would overwrite the movement with the old record.
    graphics.eye = view.eye;
    graphics.target = view.target;
    graphics.up = view.up;
    camera.step = {-0.015f * pad.stickY, 0.015f * pad.stickX, 0.0f};
    camera.Rotate();
    const uint32_t held = pads.Held(0);
    const float rise = (held & PadBit::kButton7) ? -0.5f : (held & PadBit::kButton6) ? 0.5f : 0.0f;
    // The same step field held the rotation, so it may be refilled only after Rotate has used it.
    camera.step = {0.75f * pad.stick2X, rise, 0.75f * pad.stick2Y};
    camera.MoveLocal();
    view.eye = graphics.eye;
    view.target = graphics.target;
    view.up = graphics.up;
}

void Chase(CameraRecord& view) {
    const WrestlerSlot* a = WatchedSlot(view.slotA);
    if (!a) return;
    Ease(view.target, 0.95f, a->bodyPoint);
    // The quarter turn puts the eye 40 behind along the facing: at facing 0 that is 40 lower in z.
    // It is measured from the target just eased, so the eye follows the smoothed point.
    const float angle = a->facing + kPi / 2.0f;
    Ease(view.eye.x, 0.95f, view.target.x - 40.0f * std::cos(angle));
    Ease(view.eye.z, 0.95f, view.target.z - 40.0f * std::sin(angle));
    Ease(view.eye.y, 0.95f, view.target.y + 10.0f);
}

}  // namespace

// A type without a case leaves the record and the field of view as they are.
void MatchCamera::Step() {
    switch (record.type) {
        case CameraMode::kSideView:
            SideView(record);
            break;
        case CameraMode::kGroupView:
            GroupView(record);
            break;
        case CameraMode::kOrbitHead:
            OrbitHead(record);
            break;
        case CameraMode::kWideOrbit:
            WideOrbit(record);
            break;
        case CameraMode::kFixedZoom:
            FixedZoom(record);
            break;
        case CameraMode::kInterScene:
            InterScene(record, false);
            break;
        case CameraMode::kInterSceneClose:
            InterScene(record, true);
            break;
        case CameraMode::kCloseUp:
            CloseUp(record);
            break;
        case CameraMode::kStageView:
            StageView(record);
            break;
        case CameraMode::kFreeCamera:
            FreeCamera(record);
            break;
        case CameraMode::kChase:
            Chase(record);
            break;
        default:
            break;
    }
}

}  // namespace bex
