/*
 * Builds a wrestler's default move table from a fixed template and the current motion-header set.
 * The template is assembled once, in a fixed order, and shared by later loads. LoadFCH then turns
 * each template name into a record reference and copies the remaining words, so entry i of a table
 * always comes from template row i. The table keeps a pointer to the set it was built from, which
 * therefore has to outlive it.
 */
#include "engine/motion/DefaultMoveTable.h"

#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "common/DebugText.h"
#include "engine/EngineObjects.h"
#include "engine/models/ModelManager.h"

namespace bex {

namespace {

using Named = std::pair<const char*, uint32_t>;

// Appends rows in call order; a row's position becomes its entry index, so inserting or moving a
// call shifts the indexes after it.
class TemplateBuilder {
public:
    // Entries sharing their words 2 to 5.
    void Rows(std::initializer_list<Named> names, uint32_t self, uint32_t partner, uint32_t chain,
              uint32_t condition) {
        for (const auto& [name, command] : names)
            rows_.at(n_++) = {name, command, self, partner, chain, condition};
    }
    // The pair of entries differing only in the self mask 0x1 / 0x2.
    void Pair(const char* name, uint32_t command, uint32_t partner, uint32_t chain,
              uint32_t condition) {
        // The two masks alternate command by command. Passing a whole list to Rows twice gives a
        // different order: the full list for 0x1, then the full list for 0x2.
        Rows({{name, command}}, 0x1, partner, chain, condition);
        Rows({{name, command}}, 0x2, partner, chain, condition);
    }
    size_t Count() const { return n_; }
    const std::array<DefaultMoveTemplateRow, DefaultMoveTable::kEntries>& Table() const {
        return rows_;
    }

private:
    std::array<DefaultMoveTemplateRow, DefaultMoveTable::kEntries> rows_{};
    size_t n_ = 0;
};

std::array<DefaultMoveTemplateRow, DefaultMoveTable::kEntries> BuildTemplate() {
    TemplateBuilder b;
    // Entries 0 and 1 share a command and self mask and differ in name and partner mask.
    b.Rows({{"I0RDAtk", 0x80}}, 0x8, 0x4, 0xFF00, 0x10000);
    b.Rows({{"I0RAtk", 0x80}}, 0x8, 0x0, 0xFF00, 0x10000);
    // Entries 2 to 21: the five direction bits 0x01 to 0x10 on top of 0x80, first with partner
    // mask 0x4, then again with 0. A name used with two commands, such as 0x82 and 0x84, leads
    // both to the same record.
    b.Pair("I0DAtkN", 0x81, 0x4, 0x505, 0x10000);
    b.Pair("I0DAtkV", 0x82, 0x4, 0x505, 0x10000);
    b.Pair("I0DAtkV", 0x84, 0x4, 0x505, 0x10000);
    b.Pair("I0RDAtk", 0x88, 0x4, 0x505, 0x10000);
    b.Pair("I0RDAtk", 0x90, 0x4, 0x505, 0x10000);
    b.Pair("I0AtkN", 0x81, 0x0, 0x505, 0x10000);
    b.Pair("I0AtkV", 0x82, 0x0, 0x505, 0x10000);
    b.Pair("I0AtkV", 0x84, 0x0, 0x505, 0x10000);
    b.Pair("I0RAtk", 0x88, 0x0, 0x505, 0x10000);
    b.Pair("I0RAtk", 0x90, 0x0, 0x505, 0x10000);
    b.Pair("NNGrp", 0x20, 0x0, 0xFF00, 0x80004102);
    b.Pair("NUAtk", 0x80, 0x0, 0xFF00, 0x80000001);
    b.Pair("NUGrp", 0x20, 0x0, 0xFF00, 0x80000001);
    b.Pair("NRAtk0", 0x20, 0x0, 0xFF01, 0x4482);
    b.Pair("NRAtk1", 0x20, 0x0, 0xFF01, 0x4484);
    b.Pair("NSAtk", 0x20, 0x0, 0xFF01, 0x8802);
    b.Rows({{"NSApl", 0x40}}, 0x1, 0x0, 0xFF01, 0x8000);
    // Names recur here under different condition words: "AAtk_N" is entry 35 with 0x200, entry 41
    // with 0x80000002 and entry 45 with 0. The row with condition 0 stands after its conditional
    // siblings.
    b.Rows({{"AAtk_N", 0x80}}, 0x400, 0x0, 0xFF00, 0x200);
    b.Rows({{"AAtk_O", 0x80}}, 0x400, 0x0, 0xFF00, 0x400);
    b.Rows({{"AAtk_L", 0x80}}, 0x400, 0x0, 0xFF00, 0x1000);
    b.Rows({{"AAtk_R", 0x80}}, 0x400, 0x0, 0xFF00, 0x2000);
    b.Rows({{"ATAtk_L", 0x80}}, 0x400, 0x0, 0xFF00, 0x80000020);
    b.Rows({{"ATAtk_R", 0x80}}, 0x400, 0x0, 0xFF00, 0x80000040);
    b.Rows({{"AAtk_N", 0x80}}, 0x400, 0x0, 0xFF00, 0x80000002);
    b.Rows({{"AAtk_O", 0x80}}, 0x400, 0x0, 0xFF00, 0x80000004);
    b.Rows({{"AAtk_L", 0x80}}, 0x400, 0x0, 0xFF00, 0x80000008);
    b.Rows({{"AAtk_R", 0x80}}, 0x400, 0x0, 0xFF00, 0x80000010);
    b.Rows({{"AAtk_N", 0x80}}, 0x400, 0x0, 0xFF00, 0x0);
    b.Rows({{"ARDivL", 0x20}}, 0x408, 0x0, 0xFF00, 0x1000);
    b.Rows({{"ARDivR", 0x20}}, 0x408, 0x0, 0xFF00, 0x2000);
    b.Rows({{"ANDiv", 0x20}}, 0x400, 0x0, 0xFF00, 0x202);
    b.Rows({{"AODiv", 0x20}}, 0x400, 0x0, 0xFF00, 0x404);
    b.Rows({{"AGrp_L", 0x20}}, 0x400, 0x0, 0xFF00, 0x1000);
    b.Rows({{"AGrp_R", 0x20}}, 0x400, 0x0, 0xFF00, 0x2000);
    b.Rows({{"AGrp_N", 0x20}}, 0x400, 0x0, 0xFF00, 0x2);
    b.Rows({{"AGrp_L", 0x20}}, 0x400, 0x0, 0xFF00, 0x8);
    b.Rows({{"AGrp_R", 0x20}}, 0x400, 0x0, 0xFF00, 0x10);
    b.Rows({{"AGrp_N", 0x20}, {"AApl", 0x40}}, 0x400, 0x0, 0xFF00, 0x0);
    // Shared by two calls so that both self masks get the same commands: entries 57 to 59 for 0x1
    // and 60 to 62 for 0x2. The next list has the same commands, but its partner mask lacks bit
    // 0x20000.
    const std::initializer_list<Named> dbu = {
        {"DBUExt_A", 0x60}, {"DBURaise_A", 0x21}, {"DBUThr_A", 0x20}};
    b.Rows(dbu, 0x1, 0x20004, 0xFF00, 0x0);
    b.Rows(dbu, 0x2, 0x20004, 0xFF00, 0x0);
    const std::initializer_list<Named> dfu = {
        {"DFUExt_A", 0x60}, {"DFURaise_A", 0x21}, {"DFUThr_A", 0x20}};
    b.Rows(dfu, 0x1, 0x4, 0xFF00, 0x0);
    b.Rows(dfu, 0x2, 0x4, 0xFF00, 0x0);
    // Entries 69 to 81. The 0x80 and 0x20 forms of a direction alternate and share a record name.
    // The block after this one uses the same command sequence and differs in its names and in
    // partner bit 0x20000 being clear.
    b.Rows({{"CBRelease_A", 0x100},
            {"CHoldR_CHold_A", 0x40},
            {"CBThrEX_A", 0x60},
            {"CBThrN_A", 0x81},
            {"CBThrN_A", 0x21},
            {"CBThrV_A", 0x82},
            {"CBThrV_A", 0x22},
            {"CBThrV_A", 0x84},
            {"CBThrV_A", 0x24},
            {"CBThrU_A", 0x88},
            {"CBThrU_A", 0x28},
            {"CBThrU_A", 0x90},
            {"CBThrU_A", 0x30}},
           0xC, 0x3020C, 0x1FF00, 0x0);
    b.Rows({{"CFRelease_A", 0x100},
            {"CHold_CHoldR_A", 0x40},
            {"CFThrEX_A", 0x60},
            {"CFThrN_A", 0x81},
            {"CFThrN_A", 0x21},
            {"CFThrV_A", 0x82},
            {"CFThrV_A", 0x22},
            {"CFThrV_A", 0x84},
            {"CFThrV_A", 0x24},
            {"CFThrU_A", 0x88},
            {"CFThrU_A", 0x28},
            {"CFThrU_A", 0x90},
            {"CFThrU_A", 0x30}},
           0xC, 0x1020C, 0x1FF00, 0x0);
    // Entries 95 to 111. Here the directions are grouped by class instead: 0x41 to 0x50, then 0x81
    // to 0x90, then 0x21 to 0x30. The first group points five commands at a single record.
    b.Rows({{"GBRelease_A", 0x100},
            {"GBThrEX_A", 0x60},
            {"HoldRG_HoldG_A", 0x41},
            {"HoldRG_HoldG_A", 0x42},
            {"HoldRG_HoldG_A", 0x44},
            {"HoldRG_HoldG_A", 0x48},
            {"HoldRG_HoldG_A", 0x50},
            {"GBThrNA_A", 0x81},
            {"GBThrVA_A", 0x82},
            {"GBThrVA_A", 0x84},
            {"GBThrUA_A", 0x88},
            {"GBThrUA_A", 0x90},
            {"GBThrNG_A", 0x21},
            {"GBThrVG_A", 0x22},
            {"GBThrVG_A", 0x24},
            {"GBThrUG_A", 0x28},
            {"GBThrUG_A", 0x30}},
           0xC, 0x7000C, 0x1FF00, 0x0);
    // Entries 112 to 128, with the command order of the block above. Direction 0x01 of the 0x40
    // class has its own record, while the other four directions share one.
    b.Rows({{"GFRelease_A", 0x100},
            {"GFThrEX_A", 0x60},
            {"HoldG_HoldRG_A", 0x41},
            {"GFArm_A", 0x42},
            {"GFArm_A", 0x44},
            {"GFArm_A", 0x48},
            {"GFArm_A", 0x50},
            {"GFThrNA_A", 0x81},
            {"GFThrVA_A", 0x82},
            {"GFThrVA_A", 0x84},
            {"GFThrUA_A", 0x88},
            {"GFThrUA_A", 0x90},
            {"GFThrNG_A", 0x21},
            {"GFThrVG_A", 0x22},
            {"GFThrVG_A", 0x24},
            {"GFThrUG_A", 0x28},
            {"GFThrUG_A", 0x30}},
           0xC, 0x5000C, 0x1FF00, 0x0);
    b.Rows({{"BRelease_A", 0x100},
            {"HoldR_Hold_A", 0x41},
            {"HoldR_Hold_A", 0x42},
            {"HoldR_Hold_A", 0x44},
            {"HoldR_Hold_A", 0x48},
            {"HoldR_Hold_A", 0x50},
            {"BThrNA_A", 0x81},
            {"BThrVA_A", 0x82},
            {"BThrVA_A", 0x84},
            {"BThrUA_A", 0x88},
            {"BThrUA_A", 0x90},
            {"BThrNG_A", 0x21},
            {"BThrVG_A", 0x22},
            {"BThrVG_A", 0x24},
            {"BThrUG_A", 0x28},
            {"BThrUG_A", 0x30}},
           0xC, 0x3000C, 0x1FF00, 0x0);
    // Entries 145 to 160. Unlike the preceding blocks, the 0x80 and 0x20 classes name a separate
    // record for each of the five directions.
    b.Rows({{"FRelease_A", 0x100},
            {"Hold_HoldR_A", 0x41},
            {"FArm_A", 0x42},
            {"FArm_A", 0x44},
            {"FArm_A", 0x48},
            {"FArm_A", 0x50},
            {"FThrNA_A", 0x81},
            {"FThrUA_A", 0x82},
            {"FThrDA_A", 0x84},
            {"FThrLA_A", 0x88},
            {"FThrRA_A", 0x90},
            {"FThrNG_A", 0x21},
            {"FThrUG_A", 0x22},
            {"FThrDG_A", 0x24},
            {"FThrLG_A", 0x28},
            {"FThrRG_A", 0x30}},
           0xC, 0x1000C, 0x1FF00, 0x0);
    b.Rows({{"TDiv_EX", 0x60}}, 0x100, 0x0, 0xFF04, 0x0);
    // Stands alone because its chain word differs from its neighbours', and Rows gives one chain
    // word to a whole call. Merging the calls around it would move it from index 162.
    b.Rows({{"TApl", 0x40}}, 0x100, 0x0, 0x4FE, 0x0);
    b.Rows({{"TDiv_N", 0x80}, {"TDiv_D", 0x20}}, 0x100, 0x0, 0xFF04, 0x0);
    b.Rows({{"RDAtk", 0x80}}, 0x8, 0x4, 0xFFFE, 0x0);
    b.Rows({{"RAtk_EX", 0x60}, {"RAtk", 0x80}}, 0x8, 0x0, 0xFFFE, 0x0);
    b.Rows({{"RGrp", 0x20}}, 0x8, 0x0, 0xFFFE, 0x82);
    b.Rows({{"RGrp", 0x20}}, 0x8, 0x0, 0xFFFE, 0x104);
    // 0x81 carries a direction bit and 0x80 carries none, so these two rows differ in the low five
    // bits as well as in name.
    b.Rows({{"NDAtk_N", 0x81}, {"NDAtk_V", 0x80}}, 0x1, 0x4, 0x101, 0x0);
    b.Rows({{"NDAtk_N", 0x81}, {"NDAtk_V", 0x80}}, 0x2, 0x4, 0x101, 0x0);
    b.Pair("NCGrp_EX", 0x60, 0x8, 0x202, 0x0);
    b.Pair("NCAtk_N", 0x81, 0x8, 0x202, 0x0);
    b.Pair("NCAtk_V", 0x80, 0x8, 0x202, 0x0);
    b.Pair("NCGrp_N", 0x21, 0x8, 0x202, 0x0);
    b.Pair("NCGrp_V", 0x20, 0x8, 0x202, 0x0);
    b.Pair("NAtk_EX", 0x60, 0x0, 0x101, 0x0);
    b.Pair("NGrp", 0x20, 0x0, 0xFFFE, 0x0);
    // Entries 188 to 197, five directions for self mask 0x1 and then five for 0x2. The last list
    // adds entries 198 to 201, which completes the 202.
    const std::initializer_list<Named> natk = {
        {"NAtk_N", 0x81}, {"NAtk_U", 0x82}, {"NAtk_D", 0x84}, {"NAtk_L", 0x88}, {"NAtk_R", 0x90}};
    b.Rows(natk, 0x1, 0x0, 0x101, 0x0);
    b.Rows(natk, 0x2, 0x0, 0x101, 0x0);
    const std::initializer_list<Named> napl = {{"NApl_N", 0x41}, {"NApl_V", 0x40}};
    b.Rows(napl, 0x1, 0x0, 0x101, 0x0);
    b.Rows(napl, 0x2, 0x0, 0x101, 0x0);
    // Catches a template that is too short. Otherwise the array would end in rows with a null
    // name, and LoadFCH would pass those to the set's search.
    if (b.Count() != DefaultMoveTable::kEntries) std::abort();
    return b.Table();
}

}  // namespace

const std::array<DefaultMoveTemplateRow, DefaultMoveTable::kEntries>& DefaultMoveTemplate() {
    // Built on the first call; the returned reference stays valid until the program ends.
    static const auto table = BuildTemplate();
    return table;
}

// Needs the linked set in the manager's current slot before the call. The caller owns the result
// and releases it through FreeList.
DefaultMoveTable* LoadFCH(int /*unused*/) {
    ModelManager& models = Engine().models;
    const MotionHeaders* set = models.motionHeaders;
    // Every entry falls back on the first record of the first table: without one there is
    // no table to build.
    if (!set || set->counts[0] == 0) {
        DebugLine("Error: LoadFCH > the current motion-header set has no first-table record");
        return nullptr;
    }
    auto* table = new DefaultMoveTable;
    table->count = DefaultMoveTable::kEntries;
    table->set = set;
    table->entries.resize(DefaultMoveTable::kEntries);
    const auto& rows = DefaultMoveTemplate();
    for (int i = 0; i < DefaultMoveTable::kEntries; ++i) {
        const DefaultMoveTemplateRow& row = rows[i];
        DefaultMoveEntry& entry = table->entries[i];
        // Follows the member order of DefaultMoveEntry, where the record found by name comes
        // second, after the command.
        entry = {row.command,     set->Find(row.name), row.selfMask,
                 row.partnerMask, row.chain,           row.condition};
        // A name the set lacks is reported but does not stop the load. The count check above
        // guarantees that record 0 of table 0 exists.
        if (entry.record.Empty()) {
            DebugLine("Error: LoadFCH > %s", row.name);
            entry.record = {0, 0};
        }
        models.ReportProgress();
    }
    models.ReportProgress();
    return table;
}

void ModelManager::FreeList(DefaultMoveTable* table) {
    // Clears the current slot before the memory goes, so it cannot keep a dangling pointer. The
    // motion-header set is not freed with the table.
    if (defaultMoves == table) defaultMoves = nullptr;
    delete table;
}

}  // namespace bex
