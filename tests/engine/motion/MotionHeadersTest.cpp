/*
 * Builds small motion header files in memory, loads them through a ModelManager and checks the
 * linked records, the error text and what is left after freeing. HeaderRec makes one plain record,
 * LinkTables arranges thirteen of them so that their links cover the different ways of resolving,
 * and LinkFiles packs them with one motion that can be found. Every test sets up an EngineGame
 * over its archive files first and loads after that, and the sets that load are freed again before
 * the test ends. The case texts count the tables from 1 to 3, while the code indexes them from 0
 * to 2.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FmhWriter.h"
#include "FmoWriter.h"
#include "engine/EngineTestSupport.h"
#include "engine/models/ModelManager.h"
#include "engine/motion/MotionEntry.h"
#include "engine/motion/MotionHeaders.h"

namespace bex::test {
namespace {

using Tables = std::array<std::vector<datakit::FmhRecord>, 3>;

// The defaults make a record that stands alone: a link name starting with NULL resolves to no
// record, and the archives of these tests hold no motion called Absent, so pFMO stays empty unless
// a test changes motionName.
datakit::FmhRecord HeaderRec(const char* name, const char* next = "NULL",
                             const char* next2 = "NULL") {
    datakit::FmhRecord r;
    r.name = name;
    r.motionFolder = "Mot";
    r.motionName = "Absent";
    r.next = next;
    r.next2 = next2;
    return r;
}

// The link fixture: names in the record name say where their links should go.
Tables LinkTables() {
    // Positions matter as much as names here, since NEXT and NEXT2 count from the record's own
    // slot. Inserting or reordering records moves their targets and breaks the expected indices in
    // the tests below.
    Tables t;
    datakit::FmhRecord run = HeaderRec("T1Run", "S0");
    run.motionName = "Run_N";
    datakit::FmhRecord small = HeaderRec("T1Small", "Missing");
    small.motionName = "Walk_n";
    t[0] = {run, small, HeaderRec("Dup")};
    // S0 uses NEXT for both links, which lead to slot 1. RAtk_EX carries a second link name that
    // exists nowhere, so a correct link can only come from the loader replacing it.
    t[1] = {HeaderRec("S0", "NEXT", "NEXT"), HeaderRec("RAtk_EX", "NEXT", "Whatever"),
            HeaderRec("Dup", "L0"), HeaderRec("S3", "NEXT", "Unknown2")};
    // With six records the steps are two for NEXT and four for NEXT2: slot 0 reaches 2 and slot 1
    // reaches 5, while slot 4 would need 8 and slot 5 would need 7, both past the end.
    t[2] = {HeaderRec("L0", "NEXT"),  HeaderRec("L1", "NEXT2"),        HeaderRec("L2", "LOOP"),
            HeaderRec("L3", "NULLX"), HeaderRec("RAtk_EX_A", "NEXT2"), HeaderRec("L5", "NEXT")};
    return t;
}

// The motion's path is the record's motionFolder and motionName put together, so Mot and Run_N
// lead to this file. It has a length of 20 and no tracks, which is enough to be cached.
std::vector<datakit::ArchiveFile> LinkFiles() {
    datakit::FmoMotion run{20, {}};
    return {{"QUIBFILES\\Fmh\\c001.fmh", datakit::FmhBytes(LinkTables())},
            {"QUIBFILES\\Fmo\\Mot\\Run_N.fmo", datakit::FmoBytes(run)}};
}

TEST(MotionHeaders, LinksByNameAndByPlace) {
    EngineGame game(LinkFiles());
    ModelManager& models = game.game->models;
    DebugCapture debug;
    MotionHeaders* set = models.LoadMotionHeaders("c001.fmh");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(models.motionHeaders, set);
    // A MoveRef names a record by table and slot, both from zero. A default one, written {} in the
    // cases, stands for no link.
    const auto at = [](int table, int index) {
        return MoveRef{static_cast<uint8_t>(table), static_cast<uint16_t>(index)};
    };
    struct Case {
        const char* what;
        MoveRef link;
        MoveRef expected;
    };
    const Case cases[] = {
        {"table 1 by name", set->records[0][0].next, at(1, 0)},
        {"table 1 unknown name", set->records[0][1].next, {}},
        {"table 2 NEXT is the next record", set->records[1][0].next, at(1, 1)},
        {"table 2 second link NEXT", set->records[1][0].next2, at(1, 1)},
        {"RAtk_EX second link", set->records[1][1].next2, at(2, 4)},
        {"table 2 by name into table 3", set->records[1][2].next, at(2, 0)},
        {"table 2 NEXT past the end", set->records[1][3].next, {}},
        {"table 2 unknown second link", set->records[1][3].next2, {}},
        {"table 3 NEXT is two on", set->records[2][0].next, at(2, 2)},
        {"table 3 NEXT2 is four on", set->records[2][1].next, at(2, 5)},
        {"table 3 LOOP is itself", set->records[2][2].next, at(2, 2)},
        {"NULL prefix links nothing", set->records[2][3].next, {}},
        {"table 3 NEXT2 past the end", set->records[2][4].next, {}},
        {"table 3 NEXT past the end", set->records[2][5].next, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.link, c.expected) << c.what;
    }
    // Each unresolved name must be reported exactly once, so the lines are counted rather than
    // just searched for. The first comes from a next link and the second from a next2 link, which
    // has its own wording.
    const std::vector<std::string> expectedLines = {"*** Error *** LoadFMH Next -> Missing",
                                                    "*** Error *** LoadFMH NextEX> Unknown2"};
    for (const std::string& line : expectedLines) {
        EXPECT_EQ(std::count(debug.lines.begin(), debug.lines.end(), line), 1)
            << line << " in " << ::testing::PrintToString(debug.lines);
    }
    EXPECT_FALSE(debug.Mentions("Whatever")) << "the second link was rewritten at load";
    models.FreeMotionHeaders(set);
    EXPECT_EQ(models.motionHeaders, nullptr);
}

TEST(MotionHeaders, FindSearchesTheTablesInOrder) {
    EngineGame game(LinkFiles());
    ModelManager& models = game.game->models;
    EXPECT_EQ(models.FindMotionHeader("T1Run"), nullptr) << "no current set yet";
    MotionHeaders* set = models.LoadMotionHeaders("c001.fmh");
    ASSERT_NE(set, nullptr);
    // Dup is in slot 2 of both the first and the second table. The first table is searched first,
    // so its record wins and the other one cannot be reached by name.
    EXPECT_EQ(models.FindMotionHeader("Dup"), &set->records[0][2]);
    EXPECT_EQ(models.FindMotionHeader("L5"), &set->records[2][5]);
    EXPECT_EQ(models.FindMotionHeader("S3"), &set->records[1][3]);
    EXPECT_EQ(models.FindMotionHeader("s3"), nullptr) << "exact names";
    EXPECT_EQ(models.FindMotionHeader("Nothing"), nullptr);
    models.FreeMotionHeaders(set);
}

TEST(MotionHeaders, MotionsAndTheMotionFlag) {
    EngineGame game(LinkFiles());
    ModelManager& models = game.game->models;
    MotionHeaders* set = models.LoadMotionHeaders("c001.fmh");
    ASSERT_NE(set, nullptr);
    // These references point into the set, so they must not be used once FreeMotionHeaders has
    // run.
    const DescB& run = set->records[0][0];
    const DescB& small = set->records[0][1];
    ASSERT_NE(run.pFMO, nullptr);
    EXPECT_EQ(run.pFMO->name, "Run_N");
    // The top bit depends on the end of the motion name and on its case: Run_N sets it, Walk_n
    // does not.
    EXPECT_EQ(run.motionFlags & 0x80000000u, 0x80000000u) << "_N";
    EXPECT_EQ(small.motionFlags & 0x80000000u, 0u) << "_n";
    EXPECT_EQ(small.pFMO, nullptr) << "a missing motion leaves the reference empty";
    EXPECT_EQ(small.next, MoveRef{}) << "and the record still links";
    EXPECT_EQ(models.motionCacheCount, 1);
    models.FreeMotionHeaders(set);
    EXPECT_EQ(models.motionCacheCount, 0) << "freeing the set releases its motions";
}

// Gives nearly every field its own value, so that a field read from the wrong offset or with the
// wrong width shows up as a mismatch.
TEST(MotionHeaders, FieldsCarriedIntoTheLinkedRecords) {
    datakit::FmhRecord r = HeaderRec("Second");
    r.kind = 2;
    r.motionName = "Walk_Y";
    r.mask1 = 0x11223344;
    r.mask2 = 0x55667788;
    r.times4 = {1, 2, 3, 4};
    r.times3 = {5, 6, 7};
    r.motionFlags = 0x4;
    r.shapeCodes = {8, 9, 10};
    r.shapeStarts = {11, 12, 13};
    r.shapeEnds = {14, 15, 16};
    r.impactStrengths = {17, 18, 19};
    r.impactTimes = {20, 21, 22};
    for (int i = 0; i < 10; ++i) {
        r.soundIds[i] = static_cast<uint16_t>(100 + i);
        r.soundTimes[i] = static_cast<uint16_t>(200 + i);
        r.eventBytes10[i] = static_cast<uint8_t>(30 + i);
        r.eventTimes10[i] = static_cast<uint16_t>(300 + i);
    }
    r.eventBytes3 = {23, 24, 25};
    r.eventTimes3 = {26, 27, 28};
    r.classByte = 66;
    r.rank = 'S';
    r.values = {65535, 2, 3, 4, 5, 6, 7, 8};
    r.bleedChance = 9;
    r.jump = 1.25f;
    r.reaction = 77;
    // The copy is taken after the loops have filled the arrays, so both records share those
    // values. Only the third-table record then gets an extraByte.
    datakit::FmhRecord third = r;
    third.name = "Third";
    third.extraByte = 99;
    Tables t;
    t[0] = {HeaderRec("First")};
    t[1] = {r};
    t[2] = {third};
    EngineGame game({{"QUIBFILES\\Fmh\\f.fmh", datakit::FmhBytes(t)}});
    ModelManager& models = game.game->models;
    MotionHeaders* set = models.LoadMotionHeaders("f.fmh");
    ASSERT_NE(set, nullptr);
    const DescB& d = set->records[1][0];
    EXPECT_EQ(d.kind, 2);
    EXPECT_EQ(d.name, "Second");
    EXPECT_EQ(d.mask1, 0x11223344u);
    EXPECT_EQ(d.mask2, 0x55667788u);
    EXPECT_EQ(d.times4, (std::array<uint16_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(d.times3, (std::array<uint16_t, 3>{5, 6, 7}));
    // The file holds 0x4 and the loader adds the top bit for the _Y ending, giving 0x80000004. The
    // bit comes from the name alone, as this archive has no Walk_Y motion.
    EXPECT_EQ(d.motionFlags, 0x80000004u);
    EXPECT_EQ(d.shapeCodes, (std::array<uint8_t, 3>{8, 9, 10}));
    EXPECT_EQ(d.shapeStarts, (std::array<uint16_t, 3>{11, 12, 13}));
    EXPECT_EQ(d.shapeEnds, (std::array<uint16_t, 3>{14, 15, 16}));
    EXPECT_EQ(d.impactStrengths, (std::array<uint8_t, 3>{17, 18, 19}));
    EXPECT_EQ(d.impactTimes, (std::array<uint16_t, 3>{20, 21, 22}));
    EXPECT_EQ(d.eventBytes3, (std::array<uint8_t, 3>{23, 24, 25}));
    EXPECT_EQ(d.eventTimes3, (std::array<uint16_t, 3>{26, 27, 28}));
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(d.sounds[i].id, 100 + i);
        EXPECT_EQ(d.soundTimes[i], 200 + i);
        EXPECT_EQ(d.eventBytes10[i], 30 + i);
        EXPECT_EQ(d.eventTimes10[i], 300 + i);
    }
    EXPECT_EQ(d.classByte, 66);
    EXPECT_EQ(d.rank, 'S');
    EXPECT_EQ(d.values, (std::array<uint16_t, 8>{65535, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(d.bleedChance, 9);
    EXPECT_FLOAT_EQ(d.jump, 1.25f);
    EXPECT_EQ(d.reaction, 77);
    const DescB& e = set->records[2][0];
    // A record in the third table carries six values instead of eight, so the last two read as 0
    // although the source record had 7 and 8.
    EXPECT_EQ(e.values, (std::array<uint16_t, 8>{65535, 2, 3, 4, 5, 6, 0, 0}));
    EXPECT_EQ(e.extraByte, 99);
    EXPECT_EQ(e.sounds[3].id, 103);
    models.FreeMotionHeaders(set);
}

TEST(MotionHeaders, BaseSetReadsWholeTablesAndRefusesShortFiles) {
    const std::vector<uint8_t> good = datakit::FmhBytes(LinkTables());
    // short.fmh lacks just its last byte and tiny.fmh has only nine bytes, so one fails at the end
    // of the tables and the other near the start.
    EngineGame game({{"QUIBFILES\\Fmh\\good.fmh", good},
                     {"QUIBFILES\\Fmh\\short.fmh", {good.begin(), good.end() - 1}},
                     {"QUIBFILES\\Fmh\\tiny.fmh", {good.begin(), good.begin() + 9}}});
    ModelManager& models = game.game->models;
    MotionHeaders* base = LoadFMH_Base("good.fmh");
    ASSERT_NE(base, nullptr);
    EXPECT_FALSE(base->linked);
    EXPECT_EQ(base->counts, (std::array<uint16_t, 3>{3, 4, 6}));
    // The base set keeps the records as file bytes, yet the second link of RAtk_EX already reads
    // RAtk_EX_A instead of Whatever. The rewriting therefore happens in this first stage, before
    // names are linked.
    EXPECT_EQ(FieldText(base->FileRecord(1, 1) + FmhField::kSecondNextName, 16), "RAtk_EX_A");
    EXPECT_EQ(FieldText(base->FileRecord(2, 5) + FmhField::kName, 16), "L5");
    // Freeing a set that assignerBase points to must also clear that pointer, or it would be left
    // dangling.
    models.assignerBase = base;
    models.FreeFMH(base);
    EXPECT_EQ(models.assignerBase, nullptr);

    for (const char* name : {"short.fmh", "tiny.fmh", "missing.fmh"}) {
        // A new capture for each name keeps an earlier file's message from satisfying the check
        // for a later one.
        DebugCapture debug;
        EXPECT_EQ(models.LoadMotionHeaders(name), nullptr) << name;
        EXPECT_TRUE(debug.Mentions(std::string("*** Error *** LoadFMH_Base -> ") +
                                   game.Path(std::string("QuibFiles\\Fmh\\") + name)))
            << name;
    }
}

TEST(MotionHeaders, NamesFillingTheirFieldsAreCut) {
    Tables t;
    datakit::FmhRecord r = HeaderRec("ABCDEFGHIJKLMNOPQRS");  // longer than its 16-byte field
    r.next = "XXXXXXXXXXXXXXXXXXXXXX";
    t[0] = {r};
    EngineGame game({{"QUIBFILES\\Fmh\\long.fmh", datakit::FmhBytes(t)}});
    DebugCapture debug;
    MotionHeaders* set = game.game->models.LoadMotionHeaders("long.fmh");
    ASSERT_NE(set, nullptr);
    // The first 16 characters survive, A to P. A name that fills its field has no terminator, so
    // the reader has to stop at the field's width.
    EXPECT_EQ(set->records[0][0].name, "ABCDEFGHIJKLMNOP");
    EXPECT_TRUE(debug.Mentions("LoadFMH Next -> XXXXXXXXXXXXXXXXXXX"));
    game.game->models.FreeMotionHeaders(set);
}

}  // namespace
}  // namespace bex::test
