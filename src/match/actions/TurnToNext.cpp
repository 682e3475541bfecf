#include "engine/EngineObjects.h"
#include "match/actions/BaseMoves.h"
#include "match/actions/Locomotion.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

constexpr int kTurnPositive = 12;
constexpr int kTurnNegative = 13;

// The next other wrestler in the match from the partner on, stepping down for a negative
// sub-index and up for any other; the partner stays when there is no other wrestler.
int NextOpponent(const WrestlerSlots& slots, const WrestlerSlot& s) {
    const int step = s.status->subIndex < 0 ? -1 : 1;
    int candidate = s.partner;
    for (int i = 0; i < WrestlerSlots::kSlots; ++i) {
        candidate = ((candidate + step) % WrestlerSlots::kSlots + WrestlerSlots::kSlots) %
                    WrestlerSlots::kSlots;
        if (candidate != s.id && slots.Live(candidate)) return candidate;
    }
    return s.partner;
}

}  // namespace

void TurnToNextTick(WrestlerSlots& slots, int slot) {
    WrestlerSlot* s = slots.Live(slot);
    if (!s) return;
    s->targetLock = 0;
    s->partner = static_cast<int8_t>(NextOpponent(slots, *s));

    GeometryToolbox& toolbox = Engine().toolbox;
    // With nobody to turn to, the target is where the wrestler already faces.
    float target = s->facing;
    if (const WrestlerSlot* other = s->partner != s->id ? slots.Live(s->partner) : nullptr) {
        toolbox.a = {s->position.x, s->position.z, 0.0f};
        toolbox.b = {other->position.x, other->position.z, 0.0f};
        target = -toolbox.Heading();
    }
    toolbox.a.x = s->facing;
    toolbox.b.x = target;
    const bool positive = toolbox.TurnsPositive();

    slots.ResetForNewAction(slot);
    s->status->move = BaseMove(*s, positive ? kTurnPositive : kTurnNegative);
    slots.StartActionMotion(slot);
}

}  // namespace bex
