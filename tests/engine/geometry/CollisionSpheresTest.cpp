/*
 * Checks how collision sphere lists are read from FCO text, through LoadFCO, which fetches a named
 * entry from the game's archive, and through ParseFCO, which takes the text itself, a scale and an
 * error string. Good text has to yield scaled spheres whose names are registered as bones; refused
 * text has to yield null, a reason and no new bones. Each test first builds an EngineGame, because
 * bones and the freeing of lists go through its ModelManager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FcoWriter.h"
#include "engine/EngineTestSupport.h"
#include "engine/geometry/CollisionSpheres.h"
#include "engine/models/ModelManager.h"

namespace bex::test {
namespace {

// LoadFCO and ParseFCO hand out raw pointers that have to go back through FreeList. The manager is
// looked up when the deleter runs, so a SpheresPtr must die before its EngineGame; the tests get
// this by declaring it after the game, as locals are destroyed in reverse order.
struct SpheresDeleter {
    void operator()(CollisionSpheres* s) const { Ctx().models.FreeList(s); }
};
using SpheresPtr = std::unique_ptr<CollisionSpheres, SpheresDeleter>;

const std::string kHeader = "FileID\n1\n-\nFileVersion\n1\n-\nObjectValue\n2\n-\nObjectData\n";
const std::string kGoodLines =
    "sub_body , 1.0, 2.0, 3.0, 4.0, 12;\n"
    "j_spine , -1.5, 0.25, 0, 0.5, 4;\n";

datakit::ArchiveFile FcoFile(const std::string& name, const std::string& text) {
    return {"QUIBFILES\\Fco\\" + name, TextBytes(text)};
}

TEST(LoadFCO, ScalesCentresAndRadiiAndRegistersTheBones) {
    EngineGame game({FcoFile("w.fco", datakit::FcoText({{"sub_body", 1, 2, 3, 4, 12},
                                                        {"j_spine", -1.5f, 0.25f, 0, 0.5f, 4}}))});
    ModelManager& models = game.game->models;
    models.modelScale = 2.0f;
    int progress = 0;
    models.SetProgressCallback([](void* user) { ++*static_cast<int*>(user); }, &progress);
    SpheresPtr spheres(LoadFCO("w.fco"));
    ASSERT_TRUE(spheres);
    ASSERT_EQ(spheres->count, 2);
    ASSERT_EQ(spheres->spheres.size(), 2u);
    const CollisionSphere& body = spheres->spheres[0];
    EXPECT_EQ(body.boneName, "sub_body");
    EXPECT_EQ(body.kind, 12u);
    // Centre and radius are multiplied by modelScale, so y 2.0 becomes 4.0 and radius 4.0 becomes
    // 8.0, while the kind stays 12.
    EXPECT_FLOAT_EQ(body.localX, 2.0f);
    EXPECT_FLOAT_EQ(body.localY, 4.0f);
    EXPECT_FLOAT_EQ(body.localZ, 6.0f);
    EXPECT_FLOAT_EQ(body.radius, 8.0f);
    const CollisionSphere& spine = spheres->spheres[1];
    EXPECT_FLOAT_EQ(spine.localX, -3.0f);
    EXPECT_FLOAT_EQ(spine.localY, 0.5f);
    EXPECT_FLOAT_EQ(spine.radius, 1.0f);
    EXPECT_EQ(body.bone, models.bones.Find("sub_body"));
    EXPECT_EQ(spine.bone, models.bones.Find("j_spine"));
    // Without this check the comparison above would also pass if neither side had a bone.
    EXPECT_NE(spine.bone, nullptr);
    EXPECT_GE(progress, 3) << "once for the file and once per sphere";
}

TEST(LoadFCO, AMissingOrRefusedFileWritesAnErrorLineNamingIt) {
    EngineGame game({FcoFile("bad.fco", kHeader + "sub_body, 1.0, 2.0, 3.0, 4.0, 12;\n")});
    DebugCapture debug;
    EXPECT_EQ(LoadFCO("none.fco"), nullptr);
    EXPECT_TRUE(
        debug.Mentions("*** Error *** LoadFCO -> " + game.Path("QuibFiles\\Fco\\none.fco")));
    EXPECT_EQ(LoadFCO("bad.fco"), nullptr);
    EXPECT_TRUE(debug.Mentions("*** Error *** LoadFCO -> " + game.Path("QuibFiles\\Fco\\bad.fco")));
}

TEST(LoadFCO, ALineLongerThanTheReaderTakesIsRefusedWhole) {
    // The fields fill 34 characters and the blanks bring the line to 334. Two complete sphere
    // lines follow, so cutting or skipping the long line would still leave enough to read; only
    // refusing it gives null.
    EngineGame game({FcoFile("long.fco", kHeader + "sub_body , 1.0, 2.0, 3.0, 4.0, 12;" +
                                             std::string(300, ' ') + "\n" + kGoodLines)});
    DebugCapture debug;
    EXPECT_EQ(LoadFCO("long.fco"), nullptr);
    EXPECT_TRUE(debug.Mentions("255"));
}

TEST(ParseFCO, RefusesWhatItCannotReadFaithfully) {
    const std::string name15 = "abcdefghijklmno";
    struct Case {
        const char* label;
        std::string text;
        const char* reason;
    };
    // Good lines appended after a broken one keep the file from running short, so the reason has
    // to come from the broken line. 65536 is one more than 16 bits hold, and 9999999999 is above
    // the 32-bit limit of 4294967295. A final line without a newline is not counted, hence 1 of 2.
    const Case cases[] = {
        {"empty", "", "FileID"},
        {"no FileID",
         "FileXX\n1\n-\nFileVersion\n1\n-\nObjectValue\n2\n-\nObjectData\n" + kGoodLines, "FileID"},
        {"no FileVersion",
         "FileID\n1\n-\nFileVer\n1\n-\nObjectValue\n2\n-\nObjectData\n" + kGoodLines,
         "FileVersion"},
        {"no ObjectValue",
         "FileID\n1\n-\nFileVersion\n1\n-\nObject\n2\n-\nObjectData\n" + kGoodLines, "ObjectValue"},
        {"no ObjectData", "FileID\n1\n-\nFileVersion\n1\n-\nObjectValue\n2\n-\nData\n" + kGoodLines,
         "ObjectData"},
        {"count 0", "FileID\n1\n-\nFileVersion\n1\n-\nObjectValue\n0\n-\nObjectData\n" + kGoodLines,
         "count"},
        {"count not a number",
         "FileID\n1\n-\nFileVersion\n1\n-\nObjectValue\ntwo\n-\nObjectData\n" + kGoodLines,
         "count"},
        {"count past 16 bits",
         "FileID\n1\n-\nFileVersion\n1\n-\nObjectValue\n65536\n-\nObjectData\n" + kGoodLines,
         "count"},
        {"too few lines", kHeader + "sub_body , 1.0, 2.0, 3.0, 4.0, 12;\n", "1 of 2"},
        {"last line without its end",
         kHeader + "sub_body , 1.0, 2.0, 3.0, 4.0, 12;\nj , 0, 0, 0, 1, 4;", "1 of 2"},
        {"name without a blank before the comma",
         kHeader + "sub_body, 1.0, 2.0, 3.0, 4.0, 12;\n" + kGoodLines, "blank"},
        {"name of 16 characters", kHeader + name15 + "p , 1, 2, 3, 4, 12;\n" + kGoodLines, "16"},
        {"a number missing", kHeader + "sub_body , 1.0, 2.0, 3.0, 12;\n" + kGoodLines, "line 11"},
        {"a word for a number", kHeader + "sub_body , 1.0, two, 3.0, 4.0, 12;\n" + kGoodLines,
         "line 11"},
        {"blank before a number's comma",
         kHeader + "sub_body , 1.0 , 2.0, 3.0, 4.0, 12;\n" + kGoodLines, "line 11"},
        {"no kind", kHeader + "sub_body , 1.0, 2.0, 3.0, 4.0, ;\n" + kGoodLines, "line 11"},
        {"not a finite number", kHeader + "sub_body , nan, 2.0, 3.0, 4.0, 12;\n" + kGoodLines,
         "line 11"},
        {"kind past 32 bits", kHeader + "sub_body , 1, 2, 3, 4, 9999999999;\n" + kGoodLines,
         "line 11"},
        {"no name", kHeader + "   \n" + kGoodLines, "line 11"},
        {"a line longer than 255",
         kHeader + "sub_body , 1, 2, 3, 4, 12;" + std::string(250, ' ') + "\n" + kGoodLines, "255"},
    };
    EngineGame game;
    ModelManager& models = game.game->models;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Taken anew for each case. In the case with too few lines the first sphere line is good,
        // so its bone must not be registered before all the lines have been read.
        const int registered = models.bones.Count();
        std::string error;
        SpheresPtr spheres(ParseFCO(c.text, 1.0f, error));
        EXPECT_FALSE(spheres);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(models.bones.Count(), registered) << "no bone of a refused file is registered";
    }
}

TEST(ParseFCO, ReadsWhatTheFormatAllows) {
    struct Case {
        const char* label;
        std::string text;
        size_t spheres;
    };
    // Markers are found anywhere in their line. Numbers may carry a sign, an exponent or a bare
    // point, and a kind may be negative. Reading stops once the count is reached, so garbage after
    // the second sphere does no harm.
    const Case cases[] = {
        {"plain", kHeader + kGoodLines, 2},
        {"CR LF line ends",
         "FileID\r\n1\r\n-\r\nFileVersion\r\n1\r\n-\r\nObjectValue\r\n1\r\n-\r\n"
         "ObjectData\r\nsub_body , 1, 2, 3, 4, 12;\r\n",
         1},
        {"markers inside longer lines, blanks around the count and the name",
         "#FileID#\n0\n{\n FileVersion\n0\n{\nxObjectValuex\n 2 \n{\nObjectData\n"
         "  sub_body\t, +1, 2e0, .5, 4., -12;\nabcdefghijklmno , 0, 0, 0, 1, 4; tail\n",
         2},
        {"lines past the count are not read", kHeader + kGoodLines + "garbage\n", 2},
        {"a NUL ends the text", kHeader + kGoodLines + std::string(1, '\0') + "garbage", 2},
        // What follows the fields is not read: text after the count, a missing final ';'.
        {"count followed by text",
         "FileID\n1\n-\nFileVersion\n1\n-\nObjectValue\n2x\n-\nObjectData\n" + kGoodLines, 2},
        {"sphere lines without their ';'",
         kHeader + "sub_body , 1.0, 2.0, 3.0, 4.0, 12\nj , 0, 0, 0, 1, 4\n", 2},
    };
    EngineGame game;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        std::string error;
        SpheresPtr spheres(ParseFCO(c.text, 1.0f, error));
        ASSERT_TRUE(spheres) << error;
        EXPECT_EQ(spheres->count, c.spheres);
        EXPECT_EQ(spheres->spheres.size(), c.spheres);
        for (const CollisionSphere& sphere : spheres->spheres)
            EXPECT_EQ(sphere.bone, game.game->models.bones.Find(sphere.boneName));
    }
}

TEST(ParseFCO, RefusesAFileWhoseBoneTheRegistryCannotTake) {
    EngineGame game;
    ModelManager& models = game.game->models;
    // Starting from Count() allows for bones already there. Afterwards no place is free, so the
    // first new name, sub_body, is the one refused and named in the error.
    for (int i = models.bones.Count(); i < BoneRegistry::kCapacity; ++i)
        ASSERT_NE(models.RegisterBone(("b" + std::to_string(i)).c_str()), nullptr);
    DebugCapture debug;
    std::string error;
    SpheresPtr spheres(ParseFCO(kHeader + kGoodLines, 1.0f, error));
    EXPECT_FALSE(spheres);
    EXPECT_NE(error.find("sub_body"), std::string::npos) << error;
}

}  // namespace
}  // namespace bex::test
