/*
 * Tests the two cells of RunHomeOpcode: one walks a wrestler to the place his role gives him, the
 * other lines up a legal man and his waiting partner so that they can reach for each other. Each
 * test sets rules, flags, teams and positions, steps the cell and checks its answer and the pad
 * bits, and in places the route target too. In those bits 0x02 heads to +z, 0x04 to -z, 0x08 to -x
 * and 0x10 to +x; diagonals combine two of them.
 */
#include <gtest/gtest.h>

#include "match/scripts/RouteWorld.h"
#include "match/scripts/ScriptOpcodes.h"
#include "shell/ShellObjects.h"

namespace bex::test {
namespace {

constexpr auto kHome = RunHomeOpcode;
constexpr uint8_t kGoHome = 23;
constexpr uint8_t kTagUp = 37;
constexpr uint8_t kLegal = ParticipantFlag::kLegal;
constexpr uint8_t kSecond = ParticipantFlag::kOutsideRing;
constexpr uint8_t kOut = ParticipantFlag::kOut;
constexpr uint32_t kTag = RuleFlag::kPartnerMode;
constexpr uint32_t kSingles = 0x0A41;

TEST(ScriptHome, GoHomeWalksEachRoleToItsPointAndAnswersFalseThere) {
    struct Case {
        const char* name;
        uint8_t flags;
        uint8_t team;
        uint32_t rules;
        bool onApron;
        float x, z;
        // True keeps the cell going and false ends it. True doesn't imply a press: the singles
        // competitor without a home answers true with an empty frame.
        bool answer;
        uint32_t frame0;
        // Stays -1 when the wrestler steers straight to his point or is already there; otherwise
        // it is the graph node he is routed to.
        int16_t routeTarget;
    };
    // The two legal man rows at -27 and -27.5 straddle the arrival distance: half a unit on each
    // axis turns a diagonal press of 0x0C (-z and -x) into an answer of false with nothing
    // pressed.
    const Case cases[] = {
        {"legal man outside routes to the ring", kLegal, 0, kSingles, false, 0, 50, true, 0x04, 0},
        {"legal man short of his corner", kLegal, 0, kSingles, false, -27, -27, true, 0x0C, -1},
        {"legal man within 4 of his corner", kLegal, 0, kSingles, false, -27.5f, -27.5f, false, 0,
         -1},
        {"legal man of team 1 at his corner", kLegal, 1, kSingles, false, 27.5f, 27.5f, false, 0,
         -1},
        {"second walks to his point", kSecond, 0, kSingles, false, 0, -50, true, 0x08, -1},
        {"second at his point", kSecond, 0, kSingles, false, -20, -45, false, 0, -1},
        {"waiting partner routes to his apron", 0, 0, kTag, false, 0, -50, true, 0x02, 3},
        {"waiting partner on his apron point", 0, 0, kTag, true, -25, -34, false, 0, -1},
        {"competitor of a singles match has no home", 0, 0, kSingles, false, 0, 0, true, 0, -1},
        {"outside participant in front of his side", kOut, 0, kSingles, false, 50, 0, false, 0, -1},
        {"outside participant routes round the ring", kOut, 0, kSingles, false, 60, -40, true, 0x12,
         8},
        {"team 2 has no home", kLegal, 2, kSingles, false, 0, 50, false, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RouteWorld w;
        Match().rules.ruleWord = c.rules;
        Match().rules.participantFlags[0] = c.flags;
        Match().rules.team[0] = c.team;
        // Standing on the apron takes more than a position, so that row goes through OnApron with
        // side 2 instead of Place.
        if (c.onApron) {
            w.OnApron(0, 2, c.x, c.z);
        } else {
            w.Place(0, c.x, c.z);
        }
        EXPECT_EQ(w.Step(kHome, kGoHome, 0), c.answer);
        w.ExpectFrame(0, c.frame0);
        EXPECT_EQ(w.script->routeTarget, c.routeTarget);
    }
}

// A tag match of team 0: slot 0 the legal man in the ring at his corner, slot 2 his partner on
// the apron of side 2 beside it, both in their own corner and lined up on x.
class TagWorld : public RouteWorld {
public:
    TagWorld() {
        MatchRules& rules = Match().rules;
        rules.ruleWord = kTag;
        // Slots 0 and 2 are the only ones on team 0, so slot 2 is the only partner slot 0 can
        // find.
        rules.team = {0, 1, 0, 1, 1, 1};
        rules.participantFlags[0] = kLegal;
        Place(0, -25, -28);
        OnApron(2, 2, -25, -34);
        // Restarts the draw sequence, so the parities a test relies on don't depend on what ran
        // before it.
        Shell().random.Reset();
    }
};

TEST(ScriptHome, TagCellIsFalseOutsideATagMatchForSecondsAndAlone) {
    struct Case {
        const char* name;
        uint32_t rules;
        uint8_t flags;
        uint8_t partnerTeam;
        uint8_t team;
    };
    // Each row breaks one condition of the working setup. The second also carries the legal flag,
    // which doesn't help him; in the fourth row slot 2 moves to team 1 and leaves slot 0 alone; in
    // the last both are on team 2, so sharing a team is not enough.
    const Case cases[] = {
        {"no tag rule", kSingles, kLegal, 0, 0},
        {"a second", kTag, kSecond | kLegal, 0, 0},
        {"an outside participant", kTag, kOut, 0, 0},
        {"no tag partner", kTag, kLegal, 1, 0},
        {"team 2", kTag, kLegal, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TagWorld w;
        Match().rules.ruleWord = c.rules;
        Match().rules.participantFlags[0] = c.flags;
        Match().rules.team[0] = c.team;
        Match().rules.team[2] = c.partnerTeam;
        EXPECT_FALSE(w.Step(kHome, kTagUp, 1));
        EXPECT_TRUE(w.NothingPressed());
    }
}

TEST(ScriptHome, LegalManAtHisPartnerReachesOnAnOddDraw) {
    TagWorld w;
    // The first draw (41) is odd, the second (18467) odd, the third (6334) even.
    EXPECT_TRUE(w.Step(kHome, kTagUp, 0));
    // 0x44 is 0x04, the heading from z -28 to the partner at -34, together with 0x40 for the
    // reach.
    w.ExpectFrame(0, 0x44);
    EXPECT_TRUE(w.Step(kHome, kTagUp, 0));
    w.ExpectFrame(0, 0x44);
    EXPECT_TRUE(w.Step(kHome, kTagUp, 0));
    // An even draw presses nothing, yet the cell still answers true and so goes on trying.
    EXPECT_TRUE(w.NothingPressed());

    // The partner not yet standing on the apron: no draw, nothing pressed.
    w.Status(2).action = 49;
    const uint32_t before = Shell().random.State();
    EXPECT_TRUE(w.Step(kHome, kTagUp, 0));
    EXPECT_TRUE(w.NothingPressed());
    EXPECT_EQ(Shell().random.State(), before);
}

TEST(ScriptHome, LegalManWalksToTheLineUpPointFirst) {
    TagWorld w;
    // Partner at x > z: the point takes his truncated x, -25, at z -28.
    w.Place(0, -20, -28);
    EXPECT_TRUE(w.Step(kHome, kTagUp, 1));
    // His z already matches, so the press is purely toward -x, from -20 to -25. The 1 passed to
    // the cell repeats it three frames back.
    w.ExpectFrame(0, 0x08);
    w.ExpectFrame(3, 0x08);
    // Outside the ring: back in first.
    w.Place(0, 0, -50);
    EXPECT_TRUE(w.Step(kHome, kTagUp, 0));
    EXPECT_EQ(w.script->routeTarget, 0);
    w.ExpectFrame(0, 0x02);
}

TEST(ScriptHome, WaitingPartnerReachesForTheLegalManInFrontOfHim) {
    TagWorld w;
    // Now slot 2 runs the script and slot 0 is its partner, so the heading turns round: 0x02
    // toward +z, with the same 0x40. The first argument of ExpectFrame is a frame, not a slot.
    w.Drive(2, 0);
    Match().rules.participantFlags[0] = kLegal;
    EXPECT_TRUE(w.Step(kHome, kTagUp, 0));
    w.ExpectFrame(0, 0x42);

    // The legal man busy with a move: nothing.
    w.Status(0).action = 40;
    EXPECT_TRUE(w.Step(kHome, kTagUp, 0));
    EXPECT_TRUE(w.NothingPressed());

    // Off his point, the partner walks back to it.
    w.Status(0).action = 0;
    w.OnApron(2, 2, -20, -34);
    EXPECT_TRUE(w.Step(kHome, kTagUp, 0));
    w.ExpectFrame(0, 0x08);
}

}  // namespace
}  // namespace bex::test
