#pragma once
#include "arena/hall/HallColours.h"
#include "match/flow/ArenaStage.h"

namespace bex {

// The hall's fog. Not built yet: it keeps the mode and colour the hall's lighting gives it.
class HallFog : public HallFogStage {
public:
    void Reset() { SetMode(0); }
    void SetMode(int mode);
    // The distance where the fog is full; the mode-0 end until the fog modes are built.
    float EndDistance() const { return 800.0f; }

    int mode = 0;
    HallColour colour{0.31f, 0.31f, 0.37f, 1.0f};
};

}  // namespace bex
