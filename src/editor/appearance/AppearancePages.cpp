// The clocks of an open appearance item page: a list page holds at 45; a part page holds at 45
// on its tab row and at 75 on a value page, and comes back to the tab row at 119.
#include "editor/WrestlerEditor.h"
#include "editor/appearance/AppearanceCategory.h"
#include "editor/appearance/AppearanceItems.h"
#include "frontend/FrontendObjects.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "frontend/widgets/PlateCarousel.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Runs an open item's page from its own clock: input first, then the drawing for the resulting
// time, then the clock step. The menus' plates follow the same clock, turning with the chosen
// plate as the page opens and back as it closes. The slot cursor is shared by tab row and lists,
// so it is placed anew at each change between them. When the clock reaches its end the item
// becomes 0, which gives control back to the menus.
constexpr size_t kAppearancePagesListWindow = 2;
constexpr size_t kAppearancePagesTabWindow = 4;
constexpr float kListHolds[] = {45};
constexpr float kPartHolds[] = {45, 75};
constexpr float kListPageEnd = 120.0f;
constexpr float kPartPageEnd = 160.0f;
constexpr float kBackToTabs = 119.0f;

// The window is reset on the frame the clock passes resetAt, so the opening starts from its
// beginning even if the window was used before.
void Open(MenuWindowFrame* window, const EditorClock& p, float resetAt) {
    if (!window) return;
    if (p.Crossed(resetAt)) window->Reset();
    window->DrawOpening();
}

}  // namespace

// The pages only queue their texts while they run, so the queue is emptied before and drawn after.
void AppearanceCategory::UpdateAppearance() {
    MenuTextRenderer* text = Frontend().menu.textRenderer.get();
    if (text) text->Clear();
    RunAppearancePage();
    if (text) text->Flush();
}

void AppearanceCategory::RunAppearancePage() {
    const AppearancePage page = AppearanceItemInfo(appearanceItem).page;
    if (page == AppearancePage::kNone) return;
    EditorClock& p = AppearancePageClock();
    MenuWindowFrame* list = editor.panelWindows[kAppearancePagesListWindow].get();
    MenuWindowFrame* tabs = editor.panelWindows[kAppearancePagesTabWindow].get();
    const float alpha = PageScrollAlpha();

    if (page == AppearancePage::kList) {
        ListPageInput();
        const auto content = [&] {
            if (appearanceItem == kSkinColourItem) {
                DrawSkinSwatches(alpha);
                return;
            }
            if (appearanceItem == kEasySettingItem) {
                DrawPresetList(alpha);
            } else {
                DrawAccessoryList(alpha);
                if (appearanceItem == kWeaponItem) DrawWeaponPicture();
            }
            const int entries = ListEntryCount();
            DrawPageIndicator(
                entries / WrestlerEditor::kListRows + (entries % WrestlerEditor::kListRows != 0),
                alpha);
        };
        // Read after the input, so a press that moved the clock already draws its new phase in
        // this frame.
        const float t = p.now;
        if (t >= 15.0f && t < 45.0f) {
            Open(list, p, 15.0f);
            content();
        } else if (t >= 45.0f && t <= 75.0f) {
            if (list) list->Draw();
            content();
            if (appearanceItem == kSkinColourItem) {
                SkinCursorStep();
            } else {
                ListCursorStep();
            }
        } else if (t > 75.0f && t <= 105.0f) {
            if (list) list->DrawClosing();
            content();
        }
        p.Step(Shell().frame.delta, kListHolds, kListHolds);
        if (p.now >= kListPageEnd) {
            p.Close();
            // Clearing the item is what ends the page for the menus: the hold at 80 goes back to
            // reading choices.
            appearanceItem = 0;
        }
        return;
    }

    PartPageInput();
    const auto value = [&] {
        if (partPageTab == kScaleTab) {
            DrawScalePage();
            return;
        }
        if (partPageTab == kModelTab) {
            DrawModelList(alpha);
        } else {
            DrawTextureList(alpha);
        }
        // The page indicator has to count what the open tab lists: models, or the textures of the
        // stored model.
        const int entries = partPageTab == kModelTab ? ListEntryCount() : CurrentTextureCount();
        DrawPageIndicator(
            entries / WrestlerEditor::kListRows + (entries % WrestlerEditor::kListRows != 0),
            alpha);
    };
    const float t = p.now;
    if (t >= 15.0f && t < 45.0f) {
        Open(tabs, p, 15.0f);
        DrawTabRow();
    } else if (t == 45.0f) {
        if (tabs) tabs->Draw();
        DrawTabRow();
        ColourInput();
        // The tab cursor moves while the row itself has control. With the colour tab open it stays
        // where it is.
        if (partPageTab == kModelTab) TabCursorStep();
    } else if (t > 45.0f && t < 75.0f) {
        // Until now the slot cursor held a tab number, so it is moved to the row of the stored
        // model or texture before the list is drawn.
        if (p.Crossed(46)) PlaceListCursor();
        // The scale is saved on the way to 75, where it can first be changed, so that back can
        // restore it.
        if (partPageTab == kScaleTab && p.Crossed(50)) {
            editor.slotCursor = 0;
            if (const ItemBlock* block = CurrentItemBlock())
                editor.wrestler.scaleBackup = block->scale;
        }
        if (tabs) tabs->DrawClosing();
        DrawTabRow();
        Open(list, p, 46.0f);
        value();
    } else if (t >= 75.0f && t <= 90.0f) {
        if (list) list->Draw();
        value();
        if (partPageTab == kScaleTab) {
            ScaleCursorStep();
        } else {
            ListCursorStep();
        }
    } else if (t > 90.0f && t <= kBackToTabs) {
        if (list) list->DrawClosing();
        value();
        if (tabs) tabs->DrawOpening();
        DrawTabRow();
    } else if (t > kBackToTabs && t <= 150.0f) {
        if (tabs) tabs->DrawClosing();
        DrawTabRow();
    }
    p.Step(Shell().frame.delta, kPartHolds, kPartHolds);
    // Ends a value page by going back to the tab row. The test on the previous time keeps out a
    // page left from the tab row, whose clock was set to 121 and has to run on to 160.
    if (p.Crossed(kBackToTabs) && p.previous < kBackToTabs) {
        // The cursor takes the tab just left, and partPageTab then returns to the value that
        // stands for the tab row. In the other order the cursor would land on the model tab every
        // time.
        editor.slotCursor = static_cast<int8_t>(partPageTab);
        editor.previousSlotCursor = editor.slotCursor;
        partPageTab = kModelTab;
        p.Set(45);
    } else if (p.now >= kPartPageEnd) {
        p.Close();
        appearanceItem = 0;
    }
}

// Backing out sets the page clock to 76 and a confirm lets it pass there, so from 90 on the page
// is closing in both cases and the plate turns back.
void AppearanceCategory::ListPagePlates(PlateCarousel* carousel) {
    const EditorClock& p = AppearancePageClock();
    if (p.now < 90.0f) {
        if (p.Crossed(1)) {
            if (carousel) carousel->Reset();
            editor.slotCursor = 0;
            PlaceListCursor();
            if (appearanceItem == kEasySettingItem) {
                // The backup has to come first, as the preset overwrites the wrestler.
                BackupAppearance();
                ApplyAppearancePreset(editor.ListRowIndex());
            }
        }
        if (carousel) carousel->DrawChosenTurn();
    } else {
        if (carousel && p.Crossed(90)) carousel->Reset();
        if (carousel) carousel->DrawReturnTurn();
    }
    // Remembers the item past its closing, so that ListChoice can tell which carousel is still
    // turning back.
    previousAppearanceItem = appearanceItem;
}

void AppearanceCategory::PartPagePlates(PlateCarousel* carousel) {
    const EditorClock& p = AppearancePageClock();
    // The limit is 125 here and not 90, because a value page runs the clock up to 119 and then
    // returns to 45. With 90 the plate would turn back each time a value page closed.
    if (p.now < 125.0f) {
        if (p.Crossed(1)) {
            if (carousel) carousel->Reset();
            // The cursor starts on the first tab. The list position is set later, when a value
            // page opens.
            editor.slotCursor = 0;
        }
        if (carousel) carousel->DrawChosenTurn();
    } else {
        if (carousel && p.Crossed(125)) carousel->Reset();
        if (carousel) carousel->DrawReturnTurn();
    }
    previousAppearanceItem = appearanceItem;
}

// Finds the row of what is worn now and splits it into page and slot: row 2 * kListRows + 1 is
// page 2, slot 1. The first accessory row with the worn number wins, and without a match the
// cursor goes to the first row.
void AppearanceCategory::PlaceListCursor() {
    int value = 0;
    if (appearanceMode == kAccessoriesMode) {
        const int accessory = AppearanceItemInfo(appearanceItem).accessory;
        const std::span<const AccessoryRow> rows = CurrentAccessoryList();
        if (accessory >= 0) {
            const uint8_t worn = editor.wrestler.accessories[static_cast<size_t>(accessory)];
            for (size_t r = 0; r < rows.size(); ++r) {
                if (rows[r].number == worn) {
                    value = static_cast<int>(r);
                    break;
                }
            }
        }
    } else if (partPageTab == kModelTab) {
        value = CurrentModel();
    } else if (partPageTab == kTextureTab) {
        value = CurrentTexture();
    }
    editor.listPage = static_cast<uint8_t>(value / WrestlerEditor::kListRows);
    editor.slotCursor = static_cast<int8_t>(value % WrestlerEditor::kListRows);
    editor.previousSlotCursor = editor.slotCursor;
}

}  // namespace bex
