/*
 * Copies edited moves over the named records of a model's motion headers. A static table maps a
 * slot type and a kind to the runs of records to replace, and AssignMove pairs those runs with the
 * parts of an edit entry and hands them to CopyRun. AssignAll does this for a whole selection,
 * whose positions SelectionSlots translates into types and kinds. The headers, the edit entries
 * and the selection are all reached through the model manager, and a missing one makes the
 * assignment return false.
 */
#include <cstring>
#include <vector>

#include "common/DebugText.h"
#include "engine/models/ModelManager.h"
#include "engine/motion/EditMoves.h"
#include "engine/motion/MotionHeaders.h"

namespace bex {

namespace {

using TargetRun = MoveTargetRun;
using SlotTargets = MoveSlotTargets;
using KindList = std::vector<SlotTargets>;

// Builds one kind per name, each with a run in table 1 and no run in table 2.
KindList SecondOnly(std::initializer_list<const char*> names, uint8_t count) {
    KindList kinds;
    for (const char* name : names)
        kinds.push_back({{name, count}, {}, {}});
    return kinds;
}

// Builds one kind per name, each with a run in table 2 only. The empty run has no name, which
// CopyRun takes as nothing to do.
KindList ThirdOnly(std::initializer_list<const char*> names, uint8_t count) {
    KindList kinds;
    for (const char* name : names)
        kinds.push_back({{}, {name, count}, {}});
    return kinds;
}

// Pairs the two lists by position. The third list is advanced without a check, so it must be at
// least as long as the second.
KindList Both(std::initializer_list<const char*> second, uint8_t secondCount,
              std::initializer_list<const char*> third, uint8_t thirdCount) {
    KindList kinds;
    auto t = third.begin();
    for (const char* name : second)
        kinds.push_back({{name, secondCount}, {*t++, thirdCount}, {}});
    return kinds;
}

// The outer index is the slot type and the inner one the kind, so the order of the names matters:
// type 0, kind 2 is one record at NAtk_D in table 1 and two at NAtk_D_A in table 2. The table is
// built on the first call and shared afterwards. The number of kinds per type must agree with the
// list in SelectionSlots.
const std::array<KindList, MoveAssigner::kSlotTypes>& TargetTable() {
    static const std::array<KindList, MoveAssigner::kSlotTypes> table = [] {
        std::array<KindList, MoveAssigner::kSlotTypes> t;
        t[0] = Both({"NAtk_N", "NAtk_U", "NAtk_D", "NAtk_L", "NAtk_R", "NAtk_EX"}, 1,
                    {"NAtk_N_A", "NAtk_U_A", "NAtk_D_A", "NAtk_L_A", "NAtk_R_A", "NAtk_EX_A"}, 2);
        t[1] = SecondOnly({"NApl_N", "NApl_V"}, 1);
        t[2] = SecondOnly({"NDAtk_N", "NDAtk_V"}, 1);
        t[3] = Both({"NCAtk_N", "NCAtk_V"}, 2, {"NCAtk_N_A", "NCAtk_V_A"}, 2);
        t[4] = Both({"NRAtk0"}, 2, {"NRAtk0_A"}, 2);
        t[5] = Both({"NRAtk1"}, 2, {"NRAtk1_A"}, 2);
        t[6] = Both({"NSAtk"}, 2, {"NSAtk_A"}, 2);
        t[7] = SecondOnly({"NSApl"}, 1);
        t[8] = Both({"RAtk", "RAtk_EX"}, 2, {"RAtk_A", "RAtk_EX_A"}, 2);
        t[9] = SecondOnly({"RDAtk"}, 1);
        t[10] = Both({"RDiv"}, 2, {"RDiv_A"}, 2);
        t[11] = Both({"ANDiv"}, 2, {"ANDiv_A"}, 2);
        t[12] = Both({"AODiv"}, 2, {"AODiv_A"}, 2);
        t[13] = Both({"ARDivL"}, 3, {"ARDiv_A"}, 2);
        t[14] = SecondOnly({"AApl"}, 1);
        t[15] = SecondOnly({"TApl"}, 1);
        // These kinds use all three runs: 4 records of table 1, then 10 and 2 of table 2 at
        // separate names. The edit entry holds the 12 records of table 2 one after the other.
        t[16] = {{{"TDiv_N", 4}, {"TDiv_N4_A", 10}, {"TDiv_N_A", 2}},
                 {{"TDiv_D", 4}, {"TDiv_D4_A", 10}, {"TDiv_D_A", 2}},
                 {{"TDiv_EX", 4}, {"TDiv_EX4_A", 10}, {"TDiv_EX_A", 2}}};
        t[17] = ThirdOnly({"FThrNA_A", "FThrUA_A", "FThrDA_A", "FThrLA_A", "FThrRA_A", "FThrNG_A",
                           "FThrUG_A", "FThrDG_A", "FThrLG_A", "FThrRG_A"},
                          4);
        t[18] =
            ThirdOnly({"BThrNA_A", "BThrVA_A", "BThrUA_A", "BThrNG_A", "BThrVG_A", "BThrUG_A"}, 4);
        t[19] = ThirdOnly({"GFThrNA_A", "GFThrVA_A", "GFThrUA_A", "GFThrNG_A", "GFThrVG_A",
                           "GFThrUG_A", "GFThrEX_A"},
                          12);
        t[20] = ThirdOnly({"GBThrNA_A", "GBThrVA_A", "GBThrUA_A", "GBThrNG_A", "GBThrVG_A",
                           "GBThrUG_A", "GBThrEX_A"},
                          12);
        t[21] = ThirdOnly({"CFThrN_A", "CFThrV_A", "CFThrU_A"}, 4);
        t[21].push_back({{}, {"CFThrEX_A", 12}, {}});
        t[22] = ThirdOnly({"CBThrN_A", "CBThrV_A", "CBThrU_A"}, 4);
        t[22].push_back({{}, {"CBThrEX_A", 12}, {}});
        t[23] = ThirdOnly({"DFUThr_A", "DFUExt_A"}, 10);
        t[24] = ThirdOnly({"DFDThr_A", "DFDExt_A"}, 10);
        t[25] = ThirdOnly({"DBUThr_A", "DBUExt_A"}, 10);
        t[26] = ThirdOnly({"DBDThr_A", "DBDExt_A"}, 10);
        // The second and third kinds have no run in table 1, so only their records of table 2 are
        // replaced.
        t[27] = {{{"NCGrp_N", 1}, {"NCGrp_N_A", 2}, {}},
                 {{}, {"NCGrp_V_A", 2}, {}},
                 {{}, {"NCGrp_EX_A", 2}, {}}};
        t[28] = ThirdOnly({"NUGrp_T_F_A"}, 2);
        t[29] = ThirdOnly({"NUGrp_T_B_A"}, 2);
        t[30] = ThirdOnly({"RGrp_F_A"}, 2);
        t[31] = ThirdOnly({"RGrp_B_A"}, 2);
        t[32] = ThirdOnly({"NGrp_A_A"}, 2);
        t[33] = ThirdOnly({"AGrp_F_A"}, 2);
        t[34] = ThirdOnly({"AGrp_B_A"}, 2);
        return t;
    }();
    return table;
}

// Copies count source records over the run of table `table` starting at the named record,
// keeping each target's names. A run that is not found or does not fit its table is skipped.
void CopyRun(MotionHeaders& base, int table, const TargetRun& run, const uint8_t* source,
             int sourceLeft) {
    if (!run.name) return;
    int start = -1;
    // Searched in the run's own table: a same-named record of another table has another size.
    for (int i = 0; i < base.counts[table] && start < 0; ++i) {
        if (FieldText(base.FileRecord(table, i) + FmhField::kName, FmhField::kNameBytes) ==
            run.name) {
            start = i;
        }
    }
    if (start < 0) return;
    // The whole run is checked before anything is written, so a run is copied completely or not at
    // all. Starting at record 98 of 100, a run of 4 would end at 102 and is skipped. The second
    // test keeps the reads inside the edit entry.
    if (start + run.count > base.counts[table] || run.count > sourceLeft) {
        DebugLine("MoveAssigner: the run of %d records at %s passes the end of its table",
                  run.count, run.name);
        return;
    }
    const size_t size = kFmhRecordBytes[table];
    for (int i = 0; i < run.count; ++i) {
        uint8_t* target = base.FileRecord(table, start + i);
        uint8_t name[FmhField::kNameBytes];
        uint8_t next2[FmhField::kNameBytes];
        // The copy replaces the whole record, so the names are set aside first and put back after
        // it. Without this the next assignment could not find its target by name. Records of table
        // 1 hold a second name that is kept the same way.
        std::memcpy(name, target + FmhField::kName, sizeof name);
        if (table == 1) std::memcpy(next2, target + FmhField::kSecondNextName, sizeof next2);
        std::memcpy(target, source + i * size, size);
        std::memcpy(target + FmhField::kName, name, sizeof name);
        if (table == 1) std::memcpy(target + FmhField::kSecondNextName, next2, sizeof next2);
    }
}

}  // namespace

// at() throws std::out_of_range for a type outside the table; a negative one becomes a huge index
// and throws too.
const std::vector<MoveSlotTargets>& MoveAssigner::Targets(int slotType) {
    return TargetTable().at(static_cast<size_t>(slotType));
}

// Returns the table and index of a named header. A table of -1 means that there is no base or no
// such name.
std::pair<int, int> MoveAssigner::FindHeader(const char* name) const {
    if (!models_.assignerBase) return {-1, 0};
    const MoveRef ref = models_.assignerBase->Find(name);
    if (ref.Empty()) return {-1, 0};
    return {ref.table, ref.index};
}

// Returns false when the base or edit headers are missing, the base is linked, or an index is out
// of range. True means that the runs were tried: CopyRun may still have skipped one whose name is
// not found or which does not fit.
bool MoveAssigner::AssignMove(int slotType, int kind, int editIndex) {
    MotionHeaders* base = models_.assignerBase;
    const EditMoveHeaders* edit = models_.assignerEditHeaders;
    if (!base || base->linked || !edit) return false;
    if (slotType < 0 || slotType >= kSlotTypes) return false;
    const KindList& kinds = TargetTable()[slotType];
    if (kind < 0 || kind >= static_cast<int>(kinds.size())) return false;
    // The editor's lists stay inside the tables; an index beyond one assigns nothing.
    if (editIndex < 0 || editIndex >= edit->counts[slotType]) return false;
    const SlotTargets& targets = kinds[kind];
    const int secondRecords = EditMoveHeaders::kEntryRecords[slotType][0];
    const int thirdRecords = EditMoveHeaders::kEntryRecords[slotType][1];
    const uint8_t* second = edit->Entry(slotType, editIndex);
    // An entry holds its records of table 1 first and those of table 2 right behind them. The
    // offset uses the entry's own layout, not the target run's count, so it also holds for kinds
    // without a run in table 1.
    const uint8_t* third = second + secondRecords * kFmhRecordBytes[1];
    CopyRun(*base, 1, targets.second, second, secondRecords);
    CopyRun(*base, 2, targets.third, third, thirdRecords);
    // The additional run continues where the first run of table 2 ended. If that leaves too few
    // records, CopyRun refuses it.
    CopyRun(*base, 2, targets.thirdMore, third + targets.third.count * kFmhRecordBytes[2],
            thirdRecords - targets.third.count);
    return true;
}

// Maps a position in the selection to its type and kind: type 0 takes positions 0 to 5, so
// position 6 is type 1, kind 0. Changing a count shifts the positions behind it.
const std::array<MoveAssigner::SelectionSlot, MoveAssigner::kSelectionSize>&
MoveAssigner::SelectionSlots() {
    static const std::array<SelectionSlot, kSelectionSize> slots = [] {
        // (type, kinds) in selection order.
        const uint8_t order[][2] = {{0, 6},  {1, 2},  {2, 2},  {3, 2},   {4, 1},  {5, 1},  {6, 1},
                                    {7, 1},  {8, 2},  {9, 1},  {10, 1},  {11, 1}, {12, 1}, {13, 1},
                                    {14, 1}, {15, 1}, {16, 3}, {17, 10}, {18, 6}, {19, 7}, {20, 7},
                                    {21, 4}, {22, 4}, {23, 2}, {24, 2},  {25, 2}, {26, 2}, {27, 3},
                                    {28, 1}, {29, 1}, {30, 1}, {31, 1},  {32, 1}, {33, 1}, {34, 1}};
        std::array<SelectionSlot, kSelectionSize> s{};
        size_t n = 0;
        for (const auto& [type, kindCount] : order) {
            for (uint8_t k = 0; k < kindCount; ++k)
                s.at(n++) = {type, k};
        }
        return s;
    }();
    return slots;
}

// Each selection value is an index into the edit list of its slot's type. Results of single moves
// are ignored, so an index beyond its list leaves that slot as it was and the rest go on.
bool MoveAssigner::AssignAll() {
    const uint16_t* selection = models_.assignerSelection;
    if (!selection) return false;
    const auto& slots = SelectionSlots();
    for (int i = 0; i < kSelectionSize; ++i)
        AssignMove(slots[i].type, slots[i].kind, selection[i]);
    return true;
}

}  // namespace bex
