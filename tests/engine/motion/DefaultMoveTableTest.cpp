/*
 * Checks the template of default moves and the table LoadFCH builds from it. SetFiles makes an
 * in-memory archive whose records carry the template's names, the test loads it as the motion
 * header set, and LoadFCH, which takes no argument, then resolves template rows to records of that
 * set. An entry pairs a record with the command, masks, chain and condition of its row. The set
 * therefore has to be loaded before LoadFCH runs, and the tests free the table before the set its
 * records live in.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "FmhWriter.h"
#include "engine/EngineTestSupport.h"
#include "engine/models/ModelManager.h"
#include "engine/motion/DefaultMoveTable.h"
#include "engine/motion/MotionHeaders.h"

namespace bex::test {
namespace {

// A set whose first table holds "First" and whose second table every template name but
// those left out.
std::vector<datakit::ArchiveFile> SetFiles(const std::set<std::string>& leftOut) {
    // The third table stays empty; a name only has to be in one of the tables to be found.
    std::array<std::vector<datakit::FmhRecord>, 3> t;
    datakit::FmhRecord first;
    // This becomes record 0 of table 0, the one that rows with a missing name fall back on.
    first.name = "First";
    t[0] = {first};
    // Template rows can share a name, as rows 2 and 3 do. The set keeps one record per name and
    // sorts them, so a record's position says nothing about its row.
    std::set<std::string> names;
    for (const DefaultMoveTemplateRow& row : DefaultMoveTemplate())
        names.insert(row.name);
    for (const std::string& name : names) {
        if (leftOut.count(name)) continue;
        datakit::FmhRecord r;
        r.name = name;
        t[1].push_back(r);
    }
    return {{"QUIBFILES\\Fmh\\moves.fmh", datakit::FmhBytes(t)}};
}

// Pins rows to literal values. EveryNameFound compares the loaded table with the template itself,
// so a wrong value in the template would go unseen there.
TEST(DefaultMoveTable, TemplateSpotChecks) {
    const auto& rows = DefaultMoveTemplate();
    struct Expected {
        int entry;
        const char* name;
        uint32_t command, self, partner, chain, condition;
    };
    const Expected expected[] = {
        {0, "I0RDAtk", 0x80, 0x8, 0x4, 0xFF00, 0x10000},
        {3, "I0DAtkN", 0x81, 0x2, 0x4, 0x505, 0x10000},
        {7, "I0DAtkV", 0x84, 0x2, 0x4, 0x505, 0x10000},
        {21, "I0RAtk", 0x90, 0x2, 0x0, 0x505, 0x10000},
        {22, "NNGrp", 0x20, 0x1, 0x0, 0xFF00, 0x80004102},
        {34, "NSApl", 0x40, 0x1, 0x0, 0xFF01, 0x8000},
        {45, "AAtk_N", 0x80, 0x400, 0x0, 0xFF00, 0x0},
        {47, "ARDivR", 0x20, 0x408, 0x0, 0xFF00, 0x2000},
        {56, "AApl", 0x40, 0x400, 0x0, 0xFF00, 0x0},
        {59, "DBUThr_A", 0x20, 0x1, 0x20004, 0xFF00, 0x0},
        {66, "DFUExt_A", 0x60, 0x2, 0x4, 0xFF00, 0x0},
        {69, "CBRelease_A", 0x100, 0xC, 0x3020C, 0x1FF00, 0x0},
        {94, "CFThrU_A", 0x30, 0xC, 0x1020C, 0x1FF00, 0x0},
        {111, "GBThrUG_A", 0x30, 0xC, 0x7000C, 0x1FF00, 0x0},
        {114, "HoldG_HoldRG_A", 0x41, 0xC, 0x5000C, 0x1FF00, 0x0},
        {129, "BRelease_A", 0x100, 0xC, 0x3000C, 0x1FF00, 0x0},
        {160, "FThrRG_A", 0x30, 0xC, 0x1000C, 0x1FF00, 0x0},
        {162, "TApl", 0x40, 0x100, 0x0, 0x4FE, 0x0},
        {164, "TDiv_D", 0x20, 0x100, 0x0, 0xFF04, 0x0},
        {169, "RGrp", 0x20, 0x8, 0x0, 0xFFFE, 0x104},
        {173, "NDAtk_V", 0x80, 0x2, 0x4, 0x101, 0x0},
        {183, "NCGrp_V", 0x20, 0x2, 0x8, 0x202, 0x0},
        {184, "NAtk_EX", 0x60, 0x1, 0x0, 0x101, 0x0},
        {187, "NGrp", 0x20, 0x2, 0x0, 0xFFFE, 0x0},
        {197, "NAtk_R", 0x90, 0x2, 0x0, 0x101, 0x0},
        {201, "NApl_V", 0x40, 0x2, 0x0, 0x101, 0x0},
    };
    for (const Expected& e : expected) {
        const DefaultMoveTemplateRow& row = rows[e.entry];
        EXPECT_STREQ(row.name, e.name) << e.entry;
        EXPECT_EQ(row.command, e.command) << e.entry;
        EXPECT_EQ(row.selfMask, e.self) << e.entry;
        EXPECT_EQ(row.partnerMask, e.partner) << e.entry;
        EXPECT_EQ(row.chain, e.chain) << e.entry;
        EXPECT_EQ(row.condition, e.condition) << e.entry;
    }
}

TEST(DefaultMoveTable, EveryNameFound) {
    EngineGame game(SetFiles({}));
    ModelManager& models = game.game->models;
    MotionHeaders* set = models.LoadMotionHeaders("moves.fmh");
    ASSERT_NE(set, nullptr);
    // The callback is set after the header set is loaded, so the count covers LoadFCH alone: 203
    // calls, one more than the 202 rows.
    int progress = 0;
    models.SetProgressCallback([](void* user) { ++*static_cast<int*>(user); }, &progress);
    DebugCapture debug;
    DefaultMoveTable* table = LoadFCH();
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(debug.lines.empty());
    EXPECT_EQ(progress, 203);
    ASSERT_EQ(table->count, 202);
    const auto& rows = DefaultMoveTemplate();
    for (int i = 0; i < 202; ++i) {
        const DefaultMoveEntry& e = table->entries[i];
        EXPECT_EQ(table->Record(i)->name, rows[i].name) << i;
        EXPECT_EQ(e.command, rows[i].command) << i;
        EXPECT_EQ(e.selfMask, rows[i].selfMask) << i;
        EXPECT_EQ(e.partnerMask, rows[i].partnerMask) << i;
        EXPECT_EQ(e.chain, rows[i].chain) << i;
        EXPECT_EQ(e.condition, rows[i].condition) << i;
    }
    // Compares addresses, not names: both rows point to the same record, and the masks that tell
    // them apart are held in the entries.
    EXPECT_EQ(table->Record(2), table->Record(3)) << "one record, different masks";
    EXPECT_NE(table->entries[2].selfMask, table->entries[3].selfMask);
    // Set by hand so that FreeList can be seen to clear the models' pointer when it frees the
    // table it points to.
    models.defaultMoves = table;
    models.FreeList(table);
    EXPECT_EQ(models.defaultMoves, nullptr);
    models.FreeMotionHeaders(set);
}

// One name is left out of the set, but rows 184 and 185 both use it, so it is logged twice and two
// entries take the fallback.
TEST(DefaultMoveTable, MissingNamesFallBackOnTheFirstRecord) {
    EngineGame game(SetFiles({"NAtk_EX"}));
    ModelManager& models = game.game->models;
    MotionHeaders* set = models.LoadMotionHeaders("moves.fmh");
    ASSERT_NE(set, nullptr);
    DebugCapture debug;
    DefaultMoveTable* table = LoadFCH();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(debug.lines,
              (std::vector<std::string>{"Error: LoadFCH > NAtk_EX", "Error: LoadFCH > NAtk_EX"}));
    EXPECT_EQ(table->Record(184), &set->records[0][0]);
    EXPECT_EQ(table->Record(185), &set->records[0][0]);
    // The row after the two misses still finds its own record, so a miss does not carry over to
    // later rows.
    EXPECT_EQ(table->Record(186)->name, "NGrp");
    models.FreeList(table);
    models.FreeMotionHeaders(set);

    // With the set freed there is no fallback record either, so LoadFCH returns null and logs an
    // error instead of building a table.
    DebugCapture refused;
    EXPECT_EQ(LoadFCH(), nullptr) << "no current set";
    EXPECT_TRUE(refused.Mentions("Error: LoadFCH"));
}

}  // namespace
}  // namespace bex::test
