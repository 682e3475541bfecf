#pragma once
#include <string>
#include <vector>

#include "common/DebugText.h"

namespace bex::test {

// Collects the debug lines written while it lives, and keeps them off the test output.
class DebugCapture {
public:
    DebugCapture()
        : previous_(SetDebugSink([this](const std::string& line) { lines.push_back(line); })) {}
    ~DebugCapture() { SetDebugSink(previous_); }
    DebugCapture(const DebugCapture&) = delete;
    DebugCapture& operator=(const DebugCapture&) = delete;

    bool Mentions(const std::string& text) const {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    // The lines less the match's own record of its bell and its decision, which every played
    // match writes: what a loader or a check complained of.
    std::vector<std::string> Complaints() const {
        std::vector<std::string> complaints;
        for (const std::string& line : lines) {
            if (!line.starts_with("Match started: ") && !line.starts_with("Match decided by "))
                complaints.push_back(line);
        }
        return complaints;
    }

    std::vector<std::string> lines;

private:
    DebugSink previous_;
};

// A line a terminal shows as it is: printable ASCII only.
inline bool IsPrintable(const std::string& line) {
    for (char c : line) {
        if (c < 0x20 || c > 0x7E) return false;
    }
    return true;
}

}  // namespace bex::test
