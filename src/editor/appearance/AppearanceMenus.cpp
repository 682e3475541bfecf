// The appearance category's menus: body set, mode, parts or accessories list and body part
// group, one carousel per level on the category clock, which holds at 20, 50, 80 and 110 and
// walks back up a level through 111..140, 141..170 and 171..200.
#include "editor/WrestlerEditor.h"
#include "editor/appearance/AppearanceCategory.h"
#include "editor/preview/PreviewWrestler.h"
#include "frontend/FrontendObjects.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/widgets/PlateCarousel.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Runs the nested appearance menus as a timeline: ranges of the category clock are turns and
// slides, and a level waits for the player while the clock stands on its hold. DrawAppearance
// first rewinds a finished way back onto the hold it leads to, then draws the preview, and lastly
// AppearanceMenus picks the carousels for the current time. The choice methods answer presses by
// setting the clock or by storing a nonzero appearanceItem, which hands the carousel to an open
// page. Mode and group select the carousels, so they have to outlive the slide out on the way
// back.
constexpr int kAccepted = 'A';
constexpr int kBack = 'B';
constexpr uint8_t kFemalePlate = 1;
constexpr uint8_t kFemaleBody = 2;
constexpr int8_t kLeft = 4;
constexpr int8_t kRight = 6;
constexpr uint32_t kAppearanceMenusShoulderBits = PlateCarousel::kHoldMask;
// Leaving starts one past the 200 mark that rewinds the clock to 20, which leaves 201 onwards free
// for sliding the carousel out.
constexpr float kExit = 201.0f;

// The group carousels by AppearanceGroup.
constexpr WrestlerEditor::Menu kGroupMenus[kAppearanceGroups] = {
    WrestlerEditor::kMenuCount,   AppearanceCategory::kHeadGroupMenu,
    WrestlerEditor::kBodyMenu,    WrestlerEditor::kRightArmMenu,
    WrestlerEditor::kLeftArmMenu, WrestlerEditor::kRightLegMenu,
    WrestlerEditor::kLeftLegMenu,
};

// Slides the preview in to 30 over the first 15 units, holds it there through 200, then moves it
// on towards 50: t = 10 gives 20, t = 205 gives 30 + 2 * 5 = 40. From 210 on the caller's last
// value comes back unchanged.
float PreviewSlideAt(float t, float last) {
    if (t < 15.0f) return 2.0f * t;
    if (t <= 200.0f) return 30.0f;
    if (t < 210.0f) return 30.0f + 2.0f * (t - 200.0f);
    return last;
}

}  // namespace

PlateCarousel* AppearanceCategory::AppearanceListCarousel() {
    if (appearanceMode == kBodyPartsMode)
        return editor.menus[WrestlerEditor::kAppearancePartsMenu].get();
    if (appearanceMode == kAccessoriesMode) return editor.menus[kAccessoriesMenu].get();
    return nullptr;
}

// Entry 0 of the group table is kMenuCount, which is no carousel, so the range test has to come
// before the lookup.
PlateCarousel* AppearanceCategory::AppearanceGroupCarousel() {
    if (appearanceGroup == kNoAppearanceGroup || appearanceGroup >= kAppearanceGroups)
        return nullptr;
    return editor.menus[kGroupMenus[appearanceGroup]].get();
}

// A confirm still pending on this carousel is dropped with the reset, so that it cannot count as a
// choice when the carousel is next shown.
void AppearanceCategory::ResetAppearanceCarousel(PlateCarousel* carousel) {
    if (!carousel) return;
    carousel->Reset();
    if (editor.pendingConfirm == carousel) editor.pendingConfirm = nullptr;
}

// Storing the item is what opens the page: the holds at 80 and 110 test it and pass the carousel
// to the page plates. An item without a page leaves everything as it was. The model list depends
// on body and item, so it is loaded here, before the page lists it.
void AppearanceCategory::OpenAppearanceItem(uint8_t item, bool loadPartModels) {
    if (AppearanceItemInfo(item).page == AppearancePage::kNone) return;
    appearanceItem = item;
    if (loadPartModels) LoadPartModelList(editor.lists, editor.wrestler.bodyGender, item);
}

void AppearanceCategory::DrawAppearance() {
    EditorClock& clock = editor.CategoryClock(EditorCategory::kAppearance);
    if (clock.IsClosed()) return;
    if (clock.Crossed(200)) {
        clock.Set(20);
    } else if (clock.Crossed(170)) {
        // The mode is cleared at the end of the way back and not at the press, because the list
        // carousel is looked up by it while it slides out in 150..170. The group is kept until 140
        // for the same reason.
        appearanceMode = kNoAppearanceMode;
        clock.Set(50);
    } else if (clock.Crossed(140)) {
        appearanceGroup = kNoAppearanceGroup;
        clock.Set(80);
    }
    // The slide is taken after the rewinds above, so a clock just put back to 20 gives the resting
    // value of 30.
    editor.Preview().SetSlide(PreviewSlideAt(clock.now, editor.Preview().Slide()));
    if (clock.now < 210.0f) editor.Preview().Draw();
    AppearanceMenus();
}

// Draws by a copy of the time, so a press that sets the clock in here changes the branch on the
// next call, not in this one. On the way in the old carousel turns out and the next slides in ten
// units later. On the way back the parent turns in first while the child stays in place, and the
// child slides out ten units later.
void AppearanceCategory::AppearanceMenus() {
    const EditorClock& clock = editor.CategoryClock(EditorCategory::kAppearance);
    const float t = clock.now;
    PlateCarousel* gender = editor.menus[WrestlerEditor::kAppearanceGenderMenu].get();
    PlateCarousel* mode = editor.menus[WrestlerEditor::kAppearanceModeMenu].get();
    PlateCarousel* parts = editor.menus[WrestlerEditor::kAppearancePartsMenu].get();
    PlateCarousel* accessories = editor.menus[kAccessoriesMenu].get();
    PlateCarousel* list = AppearanceListCarousel();
    PlateCarousel* group = AppearanceGroupCarousel();
    auto resetGroups = [&] {
        // All groups are reset, not just the chosen one, starting at the head group to skip the
        // filler entry 0.
        for (size_t g = kHeadGroup; g < kAppearanceGroups; ++g)
            ResetAppearanceCarousel(editor.menus[kGroupMenus[g]].get());
    };
    auto at = [&](float time) { return clock.Crossed(time); };

    if (t < 20.0f) {
        if (at(2)) ResetAppearanceCarousel(gender);
        if (gender) gender->DrawSlideIn();
    } else if (t == 20.0f) {
        if (gender) gender->Frame();
        GenderChoice();
    } else if (t < 50.0f) {
        if (at(22)) {
            ResetAppearanceCarousel(gender);
            ResetAppearanceCarousel(mode);
        }
        if (gender) gender->DrawTurnOut();
        if (t >= 30.0f && mode) mode->DrawSlideIn();
    } else if (t == 50.0f) {
        if (mode) mode->Frame();
        const int choice = editor.CarouselChoice(mode);
        if (choice == kAccepted) {
            // Plates count from 0 and modes from 1, so plate 0 gives mode 1.
            appearanceMode = static_cast<AppearanceMode>((mode ? mode->GetCurrent() : 0) + 1);
            // One unit past the hold sets the clock running again, here from 50 to 51, ahead of
            // the resets at 52.
            editor.CategoryClock(EditorCategory::kAppearance).Set(t + 1);
        } else if (choice == kBack) {
            // Starts the way back to the body plates: 171 runs up to 200, where DrawAppearance
            // puts the clock on 20.
            editor.CategoryClock(EditorCategory::kAppearance).Set(171);
        }
    } else if (t < 80.0f) {
        if (at(52)) {
            ResetAppearanceCarousel(mode);
            ResetAppearanceCarousel(parts);
            ResetAppearanceCarousel(accessories);
        }
        if (mode) mode->DrawTurnOut();
        if (t >= 60.0f && list) list->DrawSlideIn();
    } else if (t == 80.0f) {
        // The clock stays on this hold for as long as a page is open. The page clock drives the
        // plates meanwhile, and the choice is read again once the page has set the item back to 0.
        if (appearanceItem != 0) {
            ListPagePlates(list);
        } else {
            ListChoice();
        }
    } else if (t < 110.0f) {
        if (at(82)) {
            ResetAppearanceCarousel(parts);
            resetGroups();
        }
        // The accessories carousel has no turn here, since ListChoice moves the clock past 80 for
        // body part groups and opens accessories as pages on the hold.
        if (parts) parts->DrawTurnOut();
        if (t >= 90.0f && group) group->DrawSlideIn();
    } else if (t == 110.0f) {
        if (appearanceItem != 0) {
            PartPagePlates(group);
        } else {
            GroupChoice();
        }
    } else if (t < 140.0f) {
        if (at(112)) ResetAppearanceCarousel(parts);
        if (parts) parts->DrawTurnIn();
        // The groups are reset at 120, the moment the drawing below changes from standing still to
        // sliding out.
        if (at(120)) resetGroups();
        if (group) {
            if (t < 120.0f) {
                group->Frame();
            } else {
                group->DrawSlideOut();
            }
        }
    } else if (t < 170.0f) {
        if (at(142)) ResetAppearanceCarousel(mode);
        if (mode) mode->DrawTurnIn();
        if (at(150)) {
            ResetAppearanceCarousel(parts);
            ResetAppearanceCarousel(accessories);
        }
        if (list) {
            if (t < 150.0f) {
                list->Frame();
            } else {
                list->DrawSlideOut();
            }
        }
    } else if (t < 200.0f) {
        if (at(172)) ResetAppearanceCarousel(gender);
        if (gender) gender->DrawTurnIn();
        if (at(180)) ResetAppearanceCarousel(mode);
        if (mode) {
            if (t < 180.0f) {
                mode->Frame();
            } else {
                mode->DrawSlideOut();
            }
        }
    } else if (t < 220.0f) {
        if (at(202)) ResetAppearanceCarousel(gender);
        if (gender) gender->DrawSlideOut();
    }
}

// Handles the body plates at the hold of 20. An open dialog blocks it altogether, and the ring to
// the neighbouring categories gets its turn when neither confirm nor back was chosen.
void AppearanceCategory::GenderChoice() {
    if (!editor.quitDialogTimeline.IsClosed() || !editor.genderDialogTimeline.IsClosed()) return;
    EditorClock& clock = editor.CategoryClock(EditorCategory::kAppearance);
    PlateCarousel* gender = editor.menus[WrestlerEditor::kAppearanceGenderMenu].get();
    const int choice = editor.CarouselChoice(gender);
    if (choice == kAccepted) {
        const int plate = gender ? gender->GetCurrent() : 0;
        // Body 0 counts as male: the female plate differs from bodies 0 and 1, the other plate
        // from body 2 alone.
        const bool other = plate == kFemalePlate ? editor.wrestler.bodyGender < kFemaleBody
                                                 : editor.wrestler.bodyGender == kFemaleBody;
        if (other) {
            // A change of body is not applied here. The dialog opens, the carousel stops taking
            // input, and the clock stays on 20.
            editor.slotCursor = 1;
            editor.genderDialogTimeline.Set(1);
            if (gender) gender->SetInputEnabled(0);
        } else {
            clock.Set(clock.now + 1);
            // The stored body is the plate plus one, so plate 0 turns a body of 0 into 1.
            editor.wrestler.bodyGender = static_cast<uint8_t>(plate + 1);
        }
        return;
    }
    if (choice == kBack) {
        editor.quitDialogTimeline.Set(1);
        editor.slotCursor = 1;
        if (gender) gender->SetInputEnabled(0);
        return;
    }
    if (appearanceItem != 0 || !editor.inputLockClock.IsClosed() ||
        editor.controllingPad >= PadState::kPads)
        return;
    if (Shell().pads.Held(editor.controllingPad) & kAppearanceMenusShoulderBits) {
        // The shoulders keep the ring still; start still opens the save screens.
        if (!(editor.PressedEdges() & menu_keys::kStart)) return;
    }
    // Read ahead of the ring input, so that the direction tested below is the one the ring input
    // started from.
    const int8_t direction = Frontend().menuInput.menuDirection[editor.controllingPad];
    editor.CategoryRingInput(EditorCategory::kAppearance);
    // The clock is held by reference, so an exit started by the ring input shows here as 201. Any
    // other time means the category stays and no neighbour is reset.
    if (clock.now != kExit) return;
    ResetAppearanceCarousel(gender);
    if (direction == kLeft) {
        if (PlateCarousel* profile = editor.menus[WrestlerEditor::kProfileMenu].get())
            profile->Reset();
    } else if (direction == kRight) {
        if (PlateCarousel* abilities = editor.menus[WrestlerEditor::kAbilityMenu].get())
            abilities->Reset();
    }
}

// Handles the list at the hold of 80 with no page open. While the input lock runs it draws the
// plate of the closed page turning back and takes no choice.
void AppearanceCategory::ListChoice() {
    EditorClock& clock = editor.CategoryClock(EditorCategory::kAppearance);
    PlateCarousel* list = AppearanceListCarousel();
    if (!editor.inputLockClock.IsClosed()) {
        // The carousel is picked by the item that was open last. This works because the locked
        // path returns before previousAppearanceItem is overwritten below with the current item,
        // which is 0 here.
        const bool partsList =
            previousAppearanceItem == kEasySettingItem || previousAppearanceItem == kSkinColourItem;
        PlateCarousel* chosen =
            editor.menus[partsList ? WrestlerEditor::kAppearancePartsMenu : kAccessoriesMenu].get();
        // The plate that returns stays the one chosen until the lock ends.
        if (chosen) chosen->DrawReturnTurn();
        return;
    }
    if (list) list->Frame();
    previousAppearanceItem = appearanceItem;
    const int choice = editor.CarouselChoice(list);
    const int plate = list ? list->GetCurrent() : 0;
    if (choice == kBack) {
        clock.Set(141);
    } else if (choice != kAccepted) {
        return;
    } else if (appearanceMode == kAccessoriesMode) {
        OpenAppearanceItem(static_cast<uint8_t>(kFirstAccessoryItem + plate), false);
    } else if (plate < 2) {
        OpenAppearanceItem(static_cast<uint8_t>(plate + 1), false);
    } else {
        // The first two body plates open items 1 and 2 directly, and the later ones open groups
        // from 1 up: plate 3 gives group 2, whose carousel is kBodyMenu.
        appearanceGroup = static_cast<AppearanceGroup>(plate - 1);
        clock.Set(clock.now + 1);
    }
}

// An accepted plate leaves the clock on 110, where the open item takes over the carousel, while
// back starts the return to the list at 111.
void AppearanceCategory::GroupChoice() {
    PlateCarousel* group = AppearanceGroupCarousel();
    if (group) group->Frame();
    previousAppearanceItem = appearanceItem;
    const int choice = editor.CarouselChoice(group);
    if (choice == kAccepted) {
        OpenAppearanceItem(GroupPlateItem(appearanceGroup, group ? group->GetCurrent() : 0), true);
    } else if (choice == kBack) {
        editor.CategoryClock(EditorCategory::kAppearance).Set(111);
    }
}

}  // namespace bex
