/*
 * Checks how edit moves are loaded and written over records of a base motion set.
 * LoadEditMoveHeaders reads a list of 35 file names and fills one table of raw entries per file;
 * MoveAssigner then looks up target records by name in the base set and overwrites them with the
 * bytes of a chosen entry, keeping the names that link the set. AssignAll does this for a
 * selection of 84 slots. AssignFixture loads both sides, hands them to the models, where the
 * assigner reads them, and keeps a copy of the base bytes so that tests can tell exactly which
 * records changed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "FmhWriter.h"
#include "engine/EngineTestSupport.h"
#include "engine/models/ModelManager.h"
#include "engine/motion/EditMoves.h"
#include "engine/motion/MotionHeaders.h"

namespace bex::test {
namespace {

using Tables = std::array<std::vector<datakit::FmhRecord>, 3>;

datakit::FmhRecord Rec(const std::string& name, const std::string& next2 = "NULL") {
    datakit::FmhRecord r;
    r.name = name;
    r.motionFolder = "Base";
    r.motionName = "B_" + name;
    r.next = "NULL";
    r.next2 = next2;
    r.kind = 1;
    return r;
}

// A distinct edit record: every field it writes differs from a base record's.
datakit::FmhRecord EditRec(int n) {
    // The number n goes into the names, mask1 and the first value, so a record copied from the
    // wrong entry or position shows up. For n = 2000, mask1 is 4096 + 2000 = 6096.
    datakit::FmhRecord r;
    r.name = "Edit" + std::to_string(n);
    r.motionFolder = "Edit";
    r.motionName = "E" + std::to_string(n);
    r.next = "EditNext" + std::to_string(n);
    r.next2 = "EditNext2";
    r.kind = 2;
    r.mask1 = 0x1000u + static_cast<uint32_t>(n);
    r.motionFlags = 0x4;
    r.values = {static_cast<uint16_t>(n), 7, 7, 7, 7, 7, 7, 7};
    r.jump = 2.5f;
    return r;
}

// Builds one entry with as many second-table and third-table records as its type needs.
// Third-table records are numbered from base + 100 to keep them apart: type 16 with base 2000 gets
// 2000 to 2003 and 2100 to 2111.
datakit::EditMoveEntry EditEntry(int table, int base) {
    datakit::EditMoveEntry e;
    for (int i = 0; i < datakit::kEditEntryRecords[table][0]; ++i)
        e.second.push_back(EditRec(base + i));
    for (int i = 0; i < datakit::kEditEntryRecords[table][1]; ++i)
        e.third.push_back(EditRec(base + 100 + i));
    return e;
}

// One name for each of the 35 edit tables, in table order; a list with fewer rows is refused as a
// whole.
std::vector<std::string> ListNames() {
    std::vector<std::string> names;
    for (int t = 0; t < 35; ++t)
        names.push_back("Edit" + std::to_string(t) + ".fmh");
    return names;
}

// Base set with the targets of types 0 (kind 0), 1, 16 (kind 0) and 27, plus a neighbour
// record after each run; edit tables 0, 16 and 27 hold two entries each, 1 none.
struct AssignFixture {
    // The archive must exist before the two loads, so the game is built in the initializer list.
    // The copy of the bytes is taken before any assignment and stays empty if the base failed to
    // load, which is why tests check base before using the helpers.
    AssignFixture() : game(Files()) {
        base = LoadFMH_Base("c000.fmh");
        edit = LoadEditMoveHeaders();
        game.game->models.assignerBase = base;
        game.game->models.assignerEditHeaders = edit;
        original = base ? base->fileRecords : decltype(original){};
    }
    // Runs before the members are destroyed, so the models are still there to free the base set.
    ~AssignFixture() {
        game.game->models.FreeFMH(base);
        FreeEditMoveHeaders(edit);
    }
    static std::vector<datakit::ArchiveFile> Files() {
        Tables t;
        t[0] = {Rec("First")};
        // NAtk_N gets its own second next name because copying into the second table must leave
        // that field alone.
        t[1] = {Rec("NAtk_N", "KeepMe"), Rec("NApl_N"),  Rec("TDiv_N"),  Rec("TDiv_N1"),
                Rec("TDiv_N2"),          Rec("TDiv_N3"), Rec("NCGrp_N"), Rec("Tail2")};
        t[2] = {Rec("NAtk_N_A"), Rec("NAtk_N_A2")};
        // Only the first of these ten records has the name the assigner looks up. The other names
        // are arbitrary, which shows that a run is copied by position from its first record.
        for (int i = 0; i < 10; ++i)
            t[2].push_back(Rec(i == 0 ? "TDiv_N4_A" : "TDiv4_" + std::to_string(i)));
        t[2].push_back(Rec("TDiv_N_A"));
        t[2].push_back(Rec("TDiv_N_A2"));
        for (const char* name : {"NCGrp_N_A", "NCGrp_N_A2", "NCGrp_V_A", "NCGrp_V_A2", "Tail3"})
            t[2].push_back(Rec(name));
        // The list names 35 files but only three are added below; the missing ones leave their
        // tables empty.
        std::vector<datakit::ArchiveFile> files = {
            {"QUIBFILES\\Fmh\\c000.fmh", datakit::FmhBytes(t)},
            {"QUIBFILES\\Fda\\EditData\\EditHeaderList.fda",
             datakit::FdaBytes(datakit::EditHeaderList(ListNames()))}};
        // Entry 0 is numbered from 1000 and entry 1 from 2000, so a copied motion name such as
        // "E2000" tells which entry it came from.
        for (int table : {0, 16, 27}) {
            files.push_back({"QUIBFILES\\Fmh\\EditHeader\\Edit" + std::to_string(table) + ".fmh",
                             datakit::EditHeaderBytes(
                                 table, {EditEntry(table, 1000), EditEntry(table, 2000)})});
        }
        return files;
    }
    // Returns the first record of that name in the zero-based table, or -1 if there is none.
    int Index(int table, const std::string& name) const {
        for (int i = 0; i < base->counts[table]; ++i) {
            if (FieldText(base->FileRecord(table, i) + FmhField::kName, 16) == name) return i;
        }
        return -1;
    }
    // The records whose bytes changed, as "table:name".
    std::vector<std::string> Changed() const {
        // Compares whole records, names included, with the copy taken at load. The result runs by
        // table and then by record, so expected lists must be written in that order.
        std::vector<std::string> changed;
        for (int t = 0; t < 3; ++t) {
            for (int i = 0; i < base->counts[t]; ++i) {
                const size_t size = kFmhRecordBytes[t];
                if (std::memcmp(base->fileRecords[t].data() + i * size,
                                original[t].data() + i * size, size) != 0) {
                    changed.push_back(std::to_string(t) + ":" +
                                      FieldText(base->FileRecord(t, i) + FmhField::kName, 16));
                }
            }
        }
        return changed;
    }
    // The record equals the edit source except for the kept names.
    void ExpectCopied(int table, int index, const uint8_t* source) const {
        // Expected bytes are the source record with the name put back from the original, and in
        // table 1 the second next name too. Comparing the full record also catches a field that
        // was not copied.
        std::vector<uint8_t> expected(source, source + kFmhRecordBytes[table]);
        const uint8_t* before = original[table].data() + index * kFmhRecordBytes[table];
        std::memcpy(expected.data() + FmhField::kName, before + FmhField::kName, 16);
        if (table == 1) {
            std::memcpy(expected.data() + FmhField::kSecondNextName,
                        before + FmhField::kSecondNextName, 16);
        }
        EXPECT_EQ(0, std::memcmp(expected.data(),
                                 base->fileRecords[table].data() + index * kFmhRecordBytes[table],
                                 expected.size()))
            << table << ":" << index;
    }

    // Declared first, so it is destroyed last, after the members that point to data loaded through
    // it.
    EngineGame game;
    MotionHeaders* base = nullptr;
    EditMoveHeaders* edit = nullptr;
    std::array<std::vector<uint8_t>, 3> original;
};

TEST(EditMoves, LoadsTheListedTables) {
    AssignFixture f;
    ASSERT_NE(f.edit, nullptr);
    for (int t = 0; t < EditMoveHeaders::kTables; ++t) {
        const bool present = t == 0 || t == 16 || t == 27;
        EXPECT_EQ(f.edit->counts[t], present ? 2 : 0) << t;
        // Entries are kept as one block of bytes, so table 0 with two entries holds 2 * 772 =
        // 1544.
        EXPECT_EQ(f.edit->entries[t].size(), present ? 2 * EditMoveHeaders::EntryBytes(t) : 0u);
    }
    // An entry's size is 276 bytes per second-table record plus 248 per third-table record. Type
    // 16 has 4 and 12: 1104 + 2976 = 4080.
    const std::map<int, size_t> sizes = {{0, 772},  {1, 276},   {3, 1048},  {13, 1324}, {16, 4080},
                                         {17, 992}, {19, 2976}, {23, 2480}, {27, 772},  {34, 496}};
    for (const auto& [table, bytes] : sizes)
        EXPECT_EQ(EditMoveHeaders::EntryBytes(table), bytes) << table;
}

TEST(EditMoves, ListsAndFilesThatCannotBeUsed) {
    std::vector<std::string> names = ListNames();
    names.pop_back();
    {
        EngineGame game({{"QUIBFILES\\Fda\\EditData\\EditHeaderList.fda",
                          datakit::FdaBytes(datakit::EditHeaderList(names))}});
        EXPECT_EQ(LoadEditMoveHeaders(), nullptr) << "34 rows";
    }
    {
        EngineGame game;
        EXPECT_EQ(LoadEditMoveHeaders(), nullptr) << "no list";
    }
    // One byte short in the last entry is enough to drop the whole table, the complete first entry
    // included. The load itself goes on, as table 4 shows.
    std::vector<uint8_t> cut = datakit::EditHeaderBytes(3, {EditEntry(3, 0), EditEntry(3, 9)});
    cut.pop_back();
    EngineGame game({{"QUIBFILES\\Fda\\EditData\\EditHeaderList.fda",
                      datakit::FdaBytes(datakit::EditHeaderList(ListNames()))},
                     {"QUIBFILES\\Fmh\\EditHeader\\Edit3.fmh", cut},
                     {"QUIBFILES\\Fmh\\EditHeader\\Edit4.fmh",
                      datakit::EditHeaderBytes(4, {EditEntry(4, 0)})}});
    DebugCapture debug;
    EditMoveHeaders* edit = LoadEditMoveHeaders();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->counts[3], 0) << "a cut file leaves its table empty";
    EXPECT_TRUE(debug.Mentions("Edit3.fmh"));
    EXPECT_EQ(edit->counts[4], 1);
    EXPECT_EQ(edit->counts[5], 0) << "a missing file leaves its table empty";
    FreeEditMoveHeaders(edit);
}

TEST(MoveAssigner, CopiesAnEntryKeepingTheTargetNames) {
    AssignFixture f;
    ASSERT_NE(f.base, nullptr);
    MoveAssigner assigner(f.game.game->models);
    // The arguments are type, kind and the index of the edit entry.
    ASSERT_TRUE(assigner.AssignMove(0, 0, 1));
    const uint8_t* entry = f.edit->Entry(0, 1);
    // An entry holds its second-table records first and its third-table records after them, so
    // with one of the former the two latter start at 276 and 524.
    f.ExpectCopied(1, f.Index(1, "NAtk_N"), entry);
    f.ExpectCopied(2, f.Index(2, "NAtk_N_A"), entry + 276);
    f.ExpectCopied(2, f.Index(2, "NAtk_N_A2"), entry + 276 + 248);
    EXPECT_EQ(FieldText(f.base->FileRecord(1, 0) + FmhField::kSecondNextName, 16), "KeepMe");
    EXPECT_EQ(FieldText(f.base->FileRecord(1, 0) + FmhField::kMotionName, 16), "E2000");
    EXPECT_EQ(f.Changed(), (std::vector<std::string>{"1:NAtk_N", "2:NAtk_N_A", "2:NAtk_N_A2"}));

    // The rewritten set links with its base names and the edit move's motions and fields.
    DebugCapture quiet;
    // Builds a linked set from the rewritten base bytes. It is separate from the base, so it is
    // freed here while the fixture frees the base.
    MotionHeaders* linked = LoadFMH(f.base);
    ASSERT_NE(linked, nullptr);
    const DescB& natk = linked->records[1][0];
    EXPECT_EQ(natk.name, "NAtk_N");
    EXPECT_EQ(natk.kind, 2);
    EXPECT_EQ(natk.mask1, 0x1000u + 2000u);
    f.game.game->models.FreeMotionHeaders(linked);
}

TEST(MoveAssigner, TypeSixteenCopiesThreeRuns) {
    AssignFixture f;
    ASSERT_NE(f.base, nullptr);
    MoveAssigner assigner(f.game.game->models);
    ASSERT_TRUE(assigner.AssignMove(16, 0, 0));
    const uint8_t* entry = f.edit->Entry(16, 0);
    const int tdiv = f.Index(1, "TDiv_N");
    for (int i = 0; i < 4; ++i)
        f.ExpectCopied(1, tdiv + i, entry + i * 276);
    const int four = f.Index(2, "TDiv_N4_A");
    for (int i = 0; i < 10; ++i)
        f.ExpectCopied(2, four + i, entry + 4 * 276 + i * 248);
    // The third run goes to another place in the base but continues in the entry right after the
    // ten records before it, at 1104 + 2480 = 3584.
    const int after = f.Index(2, "TDiv_N_A");
    for (int i = 0; i < 2; ++i)
        f.ExpectCopied(2, after + i, entry + 4 * 276 + (10 + i) * 248);
    // 4 + 10 + 2 records; one more would mean that a run had spilled into its neighbour.
    EXPECT_EQ(f.Changed().size(), 16u);
}

TEST(MoveAssigner, TypeTwentySevenTakesThirdRecordsAfterTheFirst) {
    // Kind 1 has no second-table run; its records still follow the entry's first.
    AssignFixture g;
    MoveAssigner second(g.game.game->models);
    ASSERT_TRUE(second.AssignMove(27, 1, 1));
    const uint8_t* e27 = g.edit->Entry(27, 1);
    // The offset of 276 passes over the entry's one second-table record. This kind copies it
    // nowhere, so "1:NCGrp_N" must be missing from the changed list.
    g.ExpectCopied(2, g.Index(2, "NCGrp_V_A"), e27 + 276);
    g.ExpectCopied(2, g.Index(2, "NCGrp_V_A2"), e27 + 276 + 248);
    EXPECT_EQ(g.Changed(), (std::vector<std::string>{"2:NCGrp_V_A", "2:NCGrp_V_A2"}));
}

TEST(MoveAssigner, RefusalsAndBounds) {
    AssignFixture f;
    ASSERT_NE(f.base, nullptr);
    MoveAssigner assigner(f.game.game->models);
    struct Case {
        const char* what;
        int type, kind, index;
        bool result;
    };
    const Case cases[] = {
        {"edit index at the count", 0, 0, 2, false},
        {"edit index far beyond", 0, 0, 65535, false},
        {"a kind the type does not list", 1, 2, 0, false},
        {"type 27 kind 0 only has kinds 0 to 2", 27, 3, 0, false},
        {"a type beyond 34", 35, 0, 0, false},
        {"an empty edit table", 1, 0, 0, false},
        {"targets not in the base set", 5, 0, 0, false},
    };
    // The refused calls share one fixture, so the single check after the loop proves that none of
    // them wrote anything before returning false.
    for (const Case& c : cases)
        EXPECT_EQ(assigner.AssignMove(c.type, c.kind, c.index), c.result) << c.what;
    EXPECT_TRUE(f.Changed().empty());

    // Kind 1 of type 0 names "NAtk_U" and "NAtk_U_A", which the set lacks: nothing copied.
    EXPECT_TRUE(assigner.AssignMove(0, 1, 0));
    EXPECT_TRUE(f.Changed().empty());

    // Cleared after the assigner was made, so this also shows that it reads the models' pointer at
    // the call and keeps no copy of its own.
    f.game.game->models.assignerEditHeaders = nullptr;
    EXPECT_FALSE(assigner.AssignMove(0, 0, 0)) << "no edit headers";
}

// Renames the last record of the third table to a target name, so that a run of two starts there
// and its second record would lie past the end.
TEST(MoveAssigner, RunPastTheTableEndIsSkipped) {
    AssignFixture tail;
    uint8_t* last = tail.base->FileRecord(2, tail.base->counts[2] - 1);
    // Ten characters and the terminator, which replace the old name "Tail3".
    std::memcpy(last + FmhField::kName, "NCGrp_EX_A\0", 11);
    MoveAssigner cut(tail.game.game->models);
    DebugCapture debug;
    EXPECT_TRUE(cut.AssignMove(27, 2, 0));
    EXPECT_TRUE(debug.Mentions("NCGrp_EX_A"));
    // The rename already changed the record, so Changed() would list it. Only the 200 bytes from
    // offset 48 to the end of the 248-byte record are compared, and they show that not even the
    // part of the run that fits was copied.
    EXPECT_EQ(std::memcmp(last + 48,
                          tail.original[2].data() + (tail.base->counts[2] - 1) * 248 + 48, 200),
              0);
}

TEST(MoveAssigner, AssignAllMapsTheSelection) {
    // A slot's position in the selection decides its type and kind. Kinds of one type follow each
    // other: slots 0 to 5 are type 0 with kinds 0 to 5, and slot 6 starts type 1.
    const auto& slots = MoveAssigner::SelectionSlots();
    // Spot checks against the listed order.
    const std::map<int, std::pair<int, int>> expected = {
        {0, {0, 0}},   {5, {0, 5}},   {6, {1, 0}},   {10, {3, 0}},  {12, {4, 0}},  {15, {7, 0}},
        {17, {8, 1}},  {18, {9, 0}},  {24, {15, 0}}, {27, {16, 2}}, {28, {17, 0}}, {37, {17, 9}},
        {43, {18, 5}}, {50, {19, 6}}, {57, {20, 6}}, {61, {21, 3}}, {65, {22, 3}}, {66, {23, 0}},
        {69, {24, 1}}, {73, {26, 1}}, {76, {27, 2}}, {77, {28, 0}}, {83, {34, 0}}};
    for (const auto& [i, slot] : expected) {
        EXPECT_EQ(slots[i].type, slot.first) << i;
        EXPECT_EQ(slots[i].kind, slot.second) << i;
    }

    AssignFixture f;
    ASSERT_NE(f.base, nullptr);
    MoveAssigner assigner(f.game.game->models);
    EXPECT_FALSE(assigner.AssignAll()) << "no selection";
    EXPECT_TRUE(f.Changed().empty());
    // Every slot picks entry 1 except type 16, which picks an entry beyond its table.
    std::array<uint16_t, 84> selection{};
    selection.fill(1);
    // These three slots are type 16. Its table has two entries, so index 9 is refused and its
    // targets must stay as they were.
    for (int i = 25; i <= 27; ++i)
        selection[i] = 9;
    // The models hold only a pointer to the array, so it has to live until AssignAll has returned.
    f.game.game->models.assignerSelection = selection.data();
    // True even though many slots are refused for an empty table or a bad index; one refusal does
    // not stop the rest. The eight changes are three from type 0 kind 0, three from type 27 kind 0
    // and two from type 27 kind 1.
    EXPECT_TRUE(assigner.AssignAll());
    EXPECT_EQ(f.Changed(), (std::vector<std::string>{"1:NAtk_N", "1:NCGrp_N", "2:NAtk_N_A",
                                                     "2:NAtk_N_A2", "2:NCGrp_N_A", "2:NCGrp_N_A2",
                                                     "2:NCGrp_V_A", "2:NCGrp_V_A2"}));
}

}  // namespace
}  // namespace bex::test
