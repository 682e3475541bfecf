#pragma once
#include <cstdint>
#include <optional>

namespace bex {

struct WrestlerSlot;
struct WrestlerStatus;

// What the hit reactions share: the blow as the reactions read it, and the reactions of the
// places a wrestler can be hit in.

namespace ReactionAction {
constexpr int32_t kAirborne = 244;
constexpr int32_t kSingleMove = 246;
constexpr int32_t kAtRopes = 248;
constexpr int32_t kCornerTop = 250;
constexpr int32_t kCornerTopFacingKept = 251;
constexpr int32_t kInCorner = 252;
}  // namespace ReactionAction

// Set by the reactions that floor the wrestler where it stands.
constexpr uint32_t kSettleOnLowestPoint = 0x400;

namespace HitHeight {
constexpr int kHigh = 0;
constexpr int kMiddle = 1;
constexpr int kLow = 2;
}  // namespace HitHeight

struct ReactionBlow {
    // From the front 0, then 1, from behind 2, then 3.
    int quadrant = 0;
    int height = HitHeight::kMiddle;
    int severity = 0;
    float hitAngle = 0.0f;

    // 0, 1 or 2 by severity / 4.
    int Tier() const { return severity >= 8 ? 2 : severity / 4; }
};

struct HitReaction {
    int32_t action = 0;
    int base = 0;
    uint32_t stateFlags = 0;
    float weight = 1.0f;
};

// The wrestler's body angle: root yaw + facing, in 0..2 pi.
float ReactionBodyAngle(const WrestlerSlot& slot);
bool IsFrontHit(float hitAngle);
bool IsBackHit(float hitAngle);
// The quadrant turned back by an apron side or corner; values outside 0..3 turn nothing.
int TurnQuadrantBack(int quadrant, int by);

// The reactions of the places, each none when the wrestler is not there. They may draw from
// the random generator, and the corner slam and rope bounce store the corner or side they send
// the wrestler to.
std::optional<HitReaction> ApronReaction(const WrestlerStatus& status, const ReactionBlow& blow);
std::optional<HitReaction> CornerTopReaction(const WrestlerSlot& slot, ReactionBlow blow);
std::optional<HitReaction> CornerReaction(const WrestlerStatus& status, const ReactionBlow& blow);
std::optional<HitReaction> RopeLineReaction(const WrestlerStatus& status, const ReactionBlow& blow);
std::optional<HitReaction> CornerSlam(WrestlerSlot& slot, const ReactionBlow& blow);
std::optional<HitReaction> RopeBounce(WrestlerSlot& slot, const ReactionBlow& blow);

}  // namespace bex
