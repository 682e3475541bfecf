/*
 * Runs target opcodes 48 to 53 for slot 0 and checks which opponent each one wants as partner.
 * Step answers false when the wanted opponent is already the partner, and nothing is pressed. With
 * another partner it answers true and presses the switch button. It also answers true, without a
 * press, when no opponent fits. The tests therefore find out the pick by driving slot 0 at one
 * opponent and then at the other.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/motion/MotionHeaders.h"
#include "match/scripts/RouteWorld.h"
#include "match/scripts/ScriptOpcodes.h"

namespace bex::test {
namespace {

constexpr auto kTarget = RunTargetOpcode;
constexpr uint32_t kTargetSwitch = 0x800;

// Slot 0 of team 0 against slots 2 and 4 of team 1, both 10 away.
class TargetWorld : public RouteWorld {
public:
    TargetWorld() {
        world.Load(world.Request(4));
        Status(4).flags2 = kActiveInPlay;
        Place(0, 0, 0);
        Place(2, 10, 0);
        Place(4, 0, 10);
    }
};

TEST(ScriptTargets, NearestOpponentIsAskedForUntilHeIsThePartner) {
    {
        SCOPED_TRACE("no opponent");
        TargetWorld w;
        // With every slot on team 0, slots 2 and 4 stop being opponents.
        Match().rules.team = {0, 0, 0, 0, 0, 0};
        EXPECT_TRUE(w.Step(kTarget, 48));
        EXPECT_TRUE(w.NothingPressed());
    }
    {
        SCOPED_TRACE("equal distances: the later slot");
        TargetWorld w;
        w.Drive(0, 4);
        EXPECT_FALSE(w.Step(kTarget, 48));
        EXPECT_TRUE(w.NothingPressed());
        w.Drive(0, 2);
        EXPECT_TRUE(w.Step(kTarget, 48));
        EXPECT_EQ(w.Held(0), kTargetSwitch);
        EXPECT_EQ(w.record.pressed[0], kTargetSwitch);
    }
    {
        SCOPED_TRACE("the nearer one, waiting outside, does not count");
        TargetWorld w;
        // At 5 away, slot 2 beats slot 4 at 10. The first Step proves that, so the later change to
        // slot 4 can only come from waitingOutside.
        w.Place(2, 5, 0);
        w.Drive(0, 2);
        EXPECT_FALSE(w.Step(kTarget, 48));
        w.Slot(2).waitingOutside = 1;
        w.Drive(0, 4);
        EXPECT_FALSE(w.Step(kTarget, 48));
    }
}

TEST(ScriptTargets, EachPickTakesTheFirstOpponentThatFits) {
    // Declared outside the loop because a status keeps a pointer to it while its world lives.
    DescB hold;
    hold.kind = 2;
    hold.classByte = 6;
    struct Case {
        const char* name;
        uint8_t opcode;
        // Makes slot 4, and only slot 4, fit.
        std::function<void(TargetWorld&)> setUp;
    };
    const Case cases[] = {
        {"49 the legal man of a tag match", 49,
         [](TargetWorld&) {
             Match().rules.ruleWord = RuleFlag::kPartnerMode;
             Match().rules.participantFlags[4] = ParticipantFlag::kLegal;
         }},
        {"49 the first competitor", 49,
         [](TargetWorld&) { Match().rules.participantFlags[2] = ParticipantFlag::kOut; }},
        {"50 a second", 50,
         [](TargetWorld&) { Match().rules.participantFlags[4] = ParticipantFlag::kOutsideRing; }},
        {"51 applying a hold, even waiting outside", 51,
         [&hold](TargetWorld& w) {
             w.Status(4).action = 52;
             w.Status(4).move = &hold;
             // Slot 2 comes first in slot order and is busy too, but has not been given the hold,
             // so it must be passed over.
             w.Status(2).action = 26;
             w.Slot(4).waitingOutside = 1;
         }},
        {"52 pinning", 52, [](TargetWorld& w) { w.Status(4).action = 42; }},
        {"53 the waiting partner of a tag match", 53,
         [](TargetWorld&) {
             Match().rules.ruleWord = RuleFlag::kPartnerMode;
             Match().rules.participantFlags[2] = ParticipantFlag::kLegal;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TargetWorld w;
        // Set before setUp, since the tag match cases replace the whole word.
        Match().rules.ruleWord = 0x0A41;
        c.setUp(w);
        w.Drive(0, 4);
        EXPECT_FALSE(w.Step(kTarget, c.opcode));
        EXPECT_TRUE(w.NothingPressed());
        w.Drive(0, 2);
        EXPECT_TRUE(w.Step(kTarget, c.opcode));
        EXPECT_EQ(w.Held(0), kTargetSwitch);
    }
    {
        SCOPED_TRACE("none fits");
        TargetWorld w;
        // Nobody is in action 42, the one that made slot 4 fit opcode 52 above.
        EXPECT_TRUE(w.Step(kTarget, 52));
        EXPECT_TRUE(w.NothingPressed());
    }
}

}  // namespace
}  // namespace bex::test
