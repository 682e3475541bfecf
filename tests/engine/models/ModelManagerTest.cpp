/*
 * Archives built in memory stand in for the game's data here, and what the file reader and the
 * model manager make of them is checked. The class-table tests hand a list of files to EngineGame
 * and then call LoadClassData, with a DebugCapture opened beforehand so that the messages of the
 * load are caught. The bone and material tests need no files and work on a bare ModelManager,
 * filling its registry directly. The last test starts a whole headless game and looks for the
 * traces that loading leaves behind.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "FclWriter.h"
#include "FdaWriter.h"
#include "engine/EngineTestSupport.h"
#include "engine/models/FileBuffers.h"
#include "engine/models/ModelManager.h"
#include "shell/files/FileInterface.h"
#include "support/HeadlessGame.h"

namespace bex::test {
namespace {

// Packs the two class tables with a one-bone base skeleton. LoadClassData registers that
// skeleton's sub_body, which LoadClassDataReadsBothTables looks up afterwards.
std::vector<datakit::ArchiveFile> ClassData(const datakit::FdaTable& boneList,
                                            const datakit::FdaTable& matCopy) {
    return {{"QUIBFILES\\Fda\\ClassData\\BoneList.fda", datakit::FdaBytes(boneList)},
            {"QUIBFILES\\Fda\\ClassData\\MatCopy.fda", datakit::FdaBytes(matCopy)},
            {"QUIBFILES\\Fcl\\Male0000.fcl", datakit::FclBytes({{"sub_body", {0, 10, 0}}})}};
}

TEST(FileBuffers, HoldsTheWholeFileAndBoundsReads) {
    EngineGame game({{"QUIBFILES\\Fml\\ten.bin", TextBytes("0123456789")},
                     {"QUIBFILES\\Fml\\none.bin", std::vector<uint8_t>{}}});
    FileBuffers reader;
    // Taken after the game and the reader exist, so the comparison after Close covers just what
    // OpenFile took from the heap.
    const uint32_t heapBefore = game.HeapUsed();
    FileBuffer* buffer = reader.OpenFile(game.Path("QuibFiles\\Fml\\ten.bin").c_str());
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->size, 10u);
    EXPECT_EQ(buffer->data[10], 0) << "the block ends in a zero byte";
    // The 11 is the ten file bytes plus the closing zero, so the block behind the data must hold
    // at least 35 bytes.
    EXPECT_GE(game.game->app.pool.BlockSize(buffer->data), 24u + 11u);

    // The reads share one position in the buffer: the first takes bytes 0 to 7, the second finds
    // two left, the third finds none.
    char part[8];
    EXPECT_EQ(reader.Read(part, 8, buffer), 8u);
    EXPECT_EQ(std::string(part, 8), "01234567");
    EXPECT_FALSE(buffer->overrun);
    {
        DebugCapture debug;
        // Asking for 8 with 2 left returns 2 and clears the other six bytes of the target, so
        // nothing of the earlier "01234567" remains in it.
        EXPECT_EQ(reader.Read(part, 8, buffer), 2u);
        EXPECT_EQ(std::string(part, 8), std::string("89") + std::string(6, '\0'));
        EXPECT_TRUE(buffer->overrun);
        EXPECT_TRUE(debug.Mentions("ten.bin"));
        // A read at the very end returns 0 and adds no second message, since the overrun of this
        // buffer has been reported already.
        EXPECT_EQ(reader.Read(part, 1, buffer), 0u);
        EXPECT_EQ(debug.lines.size(), 1u) << "reported once";
    }
    reader.Close(buffer);
    EXPECT_EQ(game.HeapUsed(), heapBefore);

    // An empty file is a success with size 0 and a readable zero byte, whereas the missing file
    // further down gives null. Callers can tell the two apart by the pointer alone.
    FileBuffer* empty = reader.OpenMember(game.Path("QuibFiles\\Fml\\none.bin").c_str());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->size, 0u);
    EXPECT_EQ(empty->data[0], 0);
    reader.Close(empty);
    EXPECT_EQ(reader.OpenFile(game.Path("QuibFiles\\Fml\\missing.bin").c_str()), nullptr);
    // Closing null has to be harmless, so the result of a failed open can be passed on to Close.
    reader.Close(nullptr);
}

TEST(FileBuffers, OpenStreamTakesWhatTheFileHas) {
    EngineGame game({{"QUIBFILES\\short.bin", TextBytes("abc")}});
    XpkFile* file = FileOpen(game.Path("QuibFiles\\short.bin").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    FileBuffers reader;
    // 100 is an upper limit: the file has three bytes, so size becomes 3. The file is closed
    // before the buffer is looked at, which shows that the buffer does not depend on the open
    // stream.
    FileBuffer* buffer = reader.OpenStream(file, 100);
    FileClose(file);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->size, 3u);
    // The string comparison relies on the zero byte that follows the three bytes read.
    EXPECT_STREQ(reinterpret_cast<const char*>(buffer->data), "abc");
    reader.Close(buffer);
}

TEST(ModelManager, LoadClassDataReadsBothTables) {
    // In each table the first list gives the column types and the second the rows. The columns of
    // BoneList are kind, bone, upper, middle and effector; a 1BONE row has no middle joint and
    // writes "none" there.
    EngineGame game(ClassData({{"STRING", "STRING", "STRING", "STRING", "STRING"},
                               {{"2BONE", "arm_l", "j_u_arm_l", "j_f_arm_l", "HAND_L"},
                                {"1BONE", "neck", "j_neck", "none", "e_neck"}}},
                              {{"STRING", "STRING"}, {{"j_arm_l", "F_arm_l"}}}));
    ModelManager& models = game.game->models;
    DebugCapture debug;
    EXPECT_TRUE(models.LoadClassData());
    EXPECT_TRUE(debug.lines.empty());
    ASSERT_EQ(models.BoneChainCount(), 2u);
    const BoneChainRow chain = models.BoneChain(0);
    EXPECT_STREQ(chain.kind, "2BONE");
    EXPECT_STREQ(chain.bone, "arm_l");
    EXPECT_STREQ(chain.upper, "j_u_arm_l");
    EXPECT_STREQ(chain.middle, "j_f_arm_l");
    EXPECT_STREQ(chain.effector, "HAND_L");
    EXPECT_STREQ(models.BoneChain(1).effector, "e_neck");
    ASSERT_EQ(models.MatCopyCount(), 1u);
    EXPECT_STREQ(models.MatCopy(0).bone, "j_arm_l");
    EXPECT_STREQ(models.MatCopy(0).frame, "F_arm_l");
    // LoadClassData points the two hit lists at separate buffers. GameInitLoadsTheSampleClassData
    // uses the first pointer as its sign that the load has run.
    EXPECT_EQ(models.previousHits, models.hitBuffers[0].data());
    EXPECT_EQ(models.currentHits, models.hitBuffers[1].data());
    EXPECT_EQ(models.motionCacheCount, 0);
    EXPECT_EQ(models.Special(SpecialBone::BodyRoot), models.bones.Find("sub_body"))
        << "the base skeleton registers its bones";
}

// A bad table does not make LoadClassData fail: it returns true in every case, and the trouble
// shows in the debug lines and in a row count of zero.
TEST(ModelManager, ClassTablesThatCannotBeUsedAreReported) {
    struct Case {
        const char* what;
        std::vector<datakit::ArchiveFile> files;
        std::vector<std::string> reported;
    };
    const datakit::FdaTable fiveStrings{{"STRING", "STRING", "STRING", "STRING", "STRING"}, {}};
    const datakit::FdaTable twoStrings{{"STRING", "STRING"}, {}};
    // The good tables have no rows, so both counts are zero in every case. The four-column
    // BoneList does carry a row, which shows that a table with the wrong columns is dropped whole
    // and not read in part.
    const Case cases[] = {
        {"both missing", {}, {"BoneList.fda", "MatCopy.fda"}},
        {"MatCopy missing",
         {{"QUIBFILES\\Fda\\ClassData\\BoneList.fda", datakit::FdaBytes(fiveStrings)}},
         {"MatCopy.fda"}},
        {"BoneList of other columns",
         ClassData({{"STRING", "STRING", "STRING", "STRING"}, {{"a", "b", "c", "d"}}}, twoStrings),
         {"BoneList.fda"}},
        {"MatCopy malformed",
         {{"QUIBFILES\\Fda\\ClassData\\BoneList.fda", datakit::FdaBytes(fiveStrings)},
          {"QUIBFILES\\Fda\\ClassData\\MatCopy.fda", TextBytes("FileID {0}\n")}},
         {"MatCopy.fda"}},
        {"both fine with zero rows", ClassData(fiveStrings, twoStrings), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EngineGame game(c.files);
        DebugCapture debug;
        EXPECT_TRUE(game.game->models.LoadClassData());
        for (const std::string& name : c.reported) {
            // The phrase and the file name must stand in the same line; two separate messages
            // would not count.
            bool named = false;
            for (const std::string& line : debug.lines)
                named = named || (line.find("Load Failed") != std::string::npos &&
                                  line.find(name) != std::string::npos);
            EXPECT_TRUE(named) << name;
        }
        // Silence is demanded just of the case that expects no report. The others may log more
        // than the names they list.
        if (c.reported.empty()) {
            EXPECT_TRUE(debug.lines.empty());
        }
        EXPECT_EQ(game.game->models.BoneChainCount(), 0u);
        EXPECT_EQ(game.game->models.MatCopyCount(), 0u);
    }
}

TEST(ModelManager, SpecialBonesAndEffectors) {
    struct Bone {
        const char* name;
        uint8_t flags;
    };
    struct Case {
        const char* what;
        std::vector<Bone> registry;
        std::vector<const char*> special;  // in SpecialBone order, "" for empty
        std::vector<const char*> effectors;
    };
    // Flag 8 marks an effector, but bones that have a special slot are left out of the effector
    // list: HAND_L, HAND_R and e_neck carry 8 too, yet the first case lists just foot_l and
    // foot_r. Names match by exact case, so "arrow" does not fill the ARROW slot.
    const Case cases[] = {
        {"all nine and two effectors",
         {{"sub_body", 0},
          {"o_body", 0},
          {"arm_l", 1},
          {"HAND_L", 8},
          {"j_neck", 2},
          {"e_neck", 8},
          {"HAND_R", 8},
          {"foot_l", 8},
          {"SHAPE_HANDLE_L", 0},
          {"SHAPE_HANDLE_R", 0},
          {"ARROW", 0},
          {"foot_r", 8}},
         {"sub_body", "o_body", "j_neck", "e_neck", "HAND_L", "HAND_R", "SHAPE_HANDLE_L",
          "SHAPE_HANDLE_R", "ARROW"},
         {"foot_l", "foot_r"}},
        {"no ARROW leaves the height reference empty",
         {{"sub_body", 0}, {"arrow", 0}},
         {"sub_body", "", "", "", "", "", "", "", ""},
         {}},
        {"the walk stops at the first unnamed entry",
         {{"o_body", 0}, {"", 0}, {"ARROW", 0}, {"foot", 8}},
         {"", "o_body", "", "", "", "", "", "", ""},
         {}},
        {"more than ten effectors keep the first ten",
         {{"e0", 8},
          {"e1", 8},
          {"e2", 8},
          {"e3", 8},
          {"e4", 8},
          {"e5", 8},
          {"e6", 8},
          {"e7", 8},
          {"e8", 8},
          {"e9", 8},
          {"e10", 8},
          {"e11", 8}},
         {"", "", "", "", "", "", "", "", ""},
         {"e0", "e1", "e2", "e3", "e4", "e5", "e6", "e7", "e8", "e9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModelManager models;
        // Adding straight to the registry keeps the flags as written in the case and needs no
        // chain table.
        for (const Bone& bone : c.registry)
            ASSERT_NE(models.bones.Add(bone.name, bone.flags), nullptr);
        int progress = 0;
        // The callback is a plain function with a user pointer, so the counter travels through
        // that pointer and not through a capture.
        models.SetProgressCallback([](void* user) { ++*static_cast<int*>(user); }, &progress);
        models.FindSpecialBones();
        for (int s = 0; s < ModelManager::kSpecialBoneCount; ++s) {
            const BoneEntry* entry = models.Special(static_cast<SpecialBone>(s));
            EXPECT_EQ(entry ? entry->name : "", c.special[s]) << ModelManager::kSpecialBoneNames[s];
        }
        // Asserted before the loop, since the loop asks for as many effectors as the case expects.
        ASSERT_EQ(models.EffectorCount(), static_cast<int>(c.effectors.size()));
        for (size_t i = 0; i < c.effectors.size(); ++i)
            EXPECT_EQ(models.Effector(static_cast<int>(i))->name, c.effectors[i]);
        EXPECT_GE(progress, 1);
    }
}

// Indexes run from 0 to 127 in the order of adding, and the next name gets null without disturbing
// the entries before it. Lookup is case-sensitive.
TEST(ModelManager, RegistryHoldsAtMost128Bones) {
    ModelManager models;
    for (int i = 0; i < BoneRegistry::kCapacity; ++i) {
        BoneEntry* entry = models.bones.Add("b" + std::to_string(i));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->index, i);
    }
    EXPECT_EQ(models.bones.Add("one too many"), nullptr);
    EXPECT_EQ(models.bones.Find("b77")->index, 77);
    EXPECT_EQ(models.bones.Find("B77"), nullptr);
}

TEST(ModelManager, MaterialLoadFactorScalesDiffuseAndAmbient) {
    ModelManager models;
    Material m;
    m.diffuse = {0.5f, 0.25f, 1.0f, 0.8f};
    m.ambient = {0.1f, 0.2f, 0.3f, 1.0f};
    m.specular = {1.0f, 1.0f, 1.0f, 1.0f};
    m.emissive = {0.2f, 0.2f, 0.2f, 0.0f};
    // A factor of 1 has to leave the material the same to the last byte, so a copy is scaled and
    // compared as raw memory.
    Material unchanged = m;
    models.ApplyMaterialLoadFactor(unchanged);
    EXPECT_EQ(models.materialLoadFactor, 1.0f);
    EXPECT_EQ(std::memcmp(&unchanged, &m, sizeof m), 0);

    models.materialLoadFactor = 2.0f;
    // The results are not clamped: a diffuse blue of 1.0 becomes 2.0. Specular, emissive and the
    // diffuse alpha keep their values.
    models.ApplyMaterialLoadFactor(m);
    EXPECT_EQ(m.diffuse.r, 1.0f);
    EXPECT_EQ(m.diffuse.g, 0.5f);
    EXPECT_EQ(m.diffuse.b, 2.0f);
    EXPECT_EQ(m.diffuse.a, 0.8f) << "alpha is not a colour term";
    EXPECT_FLOAT_EQ(m.ambient.b, 0.6f);
    EXPECT_EQ(m.specular.r, 1.0f);
    EXPECT_EQ(m.emissive.r, 0.2f);
}

TEST(ModelManager, GameInitLoadsTheSampleClassData) {
    HeadlessGame headless;
    // Opened before Start, so messages logged while the game loads are captured as well.
    DebugCapture debug;
    ASSERT_TRUE(headless.Start());
    headless.RunFrames(3);
    const ModelManager& models = headless.Game().models;
    EXPECT_EQ(models.previousHits, models.hitBuffers[0].data()) << "LoadClassData ran";
    EXPECT_FALSE(debug.Mentions("Load Failed"));
}

}  // namespace
}  // namespace bex::test
