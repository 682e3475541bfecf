#include <gtest/gtest.h>

#include <vector>

#include "GlGame.h"
#include "GoldenImages.h"
#include "game/GameContext.h"

namespace bex::test {
namespace {

constexpr uint32_t kBackdrop = 0xFF283848u;

// The sample's storage-device question (message 5) shown over a plain backdrop: its first line
// starts beside the window's left edge with the icon of code 17 and the large glyph 177, the
// two lines below are centred.
TEST_F(GlFrontEnd, LetterFontWritesTheMessageWindowsText) {
    SystemMessages& messages = g_.systemMessages;
    ASSERT_EQ(messages.font, &g_.letterFont);
    ASSERT_NE(g_.letterFont.texture, nullptr) << "the sample letter sheet";
    ASSERT_TRUE(messages.Show(5, 15, {17, 177, ' ', "Memory card", "in slot A", "Use it?"}));
    g_.frame.delta = 1.0f;
    for (int i = 0; i < 40 && messages.state != 1; ++i)
        messages.Draw();
    ASSERT_EQ(messages.state, 1) << "the window waits for an answer";
    ASSERT_EQ(messages.textAlpha, 255);
    const MessageDef& shown = *messages.Top();
    EXPECT_EQ(shown.text, "\x11\xB1  Memory card\nin slot A\nUse it?");
    EXPECT_EQ(shown.centring & 1u, 0u) << "the first line is not centred";
    EXPECT_NE(shown.centring & 2u, 0u);

    RenderDevice& device = *g_.app.Device();
    g_.graphics.SetRenderTarget(device.GetBackBuffer(), nullptr);
    g_.camera.ApplyViewport();
    g_.graphics.Clear(kBackdrop, 1.0f, 0);
    messages.DrawWindow();
    messages.DrawText(shown);
    ExpectGolden("letter_font_message_window", ReadBackBuffer(g_));
}

}  // namespace
}  // namespace bex::test
