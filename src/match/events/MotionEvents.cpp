/*
 * Plays the timed side effects of a wrestler's current motion: flag changes, the facing lock, the
 * expression, ring shakes, sounds, effects and pad rumble. RunMotionEvents compares the pose's
 * motion time with the times in the move record. Windows are worked out again on each call, while
 * one-shot events mark a byte in the status's firedFlags so that they run once. Those bytes are
 * set here and not cleared here, so they must be zero when a motion starts or its events stay
 * silent.
 */
#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr uint32_t kSkipGroundFlags = 0x1700;
constexpr uint32_t kInActiveWindow = 0x40;
constexpr uint8_t kGrapple = 2;
constexpr int32_t kRunAction = 2;
constexpr int32_t kLockUpPush = 28;
constexpr uint16_t kInsideRing = 1;

// Where each kind of event keeps its fired flags.
constexpr int kFiredImpacts = 0;
// The bases share one array, so the gaps limit the lists: impacts have flags 0 to 2, sounds 3 to
// 12, effects 13 to 15.
constexpr int kFiredSounds = 3;
constexpr int kFiredEffects = 13;
constexpr int kFiredPads = 16;

// Expression codes 5 and 6 are exchanged on the way to the head variant and face.
constexpr uint8_t kExpressionMap[8] = {0, 1, 2, 3, 4, 6, 5, 7};
constexpr uint8_t kKeepHead = 0x8;
constexpr uint8_t kKeepFace = 0x80;

// Both ends belong to the window, so one with equal start and end is open at exactly that time.
bool InWindow(float t, uint16_t start, uint16_t end) {
    return start <= t && t <= end;
}

uint8_t ExpressionCode(const DescB& move, float t) {
    for (size_t i = 0; i < move.shapeCodes.size(); ++i) {
        // A zero code marks an unused entry, and where windows overlap the lowest index wins.
        if (move.shapeCodes[i] && InWindow(t, move.shapeStarts[i], move.shapeEnds[i]))
            return move.shapeCodes[i];
    }
    return 0;
}

void ShowExpression(WrestlerSlot& s, const DescB& move, float t) {
    WrestlerStatus& status = *s.status;
    if (s.fixedExpression) {
        status.headVariant = 0;
        status.faceTexture = 0;
        return;
    }
    const uint8_t code = ExpressionCode(move, t);
    // The low half drives the head, the high half the face. Code 0x85 sets head variant 6 (5 is
    // exchanged) and keeps the face; code 0 resets both.
    if (!(code & kKeepHead)) status.headVariant = kExpressionMap[code & 7];
    if (!(code & kKeepFace)) status.faceTexture = kExpressionMap[(code >> 4) & 7];
}

void RunImpacts(WrestlerStatus& status, const DescB& move, float t) {
    RingRopes* ring = Match().ringRopes;
    ItemHands* items = Match().itemHands;
    for (size_t i = 0; i < move.impactStrengths.size(); ++i) {
        uint8_t& fired = status.firedFlags[kFiredImpacts + i];
        const uint8_t strength = move.impactStrengths[i];
        if (!strength || fired || t < move.impactTimes[i]) continue;
        const float level = strength / 255.0f;
        if (ring) {
            ring->Bounce(level);
            ring->ShakeRopes(level);
        }
        if (items) items->Shake(level);
        fired = 1;
    }
}

// Runs each event of the list whose time has come and that has not run in this motion.
template <size_t N, typename Run>
void RunDue(WrestlerStatus& status, int firstFlag, const std::array<uint16_t, N>& times, float t,
            Run run) {
    for (size_t i = 0; i < N; ++i) {
        uint8_t& fired = status.firedFlags[firstFlag + i];
        // Due means at or past the time, so an event that falls between two calls still runs on
        // the later one.
        if (fired || t < times[i]) continue;
        run(i);
        fired = 1;
    }
}

}  // namespace

void WrestlerSlots::RunMotionEvents(int slot) {
    WrestlerSlot* live = Live(slot);
    if (!live || !live->status->move) return;
    WrestlerSlot& s = *live;
    WrestlerStatus& status = *s.status;
    const DescB& move = *status.move;
    const float t = status.pose.motionTime;

    // The clear comes before the set, so a bit in both masks ends up set.
    if (t >= move.MaskTime()) status.flags = (status.flags & ~move.mask1) | move.mask2;
    if (status.flags & kSkipGroundFlags) s.skipGround = 1;
    if (InWindow(t, move.FacingStart(), move.FacingEnd())) {
        s.facingLock = 1;
        if (status.action != kRunAction && status.action != kLockUpPush) s.wantedFacing = s.facing;
    }
    if (move.kind == kGrapple) {
        if (t >= move.LockReleaseTime()) {
            status.flags |= MoveFlag::kPairReleased;
        } else {
            status.flags &= ~MoveFlag::kPairReleased;
        }
    }
    if (InWindow(t, move.ActiveStart(), move.ActiveEnd())) {
        status.flags2 |= kInActiveWindow;
    } else {
        status.flags2 &= ~kInActiveWindow;
    }
    ShowExpression(s, move, t);
    // An impact that comes due outside the ring stays unfired, and runs late if the wrestler is
    // inside during the same motion.
    if (status.zone & kInsideRing) RunImpacts(status, move, t);
    RunDue(status, kFiredSounds, move.soundTimes, t,
           [&](size_t i) { RunSoundEvent(slot, move.sounds[i]); });
    RunDue(status, kFiredEffects, move.eventTimes3, t,
           [&](size_t i) { RunEffectEvent(slot, move.eventBytes3[i]); });
    RunDue(status, kFiredPads, move.eventTimes10, t,
           [&](size_t i) { RunPadEvent(slot, move.eventBytes10[i]); });
}

}  // namespace bex
