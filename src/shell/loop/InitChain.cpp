/*
 * Runs named initialisation steps in order and remembers how far it got, so that Run can be called
 * every frame until it returns true. Each step runs with its debug lines held back, and its result
 * and need then decide how those lines are written and whether the chain goes on, waits for the
 * next call or stops for good.
 */
#include "shell/loop/InitChain.h"

#include "common/DebugText.h"
#include "common/ThreadDebugSink.h"

namespace bex {

namespace {
// Runs the step with the debug lines it writes held back in lines; other threads' lines pass.
bool RunHoldingLines(const InitChain::Step& step, std::vector<std::string>& lines) {
    // The sink refers to the caller's vector, so it has to be taken out again before this function
    // returns.
    DebugSink previous =
        SetThreadDebugSink([&lines](const std::string& line) { lines.push_back(line); });
    const bool succeeded = step();
    SetThreadDebugSink(std::move(previous));
    return succeeded;
}
}  // namespace

void InitChain::Add(std::string stepName, Step step, StepNeed need) {
    steps_.push_back(Entry{std::move(stepName), std::move(step), need});
}

// Only the body changes: a step that has already succeeded is not run again with the new one. With
// duplicate names the first entry is replaced.
bool InitChain::Replace(const std::string& stepName, Step step) {
    for (Entry& entry : steps_) {
        if (entry.name == stepName) {
            entry.step = std::move(step);
            return true;
        }
    }
    return false;
}

bool InitChain::Run() {
    if (done_) return true;
    if (failed_) return false;
    for (Entry& entry : steps_) {
        if (entry.succeeded) continue;
        std::vector<std::string> lines;
        if (RunHoldingLines(entry.step, lines)) {
            for (const std::string& line : lines)
                DebugLine("%s", line.c_str());
            entry.succeeded = true;
            entry.failureReported = false;
            continue;
        }
        if (entry.need == StepNeed::kOptional) {
            std::string joined;
            for (const std::string& line : lines)
                joined += (joined.empty() ? "" : "; ") + line;
            DebugLine("%s: step %s failed%s%s; the game goes on without it", name_.c_str(),
                      entry.name.c_str(), joined.empty() ? "" : ": ", joined.c_str());
            // Here the flag means settled rather than succeeded, so a retry caused by a later step
            // does not run this one again.
            entry.succeeded = true;
            continue;
        }
        if (entry.need == StepNeed::kRequired) {
            for (const std::string& line : lines)
                DebugLine("%s: %s: %s", name_.c_str(), entry.name.c_str(), line.c_str());
            // Set before the handler is called, so a Run from inside the handler returns false
            // instead of running the step again.
            failed_ = true;
            if (onRequiredFailure) onRequiredFailure(entry.name, lines);
            return false;
        }
        // The root retries the chain every frame; one report is enough until the step succeeds.
        if (!entry.failureReported) {
            // A step that wrote nothing still gets one line, or its failure would leave no trace.
            if (lines.empty()) {
                DebugLine("%s: step %s failed; retrying every frame", name_.c_str(),
                          entry.name.c_str());
            }
            for (const std::string& line : lines)
                DebugLine("%s: %s: %s", name_.c_str(), entry.name.c_str(), line.c_str());
            entry.failureReported = true;
        }
        return false;
    }
    done_ = true;
    return true;
}

}  // namespace bex
