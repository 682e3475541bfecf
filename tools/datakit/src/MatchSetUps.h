#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace datakit {

// Match set-ups as a match loader fills them: the rules' set-up and, per participant, the names
// of what its load request loads. Tests, benchmarks and the front end read them from here.

struct MatchEntrant {
    uint8_t slot = 0;
    // 1 to 4 a pad, 5 the computer.
    uint8_t controller = 5;
    uint8_t team = 0;
    uint8_t participantFlags = 0;
    float scale = 1.0f;
    std::array<float, 3> start{};
    int8_t partner = 0;
    std::string displayName;
    // Archive names below "QuibFiles\Fcl\", "Fco\", "Fmh\", "Fml\" and "Fpu\".
    std::string skeleton;
    std::string collision;
    std::string motionHeaders;
    std::array<std::string, 5> models{};
    std::string script;
    // The preset whose related superstars may run in against this participant; 255 none.
    uint8_t rosterId = 255;
};

struct MatchSetUp {
    uint32_t ruleWord = 0;
    uint8_t matchType = 0;
    uint32_t displayFlags = 0x1187F;
    uint8_t tournamentMatch = 0;
    // The run-in rule of the mode's rules: the loader adds run-ins in the free slots.
    bool runIns = false;
    std::vector<MatchEntrant> entrants;
};

// The kit's synthetic wrestler ("Male0000.fcl", "W.fco", "W.fmh", no model).
MatchEntrant SyntheticEntrant(uint8_t slot, uint8_t team, std::array<float, 3> start,
                              int8_t partner, const std::string& name, const std::string& script);

// Two synthetic wrestlers, A in slot 0 and B in slot 2, both idle; rule word 0x08C1 (falls in
// the ring, no time limit, count-out at 600, pinfalls). The test puts B outside the ring.
MatchSetUp CountOutScenario();
// As the count-out scenario with rule word 0x0A41 (no count-outs) and A on "Attack.fpu".
MatchSetUp PinfallScenario();
// Six synthetic wrestlers, teams 0 and 1 in slots 0-2 and 3-5, all fighting at once on
// "Brawl.fpu" (the attack script behind a cell that keeps the target on the nearest opponent);
// rule word 0x0A05.
MatchSetUp SixWrestlerScenario();

// The sample install's two wrestlers as the count-out scenario places them.
MatchSetUp SampleScenario();
// Falls in the ring, a ten-minute limit, no count-outs: only the time limit decides.
constexpr uint32_t kSampleSixRules = 0x0205;
// The sample install's six wrestlers in slots 0-5, teams 0 and 1 of three, all on "Brawl.fpu",
// placed as the kit's six-wrestler scenario; the time limit is the one way the match ends.
MatchSetUp SampleSixScenario();

}  // namespace datakit
