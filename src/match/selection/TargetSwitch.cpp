#include <cmath>

#include "match/MatchObjects.h"
#include "match/selection/SelectionHandlers.h"
#include "match/wrestlers/WrestlerSlots.h"
#include "shell/input/PadState.h"

namespace bex {

namespace {

constexpr uint32_t kPrevious = PadBit::kButton6;
constexpr uint32_t kNearest = PadBit::kButton7;
constexpr uint32_t kBoth = kPrevious | kNearest;

bool Loaded(const WrestlerSlots& slots, int n) {
    const WrestlerSlot* s = slots.Live(n);
    return s && s->loaded;
}

bool Targetable(const WrestlerSlots& slots, int n) {
    return Loaded(slots, n) && !slots.slots[n].waitingOutside;
}

int LoadedCount(const WrestlerSlots& slots) {
    int count = 0;
    for (int n = 0; n < WrestlerSlots::kSlots; ++n)
        count += Loaded(slots, n) ? 1 : 0;
    return count;
}

// The slot before the current target, wrapping from 0 to 5, that can be a target and is not
// the wrestler; the slot itself when none. Counting from the target rather than from the
// wrestler makes repeated presses walk through every other wrestler, so a script that presses
// until the target is the one it wants comes to an end. Six steps come back round to the
// current target.
int PreviousTarget(const WrestlerSlots& slots, int slot, int target) {
    int n = target >= 0 && target < WrestlerSlots::kSlots ? target : slot;
    for (int step = 0; step < WrestlerSlots::kSlots; ++step) {
        n = n == 0 ? WrestlerSlots::kSlots - 1 : n - 1;
        if (n != slot && Targetable(slots, n)) return n;
    }
    return slot;
}

// The nearest wrestler of another team on the ground plane; -1 when there is none.
int NearestOpponent(const WrestlerSlots& slots, int slot) {
    const MatchRules& rules = Match().rules;
    const Vec3& from = slots.slots[slot].bodyPoint;
    int nearest = -1;
    float best = 0.0f;
    for (int n = 0; n < WrestlerSlots::kSlots; ++n) {
        if (n == slot || !Targetable(slots, n) || rules.SameTeam(n, slot)) continue;
        const Vec3& to = slots.slots[n].bodyPoint;
        const float distance = std::hypot(to.x - from.x, to.z - from.z);
        if (nearest < 0 || distance < best) {
            nearest = n;
            best = distance;
        }
    }
    return nearest;
}

}  // namespace

bool TrySwitchTarget(WrestlerSlots& slots, int slot, PadRecord& record) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return false;
    const uint32_t held = record.held[0];
    const uint32_t pressed = record.pressed[0];
    if (((held & kPrevious) && (pressed & kNearest)) ||
        ((held & kNearest) && (pressed & kPrevious))) {
        s->partner = static_cast<int8_t>(slot);
        record.held[0] &= ~kBoth;
        record.pressed[0] &= ~kBoth;
        return true;
    }
    if (pressed & kPrevious) {
        if (LoadedCount(slots) >= 2) {
            const int target = PreviousTarget(slots, slot, s->partner);
            if (target != slot) s->partner = static_cast<int8_t>(target);
        }
        return true;
    }
    if (pressed & kNearest) {
        const int target = NearestOpponent(slots, slot);
        if (target < 0 || target == s->partner) return false;
        s->partner = static_cast<int8_t>(target);
        return true;
    }
    return false;
}

}  // namespace bex
