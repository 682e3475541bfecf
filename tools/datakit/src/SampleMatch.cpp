/*
 * Builds match set-ups from the sample wrestlers, one with two entrants and one with six. Both
 * pass each wrestler through one helper that fills in the shared skeleton, collision and motion
 * headers, so entrants differ only in place, side, partner, name and model.
 */
#include "MatchSetUps.h"
#include "SampleWrestlers.h"

namespace datakit {

namespace {

MatchEntrant SampleEntrant(const SampleWrestler& wrestler, uint8_t slot, uint8_t team,
                           std::array<float, 3> start, int8_t partner) {
    MatchEntrant entrant;
    entrant.slot = slot;
    entrant.controller = 5;
    entrant.team = team;
    entrant.start = start;
    entrant.partner = partner;
    entrant.displayName = wrestler.displayName;
    entrant.skeleton = kSampleSkeleton;
    entrant.collision = kSampleSpheres;
    entrant.motionHeaders = kSampleMoveHeaders;
    entrant.models[0] = wrestler.model;
    entrant.script = "Idle.fpu";
    return entrant;
}

}  // namespace

MatchSetUp SampleScenario() {
    const std::array<SampleWrestler, 6> wrestlers = SampleWrestlers();
    MatchSetUp setUp;
    // Falls in the ring, no time limit, count-out at 600, pinfalls.
    setUp.ruleWord = 0x08C1;
    setUp.displayFlags = 0x1187F;
    // The partner is a slot number, not a place in this list: the second entrant has slot 2, so
    // the first names 2, a man of the other team.
    setUp.entrants = {SampleEntrant(wrestlers[0], 0, 0, {-20, 12, -25}, 2),
                      SampleEntrant(wrestlers[1], 2, 1, {20, 12, 25}, 0)};
    return setUp;
}

MatchSetUp SampleSixScenario() {
    const std::array<SampleWrestler, 6> wrestlers = SampleWrestlers();
    // Two rows of three facing each other across the ring, as the kit's six-wrestler match.
    static constexpr std::array<std::array<float, 3>, 6> kStarts = {
        {{-20, 12, -25}, {0, 12, -25}, {20, 12, -25}, {-20, 12, 25}, {0, 12, 25}, {20, 12, 25}}};
    MatchSetUp setUp;
    setUp.ruleWord = kSampleSixRules;
    setUp.displayFlags = 0x1187F;
    for (uint8_t slot = 0; slot < 6; ++slot) {
        const uint8_t team = slot < 3 ? 0 : 1;
        // Pairs each man with the one straight across: slot 1 at z -25 gets 4 at z 25, and slot 4
        // gets (4 + 3) % 6 = 1.
        const int8_t partner = static_cast<int8_t>((slot + 3) % 6);
        MatchEntrant entrant = SampleEntrant(wrestlers[slot], slot, team, kStarts[slot], partner);
        // Replaces the helper's idle script, before the entrant is copied into the list.
        entrant.script = "Brawl.fpu";
        setUp.entrants.push_back(entrant);
    }
    return setUp;
}

}  // namespace datakit
