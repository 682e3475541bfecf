#pragma once
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/motion/DefaultMoveTable.h"
#include "match/actions/ActionWorld.h"
#include "shell/input/PadState.h"
#include "support/RecordingItems.h"

namespace bex::test {

// Slots 0 and 2 stand in the ring of a running match, 5 apart and facing each other, each the
// other's partner, standing (move type 1), able to act and without a chain running. Slot 0 is
// the one that chooses; its command record is `pad`. Slot 2 has entered a command of no group
// that slot 0's could share.
class ChoiceWorld {
public:
    explicit ChoiceWorld(
        const std::array<std::vector<datakit::FmhRecord>, 3>& tables = datakit::MatchMoveHeaders())
        : w(tables) {
        savedItems = w.world.Game().itemHands;
        w.world.Game().itemHands = &items;
        Reset();
    }
    // Back to the positions and states above, with an empty command record.
    void Reset() {
        w.world.Game().rules.running = 1;
        for (int slot : {0, 2}) {
            WrestlerStatus& s = w.Status(slot);
            s.flags = 1;
            s.action = s.lastAction = 0;
            s.zone = 1;
            s.flags2 = 0x80 | 0x800 | 0x1000;
            s.Spirit = 10000;
            s.reversalByte = 255;
            s.chordTimer = 100.0f;
            s.pose.rootYaw = 0.0f;
            s.pose.motionTime = 0.0f;
            s.chainByte = 0;
            s.apronSide = s.corner = 0;
            s.pose.placementSet = 0;
            Rules().perSlot[slot] = {};
            Slot(slot).heldItem = nullptr;
        }
        Stand(2, 0, 0, 0);
        Stand(0, 0, 5, 3.1415927f);
        Slot(0).partner = 2;
        Slot(2).partner = 0;
        Slot(0).partnerDistance = Slot(2).partnerDistance = 5;
        // The partner entered nothing of slot 0's groups.
        Rules().perSlot[2].inputWord = 0x1000;
        pad = PadRecord{};
    }
    ~ChoiceWorld() { w.world.Game().itemHands = savedItems; }
    ChoiceWorld(const ChoiceWorld&) = delete;

    WrestlerSlots& Slots() { return w.Slots(); }
    WrestlerSlot& Slot(int n) { return w.Slot(n); }
    WrestlerStatus& Status(int n) { return w.Status(n); }
    MatchRules& Rules() { return w.world.Game().rules; }
    DefaultMoveTable& Table() { return *Slot(0).moveTable; }
    const DescB* Named(const char* name) { return w.Named(name); }
    const DescB* Base(int n) { return w.Base(n); }
    // Third-table record n of the slot's own set.
    DescB* Third(int n, int slot = 0) { return &Slot(slot).motionHeaders->records[2].at(n); }
    const DescB* Base(int n, int slot) { return BaseMove(Slot(slot), n); }
    MoveRef Ref(const DescB* record) { return Slot(0).motionHeaders->RefOf(record); }

    // The body point (and position) on the ground plane at height 0.
    void Stand(int slot, float x, float z, float facing) {
        WrestlerSlot& s = Slot(slot);
        s.position = {x, 0, z};
        s.bodyPoint = {x, 10, z};
        s.facing = s.wantedFacing = facing;
    }
    // Buttons newly pressed `frames` ago with these bits held in that frame.
    void Press(int frames, uint32_t buttons, uint32_t held = PadBit::kNone) {
        pad.pressed[frames] |= buttons;
        pad.held[frames] |= held | buttons;
    }
    void Hold(ItemInstance* item, uint8_t holdClass) {
        Slot(0).heldItem = item;
        items.holdClass = holdClass;
    }
    bool Choose() { return Slots().ChooseMove(0, pad); }

    ActionWorld w;
    PadRecord pad;
    RecordingItemHands items;
    StubItems stubs;
    ItemHands* savedItems = nullptr;
};

}  // namespace bex::test
