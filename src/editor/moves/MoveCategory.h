#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "editor/WrestlerEditor.h"
#include "editor/moves/MoveRecordView.h"

namespace bex {

class MessageText;
class PlateCarousel;

// The moves category: the slots of the 35 move groups, the menu tree that reaches them, the
// records of a group's table and the assignment of a listed move to a slot; and its screen, the
// carousels down the move tree with their labels and captions, the list window of a group's
// moves or of the presets, and the info window of the move under the cursor.
class MoveCategory {
public:
    static constexpr int kNoMoveNode = -1;
    static constexpr size_t kMoveListWindow = 2;
    static constexpr size_t kMoveInfoWindow = 6;
    static constexpr uint8_t kNoPreviewPlate = 255;

    explicit MoveCategory(WrestlerEditor& editor) : editor(editor) {}
    MoveCategory(const MoveCategory&) = delete;
    MoveCategory& operator=(const MoveCategory&) = delete;

    void DrawMoves();
    void UpdateMoves();
    void MovesHook();

    // Level-4 node, multi-slot leaf carousel and group of the path; none (-1) elsewhere.
    int8_t MoveLevel4Node() const;
    int8_t MoveLevel5Node() const;
    int8_t CurrentMoveGroup() const;
    // The records the current group's table holds; 0 without a group.
    uint16_t MoveGroupSize() const;
    // Record i of the current group; an empty view when i is not below the group's size.
    MoveRecordView MoveRecordAt(uint16_t index) const;
    uint8_t MoveListPageCount() const;
    // The carousel of the current leaf: its multi-slot carousel or SingleSlotCarousel; null
    // without a group.
    PlateCarousel* MoveLeafCarousel() const;
    PlateCarousel* SingleSlotCarousel() const;
    // The carousel of the chosen level-2 plate, of the path's level-4 node; null without one.
    PlateCarousel* MoveLevel3Carousel() const;
    PlateCarousel* MoveLevel4Carousel() const;
    // The slot the current leaf's plate stands for; -1 without a group.
    int CurrentMoveSlot() const;
    uint16_t AssignedMoveIndex() const;
    void PlaceListCursorOnAssigned();
    bool SpecialMoveAllowed() const;
    bool AssignMoveFromList();
    void ApplyMovePreset();

    EditorClock& MoveTimeline() { return editor.categoryClocks[WrestlerEditor::kMoveClock]; }
    // Runs from 0 while the list window is open and holds at 45 for its input.
    EditorClock& MoveListWindowClock() {
        return editor.categoryClocks[WrestlerEditor::kMoveClock + 1];
    }
    // 1 while the list window is open. It is the moves' page byte, which the tabs follow; the
    // byte after it keeps a copy taken every frame.
    uint8_t& MoveListOpen() { return editor.pageBytes[WrestlerEditor::kMovesPagePair]; }
    // The chosen plates of levels 2, 3, 4 and of the leaf.
    std::array<uint8_t, 4>& MoveMenuPath() { return moveMenuPath; }
    const std::array<uint8_t, 4>& MoveMenuPath() const { return moveMenuPath; }
    // 1 while the list window shows the presets.
    uint8_t MovePresetMode() const { return movePresetMode; }
    void SetMovePresetMode(uint8_t mode) { movePresetMode = mode; }
    // The preview chooses again at the next plate seen.
    void ForgetPreviewPlate() { movePreviewPlate = 0; }

    // The top hold, where the first carousel takes its choice.
    void MovesTopHold();
    void MoveListInput();
    void DrawMoveListCursor();
    void DrawMoveStatus();

private:
    // The holds of the timeline, where a carousel takes its choice.
    void MovesLevel2Hold();
    void MovesLevel3Hold();
    void MovesLevel4Hold();
    void MovesLeafHold();
    // Resets carousels [first, first + count) of the move tree's 33 (and SingleSlotCarousel).
    void ResetMovePlateCarousels(int first, int count);
    void ResetSingleSlotCarousel();
    // Stores a plate that differs from MovePreviewPlate there and re-selects the preview.
    void RememberMovePlate(const PlateCarousel* carousel);
    // Every running caption clock to t (the swap and slide-out movements).
    void MoveRunningCaptions(float t);
    void DrawChosenMovePlate(PlateCarousel* carousel);
    void MoveListWindowFrame();
    void MovePageTurn();
    void DrawMoveListPageNumbers();
    // Levels 2..5; a level whose carousel is missing draws nothing.
    void DrawMovePlateLabels(int level);
    void DrawPlateLabelsWide(MessageText* table, const PlateCarousel* carousel);
    void DrawPlateLabelsNarrow(MessageText* table, const PlateCarousel* carousel);
    void DrawMoveListNames();
    void DrawMovePresetNames();
    void DrawAssignedMoveNames();
    void DrawMoveStatusLabels();
    // 'S', 'A'..'E', 'O', 'X' and '-'; any other glyph draws nothing.
    void DrawStatusGlyph(char glyph, float x, float y);

    WrestlerEditor& editor;
    uint8_t movePresetMode = 0;
    std::array<uint8_t, 4> moveMenuPath{};
    // The plate the move preview was last chosen for; 255 none.
    uint8_t movePreviewPlate = 0;
};

}  // namespace bex
