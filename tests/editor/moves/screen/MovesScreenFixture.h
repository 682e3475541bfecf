#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "editor/EditorFixture.h"
#include "editor/moves/MoveCategory.h"
#include "editor/moves/MoveEditorFixture.h"
#include "frontend/FrontendObjects.h"
#include "frontend/widgets/PlateCarousel.h"
#include "shell/ShellObjects.h"
#include "support/DrawsDuring.h"

namespace bex::test {

// The editor at the moves category's top carousel (held at 20) with a new superstar, and ways
// to walk the tree, open the list window and set the pad for one call.
class MovesScreenFixture : public EditorFixture {
protected:
    using Category = EditorCategory;
    using B = MenuButton;
    static constexpr uint32_t kConfirm = 0x20;
    static constexpr uint32_t kBack = 0x40;
    static constexpr uint32_t kStart = 0x2000;

    void SetUp() override {
        EditorFixture::SetUp();
        ASSERT_TRUE(ToMovesTop());
    }

    // From the profile menu leftwards to the moves.
    ::testing::AssertionResult ToMovesTop() {
        if (auto r = ToProfileMenu(); !r) return r;
        W().Press(B::kLeft);
        if (!W().RunUntil([&] { return E().activeCategory == Category::kMoves; }))
            return ::testing::AssertionFailure() << "no switch to the moves";
        if (auto r = HoldAt(20); !r) return r;
        W().RunUntil([&] { return E().inputLockClock.IsClosed(); });
        W().TakeSoundRequests();
        return ::testing::AssertionSuccess();
    }

    EditorClock& T() { return E().Moves().MoveTimeline(); }
    EditorClock& List() { return E().Moves().MoveListWindowClock(); }
    PlateCarousel* Top() { return E().menus[WrestlerEditor::kMovesModeMenu].get(); }
    PlateCarousel* Level2() { return E().menus[WrestlerEditor::kMovesTopMenu].get(); }
    // The carousel of a level: 1 the top, 2..4 the menu levels, 5 the leaf.
    PlateCarousel* Level(int level) {
        switch (level) {
            case 1:
                return Top();
            case 2:
                return Level2();
            case 3:
                return E().Moves().MoveLevel3Carousel();
            case 4:
                return E().Moves().MoveLevel4Carousel();
            default:
                return E().Moves().MoveLeafCarousel();
        }
    }

    // Frames until the timeline stands at its hold t.
    ::testing::AssertionResult HoldAt(float t, int limit = 400) {
        for (int n = 0; n < limit; ++n) {
            if (T().now == t && T().Crossed(t)) return ::testing::AssertionSuccess();
            W().Frame();
        }
        return ::testing::AssertionFailure() << "moves clock stopped at " << T().now;
    }
    ::testing::AssertionResult ListTo(float w, int limit = 200) {
        for (int n = 0; n < limit; ++n) {
            if (List().now == w) return ::testing::AssertionSuccess();
            W().Frame();
        }
        return ::testing::AssertionFailure() << "list clock stopped at " << List().now;
    }

    // A frame that lets go of every button, then one with the button pressed.
    void Tap(B button) {
        W().Frame();
        W().Press(button);
        W().Frame();
    }
    void Choose(PlateCarousel* carousel, int plate) {
        ASSERT_NE(carousel, nullptr);
        carousel->current = static_cast<int8_t>(plate);
        Tap(B::kConfirm);
    }

    // From the top down to the group's leaf standing on `plate`, its list opened and held.
    ::testing::AssertionResult OpenList(int group, int plate) {
        const move_tree::Path path = PathTo(group);
        Choose(Top(), 1);
        if (auto r = HoldAt(50); !r) return r;
        Choose(Level2(), path[0]);
        if (auto r = HoldAt(80); !r) return r;
        Choose(Level(3), path[1]);
        if (E().Moves().MoveLevel4Node() != move_tree::kNone) {
            if (auto r = HoldAt(110); !r) return r;
            Choose(Level(4), path[2]);
        }
        if (auto r = HoldAt(140); !r) return r;
        if (E().Moves().CurrentMoveGroup() != group)
            return ::testing::AssertionFailure()
                   << "reached group " << int{E().Moves().CurrentMoveGroup()};
        Choose(Level(5), plate);
        if (!E().Moves().MoveListOpen())
            return ::testing::AssertionFailure() << "the list did not open";
        auto r = ListTo(45);
        W().TakeSoundRequests();
        return r;
    }
    // The presets' list from the top plate, held open.
    ::testing::AssertionResult OpenPresets() {
        Choose(Top(), 0);
        auto r = ListTo(45);
        W().TakeSoundRequests();
        return r;
    }

    // The list row under the cursor, at rest.
    void OnRow(int row) {
        E().slotCursor = static_cast<int8_t>(row);
        E().previousSlotCursor = static_cast<int8_t>(row);
        E().cursorGlideClock.Close();
    }

    std::vector<int> Cues() { return W().TakeEffectRows(); }
};

}  // namespace bex::test
