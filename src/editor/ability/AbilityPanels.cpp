// The panel the ability menu opened, run while the category holds at its menu.
#include "editor/WrestlerEditor.h"
#include "editor/ability/AbilityCategory.h"

namespace bex {

void AbilityCategory::DrawPanels() {
    if (!PointsPanelTimeline().IsClosed()) {
        RunPointsPanel();
    } else if (!HeightPanelTimeline().IsClosed()) {
        RunValuePanel(false);
    } else if (!WeightPanelTimeline().IsClosed()) {
        RunValuePanel(true);
    }
}

}  // namespace bex
