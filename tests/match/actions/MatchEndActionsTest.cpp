/*
 * Covers the tag, action 128, and the end-of-match actions 129 to 132. The tag tests read the
 * result from the legal flags in the match rules: a tag moves the flag from slot 0 to slot 2 at
 * one point of the motion. The end-of-match tests check that the record pair depends on the action
 * and on what the wrestler did before, and that the second record follows the first. Begin, At and
 * Tick drive them.
 */
#include <gtest/gtest.h>

#include "match/actions/ActionWorld.h"
#include "match/actions/MoveTicks.h"

namespace bex::test {
namespace {

constexpr uint32_t kMatchEndActionsStartedByHandler = 0x80000000;

// Slot 0 tags in from apron side 1 with B297 while the partner in slot 2 plays `partnerMove`.
void StartTag(ActionWorld& w, int8_t tagged, int partnerMove) {
    Begin(w, 0, 128, w.Base(297));
    w.Status(0).subIndex = tagged;
    w.Status(0).apronSide = 1;
    w.Status(0).bled = 1;
    w.Status(2).move = BaseMove(w.Slot(2), partnerMove);
    // Only z matters for the tagger's place: side 1 fixes x at 31, and z is taken from the
    // partner.
    w.Slot(2).bodyPoint = {20, 12, 7};
    Tick(w, 0);
}

// Tag rules with slots 0 and 2 on one team, slot 0 the legal man.
MatchRules& TagTeam(ActionWorld& w) {
    MatchRules& rules = w.world.Game().rules;
    rules.ruleWord |= RuleFlag::kPartnerMode;
    // Slots 0 and 2 share team 0, and slot 0 alone starts out legal, so the legal flag on slot 2
    // is proof of a tag.
    rules.team = {0, 1, 0, 1, 1, 1};
    rules.participantFlags = {ParticipantFlag::kLegal, 0, 0, 0, 0, 0};
    return rules;
}

bool Tagged(ActionWorld& w) {
    return w.world.Game().rules.participantFlags[2] & ParticipantFlag::kLegal;
}

TEST(Tag, MadeOnceWhenThePartnerTakesTheHand) {
    ActionWorld w;
    MatchRules& rules = TagTeam(w);
    StartTag(w, 2, 300);
    WrestlerSlot& s = w.Slot(0);
    EXPECT_EQ(s.status->action, 128);
    EXPECT_TRUE(s.status->flags & kMatchEndActionsStartedByHandler);
    EXPECT_EQ(s.position, (Vec3{31, 12, 7})) << "on the side line, level with the partner";
    EXPECT_EQ(s.status->bled, 0);

    At(w, 0, 24);
    Tick(w, 0);
    EXPECT_FALSE(Tagged(w));
    At(w, 0, 25);
    Tick(w, 0);
    // A second tick after the moment has passed must not tag again.
    Tick(w, 0);
    EXPECT_TRUE(Tagged(w));
    EXPECT_EQ(rules.participantFlags[0] & ParticipantFlag::kLegal, 0);
    // The start took bled from 1 to 0; once the tag is made it is 1 again.
    EXPECT_EQ(s.status->bled, 1);

    At(w, 0, 59);
    Tick(w, 0);
    EXPECT_EQ(s.status->action, 0);
    EXPECT_TRUE(Tagged(w)) << "made once: a second tag would hand the legal flag back";
}

TEST(Tag, NobodyIsTaggedUnlessAnotherWrestlerTakesTheHand) {
    struct Case {
        int8_t tagged;
        int partnerMove;
    };
    // Slot 4 is empty; slot 0 is the tagger itself, playing a tag move of its own.
    const Case cases[] = {{2, 5}, {-1, 300}, {6, 300}, {100, 300}, {4, 300}, {0, 300}};
    ActionWorld w;
    TagTeam(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.tagged});
        StartTag(w, c.tagged, c.partnerMove);
        // Runs over the tag moment at 25 and on to 59, where the move ends.
        for (float t = 20; t < 60; ++t) {
            At(w, 0, t);
            Tick(w, 0);
        }
        EXPECT_FALSE(Tagged(w));
        EXPECT_EQ(w.Status(0).action, 0) << "the tag move still ends";
    }
}

TEST(MatchEnd, StartsByWhereTheWrestlerStood) {
    ActionWorld w;
    WrestlerSlot& s = w.Slot(0);
    struct Case {
        int32_t action;
        int32_t from;
        int base;
        uint32_t ringEdge;
    };
    // The earlier action reaches the handler as lastAction. Coming from 48 or 56 sets
    // ringEdgeStart and leaves the position alone; the others add the root offset of 2 to x.
    const Case cases[] = {{129, 0, 189, 0},
                          {130, 48, 217, 1},
                          {131, 56, 245, 1},
                          {132, 17, 261, 0},
                          {129, 255, 189, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " from " << c.from);
        Begin(w, 0, c.action, nullptr, c.from);
        s.position = {0, 12, 0};
        s.facing = 0;
        s.status->pose.rootX = 2;
        Tick(w, 0);
        EXPECT_EQ(s.status->action, c.action);
        EXPECT_EQ(s.status->hitFlags, static_cast<uint32_t>(c.base)) << "the pair base";
        EXPECT_EQ(s.status->move, w.Base(c.base));
        EXPECT_EQ(s.status->ringEdgeStart, c.ringEdge);
        EXPECT_EQ(s.position.x, c.ringEdge ? 0.0f : 2.0f) << "the root is committed in the ring";
        EXPECT_TRUE(s.status->flags & kMatchEndActionsStartedByHandler);
    }
}

TEST(MatchEnd, TheSecondPartFollowsTheFirstAndPlaysOn) {
    ActionWorld w;
    WrestlerStatus& status = w.Status(0);
    Begin(w, 0, 131, nullptr, 48);
    Tick(w, 0);
    At(w, 0, 10);
    // Wiped so that the bit found below must have been set by this tick and not by the first.
    status.flags = 0;
    Tick(w, 0);
    EXPECT_EQ(status.move, w.Base(241));
    EXPECT_TRUE(status.flags & kMatchEndActionsStartedByHandler)
        << "set every tick of the first part";

    // The kit's end-of-match motions last 20 ticks.
    At(w, 0, 19);
    Tick(w, 0);
    EXPECT_EQ(status.action, 131);
    // The second part is the record right after the pair base, 241 + 1.
    EXPECT_EQ(status.move, w.Base(242));
    EXPECT_EQ(status.pose.motionTime, 1);
    EXPECT_FALSE(status.flags & kMatchEndActionsStartedByHandler);

    // Well past the 20 ticks of the motion, yet the second part neither ends nor moves on to
    // another record.
    At(w, 0, 30);
    Tick(w, 0);
    EXPECT_EQ(status.action, 131);
    EXPECT_EQ(status.move, w.Base(242));
}

}  // namespace
}  // namespace bex::test
