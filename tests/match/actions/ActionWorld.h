/*
 * Gives the action tests a match world with wrestlers loaded in slots 0 and 2, plus short ways to
 * reach slots, statuses and motion records. The references and pointers it hands out lead into
 * `world`, so they must not outlive it.
 */
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "FmhWriter.h"
#include "MatchFixtures.h"
#include "engine/motion/MotionHeaders.h"
#include "match/MatchObjects.h"
#include "match/actions/BaseMoves.h"
#include "support/MatchWorld.h"

namespace bex::test {

// Slots 0 and 2 hold the kit's wrestler, facing each other; tables, when given, replace its
// motion headers.
class ActionWorld {
public:
    explicit ActionWorld(
        const std::array<std::vector<datakit::FmhRecord>, 3>& tables = datakit::MatchMoveHeaders())
        : world({datakit::MatchMoveHeaderFile(tables)}) {
        // The header file is already part of the world here, so both loads see the tables that
        // were passed in.
        world.Load(world.Request(0));
        world.Load(world.Request(2));
    }

    WrestlerSlots& Slots() { return world.Game().wrestlers; }
    WrestlerSlot& Slot(int n) { return Slots().slots[n]; }
    WrestlerStatus& Status(int n) { return *Slot(n).status; }
    // Null when n lies outside the base table.
    const DescB* Base(int n) { return BaseMove(Slot(0), n); }
    const DescB* Named(const char* name) {
        const MotionHeaders* headers = Slot(0).motionHeaders;
        return headers->Record(headers->Find(name));
    }

    MatchWorld world;
};

}  // namespace bex::test
