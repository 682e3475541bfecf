#pragma once
#include <cstdint>

namespace bex {

struct HitRecord;

// What happens when a hit test finds an overlap: the match simulation answers through this
// interface, which it registers with the model manager. attacker and defender are slot
// numbers; record is the attacker's hit record. True when the hit was resolved.
class HitResponses {
public:
    virtual ~HitResponses() = default;

    virtual bool ItemHit(uint8_t attacker, uint8_t defender, const HitRecord& record) = 0;
    // Attack kind 2.
    virtual bool GrappleContact(uint8_t attacker, uint8_t defender, const HitRecord& record) = 0;
    // Classes 0, 2 and 66.
    virtual bool Strike(uint8_t attacker, uint8_t defender, const HitRecord& record) = 0;
    // Class 1.
    virtual bool HoldStrike(uint8_t attacker, uint8_t defender, const HitRecord& record) = 0;
    // Classes 3 and 131.
    virtual bool Grapple(uint8_t attacker, uint8_t defender, const HitRecord& record) = 0;
    // Class 35.
    virtual bool RearReversal(uint8_t attacker, uint8_t defender, const HitRecord& record) = 0;
    // Class 67.
    virtual bool Reversal(uint8_t attacker, uint8_t defender, const HitRecord& record) = 0;
};

}  // namespace bex
