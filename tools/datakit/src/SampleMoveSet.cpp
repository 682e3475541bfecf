#include "SampleMoveSet.h"

#include <cstdint>
#include <string>
#include <utility>

#include "MatchFixtures.h"
#include "match/hits/HitFlags.h"

namespace datakit {

namespace {

constexpr uint32_t kSampleMoveSetMoveTypeBits = 0xF;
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
    // With an item in hand (a hold class 0 item; the other classes' strikes stay inert).
    {"I0AtkN", 'B', kHigh | kStrength2, 500, 600, kSpray},
    {"I0AtkV", 'B', kHigh | kStrength2, 500, 600, kSpray},
    {"I0RAtk", 'A', kHigh | kStrength4, 700, 800, kSpray},
    {"I0DAtkN", 'C', kLow | kStrength1, 400, 500, kNoEffect},
    {"I0DAtkV", 'C', kLow | kStrength1, 400, 500, kNoEffect},
    {"I0RDAtk", 'C', kLow | kStrength1, 400, 500, kNoEffect},
};

// Strike values: active window start, hit flags, damage, momentum.
constexpr size_t kActiveStartValue = 1;
constexpr size_t kHitFlagsValue = 4;
constexpr size_t kDamageValue = 5;
constexpr size_t kMomentumValue = 7;

void SetSampleMoveType(FmhRecord& r, uint32_t type) {
    r.mask1 = (r.mask1 & ~kSampleMoveSetMoveTypeBits) | type;
}

constexpr size_t kHoldBlock = kSampleHoldBlock;
constexpr size_t kBackHalf = kSampleHoldBackHalf;
constexpr uint8_t kHoldClass = 6;
constexpr uint16_t kHoldHitTime = 5;
// Hold damage each time round: a worn wrestler gives up after a few turns.
constexpr uint16_t kHoldDamage = 1000;

// The lock-up: a grapple strike (class 3) starts it; its first-table records are locked (move
// type 12); won in the open ring it goes on at third-table record 78 (76 + 2), from behind at
// 170 (168 + 2).
constexpr uint8_t kGrappleClass = 3;
constexpr uint32_t kLockedMoveType = 12;
constexpr size_t kFirstLockUpRecord = 50;
constexpr size_t kLastLockUpRecord = 101;
constexpr size_t kLockUpHold = 78;
constexpr size_t kLockUpHoldFromBehind = 170;
constexpr uint16_t kLockUpHoldDamage = 3000;

FmhRecord HoldHalf(const std::string& name) {
    FmhRecord r;
    r.kind = 2;
    r.name = name;
    r.motionFolder = "Sample";
    r.motionName = "Idle";
    r.mask1 = kStanding;
    r.times4 = {0, kMatchNever, kMatchNever, kMatchNever};
    r.times3 = {0, 0, kMatchNever};
    r.shapeStarts.fill(kMatchNever);
    r.impactTimes.fill(kMatchNever);
    r.soundIds.fill(kMatchNever);
    r.soundTimes.fill(kMatchNever);
    r.eventTimes3.fill(kMatchNever);
    r.eventTimes10.fill(kMatchNever);
    r.rank = 'A';
    r.values[0] = kMatchNever;
    // The pair lock holds to the end.
    r.values[5] = kMatchNever;
    return r;
}

// The hold's two halves hit every time round and go on into themselves until someone gives
// up, escapes or reaches the ropes; the halves after them close the hold.
void PutHold(std::vector<FmhRecord>& third, size_t first, const std::string& name) {
    if (third.size() < first + kHoldBlock) third.resize(first + kHoldBlock);
    // Names hold 15 characters.
    static constexpr const char* kEnds[kHoldBlock] = {"", "d", "r", "e", "E", "x", "f", "F"};
    for (size_t k = 0; k < kHoldBlock; ++k)
        third[first + k] = HoldHalf(name + kEnds[k]);
    for (size_t k : {size_t{0}, size_t{1}}) {
        FmhRecord& r = third[first + k];
        r.classByte = kHoldClass;
        r.values[0] = kHoldHitTime;
        r.values[3] = kHoldDamage;
    }
    third[first].next = name;
}

// A standing grapple that takes hold: the grapple lands as the live strike does and starts the
// lock-up, whose records are of the locked move type, so that a script sees it; the lock-up
// won (in the open ring, from the front or behind) turns into a hold of its own that hits
// harder than the holds on the mat, so that a worn wrestler caught in it gives up.
void GiveLockUp(std::array<std::vector<FmhRecord>, 3>& tables, const FmhRecord& live) {
    FmhRecord& grapple = MatchMoveRecord(tables, "NGrp");
    const std::string name = grapple.name;
    grapple = live;
    grapple.name = name;
    grapple.classByte = kGrappleClass;
    grapple.values[kDamageValue] = 0;
    for (size_t n = kFirstLockUpRecord; n <= kLastLockUpRecord; ++n)
        SetSampleMoveType(tables[0].at(n), kLockedMoveType);
    std::vector<FmhRecord>& third = tables[2];
    for (const auto& [first, holdName] :
         {std::pair{kLockUpHold, "LockHold"}, std::pair{kLockUpHoldFromBehind, "LockHoldV"}}) {
        PutHold(third, first, holdName);
        third[first].values[3] = third[first + 1].values[3] = kLockUpHoldDamage;
    }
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
        SetSampleMoveType(base.at(static_cast<size_t>(n)), light ? kStanding : kLying);
    }
    // The holds take the names the default move table gives them; the second table's inert
    // strikes of those names step aside.
    std::vector<FmhRecord>& third = tables[2];
    for (const SampleHold& hold : kSampleHolds) {
        MatchMoveRecord(tables, hold.name).name = std::string(hold.name) + "_";
        PutHold(third, hold.first, hold.name);
        if (hold.onTheMat) PutHold(third, hold.first + kBackHalf, std::string(hold.name) + "B");
    }
    GiveLockUp(tables, live);
    for (size_t n = 0; n < third.size(); ++n) {
        if (third[n].name.empty()) third[n] = HoldHalf("Z" + std::to_string(n));
    }
}

}  // namespace datakit
