#include "SampleMoveSet.h"

#include <cstdint>
#include <string>

#include "MatchFixtures.h"
#include "match/hits/HitFlags.h"

namespace datakit {

namespace {

constexpr uint32_t kMoveTypeBits = 0xF;
constexpr uint32_t kStanding = 1;
constexpr uint32_t kLying = 4;
// Standing reactions: four quadrants of three heights of three strengths, from this record.
constexpr int kFirstStandingReaction = 322;
constexpr int kLastStandingReaction = 357;

// Hit flags: height, a turn of the reaction's quadrant, and the blow's strength.
using bex::HitFlag::kHigh;
using bex::HitFlag::kLow;
using bex::HitFlag::kStrength0;
using bex::HitFlag::kStrength1;
using bex::HitFlag::kStrength2;
using bex::HitFlag::kStrength4;
using bex::HitFlag::kTurnLeft;
using bex::HitFlag::kTurnRight;

// Motion effect events: a spray from the striker, and a burst of the crowd's camera flashes
// (every 400 ticks' worth of chance, for three seconds).
constexpr uint8_t kNoEffect = 0;
constexpr uint8_t kSpray = 240;
constexpr uint8_t kFlashBurst = 24;

struct SampleStrike {
    const char* name;
    uint8_t rank;
    uint16_t hitFlags;
    uint16_t damage;
    uint16_t momentum;
    // At the start of the active window; the crowd answers the big blows.
    uint8_t effect;
};

// The jab is quick and light; the turning blows and the running strike hit harder, and the
// heavier a blow the likelier it floors (its strength adds to the reaction's severity).
constexpr SampleStrike kSampleStrikes[] = {
    {"NAtk_N", 'D', kHigh | kStrength0, 300, 400, kNoEffect},
    {"NAtk_U", 'C', kHigh | kStrength1, 380, 500, kNoEffect},
    {"NAtk_D", 'C', kLow | kStrength1, 340, 450, kNoEffect},
    {"NAtk_L", 'B', kTurnLeft | kStrength2, 440, 550, kSpray},
    {"NAtk_R", 'B', kTurnRight | kStrength2, 440, 550, kSpray},
    {"RAtk", 'A', kHigh | kStrength4, 700, 800, kSpray},
    {"NDAtk_N", 'D', kLow | kStrength0, 280, 400, kNoEffect},
    {"NDAtk_V", 'D', kLow | kStrength0, 280, 400, kNoEffect},
};

// Strike values: active window start, hit flags, damage, momentum.
constexpr size_t kActiveStartValue = 1;
constexpr size_t kHitFlagsValue = 4;
constexpr size_t kDamageValue = 5;
constexpr size_t kMomentumValue = 7;

void SetMoveType(FmhRecord& r, uint32_t type) {
    r.mask1 = (r.mask1 & ~kMoveTypeBits) | type;
}

}  // namespace

void GiveSampleMoveSet(std::array<std::vector<FmhRecord>, 3>& tables) {
    // Every strike lands as the kit's live neutral strike does, with its own weight.
    const FmhRecord live = MatchMoveRecord(tables, "NAtk_N");
    for (const SampleStrike& strike : kSampleStrikes) {
        FmhRecord& r = MatchMoveRecord(tables, strike.name);
        const std::string name = r.name;
        r = live;
        r.name = name;
        r.rank = strike.rank;
        r.values[kHitFlagsValue] = strike.hitFlags;
        r.values[kDamageValue] = strike.damage;
        r.values[kMomentumValue] = strike.momentum;
        if (strike.effect != kNoEffect) {
            r.eventBytes3[0] = strike.effect;
            r.eventTimes3[0] = live.values[kActiveStartValue];
            r.eventBytes3[1] = kFlashBurst;
            r.eventTimes3[1] = live.values[kActiveStartValue];
        }
    }
    // The lightest standing reaction of each quadrant and height leaves the wrestler on its
    // feet: a fresh wrestler shrugs off a jab, a worn one goes down.
    std::vector<FmhRecord>& base = tables[0];
    for (int n = kFirstStandingReaction; n <= kLastStandingReaction; ++n) {
        const bool light = (n - kFirstStandingReaction) % 3 == 0;
        SetMoveType(base.at(static_cast<size_t>(n)), light ? kStanding : kLying);
    }
}

}  // namespace datakit
