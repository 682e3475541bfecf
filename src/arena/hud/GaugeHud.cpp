#include "arena/hud/GaugeHud.h"

namespace bex {

bool GaugeHud::Load() {
    return true;
}

void GaugeHud::Draw() {}

void GaugeHud::ShowItem(int, uint32_t, bool) {}

}  // namespace bex
