/*
 * Walks the two menus of the entrance category by choosing plates and pressing buttons, and reads
 * which page, category or dialog starts. The category clock shows where things stand: it rests at
 * 20 on the main menu and at 50 on the light menu, and leaving the main menu for another category
 * or the save menu sends it past 80. A page counts as open while its number is not 0, so the tests
 * zero that number and close the page clock before the next press.
 */
#include <gtest/gtest.h>

#include "editor/entrance/EntranceCategory.h"
#include "editor/entrance/EntranceFixture.h"
#include "frontend/widgets/PlateCarousel.h"

namespace bex::test {
namespace {

class EntranceMenusTest : public EntranceFixture {
protected:
    // The plate chosen at rest, one frame; the page it opened (0: none).
    uint8_t Choose(WrestlerEditor::Menu menu, int plate) {
        // The result is read before the page number is cleared, and the page clock is closed so
        // that the next choice starts from the same state.
        E().menus[menu]->current = static_cast<int8_t>(plate);
        Tap(MenuButton::kConfirm);
        const uint8_t page = E().EntrancePage();
        E().EntrancePage() = 0;
        E().entrancePageTimeline.Close();
        return page;
    }
};

TEST_F(EntranceMenusTest, MainAndLightPlatesOpenTheirPages) {
    ASSERT_TRUE(ToEntranceMenu());
    ASSERT_EQ(E().menus[WrestlerEditor::kEntranceMenu]->GetPlateCount(), 9);
    ASSERT_EQ(E().menus[WrestlerEditor::kEntranceLightsMenu]->GetPlateCount(), 8);
    // The 0 at plate 1 stands for no page: that plate leads to the light menu and is tested on its
    // own below.
    const int mainPages[] = {1, 0, 2, 3, 4, 5, 6, 7, 8};
    for (int plate = 0; plate < 9; ++plate) {
        if (plate == 1) continue;
        SCOPED_TRACE(plate);
        EXPECT_EQ(Choose(WrestlerEditor::kEntranceMenu, plate), mainPages[plate]);
        EXPECT_EQ(Clock(Category::kEntrance).now, 20.0f);
    }

    E().menus[WrestlerEditor::kEntranceMenu]->current = 1;
    Tap(MenuButton::kConfirm);
    EXPECT_EQ(E().EntrancePage(), 0) << "plate 1 is the light menu";
    ASSERT_TRUE(CategoryTo(Category::kEntrance, 50.0f));
    const int lightPages[] = {9, 10, 11, 13, 14, 15, 16, 17};
    for (int plate = 0; plate < 8; ++plate) {
        SCOPED_TRACE(plate);
        EXPECT_EQ(Choose(WrestlerEditor::kEntranceLightsMenu, plate), lightPages[plate]);
    }

    Tap(MenuButton::kCancel);
    EXPECT_EQ(Clock(Category::kEntrance).now, 52.0f) << "back leaves the light menu at 51";
    ASSERT_TRUE(CategoryTo(Category::kEntrance, 20.0f)) << "and returns to the main menu";
}

TEST_F(EntranceMenusTest, BackLeftRightAndStartLeaveTheMainMenuOnlyWhenNothingLocksIt) {
    ASSERT_TRUE(ToEntranceMenu());
    struct Case {
        const char* what;
        MenuButton button;
        Category opened;
    };
    const Case cases[] = {{"left", MenuButton::kLeft, Category::kAbilities},
                          {"right", MenuButton::kRight, Category::kMoves},
                          {"start", MenuButton::kStart, Category::kSaveMenu}};
    EditorClock& entrance = Clock(Category::kEntrance);
    // Leaving the menu starts another clock and moves this one on, so the others are closed, the
    // menu takes input again and this clock goes back to 20 for the next button.
    auto restore = [&] {
        for (Category c : {Category::kAbilities, Category::kMoves})
            Clock(c).Close();
        E().saveMenuTimeline.Close();
        E().quitDialogTimeline.Close();
        E().menus[WrestlerEditor::kEntranceMenu]->SetInputEnabled(1);
        entrance.Set(20);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tap(c.button);
        EXPECT_EQ(entrance.now, 82.0f) << "sent to 81 and stepped";
        EXPECT_EQ(Clock(c.opened).now, 1.0f);
        restore();
    }

    Tap(MenuButton::kCancel);
    EXPECT_EQ(E().quitDialogTimeline.now, 2.0f) << "the quit question, started and stepped";
    EXPECT_EQ(E().slotCursor, 1) << "on No";
    EXPECT_EQ(entrance.now, 20.0f);
    restore();

    // Locked by the category switch, or under an open page: none of them.
    for (const bool pageOpen : {false, true}) {
        SCOPED_TRACE(pageOpen ? "page open" : "input lock");
        for (MenuButton button :
             {MenuButton::kLeft, MenuButton::kRight, MenuButton::kStart, MenuButton::kCancel}) {
            // The open page and the input lock are tried apart, to show that either one alone
            // holds back the four buttons.
            if (pageOpen) {
                E().Entrances().OpenEntrancePage(2);
            } else {
                E().inputLockClock.Set(1);
            }
            Tap(button);
            EXPECT_EQ(entrance.now, 20.0f);
            EXPECT_TRUE(E().quitDialogTimeline.IsClosed());
            EXPECT_TRUE(E().saveMenuTimeline.IsClosed());
            EXPECT_TRUE(Clock(Category::kAbilities).IsClosed());
            EXPECT_TRUE(Clock(Category::kMoves).IsClosed());
            // Both locks are cleared whichever was set, so the next button is tested against a
            // fresh one.
            E().EntrancePage() = 0;
            E().entrancePageTimeline.Close();
            E().inputLockClock.Close();
        }
    }
}

}  // namespace
}  // namespace bex::test
