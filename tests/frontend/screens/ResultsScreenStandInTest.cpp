/*
 * Checks that a results screen keeps three six-entry byte arrays unchanged, and that it clears,
 * cuts and range-checks the names put into its slots.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "frontend/screens/ResultsScreen.h"
#include "support/DebugCapture.h"

namespace bex {
namespace {

TEST(ResultsScreenStandInTest, KeepsWhatTheLoaderHandsIt) {
    ResultsScreen results;
    const std::array<uint8_t, 6> presence{3, 100, 51, 7, 100, 100};
    const std::array<uint8_t, 6> owners{0, 5, 4, 1, 5, 5};
    const std::array<uint8_t, 6> pictures{3, 100, 50, 7, 100, 100};
    results.SetPresenceIds(presence.data());
    results.SetOwners(owners.data());
    results.SetPictureIds(pictures.data());
    EXPECT_EQ(results.presenceIds, presence);
    EXPECT_EQ(results.owners, owners);
    EXPECT_EQ(results.pictureIds, pictures);

    // The long name goes in first, so a copy that forgot the terminating zero would let its tail
    // show behind SHORT.
    results.SetEntrantName(2, "A MUCH LONGER NAME THAT ENDS");
    results.SetEntrantName(2, "SHORT");
    EXPECT_EQ(std::string(results.names[2].data()), "SHORT") << "the slot is cleared first";
    results.SetEntrantName(5, std::string(40, 'Z').c_str());
    EXPECT_EQ(std::string(results.names[5].data()), std::string(29, 'Z')) << "29 and its zero";

    // Capturing starts only here, so the two counted lines can come only from slots 6 and -1.
    test::DebugCapture capture;
    results.SetEntrantName(6, "NOBODY");
    results.SetEntrantName(-1, "NOBODY");
    EXPECT_EQ(capture.lines.size(), 2u) << "a slot outside 0..5 is refused";
}

}  // namespace
}  // namespace bex
