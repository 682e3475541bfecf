#include <gtest/gtest.h>

#include <algorithm>

#include "common/OptionFlags.h"
#include "frontend/options/OptionsFixture.h"
#include "frontend/widgets/PlateCarousel.h"

namespace bex::test {
namespace {

class SaveLoadPageTest : public OptionsFixture {
protected:
    // The save flow answers "running" for the given frames, then finishes with the result; a
    // successful load has put its set-ups and option words into the input layer.
    void ScriptFlow(int runningFrames, bool success, bool load) {
        Options().saveStep = [=, this](int32_t state) {
            steps.push_back(state);
            if (static_cast<int>(steps.size()) <= runningFrames) return false;
            W().Game().saveFlow.result = success ? 1 : 0;
            if (success && load) {
                InputDevices& input = W().Game().app.input;
                input.Slot(1).setups[1].flag = OptionsScreen::kKeyboard2b;
                input.Slot(0).setups[1].flag = OptionsScreen::kKeyboard2a;
                W().Game().app.flags.gameOptions = GameOption::kFireworksOff;
                W().Game().settings.Image().options[Option::kMusicVolume] = 5;
            }
            return true;
        };
    }
    std::vector<int32_t> steps;
};

TEST_F(SaveLoadPageTest, ASuccessfulLoadClosesThePageSilentlyAndTheWorkingCopiesFollow) {
    OpenPage(4);
    ScriptFlow(3, true, true);
    MoveRow(MenuButton::kDown);
    ASSERT_EQ(Options().row, 1);
    TakeEffects();
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(Options().saveState, OptionsScreen::kLoading);
    ASSERT_TRUE(W().RunUntil([&] { return Options().openPage == OptionsScreen::kNoPage; }, 10));
    EXPECT_EQ(steps, (std::vector<int32_t>{2, 2, 2, 2}));
    EXPECT_EQ(Options().saveState, OptionsScreen::kNoSave);
    W().Frame();
    const std::vector<int> effects = TakeEffects();
    EXPECT_FALSE(Has(effects, Cue(11)) || Has(effects, Cue(19))) << "no cue for a success";
    // The close took the loaded words, volumes and set-ups into the working copies.
    EXPECT_EQ(Options().optionWord1, GameOption::kFireworksOff);
    EXPECT_EQ(W().Game().sound.MusicLevel(), 5);
    ASSERT_TRUE(WaitForList());
    MoveList(MenuButton::kUp, 1);
    W().Press(MenuButton::kConfirm);
    W().Frame();
    ASSERT_EQ(Options().openPage, OptionsScreen::kControllerPage);
    EXPECT_EQ(OptionsScreen::Kind(Options().setups[0]), OptionsScreen::kKeyboard2a);
    EXPECT_EQ(OptionsScreen::Kind(Options().setups[1]), OptionsScreen::kKeyboard2b);
}

TEST_F(SaveLoadPageTest, BackingOutKeepsThePageOpenOnTheSameRowAndBlocksInputMeanwhile) {
    OpenPage(4);
    ScriptFlow(20, false, false);
    W().Press(MenuButton::kStart);
    W().Frame();
    EXPECT_EQ(Options().saveState, OptionsScreen::kSaving);
    TakeEffects();
    // While the flow runs neither the rows nor the page's buttons nor the plates move.
    for (MenuButton button : {MenuButton::kDown, MenuButton::kCancel, MenuButton::kConfirm}) {
        W().Press(button);
        W().RunFrames(2);
    }
    EXPECT_EQ(Options().row, 0);
    EXPECT_EQ(Options().openPage, OptionsScreen::kSavePage);
    EXPECT_EQ(Options().plates->GetCurrent(), 4);
    const std::vector<int> effects = TakeEffects();
    for (int cue : {6, 11, 17, 19})
        EXPECT_FALSE(Has(effects, Cue(cue))) << cue;
    ASSERT_TRUE(W().RunUntil([&] { return Options().saveState == OptionsScreen::kNoSave; }, 40));
    EXPECT_TRUE(std::all_of(steps.begin(), steps.end(), [](int32_t s) { return s == 1; }));
    W().RunFrames(3);
    EXPECT_EQ(Options().openPage, OptionsScreen::kSavePage);
    EXPECT_EQ(Options().row, 0);
}

TEST_F(SaveLoadPageTest, CancelClosesWithItsCueAndStillRefreshesTheWorkingCopies) {
    OpenPage(4);
    W().Game().app.flags.gameOptions = GameOption::kSpotLightsOff;
    W().Game().app.input.Slot(0).setups[1].flag = OptionsScreen::kKeyboard2a;
    W().Press(MenuButton::kCancel);
    W().Frame();
    EXPECT_EQ(Options().openPage, OptionsScreen::kNoPage);
    EXPECT_TRUE(Has(TakeEffects(), Cue(11)));
    EXPECT_EQ(Options().optionWord1, GameOption::kSpotLightsOff);
    EXPECT_EQ(OptionsScreen::Kind(Options().setups[0]), OptionsScreen::kKeyboard2a);
}

}  // namespace
}  // namespace bex::test
