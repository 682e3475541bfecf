#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/geometry/HitRecord.h"
#include "match/actions/ActionWorld.h"
#include "match/hits/RecordingHitCalls.h"
#include "support/RecordingItems.h"

namespace bex::test {

// Slots 0 (the attacker) and 2 (the defender) stand in the ring, type-1 standing and unable to
// counter or react specially, with the responses' calls and the items recorded. The defender stands
// at the origin facing +z.
class HitWorld {
public:
    explicit HitWorld(
        const std::array<std::vector<datakit::FmhRecord>, 3>& tables = datakit::MatchMoveHeaders())
        : w(tables) {
        Responses().calls = &calls;
        savedItems = w.world.Game().itemHands;
        w.world.Game().itemHands = &items;
        for (int slot : {0, 2}) {
            WrestlerStatus& s = w.Status(slot);
            s.flags = 1;
            s.action = s.lastAction = 0;
            s.zone = 1;
            s.flags2 = 0;
            s.reversalByte = 255;
            s.chordTimer = 100.0f;
            s.pose.rootYaw = 0.0f;
        }
        Stand(2, 0, 0, 0);
        AttackFrom(0);
    }
    ~HitWorld() {
        Responses().calls = &Responses().standardCalls;
        w.world.Game().itemHands = savedItems;
    }
    HitWorld(const HitWorld&) = delete;

    WrestlerHitResponses& Responses() { return w.world.Game().hitResponses; }
    WrestlerSlots& Slots() { return w.Slots(); }
    WrestlerSlot& Slot(int n) { return w.Slot(n); }
    WrestlerStatus& Status(int n) { return w.Status(n); }
    const DescB* Named(const char* name) { return w.Named(name); }
    const DescB* Third(int n) { return &Slot(0).motionHeaders->records[2].at(n); }

    void Stand(int slot, float x, float z, float facing) {
        WrestlerSlot& s = Slot(slot);
        s.position = s.bodyPoint = {x, 0, z};
        s.facing = facing;
    }
    // The attacker 5 units from the defender, at this angle from its front, facing it.
    void AttackFrom(float degrees) {
        const float r = degrees * 3.1415927f / 180.0f;
        Stand(0, -5 * std::sin(r), 5 * std::cos(r), r + 3.1415927f);
    }
    // The attacker's hit record for the attack, centred on the defender's chest.
    HitRecord Hit(const DescB* attack) const {
        HitRecord record;
        record.used = 1;
        record.owner = 0;
        record.attackSerial = 1;
        record.y = 12;
        record.attack = attack;
        return record;
    }

    ActionWorld w;
    RecordingHitCalls calls;
    RecordingItemHands items;
    StubItems stubs;
    ItemHands* savedItems = nullptr;
};

}  // namespace bex::test
