/*
 * Covers tagging and the questions other code asks MatchRules about participants: who may tag, who
 * is partner or opponent, who is in play or active, who stands in his corner. The tests set flags,
 * teams and controllers by hand and call the methods directly, without running frames. Tag is the
 * one that changes state, moving the legal flag, the pad and the momentum and opening a window for
 * the team; IsActive later reads that window for the man who tagged out.
 */
#include <gtest/gtest.h>

#include "match/rules/RulesWorld.h"

namespace bex::test {
namespace {

using SePlays = std::vector<SoundManager::SePlay>;
constexpr uint8_t kLegal = ParticipantFlag::kLegal;
// The flag that marks a second, who accompanies a wrestler and does not compete.
constexpr uint8_t kSecond = ParticipantFlag::kOutsideRing;
constexpr uint8_t kOut = ParticipantFlag::kOut;

// Tag rules, slots 0 and 2 loaded on team 1: slot 0 the legal man on pad 1, slot 2 its CPU
// partner.
struct TagTeam : RulesWorld {
    // Controllers 1 to 4 are pads, 5 is the CPU and 0 an empty slot. The momenta differ so that a
    // test can see which one Tag keeps.
    TagTeam() {
        Rules().ruleWord |= RuleFlag::kPartnerMode;
        Rules().team = {1, 0, 1, 0, 0, 0};
        Rules().participantFlags = {kLegal, 0, 0, 0, 0, 0};
        Slot(0).controller = 1;
        Slot(2).controller = 5;
        Status(0).Momentum = 300.0f;
        Status(2).Momentum = 700.0f;
    }
};

TEST(Tag, HandsThePadTheLegalFlagAndTheLargerMomentumToTheCpuPartner) {
    TagTeam w;
    MatchRules& rules = w.Rules();
    EXPECT_TRUE(rules.Tag(0, 2));
    EXPECT_EQ(rules.participantFlags[0], 0);
    EXPECT_EQ(rules.participantFlags[2], kLegal);
    EXPECT_EQ(w.Slot(0).controller, 5);
    EXPECT_EQ(w.Slot(2).controller, 1);
    // Slot 0 rises from 300 to the partner's 700; both end up with the larger value, so nobody
    // loses momentum by tagging.
    EXPECT_EQ(w.Status(0).Momentum, 700.0f);
    EXPECT_EQ(w.Status(2).Momentum, 700.0f);
    for (int team = 0; team < MatchRules::kTeams; ++team) {
        SCOPED_TRACE(team);
        // The window is indexed by team, not by slot.
        EXPECT_EQ(rules.teamWindows[team].flags, team == 1 ? 1 : 0);
        EXPECT_EQ(rules.teamWindows[team].timer, team == 1 ? 300.0f : 0.0f);
    }
    EXPECT_EQ(w.TakePlayed(), (SePlays{{30, 0}}));

    // Same argument order, although slot 2 is now the legal man: the flag goes to whichever of the
    // two lacks it. The pad moves just from the first argument to the second, so slot 2 keeps it.
    EXPECT_TRUE(rules.Tag(0, 2)) << "tagged back";
    EXPECT_EQ(rules.participantFlags[0], kLegal);
    EXPECT_EQ(rules.participantFlags[2], 0);
    EXPECT_EQ(w.Slot(2).controller, 1) << "a CPU tagger hands no pad on";
}

TEST(Tag, MovesControllersOnlyFromAPadToTheCpu) {
    struct Case {
        uint8_t a, b;
        uint8_t aAfter, bAfter;
    };
    // A swap needs a pad on the first man and the CPU on the second. With 1 and 2 both are human
    // and keep their pads; with 5 and 3 the CPU has none to give.
    const Case cases[] = {{1, 5, 5, 1}, {4, 5, 5, 4}, {5, 5, 5, 5}, {1, 2, 1, 2}, {5, 3, 5, 3}};
    for (const Case& c : cases) {
        // The casts print numbers; a uint8_t would be streamed as a character.
        SCOPED_TRACE(testing::Message() << int{c.a} << " tags " << int{c.b});
        TagTeam w;
        w.Slot(0).controller = c.a;
        w.Slot(2).controller = c.b;
        EXPECT_TRUE(w.Rules().Tag(0, 2));
        EXPECT_EQ(w.Slot(0).controller, c.aAfter);
        EXPECT_EQ(w.Slot(2).controller, c.bAfter);
    }
}

TEST(Tag, RefusedWithoutTagRulesAcrossTeamsOrToNobody) {
    struct Case {
        const char* what;
        uint32_t clearRules;
        uint8_t teamOf2;
        int b;
    };
    const Case cases[] = {
        {"no tag rules", RuleFlag::kPartnerMode, 1, 2},
        {"another team", 0, 0, 2},
        {"an empty slot of the team", 0, 1, 4},
        {"no slot", 0, 1, 6},
        {"no slot below", 0, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TagTeam w;
        w.Rules().ruleWord &= ~c.clearRules;
        w.Rules().team[2] = c.teamOf2;
        // Puts the empty slot 4 on the team, so that case is refused for the missing wrestler and
        // not for the team number.
        w.Rules().team[4] = 1;
        EXPECT_FALSE(w.Rules().Tag(0, c.b));
        // A refusal must leave flags, pad, momentum, window and sounds as they were.
        EXPECT_EQ(w.Rules().participantFlags[0], kLegal);
        EXPECT_EQ(w.Slot(0).controller, 1);
        EXPECT_EQ(w.Status(0).Momentum, 300.0f);
        EXPECT_EQ(w.Rules().teamWindows[1].flags, 0);
        EXPECT_TRUE(w.TakePlayed().empty());
    }
}

TEST(Tag, ATeamNumberBeyondTheSixWindowsOpensNone) {
    TagTeam w;
    MatchRules& rules = w.Rules();
    // Both men get the same number, so they are still teammates and the tag goes through; what is
    // missing is a window for team 7.
    rules.team[0] = rules.team[2] = 7;
    EXPECT_TRUE(rules.Tag(0, 2));
    EXPECT_EQ(rules.participantFlags[2], kLegal);
    for (const TeamWindow& window : rules.teamWindows)
        EXPECT_EQ(window.flags, 0);
    EXPECT_FALSE(rules.IsActive(0)) << "no window to look up for the man who tagged out";
    EXPECT_TRUE(rules.IsActive(2));
}

TEST(CanTag, OneLegalManAndHisTeammateBothCompeting) {
    struct Case {
        const char* what;
        uint8_t flags0, flags2;
        uint8_t team2;
        bool canTag;
    };
    // Exactly one of the two must be legal, in either order.
    const Case cases[] = {
        {"legal to partner", kLegal, 0, 1, true}, {"partner to legal", 0, kLegal, 1, true},
        {"both legal", kLegal, kLegal, 1, false}, {"neither legal", 0, 0, 1, false},
        {"a second", kLegal, kSecond, 1, false},  {"another team", kLegal, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TagTeam w;
        w.Rules().participantFlags[0] = c.flags0;
        w.Rules().participantFlags[2] = c.flags2;
        w.Rules().team[2] = c.team2;
        EXPECT_EQ(w.Rules().CanTag(0, 2), c.canTag);
    }
    // Apart from the cleared rule this is the first case above, so the refusal comes from the rule
    // alone.
    TagTeam w;
    w.Rules().ruleWord &= ~RuleFlag::kPartnerMode;
    EXPECT_FALSE(w.Rules().CanTag(0, 2));
    EXPECT_FALSE(w.Rules().CanTag(0, 6));
}

TEST(FindPartnerAndOpponent, FirstCompetingParticipantOfTheTeamOrOfAnother) {
    RulesWorld w({0, 1, 2, 3, 4});
    MatchRules& rules = w.Rules();
    rules.ruleWord |= RuleFlag::kPartnerMode;
    rules.team = {0, 0, 0, 1, 1, 1};
    // Slots 1 and 3 are seconds and slot 5 is not loaded, which leaves 0 and 2 competing for team
    // 0 and 4 for team 1.
    rules.participantFlags = {kLegal, kSecond, 0, kSecond, kLegal, 0};
    EXPECT_EQ(rules.FindTagPartner(0), 2) << "past the second in slot 1";
    EXPECT_EQ(rules.FindTagPartner(2), 0);
    EXPECT_EQ(rules.FindTagPartner(4), MatchRules::kNone) << "only a second on the team";
    EXPECT_EQ(rules.FindOpponent(0), 4);
    EXPECT_EQ(rules.FindOpponent(4), 0);
    // Controller 0 turns a loaded slot into an empty one as far as the search is concerned.
    w.Slot(4).controller = 0;
    EXPECT_EQ(rules.FindOpponent(0), MatchRules::kNone) << "empty slots 4 and 5 are nobody";
    // Restored so that the world tears down a slot in use; RulesWorld does not do this itself.
    w.Slot(4).controller = 5;
    EXPECT_EQ(rules.FindOpponent(6), MatchRules::kNone);
    rules.ruleWord &= ~RuleFlag::kPartnerMode;
    EXPECT_EQ(rules.FindTagPartner(0), MatchRules::kNone);
}

TEST(IsInOwnCorner, WithinFifteenOfTheTeamsCorner) {
    struct Case {
        uint8_t team;
        float x, z;
        bool inCorner;
    };
    // Measured from -31, -31, the point -20, -25 lies about 12.5 away and -20, -20 about 15.6. The
    // latter is 11 off on each axis, so it is the straight distance that counts. Teams other than
    // 0 and 1 have no corner.
    const Case cases[] = {
        {0, -31, -31, true},  {0, -20, -25, true},  {0, -20, -20, false},
        {0, 31, 31, false},   {1, 31, 31, true},    {1, 20, 25, true},
        {1, -31, -31, false}, {2, -31, -31, false}, {255, 31, 31, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.team} << " at " << c.x << ", " << c.z);
        RulesWorld w;
        w.Rules().ruleWord |= RuleFlag::kPartnerMode;
        w.Rules().team[0] = c.team;
        w.Slot(0).bodyPoint = {c.x, 50.0f, c.z};
        EXPECT_EQ(w.Rules().IsInOwnCorner(0), c.inCorner);
        w.Rules().ruleWord &= ~RuleFlag::kPartnerMode;
        EXPECT_FALSE(w.Rules().IsInOwnCorner(0));
    }
}

TEST(IsInPlayAndIsActive, SecondsNeverRunInsWhileQuietLegalMenOrOpenWindows) {
    struct Case {
        const char* what;
        uint8_t flags;
        float quietTimer;
        bool tagRules;
        uint8_t window;
        bool inPlay, active;
    };
    // A quiet timer of -1 stands for a run-in that is still fresh and 0 for one that is over.
    // Being tagged out matters just under tag rules, and there it costs the active state but not
    // being in play.
    const Case cases[] = {
        {"a wrestler", 0, 0, false, 0, true, true},
        {"a second", kSecond, 0, false, 0, false, false},
        {"out while a run-in is fresh", kOut, -1, false, 0, false, false},
        {"out once the run-in is over", kOut, 0, false, 0, true, true},
        {"tagged out", 0, 0, true, 0, true, false},
        {"tagged out, window open", 0, 0, true, 1, true, true},
        {"legal", kLegal, 0, true, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RulesWorld w;
        MatchRules& rules = w.Rules();
        rules.ruleWord &= ~RuleFlag::kPartnerMode;
        if (c.tagRules) rules.ruleWord |= RuleFlag::kPartnerMode;
        rules.participantFlags[2] = c.flags;
        // Slot 2 belongs to team 2 in this world, so this is its team's window.
        rules.teamWindows[2].flags = c.window;
        w.Slots().runIn.quietTimer = c.quietTimer;
        EXPECT_EQ(rules.IsInPlay(2), c.inPlay);
        EXPECT_EQ(rules.IsActive(2), c.active);
    }
}

TEST(IsRopeSideTaken, ALoadedWrestlerWalkingThatApronSide) {
    RulesWorld w;
    w.Status(2).action = 49;
    w.Status(2).apronSide = 3;
    EXPECT_TRUE(w.Rules().IsRopeSideTaken(3));
    EXPECT_FALSE(w.Rules().IsRopeSideTaken(1));
    EXPECT_FALSE(w.Rules().IsRopeSideTaken(-1));
    // The side still matches, but action 48 does not count as walking the apron.
    w.Status(2).action = 48;
    EXPECT_FALSE(w.Rules().IsRopeSideTaken(3));
}

TEST(SameInput, GroupIgnoresTheLowFiveBits) {
    // 0x1240 and 0x125F differ within the low five bits and give 0x92 when shifted right by five;
    // 0x1260 gives 0x93, another group.
    MatchRules rules;
    rules.perSlot[0].inputWord = 0x1240;
    rules.perSlot[1].inputWord = 0x125F;
    rules.perSlot[2].inputWord = 0x1260;
    rules.perSlot[3].inputWord = 0x1240;
    EXPECT_TRUE(rules.SameInputGroup(0, 1));
    EXPECT_FALSE(rules.SameInputGroup(0, 2));
    EXPECT_FALSE(rules.SameInputWord(0, 1));
    EXPECT_TRUE(rules.SameInputWord(0, 3));
    EXPECT_FALSE(rules.SameInputWord(0, 6));
}

}  // namespace
}  // namespace bex::test
