// The presses of an open appearance page: confirm, back and the page turns of its lists.
#include "editor/WrestlerEditor.h"
#include "editor/appearance/AppearanceCategory.h"
#include "editor/appearance/AppearanceItems.h"
#include "editor/preview/PreviewWrestler.h"
#include "frontend/FrontendObjects.h"
#include "frontend/input/MenuKeys.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Turns key presses on an open page into jumps of the page clock and into edits of the wrestler. A
// finished page turn is taken up first, so the preview follows the new page before keys are read.
// List pages have one hold at 45, while part pages choose a tab at 45 and a value at 75, with
// partPageTab telling which of them the slot cursor belongs to. A press that moves the clock on to
// a window's animation also resets that window, so that the animation starts from its beginning.
constexpr size_t kAppearancePageInputListWindow = 2;
constexpr size_t kAppearancePageInputTabWindow = 4;
constexpr uint32_t kAppearancePageInputShoulderBits = PadBit::kButton6 | PadBit::kButton7;
constexpr int8_t kAppearancePageInputLeft = 4;
constexpr int8_t kAppearancePageInputRight = 6;
constexpr int kTakenCue = 19;
constexpr int kBackCue = 20;

// Rounds up without floating point: kListRows + 1 entries give 1 + 1 = 2 pages, and no entries
// give 0.
int PageCount(int entries) {
    return entries / WrestlerEditor::kListRows + (entries % WrestlerEditor::kListRows != 0);
}

void ResetWindow(WrestlerEditor& editor, size_t window) {
    if (MenuWindowFrame* frame = editor.panelWindows[window].get()) frame->Reset();
}

// The defaults mean no input. Direction 5 is neither left (4) nor right (6), so it turns no page
// when no valid pad is in control.
struct PageKeys {
    bool confirm = false;
    bool back = false;
    int8_t direction = 5;
    bool shoulder = false;
};

PageKeys ReadKeys(const WrestlerEditor& editor) {
    PageKeys keys;
    const uint32_t pressed = editor.PressedEdges();
    keys.confirm = (pressed & (menu_keys::kConfirm | menu_keys::kStart)) != 0;
    keys.back = (pressed & menu_keys::kCancel) != 0;
    if (editor.controllingPad < PadState::kPads) {
        keys.direction = Frontend().menuInput.menuDirection[editor.controllingPad];
        keys.shoulder =
            (Shell().pads.Held(editor.controllingPad) & kAppearancePageInputShoulderBits) != 0;
    }
    return keys;
}

// Left and right start a turn to the page before or after, where there is one.
void RequestPageTurn(WrestlerEditor& editor, int8_t direction, int entries) {
    // The page test keeps the turn inside the list: with two pages, right works on page 0 since 1
    // < 2, and does nothing on page 1 since 2 < 2.
    if (direction == kAppearancePageInputLeft && editor.listPage > 0) {
        editor.StartPageTurn(-1);
    } else if (direction == kAppearancePageInputRight && editor.listPage + 1 < PageCount(entries)) {
        editor.StartPageTurn(1);
    }
}

}  // namespace

// Returns true just when a turn has changed listPage, so callers refresh the preview once per page
// and not on each frame.
bool AppearanceCategory::AppearancePageScroll() {
    const int step = editor.StepPageTurn();
    if (step == 0) return false;
    editor.listPage = static_cast<uint8_t>(editor.listPage + step);
    return true;
}

void AppearanceCategory::ListPageInput() {
    EditorClock& p = AppearancePageClock();
    // Presets are tried on the wrestler itself, so a new page applies the row now under the cursor
    // at once.
    if (AppearancePageScroll() && appearanceItem == kEasySettingItem)
        ApplyAppearancePreset(editor.ListRowIndex());
    if (!p.Crossed(45) || !editor.pageTurnClock.IsClosed()) return;
    const PageKeys keys = ReadKeys(editor);
    // A held shoulder button mutes confirm, back and page turns alike.
    if (keys.shoulder) return;
    const bool accessories = AppearanceItemInfo(appearanceItem).accessory >= 0;
    if (keys.confirm) {
        bool taken = false;
        if (appearanceItem == kEasySettingItem) {
            // A row past the presets would give an all-zero body.
            taken = editor.ListRowIndex() < ListEntryCount();
        } else if (appearanceItem == kSkinColourItem) {
            // The swatch index is stored as it stands, without the list page, and the preview
            // needs its textures reloaded to show it.
            editor.wrestler.bodyByte = static_cast<uint8_t>(editor.slotCursor);
            editor.Preview().ReloadTextures();
            taken = true;
        } else if (accessories) {
            taken = ConfirmAccessory();
        }
        if (taken) {
            PlayMenuSound(kTakenCue);
            // Confirm leaves the hold at 46 and lets the page stand until 75 before it closes,
            // while back jumps to 76 and closes it at once.
            p.Set(46);
            ResetWindow(editor, kAppearancePageInputListWindow);
        }
    } else if (keys.back) {
        p.Set(76);
        ResetWindow(editor, kAppearancePageInputListWindow);
        PlayMenuSound(kBackCue);
        if (appearanceItem == kEasySettingItem) {
            // The preset is already on the wrestler from browsing, so back has to restore the copy
            // taken when the page opened and ask for the preview to be rebuilt. Confirm needs no
            // store for the same reason.
            RestoreAppearance();
            editor.requests[WrestlerEditor::kPreviewRebuild] = 1;
        }
    } else if (appearanceItem == kEasySettingItem || accessories) {
        RequestPageTurn(editor, keys.direction, ListEntryCount());
    } else if (keys.direction == kAppearancePageInputLeft && editor.listPage > 0) {
        editor.pageTurnClock.Set(-1);
    }
}

// At the hold of 45 kModelTab doubles as the state in which the tab row has the cursor. A
// different tab there means the colour tab, which is edited in place without leaving 45.
void AppearanceCategory::PartPageInput() {
    EditorClock& p = AppearancePageClock();
    if (AppearancePageScroll() && partPageTab != kScaleTab) PreviewListRow(editor.ListRowIndex());
    const PageKeys keys = ReadKeys(editor);
    if (keys.shoulder) return;
    const int part = PreviewPartOfItem();

    if (p.HeldAt(45)) {
        if (keys.confirm && IsTabAvailable(editor.slotCursor)) {
            if (partPageTab != kModelTab) {
                // Leaving the colour tab puts the cursor back on its tab. The tab has to be copied
                // before partPageTab is overwritten.
                editor.slotCursor = static_cast<int8_t>(partPageTab);
                editor.previousSlotCursor = editor.slotCursor;
                partPageTab = kModelTab;
            } else {
                partPageTab = static_cast<PartPageTab>(editor.slotCursor);
                // The other tabs have a page of their own, so the clock runs on from 46 to the
                // hold at 75.
                if (partPageTab != kColourTab) {
                    p.Set(46);
                    ResetWindow(editor, kAppearancePageInputListWindow);
                    ResetWindow(editor, kAppearancePageInputTabWindow);
                }
            }
            PlayMenuSound(kTakenCue);
        } else if (keys.back) {
            if (partPageTab != kModelTab) {
                editor.slotCursor = static_cast<int8_t>(partPageTab);
                editor.previousSlotCursor = editor.slotCursor;
                partPageTab = kModelTab;
            } else {
                // 121 lies past the return to the tab row at 119, so the clock runs out and the
                // page closes.
                p.Set(121);
                ResetWindow(editor, kAppearancePageInputTabWindow);
            }
            PlayMenuSound(kBackCue);
        }
        return;
    }

    if (!p.HeldAt(75) || !editor.pageTurnClock.IsClosed()) return;
    // The scale is stepped before confirm is looked at, so a confirm in the same frame copies the
    // new scale to the other head blocks.
    if (partPageTab == kScaleTab) ScaleInput();
    if (keys.confirm) {
        bool taken = true;
        if (partPageTab == kModelTab) {
            taken = ConfirmModel();
        } else if (partPageTab == kTextureTab) {
            taken = ConfirmTexture();
        } else {
            CopyHeadScale();
        }
        // A refused model or texture keeps the page open, without a sound or a move of the clock.
        if (!taken) return;
        p.Set(76);
        ResetWindow(editor, kAppearancePageInputListWindow);
        ResetWindow(editor, kAppearancePageInputTabWindow);
        PlayMenuSound(kTakenCue);
    } else if (keys.back) {
        if (partPageTab == kScaleTab) {
            // Scaling edits the block directly, so back writes the saved scale into it and then
            // spreads that over the head blocks.
            if (ItemBlock* block = CurrentItemBlock()) block->scale = editor.wrestler.scaleBackup;
            CopyHeadScale();
        } else if (part >= 0) {
            // Browsing changed just the preview, so the part is put back from the model and
            // texture still stored on the wrestler.
            editor.Preview().ReplacePart(part, CurrentModel(), CurrentTexture());
        }
        p.Set(91);
        ResetWindow(editor, kAppearancePageInputListWindow);
        ResetWindow(editor, kAppearancePageInputTabWindow);
        PlayMenuSound(kBackCue);
    } else if (partPageTab != kScaleTab) {
        RequestPageTurn(editor, keys.direction,
                        partPageTab == kModelTab ? ListEntryCount() : CurrentTextureCount());
    }
}

}  // namespace bex
