#pragma once
#include <cstdint>

#include "match/flow/OverlayStage.h"

namespace bex {

// The in-match pause screen and the watch over the match's pads.
class PauseMenu : public PauseMenuStage {
public:
    bool Load();
    void Reset() override;
    void Frame() override;
    void DrawOverlay() override;
    bool CheckPadRemoved() override;
    bool IsOpen() const override { return open != 0; }

    uint8_t open = 0;
};

}  // namespace bex
