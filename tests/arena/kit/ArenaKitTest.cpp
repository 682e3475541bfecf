/*
 * Writes generated sample files into archives or an install and loads them back through the game's
 * own readers, so that other tests can rely on the samples. The first tests cover single formats:
 * row tables, tiny models and a texture. The SampleScene tests work on a complete sample install
 * and follow the names inside scene headers to the effects, fireworks, clips and music they refer
 * to. Files have to be written before the archives are initialised, and whatever a loader returns
 * is released by the test that loaded it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "DataWriter.h"
#include "FdaRows.h"
#include "FrontEndFiles.h"
#include "SampleEntrances.h"
#include "SampleInstall.h"
#include "SampleScene.h"
#include "TinyModels.h"
#include "arena/effects/FireworksManager.h"
#include "arena/hall/HallLightRecord.h"
#include "arena/scenes/SceneFiles.h"
#include "arena/scenes/SceneRecord.h"
#include "engine/EngineTestSupport.h"
#include "engine/ModelTestSupport.h"
#include "engine/models/FchTable.h"
#include "engine/models/ModelData.h"
#include "engine/models/ModelManager.h"
#include "engine/motion/MotionCache.h"
#include "engine/motion/MotionEntry.h"
#include "engine/motion/MotionSampling.h"
#include "engine/textures/TextureManager.h"
#include "shell/files/FileInterface.h"
#include "shell/messages/SystemMessages.h"
#include "support/ArchiveSet.h"
#include "support/MatchWorld.h"

namespace bex::test {
namespace {

// Gives the row as it lies in memory, to be compared with the bytes in a loaded table. This works
// only for plain rows without padding, whose layout in memory is also their layout in the file.
template <class Row>
std::vector<uint8_t> RowBytes(const Row& row) {
    std::vector<uint8_t> bytes(sizeof row);
    std::memcpy(bytes.data(), &row, sizeof row);
    return bytes;
}

// Writes all tables into one set of archives and loads them one by one. Each case compares the row
// size, the row count and the bytes of one chosen row, preferably not the first, since a wrong row
// size would shift the later ones.
TEST(FdaRows, EveryLayoutLoadsAtItsRowSize) {
    // A row type that gained a field or padding would stop the build here, before RowBytes could
    // compare the wrong bytes.
    static_assert(sizeof(datakit::V24Row) == 24 && sizeof(datakit::V28Row) == 28);
    static_assert(sizeof(datakit::Glyph16Row) == 16 && sizeof(datakit::SiAnim28Row) == 28);
    static_assert(sizeof(datakit::Df32Row) == 32 && sizeof(datakit::P12Row) == 12);
    // Values a six-digit float text would not give back.
    const float third = 1.0f / 3.0f;
    // Mixed signs, fractions and a colour word make swapped or rounded fields visible; in a row of
    // equal values they would pass unnoticed.
    const datakit::V24Row v24{-1.5f, third, 123456.789f, 0xFF808080u, 0.1f, 1.0f};
    const datakit::V28Row v28{640.0f, 480.0f, third, 1.0f, 0x00FFFFFFu, -0.25f, 2.0f};
    const datakit::Glyph16Row glyph{480, 32, 16, 16};
    const datakit::SiAnim28Row anim{-2, 0.5f, -0.5f, third, 0.01f, 0.017453292f, -3.0f};
    const datakit::Df32Row df{0, 10, 0, 10, 0, 1, third, 1};
    const datakit::P12Row p12{-2, 8, 30};
    struct Case {
        const char* name;
        datakit::FdaTable table;
        uint16_t rowSize;
        uint16_t rowCount;
        uint32_t checkedRow;
        std::vector<uint8_t> rowBytes;
    };
    // In the glyph grid, row 94 is 2 x 32 + 30: with 32 cells of 16 by 16 to a line it starts at x
    // 16 x 30 = 480 and y 2 x 16 = 32. The index 65535 checks that the full unsigned 16-bit range
    // survives, as the bytes FF FF.
    const Case cases[] = {
        {"v24", datakit::V24Table({{}, v24}), 24, 2, 1, RowBytes(v24)},
        {"v28", datakit::V28Table({v28, {}}), 28, 2, 0, RowBytes(v28)},
        {"idx16", datakit::Idx16Table({0, 16, 65535}), 2, 3, 2, {0xFF, 0xFF}},
        {"glyph", datakit::Glyph16Table({glyph}), 16, 1, 0, RowBytes(glyph)},
        {"glyph grid", datakit::Glyph16Table(datakit::GridGlyphRows()), 16, 95, 94,
         RowBytes(datakit::Glyph16Row{16 * 30, 32, 16, 16})},
        {"anim", datakit::SiAnim28Table({anim}), 28, 1, 0, RowBytes(anim)},
        {"minimal anim, the last fly-in track closed by -2",
         datakit::SiAnim28Table(datakit::MinimalSiAnimRows()), 28, 32, 19,
         RowBytes(datakit::SiAnim28Row{-2})},
        {"df32", datakit::Df32Table({df}), 32, 1, 0, RowBytes(df)},
        {"p12", datakit::P12Table({{}, {}, p12}), 12, 3, 2, RowBytes(p12)},
    };
    // The index of a case is also the number in its file name, which is how the second loop finds
    // the table again.
    std::vector<datakit::ArchiveFile> files;
    for (size_t i = 0; i < std::size(cases); ++i) {
        files.push_back(
            {"QUIBFILES\\Rows" + std::to_string(i) + ".fda", datakit::FdaBytes(cases[i].table)});
    }
    EngineGame game(files);
    ASSERT_TRUE(game.archiveReady);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        // Stored as QUIBFILES but asked for as QuibFiles, so the lookup must not depend on case.
        FchTable* table =
            LoadFchTable(game.Path("QuibFiles\\Rows" + std::to_string(i) + ".fda").c_str());
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->rowSize, c.rowSize);
        EXPECT_EQ(table->rowCount, c.rowCount);
        // A wrong row count is reported above without ending the test, so this keeps Row from
        // being asked for a row the table does not have.
        if (c.checkedRow < table->rowCount) {
            EXPECT_EQ(std::vector<uint8_t>(table->Row(c.checkedRow),
                                           table->Row(c.checkedRow) + table->rowSize),
                      c.rowBytes);
        }
        FreeFchTable(table);
    }
}

// The item model is built with 4 looks and a shadow root, which load as 4 children under the first
// root and a second root beside it. The flags belong to the load and not to the file: pl.fml gives
// a stride of 24 when loaded as pre-lit and 32 without that flag.
TEST(TinyModels, LoadAsRigidModelsWithTheirFrames) {
    const datakit::FmlModel item =
        datakit::TinyModel(datakit::TinyModelKind::WithNormals, {4, true});
    ModelGame game({FmlFile("pl.fml", datakit::TinyModel(datakit::TinyModelKind::PreLit)),
                    FmlFile("item.fml", item),
                    {"TEXFILES\\Tiny\\T.DDS", datakit::TinyTextureBytes()}});
    struct Case {
        const char* name;
        uint32_t flags;
        size_t roots;
        size_t children;
        uint32_t stride;
    };
    const Case cases[] = {
        {"pl.fml", ModelFlag::kPreLit, 1, 0, 24},
        {"pl.fml", ModelFlag::kNoTextures, 1, 0, 32},
        {"item.fml", 0, 2, 4, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " flags " + std::to_string(c.flags));
        ModelData* model = LoadFML(c.name, "Tiny\\", c.flags);
        ASSERT_NE(model, nullptr);
        ASSERT_EQ(model->frames.size(), c.roots);
        const FrameNode& root = *model->frames[0];
        ASSERT_EQ(root.children.size(), c.children);
        // Collects the roots and the children of the first root, 2 + 4 = 6 frames for the item
        // model, so that one loop can check them alike. The pointers are borrowed from the model
        // and must not be used after FreeFML.
        std::vector<const FrameNode*> frames;
        for (const auto& frame : model->frames)
            frames.push_back(frame.get());
        for (const auto& child : root.children)
            frames.push_back(child.get());
        for (const FrameNode* frame : frames) {
            SCOPED_TRACE(frame->name);
            ASSERT_EQ(frame->meshes.size(), 1u);
            ASSERT_EQ(frame->meshes[0].parts.size(), 1u);
            EXPECT_EQ(frame->meshes[0].parts[0].vertexCount, 3u);
            EXPECT_EQ(frame->meshes[0].parts[0].stride, c.stride);
        }
        // With kNoTextures there is no texture to expect, so the list is checked only for the
        // other loads.
        if ((c.flags & ModelFlag::kNoTextures) == 0) {
            ASSERT_EQ(model->textures.size(), 1u);
            EXPECT_NE(model->textures[0], nullptr) << "\"t.bmp\" found as Tiny\\T.DDS";
        }
        game.Models().FreeFML(model);
    }
}

// Puts the same texture once into the texture archive and once into archive 0. The second pass
// must find nothing, which shows that a path without an extension is looked up in one archive and
// not in whichever holds the file.
TEST(TextureArchive, PathsWithoutExtensionFindTexturesOnlyInListEntrySix) {
    for (const int archive : {datakit::kTextureArchiveIndex, 0}) {
        SCOPED_TRACE(archive);
        // A new game for each pass, so neither the archive nor a texture cached by the first pass
        // can answer in the second.
        HeadlessGame headless;
        ASSERT_TRUE(headless.Start());
        std::vector<datakit::ArchiveContent> set = datakit::SampleArchives();
        set[static_cast<size_t>(archive)].files.push_back(
            {"KIT\\PROBE.DDS", datakit::TinyTextureBytes()});
        datakit::WriteArchiveSet(headless.Install().Path(), set);
        GameContext& game = headless.Game();
        ASSERT_TRUE(InitArchive(game));
        ASSERT_TRUE(game.textures.Init());
        TextureEntry* top = game.textures.LoadTexture("Kit\\Probe", 0);
        if (archive != datakit::kTextureArchiveIndex) {
            EXPECT_EQ(top, nullptr);
            // Nothing was loaded in this pass, so there is nothing to measure or release.
            continue;
        }
        ASSERT_NE(top, nullptr);
        SurfaceDesc desc;
        ASSERT_EQ(top->texture->GetLevelDesc(0, desc), DeviceResult::Ok);
        EXPECT_EQ(desc.width, 4u);
        EXPECT_EQ(desc.height, 4u);
        game.textures.ReleaseTexture(top);
    }
}

// Gives each test its own match world over the sample install, since the test framework builds a
// new fixture object per test. Path turns a name relative to the install into the full path that
// the archive reader is given.
class SampleScene : public ::testing::Test {
protected:
    MatchWorld world{MatchWorld::SampleInstall{}};
    std::string Path(const std::string& relative) {
        return world.Game().app.install.MakeInstallPath(relative);
    }
};

// Checks two ways in: by full path, where the bytes must equal what the sample generator made, and
// by folder, name and extension, where finding the file is enough.
TEST_F(SampleScene, EveryFileOpensWhereTheGameLooks) {
    for (const datakit::ArchiveFile& file : datakit::SampleSceneFiles()) {
        std::vector<uint8_t> stored;
        EXPECT_TRUE(ReadArchiveFile(Path(file.path), stored)) << file.path;
        EXPECT_EQ(stored, file.bytes) << file.path;
    }
    struct Lookup {
        const char* folder;
        const char* name;
        const char* extension;
    };
    for (const Lookup& l :
         {Lookup{"QoFiles\\Scn\\", "c000", "wsb"}, Lookup{"QoFiles\\Eff\\", "c000", "web"},
          Lookup{"QoFiles\\Cam\\", "cam0", "wcb"}}) {
        const std::optional<std::string> found = FindArchiveFile(l.folder, l.name, l.extension);
        EXPECT_TRUE(found.has_value()) << l.folder << l.name;
    }
}

// Each superstar the roster offers enters through a header of its own, read by the game's
// reader, whose timeline and fireworks are there, whose two clips are its own and whose theme
// the sound folder holds.
TEST_F(SampleScene, EveryRosterSuperstarHasItsOwnEntrance) {
    // A set, because an id listed twice in the roster order needs checking only once. Ids from
    // kSamplePresets upwards are left out.
    std::set<int> presets;
    for (int id : datakit::DefaultFrontEndSet().rosterOrder) {
        if (id < datakit::kSamplePresets) presets.insert(id);
    }
    // Pins the number of superstars, so that an empty or shortened roster cannot let the loop
    // below pass without checking anything.
    ASSERT_EQ(presets.size(), 47u);
    const std::filesystem::path install = world.headless.Install().Path();
    for (int id : presets) {
        SCOPED_TRACE("roster id " + std::to_string(id));
        const char* name = SceneHeaderName(SceneType::kEntrance, static_cast<uint8_t>(id));
        ASSERT_NE(name, nullptr);
        const std::optional<std::string> path =
            FindArchiveFile(kSceneHeaderFolder, name, kSceneHeaderExtension);
        ASSERT_TRUE(path.has_value()) << name;
        SceneHeader header;
        // Ends the test on failure, because the names checked below would otherwise come from a
        // header that was never filled.
        ASSERT_TRUE(ReadSceneHeader(*path, header)) << *path;

        const std::string effect = NameText(header.names[SceneHeader::kEffectName]);
        EXPECT_TRUE(FindArchiveFile(kEffectFolder, effect.c_str(), kEffectExtension)) << effect;
        const std::string fireworks = NameText(header.names[SceneHeader::kFireworkName]);
        EXPECT_TRUE(FindArchiveFile("LorquintFiles\\effect\\", fireworks.c_str(), "efc"))
            << fireworks;
        const std::string movie = NameText(header.names[SceneHeader::kMovieName]);
        // The movie carries the name of the header itself, which is what makes the clips this
        // superstar's own and not shared ones.
        EXPECT_EQ(movie, name);
        for (const char* clip : {"_S.sfd", "_L.sfd"}) {
            EXPECT_TRUE(world.Game().movieLayer.MoviePath("Scene\\" + movie + clip).has_value())
                << movie << clip;
        }
        const std::string theme = NameText(header.names[SceneHeader::kMusicName]);
        // The music is looked for as an ordinary file on the host's disk under the install, unlike
        // the effect and the fireworks, which are looked up in the archives.
        EXPECT_TRUE(std::filesystem::is_regular_file(
            datakit::HostPath(install, "Sound\\BGM\\" + theme + ".wav")))
            << theme;
    }
}

// Follows one sample scene from its stored bytes to the decoded light record and on to the
// firework list that the header names, c000.
TEST_F(SampleScene, LightsTheHallAndLaunchesOneFirework) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadArchiveFile(Path("QoFiles\\Scn\\c000.wsb"), bytes));
    SceneHeader header;
    std::string error;
    ASSERT_TRUE(ParseSceneHeader(bytes, header, error)) << error;
    // Switches 0 stage loops, 1 stage lamps, 4 mat lamps, 8 sweep spots and 10 flashes: flag
    // bits 0, 1, 4, 7 and 9.
    EXPECT_EQ(header.flags, 0x0293);
    const HallLightRecord light = ReadHallLightRecord(header.light);
    EXPECT_EQ(light.brightness, 4);
    EXPECT_EQ(light.loopMode, 1);
    EXPECT_EQ(light.stageLampMode, 1);
    EXPECT_EQ(light.matLampMode, 1);
    EXPECT_EQ(light.sweepMode, 1);
    EXPECT_EQ(light.flashPreset, 2);
    EXPECT_EQ(NameText(header.names[SceneHeader::kFireworkName]), "c000");

    FireworkList list;
    ASSERT_TRUE(list.Read(Path("LorquintFiles\\effect\\c000.efc")));
    ASSERT_EQ(list.entries.size(), 1u);
    // One entry: at frame 15, definition 0 is launched from position 0, both indices into the
    // tables of the firework base file.
    EXPECT_EQ(list.entries[0].frame, 15);
    EXPECT_EQ(list.entries[0].definition, 0);
    EXPECT_EQ(list.entries[0].position, 0);
}

// Loads two motions and samples them at known frames. The track must be tied to the right bone as
// well as hold the right values, since a correct curve on the wrong bone would move another part
// of the body.
TEST_F(SampleScene, MotionsLoadOnTheirNamedTracks) {
    MotionEntry* walk = LoadFMO("Ruvex\\fmo\\walk.fmo");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->length, 60);
    ASSERT_EQ(walk->tracks.size(), 1u);
    EXPECT_EQ(walk->tracks[0].bone->name, "sub_body") << "the sample skeleton's root bone";
    uint16_t hints[kMotionChannels] = {};
    // Sampled at the last frame, where the walk has covered its whole 150 along z, or 2.5 per
    // frame over 60 frames.
    EXPECT_NEAR(SampleTrack(walk->tracks[0], 60, hints, 1.0f).GetTranslation().z, 150.0f, 0.02f);
    world.Game().models.ReleaseFMO(walk);

    MotionEntry* rope = LoadFMO("Ruvex\\Rope\\rope0.fmo");
    ASSERT_NE(rope, nullptr);
    EXPECT_EQ(rope->length, 30);
    // Asserted before the loop, which indexes 12 tracks without a check of its own.
    ASSERT_EQ(rope->tracks.size(), 12u);
    // Rest points in the ring's frame, read back the way the rope code turns file values.
    const char* kNames[12] = {"SA1_R_eff", "SA2_R_eff", "SA3_R_eff", "SB1_R_eff",
                              "SB2_R_eff", "SB3_R_eff", "SC1_R_eff", "SC2_R_eff",
                              "SC3_R_eff", "SD1_R_eff", "SD2_R_eff", "SD3_R_eff"};
    const Vec3 sides[4] = {{0, 0, 31}, {31, 0, 0}, {0, 0, -31}, {-31, 0, 0}};
    const float heights[3] = {24.3f, 20.2f, 16.1f};
    // The tracks run side by side, three ropes each, so k / 3 picks the side and k % 3 the height.
    // Track 7 is SC2: side 2 at z -31 and the middle height, 20.2.
    for (size_t k = 0; k < 12; ++k) {
        SCOPED_TRACE(kNames[k]);
        const MotionTrack& track = rope->tracks[k];
        EXPECT_EQ(track.bone->name, kNames[k]);
        // A zeroed array for each track, so nothing found while sampling one rope carries over to
        // the next.
        uint16_t trackHints[kMotionChannels] = {};
        const Vec3 t = SampleTrack(track, 0, trackHints, 1.0f).GetTranslation();
        // x and z are stored with the opposite sign, so a rope at x 31 in the ring has -31 in the
        // file; the height is stored as it is.
        EXPECT_NEAR(-t.x, sides[k / 3].x, 0.02f);
        EXPECT_NEAR(t.y, heights[k % 3], 0.02f);
        EXPECT_NEAR(-t.z, sides[k / 3].z, 0.02f);
    }
    world.Game().models.ReleaseFMO(rope);
}

}  // namespace
}  // namespace bex::test
