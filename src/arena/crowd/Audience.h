#pragma once
#include "arena/hall/HallColours.h"
#include "match/flow/ArenaStage.h"

namespace bex {

// The crowd in the stands. Not built yet: it keeps what the hall hands it and draws nothing.
class Audience : public AudienceStage {
public:
    void SetColour(const HallColour& newColour) { colour = newColour; }
    void SetLighting(bool on) { lighting = on; }
    void SetZoneColour(int preset) { zoneColour = preset; }
    void SetZoneMode(int mode) { zoneMode = mode; }
    void SetZoneSpeed(int step) { zoneSpeed = step; }
    void Frame() { ++frames; }
    void DrawGroups() {}
    void DrawBlocks() {}
    void DrawExtraPass() {}

    HallColour colour{1.0f, 1.0f, 1.0f, 1.0f};
    bool lighting = false;
    int zoneColour = 0;
    int zoneMode = 0;
    int zoneSpeed = 0;
    // Crowd steps run so far (the hall runs one per tick).
    int frames = 0;
};

}  // namespace bex
