#include "engine/EngineObjects.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "modes/exhibition/PadCursor.h"
#include "shell/ShellObjects.h"

namespace bex {

// Only the windows the type has are placed and drawn; a type beyond 7 has none. Their
// contents follow, and the seconds' markers of a one-on-one or tag match.
void ExhibitionScreen::DrawPositionWindows() {
    const int count = SlotCount(bExhibitionType);
    const bool back = fBackClock != 0.0f;
    for (int slot = 0; slot < count; ++slot) {
        MenuWindowFrame* window = apPositionWindow[static_cast<size_t>(slot)].get();
        SlotPlace place{};
        if (!window || !SlotWindowPlace(bExhibitionType, slot, place)) continue;
        window->SetPosition(place.x, place.y);
        if (!back) {
            if (clockTimeline.Crossed(-89.0f) || clockTimeline.Crossed(-44.0f)) window->Reset();
            if (fClock < -45.0f) {
                window->DrawOpening();
            } else if (fClock == -45.0f) {
                window->Draw();
            } else if (fClock < 0.0f && !bBackRequest) {
                window->DrawClosing();
            }
        } else {
            if (backTimeline.Crossed(2.0f)) window->Reset();
            if (fClock == -45.0f) {
                window->DrawClosing();
            } else if (fClock == 0.0f) {
                window->DrawOpening();
            }
        }
    }
    DrawWindowContents();
    if (bExhibitionType <= 1) DrawSecondMarkers();
}

}  // namespace bex
