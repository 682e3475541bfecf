#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/EditorFixture.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/MenuWindowFrame.h"

namespace bex::test {

// The editor at its profile menu of a new superstar with one profile page opened as choosing
// its plate opens it; frames run the open page and the input of the menu itself waits.
class ProfilePageFixture : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        ASSERT_TRUE(ToProfileMenu());
        // Holds off the menu's own input, as a returning plate does.
        E().inputLockClock.Set(1000);
        W().TakeSoundRequests();
    }

    // The start state a plate choice gives its page.
    void Open(int page) {
        WrestlerEditor& e = E();
        e.pageBytes[0] = static_cast<uint8_t>(page);
        e.ProfilePageClock(page).Set(1);
        switch (page) {
            case 3:
                e.listPage = 0;
                e.slotCursor = 0;
                break;
            case 5:
                e.PlacePictureCursor();
                break;
            case 6:
            case 8:
                e.slotCursor = 20;
                e.previousSlotCursor = 20;
                e.wrestler.cardView = 0;
                e.listPage = 0;
                break;
            case 9: {
                const int v = e.wrestler.voice - 1;
                e.slotCursor = static_cast<int8_t>(v % 8);
                e.listPage = static_cast<uint8_t>(v / 8);
                break;
            }
            default:
                break;
        }
        page_ = page;
    }

    EditorClock& PageClock() { return E().ProfilePageClock(page_); }

    // One frame of the editor with the open page.
    void Step() {
        W().Frame();
        if (PageClock().IsClosed()) return;
        switch (page_) {
            case 3:
                E().NicknamePage();
                break;
            case 4:
                E().GenderPage();
                break;
            case 5:
                E().PicturePage();
                break;
            case 6:
                E().AlliesPage();
                break;
            case 8:
                E().SignBoardPage();
                break;
            case 9:
                E().VoicePage();
                break;
            default:
                break;
        }
    }
    void Steps(int n) {
        for (int k = 0; k < n; ++k)
            Step();
    }
    ::testing::AssertionResult StepUntil(const std::function<bool()>& done, int limit = 400) {
        for (int k = 0; k < limit; ++k) {
            if (done()) return ::testing::AssertionSuccess();
            Step();
        }
        return ::testing::AssertionFailure() << "page clock stopped at " << PageClock().now;
    }
    ::testing::AssertionResult StepTo(float t) {
        return StepUntil([&] { return PageClock().now == t; });
    }
    // A press in the next frame; the frame has run when this returns.
    void Press(MenuButton button) {
        W().Press(button);
        Step();
    }
    // Presses and waits until the cursor has come to rest.
    ::testing::AssertionResult Move(MenuButton button) {
        Press(button);
        return StepUntil([&] { return E().cursorGlideClock.IsClosed(); }, 20);
    }
    ::testing::AssertionResult AtRest() {
        return StepUntil(
            [&] { return E().cursorGlideClock.IsClosed() && E().pageTurnClock.IsClosed(); }, 40);
    }
    // The cues since the last call, without the windows' own opening and closing cues.
    std::vector<int> Cues() {
        std::vector<int> rows = W().TakeEffectRows();
        std::erase_if(rows, [](int row) {
            return row == MenuSoundRow(MenuWindowFrame::kOpeningCue) ||
                   row == MenuSoundRow(MenuWindowFrame::kClosingCue);
        });
        return rows;
    }
    static std::vector<int> Cue(int cue) { return {MenuSoundRow(cue)}; }

    // The strings the message text draws in the next n frames.
    std::vector<std::string> StringsOver(int n) {
        std::vector<TextDraw> texts;
        W().Menu().messageText->log = &texts;
        Steps(n);
        W().Menu().messageText->log = nullptr;
        std::vector<std::string> strings;
        for (const TextDraw& d : texts)
            if (d.kind == TextDraw::Kind::kString) strings.push_back(d.text);
        return strings;
    }
    static bool Has(const std::vector<std::string>& strings, const std::string& text) {
        return std::find(strings.begin(), strings.end(), text) != strings.end();
    }

    int page_ = 0;
};

}  // namespace bex::test
