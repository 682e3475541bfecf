// Stand-ins for the pieces of the editor that other parts supply: the move preview draws
// nothing and accepts every choice.
#include "editor/WrestlerEditor.h"

namespace bex {

void WrestlerEditor::DrawMovePreview() {}

bool WrestlerEditor::SelectMovePreview() {
    return true;
}

}  // namespace bex
