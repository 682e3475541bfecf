#pragma once
#include <cstdint>

#include "engine/geometry/HitResponses.h"
#include "match/hits/HitCalls.h"

namespace bex {

struct DescB;
struct MotionHeaders;
struct WrestlerSlot;

// The match's answers to the hit tests: damage and a reaction, or a guard, a counter, a special
// reaction, a lock-up or a grapple contest.
class WrestlerHitResponses : public HitResponses {
public:
    bool ItemHit(uint8_t attacker, uint8_t defender, const HitRecord& record) override;
    bool GrappleContact(uint8_t attacker, uint8_t defender, const HitRecord& record) override;
    bool Strike(uint8_t attacker, uint8_t defender, const HitRecord& record) override;
    bool HoldStrike(uint8_t attacker, uint8_t defender, const HitRecord& record) override;
    bool Grapple(uint8_t attacker, uint8_t defender, const HitRecord& record) override;
    bool RearReversal(uint8_t attacker, uint8_t defender, const HitRecord& record) override;
    bool Reversal(uint8_t attacker, uint8_t defender, const HitRecord& record) override;

    // Before a grapple or a reversal lands: true when the contest settled the hit.
    bool GrappleContest(int attacker, int defender, const DescB& attack);

    HitCalls standardCalls;
    // Where the responses' calls go; never null.
    HitCalls* calls = &standardCalls;

private:
    // The two wrestlers of a hit, or false when either slot holds none.
    static bool Pair(int attacker, int defender, WrestlerSlot*& a, WrestlerSlot*& d);
    // The contest's pair: the defender to dAction with T[dRecord], the attacker to aAction with
    // T[aRecord] (T: the attacker's third table). False, with nothing done, when either record
    // is past the table's end.
    bool ContestPair(int attacker, int defender, int32_t dAction, int dRecord, int32_t aAction,
                     int aRecord);
    bool ContestInRing(int attacker, int defender);
    // A reversal's pair: the defender to 27 with its record, the attacker to 26 with its own.
    void ReversalPair(int attacker, int defender, const DescB& defenderRecord,
                      const DescB& attackerRecord);
    bool SpecialReaction(int defender, float angle);
    void Sparks(const WrestlerSlot& a, const WrestlerSlot& d, const HitRecord& record, int count,
                int lifeLimit);
};

// Record n of the third table of a set; none past its end.
const DescB* ThirdTableRecord(const MotionHeaders* headers, int n);
// The record the attack's second link names in the attacker's set; none for an attack of no
// table of that set.
const DescB* SecondLinked(const MotionHeaders* headers, const DescB& attack);
// The hit flags of an item of that mass.
uint16_t ItemHitFlags(uint8_t mass);
// The sparks' life by the hit flags of a strike.
int SparkLife(uint16_t hitFlags);

}  // namespace bex
