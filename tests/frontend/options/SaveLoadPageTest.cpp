#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "common/OptionFlags.h"
#include "frontend/options/OptionsFixture.h"
#include "frontend/widgets/PlateCarousel.h"
#include "shell/messages/SystemMessages.h"

namespace bex::test {
namespace {

constexpr uint8_t kNoSaveQuestion = 6;
constexpr uint8_t kLoadQuestion = 23;

// The save and load page over the shell's own save flow and the storage devices of the
// install's temporary folder; the flow's questions are answered with the pad.
class SaveLoadPageTest : public OptionsFixture {
protected:
    std::filesystem::path SystemSave() {
        return W().booted.headless.Install().Path() / "SaveData" / "System.bin";
    }
    // Runs until the message window shows the question and waits for its answer.
    bool RunToQuestion(uint8_t number) {
        SystemMessages& messages = W().Game().systemMessages;
        return W().RunUntil(
            [&] {
                return messages.state == 1 && messages.Top() && messages.Top()->number == number;
            },
            400);
    }
    // Answers the shown yes/no question with yes (the cursor starts on no).
    void AnswerYes() {
        W().Press(MenuButton::kUp);
        W().Frame();
        W().Press(MenuButton::kConfirm);
        W().Frame();
    }
    bool RunToFlowEnd() {
        return W().RunUntil([&] { return Options().saveState == OptionsScreen::kNoSave; }, 400);
    }
    uint8_t& SavedMusicVolume() {
        return W().Game().settings.Image().options[Option::kMusicVolume];
    }
};

TEST_F(SaveLoadPageTest, ASaveThenALoadBringTheSavedSettingsBackAndCloseThePageSilently) {
    OpenPage(4);
    ASSERT_FALSE(std::filesystem::exists(SystemSave()));
    SavedMusicVolume() = 5;
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(Options().saveState, OptionsScreen::kSaving);
    ASSERT_TRUE(RunToQuestion(kNoSaveQuestion));
    AnswerYes();
    ASSERT_TRUE(RunToFlowEnd());
    EXPECT_EQ(W().Game().saveFlow.result, 1);
    EXPECT_TRUE(std::filesystem::exists(SystemSave()));
    EXPECT_EQ(Options().openPage, OptionsScreen::kNoPage) << "a successful save closes the page";
    ASSERT_TRUE(WaitForList());

    // Changed after the save: the load brings the saved volume back.
    SavedMusicVolume() = 2;
    W().Game().sound.SetBgmVolume(2);
    W().Press(MenuButton::kConfirm);
    W().Frame();
    ASSERT_EQ(Options().openPage, OptionsScreen::kSavePage);
    ASSERT_TRUE(W().RunUntil([&] { return Options().inputWait == 0.0f; }, 100));
    MoveRow(MenuButton::kDown);
    ASSERT_EQ(Options().row, 1);
    TakeEffects();
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(Options().saveState, OptionsScreen::kLoading);
    ASSERT_TRUE(RunToQuestion(kLoadQuestion));
    AnswerYes();
    ASSERT_TRUE(RunToFlowEnd());
    EXPECT_EQ(W().Game().saveFlow.result, 1);
    EXPECT_EQ(Options().openPage, OptionsScreen::kNoPage);
    W().Frame();
    const std::vector<int> effects = TakeEffects();
    EXPECT_FALSE(Has(effects, Cue(11))) << "no closing cue for a success";
    // The close took the loaded volume into the working copies and the sound layer.
    EXPECT_EQ(SavedMusicVolume(), 5);
    EXPECT_EQ(Options().optionBytes[Option::kMusicVolume], 5);
    EXPECT_EQ(W().Game().sound.MusicLevel(), 5);
}

TEST_F(SaveLoadPageTest, ANoToTheSaveQuestionKeepsThePageOpenOnTheSameRowWithoutASave) {
    OpenPage(4);
    W().Press(MenuButton::kStart);
    W().Frame();
    EXPECT_EQ(Options().saveState, OptionsScreen::kSaving);
    ASSERT_TRUE(RunToQuestion(kNoSaveQuestion));
    TakeEffects();
    // The flow owns the pad while it runs: the page's rows and the plates stay.
    W().Press(MenuButton::kDown);
    W().Frame();
    W().Press(MenuButton::kCancel);
    W().Frame();
    ASSERT_TRUE(RunToFlowEnd());
    EXPECT_EQ(W().Game().saveFlow.result, 0);
    EXPECT_FALSE(std::filesystem::exists(SystemSave()));
    W().RunFrames(3);
    EXPECT_EQ(Options().openPage, OptionsScreen::kSavePage);
    EXPECT_EQ(Options().row, 0);
    EXPECT_EQ(Options().plates->GetCurrent(), 4);
    EXPECT_FALSE(Has(TakeEffects(), Cue(11))) << "the page did not close";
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
