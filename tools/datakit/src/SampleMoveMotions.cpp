#include "SampleMoveMotions.h"

#include <cstdint>
#include <functional>
#include <map>

#include "KeyframeMotion.h"

namespace datakit {

namespace {

// The sample skeleton's bones that the moves turn.
constexpr char kRoot[] = "sub_body";
constexpr char kChest[] = "j_chest";
constexpr char kNeck[] = "j_neck";
constexpr char kUpperArmL[] = "j_u_arm_l";
constexpr char kUpperArmR[] = "j_u_arm_r";
constexpr char kForearmL[] = "j_f_arm_l";
constexpr char kForearmR[] = "j_f_arm_r";
constexpr char kThighL[] = "j_thigh_l";
constexpr char kThighR[] = "j_thigh_r";
constexpr char kShinL[] = "j_leg_l";
constexpr char kShinR[] = "j_leg_r";

// Lying, the root (the hips) rests this high: half the body's depth above the mat.
constexpr float kLyingRoot = 1.6f;
// Kneeling, the root is a thigh's length above the mat.
constexpr float kKneelingRoot = 5.0f;

using P = KeyPose;

P Stand() {
    return {};
}

// Turns about X (+ bends forward), Y (+ turns the front toward the body's left... its +x side)
// and Z (+ lifts the +x side). An arm held straight out in front at shoulder height.
P& ArmForwardR(P& p, float down = 0.0f) {
    return p.Turn(kUpperArmR, 0, -90, -down);
}
P& ArmForwardL(P& p, float down = 0.0f) {
    return p.Turn(kUpperArmL, 0, 90, down);
}

P Guard() {
    P p;
    p.Turn(kUpperArmR, 0, -40, -35).Turn(kForearmR, 0, -80, 0);
    p.Turn(kUpperArmL, 0, 40, 35).Turn(kForearmL, 0, 80, 0);
    return p;
}

P ArmsDown(P p) {
    p.Turn(kUpperArmR, 0, 0, -75).Turn(kUpperArmL, 0, 0, 75);
    return p;
}

// Face up, the head behind the standing place and the feet in front of it.
P Lie(float x = 0.0f, float z = 0.0f) {
    P p = ArmsDown(P{});
    p.Turn(kRoot, -90, 0, 0).Root(x, kLyingRoot, z);
    return p;
}

// Face down, the head in front.
P LieFaceDown(float x = 0.0f, float z = 0.0f) {
    P p = ArmsDown(P{});
    p.Turn(kRoot, 90, 0, 0).Root(x, kLyingRoot, z);
    return p;
}

// On the left knee's foot and the right knee.
P Kneel(float x = 0.0f, float z = 0.0f) {
    P p = Guard();
    p.Turn(kThighL, -90, 0, 0).Turn(kShinL, 90, 0, 0);
    p.Turn(kThighR, 0, 0, 0).Turn(kShinR, 90, 0, 0);
    p.Root(x, kKneelingRoot, z);
    return p;
}

P Crouch(float x = 0.0f, float z = 0.0f) {
    P p = Guard();
    p.Turn(kThighL, -45, 0, 0).Turn(kShinL, 80, 0, 0);
    p.Turn(kThighR, -45, 0, 0).Turn(kShinR, 80, 0, 0);
    p.Turn(kChest, 25, 0, 0).Root(x, 7.8f, z);
    return p;
}

P Sit(float x = 0.0f, float z = 0.0f) {
    P p = ArmsDown(P{});
    p.Turn(kThighL, -85, 0, 0).Turn(kThighR, -85, 0, 0);
    p.Turn(kChest, 15, 0, 0).Root(x, 2.2f, z);
    return p;
}

FmoMotion Make(uint16_t length, std::vector<Keyframe> keys) {
    return KeyframeMotion(length, keys);
}

// Strikes: wind-up by frame 3, the reach held over the live window (frames 5 to 8), recovered
// by the end.
FmoMotion Jab() {
    P wind = Guard();
    wind.Turn(kUpperArmR, 0, 20, -40).Turn(kForearmR, 0, -120, 0).Turn(kChest, 0, 20, 0);
    P reach = Guard();
    ArmForwardR(reach).Turn(kForearmR, 0, 0, 0).Turn(kChest, 10, -25, 0).Root(0, 9.8f, 0.8f);
    return Make(24,
                {{0, Stand()}, {3, wind}, {6, reach}, {9, reach}, {18, Guard()}, {24, Stand()}});
}

FmoMotion Uppercut() {
    P wind = Guard();
    wind.Turn(kUpperArmR, 0, -70, -70).Turn(kForearmR, 0, 0, 60).Turn(kChest, 20, 15, 0);
    wind.Root(0, 8.8f, 0);
    P reach = Guard();
    reach.Turn(kUpperArmR, 0, -80, 60).Turn(kForearmR, 0, 0, 20).Turn(kChest, -12, -20, 0);
    reach.Root(0, 10.6f, 0.6f);
    return Make(28,
                {{0, Stand()}, {3, wind}, {7, reach}, {10, reach}, {20, Guard()}, {28, Stand()}});
}

FmoMotion LowKick() {
    P wind = Guard();
    wind.Turn(kThighR, 25, 0, 0).Turn(kShinR, 70, 0, 0).Turn(kChest, 10, 0, 0);
    P reach = Guard();
    reach.Turn(kThighR, -80, 0, 0).Turn(kChest, -20, 0, 0).Root(0, 9.6f, -0.6f);
    return Make(28,
                {{0, Stand()}, {3, wind}, {6, reach}, {10, reach}, {20, Guard()}, {28, Stand()}});
}

// A turning blow of the right arm (sign 1) or the left (-1).
FmoMotion Hook(float sign) {
    const char* upper = sign > 0 ? kUpperArmR : kUpperArmL;
    const char* fore = sign > 0 ? kForearmR : kForearmL;
    P wind = Guard();
    wind.Turn(upper, 0, 25 * sign, 0).Turn(fore, 0, 0, 0).Turn(kChest, 0, 35 * sign, 0);
    P reach = Guard();
    reach.Turn(upper, 0, -55 * sign, 0).Turn(fore, 0, -35 * sign, 0).Turn(kChest, 5, -40 * sign, 0);
    reach.Root(0, 9.8f, 0.6f);
    return Make(30,
                {{0, Stand()}, {3, wind}, {7, reach}, {10, reach}, {22, Guard()}, {30, Stand()}});
}

// The running strike: the arm out to the side swept through the opponent at a lean.
FmoMotion Lariat() {
    P wind;
    wind.Turn(kChest, 20, 25, 0).Turn(kUpperArmR, 0, 20, 5).Root(0, 9.5f, 2);
    P reach;
    reach.Turn(kChest, 15, -35, 0).Turn(kUpperArmR, 0, -30, 5).Root(0, 9.7f, 5);
    P follow;
    follow.Turn(kChest, 5, -60, 0).Turn(kUpperArmR, 0, -70, 0).Root(0, 10, 8);
    return Make(36, {{0, Stand()},
                     {3, wind},
                     {7, reach},
                     {10, reach},
                     {22, follow},
                     {36, Stand().Root(0, 10, 9)}});
}

// On a lying opponent in front: down to a knee and a blow down at him.
FmoMotion GroundPunch() {
    P wind = Kneel(0, 2);
    wind.Turn(kChest, 20, 25, 0).Turn(kUpperArmR, 0, 30, 40);
    P reach = Kneel(0, 3);
    ArmForwardR(reach, 60).Turn(kChest, 70, -15, 0);
    return Make(40, {{0, Stand()},
                     {3, wind},
                     {7, reach},
                     {12, reach},
                     {24, Kneel(0, 2)},
                     {34, Crouch(0, 2)},
                     {40, Stand().Root(0, 10, 2)}});
}

// A hop and a fall with the elbow across a lying opponent in front, then up again.
FmoMotion ElbowDrop() {
    P hop = Crouch(0, 1);
    hop.Root(0, 12, 2);
    P land = LieFaceDown(0, 5);
    land.Root(0, 4.2f, 5).Turn(kUpperArmR, 0, -90, -40).Turn(kForearmR, 0, -90, 0);
    return Make(48, {{0, Stand()},
                     {3, hop},
                     {7, land},
                     {14, land},
                     {26, Kneel(0, 4)},
                     {38, Crouch(0, 4)},
                     {48, Stand().Root(0, 10, 4)}});
}

// Off the corner top or the apron: a leap forward to the mat and up again.
FmoMotion Dive() {
    P leap = Stand();
    leap.Turn(kRoot, 60, 0, 0).Turn(kUpperArmR, 0, 0, 40).Turn(kUpperArmL, 0, 0, -40);
    leap.Root(0, 13, 5);
    return Make(50, {{0, Crouch()},
                     {6, leap},
                     {14, LieFaceDown(0, 10)},
                     {24, LieFaceDown(0, 10)},
                     {38, Kneel(0, 10)},
                     {50, Stand().Root(0, 10, 10)}});
}

// Arms out to take hold of the opponent.
FmoMotion Reach() {
    P reach;
    ArmForwardR(reach, 10).Turn(kChest, 15, 0, 0);
    ArmForwardL(reach, 10).Root(0, 9.6f, 1.5f);
    return Make(30, {{0, Stand()}, {5, reach}, {14, reach}, {30, Stand()}});
}

FmoMotion GuardMotion() {
    P crossed = Guard();
    crossed.Turn(kUpperArmR, 0, -60, 10).Turn(kUpperArmL, 0, 60, -10).Turn(kChest, 10, 0, 0);
    return Make(20, {{0, crossed}, {20, crossed}});
}

// Reactions: the body thrown away from the blow, `back` the lean about X (+ forward), `side`
// the lean about Z; the root pushed by (x, z).
FmoMotion Stagger(float back, float side, float x, float z) {
    P hit;
    hit.Turn(kChest, back, 0, side).Turn(kNeck, back, 0, side);
    hit.Turn(kUpperArmR, 0, 30, 20).Turn(kUpperArmL, 0, -30, -20).Root(x, 9.6f, z);
    return Make(30,
                {{0, Stand()}, {4, hit}, {10, hit}, {30, Stand().Root(x * 1.5f, 10, z * 1.5f)}});
}

FmoMotion DoubledOver() {
    P hit = ArmsDown(P{});
    hit.Turn(kChest, 45, 0, 0).Turn(kNeck, 20, 0, 0).Turn(kUpperArmR, 0, -70, -60);
    hit.Turn(kUpperArmL, 0, 70, 60).Turn(kThighL, -20, 0, 0).Turn(kThighR, -20, 0, 0);
    hit.Turn(kShinL, 30, 0, 0).Turn(kShinR, 30, 0, 0).Root(0, 9.2f, -0.5f);
    return Make(32, {{0, Stand()}, {4, hit}, {16, hit}, {32, Stand()}});
}

// Knocked down: the body first goes the way the blow sends it (lean and push as for
// Stagger), then topples onto its back, lying at (x, z) with a bounce, still for the rest.
FmoMotion Fall(float back, float side, float x, float z, uint16_t length) {
    P hit;
    hit.Turn(kChest, back, 0, side).Turn(kNeck, back, 0, side);
    hit.Turn(kUpperArmR, 0, 30, 30).Turn(kUpperArmL, 0, -30, -30).Root(x * 0.3f, 9.4f, z * 0.3f);
    P buckle = ArmsDown(P{});
    buckle.Turn(kRoot, -40, 0, side * 0.5f).Turn(kThighL, -30, 0, 0).Turn(kThighR, -30, 0, 0);
    buckle.Root(x * 0.7f, 6.5f, z * 0.7f);
    P bounce = Lie(x, z);
    bounce.Root(x, kLyingRoot + 1.2f, z).Turn(kThighL, -25, 0, 0).Turn(kThighR, -25, 0, 0);
    return Make(length, {{0, Stand()},
                         {5, hit},
                         {12, buckle},
                         {18, Lie(x, z)},
                         {22, bounce},
                         {27, Lie(x, z)},
                         {length, Lie(x, z)}});
}

// Lying still but breathing; `down` face down.
FmoMotion Lying(bool down) {
    P rest = down ? LieFaceDown() : Lie();
    P breath = rest;
    breath.Turn(kChest, down ? -4.0f : 4.0f, 0, 0);
    return Make(60, {{0, rest}, {30, breath}, {60, rest}});
}

FmoMotion HitLying(bool down) {
    P rest = down ? LieFaceDown() : Lie();
    P jolt = rest;
    jolt.Root(0, kLyingRoot + 1.0f, 0).Turn(kChest, down ? -25.0f : 25.0f, 0, 0);
    jolt.Turn(kThighL, -30, 0, 0).Turn(kThighR, -30, 0, 0);
    return Make(28, {{0, rest}, {4, jolt}, {10, rest}, {28, rest}});
}

FmoMotion GetUp(bool down) {
    P first;
    if (down) {
        // Pushed up onto hands and knees.
        first = P{};
        first.Turn(kRoot, 90, 0, 0).Turn(kThighL, -90, 0, 0).Turn(kThighR, -90, 0, 0);
        first.Turn(kShinL, 90, 0, 0).Turn(kShinR, 90, 0, 0);
        ArmForwardR(first);
        ArmForwardL(first).Root(0, kKneelingRoot, 0);
    } else {
        first = Sit();
    }
    return Make(50, {{0, down ? LieFaceDown() : Lie()},
                     {12, first},
                     {24, Kneel()},
                     {36, Crouch()},
                     {50, Stand()}});
}

// Standing beside a lying opponent, bent over and dropping across his chest: the pin. The pair
// shares the lying wrestler's origin; the attacker's hips lie beside his chest.
P PinPose(float push) {
    P p = ArmsDown(P{});
    p.Turn(kRoot, 90, 90, 0).Turn(kUpperArmR, 0, -90, 0).Turn(kUpperArmL, 0, 90, 0);
    p.Turn(kThighL, 0, 0, 25).Turn(kThighR, 0, 0, -25).Root(-5, 4.6f - push, -4);
    return p;
}

FmoMotion GrappleLying() {
    P beside = Guard();
    beside.Turn(kRoot, 0, 90, 0).Root(-6, 10, -3);
    P bent = beside;
    bent.Turn(kChest, 60, 0, 0).Root(-6, 9, -3);
    ArmForwardR(bent, 30);
    ArmForwardL(bent, 30);
    P kneel = Kneel(-5.5f, -3);
    kneel.Turn(kRoot, 0, 90, 0).Turn(kChest, 50, 0, 0);
    return Make(
        40, {{0, beside}, {8, bent}, {18, kneel}, {28, kneel}, {36, PinPose(0)}, {40, PinPose(0)}});
}

// The lying half of the grapple; face down he is rolled over and turned round to lie as a
// pinned wrestler does.
FmoMotion Grappled(bool down) {
    if (!down) {
        P twist = Lie();
        twist.Turn(kChest, 10, 0, 15).Turn(kThighL, -20, 0, 0);
        return Make(40, {{0, Lie()}, {14, twist}, {28, Lie()}, {40, Lie()}});
    }
    P rolled = LieFaceDown();
    rolled.Turn(kRoot, 90, 0, 180);
    P round = rolled;
    round.Turn(kRoot, 90, 180, 180);
    return Make(40, {{0, LieFaceDown()}, {14, rolled}, {30, round}, {40, round}});
}

FmoMotion Pinning() {
    return Make(60, {{0, PinPose(0)}, {30, PinPose(0.4f)}, {60, PinPose(0)}});
}

FmoMotion Pinned() {
    P struggle = Lie();
    struggle.Turn(kThighL, -25, 0, 0).Turn(kThighR, -10, 0, 0).Turn(kChest, 8, 0, 0);
    return Make(60, {{0, Lie()}, {15, struggle}, {30, Lie()}, {45, struggle}, {60, Lie()}});
}

// The pinner up off his man: pushed off by a kick-out, or rising of his own accord.
FmoMotion OffThePin(bool thrown) {
    P up = PinPose(-1.5f);
    P off = Lie(-10, -4);
    P kneel = Kneel(-9, -4);
    if (!thrown)
        return Make(
            40,
            {{0, PinPose(0)}, {12, kneel}, {26, Crouch(-8, -4)}, {40, Stand().Root(-8, 10, -4)}});
    return Make(56, {{0, PinPose(0)},
                     {5, up},
                     {12, off},
                     {22, off},
                     {34, kneel},
                     {44, Crouch(-9, -4)},
                     {56, Stand().Root(-9, 10, -4)}});
}

// The pinned man's shoulder off the mat and a roll up to his feet.
FmoMotion KickOut() {
    P bridge = Lie();
    bridge.Turn(kChest, 40, 0, 20).Turn(kThighL, -60, 0, 0).Turn(kThighR, -50, 0, 0);
    bridge.Root(0, kLyingRoot + 0.8f, 0);
    return Make(60, {{0, Lie()},
                     {6, bridge},
                     {12, Lie()},
                     {22, Sit()},
                     {34, Kneel()},
                     {46, Crouch()},
                     {60, Stand()}});
}

// Arms raised, the chest out.
P ArmsUp() {
    P p;
    p.Turn(kUpperArmR, 0, 0, 70).Turn(kForearmR, 0, 0, 30).Turn(kUpperArmL, 0, 0, -70);
    p.Turn(kForearmL, 0, 0, -30).Turn(kChest, -10, 0, 0).Turn(kNeck, -15, 0, 0);
    return p;
}

FmoMotion Taunt() {
    P flex = ArmsUp();
    P shake = ArmsUp();
    shake.Turn(kChest, -15, 15, 0).Root(0, 10.4f, 0);
    return Make(60,
                {{0, Stand()}, {10, flex}, {22, shake}, {34, flex}, {46, shake}, {60, Stand()}});
}

// A beckon: one arm out to the opponent, the forearm waving him in.
FmoMotion Beckon() {
    P out;
    ArmForwardR(out).Turn(kChest, 0, -15, 0);
    P in = out;
    in.Turn(kForearmR, 0, 0, 70);
    return Make(60,
                {{0, Stand()}, {8, out}, {18, in}, {28, out}, {38, in}, {48, out}, {60, Stand()}});
}

FmoMotion Dejected() {
    P slump = ArmsDown(P{});
    slump.Turn(kChest, 30, 0, 0).Turn(kNeck, 30, 0, 0).Root(0, 9.6f, 0);
    return Make(60, {{0, Stand()}, {20, slump}, {60, slump}});
}

FmoMotion Tired() {
    P hunch = ArmsDown(P{});
    hunch.Turn(kChest, 25, 0, 0).Turn(kThighL, -15, 0, 0).Turn(kThighR, -15, 0, 0);
    hunch.Turn(kShinL, 20, 0, 0).Turn(kShinR, 20, 0, 0).Root(0, 9.5f, 0);
    P breathe = hunch;
    breathe.Turn(kChest, 32, 0, 0).Root(0, 9.3f, 0);
    return Make(60, {{0, hunch}, {30, breathe}, {60, hunch}});
}

FmoMotion Dazed() {
    P sway = ArmsDown(P{});
    sway.Turn(kChest, 10, 0, 15).Turn(kNeck, 15, 0, 20).Root(0.8f, 9.7f, 0);
    P other = sway;
    other.Turn(kChest, 10, 0, -15).Turn(kNeck, 15, 0, -20).Root(-0.8f, 9.7f, 0);
    return Make(60, {{0, sway}, {30, other}, {60, sway}});
}

// A run: arms pumping, legs striding, the body leant forward.
FmoMotion Run() {
    auto stride = [](float s) {
        P p;
        p.Turn(kChest, 15, 0, 0).Turn(kThighL, -40 * s, 0, 0).Turn(kThighR, 40 * s, 0, 0);
        p.Turn(kShinL, s > 0 ? 20.0f : 70.0f, 0, 0).Turn(kShinR, s > 0 ? 70.0f : 20.0f, 0, 0);
        p.Turn(kUpperArmR, 0, -60 * s, -70).Turn(kUpperArmL, 0, -60 * s, 70);
        p.Turn(kForearmR, 0, -60, 0).Turn(kForearmL, 0, 60, 0);
        return p;
    };
    P high = stride(1);
    high.Root(0, 10.6f, 0);
    P low = stride(-1);
    low.Root(0, 10.6f, 0);
    P mid = stride(0);
    mid.Root(0, 9.8f, 0);
    return Make(24, {{0, mid}, {6, high}, {12, mid}, {18, low}, {24, mid}});
}

// Backward into the ropes and sprung off them.
FmoMotion RopeBounce() {
    P lean;
    lean.Turn(kChest, -25, 0, 0).Turn(kUpperArmR, 0, 40, -20).Turn(kUpperArmL, 0, -40, 20);
    lean.Root(0, 9.6f, -2);
    P spring;
    spring.Turn(kChest, 25, 0, 0).Root(0, 10, 2);
    return Make(30,
                {{0, Stand()}, {8, lean}, {14, lean}, {22, spring}, {30, Stand().Root(0, 10, 2)}});
}

// Leaning back in the corner, arms along the top ropes.
FmoMotion CornerLean() {
    P lean;
    lean.Turn(kUpperArmR, 0, 35, 0).Turn(kUpperArmL, 0, -35, 0).Turn(kChest, -12, 0, 0);
    P breathe = lean;
    breathe.Turn(kChest, -18, 0, 0).Turn(kNeck, -10, 0, 0);
    return Make(60, {{0, lean}, {30, breathe}, {60, lean}});
}

// Slammed back into the turnbuckles and slumping forward out of them.
FmoMotion CornerHit() {
    P slam;
    slam.Turn(kUpperArmR, 0, 45, 20).Turn(kUpperArmL, 0, -45, -20).Turn(kChest, -30, 0, 0);
    slam.Turn(kNeck, -30, 0, 0).Root(0, 10.3f, -1);
    P slump = ArmsDown(P{});
    slump.Turn(kChest, 25, 0, 0).Root(0, 9.4f, 0.5f);
    return Make(40, {{0, Stand()}, {5, slam}, {12, slam}, {26, slump}, {40, Stand()}});
}

// Crouched on the corner top.
FmoMotion CornerTop() {
    P c = Crouch();
    P look = c;
    look.Turn(kNeck, -15, 0, 0);
    return Make(60, {{0, c}, {30, look}, {60, c}});
}

// A reach out to the partner's hand for the tag.
FmoMotion Tag() {
    P reach;
    reach.Turn(kUpperArmR, 0, -60, 30).Turn(kChest, 10, -20, 0).Root(0, 10, 1);
    return Make(40, {{0, Stand()}, {10, reach}, {26, reach}, {40, Stand()}});
}

FmoMotion PickUp() {
    P low = Crouch(0, 1);
    low.Turn(kChest, 60, 0, 0);
    ArmForwardR(low, 60);
    ArmForwardL(low, 60);
    return Make(30, {{0, Stand()}, {12, low}, {18, low}, {30, Stand()}});
}

// Pair moves share the defender's origin; the attacker stands in front of him, turned to him.
constexpr float kFacing = 4.5f;

P Facing(P p, float z = kFacing) {
    auto it = p.turns.find(kRoot);
    const std::array<float, 3> turn =
        it == p.turns.end() ? std::array<float, 3>{0, 0, 0} : it->second;
    p.Turn(kRoot, turn[0], turn[1] + 180.0f, turn[2]);
    p.root[2] += z;
    return p;
}

// Collar and elbow: both with a hand on the other's neck and one on his arm.
P Collar() {
    P p;
    ArmForwardR(p, 10).Turn(kForearmR, 0, 0, 0);
    p.Turn(kUpperArmL, 0, 60, 20).Turn(kForearmL, 0, 50, 0).Turn(kChest, 25, 0, 0);
    p.Turn(kThighR, 25, 0, 0).Turn(kThighL, -15, 0, 0).Turn(kShinL, 15, 0, 0).Root(0, 9.7f, -0.5f);
    return p;
}

FmoMotion LockUp(bool attacker) {
    P a = Collar();
    P b = Collar();
    b.Turn(kChest, 30, 0, 0).Root(0, 9.5f, attacker ? -0.2f : -0.8f);
    if (attacker)
        return Make(40,
                    {{0, Facing(Stand(), 6)}, {8, Facing(a)}, {24, Facing(b)}, {40, Facing(a)}});
    return Make(40, {{0, Stand()}, {8, a}, {24, b}, {40, a}});
}

// The standing hold: a front face lock, the held man bent over under the holder's arm.
P HolderStanding(float squeeze) {
    P p;
    p.Turn(kUpperArmR, 0, -80, -45).Turn(kForearmR, 0, -80, 0);
    p.Turn(kUpperArmL, 0, 80, 45).Turn(kForearmL, 0, 80, 0);
    p.Turn(kChest, 35 + squeeze, 0, 0).Turn(kThighR, 20, 0, 0).Turn(kThighL, -15, 0, 0);
    return Facing(p.Root(0, 9.6f - squeeze * 0.03f, 0));
}

P HeldStanding(float squeeze) {
    P p = ArmsDown(P{});
    p.Turn(kChest, 70 + squeeze * 0.5f, 0, 0).Turn(kNeck, 10, 0, 0);
    p.Turn(kUpperArmR, 0, -40, -40).Turn(kUpperArmL, 0, 40, 40);
    p.Turn(kThighL, -30, 0, 0)
        .Turn(kThighR, -30, 0, 0)
        .Turn(kShinL, 30, 0, 0)
        .Turn(kShinR, 30, 0, 0);
    return p.Root(0, 8.8f, -1.5f);
}

FmoMotion HoldStanding(bool holder) {
    auto pose = holder ? HolderStanding : HeldStanding;
    return Make(60, {{0, holder ? Facing(Stand(), 6) : Stand()},
                     {10, pose(0)},
                     {30, pose(10)},
                     {45, pose(0)},
                     {60, pose(10)}});
}

// The ground hold: the holder sits at the lying man's feet and wrenches his leg back.
P HolderGround(float pull) {
    P p = Sit();
    p.Turn(kChest, -15 - pull, 0, 0);
    ArmForwardR(p, 40);
    ArmForwardL(p, 40);
    return Facing(p, 9.5f);
}

P HeldGround(float pull) {
    P p = Lie();
    p.Turn(kThighR, -50 - pull, 0, 0).Turn(kChest, 12 + pull, 0, 0).Turn(kNeck, 10, 0, 0);
    return p;
}

FmoMotion HoldGround(bool holder) {
    auto pose = holder ? HolderGround : HeldGround;
    P start = holder ? Facing(Stand(), 10) : Lie();
    return Make(60, {{0, start}, {12, pose(0)}, {30, pose(15)}, {45, pose(0)}, {60, pose(15)}});
}

// A body slam: the thrower in front takes his man up across his chest, high, and throws him
// down on his back in front of him.
FmoMotion Slam(bool thrower) {
    if (thrower) {
        P grip = Crouch();
        ArmForwardR(grip, 30);
        ArmForwardL(grip, 30);
        P lift;
        lift.Turn(kUpperArmR, 0, -90, 60).Turn(kUpperArmL, 0, 90, -60).Turn(kChest, -10, 0, 0);
        P slam = lift;
        slam.Turn(kChest, 45, 0, 0).Turn(kUpperArmR, 0, -90, -40).Turn(kUpperArmL, 0, 90, 40);
        slam.Root(0, 9, 0);
        return Make(60, {{0, Facing(Stand(), 5)},
                         {10, Facing(grip, 5)},
                         {22, Facing(lift, 5)},
                         {30, Facing(lift, 5)},
                         {38, Facing(slam, 5)},
                         {46, Facing(slam, 5)},
                         {60, Facing(Stand(), 5)}});
    }
    P bent = ArmsDown(P{});
    bent.Turn(kChest, 40, 0, 0).Root(0, 9.5f, 0.5f);
    P up = Lie(0, 3);
    up.Root(0, 20, 3).Turn(kRoot, -90, 90, 0);
    P peak = up;
    peak.Root(0, 21.5f, 3.5f);
    P down = Lie(0, 2);
    down.Turn(kRoot, -90, 90, 0);
    P bounce = down;
    bounce.Root(0, kLyingRoot + 1.5f, 2);
    P last = Lie(0, 2);
    return Make(60, {{0, Stand()},
                     {10, bent},
                     {22, up},
                     {30, peak},
                     {38, down},
                     {42, bounce},
                     {46, down},
                     {54, last},
                     {60, last}});
}

}  // namespace

std::vector<std::pair<std::string, FmoMotion>> SampleMoveMotions() {
    return {{"Jab", Jab()},
            {"Uppercut", Uppercut()},
            {"LowKick", LowKick()},
            {"HookL", Hook(-1)},
            {"HookR", Hook(1)},
            {"Lariat", Lariat()},
            {"GroundPunch", GroundPunch()},
            {"ElbowDrop", ElbowDrop()},
            {"Dive", Dive()},
            {"Reach", Reach()},
            {"Guard", GuardMotion()},
            {"StaggerF", Stagger(-25, 0, 0, -1.5f)},
            {"StaggerB", Stagger(25, 0, 0, 1.5f)},
            {"StaggerL", Stagger(0, -20, -1.5f, 0)},
            {"StaggerR", Stagger(0, 20, 1.5f, 0)},
            {"DoubledOver", DoubledOver()},
            {"FallF", Fall(-25, 0, 0, -5, 40)},
            {"FallB", Fall(30, 0, 0, 4, 44)},
            {"FallL", Fall(0, -25, -4, -1, 42)},
            {"FallR", Fall(0, 25, 4, -1, 42)},
            {"FallHard", Fall(-40, 0, 0, -8, 50)},
            {"Lying", Lying(false)},
            {"LyingDown", Lying(true)},
            {"HitLying", HitLying(false)},
            {"HitLyingDown", HitLying(true)},
            {"GetUp", GetUp(false)},
            {"GetUpDown", GetUp(true)},
            {"GrappleLying", GrappleLying()},
            {"Grappled", Grappled(false)},
            {"GrappledDown", Grappled(true)},
            {"Pinning", Pinning()},
            {"Pinned", Pinned()},
            {"PinThrownOff", OffThePin(true)},
            {"PinRise", OffThePin(false)},
            {"KickOut", KickOut()},
            {"Taunt", Taunt()},
            {"Beckon", Beckon()},
            {"Dejected", Dejected()},
            {"Tired", Tired()},
            {"Dazed", Dazed()},
            {"Run", Run()},
            {"RopeBounce", RopeBounce()},
            {"CornerLean", CornerLean()},
            {"CornerHit", CornerHit()},
            {"CornerTop", CornerTop()},
            {"Tag", Tag()},
            {"PickUp", PickUp()},
            {"LockUp", LockUp(true)},
            {"LockedUp", LockUp(false)},
            {"HoldStand", HoldStanding(true)},
            {"HeldStand", HoldStanding(false)},
            {"HoldGround", HoldGround(true)},
            {"HeldGround", HoldGround(false)},
            {"Slam", Slam(true)},
            {"Slammed", Slam(false)}};
}

namespace {

// Base moves by number: [first, last] play the motion.
struct BaseRange {
    int first;
    int last;
    const char* motion;
};

constexpr BaseRange kBaseMotions[] = {
    {10, 10, "Run"},          {11, 11, "Tired"},          {14, 15, "Tired"},
    {16, 17, "Guard"},        {23, 23, "Beckon"},         {24, 24, "Dazed"},
    {25, 25, "RopeBounce"},   {26, 26, "RopeBounce"},     {28, 28, "RopeBounce"},
    {34, 34, "CornerHit"},    {35, 35, "CornerLean"},     {38, 38, "CornerHit"},
    {39, 39, "CornerLean"},   {44, 45, "StaggerF"},       {46, 46, "StaggerB"},
    {47, 47, "RopeBounce"},   {48, 49, "CornerHit"},      {102, 103, "Lying"},
    {104, 105, "GetUp"},      {106, 106, "HitLying"},     {119, 120, "LyingDown"},
    {121, 122, "GetUpDown"},  {123, 123, "HitLyingDown"}, {181, 188, "CornerTop"},
    {189, 212, "Taunt"},      {213, 236, "Beckon"},       {237, 260, "Lying"},
    {261, 284, "Dejected"},   {297, 300, "Tag"},          {311, 311, "PickUp"},
    {321, 321, "Jab"},        {370, 372, "HitLying"},     {373, 375, "HitLyingDown"},
    {376, 381, "StaggerF"},   {382, 389, "FallF"},        {390, 395, "CornerHit"},
    {396, 398, "RopeBounce"}, {399, 399, "RopeBounce"},   {400, 403, "FallF"},
    {404, 404, "Dazed"},
};

// The pinning pairs: pin, release, kick-out (fresh and tired pinner, fresh and beaten pinned
// man), finish; the second pin the same from 146.
void PinMotions(std::vector<FmhRecord>& base, int first) {
    const char* pair[][2] = {{"Pinning", "Pinned"},
                             {"PinRise", "Lying"},
                             {"PinThrownOff", "KickOut"},
                             {"PinThrownOff", "KickOut"},
                             {"Taunt", "Lying"}};
    const int at[] = {0, 2, 4, 6, 8};
    for (size_t i = 0; i < std::size(at); ++i) {
        base.at(static_cast<size_t>(first + at[i])).motionName = pair[i][0];
        base.at(static_cast<size_t>(first + at[i] + 1)).motionName = pair[i][1];
    }
}

// The standing reactions: quadrant (front, one side, back, the other side) by the record's
// place in its block of nine, height and strength.
void ReactionMotions(std::vector<FmhRecord>& base) {
    struct Quadrant {
        int first;
        const char* light;
        const char* fall;
    };
    const Quadrant quadrants[] = {{322, "StaggerF", "FallF"},
                                  {340, "StaggerL", "FallL"},
                                  {331, "StaggerB", "FallB"},
                                  {349, "StaggerR", "FallR"}};
    for (const Quadrant& q : quadrants) {
        for (int height = 0; height < 3; ++height) {
            for (int strength = 0; strength < 3; ++strength) {
                const char* motion = strength == 0 ? (height == 2 ? "DoubledOver" : q.light)
                                     : strength == 2 && q.first == 322 ? "FallHard"
                                                                       : q.fall;
                base.at(static_cast<size_t>(q.first + height * 3 + strength)).motionName = motion;
            }
        }
    }
    // The full-stun knockdowns by quadrant (front, one side, back, the other side).
    const char* knockdowns[] = {"FallHard", "FallL", "FallB", "FallR"};
    for (int q = 0; q < 4; ++q) {
        for (int height = 0; height < 3; ++height)
            base.at(static_cast<size_t>(358 + 3 * q + height)).motionName = knockdowns[q];
    }
}

struct NamedMotion {
    const char* name;
    const char* motion;
};

// Second-table moves by name: strikes, grapple attempts, dives, taunts and item blows.
constexpr NamedMotion kStrikeMotions[] = {
    {"NAtk_N", "Jab"},          {"NAtk_U", "Uppercut"},   {"NAtk_D", "LowKick"},
    {"NAtk_L", "HookL"},        {"NAtk_R", "HookR"},      {"NAtk_EX", "Uppercut"},
    {"RAtk", "Lariat"},         {"RAtk_EX", "Lariat"},    {"RDAtk", "ElbowDrop"},
    {"NDAtk_N", "GroundPunch"}, {"NDAtk_V", "ElbowDrop"}, {"NCAtk_N", "Jab"},
    {"NCAtk_V", "HookR"},       {"NRAtk0", "Lariat"},     {"NRAtk1", "Lariat"},
    {"NSAtk", "Jab"},           {"NUAtk", "Uppercut"},    {"AAtk_N", "Jab"},
    {"AAtk_L", "HookL"},        {"AAtk_R", "HookR"},      {"AAtk_O", "Jab"},
    {"ATAtk_L", "HookL"},       {"ATAtk_R", "HookR"},     {"TDiv_N", "Dive"},
    {"TDiv_D", "Dive"},         {"TDiv_EX", "Dive"},      {"ANDiv", "Dive"},
    {"AODiv", "Dive"},          {"ARDivL", "Dive"},       {"ARDivR", "Dive"},
    {"NGrp", "Reach"},          {"NNGrp", "Reach"},       {"NUGrp", "Reach"},
    {"RGrp", "Reach"},          {"AGrp_N", "Reach"},      {"AGrp_L", "Reach"},
    {"AGrp_R", "Reach"},        {"NCGrp_N", "Reach"},     {"NCGrp_V", "Reach"},
    {"NCGrp_EX", "Reach"},      {"NApl_N", "Taunt"},      {"NApl_V", "Beckon"},
    {"NSApl", "Taunt"},         {"TApl", "Taunt"},        {"AApl", "Beckon"},
    {"XCatch", "Jab"},          {"XGuard", "Jab"},        {"XHold", "Jab"},
    {"XGrapple", "Jab"},        {"XRearRev", "Jab"},      {"XRev", "Jab"},
};

// Pair moves of the third table by what their name says (a hold taken from behind adds "B" to
// its name); the defender half is the record after the attacker's.
struct PairMotion {
    const char* part;
    const char* attacker;
    const char* defender;
};
constexpr PairMotion kPairMotions[] = {
    {"Raise", "HoldGround", "HeldGround"}, {"Hold", "HoldStand", "HeldStand"},
    {"Arm", "HoldStand", "HeldStand"},     {"Thr", "Slam", "Slammed"},
    {"Ext", "HoldGround", "HeldGround"},
};

}  // namespace

void GiveSampleMoveMotions(std::array<std::vector<FmhRecord>, 3>& tables) {
    std::vector<FmhRecord>& base = tables[0];
    for (const BaseRange& range : kBaseMotions) {
        for (int n = range.first; n <= range.last; ++n)
            base.at(static_cast<size_t>(n)).motionName = range.motion;
    }
    // Lock-ups and their pushes: the attacker (even) faces the defender (odd).
    for (int n = 50; n <= 99; ++n)
        base.at(static_cast<size_t>(n)).motionName = n % 2 == 0 ? "LockUp" : "LockedUp";
    // Grapples on a lying opponent, face up and face down, the attacker's half first.
    for (int n = 107; n <= 118; n += 2) {
        base.at(static_cast<size_t>(n)).motionName = "GrappleLying";
        base.at(static_cast<size_t>(n + 1)).motionName = "Grappled";
    }
    for (int n = 124; n <= 135; n += 2) {
        base.at(static_cast<size_t>(n)).motionName = "GrappleLying";
        base.at(static_cast<size_t>(n + 1)).motionName = "GrappledDown";
    }
    PinMotions(base, 136);
    PinMotions(base, 146);
    ReactionMotions(base);

    for (FmhRecord& r : tables[1]) {
        for (const NamedMotion& m : kStrikeMotions) {
            if (r.name == m.name) r.motionName = m.motion;
        }
        // Item blows of every hold class swing the item.
        if (r.name.size() > 2 && r.name[0] == 'I' && r.name.find("Atk") != std::string::npos)
            r.motionName = "HookR";
    }
    std::vector<FmhRecord>& pairs = tables[2];
    for (size_t n = 0; n + 1 < pairs.size(); ++n) {
        for (const PairMotion& m : kPairMotions) {
            const std::string& name = pairs[n].name;
            const bool attacker = name.ends_with("_A") || name.ends_with("_AB");
            if (attacker && name.find(m.part) != std::string::npos) {
                pairs[n].motionName = m.attacker;
                pairs[n + 1].motionName = m.defender;
                break;
            }
        }
    }
}

}  // namespace datakit
