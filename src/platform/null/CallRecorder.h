#pragma once
#include <string>
#include <vector>

namespace bex {

// The calls the null backends received, in order, for tests that check sequences.
class CallRecorder {
public:
    void Record(std::string call) { calls_.push_back(std::move(call)); }
    const std::vector<std::string>& Calls() const { return calls_; }
    void Clear() { calls_.clear(); }
    // Position of the first recorded call with this name, or -1.
    int IndexOf(const std::string& call) const;

private:
    std::vector<std::string> calls_;
};

}  // namespace bex
