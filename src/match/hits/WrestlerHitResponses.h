#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/geometry/HitResponses.h"

namespace bex {

// The match's answers to the hit tests. Until the damage and reaction code answers them, each
// response is recorded and answers false.
class WrestlerHitResponses : public HitResponses {
public:
    struct Call {
        std::string response;
        uint8_t attacker = 0;
        uint8_t defender = 0;
        int32_t attackSerial = 0;
    };

    bool ItemHit(uint8_t attacker, uint8_t defender, const HitRecord& record) override;
    bool GrappleContact(uint8_t attacker, uint8_t defender, const HitRecord& record) override;
    bool Strike(uint8_t attacker, uint8_t defender, const HitRecord& record) override;
    bool HoldStrike(uint8_t attacker, uint8_t defender, const HitRecord& record) override;
    bool Grapple(uint8_t attacker, uint8_t defender, const HitRecord& record) override;
    bool RearReversal(uint8_t attacker, uint8_t defender, const HitRecord& record) override;
    bool Reversal(uint8_t attacker, uint8_t defender, const HitRecord& record) override;

    std::vector<Call> calls;

private:
    bool Record(const char* response, uint8_t attacker, uint8_t defender, const HitRecord& record);
};

}  // namespace bex
