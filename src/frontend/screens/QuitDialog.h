#pragma once
#include <cstdint>

namespace bex {

class MainMenuScreen;

// The dialog the quit plate opens, run every frame it is open on the main menu's dialog clock:
// opening until 50, the choice held at 50, the decision held at 60 (a save runs there), closing
// until 110. Its state is the main menu's; this object only runs it.
class QuitDialog {
public:
    static constexpr float kChoiceHold = 50.0f;
    static constexpr float kDecisionHold = 60.0f;
    static constexpr float kClosed = 110.0f;
    static constexpr float kCursorMoveTicks = 6.0f;

    explicit QuitDialog(MainMenuScreen& menu) : menu_(menu) {}

    void Run();
    void DrawCursor();
    void DrawTexts();

private:
    void ReadChoice();
    void Decide();
    void AdvanceClock();

    MainMenuScreen& menu_;
};

}  // namespace bex
