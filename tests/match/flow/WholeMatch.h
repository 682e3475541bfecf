#pragma once
#include <functional>
#include <string>
#include <vector>

#include "MatchSetUps.h"
#include "support/MatchDriver.h"

namespace bex::test {

// One of the kit's match set-ups as a whole-match test plays it.
struct WholeMatchCase {
    const char* name;
    datakit::MatchSetUp (*setUp)();
    // B (slot 2) is put on the floor outside the ring once the wrestlers stand for the bell.
    bool bOutside = false;
    // Frames from the bell to the menus before the test gives up.
    int limit = 0;
};

const std::vector<WholeMatchCase>& WholeMatchCases();

// Starts the match (GameRandom reset first, so every run starts from the same state) and plays
// it to the menus (state 160); false when the case's limit passes first. onFrame runs after
// every frame of state 32.
bool PlayWholeMatch(MatchDriver& driver, const WholeMatchCase& c,
                    const std::function<void()>& onFrame = {});

}  // namespace bex::test
