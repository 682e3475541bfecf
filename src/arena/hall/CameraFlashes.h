#pragma once
#include "match/flow/ArenaStage.h"

namespace bex {

// The crowd's camera flashes. Only the burst a scene asks for is kept yet.
class CameraFlashes : public CameraFlashesStage {
public:
    void SetBurst(int preset);

    int burstPreset = 0;
};

}  // namespace bex
