#include "frontend/results/ResultsFixture.h"

namespace bex::test {
namespace {

class ResultsNewItemsTest : public ResultsFixture {
protected:
    // The match unlocked these bits over the snapshot; the result is confirmed at 300 and the
    // clock runs to the stop at 370. Returns the first draw after the confirm.
    size_t ConfirmWith(const std::vector<int>& now, const std::vector<int>& before = {}) {
        R().unlockSnapshot.fill(0);
        for (int n : before)
            R().unlockSnapshot[static_cast<size_t>(n / 8)] |= static_cast<uint8_t>(1u << (n % 8));
        SetUnlocks(now);
        R().clockTimeline.Set(300.0f);
        W().Frame();
        W().Press(MenuButton::kConfirm);
        return FrameMarked();
    }
    bool RunToStop() {
        return W().RunUntil([&] { return Clock() == 370.0f; }, 200);
    }
    size_t Icons(size_t from) { return DrawsWith(Frontend().lists.ItemIconSheet(), from).size(); }
    size_t Arrows(size_t from) { return DrawsWith(R().pArrowTexture, from).size(); }
    // The vertex alpha of the first arrow a frame drew.
    float ArrowAlpha(size_t from) {
        const auto drawn = DrawsWith(R().pArrowTexture, from);
        if (drawn.empty()) return -1.0f;
        uint32_t colour = 0;
        std::memcpy(&colour, drawn[0]->vertices.data() + 12, sizeof colour);
        return static_cast<float>(colour >> 24) / 255.0f;
    }
    // Flips with the button and runs until the flip ends; the icons of the page then shown.
    size_t Flip(MenuButton button) {
        W().Press(button);
        W().Frame();
        EXPECT_TRUE(W().RunUntil([&] { return R().fFlipClock == 0.0f; }, 40));
        return Icons(FrameMarked());
    }
};

TEST_F(ResultsNewItemsTest, OnlyBitsTheMatchSetAreListed) {
    ConfirmWith({5, 7, 176, 200}, {5, 9});
    ASSERT_EQ(R().bNewItemCount, 2) << "bit 5 was set before, 9 was cleared, 200 is no item";
    EXPECT_EQ(R().abNewItems[0], 7);
    EXPECT_EQ(R().abNewItems[1], 176);
}

TEST_F(ResultsNewItemsTest, PagesOfSixtyWithArrowsOnlyWhenThereIsASecondPage) {
    const struct {
        int count;
        std::vector<size_t> pages;
    } cases[] = {{60, {60}}, {61, {60, 1}}, {177, {60, 60, 57}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        W().Menu().screenIndex = GameMenu::kResults;
        W().Frame();
        const size_t mark = ConfirmWith(Range(0, c.count));
        ASSERT_EQ(R().bNewItemCount, c.count);
        ASSERT_TRUE(RunToStop());
        EXPECT_EQ(Arrows(mark) > 0, c.pages.size() > 1);
        EXPECT_EQ(Icons(FrameMarked()), c.pages[0]);
        for (size_t page = 1; page < c.pages.size(); ++page)
            EXPECT_EQ(Flip(MenuButton::kRight), c.pages[page]) << "page " << page;
        // Right on the last page starts no flip.
        W().Press(MenuButton::kRight);
        W().Frame();
        EXPECT_EQ(R().fFlipClock, 0.0f);
        EXPECT_EQ(R().bPage, static_cast<int8_t>(c.pages.size() - 1));
        // Back over the pages to the first, and left there starts no flip.
        for (size_t page = c.pages.size() - 1; page > 0; --page)
            EXPECT_EQ(Flip(MenuButton::kLeft), c.pages[page - 1]);
        W().Press(MenuButton::kLeft);
        W().Frame();
        EXPECT_EQ(R().fFlipClock, 0.0f);

        W().Press(MenuButton::kConfirm);
        W().Frame();
        EXPECT_TRUE(W().RunUntil([&] { return W().Menu().GetScreen() == GameMenu::kMainMenu; }, 60))
            << "confirm leaves the stop and the screen leaves at 410";
    }
}

TEST_F(ResultsNewItemsTest, TheArrowsFadeInFrom350) {
    ConfirmWith(Range(0, 61));
    const struct {
        float clock;
        float alpha;
    } cases[] = {{331, 0.0f}, {350, 0.0f}, {355, 0.5f}, {360, 1.0f}, {371, 0.9f}, {379, 0.1f}};
    for (const auto& c : cases) {
        const size_t mark = FrameAt(c.clock);
        EXPECT_NEAR(ArrowAlpha(mark), c.alpha, 0.01f) << c.clock;
    }
}

TEST_F(ResultsNewItemsTest, ConfirmDuringAFlipIsIgnoredAndTheStopAt375HoldsForNoFrame) {
    ConfirmWith(Range(0, 61));
    ASSERT_TRUE(RunToStop());
    W().Press(MenuButton::kRight);
    W().Frame();
    ASSERT_GT(R().fFlipClock, 0.0f);
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_FLOAT_EQ(Clock(), 370.0f) << "a flip runs: the stop holds";
    EXPECT_GT(R().fFlipClock, 0.0f);

    FrameAt(374.0f);
    EXPECT_FLOAT_EQ(Clock(), 376.0f);
}

}  // namespace
}  // namespace bex::test
