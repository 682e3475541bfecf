#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "FmhWriter.h"

namespace datakit {

// The sample's submission holds: the holder's half at third-table record `first`, the held
// one's half after it, then their release, escape and finishing halves (eight records). A hold on
// a lying opponent has its from-behind block 22 records on. The default move table starts them
// by name: "DFURaise_A" (0x21 on an opponent lying face up), "DBURaise_A" (face down),
// "Hold_HoldR_A" (0x41 in a lock-up, from the front).
// A hold's records in the third table: the holder's half, the held one's half, then the
// release, escape and finishing halves the game steps to by their distance from the first.
constexpr size_t kSampleHoldBlock = 8;
// A hold on a lying opponent taken from behind plays the block this many records on.
constexpr size_t kSampleHoldBackHalf = 22;
struct SampleHold {
    const char* name;
    size_t first;
    bool onTheMat;
};
constexpr SampleHold kSampleHolds[] = {
    {"DFURaise_A", 0, true},
    {"DBURaise_A", 8, true},
    {"Hold_HoldR_A", 38, false},
};

// Turns the kit's synthetic tables, in which only the neutral strike lands and every standing
// reaction floors, into a move set a match can last with: strikes of their own weight for every
// direction, the running and the downed-opponent strikes, light blows that stagger a fresh
// wrestler instead of flooring it, the submission holds above, and a standing grapple whose
// lock-up, won, turns into a hold.
void GiveSampleMoveSet(std::array<std::vector<FmhRecord>, 3>& tables);

}  // namespace datakit
