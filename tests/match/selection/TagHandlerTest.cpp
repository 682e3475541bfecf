/*
 * Checks when TryTag lets a legal wrestler and his partner on the apron tag, and what it starts in
 * both of them. TagWorld sets up a pair for whom the tag works, and the tests then alter one
 * condition at a time. A tag that is taken writes to both slots, so tests look at slot 0 and slot
 * 2 whichever of them gave the command. A refused tag must leave their actions as they were.
 */
#include <gtest/gtest.h>

#include "match/MatchObjects.h"
#include "match/selection/EdgeWorld.h"

namespace bex::test {
namespace {

constexpr uint32_t kTagHandlerButton1 = 0x40;

// A tag match: slot 0 the legal man inside at the -z ropes, slot 2 his partner on the -z apron
// in their own corner (-31, -31), straight behind the ropes from him.
struct TagWorld : EdgeWorld {
    explicit TagWorld(
        const std::array<std::vector<datakit::FmhRecord>, 3>& tables = datakit::MatchMoveHeaders())
        : EdgeWorld(tables) {
        MatchRules& rules = Match().rules;
        rules.ruleWord |= RuleFlag::kPartnerMode;
        rules.team = {0, 1, 0, 1, 1, 1};
        // Just one of the two may be legal: slots 0 and 2 share team 0, and slot 0 alone carries
        // the flag.
        rules.participantFlags = {ParticipantFlag::kLegal, 0, 0, 0, 0, 0};
        Status(0).zone = 0x1 | 0x400;
        // Facing kPi looks towards -z, so the partner, 5 further out at the same x, is straight
        // ahead.
        Place(0, -27, -26, kPi);
        Status(2).action = Status(2).lastAction = 48;
        Status(2).apronSide = 2;
        Place(2, -27, -31);
    }
};

TEST(TagHandler, TheLegalManReachesHisPartnerOrThePartnerReachesHim) {
    for (int giver : {0, 2}) {
        SCOPED_TRACE(giver);
        TagWorld w;
        // Each man pushes towards the other: 2 is towards -z, from the ring to the apron, and 8 is
        // back towards +z.
        const uint8_t toward = giver == 0 ? 2 : 8;
        EXPECT_TRUE(TryTag(w.Slots(), giver, w.Command(kTagHandlerButton1, toward)));
        EXPECT_EQ(w.Status(0).action, 128);
        EXPECT_EQ(w.Status(0).move, w.Base(297));
        EXPECT_EQ(w.Status(0).subIndex, 2);
        EXPECT_EQ(w.Status(2).action, 248);
        EXPECT_EQ(w.Status(2).move, BaseMove(w.Slot(2), 300));
        EXPECT_EQ(w.Status(2).apronSide, 2);
    }
}

// Four headings a quarter turn apart fall on three records, so one side shares 297 with ahead and
// the other gets 299. The test accepts either side for either number, but not the same number for
// both.
TEST(TagHandler, TheReachFollowsWhereThePartnerStandsInThirdsOfATurn) {
    // The record number the legal man reaches with.
    auto reach = [](float facing) {
        TagWorld w;
        w.Slot(0).facing = facing;
        EXPECT_TRUE(TryTag(w.Slots(), 0, w.Command(kTagHandlerButton1, 2)));
        // Subtracting the start of the table turns the record pointer back into its number.
        return static_cast<int>(w.Status(0).move - w.Base(0));
    };
    EXPECT_EQ(reach(kPi), 297) << "ahead";
    EXPECT_EQ(reach(0.0f), 298) << "behind";
    const int left = reach(kPi / 2);
    const int right = reach(3 * kPi / 2);
    EXPECT_TRUE((left == 297 && right == 299) || (left == 299 && right == 297))
        << left << " " << right;
}

TEST(TagHandler, NeedsTwoTagPartnersMeetingAtTheRopesOfTheCorner) {
    struct Case {
        const char* what;
        void (*change)(TagWorld&);
        bool taken;
    };
    const Case cases[] = {
        {"6 apart along the ropes", [](TagWorld& w) { w.Place(0, -21, -26, kPi); }, true},
        {"walking", [](TagWorld& w) { w.Status(0).action = 17; }, true},
        {"partner walking on the apron", [](TagWorld& w) { w.Status(2).action = 50; }, true},
        {"6.5 apart along the ropes", [](TagWorld& w) { w.Place(0, -20.5f, -26, kPi); }, false},
        {"no tag rule", [](TagWorld&) { Match().rules.ruleWord &= ~RuleFlag::kPartnerMode; },
         false},
        {"both legal",
         [](TagWorld&) { Match().rules.participantFlags[2] = ParticipantFlag::kLegal; }, false},
        {"other teams", [](TagWorld&) { Match().rules.team[2] = 1; }, false},
        {"partner out of his corner",
         [](TagWorld& w) {
             // Both men move to x 0 and stay opposite each other, so being out of the corner is
             // the one thing that differs.
             w.Place(0, 0, -26, kPi);
             w.Place(2, 0, -31);
         },
         false},
        {"legal man running", [](TagWorld& w) { w.Status(0).action = 2; }, false},
        {"partner running on the apron", [](TagWorld& w) { w.Status(2).action = 51; }, false},
        {"legal man off the ropes", [](TagWorld& w) { w.Status(0).zone = 0x1; }, false},
        {"partner on another side", [](TagWorld& w) { w.Status(2).apronSide = 3; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TagWorld w;
        // Some cases change the match rules rather than the world. TagWorld's constructor sets
        // those rules again, so no change reaches the next case.
        c.change(w);
        // Read after the change, because a case may itself set another action, such as 2 for
        // running, which a refused tag must keep.
        const int32_t before = w.Status(0).action;
        EXPECT_EQ(TryTag(w.Slots(), 0, w.Command(kTagHandlerButton1, 2)), c.taken);
        EXPECT_EQ(w.Status(0).action, c.taken ? 128 : before);
    }
}

TEST(TagHandler, NeedsTheButtonAndThePushAtTheRopes) {
    struct Case {
        int giver;
        uint32_t held;
        uint8_t direction;
    };
    // The first and last cases hold a wrong button with the right push; the middle three hold the
    // right button but push away from the partner or, with 5, nowhere.
    const Case cases[] = {{0, 0x20, 2},
                          {0, kTagHandlerButton1, 8},
                          {0, kTagHandlerButton1, 5},
                          {2, kTagHandlerButton1, 2},
                          {2, 0x1, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.giver << " " << c.held << " " << int{c.direction});
        TagWorld w;
        EXPECT_FALSE(TryTag(w.Slots(), c.giver, w.Command(c.held, c.direction)));
        EXPECT_EQ(w.Status(0).action, 0);
        EXPECT_EQ(w.Status(2).action, 48);
    }
}

TEST(TagHandler, AMissingRecordIsNotTaken) {
    // Record 300 is the partner's half of the tag. Without it the legal man must not start his own
    // half either, so both records have to be found before any action changes.
    TagWorld w(TablesWithout(300));
    EXPECT_FALSE(TryTag(w.Slots(), 0, w.Command(kTagHandlerButton1, 2)));
    EXPECT_EQ(w.Status(0).action, 0);
    EXPECT_EQ(w.Status(2).action, 48);
}

}  // namespace
}  // namespace bex::test
