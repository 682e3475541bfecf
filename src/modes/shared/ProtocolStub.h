#pragma once
#include "frontend/menu/StandInScreen.h"

namespace bex {

// A mode screen that hands back to the main menu after one frame unless a test scripted its
// reports, and that can mark the next match as the mode's final one.
class ProtocolStub : public StandInScreen {
public:
    using StandInScreen::StandInScreen;

    void Frame() override;

    // Set by a test: the next Frame sets the final-match flag of the match entrants.
    bool markFinal = false;

protected:
    uint8_t UnscriptedReport() const override { return 0; }
};

}  // namespace bex
