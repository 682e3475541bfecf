#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "editor/EditorFixture.h"
#include "editor/entrance/EntranceCategory.h"

namespace bex::test {

// The editor at the entrance category's main menu with a new superstar, and ways to open a
// page and fill a name list in place.
class EntranceFixture : public EditorFixture {
protected:
    using Category = EditorCategory;

    // From the profile menu leftwards over the moves menu.
    ::testing::AssertionResult ToEntranceMenu() {
        if (auto r = ToProfileMenu(); !r) return r;
        for (Category next : {Category::kMoves, Category::kEntrance}) {
            W().Press(MenuButton::kLeft);
            if (!W().RunUntil([&] { return E().activeCategory == next; }))
                return ::testing::AssertionFailure() << "no switch to " << static_cast<int>(next);
            if (auto r = CategoryTo(next, 20.0f); !r) return r;
        }
        W().RunUntil([&] { return E().inputLockClock.IsClosed(); });
        W().TakeSoundRequests();
        return ::testing::AssertionSuccess();
    }

    // The page opened as its plate would open it, run to its hold at 45.
    ::testing::AssertionResult OpenPage(uint8_t page) {
        E().Entrances().OpenEntrancePage(page);
        return PageTo(45.0f);
    }
    ::testing::AssertionResult PageTo(float t, int limit = 200) {
        for (int n = 0; n < limit; ++n) {
            if (E().entrancePageTimeline.now == t) return ::testing::AssertionSuccess();
            W().Frame();
        }
        return ::testing::AssertionFailure()
               << "page clock stopped at " << E().entrancePageTimeline.now;
    }
    // Closes the open page by its back and runs until it is gone.
    ::testing::AssertionResult ClosePage() {
        W().Press(MenuButton::kCancel);
        if (W().RunUntil([&] { return E().EntrancePage() == 0; }, 300))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "page still open";
    }

    // A name list of `rows` rows "Item 0", "Item 1", ...
    void FillList(int list, int rows) {
        auto& names = E().lists.entranceNames[static_cast<size_t>(list)];
        for (int k = 0; k < rows; ++k)
            std::snprintf(names[static_cast<size_t>(k)].data(), names[0].size(), "Item %d", k);
        E().lists.entranceCounts[static_cast<size_t>(list)] = static_cast<uint8_t>(rows);
    }

    uint8_t& Byte(int index) { return E().wrestler.entranceBytes[static_cast<size_t>(index)]; }

    // A frame that lets go of every button, then one with the button pressed.
    void Tap(MenuButton button) {
        W().Frame();
        W().Press(button);
        W().Frame();
    }
};

}  // namespace bex::test
