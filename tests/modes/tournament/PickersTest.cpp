/*
 * Tests the Tri sum, and which entries the picker rings offer. The rings are checked first with a
 * ring built by hand and no booted game, then with those InitPickerRings fills from the booted
 * game's roster list. Their ids are then overwritten to see what ClearBracket disables.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "modes/tournament/EasingSum.h"
#include "modes/tournament/TournamentScreen.h"
#include "support/BootedGame.h"

namespace bex {
namespace {

// Whole numbers below the argument's ceiling are added up: 1.2 has ceiling 2 and gives 0 + 1 = 1,
// and 10 gives 0 + ... + 9 = 45. Zero and negative arguments give 0.
TEST(EasingSumTest, SumsUpToTheCeilingOfItsArgument) {
    const struct {
        float v, sum;
    } cases[] = {{-3.0f, 0}, {0.0f, 0}, {0.5f, 0}, {1.0f, 0}, {1.2f, 1}, {3.0f, 3}, {10.0f, 45}};
    for (const auto& c : cases)
        EXPECT_EQ(Tri(c.v), c.sum) << c.v;
}

TEST(PickerRingsTest, NoSecondIsOfferedOnlyOnASecondsByte) {
    TournamentScreen t;
    t.pRingA = std::make_unique<SuperstarCarousel>();
    SuperstarCarousel& ring = *t.pRingA;
    const uint8_t entries[] = {4, TournamentScreen::kNoSecond, 9};
    ring.SetEntries(entries, 3);
    ring.SetCount(3);
    // In kind 0 the second's byte is each odd cursor, in kind 1 the last of each three, such as 2
    // and 23.
    const struct {
        uint8_t kind;
        int8_t cursor;
        uint8_t disabled;
    } cases[] = {
        {0, 0, 1}, {0, 1, 0}, {0, 6, 1},  {0, 15, 0}, {1, 0, 1}, {1, 1, 1},
        {1, 2, 0}, {1, 4, 1}, {1, 23, 0}, {2, 1, 7},  {3, 2, 7},  // 7: left as it was
    };
    for (const auto& c : cases) {
        ring.SetDisabledById(TournamentScreen::kNoSecond, 7);
        t.bKind = c.kind;
        t.cCursor = c.cursor;
        t.UpdateNoSecondEntry();
        EXPECT_EQ(ring.GetDisabledById(TournamentScreen::kNoSecond), c.disabled)
            << int(c.kind) << " cursor " << int(c.cursor);
        EXPECT_EQ(ring.abDisabled[0] + ring.abDisabled[2], 0);
    }
}

TEST(PickerRingsTest, RingBKeepsWhatCannotStandInTheRingDisabled) {
    test::BootedGame booted;
    TournamentScreen t;
    t.InitPickerRings();
    const FrontEndLists& lists = booted.Game().lists;
    // Each ring is filled with one id more than it shows.
    for (const auto& [ring, ids, shown] :
         {std::tuple{t.pRingA.get(), 50, 49}, std::tuple{t.pRingB.get(), 49, 48}}) {
        EXPECT_EQ(ring->nCount, shown);
        EXPECT_EQ(ring->GetCurrentIndex(), 31);
        for (int i = 0; i < ids; ++i)
            EXPECT_EQ(ring->abEntry[static_cast<size_t>(i)], lists.RosterAt(i)) << i;
        // The sample list shows the random participant (51) at 46, which the tournament never
        // resolves: ring B keeps it off.
        for (int i = 0; i < shown; ++i)
            EXPECT_EQ(ring->abDisabled[static_cast<size_t>(i)], ring == t.pRingB.get() && i == 46)
                << "sample list, entry " << i;
    }
    ASSERT_EQ(lists.RosterAt(46), 51);

    SuperstarCarousel& ringB = *t.pRingB;
    ringB.abEntry[3] = TournamentScreen::kNoSecond;
    ringB.abEntry[5] = 60;
    ringB.abEntry[7] = 100;
    ringB.abEntry[9] = 46;
    ringB.abEntry[48] = TournamentScreen::kNoSecond;  // not shown
    // Works out the disabled flags again from the ids just written, within the shown entries.
    t.ClearBracket();
    EXPECT_EQ(ringB.abDisabled[3], 1);
    EXPECT_EQ(ringB.abDisabled[5], 1);
    EXPECT_EQ(ringB.abDisabled[7], 0) << "opens the slot list";
    EXPECT_EQ(ringB.abDisabled[9], 0);
    EXPECT_EQ(ringB.abDisabled[48], 0);
    t.ReleasePickerRings();
}

}  // namespace
}  // namespace bex
