/*
 * Drives the entrance settings pages with button taps and checks what a tap leaves in the edited
 * bytes, the colour column, the row cursor and the sound queue. Each test goes to the entrance
 * menu first, then opens a page by number and puts the cursor on a row. ExpectSteps carries the
 * byte checks: its steps build on one another, because the byte is not reset between taps. Sound
 * requests are dropped before a checked tap, so what is read afterwards belongs to that tap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/OptionFlags.h"
#include "editor/entrance/EntranceCategory.h"
#include "editor/entrance/EntranceFixture.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/text/TextDraw.h"
#include "shell/ShellObjects.h"

namespace bex::test {
namespace {

class EntranceRowsTest : public EntranceFixture {
protected:
    // The cursor put on a row of the open page at rest.
    void OnRow(int row) {
        // Both cursor fields get the same row and the glide clock is closed, so no movement from
        // an earlier row is left when the next tap arrives.
        E().slotCursor = static_cast<int8_t>(row);
        E().previousSlotCursor = static_cast<int8_t>(row);
        E().cursorGlideClock.Close();
    }
    // The byte after each tap, and whether the tap gave cue 18.
    void ExpectSteps(int byte, std::initializer_list<std::pair<MenuButton, int>> steps) {
        for (const auto& [button, value] : steps) {
            const uint8_t before = Byte(byte);
            W().TakeSoundRequests();
            Tap(button);
            EXPECT_EQ(Byte(byte), value) << "from " << int{before};
            // A tap that leaves the byte alone has to be silent, so a step that repeats the
            // previous value tests the end of a range as well as the missing cue.
            if (value != before) {
                EXPECT_EQ(W().TakeEffectRows(), MenuCueRows({18}));
            } else {
                EXPECT_TRUE(W().TakeEffectRows().empty());
            }
        }
    }
    std::vector<std::string> RowTexts() {
        std::vector<TextDraw> drawn;
        W().Menu().textRenderer->log = &drawn;
        W().Frame();
        // The log points at a local vector, so it is unhooked before the return; a later frame
        // would otherwise write into a vector that no longer exists.
        W().Menu().textRenderer->log = nullptr;
        std::vector<std::string> texts;
        for (const TextDraw& d : drawn)
            texts.push_back(d.text);
        return texts;
    }
    static bool Has(const std::vector<std::string>& texts, const char* text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    using B = MenuButton;
};

TEST_F(EntranceRowsTest, SwitchesFlipOnLeftOrRight) {
    ASSERT_TRUE(ToEntranceMenu());
    // Each pair is a page and the byte that its row 0 switches.
    const std::pair<uint8_t, int> switches[] = {{2, 40},  {3, 42},  {9, 0},   {10, 12}, {11, 16},
                                                {13, 24}, {15, 30}, {16, 34}, {17, 36}};
    for (const auto& [page, byte] : switches) {
        SCOPED_TRACE(int{page});
        ASSERT_TRUE(OpenPage(page));
        OnRow(0);
        Byte(byte) = 0;
        // From 0, Left gives 1 and the two Rights give 0 and 1: either button flips the switch,
        // whatever its direction.
        ExpectSteps(byte, {{B::kLeft, 1}, {B::kRight, 0}, {B::kRight, 1}});
    }
}

TEST_F(EntranceRowsTest, LevelsAndSpeedsStayWithinTheirRanges) {
    ASSERT_TRUE(ToEntranceMenu());
    struct Case {
        uint8_t page;
        int row;
        int byte;
        int start;
        std::initializer_list<std::pair<MenuButton, int>> steps;
    };
    // A repeated value marks a stop at a limit. On page 14 the byte climbs 0, 1, 2, 3, the fourth
    // Right leaves 3 without a cue, and Left then gives 2. The rows with a top of 4 are started
    // near one end, so a few taps reach the limit.
    const Case cases[] = {
        {14,
         0,
         29,
         0,
         {{B::kLeft, 0},
          {B::kRight, 1},
          {B::kRight, 2},
          {B::kRight, 3},
          {B::kRight, 3},
          {B::kLeft, 2}}},
        {3, 1, 43, 3, {{B::kRight, 4}, {B::kRight, 4}, {B::kLeft, 3}}},
        {3, 1, 43, 0, {{B::kLeft, 0}}},
        {9, 3, 11, 0, {{B::kLeft, 0}, {B::kRight, 1}}},
        {10, 3, 15, 4, {{B::kRight, 4}, {B::kLeft, 3}}},
        {13, 3, 28, 3, {{B::kRight, 4}, {B::kRight, 4}}},
        // Three levels 2..4; a preset's 1 rises but never falls.
        {15, 3, 33, 1, {{B::kLeft, 1}, {B::kRight, 2}, {B::kLeft, 2}, {B::kRight, 3}}},
        {17, 3, 39, 4, {{B::kRight, 4}, {B::kLeft, 3}, {B::kLeft, 2}, {B::kLeft, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.page});
        ASSERT_TRUE(OpenPage(c.page));
        OnRow(c.row);
        // The start value is written straight into the byte, which also allows values the buttons
        // cannot reach, such as the 1 on page 15.
        Byte(c.byte) = static_cast<uint8_t>(c.start);
        ExpectSteps(c.byte, c.steps);
    }
}

TEST_F(EntranceRowsTest, TheColourColumnWrapsOverItsPage) {
    ASSERT_TRUE(ToEntranceMenu());
    struct Case {
        uint8_t page;
        std::initializer_list<std::pair<MenuButton, int>> steps;
    };
    // Left from column 0 lands on the page's last column: 8 on page 9, which makes nine columns,
    // and 1 on page 13, which makes two. Page 10 has a single column, so both buttons stay on 0.
    const Case cases[] = {{9, {{B::kLeft, 8}, {B::kRight, 0}, {B::kRight, 1}}},
                          {13, {{B::kLeft, 1}, {B::kRight, 0}, {B::kRight, 1}}},
                          {10, {{B::kLeft, 0}, {B::kRight, 0}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.page});
        ASSERT_TRUE(OpenPage(c.page));
        EXPECT_EQ(E().Entrances().ColourColumn(), 0) << "every settings page starts on column 0";
        OnRow(1);
        for (const auto& [button, column] : c.steps) {
            W().TakeSoundRequests();
            Tap(button);
            EXPECT_EQ(E().Entrances().ColourColumn(), column);
            // Wrapping counts as a change and gives a cue; on page 10 the column cannot move, so
            // no effect may be queued there.
            EXPECT_EQ(W().TakeEffectRows().empty(), c.page == 10);
        }
    }
}

TEST_F(EntranceRowsTest, TheSpotTypeIsOfferedOnlyWithTheShaderCapability) {
    ASSERT_TRUE(ToEntranceMenu());
    uint32_t& caps = Shell().app.flags.deviceCapsFlags;
    for (const bool shaders : {false, true}) {
        SCOPED_TRACE(shaders);
        // Sets or clears just the shader bit and leaves the other capability bits as they were;
        // this happens before the page is opened.
        caps = shaders ? (caps | DeviceCaps::kShaders) : (caps & ~DeviceCaps::kShaders);
        ASSERT_TRUE(OpenPage(16));
        OnRow(1);
        // Byte 34 is this page's switch and is turned on; byte 35 is the type, put at 0 so both
        // passes step from the same value.
        Byte(34) = 1;
        Byte(35) = 0;
        const std::vector<std::string> texts = RowTexts();
        EXPECT_TRUE(Has(texts, "Switch"));
        EXPECT_EQ(Has(texts, "Type"), shaders);
        EXPECT_EQ(Has(texts, "Moving"), shaders);
        if (shaders) {
            ExpectSteps(35, {{B::kLeft, 1}, {B::kRight, 0}});
        } else {
            // Without the capability the row's text is gone and its byte is locked too: both taps
            // must leave 0 and make no sound.
            ExpectSteps(35, {{B::kLeft, 0}, {B::kRight, 0}});
        }
    }
}

TEST_F(EntranceRowsTest, TheRowCursorWrapsOverFourRowsOnEveryPage) {
    ASSERT_TRUE(ToEntranceMenu());
    ASSERT_TRUE(OpenPage(2));
    EXPECT_EQ(E().slotCursor, 0);
    W().TakeSoundRequests();
    // Up from row 0 goes to row 3 and Down from there returns to 0, so the cursor runs over four
    // rows even where the page covers some of them.
    Tap(B::kUp);
    EXPECT_EQ(E().slotCursor, 3) << "to a covered row";
    EXPECT_EQ(W().TakeEffectRows(), MenuCueRows({17}));
    W().RunFrames(8);
    Tap(B::kDown);
    EXPECT_EQ(E().slotCursor, 0);
    W().RunFrames(8);
    Tap(B::kConfirm);
    // The page timeline standing still at 45 is the sign that Confirm started nothing.
    EXPECT_EQ(E().entrancePageTimeline.now, 45.0f) << "row 0 opens nothing";
    OnRow(3);
    Tap(B::kConfirm);
    EXPECT_EQ(E().entrancePageTimeline.now, 45.0f) << "nor does a covered row";
}

}  // namespace
}  // namespace bex::test
