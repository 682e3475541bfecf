// Checks of the sample's balance, not of a rule: its matches last and end in a decision.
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

// Plays the kit's match to its decision or to limitTicks of match time, each wrestler from its
// own random state: draws values are taken from the game's generator before the match.
Outcome PlayToDecision(const datakit::MatchSetUp& kit, int draws, int limitTicks) {
    MatchDriver match(MatchWorld::SampleInstall{}, kit);
    match.SetRecording(false);
    for (int i = 0; i < draws; ++i)
        match.Game().random.Next();
    match.Start();
    Outcome outcome;
    if (!match.RunUntilState(RootState::kPlayHall, 20)) return outcome;
    // A tick a frame: the limit in frames, and the decision's aftermath.
    match.RunUntil([&] { return match.Rules().decided != 0; }, limitTicks + 4000);
    const MatchRules& rules = match.Rules();
    outcome.decided = rules.decided != 0 && rules.resultKind != ResultKind::kTimeUp;
    outcome.resultKind = rules.decided ? rules.resultKind : ResultKind::kTimeUp;
    outcome.seconds = (rules.decided ? rules.clockAtDecision : rules.matchClock) / kTicksPerSecond;
    return outcome;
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
    // Ten minutes of match time.
    return PlayToDecision(kit, pairing.draws, 36000);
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
                      static_cast<double>(outcome.seconds), DecisionName(outcome.resultKind));
        table += row;
        if (outcome.seconds >= 60.0f) ++lasting;
        if (outcome.decided) ++decided;
    }
    std::printf("%s", table.c_str());
    EXPECT_GE(lasting, 8) << table;
    EXPECT_GE(decided, 5) << table;
}

// Three of the sample's computer wrestlers, each its own team, under a tournament's rules (falls
// in the ring, no time limit, no count-outs, pinfalls and submissions) end in a fall. A third
// wrestler who steps in at once breaks up every pin, and no three-way would ever end.
TEST(SampleMatchLength, ComputerThreeWaysEndInAFall) {
    struct Trio {
        std::array<size_t, 3> roster;
        int draws;
    };
    const Trio trios[] = {{{0, 1, 2}, 0}, {{3, 4, 5}, 2027}, {{0, 2, 4}, 5077}, {{1, 3, 5}, 8117}};
    const std::array<datakit::SampleWrestler, 6> roster = datakit::SampleWrestlers();
    constexpr std::array<std::array<float, 3>, 3> kStarts = {
        {{-20, 12, -25}, {20, 12, -25}, {0, 12, 25}}};
    // Twenty minutes of match time at most.
    constexpr int kLimitTicks = 72000;
    for (const Trio& trio : trios) {
        datakit::MatchSetUp kit = datakit::SampleSixScenario();
        kit.entrants.resize(3);
        kit.matchType = 3;
        kit.ruleWord = RuleFlag::kFallsInRing | RuleFlag::kNoTimeLimit | RuleFlag::kNoCountOut |
                       RuleFlag::kPinfalls | RuleFlag::kSubmissions;
        std::string names;
        for (uint8_t k = 0; k < 3; ++k) {
            const datakit::SampleWrestler& w = roster.at(trio.roster[k]);
            datakit::MatchEntrant& e = kit.entrants[k];
            e.team = k;
            e.start = kStarts[k];
            e.partner = static_cast<int8_t>((k + 1) % 3);
            e.displayName = w.displayName;
            e.models[0] = w.model;
            names += w.displayName + " ";
        }
        SCOPED_TRACE(names);
        const Outcome outcome = PlayToDecision(kit, trio.draws, kLimitTicks);
        std::printf("%s%7.1f  %s\n", names.c_str(), static_cast<double>(outcome.seconds),
                    DecisionName(outcome.resultKind));
        EXPECT_TRUE(outcome.decided)
            << DecisionName(outcome.resultKind) << " at " << outcome.seconds << " s";
    }
}

}  // namespace
}  // namespace bex::test
