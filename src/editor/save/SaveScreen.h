#pragma once
#include <cstdint>

namespace bex {

class WrestlerEditor;

// The save menu's screen: its slot grid, its questions, the packing and the write, and the slot
// list and save model the slot menu shares.
class SaveScreen {
public:
    explicit SaveScreen(WrestlerEditor& editor) : editor(editor) {}
    SaveScreen(const SaveScreen&) = delete;
    SaveScreen& operator=(const SaveScreen&) = delete;

    // One frame, while the save menu's clock runs.
    void Frame();
    void DrawSlotList();
    void DrawSaveModel();
    // The save menu's plate, the category's draw.
    void DrawSavePlate();
    // Where the save plate stands at a save-menu time.
    static float SavePlateX(float saveMenuTime);
    // 1 when no edit save was loaded: none was there, or the player chose a new one after a
    // failed load.
    uint8_t NewSaveFile() const { return newSaveFile; }

private:
    void Input();
    void ConfirmStep();
    void CursorStep();
    void LoadSlotDirectoryStep();
    void AnswerLoadFailure();
    // A new directory: every slot empty.
    void StartNewDirectory();

    WrestlerEditor& editor;
    uint8_t newSaveFile = 0;
    // The answer taken from the failed-load question (1 Yes, 0 No).
    uint8_t loadFailureAnswer = 0;
};

}  // namespace bex
