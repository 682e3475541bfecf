#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/DebugText.h"
#include "shell/loop/InitChain.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

// What a failing step does to the chain, by what the step needs: retried every frame, given up
// for good (its handler called once), or passed over with one line.
TEST(InitChain, AFailingStepIsRetriedGivenUpOrPassedOverAsItNeeds) {
    const struct {
        const char* what;
        StepNeed need;
        bool doneAfter;   // after three runs
        int laterRuns;    // of the step after the failing one
        int failingRuns;  // of the failing step itself
        int handlerCalls;
        size_t linesWritten;
    } cases[] = {
        {"retried", StepNeed::kRetry, false, 0, 3, 0, 2},
        {"required", StepNeed::kRequired, false, 0, 1, 1, 2},
        {"optional", StepNeed::kOptional, true, 1, 1, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        InitChain chain("Chain");
        int failingRuns = 0, laterRuns = 0, handlerCalls = 0;
        chain.Add(
            "Failing",
            [&] {
                ++failingRuns;
                DebugLine("Load Failed  some.bin");
                DebugLine("some.bin: too short");
                return false;
            },
            c.need);
        chain.Add("Later", [&] {
            ++laterRuns;
            return true;
        });
        std::string handedStep;
        std::vector<std::string> handedLines;
        chain.onRequiredFailure = [&](const std::string& step,
                                      const std::vector<std::string>& lines) {
            ++handlerCalls;
            handedStep = step;
            handedLines = lines;
        };
        DebugCapture debug;
        for (int run = 0; run < 3; ++run)
            chain.Run();
        EXPECT_EQ(chain.Done(), c.doneAfter);
        EXPECT_EQ(chain.Failed(), c.need == StepNeed::kRequired);
        EXPECT_EQ(failingRuns, c.failingRuns);
        EXPECT_EQ(laterRuns, c.laterRuns);
        EXPECT_EQ(handlerCalls, c.handlerCalls);
        EXPECT_EQ(debug.lines.size(), c.linesWritten);
        for (const std::string& line : debug.lines)
            EXPECT_NE(line.find("Chain: "), std::string::npos) << line;
        if (c.need == StepNeed::kRequired) {
            EXPECT_EQ(handedStep, "Failing");
            EXPECT_EQ(handedLines,
                      (std::vector<std::string>{"Load Failed  some.bin", "some.bin: too short"}));
        }
        if (c.need == StepNeed::kOptional) {
            EXPECT_NE(debug.lines[0].find("goes on without it"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace bex::test
