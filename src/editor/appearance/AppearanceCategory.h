#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "editor/WrestlerEditor.h"
#include "editor/appearance/AppearanceItems.h"

namespace bex {

class PlateCarousel;

// The appearance category: the item table's state, the menus that lead to an item, the body-set
// question, presets, backups and the accessory unlock mask, and the item pages an item opens
// (the list pages for the easy setting, skin colour and accessories; the part pages with their
// model, texture, scale and colour tabs).
class AppearanceCategory {
public:
    static constexpr int kAppearancePageClock = WrestlerEditor::kAppearanceClock + 1;
    static constexpr WrestlerEditor::Menu kAccessoriesMenu = WrestlerEditor::kHeadMenu;
    static constexpr WrestlerEditor::Menu kHeadGroupMenu = WrestlerEditor::kHeadDetailMenu;

    explicit AppearanceCategory(WrestlerEditor& editor) : editor(editor) {}
    AppearanceCategory(const AppearanceCategory&) = delete;
    AppearanceCategory& operator=(const AppearanceCategory&) = delete;

    EditorClock& AppearancePageClock() { return editor.categoryClocks[kAppearancePageClock]; }
    void DrawAppearance();
    void AppearanceHook();
    void UpdateAppearance();
    void GenderDialogFrame();
    void ApplyGenderAnswer();
    void ApplyAppearancePreset(int preset);
    void BackupAppearance();
    void RestoreAppearance();
    void RefreshAppearanceUnlocks();
    bool IsAppearanceUnlocked(int number) const;
    // The parts or accessories carousel by the mode, and the carousel of the group; null when
    // none.
    PlateCarousel* AppearanceListCarousel();
    PlateCarousel* AppearanceGroupCarousel();
    // The preview wears the working accessories, or the one under the cursor of an open list.
    void UpdatePreviewAccessories();
    void PlaceListCursor();
    bool ConfirmTexture();
    bool IsTabAvailable(int tab) const;
    // The open list's entries: presets, accessory rows or part models.
    int ListEntryCount() const;
    // Texture variants of the item's current model; none for a model past the table.
    int CurrentTextureCount() const;
    void DrawWeaponPicture();

    // The open item, the one before it, and where the menus stand.
    uint8_t Item() const { return appearanceItem; }
    void SetItem(uint8_t item) { appearanceItem = item; }
    uint8_t PreviousItem() const { return previousAppearanceItem; }
    void SetPreviousItem(uint8_t item) { previousAppearanceItem = item; }
    AppearanceMode Mode() const { return appearanceMode; }
    void SetMode(AppearanceMode mode) { appearanceMode = mode; }
    AppearanceGroup Group() const { return appearanceGroup; }
    void SetGroup(AppearanceGroup group) { appearanceGroup = group; }
    PartPageTab Tab() const { return partPageTab; }
    void SetTab(PartPageTab tab) { partPageTab = tab; }

private:
    // Sets the item; a group plate also loads the item's part model list.
    void OpenAppearanceItem(uint8_t item, bool loadPartModels);
    // A reset of one of the appearance carousels, which also drops a confirm kept for it: its
    // level is being left.
    void ResetAppearanceCarousel(PlateCarousel* carousel);
    void AppearanceMenus();
    void GenderChoice();
    void ListChoice();
    void GroupChoice();
    // The open page's clock, input and drawing.
    void RunAppearancePage();
    void ListPagePlates(PlateCarousel* carousel);
    void PartPagePlates(PlateCarousel* carousel);
    void ListPageInput();
    void PartPageInput();
    // One frame of a running page turn; true in the frame the page changes.
    bool AppearancePageScroll();
    void ListCursorStep();
    void TabCursorStep();
    void SkinCursorStep();
    void ScaleCursorStep();
    bool ConfirmModel();
    bool ConfirmAccessory();
    void ScaleInput();
    void ColourInput();
    // Null for an item without one.
    ItemBlock* CurrentItemBlock();
    // The open accessory list's rows, bounded by its row count; empty for other items.
    std::span<const AccessoryRow> CurrentAccessoryList() const;
    // -1 for an item without a preview part.
    int PreviewPartOfItem() const;
    int CurrentModel() const;
    int CurrentTexture() const;
    // Every scale axis of the five head items made the same as the item's.
    void CopyHeadScale();
    // The preview shows the row under the cursor of the model or texture list.
    void PreviewListRow(int row);
    void DrawTabRow();
    void DrawModelList(float alpha);
    void DrawTextureList(float alpha);
    void DrawScalePage();
    void DrawPageIndicator(int pages, float alpha);
    void DrawPresetList(float alpha);
    void DrawSkinSwatches(float alpha);
    void DrawAccessoryList(float alpha);
    // Alpha of the list texts while a page turn runs.
    float PageScrollAlpha() const;

    WrestlerEditor& editor;
    uint8_t appearanceItem = 0;
    uint8_t previousAppearanceItem = 0;
    AppearanceMode appearanceMode = kNoAppearanceMode;
    AppearanceGroup appearanceGroup = kNoAppearanceGroup;
    PartPageTab partPageTab = kModelTab;
    // What RestoreAppearance puts back: models, textures, the item blocks and the skin type.
    struct AppearanceBackup {
        std::array<uint8_t, kAppearancePartSlots> partModels{};
        std::array<uint8_t, kAppearancePartSlots> partTextures{};
        std::array<ItemBlock, kItemBlocks> itemBlocks{};
        uint8_t bodyByte = 0;
    };
    AppearanceBackup appearanceBackup;
};

}  // namespace bex
