#pragma once
#include <string>

#include "engine/motion/MotionHeaders.h"
#include "match/actions/ActionWorld.h"
#include "support/RecordingItems.h"

namespace bex::test {

// The kit's two fresh wrestlers of a two-wrestler match, slot 0 attacking along +z toward slot 2,
// which faces it; recording item hands and the random generator at its start.
class GaugeWorld : public ActionWorld {
public:
    static constexpr int kA = 0;
    static constexpr int kD = 2;

    GaugeWorld() : wired(world.Game().itemHands) {
        world.Game().itemHands = &hands;
        Refresh();
    }

    // Both wrestlers fresh again and in their places, the logs, calls and generator at their start:
    // one world serves a whole table of cases.
    void Refresh() {
        for (int slot : {kA, kD}) {
            WrestlerSlot& s = Slot(slot);
            WrestlerStatus& status = Status(slot);
            AbilityBlock* abilities = status.abilities;
            *abilities = AbilityBlock{};
            abilities->weight = 1.0f;
            status.Body = status.Spirit = status.Momentum = 10000.0f;
            status.Escape = status.HoldDamage = status.Stun = status.RecoveryRate = 0.0f;
            status.bleedAccumulator = 0;
            status.bleedLevel = 0;
            status.bled = 0;
            status.flags = status.flags2 = status.hitFlags = 0;
            status.action = status.lastAction = 0;
            status.hitAngle = status.hitDamage = 0.0f;
            status.carriedItems.fill(ItemSet::kNone);
            status.pose.rootYaw = 0.0f;
            s.heldItem = nullptr;
            s.modelScale = 1.0f;
            s.partner = static_cast<int8_t>(slot == kA ? kD : kA);
        }
        Slot(kA).bodyPoint = {0, 20, -5};
        Slot(kA).facing = 0.0f;
        Slot(kD).bodyPoint = {0, 20, 5};
        Slot(kD).facing = 3.1415927f;
        MatchRules& rules = Rules();
        rules.FreeMoveLogs();
        rules.numberInPlay = 2;
        rules.inPlayCount = 2;
        rules.gaugeSum = rules.gaugeTotal = 20000.0f;
        hands = RecordingItemHands{};
        world.Game().random.Reset();
    }
    ~GaugeWorld() { world.Game().itemHands = wired; }
    GaugeWorld(const GaugeWorld&) = delete;

    MatchRules& Rules() { return world.Game().rules; }

    static DescB Strike(char rank = 'S', uint16_t damage = 1000, uint16_t momentum = 0) {
        DescB r;
        r.kind = 1;
        r.name = "Hit";
        r.rank = static_cast<uint8_t>(rank);
        r.values[4] = 0x41;
        r.values[5] = damage;
        r.values[7] = momentum;
        return r;
    }
    static DescB Throw(char rank = 'S', uint16_t damage = 1000, uint16_t momentum = 0,
                       uint8_t classByte = 0) {
        DescB r;
        r.kind = 2;
        r.name = "Slam";
        r.rank = static_cast<uint8_t>(rank);
        r.classByte = classByte;
        r.values[3] = damage;
        r.values[4] = momentum;
        return r;
    }

    RecordingItemHands hands;
    StubItems items;
    ItemHands* wired;
};

}  // namespace bex::test
