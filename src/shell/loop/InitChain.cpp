#include "shell/loop/InitChain.h"

#include "common/DebugText.h"

namespace bex {

void InitChain::Add(std::string stepName, Step step) {
    steps_.push_back(Entry{std::move(stepName), std::move(step)});
}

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
    for (Entry& entry : steps_) {
        if (entry.succeeded) continue;
        if (!entry.step()) {
            if (!entry.failureReported) {
                DebugLine("%s: step %s failed; retrying every frame", name_.c_str(),
                          entry.name.c_str());
                entry.failureReported = true;
            }
            return false;
        }
        entry.succeeded = true;
    }
    done_ = true;
    return true;
}

std::vector<std::string> InitChain::StepNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : steps_)
        names.push_back(entry.name);
    return names;
}

}  // namespace bex
