#include <gtest/gtest.h>

#include <memory>

#include "modes/tournament/EasingSum.h"
#include "modes/tournament/TournamentScreen.h"

namespace bex {
namespace {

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

}  // namespace
}  // namespace bex
