#pragma once
#include <vector>

#include "match/MatchObjects.h"
#include "match/actions/ActionWorld.h"
#include "shell/ShellObjects.h"
#include "shell/input/KeyNames.h"

namespace bex::test {

// The action world with slot 0 on pad 1, which the keyboard drives, in a singles match without
// tag or elimination rules. Both wrestlers stand in a move they may leave, as after a few idle
// ticks.
class ControlWorld : public ActionWorld {
public:
    // Falls in the ring, no time limit, no count-outs, pinfalls.
    static constexpr uint32_t kSingles = 0x0A41;

    ControlWorld() {
        Slot(0).controller = 1;
        Match().rules.ruleWord = kSingles;
        Stand(0);
        Stand(2);
    }

    // One frame of the keyboard holding these keys, read into the pads.
    void Frame(const std::vector<uint8_t>& keys) {
        world.headless.Platform().input.HoldKeys(keys);
        Shell().pads.Update();
    }
    PadRecord& Pad() { return Shell().pads.Pad(0); }

    void Stand(int slot) {
        WrestlerStatus& status = Status(slot);
        status.action = 0;
        status.lastAction = 0;
        status.move = Base(5);
        status.pose.motionTime = 0.0f;
    }
};

}  // namespace bex::test
