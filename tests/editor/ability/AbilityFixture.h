#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "editor/EditorFixture.h"
#include "editor/ability/AbilityCategory.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/PlateCarousel.h"

namespace bex::test {

// The editor of a new superstar standing at the ability menu with its plates at rest.
class AbilityFixture : public EditorFixture {
protected:
    using Category = EditorCategory;

    PlateCarousel& Plates() { return *E().menus[WrestlerEditor::kAbilityMenu]; }
    EditorClock& Abilities() { return Clock(Category::kAbilities); }
    EditorClock& PanelClock(int plate) {
        return E().categoryClocks[static_cast<size_t>(AbilityCategory::kPointsPanelClock + plate)];
    }

    // Over from the profile menu as its ring input would send it.
    ::testing::AssertionResult ToAbilityMenu() {
        if (auto r = ToProfileMenu(); !r) return r;
        Clock(Category::kAbilities).Set(1.0f);
        Clock(Category::kProfile).Set(21.0f);
        if (auto r = CategoryTo(Category::kAbilities, 20.0f); !r) return r;
        if (!W().RunUntil([&] { return Plates().scrollClock == 0.0f; }, 50))
            return ::testing::AssertionFailure() << "the plates never rest";
        W().TakeSoundRequests();
        return ::testing::AssertionSuccess();
    }

    // The plate made current by the carousel's own input, at rest.
    ::testing::AssertionResult ToPlate(int plate) {
        for (int n = 0; n < 6 && Plates().GetCurrent() != plate; ++n) {
            W().Press(Plates().GetCurrent() < plate ? MenuButton::kDown : MenuButton::kUp);
            W().Frame();
            if (!W().RunUntil([&] { return Plates().scrollClock == 0.0f; }, 60))
                return ::testing::AssertionFailure() << "the plates never rest";
        }
        W().TakeSoundRequests();
        if (Plates().GetCurrent() == plate) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "plate " << int(Plates().GetCurrent());
    }

    // The plate's panel opened with a confirm and run to its hold at 60.
    ::testing::AssertionResult OpenPanel(int plate) {
        if (auto r = ToPlate(plate); !r) return r;
        W().Press(MenuButton::kConfirm);
        W().Frame();
        if (E().AbilityPanel() != plate + 1)
            return ::testing::AssertionFailure() << "panel " << int(E().AbilityPanel());
        if (!W().RunUntil([&] { return PanelClock(plate).now == 60.0f; }, 100))
            return ::testing::AssertionFailure() << "panel clock at " << PanelClock(plate).now;
        W().RunFrames(1);
        return ::testing::AssertionSuccess();
    }

    // A press at the panel, then frames until the cursor's glide is over.
    void Step(MenuButton button) {
        W().Press(button);
        W().Frame();
        W().RunUntil([&] { return E().cursorGlideClock.IsClosed(); }, 20);
    }

    // The strings the message text draws during one frame.
    std::vector<std::string> StringsOfAFrame() {
        std::vector<TextDraw> log;
        W().Menu().messageText->log = &log;
        W().Frame();
        W().Menu().messageText->log = nullptr;
        std::vector<std::string> strings;
        for (const TextDraw& d : log)
            if (d.kind == TextDraw::Kind::kString) strings.push_back(d.text);
        return strings;
    }
    static bool Has(const std::vector<std::string>& strings, const std::string& text) {
        return std::find(strings.begin(), strings.end(), text) != strings.end();
    }
};

}  // namespace bex::test
