/*
 * Builds complete match set-ups and returns them by value, sharing no state. Each scenario picks a
 * rule word and scripts, and its placements pass through one function that fills in the kit's
 * wrestler files.
 */
#include "MatchSetUps.h"

namespace datakit {

namespace {

constexpr uint32_t kCountOutRules = 0x08C1;
constexpr uint32_t kPinfallRules = 0x0A41;
constexpr uint32_t kSixWrestlerRules = 0x0A05;

MatchSetUp TwoWrestlers(uint32_t ruleWord, const std::string& scriptA) {
    MatchSetUp setUp;
    setUp.ruleWord = ruleWord;
    // Partners are slot numbers, not list positions: B is the second entrant but sits in slot 2,
    // so A names 2.
    setUp.entrants = {SyntheticEntrant(0, 0, {-20, 12, -25}, 2, "A", scriptA),
                      SyntheticEntrant(2, 1, {20, 12, 25}, 0, "B", "Idle.fpu")};
    return setUp;
}

}  // namespace

MatchEntrant SyntheticEntrant(uint8_t slot, uint8_t team, std::array<float, 3> start,
                              int8_t partner, const std::string& name, const std::string& script) {
    // Fields not set below keep the header's defaults, among them controller 5 (the computer) and
    // rosterId 255 (no run-ins).
    MatchEntrant entrant;
    entrant.slot = slot;
    entrant.team = team;
    entrant.start = start;
    entrant.partner = partner;
    entrant.displayName = name;
    entrant.skeleton = "Male0000.fcl";
    entrant.collision = "W.fco";
    entrant.motionHeaders = "W.fmh";
    entrant.script = script;
    return entrant;
}

MatchSetUp CountOutScenario() {
    return TwoWrestlers(kCountOutRules, "Idle.fpu");
}

MatchSetUp PinfallScenario() {
    return TwoWrestlers(kPinfallRules, "Attack.fpu");
}

MatchSetUp SixWrestlerScenario() {
    // Two rows of three facing each other across the ring, 20 apart: no two bodies touch.
    struct Place {
        const char* name;
        std::array<float, 3> start;
        int8_t partner;
    };
    // The row index becomes the slot, so reordering rows would change teams and break the partner
    // links. Row 4 is D, team 1, whose partner 1 is C, straight across at x 0.
    static constexpr Place kPlaces[6] = {
        {"A", {-20, 12, -25}, 3}, {"C", {0, 12, -25}, 4}, {"E", {20, 12, -25}, 5},
        {"B", {-20, 12, 25}, 0},  {"D", {0, 12, 25}, 1},  {"F", {20, 12, 25}, 2},
    };
    MatchSetUp setUp;
    setUp.ruleWord = kSixWrestlerRules;
    for (uint8_t slot = 0; slot < 6; ++slot) {
        const Place& place = kPlaces[slot];
        setUp.entrants.push_back(SyntheticEntrant(slot, slot < 3 ? 0 : 1, place.start,
                                                  place.partner, place.name, "Brawl.fpu"));
    }
    return setUp;
}

}  // namespace datakit
