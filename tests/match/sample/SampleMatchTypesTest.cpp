// Matches of the exhibition's types on the sample install, as the exhibition screen sets them up:
// a keyboard player tags his partner with a real press.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "MatchSetUps.h"
#include "SampleWrestlers.h"
#include "frontend/widgets/RuleValues.h"
#include "match/rules/MatchRules.h"
#include "modes/exhibition/RuleDefaults.h"
#include "modes/loader/RuleWord.h"
#include "modes/loader/StartPlaces.h"
#include "shell/input/KeyNames.h"
#include "shell/loop/GameRoot.h"
#include "support/MatchDriver.h"

namespace bex::test {
namespace {

// The exhibition screen's load slots of a match type: its code, how many slots, and each
// slot's team and participant flags.
struct ExhibitionPlan {
    uint8_t matchType;
    uint8_t slots;
    std::array<uint8_t, 6> teams;
    std::array<uint8_t, 6> flags;
};
constexpr std::array<ExhibitionPlan, 8> kExhibitionPlans = {{
    {0, 4, {0, 0, 1, 1}, {0, 2, 0, 2}},
    {1, 6, {0, 0, 0, 1, 1, 1}, {1, 0, 2, 1, 0, 2}},
    {2, 4, {0, 0, 1, 1}, {0, 0, 0, 0}},
    {3, 3, {0, 1, 2}, {0, 0, 0}},
    {4, 4, {0, 1, 2, 3}, {0, 0, 0, 0}},
    {12, 4, {0, 1, 2, 3}, {0, 0, 0, 0}},
    {5, 3, {0, 0, 1}, {0, 0, 0}},
    {6, 4, {0, 0, 0, 1}, {0, 0, 0, 0}},
}};
constexpr uint8_t kTagType = 1;
constexpr uint8_t kRoyalType = 5;

// Every slot a computer on the sample's brawl script, wrestlers taken from the roster in turn
// from `first`; the rule word as the exhibition screen composes it from the rule rows.
datakit::MatchSetUp ExhibitionSetUp(uint8_t type, const RuleValues& rules, int first) {
    const std::array<datakit::SampleWrestler, 6> roster = datakit::SampleWrestlers();
    const ExhibitionPlan& plan = kExhibitionPlans.at(type);
    datakit::MatchSetUp kit = datakit::SampleScenario();
    const datakit::MatchEntrant model = kit.entrants.at(0);
    kit.matchType = plan.matchType;
    kit.ruleWord = ComposeRuleWord(0, rules, type == kTagType, type == kRoyalType);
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
        kit.entrants.push_back(e);
    }
    return kit;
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
