#pragma once

namespace bex {

// The attract-mode demo match.
class DemoMatch {
public:
    void SetUp();
    bool Interrupted() const { return false; }
    bool EndOnInputOrTimeout() { return false; }
};

}  // namespace bex
