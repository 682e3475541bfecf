#pragma once
#include <cstdint>

namespace bex {

struct WrestlerSlot;

// The grappling pair the pair camera films. A stopped shot still names its pair until the next
// one starts.
class PairCameraShot {
public:
    bool Filming() const { return filming_ != 0; }
    WrestlerSlot* Attacker() const { return attacker_; }
    WrestlerSlot* Partner() const { return partner_; }

    void Film(WrestlerSlot& attacker, WrestlerSlot& partner) {
        filming_ = 1;
        attacker_ = &attacker;
        partner_ = &partner;
    }
    void Stop() { filming_ = 0; }

private:
    uint8_t filming_ = 0;
    WrestlerSlot* attacker_ = nullptr;
    WrestlerSlot* partner_ = nullptr;
};

}  // namespace bex
