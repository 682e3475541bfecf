/*
 * Drives MatchRules::OnItemHit directly, with no referee frames in between, to pin down when a
 * blow with an item costs the attacker the match. ItemDqWorld plugs its own item hands into the
 * match, so a test chooses the marker OnItemHit reads from the item. The first test follows a
 * disqualification through result, flags, display and sounds. The second spoils one condition at a
 * time and expects a refusal without side effects, and the third adds elimination rules.
 */
#include <gtest/gtest.h>

#include <functional>

#include "match/rules/RefereeWorld.h"
#include "support/RecordingItems.h"

namespace bex::test {
namespace {

constexpr uint32_t kItemDq = RuleFlag::kItemDq | RuleFlag::kNoCountOut;

// Items whose header carries the rule marker the test sets.
class MarkedItems : public RecordingItemHands {
public:
    // The item pointer is ignored, so whichever item a test passes carries the same marker.
    uint8_t RuleMarker(const ItemInstance*) const override { return marker; }
    // Starts at 1, the value that disqualifies; the tests below show 0 and 2 both being refused.
    uint8_t marker = 1;
};

class ItemDqWorld : public RefereeWorld {
public:
    explicit ItemDqWorld(std::initializer_list<int> loaded = {0, 2})
        : RefereeWorld(kItemDq, loaded) {
        // Restart does not touch this pointer, so a test that clears it must set it again itself.
        Match().itemHands = &items;
    }
    // Runs before the members are destroyed, so the match does not keep a pointer to the dead
    // items.
    ~ItemDqWorld() { Match().itemHands = nullptr; }
    MatchObjects& Match() { return world.Game(); }

    MarkedItems items;
    StubItems stubs;
};

TEST(OnItemHit, AMarkedItemOnAnOpponentInTheRingDisqualifies) {
    ItemDqWorld w;
    EXPECT_TRUE(w.Rules().OnItemHit(0, 2, w.stubs.Item(0)));
    const MatchRules& r = w.Rules();
    EXPECT_EQ(r.decided, 1);
    EXPECT_EQ(r.resultKind, ResultKind::kDisqualification);
    EXPECT_EQ(r.winnerSlot, 2);
    EXPECT_EQ(r.participantFlags[2], ParticipantFlag::kWinner);
    EXPECT_EQ(r.participantFlags[0], ParticipantFlag::kFallLoser);
    EXPECT_EQ(r.eliminations[0], 0);
    EXPECT_EQ(r.dqDisplay.showing, 1);
    EXPECT_EQ(r.dqDisplay.slot, 0);
    EXPECT_EQ(r.dqDisplay.fade, 1.0f);
    EXPECT_EQ(w.TakePlayed(), (Played{{1, 60}, {252, 0}, {118, 15}}));

    // A delta this large lets two fade steps take the display from 1.0 to hidden.
    w.world.Game().frame.delta = 100.0f;
    w.Rules().FadeDqDisplay();
    w.Rules().FadeDqDisplay();
    EXPECT_EQ(r.dqDisplay.showing, 0);
}

TEST(OnItemHit, EveryFailedConditionAnswersFalse) {
    struct Case {
        const char* what;
        std::function<void(ItemDqWorld&)> spoil;
        int attacker = 0;
        int victim = 2;
        bool noItem = false;
    };
    // Each case breaks one condition of a setup that otherwise disqualifies. Slot 1 is empty
    // because the world loads 0 and 2; 6 and -1 lie outside the slots 0 to 5.
    const Case cases[] = {
        {"decided", [](ItemDqWorld& w) { w.Rules().decided = 1; }},
        {"no DQ rule", [](ItemDqWorld& w) { w.Rules().ruleWord = RuleFlag::kNoCountOut; }},
        {"attacker out", [](ItemDqWorld& w) { w.Rules().participantFlags[0] = 0x40; }},
        {"victim out", [](ItemDqWorld& w) { w.Rules().participantFlags[2] = 0x40; }},
        {"pin counting", [](ItemDqWorld& w) { w.Rules().pinState = 0x01; }},
        {"count-out counting", [](ItemDqWorld& w) { w.Rules().countOutState = 0x01; }},
        {"attacker a second", [](ItemDqWorld& w) { w.Rules().participantFlags[0] = 0x02; }},
        {"no item", [](ItemDqWorld&) {}, 0, 2, true},
        {"unmarked item", [](ItemDqWorld& w) { w.items.marker = 0; }},
        {"other marker", [](ItemDqWorld& w) { w.items.marker = 2; }},
        {"no item hands", [](ItemDqWorld& w) { w.Match().itemHands = nullptr; }},
        {"teammates", [](ItemDqWorld& w) { w.Rules().team[2] = w.Rules().team[0]; }},
        {"victim outside", [](ItemDqWorld& w) { w.Status(2).zone = 2; }},
        {"victim between", [](ItemDqWorld& w) { w.Status(2).zone = 3; }},
        {"attacker slot empty", [](ItemDqWorld&) {}, 1, 2},
        {"attacker past the slots", [](ItemDqWorld&) {}, 6, 2},
        {"victim below the slots", [](ItemDqWorld&) {}, 0, -1},
    };
    ItemDqWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Restart(kItemDq);
        // Restart resets the rules and the wrestlers but not the item hands or the marker, so what
        // an earlier case spoiled is put back here.
        w.Match().itemHands = &w.items;
        w.items.marker = 1;
        c.spoil(w);
        EXPECT_FALSE(
            w.Rules().OnItemHit(c.attacker, c.victim, c.noItem ? nullptr : w.stubs.Item(0)));
        EXPECT_EQ(w.Rules().dqDisplay.showing, 0);
        EXPECT_TRUE(w.TakePlayed().empty());
    }
}

TEST(OnItemHit, UnderEliminationTheAttackerIsOutAndOnlyTheLastDecides) {
    for (const bool threeLeft : {true, false}) {
        SCOPED_TRACE(threeLeft);
        // The world cannot be copied, and the match holds pointers into it; both branches build
        // the object directly in w.
        ItemDqWorld w = threeLeft ? ItemDqWorld{0, 2, 4} : ItemDqWorld{0, 2};
        w.Rules().ruleWord |= RuleFlag::kElimination;
        EXPECT_TRUE(w.Rules().OnItemHit(0, 2, w.stubs.Item(0)));
        const MatchRules& r = w.Rules();
        EXPECT_EQ(r.decided, threeLeft ? 0 : 1);
        // With three men, two remain and the match goes on, so the attacker is merely marked lost.
        // With two, his exit leaves slot 2 alone, which decides the match and makes him the fall's
        // loser.
        EXPECT_EQ(r.participantFlags[0], threeLeft
                                             ? ParticipantFlag::kOut | ParticipantFlag::kLost
                                             : ParticipantFlag::kOut | ParticipantFlag::kFallLoser);
        EXPECT_EQ(r.winnerSlot, threeLeft ? MatchRules::kNone : 2);
        EXPECT_EQ(r.eliminations[0], 0);
        EXPECT_EQ(r.dqDisplay.slot, 0);
    }
}

}  // namespace
}  // namespace bex::test
