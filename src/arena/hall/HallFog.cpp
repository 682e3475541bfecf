#include "arena/hall/HallFog.h"

// Owner: flashes-fog.
namespace bex {

void HallFog::SetMode(int newMode) {
    mode = newMode;
    colour = kDefaultColour;
}
void HallFog::Apply() {}
void HallFog::Frame() {}
HallColour HallFog::CurrentColour() const {
    return colour;
}
float HallFog::CurrentStart() const {
    return start;
}
float HallFog::CurrentEnd() const {
    return end;
}

}  // namespace bex
