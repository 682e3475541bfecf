/*
 * Saves the crowd's moving state in one snapshot and copies it back later with the counters
 * cleared; until a snapshot exists, the reset changes nothing.
 */
#include "arena/crowd/Audience.h"

namespace bex {

void Audience::KeepInitialMotion() {
    if (!initialMotion_) initialMotion_ = std::make_unique<Motion>();
    Motion& m = *initialMotion_;
    m.blocks = blocks;
    m.groups = groups;
    m.bankCycles = banks.cycles;
    m.cards = cards.cards;
    m.zones = zones;
}

void Audience::ResetForMatch() {
    if (!initialMotion_) return;
    const Motion& m = *initialMotion_;
    blocks = m.blocks;
    groups = m.groups;
    // Only the cycles come back here; the banks' texture rows in the vertex buffer follow at the
    // next CrowdBanks::Step.
    banks.cycles = m.bankCycles;
    cards.cards = m.cards;
    zones = m.zones;
    excited = 0;
    frames = 0;
    SetCrowdPreset(0);
    phase = 1;
}

}  // namespace bex
