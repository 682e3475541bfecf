#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "FclWriter.h"
#include "FcoWriter.h"
#include "FmhWriter.h"
#include "FmoWriter.h"
#include "FpuWriter.h"

namespace datakit {

// The synthetic wrestler that match tests load into their slots, and the resident files a
// match needs loaded at boot. Paths are archive paths ("QUIBFILES\...").

// The tag's three reaches of the hand and the tagged partner's answer, and the frame from which
// another command may replace them: past the frame at which the hands meet (26).
constexpr std::array<int, 4> kMatchTagRecords = {297, 298, 299, 300};
constexpr uint16_t kMatchTagCancelFrame = 30;
// Base moves that carry a wrestler from the rope line back into the ring on the motion
// MatchOverTheRopesMotion: the running apron move from the floor (166), the apron entry (169) and
// the apron springboard (170).
constexpr std::array<int, 3> kMatchRopeEntryRecords = {166, 169, 170};
// Its motion: the root ("sub_body") moves backward (against the facing, which on the rope line
// looks out of the ring) by the reach over the frames, at the given root height.
constexpr uint16_t kMatchOverTheRopesFrames = 30;
constexpr float kMatchOverTheRopesReach = 10.0f;
FmoMotion MatchOverTheRopesMotion(float rootHeight);
// The same stride the other way: forward, with the facing, out of the ring over the ropes.
FmoMotion MatchOutOverTheRopesMotion(float rootHeight, float reach);
// A motion of `length` frames that holds the test skeleton's root at its bind place. Once any
// motion has moved the root, a motion without a root track would keep the root where that one
// left it; every test motion therefore holds it.
FmoMotion MatchStillMotion(uint16_t length);
// A still motion whose root lies this low above the feet's floor: the body point of a wrestler
// playing it is that much lower than a standing one's, as the moves on a lying opponent ask.
constexpr float kMatchLyingRootHeight = 2.0f;
FmoMotion MatchLyingMotion(uint16_t length);

// The test skeleton: "sub_body" with the bones the match code looks for.
std::vector<FclBone> MatchSkeleton();
// The first `count` (at most 17) spheres in the fixed body order, bound to "sub_body".
std::vector<FcoSphere> MatchSpheres(size_t count = 17);
// "QUIBFILES\Fco\" + name holding the first `count` spheres (a wrestler with a short list).
ArchiveFile MatchSphereFile(size_t count, const std::string& name = "W.fco");

// Third-table records the kit writes: enough for the grapple contest's records 446 to 469.
constexpr size_t kMatchThirdRecords = 470;
// Second-link targets in the third table: the counter pair's defender half, and the first
// records of the rear reversal's and the reversal's pairs (each followed by its other halves).
constexpr size_t kMatchCounterRecord = 400;
constexpr size_t kMatchRearReversalRecord = 410;
constexpr size_t kMatchReversalRecord = 420;

// The second table opens with runs of the six item strikes ("I0RDAtk", "I0RAtk", "I0DAtkN",
// "I0DAtkV", "I0AtkN", "I0AtkV"), one run per hold class 0 to 4, the class's digit after the
// "I" ("I3AtkN"): a move of class c is the class-0 record's + 6 c.
constexpr size_t kMatchItemRun = 6;
constexpr size_t kMatchItemHoldClasses = 5;

// Third-table pairs the pair moves play, each record (the attacker's half, kind 2, its pair
// lock held to the end) followed by its defender half: the lock-up results b + 2 / b + 3 for b in
// 0, 48, 76, 168, 256, 284 are holds (class 6) without a next link; the throws hit at
// kMatchPairHitTime, the rank "S" one going on to the hold, the rank "A" one to the pin; the hold's
// next link is itself; the lock-up return's defender half has set mask (mask word 2) 12. Links past
// the table's end are left out.
constexpr size_t kMatchThrowRecord = 430;
constexpr size_t kMatchPinThrowRecord = 432;
constexpr size_t kMatchHoldRecord = 434;
constexpr size_t kMatchPinRecord = 436;
constexpr size_t kMatchLockUpReturnRecord = 438;
constexpr uint16_t kMatchPairHitTime = 5;
constexpr uint16_t kMatchThrowDamage = 1000;

// Motion headers: table 1 "B000".."B404"; table 2 one record per distinct name of the default
// move table, "RAtk_EX_A", padding records (at least 35 in all), then the strikes the hit
// responses answer: "XCatch" (catchable, second link T400), "XGuard" (guardable), "XHold"
// (hold strike), "XGrapple" (class 3), "XRearRev" (class 35, second link T410) and "XRev"
// (class 67, second link T420); table 3 "T000" on, `thirdRecords` of them (fewer than 470
// leave the contest records past its end, and
// drop the second links that would lead past it).
// Record n of table 1 is "B%03d"; times4 = {blend, cancel frame, mask time, active-window
// start}, times3 = {active-window end, facing-window start, facing-window end}.
std::array<std::vector<FmhRecord>, 3> MatchMoveHeaders(size_t thirdRecords = kMatchThirdRecords);
// The kit's tables cut after the rank "S" throw: the third table's last record is a grapple
// whose defender half would lie past its end.
std::array<std::vector<FmhRecord>, 3> MatchMoveHeadersEndingInGrapple();
// A time that is never reached; a window from it to 0 is empty.
constexpr uint16_t kMatchNever = 65535;
// The record of that name in any table, to override before writing; throws std::out_of_range
// when no table has it.
FmhRecord& MatchMoveRecord(std::array<std::vector<FmhRecord>, 3>& tables, const std::string& name);
// "QUIBFILES\Fmh\" + name holding the tables (a test's own variant of "W.fmh").
ArchiveFile MatchMoveHeaderFile(const std::array<std::vector<FmhRecord>, 3>& tables,
                                const std::string& name = "W.fmh");
// One cell that waits a tick and stays; every personality byte 1.
FpuScript IdleScript();
// A 4 x 2 grid that walks to the partner and, within 8 of it, presses the neutral attack
// until the partner lies (move type 4), then the grapple button; every personality byte 1.
FpuScript AttackScript();
// The attack script behind a cell (opcode 48) that, while the nearest opponent is not the
// partner, presses the target switch; each pass back to walking or to the next strike goes
// through it. A 5 x 2 grid; every personality byte 1.
FpuScript BrawlScript();

// The six scene scripts the boot loads ("MoveHome.fpu", ...), each the idle script, by their
// paths inside the QUIBFILES archive ("Fpu\MoveHome.fpu").
std::vector<ArchiveFile> SceneScriptFiles();

// Class data, the base skeleton and motion, DefMotion.fda and the six scene scripts.
std::vector<ArchiveFile> ResidentMatchFiles();
// "W.fco", "W.fmh" and the motions they name.
std::vector<ArchiveFile> SyntheticWrestlerFiles();

}  // namespace datakit
