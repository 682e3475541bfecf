#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "FpuWriter.h"
#include "match/MatchObjects.h"
#include "match/actions/ActionWorld.h"
#include "match/scripts/AiScript.h"
#include "shell/input/PadState.h"

namespace bex::test {

// The action world with a built navigation graph, slot 0 (team 0) driven by a one-cell script
// from the fixture kit against slot 2 (team 1); both may enter the ring and the aprons.
class RouteWorld : public ActionWorld {
public:
    static constexpr uint32_t kActiveInPlay = 0x1800;

    RouteWorld() {
        EXPECT_TRUE(Match().navGraph.Build());
        Match().rules.team = {0, 0, 1, 1, 1, 1};
        for (int slot : {0, 2}) {
            Status(slot).flags2 = kActiveInPlay;
            Status(slot).action = 0;
        }
        std::string error;
        script.reset(ParseFPU(datakit::FpuBytes(datakit::FpuScript::Grid(1, 1)), error));
        EXPECT_NE(script, nullptr) << error;
        Drive(0, 2);
    }

    // The runner drives the slot, attending to partner; the graph searches for it.
    void Drive(int slot, int partner) {
        runner.script = script.get();
        runner.slot = slot;
        runner.partnerSlot = partner;
        runner.record = &record;
        Match().navGraph.searchingSlot = static_cast<uint8_t>(slot);
    }

    // Body point and position at (x, z) on the ring floor, with the zone word's high bits.
    void Place(int slot, float x, float z, uint16_t zoneBits = 0) {
        Slot(slot).bodyPoint = {x, 12.0f, z};
        Slot(slot).position = {x, 12.0f, z};
        Status(slot).zone = zoneBits;
    }
    // On the apron strip of the side (0 +z, 1 +x, 2 -z, 3 -x).
    void OnApron(int slot, int side, float x, float z, uint16_t zoneBits = 0) {
        Place(slot, x, z, zoneBits);
        Status(slot).action = 48;
        Status(slot).apronSide = static_cast<int8_t>(side);
    }

    // One call of the opcode family on a fresh record.
    template <class Family>
    bool Step(Family family, uint8_t opcode, int32_t p1 = 0, int32_t p2 = 0, int32_t p3 = 0) {
        record = PadRecord{};
        AiScriptCell& cell = script->cells[0];
        cell = {.opcode = opcode, .param1 = p1, .param2 = p2, .param3 = p3};
        return family(runner, cell);
    }

    uint32_t Held(int frame) const { return record.held[static_cast<size_t>(frame)]; }
    bool NothingPressed() const {
        for (int k = 0; k < kPadHistory; ++k) {
            if (record.held[static_cast<size_t>(k)] || record.pressed[static_cast<size_t>(k)]) {
                return false;
            }
        }
        return true;
    }
    // The press went into both words of the frame.
    void ExpectFrame(int frame, uint32_t bits) const {
        EXPECT_EQ(record.held[static_cast<size_t>(frame)], bits) << "held, frame " << frame;
        EXPECT_EQ(record.pressed[static_cast<size_t>(frame)], bits) << "pressed, frame " << frame;
    }

    struct ScriptDeleter {
        void operator()(AiScript* s) const { AiScriptRunner::FreeScript(s); }
    };
    std::unique_ptr<AiScript, ScriptDeleter> script;
    AiScriptRunner runner;
    PadRecord record;
};

}  // namespace bex::test
