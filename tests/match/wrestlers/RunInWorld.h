#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "match/actions/ActionWorld.h"
#include "shell/memory/GameHeap.h"

namespace bex::test {

constexpr int32_t kUnused = -1;

// The kit's wrestlers in slots 0 and 2, and wrestlers waiting outside to run in.
class RunInWorld {
public:
    RunInWorld() { Slots().ResetSceneScriptState(); }

    // A wrestler waiting in the slot whose trigger watches the target with these words.
    RunInTrigger& LoadWaiting(int slot, uint8_t target, std::array<int32_t, 3> words,
                              uint8_t opponentMode = 0) {
        WrestlerLoadRequest request = w.world.Request(slot);
        request.runInTrigger = HeapNew<RunInTrigger>();
        request.runInTrigger->targetSlot = target;
        request.runInTrigger->opponentMode = opponentMode;
        request.runInTrigger->conditions = words;
        w.world.Load(request);
        EXPECT_EQ(w.Slot(slot).waitingOutside, 1);
        return *w.Status(slot).runInTrigger;
    }

    // Checks every waiting wrestler's trigger the given number of times, as the ticks do.
    void Check(int times) {
        for (int tick = 0; tick < times; ++tick)
            for (int slot = 0; slot < WrestlerSlots::kSlots; ++slot)
                if (w.Slot(slot).InUse() && w.Slot(slot).waitingOutside)
                    Slots().CheckRunInTrigger(slot);
    }

    WrestlerSlots& Slots() { return w.Slots(); }
    RunInState& RunIn() { return Slots().runIn; }
    bool Queued(int slot) {
        for (uint8_t queued : RunIn().queue)
            if (queued == slot) return true;
        return false;
    }

    ActionWorld w;
};

}  // namespace bex::test
