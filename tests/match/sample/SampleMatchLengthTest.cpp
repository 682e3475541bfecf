#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include "MatchSetUps.h"
#include "SampleWrestlers.h"
#include "match/rules/MatchRules.h"
#include "shell/loop/GameRoot.h"
#include "support/MatchDriver.h"

namespace bex::test {
namespace {

// Match time runs at 60 ticks a second.
constexpr float kTicksPerSecond = 60.0f;

struct Pairing {
    int first;
    int second;
    // Values drawn from the game's generator before the match, so that each match starts from
    // its own random state.
    int draws;
};

struct Outcome {
    float seconds = 0.0f;
    uint8_t resultKind = ResultKind::kTimeUp;
    bool decided = false;
};

const char* ResultName(uint8_t kind) {
    switch (kind) {
        case ResultKind::kPinfall:
            return "pinfall";
        case ResultKind::kSubmission:
            return "submission";
        case ResultKind::kCountOut:
            return "count-out";
        case ResultKind::kTimeUp:
            return "time up";
        default:
            return "other";
    }
}

Outcome PlayOneOnOne(const Pairing& pairing) {
    const std::array<datakit::SampleWrestler, 6> roster = datakit::SampleWrestlers();
    datakit::MatchSetUp kit = datakit::SampleScenario();
    kit.ruleWord = RuleFlag::kFallsInRing | RuleFlag::kTimeLimit10 | RuleFlag::kCountOut600 |
                   RuleFlag::kPinfalls | RuleFlag::kSubmissions | RuleFlag::kRopeBreaks;
    for (size_t k = 0; k < 2; ++k) {
        const datakit::SampleWrestler& w =
            roster.at(static_cast<size_t>(k == 0 ? pairing.first : pairing.second));
        kit.entrants[k].displayName = w.displayName;
        kit.entrants[k].models[0] = w.model;
        kit.entrants[k].controller = 5;
        kit.entrants[k].script = "Brawl.fpu";
    }
    MatchDriver match(MatchWorld::SampleInstall{}, kit);
    match.SetRecording(false);
    for (int i = 0; i < pairing.draws; ++i)
        match.Game().random.Next();
    match.Start();
    Outcome outcome;
    if (!match.RunUntilState(RootState::kPlayHall, 20)) return outcome;
    // Ten minutes of match time and the decision's aftermath.
    match.RunUntil([&] { return match.Rules().decided != 0; }, 40000);
    const MatchRules& rules = match.Rules();
    outcome.decided = rules.decided != 0 && rules.resultKind != ResultKind::kTimeUp;
    outcome.resultKind = rules.decided ? rules.resultKind : ResultKind::kTimeUp;
    outcome.seconds = (rules.decided ? rules.clockAtDecision : rules.matchClock) / kTicksPerSecond;
    return outcome;
}

// Ten one-on-ones of the sample's computer wrestlers on the brawl script, ten pairings of the
// roster, each from its own random state: most last a minute or more, and most end in a
// decision well before the ten-minute limit.
TEST(SampleMatchLength, ComputerOneOnOnesLastAndEndInADecision) {
    const Pairing pairings[] = {
        {0, 1, 0},    {0, 2, 1013}, {0, 3, 2027}, {0, 4, 3041}, {0, 5, 4057},
        {1, 2, 5077}, {1, 3, 6089}, {2, 4, 7103}, {3, 5, 8117}, {4, 5, 9133},
    };
    int lasting = 0;
    int decided = 0;
    std::string table = "pairing          seconds  result\n";
    for (const Pairing& pairing : pairings) {
        const Outcome outcome = PlayOneOnOne(pairing);
        const std::array<datakit::SampleWrestler, 6> roster = datakit::SampleWrestlers();
        char row[128];
        std::snprintf(row, sizeof row, "%-7s - %-7s %7.1f  %s\n",
                      roster.at(static_cast<size_t>(pairing.first)).displayName.c_str(),
                      roster.at(static_cast<size_t>(pairing.second)).displayName.c_str(),
                      static_cast<double>(outcome.seconds), ResultName(outcome.resultKind));
        table += row;
        if (outcome.seconds >= 60.0f) ++lasting;
        if (outcome.decided) ++decided;
    }
    std::printf("%s", table.c_str());
    EXPECT_GE(lasting, 8) << table;
    EXPECT_GE(decided, 5) << table;
}

}  // namespace
}  // namespace bex::test
