/*
 * Turns pad commands, and in one case mere place and facing, into corner actions: climbing to the
 * top, turning there, climbing down, and staggering at the post. The climb stores the corner in
 * the status; the turn and the descent work only while the action is one of the two corner-top
 * actions, and the descent reads the stored corner. Each start needs a record in the wrestler's
 * set, and the action is set only once that record is found.
 */
#include <array>
#include <cmath>

#include "common/MathConstants.h"
#include "match/MatchObjects.h"
#include "match/selection/EdgeGeometry.h"
#include "match/selection/EdgeHandlers.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/input/PadState.h"

// The commands a wrestler gives in a corner and on its top.

namespace bex {

using namespace edge;

namespace {

namespace CornerAction {
constexpr int32_t kCornerTop = 56;
constexpr int32_t kCornerTopWithItem = 57;
constexpr int32_t kCornerClimb = 250;
constexpr int32_t kCornerMove = 252;
}  // namespace CornerAction

namespace CornerRecord {
constexpr int kClimbFacingPost = 160;
constexpr int kClimbFacingRing = 161;
// The descent adds to these two: 182 or 183 toward the post, 184 to 187 for the other pushes.
constexpr int kDescentBack = 182;
constexpr int kDescent = 184;
constexpr int kStagger = 33;
constexpr int kStaggerFresh = 37;
}  // namespace CornerRecord

constexpr uint16_t kInside = 0x1;
constexpr uint32_t kCornerHandlersStateActive = 0x800;
constexpr float kCornerRegion = 20.0f;
constexpr float kStaggerEscape = 5000.0f;

// The corner's position signs in x and z.
constexpr std::array<int, 4> kCornerX{-1, 1, 1, -1};
constexpr std::array<int, 4> kCornerZ{1, 1, -1, -1};

// The wanted facing on the corner top by the direction code (index 0 unused, 5 keeps it).
constexpr std::array<float, 10> kTurnFacing{0.0f,
                                            3.0f * kPi / 4.0f,
                                            kPi,
                                            5.0f * kPi / 4.0f,
                                            kPi / 2.0f,
                                            0.0f,
                                            3.0f * kPi / 2.0f,
                                            kPi / 4.0f,
                                            0.0f,
                                            7.0f * kPi / 4.0f};

bool OnCornerTop(const WrestlerStatus& status) {
    return status.action == CornerAction::kCornerTop ||
           status.action == CornerAction::kCornerTopWithItem;
}

// The quadrant angle of a corner lies in 3 pi / 4 to 7 pi / 4: the back is to the post.
bool FacesRing(const WrestlerSlot& s, int corner) {
    // Facing the post gives pi / 4, so facing straight into the ring gives 5 pi / 4, the middle of
    // the accepted half turn.
    const float angle = QuadrantAngle(s, corner);
    return angle >= 3.0f * kPi / 4.0f && angle < 7.0f * kPi / 4.0f;
}

// The push leads toward the middle of the ring rather than along or past the ropes.
bool PushesIntoRing(int direction, int corner) {
    static constexpr std::array<int, 10> kStepX{0, -1, 0, 1, -1, 0, 1, -1, 0, 1};
    static constexpr std::array<int, 10> kStepZ{0, -1, -1, -1, 0, 0, 0, 1, 1, 1};
    if (direction < 1 || direction > 9) return false;
    const size_t d = static_cast<size_t>(direction);
    const size_t c = static_cast<size_t>(corner);
    // The sign of the dot product of corner and step decides. At corner 1 pushes 1, 2 and 4 give a
    // negative sum, while 3 and 7 give 0 and do not count.
    return kCornerX[c] * kStepX[d] + kCornerZ[c] * kStepZ[d] < 0;
}

}  // namespace

bool TryCornerClimb(WrestlerSlots& slots, int slot, PadRecord& record) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || !(record.held[0] & kButton1) || record.direction == kNeutral) return false;
    WrestlerStatus& status = *s->status;
    for (int corner = 0; corner < 4; ++corner) {
        if (!(status.zone & CornerBit(corner)) || record.direction != kTowardCorner[corner])
            continue;
        // A taken corner ends the command, as no other corner answers to the same diagonal.
        if (Match().rules.IsCornerTaken(corner)) return false;
        const int n =
            FacesRing(*s, corner) ? CornerRecord::kClimbFacingRing : CornerRecord::kClimbFacingPost;
        const DescB* climb = FirstTableRecord(*s, n);
        if (!climb) return false;
        status.corner = static_cast<int8_t>(corner);
        Start(status, CornerAction::kCornerClimb, climb);
        slots.DropItems(slot, 0.0f);
        return true;
    }
    return false;
}

bool TryCornerTurn(WrestlerSlots& slots, int slot, PadRecord& record) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || !OnCornerTop(*s->status) || HasPartner(slots, slot)) return false;
    const int d = record.direction;
    // Only the wanted facing is written, not the facing itself. Push 6 asks for 3 pi / 2, which is
    // toward +x.
    if (d >= 1 && d <= 9 && d != kNeutral) s->wantedFacing = kTurnFacing[static_cast<size_t>(d)];
    // Turning never takes the command: the descent may still.
    return false;
}

bool TryCornerDescent(WrestlerSlots& slots, int slot, PadRecord& record) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s || !(record.held[0] & kButton1) || record.direction == kNeutral) return false;
    WrestlerStatus& status = *s->status;
    const int corner = status.corner;
    // The corner byte is tested before it indexes kTowardCorner.
    if (!OnCornerTop(status) || !IsSideOrCorner(corner)) return false;
    const int half = FacesRing(*s, corner) ? 1 : 0;
    int n = 0;
    if (record.direction == kTowardCorner[corner]) {
        // Climbing down toward the post needs the active bit; the other pushes do not.
        if (!(status.flags2 & kCornerHandlersStateActive)) return false;
        n = CornerRecord::kDescentBack + half;
    } else {
        // Facing the ring with a push into it gives 184 + 2 + 1 = 187.
        n = CornerRecord::kDescent + 2 * half + (PushesIntoRing(record.direction, corner) ? 1 : 0);
    }
    const DescB* descent = FirstTableRecord(*s, n);
    if (!descent) return false;
    // Climbing down shares its action with climbing up; the record tells them apart.
    Start(status, CornerAction::kCornerClimb, descent);
    return true;
}

bool TryCornerStagger(WrestlerSlots& slots, int slot, PadRecord&) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return false;
    WrestlerStatus& status = *s->status;
    // The pad is not read: place, facing and a free corner bring the stagger on.
    const Vec3& p = s->position;
    if (!(status.zone & kInside) || std::fabs(p.x) <= kCornerRegion ||
        std::fabs(p.z) <= kCornerRegion)
        return false;
    // Both coordinates are beyond 20 here, so their signs name one corner: x = 25, z = -25 gives
    // 2. Taking pi / 4 off the facing below makes the post's direction the middle of quarter 0.
    const int corner = p.z > 0 ? (p.x > 0 ? 1 : 0) : (p.x > 0 ? 2 : 3);
    // Facing within pi / 4 of the post.
    if (!PointsAt(s->facing - kPi / 4.0f, corner) || Match().rules.IsCornerTaken(corner))
        return false;
    // Exactly 5000 counts as fresh, and so would a value that is not a number.
    const bool fresh = !(status.Escape < kStaggerEscape);
    const DescB* stagger =
        FirstTableRecord(*s, fresh ? CornerRecord::kStaggerFresh : CornerRecord::kStagger);
    if (!stagger) return false;
    status.corner = static_cast<int8_t>(corner);
    // The sub-index keeps which of the two staggers plays.
    status.subIndex = fresh ? 1 : 0;
    Start(status, CornerAction::kCornerMove, stagger);
    return true;
}

}  // namespace bex
