/*
 * Checks the screen's rules for who takes part: when the roster is complete, which pad may act and
 * how random picks are settled. The tests set the screen's arrays directly and call its methods,
 * without running the clock.
 */
#include "modes/exhibition/ExhibitionFixture.h"

namespace bex::test {
namespace {

using ExhibitionRosterTest = ExhibitionFixture;

TEST_F(ExhibitionRosterTest, RosterCompleteNeedsThePositionsOfTheType) {
    // The last position each type needs; a type beyond 7 is never complete.
    const struct {
        uint8_t type;
        // The number of positions, counted from 0, that must be filled. The 99 marks a type that
        // stays incomplete even with all four filled.
        int needed;
    } cases[] = {{0, 2}, {1, 4}, {2, 4}, {3, 3}, {4, 4}, {5, 4}, {6, 3}, {7, 4}, {8, 99}};
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        ExhibitionScreen& x = X();
        x.bExhibitionType = c.type;
        x.abParticipant.fill(ExhibitionScreen::kEmpty);
        for (int p = 0; p < 4 && p < c.needed; ++p)
            x.abParticipant[static_cast<size_t>(p)] = 100;
        EXPECT_EQ(x.RosterCompleteTest(), c.needed <= 4) << "100 counts as filled";
        if (c.needed > 4) continue;
        // Empties only the last position needed, position 1 for type 0, so that a count one too
        // low is noticed.
        x.abParticipant[static_cast<size_t>(c.needed - 1)] = ExhibitionScreen::kEmpty;
        EXPECT_FALSE(x.RosterCompleteTest());
    }
}

TEST_F(ExhibitionRosterTest, APadMayActUntilSomePadOwnsASlot) {
    ExhibitionScreen& x = X();
    x.abSlotPad.fill(ExhibitionScreen::kNoPad);
    for (uint8_t pad = 0; pad < 4; ++pad)
        EXPECT_TRUE(x.PadMayAct(pad));
    x.abSlotPad[5] = 2;
    EXPECT_TRUE(x.PadMayAct(2));
    EXPECT_FALSE(x.PadMayAct(0));
    EXPECT_FALSE(x.PadMayAct(3));
}

TEST_F(ExhibitionRosterTest, ARandomPickTakesAFreePresetId) {
    ExhibitionScreen& x = X();
    x.abParticipant = {ExhibitionScreen::kRandomPick, 4, 5, 255, 255, 255};
    x.ResolveRandomPicks();
    // Preset ids run from 0 to 46, and 4 and 5 are already taken.
    EXPECT_LE(x.abParticipant[0], 46);
    EXPECT_NE(x.abParticipant[0], 4);
    EXPECT_NE(x.abParticipant[0], 5);

    // With every entry of its carousel disabled, the lowest id no other position holds.
    x.apPresetCarousel[1]->DisableAll();
    // Ids 0, 1 and 3 are held, so the lowest free one is 2.
    x.abParticipant = {0, ExhibitionScreen::kRandomPick, 1, 3, 255, 255};
    x.ResolveRandomPicks();
    EXPECT_EQ(x.abParticipant[1], 2);
}

}  // namespace
}  // namespace bex::test
