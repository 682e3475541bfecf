#include "MatchFixtures.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <stdexcept>

#include "FdaWriter.h"
#include "FmoWriter.h"
#include "engine/motion/DefaultMoveTable.h"
#include "match/scripts/ScriptOpcodeNumbers.h"

namespace datakit {

namespace ScriptOp = bex::ScriptOp;

namespace {

const std::string kQuib = "QUIBFILES\\";
// The test skeleton's root stands this high above the feet.
constexpr float kMatchRootHeight = 10.0f;
constexpr uint32_t kMoveTypeBits = 0xF;
constexpr uint32_t kStunCheck = 0x40000;
constexpr uint32_t kOnApron = 0x400;
// Wall collision on: the ropes are walls, and a wrestler on the apron stands on their line.
constexpr uint32_t kWallCollision = 0x1;
// Wall collision and wrestler push on.
constexpr uint32_t kCollide = 0x3;
constexpr uint32_t kPushWrestlers = 0x2;
constexpr uint16_t kNoSound = 0xFFFF;
// FixtureRecord 34 of the second table is the dive to the outside: the table must reach it.
constexpr size_t kMinStrikeRecords = 35;

// A record that never masks, is never active or facing, and fires no event.
FmhRecord FixtureRecord(uint8_t kind, const std::string& name, const char* motion, uint32_t mask1) {
    FmhRecord r;
    r.kind = kind;
    r.name = name;
    r.motionFolder = "Test";
    r.motionName = motion;
    r.mask1 = mask1;
    r.motionFlags = kCollide;
    r.times4 = {0, 0, kMatchNever, kMatchNever};
    r.times3 = {0, kMatchNever, 0};
    r.shapeStarts.fill(kMatchNever);
    r.impactTimes.fill(kMatchNever);
    r.soundIds.fill(kNoSound);
    r.soundTimes.fill(kMatchNever);
    r.eventTimes3.fill(kMatchNever);
    r.eventTimes10.fill(kMatchNever);
    return r;
}

// The facing window spans the whole motion: the wrestler does not turn while it plays.
void HoldFacing(FmhRecord& r) {
    r.times3[1] = 0;
    r.times3[2] = kMatchNever;
}

void SetMoveType(FmhRecord& r, uint32_t type) {
    r.mask1 = (r.mask1 & ~kMoveTypeBits) | type;
}

template <class Change>
void ForRange(std::vector<FmhRecord>& table, int first, int last, Change change) {
    for (int n = first; n <= last; ++n)
        change(n, table.at(n));
}

std::vector<FmhRecord> BaseMoves() {
    std::vector<FmhRecord> table;
    for (int n = 0; n < 405; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "B%03d", n);
        FmhRecord r = FixtureRecord(0, name, "Stand", 1 | kStunCheck);
        r.times4[0] = 4;
        table.push_back(r);
    }
    for (int n : {1, 2, 3, 4, 6, 7, 8, 9})
        SetMoveType(table[n], 2);
    SetMoveType(table[10], 8);
    for (int n : {102, 103, 119, 120}) {
        SetMoveType(table[n], 4);
        table[n].motionName = "Long";
    }
    // Getting up stays standing: a lying get-up would send the wrestler back to the mat.
    for (int n : {104, 105, 121, 122})
        table[n].motionName = "Short";
    // Grapples on a lying partner: the attacker half (h) goes on to the pin.
    ForRange(table, 107, 118, [](int n, FmhRecord& r) {
        r.motionName = "Short";
        if (n % 2 == 1) r.next = "B136";
    });
    ForRange(table, 124, 135, [](int n, FmhRecord& r) {
        r.motionName = "Short";
        if (n % 2 == 0) r.next = "B136";
    });
    // A pinning pair lies still: pushing each other apart, it would creep into the ropes and
    // break its own pin.
    for (int n : {136, 137}) {
        table[n].motionName = "Long";
        table[n].motionFlags &= ~kPushWrestlers;
    }
    ForRange(table, 138, 155, [](int, FmhRecord& r) { r.motionName = "Short"; });
    ForRange(table, 189, 270, [](int, FmhRecord& r) { r.motionName = "Short"; });
    // The apron: climbing onto it from the floor, standing, walking and moving along it and
    // climbing from it to a corner keep to the rope line, through the ropes' walls.
    for (int n : {163, 164, 168, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180}) {
        table[n].mask1 |= kOnApron;
        table[n].motionFlags &= ~kWallCollision;
    }
    // Over the ropes into the ring: from the apron, springing off it, and from the floor at a
    // run. Each starts on the rope line facing out and carries the wrestler back into the ring,
    // played to its end, facing as it was placed: a wrestler turning to his opponent halfway
    // would carry the backward step round with him and land outside again.
    for (int n : kMatchRopeEntryRecords) {
        table[n].motionName = "Over";
        table[n].motionFlags &= ~kWallCollision;
        table[n].times4[1] = kMatchNever;
        HoldFacing(table[n]);
    }
    for (int n : {163, 164}) {
        table[n].times4[1] = kMatchNever;
        HoldFacing(table[n]);
    }
    // The tag's reach and the tagged partner's answer are not cut short before the hands meet:
    // a walking arrow held on would otherwise replace the move on its second tick.
    for (int n : kMatchTagRecords)
        table[n].times4[1] = kMatchTagCancelFrame;
    // Every standing reaction floors the wrestler.
    ForRange(table, 322, 375, [](int, FmhRecord& r) {
        SetMoveType(r, 4);
        r.motionName = "Short";
    });
    return table;
}

FmoMotion StillMotionAt(uint16_t length, float rootHeight) {
    FmoTrack root{"sub_body"};
    root.channels[3] = {{0, 0.0f, 0.0f}};
    root.channels[4] = {{0, rootHeight, 0.0f}};
    root.channels[5] = {{0, 0.0f, 0.0f}};
    return {length, {root}};
}

// An inert strike: no attacking part, no active window, no hit time.
FmhRecord Strike(const std::string& name) {
    FmhRecord r = FixtureRecord(1, name, "Short", 1);
    r.classByte = 0;
    r.rank = 'E';
    r.values[0] = kMatchNever;
    r.values[1] = kMatchNever;
    r.values[2] = 0;
    return r;
}

// The item strikes of hold classes 1 on: each class's run repeats the six "I0" names of the
// default move table in their order, with the class's digit.
std::vector<FmhRecord> ItemRuns(const std::vector<FmhRecord>& firstRun) {
    std::vector<FmhRecord> runs;
    for (size_t holdClass = 1; holdClass < kMatchItemHoldClasses; ++holdClass) {
        for (const FmhRecord& r : firstRun) {
            std::string name = r.name;
            name[1] = static_cast<char>('0' + holdClass);
            runs.push_back(Strike(name));
        }
    }
    return runs;
}

std::vector<FmhRecord> Strikes() {
    std::vector<FmhRecord> table;
    std::set<std::string> seen;
    for (const bex::DefaultMoveTemplateRow& row : bex::DefaultMoveTemplate()) {
        if (seen.insert(row.name).second) table.push_back(Strike(row.name));
    }
    // The template names its six item strikes first.
    const std::vector<FmhRecord> firstRun(table.begin(), table.begin() + kMatchItemRun);
    const std::vector<FmhRecord> runs = ItemRuns(firstRun);
    table.insert(table.begin() + kMatchItemRun, runs.begin(), runs.end());
    // The base loader links "RAtk_EX" to this name; without it the link is reported missing.
    table.push_back(Strike("RAtk_EX_A"));
    for (int pad = 0; table.size() < kMinStrikeRecords; ++pad) {
        table.push_back(Strike((pad < 10 ? "PAD0" : "PAD") + std::to_string(pad)));
    }
    return table;
}

// The one strike that lands: the neutral attack, a high hit of the striking hand.
void MakeLiveStrike(FmhRecord& r) {
    r.rank = 'S';
    r.times4[1] = 20;
    r.times4[3] = 5;
    r.times3[0] = 8;
    r.values[1] = 5;
    r.values[2] = 8;
    r.values[3] = 0x1;
    r.values[4] = 0x41;
    r.values[5] = 6000;
    r.values[7] = 500;
    r.bleedChance = 0;
}

std::string PairName(size_t n) {
    // Room for any size_t, so the optimiser's truncation warning has nothing to warn about.
    char name[24];
    std::snprintf(name, sizeof name, "T%03zu", n);
    return name;
}

struct PairRecord {
    size_t first;
    uint8_t classByte;
    uint8_t rank;
    uint16_t hitTime;
    size_t next;
};

// The two halves of a grapple at record `first`, as far as the table reaches.
void MakeGrapple(std::vector<FmhRecord>& table, const PairRecord& p) {
    constexpr size_t kNoLink = SIZE_MAX;
    for (size_t n : {p.first, p.first + 1}) {
        if (n >= table.size()) return;
        FmhRecord& r = table[n];
        r.kind = 2;
        r.classByte = p.classByte;
        r.rank = p.rank;
        r.values[0] = p.hitTime;
        r.values[3] = kMatchThrowDamage;
        // The pair lock holds to the end.
        r.values[5] = kMatchNever;
        if (n == p.first && p.next != kNoLink && p.next < table.size()) r.next = PairName(p.next);
    }
}

// Halves of pair moves; the hit responses, the grapple contest, the lock-ups and the pair moves
// pick them by number.
std::vector<FmhRecord> PairMoves(size_t count) {
    constexpr size_t kNoLink = SIZE_MAX;
    constexpr uint8_t kHold = 6;
    constexpr uint8_t kPin = 7;
    constexpr uint8_t kThrow = 32;
    constexpr uint32_t kBackToLockUp = 12;
    std::vector<FmhRecord> table;
    for (size_t n = 0; n < count; ++n) {
        FmhRecord r = FixtureRecord(0, PairName(n), "Short", 1);
        r.values[0] = kMatchNever;
        table.push_back(r);
    }
    for (size_t b : {0, 48, 76, 168, 256, 284})
        MakeGrapple(table, {b + 2, kHold, 'A', kMatchNever, kNoLink});
    MakeGrapple(table, {kMatchThrowRecord, kThrow, 'S', kMatchPairHitTime, kMatchHoldRecord});
    MakeGrapple(table, {kMatchPinThrowRecord, kThrow, 'A', kMatchPairHitTime, kMatchPinRecord});
    MakeGrapple(table, {kMatchHoldRecord, kHold, 'A', kMatchNever, kMatchHoldRecord});
    MakeGrapple(table, {kMatchPinRecord, kPin, 'A', kMatchNever, kNoLink});
    MakeGrapple(table, {kMatchLockUpReturnRecord, kHold, 'A', kMatchNever, kNoLink});
    if (kMatchLockUpReturnRecord + 1 < table.size())
        table[kMatchLockUpReturnRecord + 1].mask2 = kBackToLockUp;
    return table;
}

// Strikes that land in the first tick of their motion, one per answer of the hit tests; a
// second link past the third table's end is left out.
std::vector<FmhRecord> AnsweredStrikes(size_t thirdRecords) {
    constexpr uint32_t kGuardable = 0x10;
    constexpr uint32_t kCatchable = 0x20;
    struct Answered {
        const char* name;
        uint8_t classByte;
        uint32_t motionFlags;
        size_t secondLink;
    };
    constexpr size_t kNoLink = SIZE_MAX;
    const Answered answered[] = {
        {"XCatch", 0, kCatchable, kMatchCounterRecord},
        {"XGuard", 0, kGuardable, kNoLink},
        {"XHold", 1, 0, kNoLink},
        {"XGrapple", 3, 0, kNoLink},
        {"XRearRev", 35, 0, kMatchRearReversalRecord},
        {"XRev", 67, 0, kMatchReversalRecord},
    };
    std::vector<FmhRecord> table;
    for (const Answered& a : answered) {
        FmhRecord r = Strike(a.name);
        MakeLiveStrike(r);
        r.rank = 'A';
        r.classByte = a.classByte;
        r.motionFlags |= a.motionFlags;
        r.values[1] = 0;
        r.values[5] = 400;
        if (a.secondLink < thirdRecords) r.next2 = PairName(a.secondLink);
        table.push_back(r);
    }
    return table;
}

}  // namespace

std::vector<FclBone> MatchSkeleton() {
    FclBone neck{"j_neck", {0, 8, 0}, {{"e_neck", {0, 2, 0}}}};
    // Root motion is committed from this bone: its bind x and z stay 0.
    FclBone root{"sub_body",
                 {0, kMatchRootHeight, 0},
                 {{"o_body"},
                  neck,
                  {"HAND_L", {-3, 4, 2}},
                  {"HAND_R", {3, 4, 2}},
                  {"SHAPE_HANDLE_L"},
                  {"SHAPE_HANDLE_R"},
                  {"ARROW"}}};
    return {root};
}

FmoMotion MatchOutOverTheRopesMotion(float rootHeight, float reach) {
    FmoMotion m{kMatchOverTheRopesFrames, {}};
    FmoTrack root{"sub_body"};
    const float slope = reach / kMatchOverTheRopesFrames;
    root.channels[3] = {{0, 0.0f, 0.0f}};
    root.channels[4] = {{0, rootHeight, 0.0f}};
    root.channels[5] = {{0, 0.0f, slope}, {kMatchOverTheRopesFrames, reach, slope}};
    m.tracks = {root};
    return m;
}

FmoMotion MatchOverTheRopesMotion(float rootHeight) {
    return MatchOutOverTheRopesMotion(rootHeight, -kMatchOverTheRopesReach);
}

FmoMotion MatchStillMotion(uint16_t length) {
    return StillMotionAt(length, kMatchRootHeight);
}

FmoMotion MatchLyingMotion(uint16_t length) {
    return StillMotionAt(length, kMatchLyingRootHeight);
}

std::vector<FcoSphere> MatchSpheres(size_t count) {
    constexpr uint32_t kDefending = 0x4;
    constexpr uint32_t kBodyPoint = 0x8;
    // Centres are in the model's space, as the bind pose stands: the root is 10 above the floor.
    constexpr float kRoot = 10.0f;
    std::vector<FcoSphere> spheres;
    // Limbs 0 to 7, left and right.
    for (float y : {0.0f, 1.0f, 3.0f, 4.0f}) {
        spheres.push_back({"sub_body", -2, kRoot + y, 0, 1.5f, kDefending});
        spheres.push_back({"sub_body", 2, kRoot + y, 0, 1.5f, kDefending});
    }
    spheres.push_back({"sub_body", 0, kRoot, 0, 3, kBodyPoint | kDefending});
    // Torso and head, 9 to 13.
    for (float y : {2.0f, 3.5f, 5.0f, 6.5f, 8.0f})
        spheres.push_back({"sub_body", 0, kRoot + y, 0, 2, kDefending});
    spheres.push_back({"sub_body", 0, kRoot + 3, 4, 1.5f, 0x40});
    // The feet rest 1.5 above the floor, so the lowest point is the position's height.
    spheres.push_back({"sub_body", -1, 1.5f, 0, 1, 0x10});
    spheres.push_back({"sub_body", 1, 1.5f, 0, 1, 0x20});
    spheres.resize(std::min(count, spheres.size()));
    return spheres;
}

ArchiveFile MatchSphereFile(size_t count, const std::string& name) {
    return {kQuib + "Fco\\" + name, FcoBytes(MatchSpheres(count))};
}

std::array<std::vector<FmhRecord>, 3> MatchMoveHeaders(size_t thirdRecords) {
    std::array<std::vector<FmhRecord>, 3> tables = {BaseMoves(), Strikes(),
                                                    PairMoves(thirdRecords)};
    MakeLiveStrike(MatchMoveRecord(tables, "NAtk_N"));
    for (FmhRecord& r : AnsweredStrikes(thirdRecords))
        tables[1].push_back(r);
    return tables;
}

std::array<std::vector<FmhRecord>, 3> MatchMoveHeadersEndingInGrapple() {
    return MatchMoveHeaders(kMatchThrowRecord + 1);
}

FmhRecord& MatchMoveRecord(std::array<std::vector<FmhRecord>, 3>& tables, const std::string& name) {
    for (std::vector<FmhRecord>& table : tables) {
        for (FmhRecord& record : table) {
            if (record.name == name) return record;
        }
    }
    throw std::out_of_range("no motion-header record named " + name);
}

ArchiveFile MatchMoveHeaderFile(const std::array<std::vector<FmhRecord>, 3>& tables,
                                const std::string& name) {
    return {kQuib + "Fmh\\" + name, FmhBytes(tables)};
}

FpuScript IdleScript() {
    FpuScript script = FpuScript::Grid(1, 1);
    // No zero group totals.
    script.personality.fill(1);
    return script;
}

FpuScript AttackScript() {
    FpuScript script = FpuScript::Grid(4, 2);
    script.personality.fill(1);
    // Keypad steps: 6 right, 4 left, 2 down, 5 stay.
    // go to the partner's body point, walking
    script.At(0, 0) = {ScriptOp::kGoToPartner, 6, 5, 0, 0, 0};
    // farther than 8: back to walking
    script.At(1, 0) = {ScriptOp::kPartnerFarOrBehind, 4, 6, 8, 180, 0};
    // the partner's move type is not 4
    script.At(2, 0) = {ScriptOp::kPartnerMoveTypeNot4, 6, 2, 0, 0, 0};
    // 0x81 into frames 0 and 3, three calls
    script.At(3, 0) = {ScriptOp::kAttackChoice, 2, 5, 0, 2, 0};
    script.At(3, 1) = {ScriptOp::kJump, 5, 5, 0, 0, 0};          // jump to (0, 0)
    script.At(2, 1) = {ScriptOp::kAppealChoice, 4, 5, 1, 4, 0};  // 0x40, five calls
    script.At(1, 1) = {ScriptOp::kJump, 5, 5, 0, 0, 0};          // jump to (0, 0)
    script.At(0, 1) = {ScriptOp::kNothing, 5, 5, 0, 0, 0};       // unused
    return script;
}

FpuScript BrawlScript() {
    FpuScript script = FpuScript::Grid(5, 2);
    script.personality.fill(1);
    // the nearest opponent: target switch if not partner
    script.At(0, 0) = {ScriptOp::kTargetNearest, 6, 6, 0, 0, 0};
    // go to the partner's body point, walking
    script.At(1, 0) = {ScriptOp::kGoToPartner, 6, 5, 0, 0, 0};
    // farther than 8: back through the target cell
    script.At(2, 0) = {ScriptOp::kPartnerFarOrBehind, 2, 6, 8, 180, 0};
    // the partner's move type is not 4
    script.At(3, 0) = {ScriptOp::kPartnerMoveTypeNot4, 6, 2, 0, 0, 0};
    // 0x81 into frames 0 and 3, three calls
    script.At(4, 0) = {ScriptOp::kAttackChoice, 2, 5, 0, 2, 0};
    script.At(4, 1) = {ScriptOp::kJump, 5, 5, 0, 0, 0};          // jump to (0, 0)
    script.At(3, 1) = {ScriptOp::kAppealChoice, 4, 5, 1, 4, 0};  // 0x40, five calls
    script.At(2, 1) = {ScriptOp::kJump, 5, 5, 0, 0, 0};          // jump to (0, 0)
    script.At(1, 1) = {ScriptOp::kNothing, 5, 5, 0, 0, 0};       // unused
    script.At(0, 1) = {ScriptOp::kNothing, 5, 5, 0, 0, 0};       // unused
    return script;
}

std::vector<ArchiveFile> SceneScriptFiles() {
    std::vector<ArchiveFile> files;
    for (const char* name : {"MoveHome", "InterSceneA0000", "InterSceneA0001", "InterSceneP0000",
                             "InterSceneP0001", "InterMatch0000"}) {
        files.push_back({std::string("Fpu\\") + name + ".fpu", FpuBytes(IdleScript())});
    }
    return files;
}

std::vector<ArchiveFile> ResidentMatchFiles() {
    std::vector<ArchiveFile> files = {
        {kQuib + "Fda\\ClassData\\BoneList.fda",
         FdaBytes({{"STRING", "STRING", "STRING", "STRING", "STRING"}})},
        {kQuib + "Fda\\ClassData\\MatCopy.fda", FdaBytes({{"STRING", "STRING"}})},
        {kQuib + "Fcl\\Male0000.fcl", FclBytes(MatchSkeleton())},
        {kQuib + "Fmo\\Base\\BaseMotion.fmo", FmoBytes({60, {}})},
        {kQuib + "Fda\\CharData\\DefMotion.fda", FdaBytes({{"STRING"}, {{"Base\\BaseMotion"}}})},
    };
    for (ArchiveFile& script : SceneScriptFiles())
        files.push_back({kQuib + script.path, std::move(script.bytes)});
    return files;
}

std::vector<ArchiveFile> SyntheticWrestlerFiles() {
    return {{kQuib + "Fco\\W.fco", FcoBytes(MatchSpheres())},
            MatchMoveHeaderFile(MatchMoveHeaders()),
            {kQuib + "Fmo\\Test\\Stand.fmo", FmoBytes(MatchStillMotion(60))},
            {kQuib + "Fmo\\Test\\Short.fmo", FmoBytes(MatchStillMotion(20))},
            {kQuib + "Fmo\\Test\\Long.fmo", FmoBytes(MatchStillMotion(400))},
            {kQuib + "Fmo\\Test\\Over.fmo", FmoBytes(MatchOverTheRopesMotion(kMatchRootHeight))}};
}

}  // namespace datakit
