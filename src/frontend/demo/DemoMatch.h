#pragma once

namespace bex {

// The attract-mode demo match. Until the demo itself is built, whether it was interrupted is
// set by whoever drives it (tests), and the pad watch only counts what was asked of it.
class DemoMatch {
public:
    void SetUp();
    bool Interrupted() const { return interrupted; }
    bool EndOnInputOrTimeout() { return false; }
    void SnapshotPads() { ++padSnapshots; }
    void ClearPadWatch() { ++padWatchClears; }

    bool interrupted = false;
    int padSnapshots = 0;
    int padWatchClears = 0;
};

}  // namespace bex
