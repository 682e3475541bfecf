#include "SampleMotionSet.h"

#include "KeyframeMotion.h"
#include "MatchFixtures.h"

namespace datakit {

namespace {

// Turns are in degrees about the bone's X, Y and Z, in that order. On the sample skeleton +X
// tips a bone's upward axis forward; the right arm lies along +x and the left along -x, so a
// turn about Y swings an arm forward (right -Y, left +Y) and a turn about Z raises it (right
// +Z, left -Z).
constexpr float kStandingRoot = 10.0f;
// The hips above the mat of a wrestler lying on his back, the body's half thickness and more.
constexpr float kLyingRoot = kMatchLyingRootHeight;
// A pair's two halves start at one point with one facing; the half that faces the other turns
// its body round (the root's yaw, kept on commit). Both bodies stay on that point: a root set
// off to one side carries the body point, which the walls push, past the ropes when the pair is
// by them, and the walls then push the pair out through the ropes.
constexpr float kFacingGap = 0.0f;
// The grappler over a lying opponent kneels over him, facing across him.
constexpr float kBesideX = 0.0f;
constexpr float kBesideZ = 0.0f;
constexpr uint16_t kMoveFrames = 60;
constexpr uint16_t kRopeFrames = kMatchOverTheRopesFrames;

const std::vector<std::string> kSampleMotionSetBones = {
    "sub_body",  "o_body",    "j_chest",   "j_neck",  "j_u_arm_l", "j_f_arm_l",
    "j_u_arm_r", "j_f_arm_r", "j_thigh_l", "j_leg_l", "j_thigh_r", "j_leg_r"};

// Right arm turns; the left arm mirrors them (Y and Z negated).
KeyPose& Arms(KeyPose& p, float uy, float uz, float fy, float fz) {
    p.Turn("j_u_arm_r", 0, uy, uz).Turn("j_f_arm_r", 0, fy, fz);
    p.Turn("j_u_arm_l", 0, -uy, -uz).Turn("j_f_arm_l", 0, -fy, -fz);
    return p;
}

// Fists up in front of the chest.
KeyPose Guard() {
    KeyPose p;
    p.Root(0, kStandingRoot, 0);
    return Arms(p, -30, -60, -100, 0);
}

// On his back: the hips turned a quarter back, the arms along the body.
KeyPose Lying() {
    KeyPose p;
    p.Root(0, kLyingRoot, 0).Turn("sub_body", -90, 0, 0);
    return Arms(p, 10, -75, 0, 0);
}

// Sitting up on the mat, leaning on the hands behind.
KeyPose Sitting() {
    KeyPose p;
    p.Root(0, 3.5f, 0).Turn("sub_body", -25, 0, 0);
    p.Turn("j_thigh_l", -65, 0, 0).Turn("j_thigh_r", -65, 0, 0).Turn("j_chest", 10, 0, 0);
    return Arms(p, 40, -60, 0, 0);
}

// Sitting with the knees drawn up under him, about to rise.
KeyPose Tucked() {
    KeyPose p;
    p.Root(0, 4, 0).Turn("sub_body", -10, 0, 0).Turn("j_chest", 25, 0, 0);
    p.Turn("j_thigh_l", -60, 0, 0).Turn("j_leg_l", 130, 0, 0);
    p.Turn("j_thigh_r", -60, 0, 0).Turn("j_leg_r", 130, 0, 0);
    return Arms(p, -20, -70, -30, 0);
}

// On one knee: the right foot planted ahead, the left knee down.
KeyPose Kneeling() {
    KeyPose p;
    p.Root(0, 6.5f, 0).Turn("j_chest", 15, 0, 0);
    p.Turn("j_thigh_r", -85, 0, 0).Turn("j_leg_r", 85, 0, 0);
    p.Turn("j_thigh_l", 10, 0, 0).Turn("j_leg_l", 80, 0, 0);
    return Arms(p, -20, -70, -30, 0);
}

KeyframeMotion Motion(uint16_t length = kMoveFrames) {
    return KeyframeMotion(kSampleMotionSetBones, "sub_body", length);
}

// Idle: the body turns a little to each side and the chest sways, fists up.
FmoMotion Stand() {
    KeyPose a = Guard(), b = Guard();
    a.Turn("sub_body", 0, -10, 0).Turn("j_chest", 0, 0, -8);
    b.Root(0, kStandingRoot + 0.5f, 0).Turn("sub_body", 0, 10, 0).Turn("j_chest", 0, 0, 8);
    return Motion().Key(0, a).Key(30, b).Key(60, a).Looping().Build();
}

// One stride of 12 units in 40 frames, the arms swinging against the legs; a run leans in
// and pumps harder over the same stride.
FmoMotion Stride(float swing, float lean) {
    auto step = [&](float side, float rise, float z) {
        KeyPose p = Guard();
        p.Root(0, kStandingRoot + rise, z).Turn("o_body", 0, 6 * side, 0);
        p.Turn("j_chest", 4 + lean, 0, 0);
        p.Turn("j_thigh_r", -swing * side, 0, 0).Turn("j_thigh_l", swing * side, 0, 0);
        p.Turn("j_leg_r", side > 0 ? 20.0f : 40.0f, 0, 0)
            .Turn("j_leg_l", side > 0 ? 40.0f : 20.0f, 0, 0);
        // Each arm swings against its leg.
        p.Turn("j_u_arm_r", 0, -30 + 0.6f * swing * side, -60);
        p.Turn("j_u_arm_l", 0, 30 + 0.6f * swing * side, 60);
        return p;
    };
    KeyPose mid = Guard();
    mid.Turn("j_chest", lean, 0, 0);
    KeyPose mid1 = mid, mid2 = mid;
    mid1.Root(0, kStandingRoot + 0.6f, 3);
    mid2.Root(0, kStandingRoot + 0.6f, 9);
    return Motion(40)
        .Key(0, step(1, 0, 0))
        .Key(10, mid1)
        .Key(20, step(-1, 0, 6))
        .Key(30, mid2)
        .Key(40, step(1, 0, 12))
        .Looping()
        .Build();
}

FmoMotion Tired() {
    KeyPose a;
    a.Root(0, kStandingRoot - 0.3f, 0).Turn("j_chest", 25, 0, 0).Turn("j_neck", 15, 0, 0);
    Arms(a, -20, -75, -40, 0);
    KeyPose b = a;
    b.Root(0, kStandingRoot - 0.8f, 0).Turn("j_chest", 32, 0, 0);
    return Motion().Key(0, a).Key(30, b).Key(60, a).Looping().Build();
}

// Forearms up before the face.
FmoMotion GuardUp() {
    KeyPose p = Guard();
    p.Turn("j_chest", 10, 0, 0).Turn("j_neck", 15, 0, 0);
    Arms(p, -50, -40, -120, 40);
    return Motion().Key(0, Guard()).Key(6, p).Key(60, p).Build();
}

FmoMotion Stunned() {
    KeyPose a;
    a.Root(0, kStandingRoot - 0.5f, 0).Turn("sub_body", 0, 0, 8).Turn("j_chest", 20, 0, -6);
    a.Turn("j_neck", 25, 0, 10);
    Arms(a, 0, -80, 0, 0);
    KeyPose b = a;
    b.Turn("sub_body", 0, 0, -8).Turn("j_chest", 20, 0, 6).Turn("j_neck", 25, 0, -10);
    return Motion().Key(0, a).Key(30, b).Key(60, a).Looping().Build();
}

// Both arms thrown up to the crowd, twice.
FmoMotion Taunt() {
    KeyPose up;
    up.Root(0, kStandingRoot + 0.5f, 0).Turn("j_chest", -10, 0, 0).Turn("j_neck", -20, 0, 0);
    Arms(up, -10, 70, 0, 30);
    KeyPose down = up;
    Arms(down, -10, 30, 0, 60);
    return Motion()
        .Key(0, Guard())
        .Key(12, up)
        .Key(22, down)
        .Key(32, up)
        .Key(48, up)
        .Key(60, Guard())
        .Build();
}

// A strike: the wind-up, the reach held over the blow's active frames (5 to 8), the
// recovery by the frame from which the next command may cut it (20).
FmoMotion MotionStrike(const KeyPose& windUp, const KeyPose& reach) {
    return Motion()
        .Key(0, Guard())
        .Key(3, windUp)
        .Key(6, reach)
        .Key(9, reach)
        .Key(20, Guard())
        .Key(60, Guard())
        .Build();
}

FmoMotion Jab() {
    KeyPose windUp = Guard();
    windUp.Turn("j_chest", 0, 15, 0).Turn("j_u_arm_r", 0, -10, -50).Turn("j_f_arm_r", 0, -130, 0);
    KeyPose reach = Guard();
    reach.Turn("j_chest", 10, -20, 0).Turn("j_u_arm_r", 0, -90, 0).Turn("j_f_arm_r", 0, 0, 0);
    return MotionStrike(windUp, reach);
}

FmoMotion Uppercut() {
    KeyPose windUp = Guard();
    windUp.Root(0, kStandingRoot - 1, 0).Turn("j_chest", 15, 10, 0);
    windUp.Turn("j_u_arm_r", 0, -20, -80).Turn("j_f_arm_r", 0, -60, 60);
    KeyPose reach = Guard();
    reach.Root(0, kStandingRoot + 0.5f, 0).Turn("j_chest", -10, -15, 0);
    reach.Turn("j_u_arm_r", 0, -70, 30).Turn("j_f_arm_r", 0, 0, 70);
    return MotionStrike(windUp, reach);
}

FmoMotion Kick() {
    KeyPose windUp = Guard();
    windUp.Turn("j_thigh_r", -70, 0, 0).Turn("j_leg_r", 90, 0, 0).Turn("j_chest", -5, 0, 0);
    KeyPose reach = Guard();
    reach.Turn("j_thigh_r", -85, 0, 0).Turn("j_leg_r", 0, 0, 0).Turn("j_chest", -15, 0, 0);
    return MotionStrike(windUp, reach);
}

// A swing from the side: `side` 1 the right arm, -1 the left.
FmoMotion Hook(float side) {
    KeyPose windUp = Guard();
    windUp.Turn("j_chest", 0, 25 * side, 0);
    KeyPose reach = Guard();
    reach.Turn("j_chest", 5, -30 * side, 0);
    const char* upper = side > 0 ? "j_u_arm_r" : "j_u_arm_l";
    const char* fore = side > 0 ? "j_f_arm_r" : "j_f_arm_l";
    windUp.Turn(upper, 0, 20 * side, -10 * side).Turn(fore, 0, -20 * side, 0);
    reach.Turn(upper, 0, -80 * side, 0).Turn(fore, 0, -60 * side, 0);
    return MotionStrike(windUp, reach);
}

// The running strike: the right arm flung out straight at neck height.
FmoMotion Lariat() {
    KeyPose windUp = Guard();
    windUp.Turn("j_chest", 15, 20, 0).Turn("j_u_arm_r", 0, 30, 0).Turn("j_f_arm_r", 0, 0, 0);
    KeyPose reach = Guard();
    reach.Turn("j_chest", 15, -25, 0).Turn("j_u_arm_r", 0, -40, 10).Turn("j_f_arm_r", 0, 0, 0);
    reach.Turn("j_thigh_l", -40, 0, 0).Turn("j_leg_l", 30, 0, 0);
    return MotionStrike(windUp, reach);
}

// A lying opponent is pushed off to about 8 from the striker; the knee drop lunges this far.
constexpr float kKneeDropLunge = 6.0f;

// At a lying opponent: the whole body drops forward onto him, knees bent under, so the blow
// reaches down to the mat ahead.
FmoMotion KneeDrop() {
    KeyPose windUp = Guard();
    windUp.Root(0, kStandingRoot + 1, 0).Turn("sub_body", -10, 0, 0);
    windUp.Turn("j_thigh_r", -60, 0, 0).Turn("j_leg_r", 70, 0, 0);
    KeyPose reach;
    reach.Root(0, 4, kKneeDropLunge).Turn("sub_body", 60, 0, 0);
    reach.Turn("j_thigh_l", -100, 0, 0).Turn("j_leg_l", 100, 0, 0);
    reach.Turn("j_thigh_r", -100, 0, 0).Turn("j_leg_r", 100, 0, 0);
    Arms(reach, -80, -20, 0, 0);
    return MotionStrike(windUp, reach);
}

// The body's lean under a blow from quadrant q (0 ahead, 1 and 3 the sides, 2 behind).
KeyPose Struck(int quadrant, float strength) {
    KeyPose p = Guard();
    const float lean = (quadrant == 0 ? -1.0f : quadrant == 2 ? 1.0f : 0.0f) * strength;
    const float tilt = (quadrant == 1 ? 1.0f : quadrant == 3 ? -1.0f : 0.0f) * strength;
    p.Turn("sub_body", lean * 0.4f, 0, tilt * 0.4f).Turn("j_chest", lean, 0, tilt);
    p.Turn("j_neck", lean, 0, tilt);
    return Arms(p, -10, -30, -60, 0);
}

// A blow taken on the feet: a snap of the body away from it and back to the guard.
FmoMotion Recoil(int quadrant) {
    return Motion()
        .Key(0, Guard())
        .Key(4, Struck(quadrant, 25))
        .Key(22, Guard())
        .Key(60, Guard())
        .Build();
}

// Floored: struck, the legs go, the back hits the mat (a bounce), and he lies there.
FmoMotion Fall(int quadrant) {
    KeyPose going = Struck(quadrant, 30);
    going.Root(0, 7, 0).Turn("sub_body", -45, 0, 0).Turn("j_thigh_l", -30, 0, 0);
    going.Turn("j_thigh_r", -40, 0, 0).Turn("j_leg_l", 30, 0, 0).Turn("j_leg_r", 30, 0, 0);
    Arms(going, 20, 30, 0, 0);
    KeyPose bounce = Lying();
    bounce.Root(0, kLyingRoot + 0.8f, 0).Turn("j_thigh_l", -20, 0, 0).Turn("j_thigh_r", -20, 0, 0);
    return Motion()
        .Key(0, Guard())
        .Key(5, Struck(quadrant, 30))
        .Key(16, going)
        .Key(26, Lying())
        .Key(31, bounce)
        .Key(36, Lying())
        .Key(60, Lying())
        .Build();
}

// On the mat: breathing, a knee up and down.
FmoMotion LyingDown() {
    KeyPose b = Lying();
    b.Turn("j_chest", 6, 0, 0).Turn("j_thigh_r", -25, 0, 0).Turn("j_leg_r", 45, 0, 0);
    return Motion().Key(0, Lying()).Key(30, b).Key(60, Lying()).Looping().Build();
}

// Struck on the mat: the body jolts and settles.
FmoMotion LyingHit() {
    KeyPose jolt = Lying();
    jolt.Root(0, kLyingRoot + 0.6f, 0).Turn("j_chest", 20, 0, 0).Turn("j_neck", 25, 0, 0);
    jolt.Turn("j_thigh_l", -30, 0, 0).Turn("j_thigh_r", -30, 0, 0);
    return Motion().Key(0, Lying()).Key(5, jolt).Key(20, Lying()).Key(60, Lying()).Build();
}

FmoMotion GetUp() {
    return Motion()
        .Key(0, Lying())
        .Key(14, Sitting())
        .Key(24, Tucked())
        .Key(36, Kneeling())
        .Key(52, Guard())
        .Key(60, Guard())
        .Build();
}

// The whole body turned about the vertical, the root's yaw (the turn of "o_body", which the
// game adds to the facing when the motion is committed) with it: the hips turn the legs and
// the body, and the chest takes back the turn that "o_body" would add on top.
KeyPose Turned(KeyPose p, float yaw) {
    const auto hips = p.TurnOf("sub_body");
    const auto chest = p.TurnOf("j_chest");
    p.Turn("sub_body", hips[0], hips[1] + yaw, hips[2]).Turn("o_body", 0, yaw, 0);
    return p.Turn("j_chest", chest[0], chest[1] - yaw, chest[2]);
}

// A pair's attacker half that stands ahead of the other, facing him.
KeyPose Facing(KeyPose p, float gap = kFacingGap) {
    const auto root = p.RootOffset();
    return Turned(p.Root(root[0], root[1], root[2] + gap), 180);
}

// A pair's attacker half at the side of the other lying on the mat, facing him.
KeyPose Beside(KeyPose p) {
    const auto root = p.RootOffset();
    return Turned(p.Root(kBesideX, root[1], kBesideZ), -90);
}

// The lock-up: each takes the other by the neck and the arm and leans in.
KeyPose Tie() {
    KeyPose p = Guard();
    p.Turn("j_chest", 20, 0, 0).Turn("j_neck", 10, 0, 0);
    p.Turn("j_thigh_r", 15, 0, 0).Turn("j_thigh_l", -15, 0, 0);
    p.Turn("j_u_arm_r", 0, -75, 10).Turn("j_f_arm_r", 0, -30, 0);
    p.Turn("j_u_arm_l", 0, 70, 0).Turn("j_f_arm_l", 0, 20, 0);
    return p;
}

FmoMotion TieUp(bool facing) {
    KeyPose a = Tie(), b = Tie();
    b.Turn("sub_body", 0, 8, 0).Turn("j_chest", 24, 0, 0);
    if (facing) {
        a = Facing(a);
        b = Facing(b);
    }
    KeyPose start = facing ? Facing(Guard()) : Guard();
    return Motion().Key(0, start).Key(8, a).Key(34, b).Key(60, a).Build();
}

// Over a lying opponent: kneeling at his side, bent over him, both hands on him.
KeyPose OverHim(float bend, float rise) {
    KeyPose p = Kneeling();
    p.Root(0, 6.5f + rise, 0).Turn("j_chest", bend, 0, 0);
    return Beside(Arms(p, -70, -40, -20, 0));
}

FmoMotion GrabDown() {
    const KeyPose low = OverHim(55, 0), pull = OverHim(35, 1);
    return Motion().Key(0, low).Key(20, pull).Key(40, low).Key(60, pull).Build();
}

// The pin: lying face down across the opponent's chest, pressing him to the mat.
KeyPose Covering() {
    KeyPose p;
    p.Root(0, kLyingRoot + 2.6f, 0).Turn("sub_body", 90, 180, 0);
    return Arms(p, -60, -20, -40, 0);
}

FmoMotion Cover() {
    KeyPose press = Covering();
    press.Root(0, kLyingRoot + 2.3f, 0);
    return Motion().Key(0, Covering()).Key(30, press).Key(60, Covering()).Looping().Build();
}

FmoMotion Pinned() {
    KeyPose strain = Lying();
    strain.Turn("j_chest", 8, 0, 0).Turn("j_thigh_l", -20, 0, 0).Turn("j_neck", 15, 0, 0);
    return Motion().Key(0, Lying()).Key(20, strain).Key(40, Lying()).Key(60, strain).Build();
}

// The kick-out: the pinned one's shoulder and legs throw the pinner off, and he rolls up; the
// pinner is thrown back and regains his feet.
FmoMotion KickOut() {
    KeyPose bridge = Lying();
    bridge.Root(0, kLyingRoot + 1.5f, 0).Turn("j_chest", 35, 0, 0);
    bridge.Turn("j_thigh_l", -70, 0, 0).Turn("j_thigh_r", -70, 0, 0);
    return Motion()
        .Key(0, Lying())
        .Key(6, bridge)
        .Key(16, Lying())
        .Key(26, Sitting())
        .Key(36, Tucked())
        .Key(48, Kneeling())
        .Key(60, Guard())
        .Build();
}

FmoMotion ThrownOff() {
    KeyPose off = Covering();
    off.Root(0, kLyingRoot + 5, 0).Turn("sub_body", 40, 180, 0);
    return Motion()
        .Key(0, Covering())
        .Key(8, off)
        .Key(30, Kneeling())
        .Key(52, Guard())
        .Key(60, Guard())
        .Build();
}

// The standing hold: the held one bent over, his head locked under the holder's arm.
KeyPose Bent() {
    KeyPose p = Guard();
    p.Turn("j_chest", 65, 0, 0).Turn("j_neck", 20, 0, 0).Turn("j_thigh_l", -20, 0, 0);
    return Arms(p, -60, -60, 0, 0);
}

// The held one's bent head is under the holder's arms, this far ahead of the pair's point (on
// it, as kFacingGap says why).
constexpr float kHeadlockGap = 0.0f;

KeyPose Locking() {
    KeyPose p = Guard();
    p.Root(0, kStandingRoot - 0.5f, 0).Turn("j_chest", 30, 0, 0);
    p.Turn("j_u_arm_r", 0, -70, -40).Turn("j_f_arm_r", 0, -110, 0);
    p.Turn("j_u_arm_l", 0, 70, 40).Turn("j_f_arm_l", 0, 110, 0);
    return Facing(p, kHeadlockGap);
}

FmoMotion Squeeze(const KeyPose& pose, float give) {
    KeyPose tight = pose;
    tight.TurnMore("j_neck", give, 0, 0).TurnMore("sub_body", 0, 0, give * 0.3f);
    return Motion().Key(0, pose).Key(30, tight).Key(60, pose).Looping().Build();
}

FmoMotion Let(const KeyPose& from, const KeyPose& to) {
    return Motion().Key(0, from).Key(30, to).Key(60, to).Build();
}

// On the mat: the holder kneels at the lying one's side and cranks his arm and neck.
KeyPose Cranking() {
    KeyPose p = Kneeling();
    p.Root(0, 6, 0).Turn("j_chest", 40, 0, 0);
    return Beside(Arms(p, -60, -60, -60, 0));
}

KeyPose HeldDown() {
    KeyPose p = Lying();
    p.Turn("j_chest", 15, 0, 0).Turn("j_thigh_r", -40, 0, 0).Turn("j_leg_r", 60, 0, 0);
    return Arms(p, 0, 40, 0, 30);
}

// The rope moves: the root moves along the facing over the ropes, the body on guard.
FmoMotion OverTheRopes(FmoMotion rope) {
    FmoMotion motion = Motion(kRopeFrames).Key(0, Guard()).Build();
    for (int c = 3; c < 6; ++c)
        motion.tracks[0].channels[static_cast<size_t>(c)] =
            rope.tracks[0].channels[static_cast<size_t>(c)];
    return motion;
}

}  // namespace

const std::vector<std::string>& SampleAnimatedBones() {
    return kSampleMotionSetBones;
}

namespace SampleMotionName {
std::string Recoil(int quadrant) {
    return "Recoil" + std::to_string(quadrant);
}
std::string Fall(int quadrant) {
    return "Fall" + std::to_string(quadrant);
}
}  // namespace SampleMotionName

std::vector<SampleMotion> SampleMatchMotions() {
    namespace N = SampleMotionName;
    // From the rope line past the apron's outer edge, so that the wrestler drops to the floor.
    constexpr float kOutReach = 14.0f;
    std::vector<SampleMotion> motions = {
        {N::kStand, Stand()},
        {N::kWalk, Stride(25, 0)},
        {N::kRun, Stride(45, 15)},
        {N::kTired, Tired()},
        {N::kGuard, GuardUp()},
        {N::kStunned, Stunned()},
        {N::kTaunt, Taunt()},
        {N::kJab, Jab()},
        {N::kUppercut, Uppercut()},
        {N::kKick, Kick()},
        {N::kHookLeft, Hook(-1)},
        {N::kHookRight, Hook(1)},
        {N::kLariat, Lariat()},
        {N::kKneeDrop, KneeDrop()},
        {N::kLying, LyingDown()},
        {N::kLyingHit, LyingHit()},
        {N::kGetUp, GetUp()},
        {N::kTieUp, TieUp(true)},
        {N::kTiedUp, TieUp(false)},
        {N::kGrabDown, GrabDown()},
        {N::kCover, Cover()},
        {N::kPinned, Pinned()},
        {N::kThrownOff, ThrownOff()},
        {N::kKickOut, KickOut()},
        {N::kHeadlock, Squeeze(Locking(), 10)},
        {N::kHeadlocked, Squeeze(Bent(), -15)},
        {N::kHeadlockOff, Let(Locking(), Facing(Guard(), kHeadlockGap))},
        {N::kHeadlockedOff, Let(Bent(), Guard())},
        {N::kMatHold, Squeeze(Cranking(), 15)},
        {N::kMatHeld, Squeeze(HeldDown(), 20)},
        {N::kMatHoldOff, Let(Cranking(), Beside(Guard()))},
        {N::kOver, OverTheRopes(MatchOverTheRopesMotion(kStandingRoot))},
        {N::kOut, OverTheRopes(MatchOutOverTheRopesMotion(kStandingRoot, kOutReach))},
    };
    for (int q = 0; q < 4; ++q) {
        motions.push_back({N::Recoil(q), Recoil(q)});
        motions.push_back({N::Fall(q), Fall(q)});
    }
    return motions;
}

}  // namespace datakit
