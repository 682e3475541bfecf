// The panel the ability menu opened, run while the category holds at its menu.
#include "editor/WrestlerEditor.h"
#include "editor/ability/AbilityDraw.h"

namespace bex {

void WrestlerEditor::DrawAbilityPanels() {
    if (!PointsPanelTimeline().IsClosed()) {
        ability::RunPointsPanel(*this);
    } else if (!HeightPanelTimeline().IsClosed()) {
        ability::RunValuePanel(*this, false);
    } else if (!WeightPanelTimeline().IsClosed()) {
        ability::RunValuePanel(*this, true);
    }
}

}  // namespace bex
