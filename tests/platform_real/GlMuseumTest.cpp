#include <gtest/gtest.h>

#include "GlGame.h"
#include "GoldenImages.h"
#include "frontend/museum/MuseumScreen.h"
#include "frontend/widgets/PlateCarousel.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

// With the background movies off (the wall shows its logo): the museum at its menu, a confirm
// on one of its two plates, and the section standing at its grid.
class GlMuseum : public GlFrontEnd {
protected:
    MuseumScreen& OpenSection(int8_t plate) {
        g_.movieLayer.SetBackgroundMovies(false);
        g_.frame.delta = 1.0f;
        EXPECT_TRUE(RunMenuUntil(g_, [&] { return g_.menu.GetScreen() == 0; }));
        g_.menu.screenIndex = GameMenu::kMuseum;
        auto& museum = *dynamic_cast<MuseumScreen*>(g_.menu.Screen(GameMenu::kMuseum));
        EXPECT_TRUE(RunMenuUntil(g_, [&] { return museum.mainClock == 120.0f; }));
        museum.plates->current = plate;
        museum.plates->currentRow = static_cast<int8_t>(plate % PlateCarousel::kRows);
        Confirm();
        EXPECT_EQ(museum.section, plate + 1);
        EXPECT_TRUE(RunMenuUntil(g_, [&] {
            return (plate == 0 ? museum.profileClock : museum.itemClock) == 50.0f &&
                   museum.turnClock == 0.0f;
        }));
        return museum;
    }
};

TEST_F(GlMuseum, ProfileGridOnTheFirstPage) {
    MuseumScreen& museum = OpenSection(0);
    ASSERT_EQ(museum.page, 0);
    g_.menu.Frame();
    ExpectGolden("museum_profile_grid", ReadBackBuffer(g_));
}

// The first superstar's profile: card, biography and the sample wrestler in its pose.
TEST_F(GlMuseum, ProfileWithThePosedWrestler) {
    MuseumScreen& museum = OpenSection(0);
    Confirm();
    ASSERT_TRUE(RunMenuUntil(g_, [&] { return museum.profileClock == 100.0f; }));
    for (int i = 0; i < 10; ++i)
        g_.menu.Frame();
    ASSERT_NE(g_.wrestlers.Live(0), nullptr);
    ExpectGolden("museum_profile_posed", ReadBackBuffer(g_));
}

// The first page of the weapons on a new game: every item there is still locked and shows the
// locked cell, the page indicator counts the pages.
TEST_F(GlMuseum, ItemGridOfLockedItemsOnTheFirstPage) {
    MuseumScreen& museum = OpenSection(1);
    ASSERT_EQ(museum.page, 0);
    for (int id = 0; id < 20; ++id)
        ASSERT_FALSE(museum.IsItemUnlocked(id)) << id;
    g_.menu.Frame();
    ExpectGolden("museum_item_grid_locked", ReadBackBuffer(g_));
}

// The chair (item 20, unlocked by default, on page 1) opened: its card with the grades and its
// model flown in.
TEST_F(GlMuseum, ItemDetailOfTheChair) {
    MuseumScreen& museum = OpenSection(1);
    museum.page = 1;
    museum.slot = museum.previousSlot = 0;
    ASSERT_TRUE(museum.IsItemUnlocked(20));
    Confirm();
    ASSERT_TRUE(RunMenuUntil(g_, [&] { return museum.itemClock == 100.0f; }));
    g_.menu.Frame();
    ASSERT_EQ(museum.itemModelHeader, 20);
    ExpectGolden("museum_item_detail", ReadBackBuffer(g_));
}

}  // namespace
}  // namespace bex::test
