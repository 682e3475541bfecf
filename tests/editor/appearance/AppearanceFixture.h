#pragma once
#include <gtest/gtest.h>

#include "editor/EditorFixture.h"
#include "frontend/widgets/PlateCarousel.h"

namespace bex::test {

// The editor of a new superstar walked to the appearance category's menus.
class AppearanceFixture : public EditorFixture {
protected:
    EditorClock& T() { return Clock(EditorCategory::kAppearance); }
    PlateCarousel& Menu(WrestlerEditor::Menu menu) { return *E().menus[menu]; }

    // From the start to the body-set carousel held at 20.
    ::testing::AssertionResult ToGenderMenu() {
        if (auto r = ToProfileMenu(); !r) return r;
        W().Press(MenuButton::kRight);
        if (!W().RunUntil([&] { return E().activeCategory == EditorCategory::kAppearance; }))
            return ::testing::AssertionFailure() << "the appearance did not open";
        return CategoryTo(EditorCategory::kAppearance, 20.0f);
    }
    // Down presses until the carousel's current plate is `plate`, each waited out.
    ::testing::AssertionResult MoveTo(PlateCarousel& carousel, int plate) {
        for (int n = 0; n < 20 && carousel.GetCurrent() != plate; ++n) {
            W().Press(MenuButton::kDown);
            W().Frame();
            if (!W().RunUntil([&] { return carousel.scrollClock == 0.0f; }, 100))
                return ::testing::AssertionFailure() << "the carousel kept scrolling";
        }
        if (carousel.GetCurrent() == plate) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "plate " << int{carousel.GetCurrent()};
    }
    // Moves to the plate, confirms and runs to the hold t.
    ::testing::AssertionResult Choose(PlateCarousel& carousel, int plate, float t) {
        if (auto r = MoveTo(carousel, plate); !r) return r;
        W().Press(MenuButton::kConfirm);
        return CategoryTo(EditorCategory::kAppearance, t);
    }
};

}  // namespace bex::test
