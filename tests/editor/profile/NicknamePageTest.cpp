/*
 * Walks the nickname page through its clock: the choice between list and typing is held at 60, the
 * list at 90, and leaving runs to 200. The tests open the page, confirm into the list, move or
 * turn pages, and compare the nickname, its backup, the drawn strings and the cues. A pick or a
 * back on the list leads to the choice again, and only a back there closes the page. Tests that
 * replace the list rows do so before entering the list, and loops close the page before the next
 * case opens it.
 */
#include <cstring>
#include <string>

#include "editor/profile/ProfileCategory.h"
#include "editor/profile/ProfilePageFixture.h"
#include "shell/ShellObjects.h"

namespace bex::test {
namespace {

class NicknamePageTest : public ProfilePageFixture {
protected:
    std::string Nickname() { return E().wrestler.profile.nickname.data(); }
    // The length is bounded by the row's own size, so a row without a terminator is not read past
    // its end.
    std::string Row(int row) {
        const auto& text = E().lists.nicknames[static_cast<size_t>(row)];
        return std::string(text.data(), strnlen(text.data(), text.size()));
    }
    // From the choice at 60 into the list held at 90.
    ::testing::AssertionResult ToList() {
        // A failed wait is returned before the press, so the confirm is never sent at another
        // point of the page. The cursor is not moved, because the list is the choice it starts on;
        // one step down is typing.
        if (auto r = StepTo(60); !r) return r;
        Press(MenuButton::kConfirm);
        return StepTo(90);
    }
    // Names the rows from "NAME 0", so a row's text gives its index. Rows from count onward keep
    // their old text and are outside the list.
    void UseRows(int count) {
        E().lists.nicknameCount = static_cast<uint16_t>(count);
        for (int n = 0; n < count; ++n)
            std::snprintf(E().lists.nicknames[static_cast<size_t>(n)].data(), 26, "NAME %d", n);
    }
};

TEST_F(NicknamePageTest, AListPickSetsTheNicknameAtOnceAndBackAfterwardsKeepsIt) {
    Open(3);
    ASSERT_TRUE(ToList());
    EXPECT_EQ(E().Profile().NicknameMode(), 1) << "list mode";
    ASSERT_TRUE(Move(MenuButton::kDown));
    Cues();
    Press(MenuButton::kConfirm);
    EXPECT_EQ(Nickname(), Row(1));
    // Cancel on a name keyboard copies the backup over the texts, so a pick missing from the
    // backup would be lost there.
    EXPECT_EQ(std::string(E().wrestler.profileBackup.nickname.data()), Row(1)) << "and its backup";
    EXPECT_EQ(E().wrestler.nicknameIndex, 1);
    EXPECT_EQ(Cues(), Cue(19));
    ASSERT_TRUE(StepTo(60)) << "back to the choice";
    Press(MenuButton::kCancel);
    EXPECT_EQ(Cues(), Cue(20));
    EXPECT_EQ(E().pageBytes[0], 0) << "the plate returns";
    EXPECT_FALSE(E().inputLockClock.IsClosed());
    ASSERT_TRUE(StepUntil([&] { return PageClock().IsClosed(); }));
    EXPECT_EQ(Nickname(), Row(1));
}

TEST_F(NicknamePageTest, LockedRowsShowQuestionMarksAndEmptyOrLockedRowsAreRefusedSilently) {
    Shell().settings.Image().rankWord = 0;
    struct Case {
        const char* what;
        int count;
        int page;
        int row;
    };
    // Eight rows make a page, so page 16 row 6 is 16 * 8 + 6 = 134 and page 20 row 4 is 164. Both
    // are below 170, so they are refused for being locked, not empty. Page 2 row 3 is 19, past the
    // 17 rows in use.
    const Case cases[] = {{"row 134 of superstar 11", 170, 16, 6},
                          {"row 164 of superstar 21", 170, 20, 4},
                          {"an empty row of the last page", 17, 2, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(3);
        UseRows(c.count);
        ASSERT_TRUE(ToList());
        // Page and cursor are set directly instead of turning up to twenty pages. Both cursors
        // must match, or the place would not look like one at rest.
        E().listPage = static_cast<uint8_t>(c.page);
        E().slotCursor = static_cast<int8_t>(c.row);
        E().previousSlotCursor = E().slotCursor;
        const std::vector<std::string> shown = StringsOver(1);
        if (c.count == 170) {
            EXPECT_TRUE(Has(shown, "????"));
            EXPECT_FALSE(Has(shown, "NAME " + std::to_string(c.page * 8 + c.row)));
        }
        const std::string before = Nickname();
        Cues();
        Press(MenuButton::kConfirm);
        // A few more frames would reveal a refusal that only delayed the pick.
        Steps(3);
        EXPECT_EQ(PageClock().now, 90.0f) << "still on the list";
        EXPECT_TRUE(Cues().empty());
        EXPECT_EQ(Nickname(), before);
        // Leave through back to the choice, then close the page.
        Press(MenuButton::kCancel);
        ASSERT_TRUE(StepTo(60));
        Press(MenuButton::kCancel);
        ASSERT_TRUE(StepUntil([&] { return PageClock().IsClosed(); }));
    }
}

TEST_F(NicknamePageTest, ThePageCounterCountsAnEmptyLastPageAfterFullOnes) {
    struct Case {
        int count;
        const char* total;
        int rowsOnThirdPage;
    };
    // The total is count / 8 + 1 in whole numbers: 16 gives 3 with an empty third page, 17 gives 3
    // with one row, and 15 gives 2. Here -1 means there is no third page.
    const Case cases[] = {{16, "3", 0}, {17, "3", 1}, {15, "2", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Open(3);
        UseRows(c.count);
        ASSERT_TRUE(ToList());
        const std::vector<std::string> first = StringsOver(1);
        EXPECT_TRUE(Has(first, "1"));
        EXPECT_TRUE(Has(first, c.total)) << "total pages";
        // With two pages the second press has nowhere to go and leaves listPage at 1.
        for (int turn = 0; turn < 2; ++turn) {
            Press(MenuButton::kRight);
            ASSERT_TRUE(AtRest());
        }
        if (c.rowsOnThirdPage < 0) {
            EXPECT_EQ(E().listPage, 1) << "no page past the last";
        } else {
            EXPECT_EQ(E().listPage, 2);
            const std::vector<std::string> third = StringsOver(1);
            // Only strings that begin with NAME are rows; the page counter's numbers are drawn
            // among the same strings.
            EXPECT_EQ(std::count_if(third.begin(), third.end(),
                                    [](const std::string& s) { return s.rfind("NAME", 0) == 0; }),
                      c.rowsOnThirdPage);
        }
        Press(MenuButton::kLeft);
        ASSERT_TRUE(AtRest());
        EXPECT_EQ(E().listPage, c.rowsOnThirdPage < 0 ? 0 : 1);
        Press(MenuButton::kCancel);
        ASSERT_TRUE(StepTo(60));
        Press(MenuButton::kCancel);
        ASSERT_TRUE(StepUntil([&] { return PageClock().IsClosed(); }));
    }
}

TEST_F(NicknamePageTest, BackOnTheListReturnsToTheChoiceAndBackThereClosesAt200) {
    Open(3);
    const std::string before = Nickname();
    ASSERT_TRUE(ToList());
    Cues();
    Press(MenuButton::kCancel);
    EXPECT_EQ(Cues(), Cue(20));
    // Back moves the clock from 90 to 110, past the hold, and it plays from there up to 150 before
    // it is put back to 60.
    EXPECT_GE(PageClock().now, 110.0f);
    EXPECT_LE(PageClock().now, 112.0f);
    float highest = 0.0f;
    ASSERT_TRUE(StepUntil([&] {
        // The peak tells the two ways out apart: returning to the choice stays within 150, while
        // closing the page runs on to 200.
        highest = std::max(highest, PageClock().now);
        return PageClock().now == 60.0f;
    }));
    EXPECT_LE(highest, 150.0f) << "through 110..150";
    EXPECT_EQ(E().pageBytes[0], 3) << "the page stays open";
    EXPECT_EQ(Nickname(), before);
    Press(MenuButton::kCancel);
    float last = 0.0f;
    ASSERT_TRUE(StepUntil([&] {
        // Sampled only while the clock is open, so that last keeps the final value before closing.
        if (!PageClock().IsClosed()) last = PageClock().now;
        return PageClock().IsClosed();
    }));
    EXPECT_GE(last, 199.0f) << "closed at 200";
    EXPECT_EQ(E().slotCursor, 0);
}

TEST_F(NicknamePageTest, AConfirmDuringTheGlideIsCarriedOutWhenTheCursorRests) {
    Open(3);
    ASSERT_TRUE(StepTo(60));
    // The step down starts a glide to the typing choice, and the confirm in the next frame falls
    // inside it.
    Press(MenuButton::kDown);
    Press(MenuButton::kConfirm);
    EXPECT_EQ(PageClock().now, 60.0f) << "waits for the glide";
    EXPECT_EQ(E().Profile().PendingConfirm(ProfileCategory::kNicknameScreen), 1);
    ASSERT_TRUE(StepUntil([&] { return PageClock().now > 60.0f; }, 20));
    // Mode 0 is typing and 1 is the list, so the kept confirm used the choice the cursor moved to.
    EXPECT_EQ(E().Profile().NicknameMode(), 0) << "typing was chosen";
    EXPECT_EQ(E().Profile().PendingConfirm(ProfileCategory::kNicknameScreen), 0);
}

}  // namespace
}  // namespace bex::test
