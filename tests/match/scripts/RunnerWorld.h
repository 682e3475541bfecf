#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FpuWriter.h"
#include "match/MatchObjects.h"
#include "match/actions/ActionWorld.h"
#include "match/scripts/AiScript.h"
#include "shell/ShellObjects.h"
#include "shell/input/PadState.h"

namespace bex::test {

struct ScriptDeleter {
    void operator()(AiScript* script) const { AiScriptRunner::FreeScript(script); }
};
using ScriptPtr = std::unique_ptr<AiScript, ScriptDeleter>;

// A script with every personality byte 1, made from cells laid out by the caller.
inline datakit::FpuScript EvenScript(uint8_t width, uint8_t height) {
    datakit::FpuScript script = datakit::FpuScript::Grid(width, height);
    script.personality.fill(1);
    return script;
}

// The action world with slot 0 driven by a script the test writes, run the way the control
// step runs it, with the generator from its first draw. Slot 2 is its partner.
class RunnerWorld : public ActionWorld {
public:
    static constexpr int kSelf = 0;
    static constexpr int kOther = 2;

    explicit RunnerWorld(const datakit::FpuScript& source = EvenScript(1, 1)) {
        Use(source);
        for (int slot : {kSelf, kOther}) {
            Status(slot).action = 0;
            Status(slot).move = Base(5);
            Status(slot).pose.motionTime = 0.0f;
            Status(slot).Spirit = 5000.0f;
        }
        Shell().random.Reset();
    }

    // Back to the script's first call of its first cell, with the generator from its start.
    void Restart() {
        AiScriptRunner::Rewind(script.get());
        script->markerX = script->markerY = 255;
        Shell().random.Reset();
    }

    void Use(const datakit::FpuScript& source) {
        std::string error;
        script.reset(ParseFPU(datakit::FpuBytes(source), error));
        ASSERT_NE(script, nullptr) << error;
    }

    // A fresh record as the control step makes it; the runner pointed at it and the script.
    AiScriptRunner& Ready() {
        record = PadRecord{};
        record.held[0] = record.held[1] = record.held[3] = PadBit::kNone;
        AiScriptRunner& runner = Match().scripts;
        runner.script = script.get();
        runner.slot = kSelf;
        runner.partnerSlot = Slot(kSelf).partner;
        runner.record = &record;
        return runner;
    }

    // One tick of the script: a fresh record, one more tick of budget, one run.
    void Tick() {
        AiScriptRunner& runner = Ready();
        ++script->tickBudget;
        runner.Run();
    }

    AiScriptCell& Cell(int x, int y) { return script->cells[x + script->width * y]; }
    std::pair<int, int> Cursor() const { return {script->cursorX, script->cursorY}; }

    ScriptPtr script;
    PadRecord record;
};

}  // namespace bex::test
