/*
 * Drives the title match screen through its yes/no dialogs by placing the title clock at chosen
 * times and stepping frames. The answer cursor, its texture and the drawn text are then read back
 * from the screen. The first test walks one dialog from opening to answer, so its steps depend on
 * each other, while the other two jump to separate times from a table.
 */
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "modes/titlematch/TitleMatchFixture.h"
#include "support/TextLog.h"

namespace bex::test {
namespace {

using YesNoDialogsTest = TitleMatchFixture;

TEST_F(YesNoDialogsTest, TheConfirmDialogOpensOnNoAndTheCursorGlidesToYes) {
    // Starts on the other answer, so the 1 read below must come from the clock passing 330.
    T().yesNoCursor = 0;
    T().TitleClock.Set(329.0f);
    W().Frame();
    W().Frame();
    EXPECT_EQ(T().yesNoCursor, 1) << "crossing 330";
    ASSERT_TRUE(driver.RunTo(360.0f, 40));
    W().Frame();
    EXPECT_FLOAT_EQ(T().cursorY, -4.25f);
    EXPECT_EQ(T().cursorTexture, T().textures[TitleMatchScreen::kCursor1]);

    // Empties the requests made so far, so that Effects() shows just the sound of the press.
    W().TakeSoundRequests();
    W().Press(MenuButton::kUp);
    W().Frame();
    EXPECT_EQ(T().yesNoCursor, 0);
    EXPECT_EQ(Effects(), (std::vector<int>{MenuSoundRow(9)}));
    std::vector<float> ys;
    // Each height is read before its frame runs, so the first is what the press frame left: -4.25
    // + 0.5 = -3.75. The glide covers 3 units in all and ends at -1.25.
    for (int k = 0; k < 7; ++k) {
        ys.push_back(T().cursorY);
        W().Frame();
    }
    EXPECT_FLOAT_EQ(ys.front(), -4.25f + 3.0f * 1.0f / 6.0f);
    for (size_t k = 1; k < ys.size(); ++k)
        EXPECT_GE(ys[k], ys[k - 1]);
    EXPECT_FLOAT_EQ(T().cursorY, -1.25f);
    EXPECT_EQ(T().cursorSlide, 0.0f);

    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(T().stampClock, 1.0f) << "the answer moves the stamp on";
    EXPECT_EQ(Previous(), 470.0f);
}

TEST_F(YesNoDialogsTest, TheCursorTextureFollowsTheKeyTime) {
    const struct {
        float at;
        TitleMatchScreen::Texture texture;
    } cases[] = {{361.0f, TitleMatchScreen::kCursor2}, {363.0f, TitleMatchScreen::kCursor2},
                 {365.0f, TitleMatchScreen::kCursor3}, {432.0f, TitleMatchScreen::kCursor2},
                 {436.0f, TitleMatchScreen::kCursor3}, {802.0f, TitleMatchScreen::kCursor2},
                 {806.0f, TitleMatchScreen::kCursor3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        T().TitleClock.Set(c.at);
        W().Frame();
        // A frame draws at the time set before it, so one frame per case is enough.
        ASSERT_EQ(Previous(), c.at) << "drawn at " << c.at;
        EXPECT_EQ(T().cursorTexture, T().textures[c.texture]);
    }
}

TEST_F(YesNoDialogsTest, EachDialogShowsItsMessageWithYesAndNoOnItsWindow) {
    const struct {
        float hold;
        int message;
    } cases[] = {{360.0f, 64}, {430.0f, 65}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hold);
        HoldAt(c.hold);
        // The log has to exist before the frame whose text it collects.
        TextLog text(W().Menu());
        W().Frame();
        Matrix window;
        T().dialogWindow->GetMatrix(window);
        const auto message = text.Messages(c.message);
        ASSERT_EQ(message.size(), 1u);
        // The offset comes first in the product, so it is measured in the window's own space and
        // the text follows the window as it moves or turns.
        EXPECT_EQ(message[0].world, Matrix::Translation(0.0f, 3.0f, -0.1f) * window);
        EXPECT_EQ(message[0].boxWidth, 13.0f);
        EXPECT_EQ(message[0].boxHeight, 5.0f);
        const struct {
            const char* answer;
            float y;
        } answers[] = {{"Yes", -1.0f}, {"No", -4.0f}};
        for (const auto& a : answers) {
            const auto drawn = text.Strings(a.answer);
            ASSERT_EQ(drawn.size(), 1u) << a.answer;
            EXPECT_EQ(drawn[0].world, Matrix::Translation(0.0f, a.y, -0.1f) * window) << a.answer;
        }
    }
}

}  // namespace
}  // namespace bex::test
