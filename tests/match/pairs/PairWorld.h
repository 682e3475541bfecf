#pragma once
#include <cstdint>

#include "match/actions/ActionTable.h"
#include "match/actions/ActionWorld.h"
#include "match/actions/MoveTicks.h"

namespace bex::test {

// Slots 0 (the attacker) and 2 (the defender) as partners at one point of the ring floor.
class PairWorld : public ActionWorld {
public:
    explicit PairWorld(
        const std::array<std::vector<datakit::FmhRecord>, 3>& tables = datakit::MatchMoveHeaders())
        : ActionWorld(tables) {
        for (int n : {0, 2}) {
            Slot(n).position = {0, 12, 0};
            Slot(n).facing = 0;
        }
        Slot(0).partner = 2;
        Slot(2).partner = 0;
    }

    const DescB* Third(int n) {
        const std::vector<DescB>& table = Slot(0).motionHeaders->records[2];
        return n < static_cast<int>(table.size()) ? &table[n] : nullptr;
    }

    // The two halves in their actions, playing their records; `running` as if their first
    // ticks had run.
    void Pair(int32_t attack, const DescB* attackMove, int32_t defend, const DescB* defendMove,
              bool running = false) {
        Begin(*this, 0, attack, attackMove, running ? attack : 255);
        Begin(*this, 2, defend, defendMove, running ? defend : 255);
        // Standing, the pair lock held.
        Status(0).flags = Status(2).flags = 0x1;
    }

    // One tick of the pair as the update runs it: the defender, then its attacker.
    void TickPair() {
        Tick(*this, 2);
        Tick(*this, 0);
    }

    // One handler alone, without the dispatcher's switch into the next action.
    void RunFirst(int slot) { FindAction(Status(slot).action)->firstTick(Slots(), slot); }
    void RunLater(int slot) { FindAction(Status(slot).action)->laterTicks(Slots(), slot); }
};

}  // namespace bex::test
