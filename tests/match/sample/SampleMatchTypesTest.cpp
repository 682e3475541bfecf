// The sample's computer wrestlers play every exhibition match type, as the exhibition screen sets
// it up, to the decision its rules allow; a keyboard player tags his partner with a real press.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "MatchSetUps.h"
#include "SampleWrestlers.h"
#include "frontend/widgets/RuleValues.h"
#include "match/rules/MatchRules.h"
#include "modes/exhibition/LoadSlots.h"
#include "modes/exhibition/RuleDefaults.h"
#include "modes/loader/RuleWord.h"
#include "modes/loader/StartPlaces.h"
#include "shell/input/KeyNames.h"
#include "shell/loop/GameRoot.h"
#include "support/MatchDriver.h"

namespace bex::test {
namespace {

constexpr float kTicksASecond = 60.0f;
// Fifteen minutes of match time.
constexpr int kFifteenMinutes = 54000;

constexpr uint8_t kTagType = 1;
constexpr uint8_t kRoyalType = 5;

// Every slot a computer on the sample's brawl script, wrestlers taken from the roster in turn
// from `first`; the rule word as the exhibition screen composes it from the rule rows, and the
// run-in rule row's run-ins drawn from the presets of the same roster ids.
datakit::MatchSetUp ExhibitionSetUp(uint8_t type, const RuleValues& rules, int first) {
    const std::array<datakit::SampleWrestler, 6> roster = datakit::SampleWrestlers();
    const TypePlan& plan = ExhibitionTypePlan(type);
    datakit::MatchSetUp kit = datakit::SampleScenario();
    const datakit::MatchEntrant model = kit.entrants.at(0);
    kit.matchType = plan.matchType;
    kit.ruleWord = ComposeRuleWord(0, rules, type == kTagType, type == kRoyalType);
    kit.runIns = rules[RuleRow::RunIn] == 1;
    kit.entrants.clear();
    for (uint8_t slot = 0; slot < plan.slots; ++slot) {
        const datakit::SampleWrestler& w = roster.at(static_cast<size_t>((first + slot) % 6));
        const StartPlace place = ExhibitionStartPlace(type, slot);
        datakit::MatchEntrant e = model;
        e.slot = slot;
        e.team = plan.teams[slot];
        e.participantFlags = plan.flags[slot];
        e.start = {place.x, 12, place.z};
        e.partner = static_cast<int8_t>(place.target);
        e.displayName = w.displayName;
        e.models[0] = w.model;
        e.controller = 5;
        e.script = "Brawl.fpu";
        e.rosterId = static_cast<uint8_t>((first + slot) % 6);
        kit.entrants.push_back(e);
    }
    return kit;
}

struct PlayedMatch {
    bool decided = false;
    uint8_t resultKind = ResultKind::kTimeUp;
    float seconds = 0.0f;
    int tags = 0;
    // Slots still in play at the end (neither eliminated nor a second at ringside).
    int inPlay = 0;
    // The longest a wrestler in a fighting role stood on one spot, in seconds.
    float stillest = 0.0f;
    // Items taken into a wrestler's hands, and run-in wrestlers who came out.
    int pickUps = 0;
    int runIns = 0;
};

PlayedMatch PlayMatch(const datakit::MatchSetUp& kit, int draws) {
    MatchDriver match(MatchWorld::SampleInstall{}, kit);
    match.SetRecording(false);
    for (int i = 0; i < draws; ++i)
        match.Game().random.Next();
    match.Start();
    PlayedMatch played;
    if (!match.RunUntilState(RootState::kPlayHall, 20)) return played;
    MatchRules& rules = match.Rules();
    std::array<uint8_t, 6> legal{};
    for (size_t i = 0; i < legal.size(); ++i)
        legal[i] = rules.participantFlags[i] & ParticipantFlag::kLegal;
    // Where each wrestler last moved off his spot, and when.
    std::array<Vec3, 6> spot{};
    std::array<int, 6> since{};
    std::array<bool, 6> holding{};
    std::array<bool, 6> waiting{};
    for (size_t i = 0; i < waiting.size(); ++i)
        waiting[i] = match.Slot(static_cast<int>(i)).waitingOutside != 0;
    constexpr float kMoved = 1.0f;
    auto fighting = [&](int i) {
        const uint8_t flags = rules.participantFlags[static_cast<size_t>(i)];
        if (flags & ParticipantFlag::kNotInPlay) return false;
        return !(rules.ruleWord & RuleFlag::kPartnerMode) || (flags & ParticipantFlag::kLegal);
    };
    match.RunUntil(
        [&] {
            for (int i = 0; i < 6; ++i) {
                const size_t k = static_cast<size_t>(i);
                const WrestlerSlot& s = match.Slot(i);
                if (!s.InUse()) continue;
                if (s.heldItem && !holding[k]) ++played.pickUps;
                holding[k] = s.heldItem != nullptr;
                if (waiting[k] && !s.waitingOutside) ++played.runIns;
                waiting[k] = s.waitingOutside != 0;
                const uint8_t now = rules.participantFlags[k] & ParticipantFlag::kLegal;
                if (now && !legal[k]) ++played.tags;
                legal[k] = now;
                const float moved =
                    std::hypot(s.bodyPoint.x - spot[k].x, s.bodyPoint.z - spot[k].z);
                if (moved > kMoved || !fighting(i)) {
                    spot[k] = s.bodyPoint;
                    since[k] = match.ticks;
                }
                played.stillest = std::max(
                    played.stillest, static_cast<float>(match.ticks - since[k]) / kTicksASecond);
            }
            return rules.decided != 0;
        },
        kFifteenMinutes + 4000);
    played.decided = rules.decided != 0 && rules.resultKind != ResultKind::kTimeUp;
    played.resultKind = rules.decided ? rules.resultKind : ResultKind::kTimeUp;
    played.seconds = (rules.decided ? rules.clockAtDecision : rules.matchClock) / kTicksASecond;
    for (int i = 0; i < 6; ++i) {
        if (match.Slot(i).InUse() &&
            !(rules.participantFlags[static_cast<size_t>(i)] & ParticipantFlag::kNotInPlay))
            ++played.inPlay;
    }
    return played;
}

// One row: an exhibition match type, its rule rows, and what must decide it.
struct TypeCase {
    const char* name;
    uint8_t type;
    // The type's defaults, changed by `change` (rule row, value) pairs.
    std::vector<std::pair<RuleRow, int8_t>> change;
    // 255: any decision but the time limit.
    uint8_t decision;
    // What the row's matches must show besides, over its seeds: items picked up, run-ins.
    uint8_t shows = 0;
};

constexpr uint8_t kAnyDecision = 255;
constexpr uint8_t kPickUps = 1;
constexpr uint8_t kRunIns = 2;

// The rows' matches from each of `seeds`: of each row at least `share` of its matches are decided
// within fifteen minutes of match time, and at least `byRule` of them by the decision its rules
// call for (any but the time limit where they call for none); nobody in a fighting role
// stands on one spot for more than half a minute; a battle royal leaves one wrestler standing;
// tag partners tag at least once a match on average; a row that shows items or run-ins has them.
void PlayRows(const std::vector<TypeCase>& cases, const std::vector<int>& seeds, float share,
              float byRule) {
    std::string table =
        "match                  seed  seconds  result        tags  still items runins\n";
    for (const TypeCase& c : cases) {
        int tags = 0;
        int pickUps = 0;
        int runIns = 0;
        int decided = 0;
        int byItsRule = 0;
        for (int seed : seeds) {
            RuleValues rules = RuleDefaults(c.type);
            for (const auto& [row, value] : c.change)
                rules[row] = value;
            const datakit::MatchSetUp kit = ExhibitionSetUp(c.type, rules, seed % 6);
            const PlayedMatch p = PlayMatch(kit, seed);
            char row[160];
            std::snprintf(row, sizeof row, "%-22s %5d %8.1f  %-12s %5d %6.1f %5d %6d\n", c.name,
                          seed, static_cast<double>(p.seconds), DecisionName(p.resultKind), p.tags,
                          static_cast<double>(p.stillest), p.pickUps, p.runIns);
            table += row;
            SCOPED_TRACE(row);
            const bool inTime = p.decided && p.seconds <= kFifteenMinutes / kTicksASecond;
            decided += inTime;
            byItsRule += inTime && (c.decision == kAnyDecision || p.resultKind == c.decision);
            if (c.type == kRoyalType && p.decided) {
                EXPECT_EQ(p.inPlay, 1);
            }
            EXPECT_LE(p.stillest, 30.0f);
            tags += p.tags;
            pickUps += p.pickUps;
            runIns += p.runIns;
        }
        const float n = static_cast<float>(seeds.size());
        EXPECT_GE(static_cast<float>(decided), share * n) << c.name << "\n" << table;
        EXPECT_GE(static_cast<float>(byItsRule), byRule * n) << c.name << "\n" << table;
        if (c.type == kTagType) {
            EXPECT_GE(static_cast<float>(tags), n) << table;
        }
        if (c.shows & kPickUps) {
            EXPECT_GT(pickUps, 0) << c.name << "\n" << table;
        }
        if (c.shows & kRunIns) {
            EXPECT_GT(runIns, 0) << c.name << "\n" << table;
        }
    }
    std::printf("%s", table.c_str());
}

std::vector<TypeCase> EveryTypeAndRuleSet() {
    return {
        {"one on one", 0, {}, kAnyDecision},
        {"tag", 1, {}, kAnyDecision},
        {"tornado tag", 2, {}, kAnyDecision},
        {"three-way", 3, {}, kAnyDecision},
        {"four-way", 4, {}, kAnyDecision},
        {"battle royal", 5, {}, kAnyDecision},
        {"handicap 1 v 2", 6, {}, kAnyDecision},
        {"handicap 1 v 3", 7, {}, kAnyDecision},
        {"count-outs only",
         0,
         {{RuleRow::PinFall, 0}, {RuleRow::Submission, 0}, {RuleRow::CountOut, 1}},
         ResultKind::kCountOut},
        {"submissions only",
         0,
         {{RuleRow::PinFall, 0}, {RuleRow::Submission, 1}, {RuleRow::CountOut, 0}},
         ResultKind::kSubmission},
        {"hardcore, run-ins",
         0,
         {{RuleRow::Hardcore, 1}, {RuleRow::RunIn, 1}},
         kAnyDecision,
         kPickUps | kRunIns},
    };
}

// Every exhibition match type under its default rules, and one-on-ones that only a count-out or
// only a submission decides or with falls anywhere and run-ins, each from two random states (the
// sanitizer build plays a match in several seconds); every match is decided, and by the decision
// its rules call for. Where falls count anywhere the computers pick up the layout's chair; under
// the run-in rule run-ins come out.
TEST(SampleMatchTypes, ComputersPlayEveryMatchTypeToItsDecision) {
    PlayRows(EveryTypeAndRuleSet(), {0, 4099}, 1.0f, 1.0f);
}

// The same rows from ten random states each: at least nine of ten decided, eight of ten by the
// decision the rules call for; off by default (minutes in an optimised build):
// --gtest_also_run_disabled_tests --gtest_filter=*TenSeeds*.
TEST(SampleMatchTypes, DISABLED_TenSeedsOfEveryMatchType) {
    std::vector<int> seeds;
    for (int i = 0; i < 10; ++i)
        seeds.push_back(i * 4099 + i);
    PlayRows(EveryTypeAndRuleSet(), seeds, 0.9f, 0.8f);
}

// A keyboard tag match on the sample install: slot 0 the player's legal man, slot 1 his partner,
// slots 2 and 3 the other team, the computers idle. The partner walks to his corner of the apron;
// the player is put at the ropes in front of him and holds A with the arrow toward him for a
// number of frames, as a finger presses them: the tag is made, his partner becomes the legal man.
TEST(SampleMatchTypes, AKeyboardPlayerTagsWithARealPress) {
    for (int held : {3, 6, 15}) {
        SCOPED_TRACE(std::to_string(held) + " frames held");
        RuleValues rules = RuleDefaults(kTagType);
        datakit::MatchSetUp kit = ExhibitionSetUp(kTagType, rules, 0);
        kit.entrants.resize(4);
        kit.entrants[2].team = kit.entrants[3].team = 1;
        kit.entrants[2].participantFlags = ParticipantFlag::kLegal;
        kit.entrants[3].participantFlags = 0;
        kit.entrants[2].start = {20, 12, 25};
        for (datakit::MatchEntrant& e : kit.entrants)
            e.script = "Idle.fpu";
        kit.entrants[0].controller = 1;
        kit.entrants[0].partner = kit.entrants[1].partner = 2;
        kit.entrants[2].partner = kit.entrants[3].partner = 0;
        MatchDriver match(MatchWorld::SampleInstall{}, kit);
        match.SetRecording(false);
        match.Game().random.Reset();
        match.Start();
        ASSERT_TRUE(match.RunUntilState(RootState::kPlayHall, 20));
        MatchRules& r = match.Rules();
        const WrestlerSlot& partner = match.Slot(1);
        // Waiting on his apron in his corner, still.
        ASSERT_TRUE(match.RunUntil(
            [&] {
                const int32_t a = partner.status->action;
                return (a == 48 || a == 50) && r.IsInOwnCorner(1) && match.ticks > 600;
            },
            3000));
        const Vec3 p = partner.bodyPoint;
        // On the -z apron he is reached with the down arrow, on the -x apron with the left one.
        const bool zSide = std::fabs(p.z) > std::fabs(p.x);
        const float inside = -27.5f;
        match.Slots().PlaceWrestler(0, zSide ? p.x : inside, 12, zSide ? inside : p.z);
        match.RunFrames(5);
        const uint8_t arrow = zSide ? Key::kDown : Key::kLeft;
        match.Input().HoldKeys({arrow, Key::kA});
        match.RunFrames(held);
        match.Input().HoldKeys({});
        match.RunFrames(120);
        EXPECT_TRUE(r.participantFlags[1] & ParticipantFlag::kLegal)
            << "partner at " << p.x << ", " << p.z << "; player at " << match.Slot(0).bodyPoint.x
            << ", " << match.Slot(0).bodyPoint.z;
        EXPECT_FALSE(r.participantFlags[0] & ParticipantFlag::kLegal);
    }
}

}  // namespace
}  // namespace bex::test
