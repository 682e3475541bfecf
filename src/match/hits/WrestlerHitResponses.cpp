#include "match/hits/WrestlerHitResponses.h"

#include "engine/geometry/HitRecord.h"

namespace bex {

bool WrestlerHitResponses::Record(const char* response, uint8_t attacker, uint8_t defender,
                                  const HitRecord& record) {
    calls.push_back({response, attacker, defender, record.attackSerial});
    return false;
}

bool WrestlerHitResponses::ItemHit(uint8_t attacker, uint8_t defender, const HitRecord& record) {
    return Record("ItemHit", attacker, defender, record);
}

bool WrestlerHitResponses::GrappleContact(uint8_t attacker, uint8_t defender,
                                          const HitRecord& record) {
    return Record("GrappleContact", attacker, defender, record);
}

bool WrestlerHitResponses::Strike(uint8_t attacker, uint8_t defender, const HitRecord& record) {
    return Record("Strike", attacker, defender, record);
}

bool WrestlerHitResponses::HoldStrike(uint8_t attacker, uint8_t defender, const HitRecord& record) {
    return Record("HoldStrike", attacker, defender, record);
}

bool WrestlerHitResponses::Grapple(uint8_t attacker, uint8_t defender, const HitRecord& record) {
    return Record("Grapple", attacker, defender, record);
}

bool WrestlerHitResponses::RearReversal(uint8_t attacker, uint8_t defender,
                                        const HitRecord& record) {
    return Record("RearReversal", attacker, defender, record);
}

bool WrestlerHitResponses::Reversal(uint8_t attacker, uint8_t defender, const HitRecord& record) {
    return Record("Reversal", attacker, defender, record);
}

}  // namespace bex
