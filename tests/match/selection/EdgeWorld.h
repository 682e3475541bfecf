#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "common/MathConstants.h"
#include "match/actions/ActionWorld.h"
#include "match/selection/EdgeHandlers.h"
#include "shell/input/PadState.h"
#include "support/RecordingItems.h"

namespace bex::test {

// Slot 0 gives the command, slot 2 is its partner; both in the ring and standing, the command
// record empty. Tables, when given, replace the wrestlers' motion headers.
class EdgeWorld : public ActionWorld {
public:
    explicit EdgeWorld(
        const std::array<std::vector<datakit::FmhRecord>, 3>& tables = datakit::MatchMoveHeaders())
        : ActionWorld(tables) {
        for (int n : {0, 2}) {
            WrestlerStatus& status = Status(n);
            status.action = status.lastAction = 0;
            status.flags = status.flags2 = 0;
            status.zone = 0x1;
            status.move = nullptr;
            Slot(n).heldItem = nullptr;
            Slot(n).facing = 0.0f;
            status.pose.rootYaw = 0.0f;
        }
        Slot(0).partner = 2;
        Slot(2).partner = 0;
    }

    // The command: buttons held now and the direction code.
    PadRecord& Command(uint32_t held, uint8_t direction) {
        pad = PadRecord{};
        pad.held[0] = held;
        pad.direction = direction;
        return pad;
    }

    // Stands slot n at a point: its position and body point.
    void Place(int n, float x, float z, float facing = 0.0f) {
        Slot(n).position = Slot(n).bodyPoint = {x, 12.0f, z};
        Slot(n).facing = facing;
    }

    const DescB* Second(int n) { return &Slot(0).motionHeaders->records[1][n]; }

    PadRecord pad;
};

// The kit's tables with the first one cut short before the record, so that it is missing.
inline std::array<std::vector<datakit::FmhRecord>, 3> TablesWithout(int firstTableRecord) {
    auto tables = datakit::MatchMoveHeaders();
    tables[0].resize(static_cast<size_t>(firstTableRecord));
    return tables;
}

}  // namespace bex::test
