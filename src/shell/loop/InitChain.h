#pragma once
#include <functional>
#include <string>
#include <vector>

namespace bex {

// An init chain: named steps run in order until one fails. A step that succeeded is not run
// again when the chain is retried after a later step failed. The lines a failing step writes
// reach the debug output once, named by chain and step; its retries are silent until it has
// succeeded.
class InitChain {
public:
    using Step = std::function<bool()>;

    explicit InitChain(std::string name) : name_(std::move(name)) {}

    void Add(std::string stepName, Step step);
    // Replaces the body of a named step (a later subsystem or a test takes it over).
    bool Replace(const std::string& stepName, Step step);
    // True once every step has succeeded.
    bool Run();
    bool Done() const { return done_; }
    const std::string& Name() const { return name_; }
    std::vector<std::string> StepNames() const;

private:
    struct Entry {
        std::string name;
        Step step;
        bool succeeded = false;
        // The step has failed since it last succeeded and its lines were written.
        bool failureReported = false;
    };
    std::string name_;
    std::vector<Entry> steps_;
    bool done_ = false;
};

// A step whose subsystem is not built yet.
inline bool PlaceholderStep() {
    return true;
}

}  // namespace bex
