/*
 * Walks the ability menu through its panels, category switches and quit question with simulated
 * presses, then reads the editor's clocks, cursor and sound rows. The tests start from
 * ToAbilityMenu, which leaves the abilities clock holding at 20 and the plates at rest, so a clock
 * past 20 means the menu is leaving. A press takes effect in the frame run after it, and
 * TakeSoundRequests drops older sounds before a check that depends on new ones. Closing a panel
 * starts an input lock, and the next plate is tried only after that lock and the page clock have
 * both closed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "editor/ability/AbilityCategory.h"
#include "editor/ability/AbilityFixture.h"
#include "engine/models/ModelManager.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

class AbilityMenuTest : public AbilityFixture {};

// Adds up reference counts instead of counting used slots, so a motion that is already cached but
// acquired once more without a release still changes the total.
int LoadedMotions(ModelManager& models) {
    int references = 0;
    for (int i = 0; i < ModelManager::kMotionCacheSize; ++i)
        references += models.Motion(i).referenceCount;
    return references;
}

// Every panel opened and closed leaves the heap, the textures and the motions as they were.
TEST_F(AbilityMenuTest, EachPlateOpensItsPanelAndTheMenuWaitsForTheLocksAfterIt) {
    // The lock runs longer after the points panel (plate 0, to 60) than after the height and
    // weight panels (to 45).
    struct Case {
        int plate;
        float lockEnd;
    };
    const Case cases[] = {{0, 60.0f}, {1, 45.0f}, {2, 45.0f}};
    ASSERT_TRUE(ToAbilityMenu());
    // The baselines are taken once the menu has settled, so its own resources are already in them
    // and only what the panels fail to give back can shift the final comparison.
    const size_t heap = W().Game().app.pool.UsedBytes();
    const int textures = W().Device().LiveTextures();
    const int motions = LoadedMotions(W().Game().models);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plate);
        ASSERT_TRUE(ToPlate(c.plate));
        W().Press(MenuButton::kConfirm);
        W().Frame();
        EXPECT_EQ(E().AbilityPanel(), c.plate + 1);
        EXPECT_GT(PanelClock(c.plate).now, 0.0f);
        EXPECT_GT(E().pageClock.now, 0.0f);
        EXPECT_EQ(W().TakeEffectRows(), MenuCueRows({6}));
        ASSERT_TRUE(W().RunUntil([&] { return PanelClock(c.plate).now == 60.0f; }, 100));
        W().Frame();
        EXPECT_TRUE(E().pageClock.IsClosed()) << "closed once it reached 60";
        W().Press(MenuButton::kCancel);
        W().Frame();
        EXPECT_EQ(E().AbilityPanel(), 0);
        EXPECT_EQ(E().LastAbilityPanel(), c.plate + 1);
        ASSERT_FALSE(E().inputLockClock.IsClosed());
        // Remembers the last value the lock clock had while still open, since the end value can't
        // be read after it closes. For plate 0 it must land between 59 and 60, for the others
        // between 44 and 45.
        float lockSeen = 0.0f;
        ASSERT_TRUE(W().RunUntil(
            [&] {
                if (!E().inputLockClock.IsClosed()) lockSeen = E().inputLockClock.now;
                return E().inputLockClock.IsClosed() && E().pageClock.IsClosed();
            },
            100));
        EXPECT_LE(lockSeen, c.lockEnd);
        EXPECT_GE(lockSeen, c.lockEnd - 1.0f) << "closes once it passes its end";
        EXPECT_EQ(Abilities().now, 20.0f);
        W().TakeSoundRequests();
    }
    EXPECT_EQ(W().Game().app.pool.UsedBytes(), heap);
    EXPECT_EQ(W().Device().LiveTextures(), textures);
    EXPECT_EQ(LoadedMotions(W().Game().models), motions);
}

TEST_F(AbilityMenuTest, AConfirmWhileThePlatesScrollOpensThePanelOnceTheyRest) {
    ASSERT_TRUE(ToAbilityMenu());
    W().Press(MenuButton::kDown);
    W().Frame();
    ASSERT_NE(Plates().scrollClock, 0.0f);
    W().Press(MenuButton::kConfirm);
    W().Frame();
    // The confirm is held as pending rather than dropped, and is used up when the scroll ends and
    // the panel opens for the plate that came to rest.
    EXPECT_EQ(E().Ability().ConfirmPending(), 1);
    EXPECT_EQ(E().AbilityPanel(), 0) << "not while they move";
    ASSERT_TRUE(W().RunUntil([&] { return E().AbilityPanel() != 0; }, 60));
    EXPECT_EQ(Plates().scrollClock, 0.0f);
    EXPECT_EQ(E().AbilityPanel(), Plates().GetCurrent() + 1);
    EXPECT_EQ(E().Ability().ConfirmPending(), 0);
    // Runs on past the opening so that a second, late cue would also be in the rows counted below.
    W().RunFrames(20);
    const std::vector<int> rows = W().TakeEffectRows();
    EXPECT_EQ(std::count(rows.begin(), rows.end(), MenuSoundRow(6)), 1) << "cue 6 once";
}

TEST_F(AbilityMenuTest, TheMenuSwitchesCategoriesAndAsksBeforeQuitting) {
    struct Case {
        const char* what;
        MenuButton button;
        Category opened;
    };
    const Case cases[] = {{"left", MenuButton::kLeft, Category::kAppearance},
                          {"right", MenuButton::kRight, Category::kEntrance},
                          {"start", MenuButton::kStart, Category::kSaveMenu}};
    ASSERT_TRUE(ToAbilityMenu());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A cursor left at 5 makes the reset to 0 visible when the save menu opens.
        E().slotCursor = 5;
        W().Press(c.button);
        W().Frame();
        EXPECT_EQ(Clock(c.opened).now, 1.0f);
        EXPECT_GT(Abilities().now, 20.0f) << "sent to its exit";
        if (c.opened == Category::kSaveMenu) {
            EXPECT_EQ(E().slotCursor, 0);
        }
        // Back at the menu for the next case.
        Clock(c.opened).Close();
        // Puts the clock back on its hold by hand, so the next case starts from the same state
        // without playing the exit and the return.
        Abilities().Set(20.0f);
        W().Frame();
    }

    // Back asks the quit question on No, with the plates' input off.
    W().TakeSoundRequests();
    W().Press(MenuButton::kCancel);
    W().Frame();
    EXPECT_GT(E().quitDialogTimeline.now, 0.0f);
    EXPECT_EQ(E().slotCursor, 1);
    EXPECT_EQ(Plates().inputEnabled, 0);
    EXPECT_EQ(W().TakeEffectRows().front(), MenuSoundRow(7));
}

TEST_F(AbilityMenuTest, NoSwitchWhileTheInputLockRunsOrAPanelIsOpen) {
    ASSERT_TRUE(ToAbilityMenu());
    // Start is a confirm inside a panel; outside one it opens the save menu.
    const auto expectStays = [&](std::initializer_list<MenuButton> buttons) {
        for (MenuButton button : buttons) {
            W().Press(button);
            W().Frame();
            EXPECT_EQ(Abilities().now, 20.0f);
            EXPECT_TRUE(Clock(Category::kAppearance).IsClosed());
            EXPECT_TRUE(Clock(Category::kEntrance).IsClosed());
            EXPECT_TRUE(E().saveMenuTimeline.IsClosed());
        }
    };
    {
        SCOPED_TRACE("input lock");
        // No panel was really closed here, so the last panel is set along with the clock. As the
        // first test shows, a lock after the height panel ends at 45, within the 60 frames allowed
        // below.
        E().LastAbilityPanel() = AbilityCategory::kHeightPanel;
        E().inputLockClock.Set(1.0f);
        expectStays({MenuButton::kLeft, MenuButton::kRight, MenuButton::kStart});
        ASSERT_TRUE(W().RunUntil([&] { return E().inputLockClock.IsClosed(); }, 60));
    }
    {
        SCOPED_TRACE("weight panel");
        ASSERT_TRUE(OpenPanel(2));
        expectStays({MenuButton::kLeft, MenuButton::kRight});
        EXPECT_EQ(E().AbilityPanel(), AbilityCategory::kWeightPanel);
    }
}

}  // namespace
}  // namespace bex::test
