#pragma once
#include <cstdint>

#include "match/flow/OverlayStage.h"

namespace bex {

// The match's head-up display: gauge bar, clock, markers over the wrestlers, ground arrows and
// item locators.
class GaugeHud : public GaugeHudStage {
public:
    bool Load();
    void Draw() override;
    void ShowItem(int slot, uint32_t code, bool withBanner);
};

}  // namespace bex
