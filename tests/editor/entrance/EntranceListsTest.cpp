/*
 * Drives the entrance pages that show a list: colour picker, item lists, locks, presets and music
 * preview. Typically a test opens a page, puts the cursor on a row, taps a button and then reads
 * the stored byte and the page clock. That clock tells the outcome: it holds at 45 with a page
 * open and at 75 with a sub-list open, and an item taken on a page that is itself a list sends it
 * to 106. Items count eight to a list page, so an item is the list page times eight plus the row.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/OptionFlags.h"
#include "editor/entrance/EntranceCategory.h"
#include "editor/entrance/EntranceFixture.h"
#include "frontend/FrontendObjects.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/text/TextDraw.h"
#include "shell/ShellObjects.h"

namespace bex::test {
namespace {

using B = MenuButton;

class EntranceListsTest : public EntranceFixture {
protected:
    // Both cursor fields get the same row and the glide is closed, so the next frame finds a
    // cursor at rest and not one that has just moved.
    void OnRow(int row) {
        E().slotCursor = static_cast<int8_t>(row);
        E().previousSlotCursor = static_cast<int8_t>(row);
        E().cursorGlideClock.Close();
    }
    // Confirm on a settings row, run to the open sub-list.
    ::testing::AssertionResult OpenSubList(int row) {
        OnRow(row);
        Tap(B::kConfirm);
        return PageTo(75.0f);
    }
    std::vector<std::string> Texts() {
        std::vector<TextDraw> drawn;
        W().Menu().textRenderer->log = &drawn;
        W().Frame();
        // The log points at a local vector, so it has to be cleared before this returns, or the
        // renderer would write to a dead object in the next frame.
        W().Menu().textRenderer->log = nullptr;
        std::vector<std::string> texts;
        for (const TextDraw& d : drawn)
            texts.push_back(d.text);
        return texts;
    }
    static bool Has(const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    ::testing::AssertionResult TurnEnds() {
        if (W().RunUntil([&] { return E().pageTurnClock.IsClosed(); }, 30))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "turn still at " << E().pageTurnClock.now;
    }
};

TEST_F(EntranceListsTest, ThePickerStoresTheColourOfItsRowOrColumnAndACancelStoresNothing) {
    ASSERT_TRUE(ToEntranceMenu());
    struct Case {
        uint8_t page;
        int row;
        int column;
        int byte;
    };
    // On page 11 the row picks the byte (row 1 gives 17, row 3 gives 19); on page 13 the column
    // does (0 gives 25, 1 gives 26).
    const Case cases[] = {{11, 3, 0, 19}, {11, 1, 0, 17}, {13, 1, 1, 26},
                          {13, 1, 0, 25}, {9, 1, 8, 9},   {2, 1, 0, 41}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "page " << int{c.page} << " byte " << c.byte);
        ASSERT_TRUE(OpenPage(c.page));
        E().wrestler.entranceBytes.fill(0);
        E().Entrances().SetColourColumn(static_cast<uint8_t>(c.column));
        ASSERT_TRUE(OpenSubList(c.row));
        EXPECT_EQ(E().Entrances().EntranceSubListKind(), 'C');
        // Row 5 differs from the opening rows and from the zeroed bytes, so both a cursor that was
        // not put back and a stray store would show.
        OnRow(5);
        W().TakeSoundRequests();
        Tap(B::kCancel);
        EXPECT_EQ(W().TakeEffectRows(), MenuCueRows({20}));
        EXPECT_EQ(E().slotCursor, c.row) << "back on the row that opened it";
        EXPECT_TRUE(std::all_of(E().wrestler.entranceBytes.begin(),
                                E().wrestler.entranceBytes.end(), [](uint8_t b) { return b == 0; }))
            << "a cancelled picker stores nothing";
        ASSERT_TRUE(PageTo(45.0f)) << "the settings return";

        ASSERT_TRUE(OpenSubList(c.row));
        OnRow(5);
        W().TakeSoundRequests();
        Tap(B::kConfirm);
        EXPECT_EQ(W().TakeEffectRows(), MenuCueRows({19}));
        EXPECT_EQ(Byte(c.byte), 5);
        EXPECT_EQ(
            std::count(E().wrestler.entranceBytes.begin(), E().wrestler.entranceBytes.end(), 0), 48)
            << "and nothing else";
        ASSERT_TRUE(PageTo(45.0f));
    }
}

TEST_F(EntranceListsTest, TheSlopeAnimationListHasTwoPagesAndRefusesItsMissingRows) {
    ASSERT_TRUE(ToEntranceMenu());
    ASSERT_TRUE(OpenPage(9));
    Byte(10) = 0;
    ASSERT_TRUE(OpenSubList(2));
    EXPECT_EQ(E().Entrances().EntranceSubListKind(), 'A');
    EXPECT_EQ(E().Entrances().EntranceListPageCount(), 2);
    Tap(B::kLeft);
    EXPECT_TRUE(E().pageTurnClock.IsClosed()) << "no page before the first";
    Tap(B::kRight);
    ASSERT_TRUE(TurnEnds());
    EXPECT_EQ(E().listPage, 1);
    Tap(B::kRight);
    EXPECT_TRUE(E().pageTurnClock.IsClosed()) << "no page after the last";

    // On list page 1 these rows stand for items 10 to 15, past the ten the list has; the clock
    // staying at 75 shows that the sub-list did not close.
    for (int row = 2; row < 8; ++row) {
        OnRow(row);
        Tap(B::kConfirm);
        EXPECT_EQ(E().entrancePageTimeline.now, 75.0f) << "row " << row << " refused";
    }
    EXPECT_EQ(Byte(10), 0);
    OnRow(1);
    Tap(B::kConfirm);
    EXPECT_EQ(Byte(10), 9) << "ALL RANDOM COLORS";
    ASSERT_TRUE(PageTo(45.0f));
    EXPECT_EQ(E().listPage, 1);
    ASSERT_TRUE(OpenSubList(2));
    EXPECT_EQ(E().listPage, 1) << "the list reopens where it was left";
}

TEST_F(EntranceListsTest, AListOpensOnItsValueUnlessTheValueIsPastTheList) {
    ASSERT_TRUE(ToEntranceMenu());
    struct Case {
        const char* what;
        int rows;
        int value;
        int page;
        int row;
        int pages;
    };
    // Value 13 is page 1, row 5, and 20 rows need three pages. A value the list does not reach
    // opens at the top: 13 in a list of 4, or 0xF3, which is -13 as a signed byte. An empty list
    // still counts as one page.
    const Case cases[] = {{"13", 20, 13, 1, 5, 3},
                          {"the last row", 20, 19, 2, 3, 3},
                          {"past the list", 4, 13, 0, 0, 1},
                          {"a negative signed byte", 20, 0xF3, 0, 0, 3},
                          {"an empty list", 0, 0, 0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FillList(2, c.rows);
        Byte(46) = static_cast<uint8_t>(c.value);
        ASSERT_TRUE(OpenPage(6));
        EXPECT_EQ(E().listPage, c.page);
        EXPECT_EQ(E().slotCursor, c.row);
        EXPECT_EQ(E().Entrances().EntranceListPageCount(), c.pages);
        const std::string number = "1 / " + std::to_string(c.pages);
        if (c.page == 0) {
            EXPECT_TRUE(Has(Texts(), number)) << number;
        }
        // Row 5 lies past the short lists.
        if (c.rows <= 5) {
            OnRow(5);
            Tap(B::kConfirm);
            EXPECT_EQ(E().entrancePageTimeline.now, 45.0f) << "a missing row is refused";
            EXPECT_EQ(Byte(46), c.value);
            Tap(B::kRight);
            EXPECT_TRUE(E().pageTurnClock.IsClosed()) << "no turn past the one page";
        }
        // Closing by hand skips the closing run and lets the next case open the page from rest.
        E().EntrancePage() = 0;
        E().entrancePageTimeline.Close();
    }
}

TEST_F(EntranceListsTest, ALockedItemShowsQuestionMarksAndIsRefused) {
    ASSERT_TRUE(ToEntranceMenu());
    FillList(1, 12);
    for (const bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked);
        Shell().settings.Image().rankWord = unlocked ? 0xFFFF : 0;
        // Item 10 is the one under test: 1 * 8 + 2 puts it on page 1, row 2, with the free items 9
        // and 11 on either side.
        Byte(45) = 10;
        ASSERT_TRUE(OpenPage(5));
        EXPECT_EQ(E().listPage, 1);
        EXPECT_EQ(E().slotCursor, 2);
        const std::vector<std::string> texts = Texts();
        EXPECT_EQ(Has(texts, "????"), !unlocked);
        EXPECT_EQ(Has(texts, "Item 10"), unlocked);
        EXPECT_TRUE(Has(texts, "Item 11"));
        OnRow(1);
        Tap(B::kConfirm);
        EXPECT_EQ(E().entrancePageTimeline.now, 106.0f) << "an unlocked row is taken";
        EXPECT_EQ(Byte(45), 9);
        Byte(45) = 10;
        ASSERT_TRUE(W().RunUntil([&] { return E().EntrancePage() == 0; }, 200));
        ASSERT_TRUE(OpenPage(5));
        Tap(B::kConfirm);
        // The byte reads 10 whether the item is taken or refused, so the clock is what tells the
        // two apart.
        EXPECT_EQ(E().entrancePageTimeline.now, unlocked ? 106.0f : 45.0f);
        EXPECT_EQ(Byte(45), 10);
        E().EntrancePage() = 0;
        E().entrancePageTimeline.Close();
    }
}

TEST_F(EntranceListsTest, ItemLocksFollowTheirSuperstars) {
    ASSERT_TRUE(ToEntranceMenu());
    struct Case {
        uint8_t page;
        uint8_t item;
        uint8_t progress;
        bool unlocked;
    };
    // Superstar 11 needs progress 0x3F, 21 0x01, 40 0x10, 39 0x20.
    const Case cases[] = {
        {5, 10, 0, false},    {5, 10, 0x3F, true},  {5, 34, 0, false},   {5, 34, 0x01, true},
        {5, 24, 0x0F, false}, {5, 25, 0x1F, false}, {5, 11, 0, true},    {6, 11, 0, false},
        {6, 37, 0, false},    {6, 38, 0x01, false}, {6, 38, 0x11, true}, {6, 25, 0x20, false},
        {6, 27, 0x10, false}, {8, 14, 0, false},    {8, 44, 0, false},   {8, 32, 0, false},
        {8, 34, 0x1F, false}, {8, 34, 0x3F, true},  {4, 10, 0, true},    {7, 14, 0, true},
        {1, 10, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "page " << int{c.page} << " item " << int{c.item});
        // Part of the needed bits is not enough: item 34 on page 8 stays locked at 0x1F and opens
        // at 0x3F.
        Shell().settings.Image().rankWord = c.progress;
        // The lock depends on the page as well as the item: at progress 0 item 10 is locked on
        // page 5 but free on pages 4 and 1. The page number is set directly, since the check needs
        // no opened page.
        E().EntrancePage() = c.page;
        EXPECT_EQ(E().Entrances().IsEntranceItemUnlocked(c.item), c.unlocked);
    }
    E().EntrancePage() = 0;
}

TEST_F(EntranceListsTest, APresetCopiesAllItsBytesAndFollowsTheDeviceForTheSpotType) {
    ASSERT_TRUE(ToEntranceMenu());
    ASSERT_GE(E().lists.entrancePresetCount, 2);
    auto& preset = E().lists.entrancePresets[1].entranceBytes;
    // The values 0 to 4 repeat, so neighbouring bytes differ and a copy shifted by one would be
    // noticed.
    for (size_t k = 0; k < preset.size(); ++k)
        preset[k] = static_cast<uint8_t>(k % 5);
    // The pattern gives 0 here (35 % 5), which would hide the byte being cleared on a device
    // without shaders.
    preset[35] = 1;
    uint32_t& caps = Shell().app.flags.deviceCapsFlags;
    for (const bool shaders : {true, false}) {
        SCOPED_TRACE(shaders);
        caps = shaders ? (caps | DeviceCaps::kShaders) : (caps & ~DeviceCaps::kShaders);
        E().wrestler.entranceBytes.fill(0);
        ASSERT_TRUE(OpenPage(1));
        OnRow(1);
        Tap(B::kConfirm);
        EXPECT_EQ(E().entrancePageTimeline.now, 106.0f);
        auto expected = preset;
        if (!shaders) expected[35] = 0;
        EXPECT_EQ(E().wrestler.entranceBytes, expected);
        ASSERT_TRUE(W().RunUntil([&] { return E().EntrancePage() == 0; }, 200));
    }
}

TEST_F(EntranceListsTest, TheMusicPagePlaysTheItemUnderTheCursorAndGivesTheEditorMusicBack) {
    ASSERT_TRUE(ToEntranceMenu());
    using Kind = SoundManager::Request::Kind;
    // The music requests of the frames run, with the page clock after the frame that made them.
    auto music = [&](int frames) {
        // Requests are drained after each frame so that a request can be paired with the clock of
        // that frame; sounds that are not music are dropped.
        std::vector<std::pair<std::string, float>> heard;
        for (int n = 0; n < frames; ++n) {
            W().Frame();
            for (const SoundManager::Request& r : W().TakeSoundRequests()) {
                if (r.kind == Kind::kMusic)
                    heard.emplace_back(r.name, E().entrancePageTimeline.now);
                if (r.kind == Kind::kStopMusic)
                    heard.emplace_back("stop", E().entrancePageTimeline.now);
            }
        }
        return heard;
    };
    using Heard = std::vector<std::pair<std::string, float>>;
    const std::string first = Frontend().lists.GetEntMscName(0);
    const std::string second = Frontend().lists.GetEntMscName(1);
    ASSERT_FALSE(second.empty());
    Shell().settings.Image().rankWord = 0;
    FillList(1, 12);
    Byte(45) = 1;
    // OpenPage would already run to 45 and so pass the 44 at which the music is expected.
    E().Entrances().OpenEntrancePage(5);
    W().TakeSoundRequests();
    EXPECT_EQ(music(50), (Heard{{second, 44.0f}})) << "once the page has opened";

    W().Press(B::kUp);
    EXPECT_EQ(music(8), (Heard{{first, 45.0f}})) << "every cursor move";
    // Page 1, row 1 is item 9, so one step down lands on item 10, locked by the zero rank word.
    E().listPage = 1;
    OnRow(1);
    W().Press(B::kDown);
    EXPECT_EQ(music(8), (Heard{{"stop", 45.0f}})) << "item 10 is locked";
    // From item 9 a turn to the left keeps row 1 and lands on page 0, which is item 1 and so the
    // second name.
    OnRow(1);
    W().Press(B::kLeft);
    const Heard turned = music(12);
    EXPECT_EQ(E().listPage, 0);
    EXPECT_EQ(turned, (Heard{{second, 45.0f}})) << "the item after the turn";

    W().Press(B::kCancel);
    const Heard closing = music(40);
    EXPECT_EQ(closing, (Heard{{W().Menu().musicNames[10].data(), 122.0f}}))
        << "seen at 121 by the closing window, then stepped on";
}

}  // namespace
}  // namespace bex::test
