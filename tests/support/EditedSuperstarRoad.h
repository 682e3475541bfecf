#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "support/TitleMatchRoad.h"

namespace bex {
class PlateCarousel;
class WrestlerEditor;
enum class EditorCategory : uint8_t;
}  // namespace bex

namespace bex::test {

// The road of a player who makes a superstar of their own: into the editor from the main
// menu, every change made by pad presses on the editor's own screens, the superstar saved into
// a slot of the edit save and the editor left for the main menu; from there the title match
// with the edited superstar (see TitleMatchRoad).
class EditedSuperstarRoad : public TitleMatchRoad {
public:
    explicit EditedSuperstarRoad(HeadlessGame& headless) : TitleMatchRoad(headless) {}

    // Create: name on the keyboard, a voice, Striking raised by one, entrance music item 1,
    // move record 1 of the first group into the first slot; saved into the slot of a new file
    // and back to the main menu.
    ::testing::AssertionResult CreateAndSave(const std::string& name, int voice, int slot);
    // Edit: the used slot opened, the name typed over, saved into another, empty slot and back
    // to the main menu.
    ::testing::AssertionResult EditAndSaveAs(int from, const std::string& name, int slot);

    // From the main menu's plates: a one-on-one exhibition, the keyboard on the first side, the
    // edited superstar of the slot picked there (the ring's edited entry, then the slot from
    // its list) against the first pick of the other side, no seconds; the match played until
    // the referee decides or for at most matchPasses passes, then left from the pause menu, or
    // from its results, to the main menu. True in decided when the referee decided.
    ::testing::AssertionResult PlayEditedExhibition(int slot, int matchPasses, bool& decided);

    WrestlerEditor& Editor();

private:
    ::testing::AssertionResult EnterEditor(int plate);
    ::testing::AssertionResult ProfileMenuAtRest();
    ::testing::AssertionResult ChooseProfilePlate(int plate);
    // Along the carousel's plates, one press at a time, until the plate is current and still.
    ::testing::AssertionResult ToPlate(const char* step, PlateCarousel& plates, int plate);
    ::testing::AssertionResult TypeName(const std::string& name);
    ::testing::AssertionResult KeyboardTo(int cell);
    ::testing::AssertionResult ChooseVoice(int voice);
    // Right along the ring of categories to the next one, until its menu takes input.
    ::testing::AssertionResult NextCategory(EditorCategory next);
    ::testing::AssertionResult RaiseStriking();
    ::testing::AssertionResult ChooseEntranceMusic(int item);
    // The moves category: from its top plates down the tree to the first group's leaf, the
    // list opened on the first slot, record 1 confirmed, and back up to the top plates.
    ::testing::AssertionResult AssignFirstMove();
    // Right along a slot grid's row, then down a row, until the slot is under the cursor.
    ::testing::AssertionResult GridCursorTo(const char* step, int slot);
    // Start on a category's menu, the slot of the save screen, every question answered Yes
    // and the editor left for the main menu.
    ::testing::AssertionResult SaveInto(int slot);

    void DescribeScreen(std::ostream& out, int screen) override;
};

}  // namespace bex::test
