/*
 * Checks how part model lists are chosen by gender and page, and how their lines become a table of
 * models with variants. LoadPartModelList resolves the file through the same gender and page pairs
 * that PartModelFileName takes, then fills world.lists->partModels. The tests build a world
 * holding one file and read the rows, the counts and the captured log back. A pair without a file,
 * a file that is absent and a field of 32 characters all make the load fail.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "editor/lists/EditListWorld.h"

namespace bex::test {
namespace {

// The file that gender 1 and page 4 select. The loads below must pass (1, 4) to reach the text
// stored here.
constexpr char kPath[] = "FemtalFiles\\EditList\\modellist\\ED08_M.csv";

TEST(PartModelListTest, StoresModelsAndTheirVariantsLineByLine) {
    const std::string name31(31, 'm');
    const std::string name32(32, 'm');
    // Each pair is a label and a variant, so 50 pairs offer v0 to v49. Slots 0 to 47 take v0 to
    // v47 and the last two are dropped with a log line.
    std::string pairs50;
    for (int n = 0; n < 50; ++n)
        pairs50 += ",l,v" + std::to_string(n);
    const struct {
        const char* name;
        std::string text;
        bool result;
        int rowCount;
        std::string model0;
        std::vector<std::pair<size_t, std::string>> variants0;  // slot and name, row 0
        // Counts named variants, not used slots. In "k,x,Model,l1,null,l2,Name" the null still
        // takes slot 0, so Name lands in slot 1 while the count is 1; a loop that stops at the
        // count would miss it.
        int variantCount0;
        bool noted;
    } cases[] = {
        {"a model with an empty and a named variant",
         "k,x,Model,l1,null,l2,Name\r\n",
         true,
         1,
         "Model",
         {{0, ""}, {1, "Name"}},
         1,
         false},
        {"a null model is not counted",
         "k,x,null,l,a\r\nk,x,Real\r\n",
         true,
         1,
         "Real",
         {{0, ""}},
         0,
         false},
        {"an empty key ignores the line",
         ",x,Skip\r\nk,x,Kept,l,\r\n",
         true,
         1,
         "Kept",
         {{0, ""}},
         0,
         false},
        {"31 characters fit",
         "k,x," + name31 + ",l," + name31 + "\r\n",
         true,
         1,
         name31,
         {{0, name31}},
         1,
         false},
        {"a 32-character model fails and is counted",
         "k,x," + name32 + "\r\n",
         false,
         1,
         "",
         {},
         0,
         false},
        {"a 32-character variant fails",
         "k,x,M,l,ok,l," + name32 + "\r\n",
         false,
         1,
         "M",
         {{0, "ok"}, {1, ""}},
         1,
         false},
        {"48 variants are kept",
         "k,x,M" + pairs50 + "\r\n",
         true,
         1,
         "M",
         {{0, "v0"}, {47, "v47"}},
         48,
         true},
        {"a line without commas", "alone\r\n", true, 1, "", {}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditListWorld world(kPath, c.text);
        EXPECT_EQ(LoadPartModelList(*world.lists, 1, 4), c.result);
        const PartModelTable& table = world.lists->partModels;
        EXPECT_EQ(table.rowCount, c.rowCount);
        // A "null" model leaves its row free for the next line, so "Real" is in row 0 and the
        // variant "a" of the line before must be gone. A line with no model field at all does take
        // a row, with an empty name.
        EXPECT_EQ(Text(table.rows[0].model), c.model0);
        EXPECT_EQ(table.variantCounts[0], c.variantCount0);
        for (const auto& [slot, name] : c.variants0)
            EXPECT_EQ(Text(table.rows[0].variants[slot]), name) << "variant " << slot;
        EXPECT_EQ(world.capture.Mentions("cut or skipped"), c.noted);
    }
}

// Female page 7 shares ED17_F.csv with female page 3, while male page 7 has a file of its own, so
// the name can't be built from the page alone. Gender 0 gives a male file on page 8.
TEST(PartModelListTest, PageAndGenderChooseTheFile) {
    const struct {
        int gender;
        int page;
        const char* file;
    } cases[] = {
        {1, 3, "ED17_M.csv"}, {2, 3, "ED17_F.csv"},  {1, 7, "ED19_M.csv"}, {2, 7, "ED17_F.csv"},
        {0, 8, "ED00_M.csv"}, {2, 21, "ED11_F.csv"}, {1, 6, nullptr},      {2, 6, nullptr},
        {1, 2, nullptr},      {1, 22, nullptr},      {3, 3, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "gender " << c.gender << " page " << c.page);
        const char* file = PartModelFileName(c.gender, c.page);
        if (!c.file) {
            EXPECT_EQ(file, nullptr);
            EditListWorld world;
            // Without a file name the load has to fail too, not only the lookup.
            EXPECT_FALSE(LoadPartModelList(*world.lists, c.gender, c.page));
            continue;
        }
        ASSERT_NE(file, nullptr);
        EXPECT_STREQ(file, c.file);
    }
    // Female page 7 opens the file it names.
    EditListWorld world("FemtalFiles\\EditList\\modellist\\ED17_F.csv", "k,x,Head\r\n");
    ASSERT_TRUE(LoadPartModelList(*world.lists, 2, 7));
    EXPECT_EQ(Text(world.lists->partModels.rows[0].model), "Head");
}

TEST(PartModelListTest, ANewListClearsTheOldAndAMissingOneNamesItsPath) {
    EditListWorld world(kPath, "k,x,A,l,a\r\nk,x,B\r\n");
    ASSERT_TRUE(LoadPartModelList(*world.lists, 1, 4));
    ASSERT_EQ(world.lists->partModels.rowCount, 2);
    // This world holds only the page 4 file, so page 5 can't be opened. The table is cleared all
    // the same, and models of the previous page do not remain on show after a failure.
    EXPECT_FALSE(LoadPartModelList(*world.lists, 1, 5));
    EXPECT_TRUE(world.capture.Mentions(
        "Load Failed  " + world.game.Path("FemtalFiles\\EditList\\modellist\\ED18_M.csv")));
    EXPECT_EQ(world.lists->partModels.rowCount, 0);
    EXPECT_EQ(Text(world.lists->partModels.rows[0].model), "");
    EXPECT_EQ(Text(world.lists->partModels.rows[0].variants[0]), "");
}

}  // namespace
}  // namespace bex::test
