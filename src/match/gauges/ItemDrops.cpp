#include <cmath>

#include "match/MatchObjects.h"
#include "match/wrestlers/WrestlerRecords.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr uint8_t kWearByHit = 1;
constexpr uint8_t kItemFree = 0;
constexpr float kDropSpeed = 0.5f;
// Force 2000 and above makes every carried item fall.
constexpr float kSureForce = 2000.0f;
constexpr int kForcePerPercent = 20;

// How far a falling item flies: half a unit a tick, less up to 49 percent.
Vec3 DropVelocity(const Vec3& behind) {
    const float speed =
        kDropSpeed * (1.0f - static_cast<float>(Shell().random.Next() % 50) * 0.01f);
    return behind * speed;
}

// The force as a whole percentage of falling; a force that is not a number drops nothing.
int FallPercent(float force) {
    if (!(force > 0.0f)) return 0;
    return static_cast<int>(std::trunc(std::fmin(force, kSureForce))) / kForcePerPercent;
}

}  // namespace

void WrestlerSlots::WearHeldItem(int attacker) {
    WrestlerSlot* s = Live(attacker);
    ItemHands* hands = Match().itemHands;
    if (!s || !s->heldItem || !hands) return;
    if (hands->Wear(s->heldItem, kWearByHit)) s->heldItem = nullptr;
}

void WrestlerSlots::DropItems(int slot, float force) {
    WrestlerSlot* s = Live(slot);
    if (!s) return;
    WrestlerStatus& status = *s->status;
    ItemHands* hands = Match().itemHands;
    const float angle = status.pose.rootYaw + s->facing;
    const Vec3 behind{std::sin(angle), 0.0f, -std::cos(angle)};
    const Vec3 point = s->bodyPoint + behind;

    if (s->heldItem) {
        const Vec3 velocity = DropVelocity(behind);
        if (hands) hands->LetGo(s->heldItem, point, velocity, angle);
        s->heldItem = nullptr;
    }
    const int percent = FallPercent(force);
    for (uint8_t& pocket : status.carriedItems) {
        if (pocket == ItemSet::kNone) continue;
        // Drawn with or without an item manager, so the game's random sequence stays one.
        if (Shell().random.Next() % 100 >= percent) continue;
        const Vec3 velocity = DropVelocity(behind);
        if (hands) hands->Spawn(pocket, kItemFree, point, velocity, angle);
        pocket = ItemSet::kNone;
    }
}

}  // namespace bex
