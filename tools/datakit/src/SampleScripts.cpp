#include "SampleScripts.h"

#include <algorithm>
#include <array>
#include <string>

#include "ItemFileWriters.h"
#include "MatchFixtures.h"
#include "match/scripts/ScriptOpcodeNumbers.h"

namespace datakit {

namespace ScriptOp = bex::ScriptOp;

namespace {

// The ring's node of the navigation graph and its extent on either axis.
constexpr int32_t kRingNode = 0;
constexpr int32_t kRingEdge = 30;
// The run-in walk's first column of the attack pattern.
constexpr int kAttackColumn = 3;
// A first parameter of the attack choice that draws the strike from the personality.
constexpr int32_t kDrawFromPersonality = 9;
constexpr uint8_t kSampleMashChance = 110;
// Only an opponent with less Body than this is pinned (the gauge runs from -10000 to 10000). A
// fresher one kicks out only by pressing on about every other frame, which the computer does and
// a player's fingers do not: pinned whenever down, a player lost nearly every match.
constexpr int32_t kPinBelowBody = -3000;
// One chance in this many a tick that a wrestler steps in to break up another's pin.
constexpr int32_t kBreakUpOdds = 150;
// A legal man with less Body than this goes to his corner to tag out.
constexpr int32_t kTagBelowBody = 2000;
// One chance in this many a tick, standing over a floored opponent, of a hold where pinfalls
// count too.
constexpr int32_t kHoldOdds = 60;
// Where submissions count, a standing opponent worn below this is grappled for a hold; where
// pinfalls count too, only one tick in kStandingHoldOdds, so that most such matches still end in
// a fall.
constexpr int32_t kHoldBelowBody = 0;
constexpr int32_t kStandingHoldOdds = 600;
// Seconds before a count-out is reached at which a wrestler outside goes back in.
constexpr int32_t kBackInSeconds = 2;
// Within this of the centre on both axes a wrestler is in the ring (the ropes stand at 30).
constexpr int32_t kRingInside = 28;
// Within this of the centre on both axes a wrestler waits in the middle of the ring.
constexpr int32_t kMiddle = 6;
// The floor beside the ring that a wrestler goes out to.
constexpr int32_t kFloorNode = 6;
// Where the sample's layouts leave the chair on the floor, and how near a wrestler who finds
// nothing there gives up looking.
constexpr int32_t kItemX = kSampleChairX;
constexpr int32_t kItemZ = kSampleChairZ;
constexpr int32_t kItemSpotReach = 4;
// One chance in this many a tick, where falls count anywhere or only a disqualification decides,
// of going for an item.
constexpr int32_t kItemOdds = 900;
// The variable that keeps a wrestler on his way to an item from tick to tick.
constexpr int32_t kFetchingVariable = 0;

}  // namespace

FpuScript SampleMoveHomeScript() {
    FpuScript script = FpuScript::Grid(2, 1);
    script.personality.fill(1);
    // Keypad steps: 6 right, 4 left, 5 stay.
    // on the way home, walking: stay on this cell
    script.At(0, 0) = {ScriptOp::kGoHome, 5, 6, 0, 0, 0};
    script.At(1, 0) = {ScriptOp::kWait, 4, 5, 1, 0, 0};  // home: wait a tick, then look again
    return script;
}

FpuScript SampleRunInScript() {
    const FpuScript attack = AttackScript();
    FpuScript script = FpuScript::Grid(kAttackColumn + attack.width, attack.height);
    script.personality = attack.personality;
    // Keypad steps: 6 right, 4 left, 8 up (off the grid, so back to (0, 0)).
    // route to the ring, walking
    script.At(0, 0) = {ScriptOp::kRouteToNode, 6, 5, kRingNode, 0, 0};
    // x outside the ring: route on
    script.At(1, 0) = {ScriptOp::kOutsideX, 4, 6, -kRingEdge, kRingEdge, 0};
    // z outside the ring: route on
    script.At(2, 0) = {ScriptOp::kOutsideZ, 8, 6, -kRingEdge, kRingEdge, 0};
    // The pattern moves right by three columns; its jumps to (0, 0) now land on the route, which
    // looks at the ring first.
    for (int y = 0; y < attack.height; ++y) {
        for (int x = 0; x < attack.width; ++x)
            script.At(kAttackColumn + x, y) =
                attack.cells.at(static_cast<size_t>(x + attack.width * y));
    }
    return script;
}

FpuScript SampleBrawlScript() {
    FpuScript script = FpuScript::Grid(17, 14);
    script.personality.fill(1);
    // Chance in 255 a tick of a button press (the difficulty adds to it): enough to kick out of
    // a pin while fresh, not once worn down, so a player who wears the computer down can pin it.
    script.press = kSampleMashChance;
    // Attack weights of the neutral, up, down, left and right strikes, and the special.
    constexpr std::array<uint8_t, 6> kAttackWeights = {4, 2, 2, 1, 1, 0};
    std::copy(kAttackWeights.begin(), kAttackWeights.end(), script.personality.begin());
    // Keypad steps: 6 right, 4 left, 2 down, 8 up, 1 down-left, 3 down-right, 9 up-right, 5 stay.
    // Every cell that spends the tick is followed by a jump back to (0, 0), so that the next
    // tick looks at the match afresh.
    auto jump = [&](int x, int y, int toX, int toY) {
        script.At(x, y) = {ScriptOp::kJump, 5, 5, toX, toY, 0};
    };
    constexpr int32_t kAny = 20;

    // Who this wrestler is: a non-competitor or an eliminated one stays at his home spot, a
    // waiting tag partner in his corner on the apron; a worn legal man goes to tag out.
    script.At(0, 0) = {ScriptOp::kNotNonCompetitor, 6, 2, 0, 0, 0};       // a non-competitor: home
    script.At(1, 0) = {ScriptOp::kNotOutsideParticipant, 6, 1, 0, 0, 0};  // eliminated: home
    script.At(2, 0) = {ScriptOp::kNotLegal, 2, 6, 0, 0, 0};  // not the legal man of a tag team
    script.At(3, 0) = {ScriptOp::kBodyBelow, 2, 6, kTagBelowBody, 0, 0};  // worn down: tag out
    jump(4, 0, 3, 9);                                                     // items first
    script.At(5, 0) = {ScriptOp::kTargetLegal, 6, 6, 0, 0, 0};  // the first opponent still in play
    // the partner faces someone else: in a pin?
    script.At(6, 0) = {ScriptOp::kPartnerTargetsAnother, 2, 6, 0, 0, 0};
    // Locked up with the partner: the buttons, for the hold; else go to the partner's body
    // point, walking.
    jump(7, 0, 12, 0);
    script.At(12, 0) = {ScriptOp::kNotLockUpOnce, 2, 6, 0, 0, 0};
    script.At(12, 1) = {ScriptOp::kNotLockUpRepeating, 2, 9, 0, 0, 0};
    script.At(12, 2) = {ScriptOp::kGoToPartner, 2, 5, 0, 0, 0};
    jump(12, 3, 8, 0);
    script.At(13, 0) = {ScriptOp::kLockUpChoice, 2, 5, 10, 2, 0};
    jump(13, 1, 0, 0);
    // farther than 8: back to the start
    script.At(8, 0) = {ScriptOp::kPartnerFarOrBehind, 2, 6, 8, 180, 0};
    // the partner is up: strike, else on the floor
    script.At(9, 0) = {ScriptOp::kPartnerMoveTypeNot4, 6, 2, 0, 0, 0};
    // Where submissions count, a grapple now and then: a lock-up, then the hold.
    script.At(10, 0) = {ScriptOp::kNoSubmissions, 6, 2, 0, 0, 0};
    script.At(11, 0) = {ScriptOp::kAttackChoice, 2, 5, kDrawFromPersonality, 2, 0};  // three calls
    jump(11, 1, 0, 0);
    script.At(10, 1) = {ScriptOp::kPartnerBodyBelow, 2, 9, kHoldBelowBody, 0, 0};
    // With pinfalls too, a grapple one tick in kStandingHoldOdds; without, always.
    script.At(10, 2) = {ScriptOp::kNoPinfalls, 2, 3, 0, 0, 0};
    script.At(10, 3) = {ScriptOp::kGrappleChoice, 2, 5, 1, 4, 0};  // 0x20, five calls
    jump(10, 4, 0, 0);
    script.At(11, 3) = {ScriptOp::kChance, 4, 8, kStandingHoldOdds - 1, kStandingHoldOdds, 0};
    jump(11, 2, 11, 0);

    script.At(0, 1) = {ScriptOp::kGoHome, 5, 2, 0, 0, 0};  // on the way home: stay on this cell
    script.At(0, 2) = {ScriptOp::kWait, 8, 8, 1, 0, 0};    // home: wait a tick, then look again
    // the waiting partner: in the corner, hand out
    script.At(2, 1) = {ScriptOp::kCoordinateTag, 8, 8, 0, 0, 0};
    // a tag team whose window is closed
    script.At(3, 1) = {ScriptOp::kTagWindowClosed, 2, 9, 0, 0, 0};
    script.At(3, 2) = {ScriptOp::kCoordinateTag, 8, 2, 0, 0, 0};  // to the corner, and the tag
    jump(3, 3, 4, 0);
    // Neither pinfalls nor submissions, but count-outs: the fight goes outside.
    script.At(4, 1) = {ScriptOp::kNoSubmissions, 2, 9, 0, 0, 0};
    script.At(4, 2) = {ScriptOp::kCountOuts, 2, 6, 0, 0, 0};
    jump(4, 3, 0, 4);
    jump(5, 2, 5, 0);
    // A pin being made: the partner pins someone or is pinned.
    // the partner pins someone: hold back
    script.At(6, 1) = {ScriptOp::kPartnerNotPinning, 6, 2, 0, 0, 0};
    // the partner is pinned: hold back
    script.At(7, 1) = {ScriptOp::kPartnerNotPinned, 8, 1, 0, 0, 0};
    // A third wrestler breaks up a pin only after a while: a chance a tick to step in, and
    // meanwhile a walk up to the pair.
    script.At(6, 2) = {ScriptOp::kChance, 6, 2, kBreakUpOdds - 1, kBreakUpOdds, 0};
    jump(7, 2, 7, 0);  // step in: to the partner and strike
    script.At(6, 3) = {ScriptOp::kGoToPartner, 6, 5, 0, 0, 0};  // walk up, one tick
    jump(7, 3, 0, 0);
    jump(8, 1, 0, 0);
    jump(9, 1, 0, 7);

    // Count-outs only. Late in a count, back into the ring; outside, fight on until the partner is
    // down, then back in; in the ring with no count running, out over the ropes; in the ring
    // while the count runs, wait there.
    script.At(0, 4) = {ScriptOp::kCountOutNotClose, 6, 2, kBackInSeconds, 0, 0};
    // x outside the ring: fight
    script.At(1, 4) = {ScriptOp::kOutsideX, 2, 6, -kRingInside, kRingInside, 0};
    // z outside the ring: fight
    script.At(2, 4) = {ScriptOp::kOutsideZ, 2, 6, -kRingInside, kRingInside, 0};
    script.At(3, 4) = {ScriptOp::kCountOutNotClose, 6, 2, kAny, 0, 0};   // a count runs: wait
    script.At(4, 4) = {ScriptOp::kRouteToNode, 6, 6, kFloorNode, 1, 0};  // out, at a run
    jump(5, 4, 0, 0);
    script.At(0, 5) = {ScriptOp::kRouteToNode, 2, 2, kRingNode, 1, 0};  // back in, at a run
    jump(1, 5, 4, 5);
    jump(2, 5, 4, 5);
    // outside, the partner down: leave him there
    script.At(4, 5) = {ScriptOp::kPartnerMoveTypeNot4, 6, 2, 0, 0, 0};
    jump(5, 5, 5, 0);
    jump(4, 6, 0, 5);
    script.At(3, 5) = {ScriptOp::kWait, 2, 2, 1, 0, 0};
    jump(0, 6, 0, 0);
    jump(3, 6, 0, 0);

    // The partner lies within reach. Where submissions count, a hold now and then; where
    // pinfalls count, a pin once he is worn down and the fall would count where they are; else
    // a blow on the floored man.
    script.At(0, 7) = {ScriptOp::kNoSubmissions, 6, 2, 0, 0, 0};  // submissions count: the hold
    script.At(1, 7) = {ScriptOp::kNoPinfalls, 2, 6, 0, 0, 0};     // no pinfalls: a blow
    // falls count in the ring only: where are we?
    script.At(2, 7) = {ScriptOp::kNoFallsAnywhere, 6, 2, 0, 0, 0};
    script.At(3, 7) = {ScriptOp::kOutsideX, 2, 6, -kRingInside, kRingInside, 0};
    script.At(4, 7) = {ScriptOp::kOutsideZ, 2, 6, -kRingInside, kRingInside, 0};
    // worn down: pin him, else a blow
    script.At(5, 7) = {ScriptOp::kPartnerBodyBelow, 6, 2, kPinBelowBody, 0, 0};
    script.At(6, 7) = {ScriptOp::kAppealChoice, 6, 5, 1, 4, 0};  // 0x40, five calls
    jump(7, 7, 0, 0);
    // 0x81 on the floored man, three calls
    script.At(8, 7) = {ScriptOp::kAttackChoice, 2, 5, 0, 2, 0};
    jump(8, 8, 0, 0);
    jump(0, 8, 0, 10);
    jump(1, 8, 8, 7);
    jump(2, 8, 5, 7);
    jump(3, 8, 8, 7);
    jump(4, 8, 8, 7);
    jump(5, 8, 8, 7);
    // Submissions count: with pinfalls too, a hold one tick in kHoldOdds; without, always.
    script.At(0, 10) = {ScriptOp::kNoPinfalls, 2, 6, 0, 0, 0};
    script.At(1, 10) = {ScriptOp::kChance, 2, 6, kHoldOdds - 1, kHoldOdds, 0};
    jump(2, 10, 2, 7);
    script.At(0, 11) = {ScriptOp::kGrappleChoice, 2, 5, 0, 4, 0};  // 0x21, five calls
    jump(0, 12, 0, 0);
    script.At(1, 11) = {ScriptOp::kGrappleChoice, 2, 5, 0, 4, 0};
    jump(1, 12, 0, 0);

    // Items where falls count anywhere: now and then a wrestler with empty hands runs to the
    // item the hardcore layouts leave on the floor and picks it up, and gives up at its spot
    // when it is gone; one holding an item fights with it.
    script.At(3, 9) = {ScriptOp::kHoldsNoItem, 6, 2, 0, 0, 0};      // empty hands
    script.At(4, 9) = {ScriptOp::kNoFallsAnywhere, 2, 6, 0, 0, 0};  // falls count anywhere
    // on his way already
    script.At(5, 9) = {ScriptOp::kTestVariable, 2, 6, kFetchingVariable, 0, 0};
    script.At(6, 9) = {ScriptOp::kChance, 6, 2, kItemOdds - 1, kItemOdds, 0};  // a chance to go
    script.At(7, 9) = {ScriptOp::kStepVariable, 2, 2, kFetchingVariable, 0, 1};
    // On with the rest: where pinfalls do not count, maybe count-outs only.
    script.At(9, 9) = {ScriptOp::kNoPinfalls, 2, 6, 0, 0, 0};
    jump(10, 9, 5, 0);
    jump(9, 10, 4, 1);
    jump(3, 10, 11, 10);
    jump(4, 10, 11, 4);
    // Where nothing but a disqualification decides the match: the chair now and then, and
    // nobody else fights outside; with it in hand (wherever an item disqualifies), back into
    // the ring, where its blow counts, and wait there for the opponent.
    script.At(11, 4) = {ScriptOp::kNoItemDq, 2, 6, 0, 0, 0};
    jump(11, 5, 9, 9);
    script.At(12, 4) = {ScriptOp::kTestVariable, 2, 6, kFetchingVariable, 0, 0};  // on his way
    jump(12, 5, 3, 11);
    script.At(13, 4) = {ScriptOp::kNoPinfalls, 2, 6, 0, 0, 0};
    jump(14, 4, 9, 9);
    script.At(13, 5) = {ScriptOp::kNoSubmissions, 2, 1, 0, 0, 0};
    jump(12, 6, 9, 9);
    script.At(13, 6) = {ScriptOp::kCountOuts, 2, 6, 0, 0, 0};
    jump(13, 7, 9, 9);
    script.At(14, 6) = {ScriptOp::kChance, 2, 3, kItemOdds - 1, kItemOdds, 0};
    jump(14, 7, 7, 9);
    jump(15, 7, 12, 10);
    script.At(11, 10) = {ScriptOp::kNoItemDq, 2, 6, 0, 0, 0};
    jump(11, 11, 9, 9);
    // x outside the ring: back in
    script.At(12, 10) = {ScriptOp::kOutsideX, 2, 6, -kRingInside, kRingInside, 0};
    script.At(12, 11) = {ScriptOp::kRouteToNode, 2, 5, kRingNode, 1, 0};  // back in, at a run
    jump(12, 12, 0, 0);
    // z outside the ring: back in
    script.At(13, 10) = {ScriptOp::kOutsideZ, 2, 6, -kRingInside, kRingInside, 0};
    jump(13, 11, 12, 11);
    // In the ring while the opponent is out: wait for him here.
    script.At(14, 10) = {ScriptOp::kPartnerOutsideX, 2, 6, -kRingInside, kRingInside, 0};
    script.At(15, 10) = {ScriptOp::kPartnerOutsideZ, 1, 2, -kRingInside, kRingInside, 0};
    // in the middle, out of the way of his way back in
    script.At(14, 11) = {ScriptOp::kOutsideX, 2, 3, -kMiddle, kMiddle, 0};
    script.At(15, 12) = {ScriptOp::kOutsideZ, 4, 6, -kMiddle, kMiddle, 0};
    script.At(14, 12) = {ScriptOp::kGoToPoint, 2, 5, 0, 0, 0};
    jump(14, 13, 0, 0);
    script.At(16, 12) = {ScriptOp::kWait, 2, 2, 1, 0, 0};
    jump(16, 13, 0, 0);
    jump(15, 11, 9, 9);
    jump(5, 10, 3, 11);
    jump(6, 10, 9, 9);
    jump(7, 10, 3, 11);
    // On the way: near an item, pick it up; at the item's spot with none there, give up.
    script.At(3, 11) = {ScriptOp::kNoItemNear, 6, 2, 0, 0, 0};
    script.At(3, 12) = {ScriptOp::kStepVariable, 2, 2, kFetchingVariable, 0, 0};
    // 0x41 with no direction: the pick-up
    script.At(3, 13) = {ScriptOp::kPressButton1, 6, 6, 0, 0, 0};
    jump(4, 13, 0, 0);
    script.At(4, 11) = {ScriptOp::kOutsideX,     6, 2, kItemX - kItemSpotReach,
                        kItemX + kItemSpotReach, 0};
    script.At(4, 12) = {ScriptOp::kOutsideZ,     3, 6, kItemZ - kItemSpotReach,
                        kItemZ + kItemSpotReach, 0};
    script.At(5, 12) = {ScriptOp::kStepVariable, 6, 6, kFetchingVariable, 0, 0};
    jump(6, 12, 0, 0);
    jump(5, 13, 5, 11);
    script.At(5, 11) = {ScriptOp::kGoToPoint, 6, 6, kItemX, kItemZ, 1};  // on, at a run
    jump(6, 11, 0, 0);
    return script;
}

std::vector<ArchiveFile> SampleSceneScriptFiles() {
    std::vector<ArchiveFile> files;
    auto add = [&](const char* name, const FpuScript& script) {
        files.push_back({std::string("Fpu\\") + name + ".fpu", FpuBytes(script)});
    };
    add("MoveHome", SampleMoveHomeScript());
    // An entrance run-in: the one who runs in goes for the wrestler walking in, who fights back;
    // the brawl turns into the match once they meet.
    for (const char* name :
         {"InterSceneA0000", "InterSceneA0001", "InterSceneP0000", "InterSceneP0001"})
        add(name, AttackScript());
    add("InterMatch0000", SampleRunInScript());
    return files;
}

std::vector<ArchiveFile> SampleWrestlerScriptFiles() {
    return {{"Fpu\\Idle.fpu", FpuBytes(IdleScript())},
            {"Fpu\\Attack.fpu", FpuBytes(AttackScript())},
            {"Fpu\\Brawl.fpu", FpuBytes(SampleBrawlScript())},
            // Edited superstars and previews load this one: a CPU edited superstar fights too.
            {"Fpu\\FpuTemp.fpu", FpuBytes(SampleBrawlScript())}};
}

}  // namespace datakit
