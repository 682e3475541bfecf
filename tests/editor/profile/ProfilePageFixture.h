#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/EditorFixture.h"
#include "editor/profile/ProfileCategory.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/PlateCarousel.h"

namespace bex::test {

// The editor at its profile menu of a new superstar, where a test opens one page by choosing
// its plate.
class ProfilePageFixture : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        ASSERT_TRUE(ToProfileMenu());
        W().TakeSoundRequests();
    }

    // Chooses the page's plate on the menu.
    void Open(int page) {
        E().menus[WrestlerEditor::kProfileMenu]->current = static_cast<int8_t>(page - 1);
        E().Profile().ChooseProfilePlate();
        page_ = page;
    }

    EditorClock& PageClock() { return E().Profile().ProfilePageClock(page_); }

    void Step() { W().Frame(); }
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
