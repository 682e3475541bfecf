/*
 * Checks the momentum both sides get from a move, the move log that makes repeats pay less, and
 * the stun a blow adds. GainMomentum weighs the gain by how hurt each side is, cuts the attacker's
 * by the earlier uses in the log, then logs the move with a score and weight taken from its rank.
 * AddStun fills a gauge that TakeStun empties once it is full, which is how an idle wrestler
 * becomes stunned. Tables that touch the log call Refresh for each row, since it frees the logs.
 */
#include <gtest/gtest.h>

#include "match/actions/OneTick.h"
#include "match/gauges/GaugeWorld.h"

namespace bex::test {
namespace {

TEST(GainMomentum, EachSideGainsByHowHurtBothAre) {
    struct Case {
        const char* what;
        DescB record;
        float attackerBody;
        float defenderBody;
        float attackerGain;
        float defenderGain;
    };
    // Rank F logs nothing, which keeps repeats out of this table. A Body of 0 is half hurt: a hurt
    // attacker's strike gains 500 x 1.05 x 1.2 = 630, where 1.2 is for being the more hurt side.
    // The defender gets a tenth, 50 when fresh and 500 x 1.1 x 0.1 x 1.1 = 60.5 when hurt.
    const Case cases[] = {
        {"strike, both fresh", GaugeWorld::Strike('F', 0, 500), 10000, 10000, 500, 50},
        {"strike, the attacker hurt", GaugeWorld::Strike('F', 0, 500), 0, 10000, 500 * 1.05f * 1.2f,
         50},
        {"strike, the defender hurt", GaugeWorld::Strike('F', 0, 500), 10000, 0, 500,
         500 * 1.1f * 0.1f * 1.1f},
        {"throw, both fresh", GaugeWorld::Throw('F', 0, 1000), 10000, 10000, 1000, 100},
        {"throw, the attacker hurt", GaugeWorld::Throw('F', 0, 1000), 0, 10000,
         1000 * 1.125f * 1.5f, 100},
        {"throw, the defender hurt", GaugeWorld::Throw('F', 0, 1000), 10000, 0, 1000,
         1000 * 1.25f * 0.1f * 1.25f},
    };
    GaugeWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Refresh();
        w.Status(GaugeWorld::kA).Body = c.attackerBody;
        w.Status(GaugeWorld::kD).Body = c.defenderBody;
        w.Slots().GainMomentum(GaugeWorld::kA, GaugeWorld::kD, &c.record);
        EXPECT_FLOAT_EQ(w.Status(GaugeWorld::kA).Momentum, 10000 + c.attackerGain);
        EXPECT_FLOAT_EQ(w.Status(GaugeWorld::kD).Momentum, 10000 + c.defenderGain);
    }
    w.Refresh();
    // A record of kind 0 must neither move momentum nor enter the log.
    DescB none = GaugeWorld::Strike('S', 0, 500);
    none.kind = 0;
    w.Slots().GainMomentum(GaugeWorld::kA, GaugeWorld::kD, &none);
    EXPECT_EQ(w.Status(GaugeWorld::kA).Momentum, 10000);
    EXPECT_EQ(w.Status(GaugeWorld::kD).Momentum, 10000);
    EXPECT_EQ(w.Rules().MoveLogCount(GaugeWorld::kA, "Hit"), 0);
}

TEST(GainMomentum, RepeatedMovesGainLessAndThenLose) {
    struct Case {
        const char* what;
        DescB record;
        uint8_t earlierUses;
        uint32_t flags;
        float start;
        float gain;
        bool logged;
        uint32_t flagsAfter;
    };
    const DescB strike = GaugeWorld::Strike('S', 0, 500);
    const DescB hard = GaugeWorld::Strike('S', 0, 20000);
    const DescB unlogged = GaugeWorld::Throw('S', 0, 500, 5);
    // The rows fit a factor of 1 - (uses / 32) squared, halved once it is negative. 16 uses give
    // 0.75 x 500 = 375, and 40 give -0.5625 x 500 / 2 = -140.625. Uses count up to 64, where the
    // result is -3 x 500 / 2 = -750. For the hard strike -5625 is cut to -3000, and then to -1000
    // when only 1000 is there to lose.
    const Case cases[] = {
        {"new", strike, 0, 0, 10000, 500, true, 0},
        {"16 uses", strike, 16, 0, 10000, 375, true, 0},
        {"32 uses", strike, 32, 0, 10000, 0, true, 0},
        {"40 uses", strike, 40, 0, 10000, -140.625f, true, 0},
        {"counted up to 64", strike, 200, 0, 10000, -750, true, 0},
        {"a loss of at most 3000", hard, 40, 0, 10000, -3000, true, 0},
        {"never below 0", hard, 40, 0, 1000, -1000, true, 0},
        {"state flag 0x4000 skips it once", strike, 40, 0x4000, 10000, 500, false, 0},
        {"a throw of class 5 is never penalised", unlogged, 40, 0x4000, 10000, 500, false, 0x4000},
    };
    GaugeWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.Refresh();
        WrestlerStatus& a = w.Status(GaugeWorld::kA);
        a.Momentum = c.start;
        a.flags2 = c.flags;
        MatchRules& rules = w.Rules();
        // A new move starts with no log entry at all, so GainMomentum has to create it.
        if (c.earlierUses)
            rules.moveLogs[GaugeWorld::kA].push_back({c.record.name, c.earlierUses, 1});
        w.Slots().GainMomentum(GaugeWorld::kA, GaugeWorld::kD, &c.record);
        EXPECT_FLOAT_EQ(a.Momentum, c.start + c.gain);
        // The skip flag is used up by the move it spares, but a class 5 throw has no penalty to
        // skip and leaves it set.
        EXPECT_EQ(a.flags2, c.flagsAfter);
        // A rank-S strike logs 24, and every log then wears by 24 / 8.
        EXPECT_EQ(rules.MoveLogCount(GaugeWorld::kA, c.record.name),
                  c.logged ? c.earlierUses + 21 : c.earlierUses);
    }
}

TEST(GainMomentum, LogsScoreAndWeightByRank) {
    struct Case {
        DescB record;
        int count;
        int weight;
    };
    // For a rank A strike the class changes only the weight: 8 for class 2, 4 for class 1 and 6
    // for class 0. A rank A throw weighs 10 with or without class 2.
    auto strikeOfClass = [](char rank, uint8_t classByte) {
        DescB r = GaugeWorld::Strike(rank);
        r.classByte = classByte;
        return r;
    };
    // Each count is the score less the wear of score / 8 that logging it causes.
    const Case cases[] = {
        {GaugeWorld::Strike('S'), 21, 8},
        {GaugeWorld::Strike('A'), 18, 6},
        {GaugeWorld::Strike('B'), 16, 4},
        {GaugeWorld::Strike('C'), 14, 4},
        {GaugeWorld::Strike('D'), 13, 4},
        {GaugeWorld::Strike('E'), 11, 4},
        {GaugeWorld::Strike('F'), 0, 0},
        {GaugeWorld::Throw('S'), 28, 14},
        {GaugeWorld::Throw('A'), 27, 10},
        {GaugeWorld::Throw('B'), 25, 8},
        {GaugeWorld::Throw('C'), 23, 8},
        {GaugeWorld::Throw('D'), 22, 6},
        {GaugeWorld::Throw('E'), 21, 6},
        {GaugeWorld::Throw('F'), 0, 0},
        {strikeOfClass('A', 2), 18, 8},
        {strikeOfClass('A', 1), 18, 4},
        {GaugeWorld::Throw('A', 0, 0, 2), 27, 10},
    };
    GaugeWorld w;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int{c.record.kind} << " rank "
                                        << c.record.rank << " class " << int{c.record.classByte});
        w.Refresh();
        w.Slots().GainMomentum(GaugeWorld::kA, GaugeWorld::kD, &c.record);
        EXPECT_EQ(w.Rules().MoveLogCount(GaugeWorld::kA, c.record.name), c.count);
        EXPECT_EQ(w.Rules().MoveLogWeight(GaugeWorld::kA), c.weight);
    }
    // Another letter logs the repeat count as its score and its momentum's low byte as weight.
    w.Refresh();
    DescB odd = GaugeWorld::Strike('X', 0, 0x1203);
    // The 16 earlier uses serve as the score, which wears by 16 / 8 = 2, so the count ends at 30.
    // The new weight, 0x03, takes the place of the old 1 and is not added to it.
    w.Rules().moveLogs[GaugeWorld::kA].push_back({odd.name, 16, 1});
    w.Slots().GainMomentum(GaugeWorld::kA, GaugeWorld::kD, &odd);
    EXPECT_EQ(w.Rules().MoveLogCount(GaugeWorld::kA, odd.name), 16 + 16 - 2);
    EXPECT_EQ(w.Rules().MoveLogWeight(GaugeWorld::kA), 3);
}

TEST(AddStun, ByRankOfStrikesAndThrows) {
    struct Case {
        uint8_t kind;
        char rank;
        float stun;
    };
    // Each rank below S keeps 0.8 of the stun of the one above for strikes and 0.9 for throws, so
    // rank B gives 3200 and 4050. Unknown letters and kind 0 add nothing.
    const Case cases[] = {
        {1, 'S', 5000},     {1, 'A', 4000},    {1, 'B', 3200},     {1, 'C', 2560},
        {1, 'D', 2048},     {1, 'E', 1638.4f}, {1, 'F', 1310.72f}, {2, 'S', 5000},
        {2, 'A', 4500},     {2, 'B', 4050},    {2, 'C', 3645},     {2, 'D', 3280.5f},
        {2, 'E', 2952.45f}, {2, 'F', 2657.2f}, {1, 'X', 0},        {0, 'S', 0},
    };
    GaugeWorld w;
    WrestlerStatus& d = w.Status(GaugeWorld::kD);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.kind} << c.rank);
        DescB record = GaugeWorld::Strike(c.rank);
        record.kind = c.kind;
        d.Stun = 0;
        d.flags = 0;
        w.Slots().AddStun(GaugeWorld::kD, &record, nullptr);
        EXPECT_FLOAT_EQ(d.Stun, c.stun);
        // With this flag set, AddStun empties the gauge the first call filled and adds nothing.
        d.flags = 0x40000;
        w.Slots().AddStun(GaugeWorld::kD, &record, nullptr);
        EXPECT_EQ(d.Stun, 0);
    }
}

TEST(AddStun, AFullStunSendsTheNextIdlePassToStunned) {
    GaugeWorld w;
    WrestlerStatus& d = w.Status(GaugeWorld::kD);
    d.Stun = 9000;
    const DescB strike = GaugeWorld::Strike('A');
    w.Slots().AddStun(GaugeWorld::kD, &strike, nullptr);
    EXPECT_EQ(d.Stun, 13000);

    // An action of 0 with a last action of 255 is also the state ResolveHit leaves on a wrestler
    // it releases from a pair.
    d.action = 0;
    d.lastAction = 255;
    d.flags = 0x40000;
    // The 13000 is past the full mark of 10000, so the idle pass moves to action 12 and the whole
    // gauge is spent, with no 3000 left over.
    OneTick(w, GaugeWorld::kD);
    EXPECT_EQ(d.action, 12);
    EXPECT_EQ(d.Stun, 0);
}

TEST(TakeStun, TakesAFullStunOnly) {
    GaugeWorld w;
    WrestlerStatus& d = w.Status(GaugeWorld::kD);
    // One below the threshold: a refusal must leave the gauge as it was, so that it can go on
    // filling.
    d.Stun = 9999;
    EXPECT_FALSE(w.Slots().TakeStun(GaugeWorld::kD));
    EXPECT_EQ(d.Stun, 9999);
    d.Stun = 10000;
    EXPECT_TRUE(w.Slots().TakeStun(GaugeWorld::kD));
    EXPECT_EQ(d.Stun, 0);
}

}  // namespace
}  // namespace bex::test
