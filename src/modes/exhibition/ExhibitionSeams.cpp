#include "frontend/FrontendObjects.h"
#include "modes/exhibition/ExhibitionScreen.h"
#include "shell/ShellObjects.h"

// The match loader as it stands until the loaders replace it: it records what it was handed
// and goes to the match, whose driver brings the game back at 351.

namespace bex {

void ExhibitionScreen::LoadMatch() {
    ++loadCalls;
    loadedParticipant = abParticipant;
    Frontend().menu.ReleaseForExhibitionMatch();
    Shell().root.state = RootState::kInitHall;
}

}  // namespace bex
