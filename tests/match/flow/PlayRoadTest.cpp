// Two-wrestler matches played as a player or the computer plays them, each to its decision: a
// keyboard player against an idle computer, a computer climbing back into the ring, and a
// computer that wears its opponent down in a hold. (Whether a keyboard player can beat the
// computer at all is a check of the sample's balance: tests/match/sample/SampleBalanceTest.cpp.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "MatchFixtures.h"
#include "MatchSetUps.h"
#include "engine/motion/MotionHeaders.h"
#include "match/flow/HitTally.h"
#include "match/flow/KeyboardHands.h"
#include "modes/loader/MatchLoader.h"
#include "shell/input/KeyNames.h"
#include "shell/loop/GameRoot.h"
#include "shell/save/SystemSaveImage.h"
#include "support/DebugCapture.h"
#include "support/MatchDriver.h"

namespace bex::test {
namespace {

// Falls in the ring, ten minutes, count-out at 600, pinfalls.
constexpr uint32_t kPlayRules =
    RuleFlag::kFallsInRing | RuleFlag::kTimeLimit10 | RuleFlag::kCountOut600 | RuleFlag::kPinfalls;

bool Playing(const WrestlerSlot& s, const char* name) {
    return s.status->move && s.status->move->name == name;
}

// A player on the keyboard (pad 1) in slot 0 against the computer in slot 2, which stands idle.
struct KeyboardMatch {
    KeyboardMatch() {
        driver.setUp = DriverSetUp(datakit::CountOutScenario());
        driver.setUp.ruleWord = kPlayRules;
        driver.setUp.slots[kPlayer].controller = 1;
        driver.Game().random.Reset();
        driver.Start();
    }

    // One frame of the player: walk up to the computer, then tap `key` every eighth frame
    // with no arrow held (a one-frame press, as a finger taps it).
    void Play(uint8_t key) {
        const WrestlerSlot& me = driver.Slot(kPlayer);
        const WrestlerSlot& him = driver.Slot(kCpu);
        std::vector<uint8_t> keys;
        if (FloorDistance(me, him) > kReach) {
            keys = ArrowsToward(me.bodyPoint, him.bodyPoint);
        } else if (++taps % kTapEvery == 0) {
            keys = {key};
        }
        driver.Input().HoldKeys(keys);
        driver.Frame();
    }

    static constexpr float kReach = 6.0f;
    static constexpr int kTapEvery = 8;
    MatchDriver driver;
    HitTally hits{driver.Game()};
    int taps = 0;
};

// The strike key (D, 0x80) tapped with no arrow is the neutral strike: the player floors the
// idle computer with it, grapples him on the ground (A) and pins him before the time is up. The
// decision's log line counts the player's moves and the computer's damage as they happened.
TEST(PlayRoad, AKeyboardPlayerStrikesAnIdleComputerDownAndWins) {
    DebugCapture debug;
    KeyboardMatch m;
    MatchDriver& driver = m.driver;
    int strikes = 0;
    bool striking = false;
    bool grappled = false;
    float lowestBody = 10000.0f;
    for (int f = 0; f < kMatchFrames && !driver.Rules().decided; ++f) {
        const WrestlerSlot& him = driver.Slot(kCpu);
        m.Play(Lying(him) ? Key::kA : Key::kD);
        const bool now = Playing(driver.Slot(kPlayer), "NAtk_N");
        strikes += now && !striking ? 1 : 0;
        striking = now;
        grappled = grappled || driver.Slot(kPlayer).status->action == 40;
        lowestBody = std::min(lowestBody, him.status->Body);
    }
    EXPECT_GT(strikes, 0) << "the strike key started no strike";
    EXPECT_GT(m.hits.landed[kPlayer][kCpu], 0);
    EXPECT_LT(lowestBody, 10000.0f);
    EXPECT_TRUE(grappled) << "no grapple on the floored computer";

    const MatchRules& rules = driver.Rules();
    ASSERT_TRUE(rules.decided) << "undecided after " << driver.ticks << " ticks";
    EXPECT_TRUE(rules.resultKind == ResultKind::kPinfall ||
                rules.resultKind == ResultKind::kCountOut)
        << int(rules.resultKind);
    EXPECT_EQ(rules.winnerSlot, kPlayer);
    EXPECT_LT(rules.clockAtDecision, 36000.0f);
    // Every strike started from the move table (the grapple on the floor is the selector's own);
    // the idle computer started nothing and landed nothing. Its damage is at least the Body it lost
    // at its lowest.
    EXPECT_GE(rules.movesStarted[kPlayer], static_cast<uint32_t>(strikes));
    EXPECT_EQ(rules.movesStarted[kCpu], 0u);
    EXPECT_GE(rules.damageTaken[kCpu], 10000.0f - lowestBody);
    EXPECT_EQ(rules.damageTaken[kPlayer], 0.0f);
    const uint32_t playerMoves = rules.movesStarted[kPlayer];
    driver.Input().HoldKeys({});
    EXPECT_TRUE(driver.RunUntilState(RootState::kMenu, 3000));
    std::vector<std::string> decisions;
    for (const std::string& line : debug.lines)
        if (line.starts_with("Match decided by ")) decisions.push_back(line);
    ASSERT_EQ(decisions.size(), 1u);
    const std::string player =
        "(pad 1) won, took 0 damage, started " + std::to_string(playerMoves) + " moves";
    EXPECT_NE(decisions[0].find(player), std::string::npos) << decisions[0];
    EXPECT_NE(decisions[0].find("(CPU) lost, took "), std::string::npos) << decisions[0];
}

// The grapple key (S, 0x20) tapped next to the standing computer starts the standing grapple.
TEST(PlayRoad, AKeyboardPlayerTappingGrappleStartsAGrapple) {
    KeyboardMatch m;
    MatchDriver& driver = m.driver;
    bool grapple = false;
    for (int f = 0; f < 3000 && !grapple; ++f) {
        m.Play(Key::kS);
        grapple = Playing(driver.Slot(kPlayer), "NGrp");
    }
    EXPECT_TRUE(grapple);
}

// B, on the given script, is put on the floor outside the ring as the bell goes; it walks to
// the ring, goes back in over the ropes and fights A there, so no count-out ends the match.
void ExpectClimbsBackIn(MatchDriver& driver, const char* script) {
    driver.setUp.slots[kCpu].script = script;
    driver.SetRecording(false);
    driver.Game().random.Reset();
    driver.Start();
    ASSERT_TRUE(driver.RunUntilState(RootState::kPlayHall, 20));
    driver.Slots().PlaceWrestler(kCpu, 0, 0, 50);
    int inRingTick = -1;
    const bool decided = driver.RunUntil(
        [&] {
            if (inRingTick < 0 && driver.Game().navGraph.ZoneOf(kCpu) == 0)
                inRingTick = driver.ticks;
            return driver.Rules().decided != 0;
        },
        7200);
    EXPECT_GE(inRingTick, 0) << "B never got back into the ring";
    const MatchRules& rules = driver.Rules();
    if (decided) {
        EXPECT_NE(rules.resultKind, ResultKind::kCountOut);
    }
}

TEST(PlayRoad, AComputerOnTheFloorClimbsBackInBeforeTheCountOut) {
    {
        SCOPED_TRACE("the kit's match fixtures");
        MatchDriver driver;
        driver.setUp = DriverSetUp(datakit::CountOutScenario());
        ExpectClimbsBackIn(driver, "Attack.fpu");
    }
    for (const char* script : {"Attack.fpu", "Brawl.fpu"}) {
        SCOPED_TRACE(std::string("the sample install on ") + script);
        MatchDriver driver(MatchWorld::SampleInstall{}, datakit::SampleScenario());
        ExpectClimbsBackIn(driver, script);
    }
}

// A player on the keyboard walks out of the ring through the ropes and waits on the floor. The
// computer, on the sample's brawl script, routes after him over the ropes: it runs at them and
// its running rope move carries it out, where it reaches him and fights on. (Without a way over,
// it ran into the ropes for as long as he stayed outside, and the match stood still.)
TEST(PlayRoad, AComputerFollowsAKeyboardPlayerOutOfTheRingOverTheRopes) {
    MatchDriver driver(MatchWorld::SampleInstall{}, datakit::SampleScenario());
    driver.setUp.ruleWord = RuleFlag::kFallsInRing | RuleFlag::kNoTimeLimit |
                            RuleFlag::kNoCountOut | RuleFlag::kPinfalls;
    driver.setUp.slots[kPlayer].controller = 1;
    driver.setUp.slots[kCpu].script = "Brawl.fpu";
    driver.SetRecording(false);
    HitTally hits(driver.Game());
    driver.Game().random.Reset();
    driver.Start();
    ASSERT_TRUE(driver.RunUntilState(RootState::kPlayHall, 20));
    const NavGraph& nav = driver.Game().navGraph;
    auto onTheFloor = [&](int slot) {
        const int16_t zone = nav.ZoneOf(slot);
        return zone >= 5 && zone <= 13;
    };
    // Out to the floor on the -x side, with the arrow held as a player holds it.
    driver.Input().HoldKeys({Key::kLeft});
    ASSERT_TRUE(driver.RunUntil([&] { return nav.ZoneOf(kPlayer) == 12; }, 400));
    driver.RunFrames(30);
    driver.Input().HoldKeys({});
    ASSERT_TRUE(onTheFloor(kPlayer));

    bool cpuOut = false;
    const int landedBefore = hits.landed[kCpu][kPlayer];
    driver.RunUntil(
        [&] {
            cpuOut = cpuOut || onTheFloor(kCpu);
            return cpuOut && hits.landed[kCpu][kPlayer] > landedBefore;
        },
        1500);
    EXPECT_TRUE(cpuOut) << "the computer never left the ring; it stands at "
                        << driver.Slot(kCpu).bodyPoint.x << ", " << driver.Slot(kCpu).bodyPoint.z;
    EXPECT_GT(hits.landed[kCpu][kPlayer], landedBefore) << "no blow on the player outside";
    EXPECT_FALSE(driver.Rules().decided);
}

// In a tag match each side's waiting partner stands on his own apron, on the rope line, for as
// long as he waits there.
TEST(PlayRoad, TagPartnersWaitOnTheirApronsOnBothSides) {
    datakit::MatchSetUp kit;
    kit.ruleWord = RuleFlag::kFallsInRing | RuleFlag::kTimeLimit10 | RuleFlag::kNoCountOut |
                   RuleFlag::kPinfalls | RuleFlag::kPartnerMode;
    kit.entrants = {
        datakit::SyntheticEntrant(0, 0, {-20, 12, -25}, 2, "A", "Idle.fpu"),
        datakit::SyntheticEntrant(1, 0, {-33, 12, -22}, 2, "C", "Idle.fpu"),
        datakit::SyntheticEntrant(2, 1, {20, 12, 25}, 0, "B", "Idle.fpu"),
        datakit::SyntheticEntrant(3, 1, {33, 12, 22}, 0, "D", "Idle.fpu"),
    };
    for (datakit::MatchEntrant& e : kit.entrants)
        e.participantFlags = e.slot == 0 || e.slot == 2 ? ParticipantFlag::kLegal : 0;
    MatchDriver driver(kit);
    driver.Game().random.Reset();
    driver.Start();
    ASSERT_TRUE(driver.RunUntilState(RootState::kPlayHall, 20));
    float nearest[2] = {100.0f, 100.0f};
    int onApron[2] = {0, 0};
    driver.RunUntil(
        [&] {
            for (int k : {0, 1}) {
                const WrestlerSlot& s = driver.Slot(k == 0 ? 1 : 3);
                const int32_t a = s.status->action;
                if (a < 48 || a > 51) continue;
                ++onApron[k];
                nearest[k] = std::min(nearest[k], std::fabs(s.position.x));
            }
            return false;
        },
        600);
    for (int k : {0, 1}) {
        SCOPED_TRACE(k == 0 ? "team 0" : "team 1");
        EXPECT_GT(onApron[k], 0);
        EXPECT_GE(nearest[k], 30.9f);
    }
}

// A script that floors its opponent with strikes and then holds him on the ground (0x21 on a
// lying partner), in a match decided only by submission.
datakit::FpuScript HoldScript() {
    datakit::FpuScript script = datakit::AttackScript();
    script.At(2, 1) = {33, 4, 5, 0, 4, 0};  // 0x21, five calls
    return script;
}

// The kit's motion headers with the moves on a lying opponent that 0x21 starts (face up and
// face down) turned into holds that hit every time round: each hit adds hold damage, and the
// hold goes on until the victim gives up or escapes.
std::vector<datakit::ArchiveFile> HoldingFiles() {
    auto tables = datakit::MatchMoveHeaders();
    // A floored wrestler lies low, under the holder's body point, for as long as he stays down
    // (the kit's down records play 400 frames).
    constexpr int kDownRecords[] = {102, 103, 119, 120};
    constexpr uint16_t kDownFrames = 400;
    for (int n : kDownRecords)
        tables[0].at(n).motionName = "Lie";
    // The second table's strikes of those names step aside for the holds.
    for (const char* name : {"DFURaise_A", "DBURaise_A"})
        datakit::MatchMoveRecord(tables, name).name = std::string(name) + "_Unused";
    // Each hold: its front pair, and its back pair 22 records on.
    constexpr size_t kBackHalf = 22;
    constexpr uint16_t kHitTime = 5;
    constexpr uint8_t kHoldClass = 6;
    const struct {
        const char* name;
        size_t first;
    } holds[] = {{"DFURaise_A", 442}, {"DBURaise_A", 444}};
    for (const auto& hold : holds) {
        for (size_t first : {hold.first, hold.first + kBackHalf}) {
            for (size_t n : {first, first + 1}) {
                datakit::FmhRecord& r = tables[2].at(n);
                r.kind = 2;
                r.classByte = kHoldClass;
                r.rank = 'A';
                r.values[0] = kHitTime;
                r.values[3] = datakit::kMatchThrowDamage;
                r.values[5] = datakit::kMatchNever;
                // Played whole: no command cuts the hold short.
                r.times4[1] = datakit::kMatchNever;
            }
            datakit::FmhRecord& attacker = tables[2].at(first);
            if (first == hold.first) attacker.name = hold.name;
            attacker.next = attacker.name;
        }
    }
    return {datakit::MatchMoveHeaderFile(tables),
            {"QUIBFILES\\Fmo\\Test\\Lie.fmo",
             datakit::FmoBytes(datakit::MatchLyingMotion(kDownFrames))},
            {"QUIBFILES\\Fpu\\Hold.fpu", datakit::FpuBytes(HoldScript())}};
}

TEST(PlayRoad, AComputerThatHoldsWinsBySubmission) {
    MatchDriver driver(HoldingFiles());
    driver.setUp = DriverSetUp(datakit::CountOutScenario());
    driver.setUp.ruleWord = RuleFlag::kFallsInRing | RuleFlag::kNoTimeLimit |
                            RuleFlag::kNoCountOut | RuleFlag::kSubmissions;
    driver.setUp.slots[kPlayer].script = "Hold.fpu";
    driver.Game().random.Reset();
    driver.Start();
    bool held = false;
    const bool decided = driver.RunUntil(
        [&] {
            held =
                held || (driver.Slot(kPlayer).status && driver.Slot(kPlayer).status->action == 26 &&
                         driver.Slot(kCpu).status->action == 27);
            return driver.Rules().decided != 0;
        },
        12000);
    EXPECT_TRUE(held) << "the script never held its opponent";
    ASSERT_TRUE(decided) << "undecided after " << driver.ticks << " ticks";
    const MatchRules& rules = driver.Rules();
    EXPECT_EQ(rules.resultKind, ResultKind::kSubmission);
    EXPECT_EQ(rules.winnerSlot, kPlayer);
}

}  // namespace
}  // namespace bex::test
