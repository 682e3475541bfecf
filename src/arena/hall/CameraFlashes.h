#pragma once
#include "match/flow/ArenaStage.h"

namespace bex {

// The crowd's camera flashes. Not built yet: only the presets a scene asks for are kept.
class CameraFlashes : public CameraFlashesStage {
public:
    void Reset();
    void SetPreset(int preset);
    void SetBurst(int preset);

    int preset = 0;
    int burstPreset = 0;
};

}  // namespace bex
