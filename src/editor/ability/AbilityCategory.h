#pragma once
#include <array>
#include <cstdint>

#include "editor/WrestlerEditor.h"

namespace bex {

class PlateCarousel;

// The abilities category: the three-plate menu and its points, height and weight panels.
class AbilityCategory {
public:
    static constexpr int kPointsPanelClock = WrestlerEditor::kAbilityClock + 1;
    static constexpr int kHeightPanelClock = WrestlerEditor::kAbilityClock + 2;
    static constexpr int kWeightPanelClock = WrestlerEditor::kAbilityClock + 3;
    // The open panel by plate + 1 (0 none), and the last one opened.
    enum PanelKind : uint8_t { kNoPanel, kPointsPanel, kHeightPanel, kWeightPanel };

    explicit AbilityCategory(WrestlerEditor& editor) : editor(editor) {}
    AbilityCategory(const AbilityCategory&) = delete;
    AbilityCategory& operator=(const AbilityCategory&) = delete;

    // The menu, drawn every frame of the category's clock.
    void Menu();
    // The open panel, run while the category holds at its menu.
    void DrawPanels();

    EditorClock& PointsPanelTimeline() { return editor.categoryClocks[kPointsPanelClock]; }
    EditorClock& HeightPanelTimeline() { return editor.categoryClocks[kHeightPanelClock]; }
    EditorClock& WeightPanelTimeline() { return editor.categoryClocks[kWeightPanelClock]; }
    // A confirm pressed while the plates still moved, carried out once they rest.
    uint8_t ConfirmPending() const { return confirmPending; }
    // What the height (in inches) and weight panels edit until a confirm stores it.
    int PendingHeight() const { return pendingHeight[0] * 12 + pendingHeight[1]; }
    uint16_t PendingWeight() const { return pendingWeight; }

private:
    void OpenPanel(PlateCarousel* plates);
    void MenuInput(PlateCarousel* plates);
    void DrawHeldPlates(PlateCarousel& plates);
    void DrawHeightWeightPlates();
    void RunPointsPanel();
    void Cursor();
    void EditPoints();
    void DrawRemainingPoints();
    void RunValuePanel(bool weight);
    void DrawValueArrows();
    void EditHeight();
    void EditWeight();
    void SetPendingHeight(int height);
    uint8_t& HeightShownFlag() { return editor.wrestler.abilityPageFlags[0]; }
    uint8_t& WeightShownFlag() { return editor.wrestler.abilityPageFlags[1]; }

    WrestlerEditor& editor;
    uint8_t confirmPending = 0;
    std::array<uint8_t, 2> pendingHeight{};
    uint16_t pendingWeight = 0;
    // The pulse of the points cursor and of the value arrows, degrees.
    float cursorAngle = 0.0f;
    float valueArrowAngle = 0.0f;
};

}  // namespace bex
