#pragma once
#include <functional>
#include <string>
#include <vector>

namespace bex {

// What a failing step means for the chain.
enum class StepNeed {
    // It may succeed later: the chain is retried every frame.
    kRetry,
    // It loads files that do not change while the game runs, and the game cannot play without
    // them: the chain stops for good and hands the failure to `onRequiredFailure`.
    kRequired,
    // The game plays without what it loads: the chain goes on past it.
    kOptional,
};

// An init chain: named steps run in order until one fails. A step that succeeded is not run
// again when the chain is retried after a later step failed. The lines a failing step writes
// reach the debug output once, named by chain and step; its retries are silent until it has
// succeeded.
class InitChain {
public:
    using Step = std::function<bool()>;
    // The failed step's name and the lines it wrote.
    using FailureHandler =
        std::function<void(const std::string& stepName, const std::vector<std::string>& lines)>;

    explicit InitChain(std::string name) : name_(std::move(name)) {}

    void Add(std::string stepName, Step step, StepNeed need = StepNeed::kRetry);
    // Replaces the body of a named step (a later subsystem or a test takes it over).
    bool Replace(const std::string& stepName, Step step);
    // True once every step has succeeded.
    bool Run();
    bool Done() const { return done_; }
    // A required step failed: the chain never runs again.
    bool Failed() const { return failed_; }
    const std::string& Name() const { return name_; }

    // Called once, when a required step fails.
    FailureHandler onRequiredFailure;

private:
    struct Entry {
        std::string name;
        Step step;
        StepNeed need = StepNeed::kRetry;
        bool succeeded = false;
        // The step has failed since it last succeeded and its lines were written.
        bool failureReported = false;
    };
    std::string name_;
    std::vector<Entry> steps_;
    bool done_ = false;
    bool failed_ = false;
};

// A step whose subsystem is not built yet.
inline bool PlaceholderStep() {
    return true;
}

}  // namespace bex
