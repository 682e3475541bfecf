#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "editor/EditorFixture.h"
#include "editor/profile/ProfileCategory.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/PlateCarousel.h"
#include "shell/ShellObjects.h"

namespace bex::test {

// The editor at the profile menu of a new superstar, with helpers that open its pages and
// drive them by scripted presses.
class ProfileFixture : public EditorFixture {
protected:
    using Page = ProfileCategory::ProfilePageKind;

    void SetUp() override {
        EditorFixture::SetUp();
        ASSERT_TRUE(ToProfileMenu());
        W().TakeSoundRequests();
    }

    PlateCarousel& Carousel() { return *E().menus[WrestlerEditor::kProfileMenu]; }
    EditorClock& PageClock(int page) { return E().Profile().ProfilePageClock(page); }

    // The menu takes input again once its lock and the plate's return are over.
    ::testing::AssertionResult ToMenuRest(int limit = 200) {
        if (W().RunUntil(
                [&] {
                    return E().Profile().ProfilePage() == 0 && E().pageClock.IsClosed() &&
                           E().inputLockClock.IsClosed();
                },
                limit))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "menu not at rest";
    }

    // Puts the carousel on the plate and confirms it.
    void ChoosePlate(int page) {
        Carousel().current = static_cast<int8_t>(page - 1);
        Press(MenuButton::kConfirm);
    }

    ::testing::AssertionResult PageTo(int page, float t, int limit = 300) {
        for (int n = 0; n < limit; ++n) {
            if (PageClock(page).now == t) return ::testing::AssertionSuccess();
            W().Frame();
        }
        return ::testing::AssertionFailure()
               << "page " << page << " clock stopped at " << PageClock(page).now;
    }

    // The frame in which the button is pressed has run (a repeat of the last button is let go
    // for a frame first).
    void Press(MenuButton button) {
        W().Press(button);
        if (lastPress_ == button && lastPressFrame_ == W().frames) W().Frame();
        W().Frame();
        lastPress_ = button;
        lastPressFrame_ = W().frames;
    }

    std::vector<int> Cues() { return W().TakeEffectRows(); }
    static std::vector<int> CueRows(std::initializer_list<int> cues) { return MenuCueRows(cues); }

    template <size_t N>
    static void SetText(std::array<char, N>& field, const std::string& text) {
        field.fill('\0');
        std::memcpy(field.data(), text.data(), std::min(text.size(), N - 1));
    }
    template <size_t N>
    static std::string Text(const std::array<char, N>& field) {
        return std::string(field.data(), strnlen(field.data(), N));
    }

private:
    MenuButton lastPress_ = MenuButton::kConfirm;
    int lastPressFrame_ = -1;
};

}  // namespace bex::test
