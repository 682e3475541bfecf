#pragma once
#include <cstddef>
#include <cstdint>

#include "editor/WrestlerEditor.h"

namespace bex {

class PlateCarousel;
struct EntrancePictureState;
struct MotionEntry;

// The entrance category: the main and light menus and the settings, list and preset pages over
// the working wrestler's entrance bytes, and the previews beside an open page (three pictures,
// the versus pose, the music under the cursor and the voice samples).
class EntranceCategory {
public:
    static constexpr size_t kEntranceListWindow = 2;
    static constexpr size_t kEntranceSettingsWindow = 4;
    static constexpr size_t kEntrancePreviewWindow = 10;
    static constexpr WrestlerEditor::Texture kPagePicture = WrestlerEditor::kFogOff;
    static constexpr WrestlerEditor::Texture kSwitchPicture = WrestlerEditor::kHallFog;
    static constexpr WrestlerEditor::Texture kDetailPicture = WrestlerEditor::kSlopeLight;
    static constexpr size_t kVersusPose = 11;
    // The request byte added to a voice's sample.
    static constexpr size_t kVoiceSampleOffset = 6;

    explicit EntranceCategory(WrestlerEditor& editor) : editor(editor) {}
    EntranceCategory(const EntranceCategory&) = delete;
    EntranceCategory& operator=(const EntranceCategory&) = delete;

    void DrawEntrance();
    void UpdateEntrance();
    void EntranceFrameHook();
    void OpenEntrancePage(uint8_t page);
    // 'C' colour picker, 'A' animation list, 0 for an item list or none.
    char EntranceSubListKind() const;
    // At least 1.
    uint8_t EntranceListPageCount() const;
    // Only the music, movie and entrance-move pages have locked items.
    bool IsEntranceItemUnlocked(uint8_t item);
    // The selected colour of a multi-colour row: 0..8 slope lights, 0..1 ring lights.
    uint8_t ColourColumn() const { return colourColumn; }
    void SetColourColumn(uint8_t column) { colourColumn = column; }

    // Each reloads one picture slot for the page's state; false, with the slot unchanged, when
    // the list did not read or names no picture for it.
    bool LoadEntrancePagePicture();
    bool LoadEntranceSwitchPicture();
    bool LoadEntrancePreviewPicture();
    void DrawEntrancePreview();
    // Items 0..31; false when the pose did not load (the old one is released all the same).
    bool LoadVersusPose(uint8_t item);
    // Items 0..60 play their entrance music, 255 the editor's; the others stop the music.
    void PreviewEntranceMusic(uint8_t item);
    // Voices 0..9; any other plays nothing.
    void PlayVoiceSample(uint8_t voice);
    // The pose the preview wrestler stands in: the versus pose on the versus-motion page (the
    // standing pose when it did not load), else the standing pose of its body.
    MotionEntry* PreviewPoseMotion();
    // The animation names of the light pages; none past a table's end.
    static const char* SlopeAnimationName(int index);
    static const char* StageRingAnimationName(int index, uint8_t page);
    static const char* AudienceAnimationName(int index);
    static const char* GateAnimationName(int index);

private:
    void RunEntrancePage();
    void DrawChosenEntrancePlate(PlateCarousel* carousel);
    void EntrancePageInput();
    void EntrancePageTurn();
    void EntranceRowCursor();
    void EntranceListCursor();
    void DrawEntranceSettings();
    void DrawSettingRowBands();
    void DrawEntranceRowLabels();
    void EntranceSwitchRow();
    void DrawColourSwatches();
    void DrawColourSwatch(uint8_t colour, float alpha, const Matrix& world);
    void MoveColourColumn();
    void DrawAnimationName();
    void SpotLightTypeRow();
    void HallBrightnessRow();
    void FlashAmountRow();
    void EntranceSpeedRow();
    void DrawEntranceSubList();
    void DrawColourPicker();
    void DrawAnimationList();
    void DrawEntranceItemList();
    void DrawListPageNumber();
    // True when the row under the cursor was stored.
    bool ApplyEntranceChoice();
    void StoreEntranceColour();
    bool StoreEntranceAnimation();
    bool ApplyEntranceListItem();
    void PlaceListCursorOnValue();
    EntrancePictureState EntrancePreviewState();
    // An empty slot is not drawn.
    void DrawEntrancePagePicture();
    void DrawEntranceSwitchPicture();
    void DrawEntranceDetailPicture();
    void DrawEntrancePicture(WrestlerEditor::Texture slot, float rise, float depth);

    WrestlerEditor& editor;
    // The settings row that opened the colour picker or animation list.
    uint8_t subListRow = 0;
    uint8_t colourColumn = 0;
    // The pulse of the swatch under the cursor, in degrees.
    float swatchPulse = 0.0f;
};

}  // namespace bex
