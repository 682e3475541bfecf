// The editor's clocks: the main clock's holds, snaps and jumps, the category clocks and the
// switching between categories.
#include <array>
#include <span>

#include "editor/PreviewSlots.h"
#include "editor/WrestlerEditor.h"
#include "frontend/FrontendObjects.h"
#include "frontend/input/MenuKeys.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Steps the editor's clocks once a frame and turns the marks they cross into jumps, category
// switches and the way out. While the main clock is held at 150 the active category's clock is
// opened, and of the category clocks just that one is stepped. Left, right or start opens a second
// clock at 1 and sends the current one into its closing stretch, so two are open until the old one
// ends and activeCategory moves on. The save menu runs on its own timeline and goes back through
// returnCategory.
constexpr float kMainHolds[] = {120, 150, 210, 220, 240, 270, 280, 400};
// Holds every entry of kMainHolds plus 149 and 309; DrawHelpLegend tests for the crossing of 149.
constexpr float kMainSnaps[] = {120, 149, 150, 210, 220, 240, 270, 280, 309, 400};

constexpr float kProfileHolds[] = {0, 20};
constexpr float kAppearanceHolds[] = {0, 20, 50, 80, 110};
constexpr float kEntranceHolds[] = {0, 20, 50};
constexpr float kMoveHolds[] = {0, 20, 50, 80, 110, 140};
constexpr float kSaveMenuHolds[] = {30,  40,  60,  90,  95,  120, 150, 180,
                                    210, 240, 270, 300, 330, 360, 390, 400};
constexpr float kSaveMenuSnaps[] = {30,  40,  60,  90,  94,  95,  120, 150, 180,
                                    210, 240, 270, 300, 330, 360, 390, 400};
constexpr float kSaveMenuBack = 240;
constexpr float kSaveMenuQuit = 330;

// A category clock's times; the ring categories snap at their holds.
struct CategoryTimes {
    std::span<const float> holds;
    std::span<const float> snaps;
    // Marks at which AtInputHold reports true. They must also stand in holds, or the clock would
    // not rest there.
    std::span<const float> inputHolds;
    // Where the clock is sent when the category is left. In the ring rows the closing stretch from
    // here to end is 19 ticks, as 21 to 40 or 201 to 220.
    float exit;
    float end;
};

constexpr float kAt20[] = {20};
constexpr float kAppearanceInput[] = {80, 110};
constexpr float kEntranceInput[] = {20, 50};
constexpr float kMoveInput[] = {20, 140};

// By EditorCategory.
const CategoryTimes kTimes[] = {
    {kProfileHolds, kProfileHolds, kAt20, 21, 40},
    {kAppearanceHolds, kAppearanceHolds, kAppearanceInput, 201, 220},
    {kProfileHolds, kProfileHolds, kAt20, 21, 40},
    {kEntranceHolds, kEntranceHolds, kEntranceInput, 81, 100},
    {kMoveHolds, kMoveHolds, kMoveInput, 301, 320},
    {kSaveMenuHolds, kSaveMenuSnaps, {}, 0, kSaveMenuBack},
};

// The order in which ending clocks are tested.
constexpr EditorCategory kEndOrder[] = {EditorCategory::kProfile, EditorCategory::kAbilities,
                                        EditorCategory::kAppearance, EditorCategory::kMoves,
                                        EditorCategory::kEntrance};

constexpr int8_t kRight = 6;
constexpr int8_t kLeft = 4;

// Indexes by the enum's value, so the rows of kTimes must keep the order of EditorCategory.
const CategoryTimes& Times(EditorCategory category) {
    return kTimes[static_cast<size_t>(category)];
}

// Adding ring before the remainder keeps a step of -1 from going negative: from value 0 it gives
// ring - 1, the last category.
EditorCategory RingNeighbour(EditorCategory category, int step) {
    const int ring = WrestlerEditor::kRingCategories;
    return static_cast<EditorCategory>((static_cast<int>(category) + step + ring) % ring);
}

bool IsRing(EditorCategory category) {
    return static_cast<int>(category) < WrestlerEditor::kRingCategories;
}

}  // namespace

EditorClock& WrestlerEditor::CategoryClock(EditorCategory category) {
    switch (category) {
        case EditorCategory::kProfile:
            return categoryClocks[kProfileClock];
        case EditorCategory::kAppearance:
            return categoryClocks[kAppearanceClock];
        case EditorCategory::kAbilities:
            return categoryClocks[kAbilityClock];
        case EditorCategory::kEntrance:
            return categoryClocks[kEntranceClock];
        case EditorCategory::kMoves:
            return categoryClocks[kMoveClock];
        case EditorCategory::kSaveMenu:
            break;
    }
    // The save menu is not in categoryClocks; its clock is a member of its own, so it takes part
    // in no loop over the ring.
    return saveMenuTimeline;
}

// The const_cast is there because CategoryClock hands out a mutable reference.
bool WrestlerEditor::AtInputHold(EditorCategory category) const {
    return const_cast<WrestlerEditor*>(this)->CategoryClock(category).HeldAtAny(
        Times(category).inputHolds);
}

// With controllingPad out of range nothing counts as pressed, and the pad array is not indexed.
uint32_t WrestlerEditor::PressedEdges() const {
    return controllingPad < PadState::kPads
               ? Shell().pads.Pressed(controllingPad) & menu_keys::kEdges
               : 0;
}

void WrestlerEditor::MainTimelineStep() {
    mainTimeline.Step(Shell().frame.delta, kMainHolds, kMainSnaps);
}

// One chain, so at most one jump is made per frame. Leaving the categories sets the clock to 1070;
// it runs on to 1100 and is put back to the hold at 120.
void WrestlerEditor::MainTimelineJumps() {
    if (mainTimeline.Crossed(1031)) {
        nextModeByte = GameMenu::kMainMenu;
    } else if (mainTimeline.Crossed(1100)) {
        mainTimeline.Set(120);
    } else if (mainTimeline.Crossed(310)) {
        mainTimeline.Set(150);
    } else if (mainTimeline.Crossed(360)) {
        mainTimeline.Set(120);
        createOrEditChoice = 0;
    } else if (mainTimeline.Crossed(390)) {
        mainTimeline.Set(210);
    } else if (mainTimeline.Crossed(1200)) {
        nextModeByte = GameMenu::kMainMenu;
    }
}

void WrestlerEditor::StartActiveCategory() {
    // A closed clock is opened at 1. This also reopens the category the save menu returned to, one
    // frame after that menu closed, because this runs before CategoryTimelineStep.
    if (MainHeldAt(150) && IsRing(activeCategory)) {
        EditorClock& clock = CategoryClock(activeCategory);
        if (clock.IsClosed()) clock.Set(1);
    }
    if (mainTimeline.Crossed(1171)) UnloadPreviewWrestlers();
}

// Steps the active clock, then handles at most one ending. Going right from the profile, the
// appearance clock waits at 1 while the profile runs from 21 to 40; the profile then closes, the
// scan finds the appearance clock open and makes it active. With no ring clock open, the save menu
// takes over if it was opened, otherwise the main clock starts the way back at 1070.
void WrestlerEditor::CategoryTimelineStep() {
    const EditorCategory started = activeCategory;
    const CategoryTimes& times = Times(started);
    CategoryClock(started).Step(Shell().frame.delta, times.holds, times.snaps);

    for (EditorCategory category : kEndOrder) {
        EditorClock& clock = CategoryClock(category);
        if (!clock.Crossed(Times(category).end)) continue;
        clock.Close();
        for (int k = 0; k < kRingCategories; ++k) {
            const auto next = static_cast<EditorCategory>(k);
            if (!CategoryClock(next).IsClosed()) {
                activeCategory = next;
                return;
            }
        }
        if (!saveMenuTimeline.IsClosed()) {
            // The category just left is remembered here, since activeCategory is about to be
            // overwritten.
            returnCategory = started;
            activeCategory = EditorCategory::kSaveMenu;
        } else {
            mainTimeline.Set(1070);
            createOrEditChoice = 0;
        }
        return;
    }
    // Two ways out of the save menu: 240 goes back to the remembered category, 330 leaves the
    // editor by sending the main clock to 1170, from where it crosses 1171 and 1200.
    if (saveMenuTimeline.Crossed(kSaveMenuBack)) {
        saveMenuTimeline.Close();
        activeCategory = returnCategory;
    } else if (saveMenuTimeline.Crossed(kSaveMenuQuit)) {
        saveMenuTimeline.Close();
        returnCategory = EditorCategory::kProfile;
        activeCategory = EditorCategory::kProfile;
        mainTimeline.Set(1170);
    }
}

// Direction comes before start, so a frame with both turns the ring. Without a valid pad the
// direction is the neutral 5 and no edges are seen, so nothing opens.
void WrestlerEditor::CategoryRingInput(EditorCategory category) {
    if (!IsRing(category) || !inputLockClock.IsClosed()) return;
    const int8_t direction =
        controllingPad < PadState::kPads ? Frontend().menuInput.menuDirection[controllingPad] : 5;
    EditorClock* opened = nullptr;
    if (direction == kRight) {
        opened = &CategoryClock(RingNeighbour(category, 1));
    } else if (direction == kLeft) {
        opened = &CategoryClock(RingNeighbour(category, -1));
    } else if (PressedEdges() & menu_keys::kStart) {
        slotCursor = 0;
        opened = &saveMenuTimeline;
    }
    if (!opened) return;
    opened->Set(1);
    // activeCategory is left alone here: the old category must stay active, or its clock would no
    // longer be stepped to its end.
    CategoryClock(category).Set(Times(category).exit);
}

}  // namespace bex
