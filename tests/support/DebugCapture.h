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

    std::vector<std::string> lines;

private:
    DebugSink previous_;
};

}  // namespace bex::test
