/*
 * Checks LoadNicknameList, which splits one comma-separated line into rows of at most 26
 * characters. A world is built from a path and a text, the loader fills world.lists, and the
 * return value, the count, the leading rows and the captured log are compared. A name that is too
 * long fails the load, while too many names or too long a line is cut, logged and still succeeds.
 */
#include <gtest/gtest.h>

#include "editor/lists/EditListWorld.h"

namespace bex::test {
namespace {

using datakit::EditListPath::kNicknames;

// Pieces(200, "N") gives N0 to N199, 690 characters plus the commas between them. That is far
// below 2499, so in that case the limit of 190 rows is what stops the loader.
std::vector<std::string> Pieces(int count, const char* prefix) {
    std::vector<std::string> pieces;
    for (int n = 0; n < count; ++n)
        pieces.push_back(prefix + std::to_string(n));
    return pieces;
}

TEST(NicknameListTest, SplitsTheLineIntoBoundedRows) {
    const std::string longest(26, 'n');
    const struct {
        const char* name;
        std::string text;
        bool result;
        int count;
        std::vector<std::string> rows;  // the first rows, then an empty one where listed
        bool noted;
    } cases[] = {
        {"three names without a line end", "A,B,C", true, 3, {"A", "B", "C", ""}, false},
        {"a line end adds an empty row", "A,B,C\n", true, 4, {"A", "B", "C", ""}, false},
        {"CR LF ends it alike",
         datakit::NicknameListText({"A", "B", "C"}),
         true,
         4,
         {"A", "B", "C", ""},
         false},
        {"26 characters fill a row", longest + ",x", true, 2, {longest, "x"}, false},
        {"27 characters fail", "A," + longest + "z,C\n", false, 0, {"A", ""}, false},
        {"200 names keep 190",
         datakit::NicknameListText(Pieces(200, "N"), false),
         true,
         190,
         {"N0", "N1"},
         true},
        {"a line past 2499 characters is cut there",
         datakit::NicknameListText(std::vector<std::string>(180, std::string(14, 'q'))),
         true,
         167,
         {std::string(14, 'q')},
         true},
        {"an empty file", "", false, 0, {""}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EditListWorld world(kNicknames, c.text);
        EXPECT_EQ(LoadNicknameList(*world.lists), c.result);
        EXPECT_EQ(world.lists->nicknameCount, c.count);
        // Rows can hold text after a failure: in the 27-character case row 0 still reads "A" while
        // the count is 0. The count, not the row text, tells how many names were loaded.
        for (size_t r = 0; r < c.rows.size(); ++r)
            EXPECT_EQ(Text(world.lists->nicknames[r]), c.rows[r]) << "row " << r;
        EXPECT_EQ(world.capture.Mentions("cut or skipped"), c.noted);
        if (!c.result) {
            EXPECT_TRUE(world.capture.Mentions("Nickname.lst")) << "the file is named";
        }
    }
}

TEST(NicknameListTest, TheLastPieceOfACutLineIsKeptAsFarAsItWasRead) {
    // 166 names of 15 characters fill 2490 characters with their commas; the 167th is cut to
    // the 9 that fit, and no empty row follows.
    EditListWorld world(
        kNicknames, datakit::NicknameListText(std::vector<std::string>(180, std::string(14, 'q'))));
    ASSERT_TRUE(LoadNicknameList(*world.lists));
    EXPECT_EQ(Text(world.lists->nicknames[166]), std::string(9, 'q'));
    EXPECT_EQ(Text(world.lists->nicknames[167]), "");
}

}  // namespace
}  // namespace bex::test
