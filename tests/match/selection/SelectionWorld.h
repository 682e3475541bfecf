#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "match/actions/ActionWorld.h"
#include "shell/input/PadState.h"
#include "support/RecordingItems.h"

namespace bex::test {

// Slots 0 and 2 stand in the ring attending to each other, their last action run, with the
// item hands recorded. Command records are the test's own.
class SelectionWorld : public ActionWorld {
public:
    explicit SelectionWorld(
        const std::array<std::vector<datakit::FmhRecord>, 3>& tables = datakit::MatchMoveHeaders())
        : ActionWorld(tables) {
        savedItems = world.Game().itemHands;
        world.Game().itemHands = &items;
        for (int slot : {0, 2}) {
            WrestlerStatus& s = Status(slot);
            s.flags = 1;
            s.action = s.lastAction = 0;
            s.zone = 1;
            s.flags2 = 0;
            s.move = Base(5);
            s.Escape = 10000.0f;
            s.pose.rootYaw = 0.0f;
        }
        // In the middle of the ring, well away from the ropes, facing each other.
        Place(0, {0, 0, -5}, 0.0f);
        Place(2, {0, 0, 5}, 3.1415927f);
        Slot(0).partner = 2;
        Slot(2).partner = 0;
    }
    ~SelectionWorld() { world.Game().itemHands = savedItems; }
    SelectionWorld(const SelectionWorld&) = delete;

    void Place(int slot, const Vec3& at, float facing) {
        WrestlerSlot& s = Slot(slot);
        s.position = s.bodyPoint = at;
        s.facing = s.wantedFacing = facing;
    }
    // The slot in the action, as if it had run a tick of it already.
    void In(int slot, int32_t action, const DescB* record = nullptr) {
        WrestlerStatus& s = Status(slot);
        s.action = s.lastAction = action;
        if (record) s.move = record;
    }
    const DescB* Third(int n) { return &Slot(0).motionHeaders->records[2].at(n); }
    bool Select(int slot, PadRecord& record) { return Slots().ActionSelector(slot, record); }
    // Third-table record n, made a pair record of the class.
    const DescB* Pair(int n, uint8_t classByte = 0) {
        DescB& r = Slot(0).motionHeaders->records[2].at(n);
        r.kind = 2;
        r.classByte = classByte;
        return &r;
    }

    RecordingItemHands items;
    StubItems stubs;
    ItemHands* savedItems = nullptr;
};

// A command record: nothing held before now.
inline PadRecord Command(uint32_t held = PadBit::kNone, uint32_t pressed = 0, uint8_t presses = 0,
                         uint8_t direction = 5) {
    PadRecord r;
    r.held.fill(PadBit::kNone);
    r.held[0] = held;
    r.pressed[0] = pressed;
    r.newPresses = presses;
    r.direction = direction;
    return r;
}

}  // namespace bex::test
