#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "support/MenuRoad.h"

namespace bex::test {

// Every mode of the main menu in turn, as a player looking around: from the main menu's plates
// into the mode's screen, to the first place where the screen waits for the player, and out by
// the screen's own back button to the main menu's plates again.
class ModeWalk : public MenuRoad {
public:
    explicit ModeWalk(HeadlessGame& headless) : MenuRoad(headless) {}

    // What one visit found: the heap and the device's textures at the main menu's plates
    // before the mode was chosen and after it came back.
    struct ModeVisit {
        int8_t screen = 0;
        size_t heapBefore = 0;
        size_t heapAfter = 0;
        int texturesBefore = 0;
        int texturesAfter = 0;
    };

    // One visit of the mode screen (exhibition to options); the visit is appended to visits
    // as far as it went.
    ::testing::AssertionResult VisitMode(int8_t screen);

    std::vector<ModeVisit> visits;

private:
    ::testing::AssertionResult Visit(int8_t screen);
    // Whether the screen stands where it first waits for a choice and takes its back button.
    bool AtFirstHold(int8_t screen);
    int LiveTextures();
    void DescribeScreen(std::ostream& out, int screen) override;
};

}  // namespace bex::test
