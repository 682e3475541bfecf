#pragma once
#include "frontend/menu/StandInScreen.h"

namespace bex {

// Screen 8, the new-title screen shown after the boot; it has no Reenter of its own.
// Stand-in until "main menu, loading screen, screen rebuild and the new-title screen" (issue 41)
// builds it: it stays for one frame and hands over to the main menu in its second.
class NewTitleScreen : public StandInScreen {
public:
    NewTitleScreen() : StandInScreen(8) { scriptedReports = {8, 0}; }

    // Ready to run again from its first movie.
    void Restart() { Reenter(); }

protected:
    uint8_t UnscriptedReport() const override { return 0; }
};

}  // namespace bex
