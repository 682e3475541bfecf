/*
 * Checks the front end's lists against the files they are loaded from. A FrontEndWorld boots the
 * game with its lists already loaded; the tests then compare those with the kit's description,
 * load them again by hand, or boot with files left out through Options::without. Debug output, the
 * model manager's progress callback and the recording device's live counts show what the accessors
 * cannot: failed loads, the scale in force during a load, and resources not given back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FrontEndFiles.h"
#include "engine/models/ModelData.h"
#include "frontend/lists/CharacterHeaders.h"
#include "frontend/lists/CommonModels.h"
#include "support/DebugCapture.h"
#include "support/FrontEndWorld.h"

namespace bex::test {
namespace {

namespace P = datakit::FrontEndPath;

bool MentionsAny(const DebugCapture& debug, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (debug.Mentions(name)) return true;
    }
    return false;
}

// What the kit writes is what GameMenu::Init reads, every reader of the lists included.
TEST(FrontEndListsLoad, TheSampleReadsBackAsTheKitWroteIt) {
    // The capture comes before the world because the lists load while the world is being
    // constructed; created later, it would miss the messages about them.
    DebugCapture debug;
    FrontEndWorld world;
    EXPECT_FALSE(MentionsAny(debug, {"charhead", "maindram", "finish.lst", "HandW", "FileTable",
                                     "menu_music", "LoadFML"}))
        << (debug.lines.empty() ? "" : debug.lines[0]);
    GameContext& game = world.Game();
    game.settings.Image().rankWord = 0x3F;
    const datakit::FrontEndFileSet set = datakit::DefaultFrontEndSet();
    const FrontEndLists& lists = game.lists;

    for (size_t id = 0; id < set.headers.size(); ++id) {
        SCOPED_TRACE(id);
        const datakit::CharacterHeaderDescription& written = set.headers[id];
        const CharacterHeader& read = game.menu.Header(static_cast<int>(id));
        EXPECT_EQ(read.DisplayName(), written.displayName);
        EXPECT_EQ(read.SecondName(), written.secondName);
        // The description holds bare names and the header holds file names, so the extension is
        // added to the expected side: .fcl for the skeleton, .fml for the model, .fpu for the
        // script.
        EXPECT_EQ(std::string(read.skeleton.data()), written.skeleton + ".fcl");
        EXPECT_EQ(std::string(read.models[0].data()), written.models[0] + ".fml");
        EXPECT_EQ(std::string(read.script.data()), written.script + ".fpu");
        EXPECT_EQ(read.loadingPose, written.loadingPose);
        EXPECT_EQ(read.kind, written.kind);
        EXPECT_EQ(read.heightFeet, written.heightFeet);
        EXPECT_EQ(read.heightInches, written.heightInches);
        EXPECT_EQ(read.weightLbs, written.weightLbs);
        EXPECT_EQ(read.VoiceType(), written.voiceType);
        EXPECT_EQ(read.abilities, written.abilities);
        EXPECT_EQ(read.relatedIds, written.relatedIds);
        EXPECT_EQ(read.relations, written.relations);
        EXPECT_STREQ(lists.GetHeightText(static_cast<uint8_t>(id)),
                     set.heightsWeights[id].height.c_str());
        EXPECT_STREQ(lists.GetWeightText(static_cast<uint8_t>(id)),
                     set.heightsWeights[id].weight.c_str());
        EXPECT_GT(lists.GetNameText(static_cast<uint8_t>(id)).glyphCount, 0);
    }
    EXPECT_EQ(game.menu.Header(47).DisplayName(), "");
    for (size_t place = 0; place < set.rosterOrder.size(); ++place)
        EXPECT_EQ(lists.RosterAt(static_cast<int>(place)), set.rosterOrder[place]) << place;
    // The accessor's C string is compared with a std::string, so the characters count and not the
    // pointers.
    for (size_t id = 0; id < set.finishers.size(); ++id)
        EXPECT_EQ(lists.GetFinisherName(static_cast<uint8_t>(id)), set.finishers[id]);
    for (size_t n = 0; n < set.menuMusic.size(); ++n)
        EXPECT_EQ(game.menu.musicNames[n].data(), set.menuMusic[n]);
    // Pairs a list of the set with the accessor that reads it, so one loop covers four lists. The
    // names are held by reference, which works because the set outlives the table.
    struct Table {
        const std::vector<std::string>& names;
        const char* (FrontEndLists::*name)(int) const;
    };
    const Table tables[] = {{set.entranceMovies, &FrontEndLists::GetEntMovName},
                            {set.entranceMusic, &FrontEndLists::GetEntMscName},
                            {set.entranceMotions, &FrontEndLists::GetEntMotName},
                            {set.entranceFireworks, &FrontEndLists::GetEntFreName}};
    for (const Table& table : tables) {
        for (size_t i = 0; i < table.names.size(); ++i)
            EXPECT_EQ((lists.*table.name)(static_cast<int>(i)), table.names[i]);
    }
    for (int entry : {100, 101, 102, 109, 116, 117, 119, 124, 128, 168})
        EXPECT_GT(lists.Text(entry).glyphCount, 0) << entry;
    for (int entry : {47, 103, 118, 127})
        EXPECT_EQ(lists.Text(entry).glyphCount, 0) << entry;
    for (int slot = 0; slot < FrontEndLists::kCommonModels; ++slot)
        EXPECT_NE(lists.CommonModel(slot), nullptr) << slot;
    EXPECT_EQ(lists.CommonModel(0)->flags, ModelFlag::kNoTextures);
    EXPECT_EQ(lists.CommonModel(14)->flags, 0u);
    EXPECT_NE(lists.ItemIconSheet(), nullptr);
    EXPECT_NE(lists.PlateCursorSheet(), nullptr);
}

// Without the model files each load reports its progress once, before it finds none.
TEST(FrontEndListsLoad, CommonModelsLoadAtTheirScalesInOrderAndTheScaleEndsAtTheMenus) {
    FrontEndWorld::Options options;
    for (const char* name : kCommonModelNames) {
        const std::string path = std::string("QuibFiles\\Fml\\Menu\\") + name;
        if (std::find(options.without.begin(), options.without.end(), path) ==
            options.without.end())
            options.without.push_back(path);
    }
    DebugCapture debug;
    FrontEndWorld world(options);
    GameContext& game = world.Game();
    // The progress callback gets one untyped pointer, so the manager to read and the list to fill
    // travel together in this struct.
    struct Log {
        const ModelManager* models;
        std::vector<float> scales;
    } log{&game.models, {}};
    game.models.SetProgressCallback(
        [](void* user) {
            auto* l = static_cast<Log*>(user);
            l->scales.push_back(l->models->modelScale);
        },
        &log);
    // A scale that the expected list does not contain: 0.5 turning up in the log or at the end
    // would mean the caller's value had leaked through.
    game.models.modelScale = 0.5f;
    game.lists.Load();
    // The log is destroyed before the world, so the callback must not keep pointing at it.
    game.models.SetProgressCallback(nullptr, nullptr);
    // One load at 0.106, then the resize fills up to 39 with 1.06, which makes 38 of them, and two
    // at 1.0 bring the total to 41.
    std::vector<float> expected = {0.106f};
    expected.resize(39, 1.06f);
    expected.insert(expected.end(), {1.0f, 1.0f});
    // The texture loads after them report too, at the menus' scale.
    ASSERT_GE(log.scales.size(), expected.size());
    EXPECT_EQ(std::vector<float>(log.scales.begin(), log.scales.begin() + 41), expected);
    for (size_t k = expected.size(); k < log.scales.size(); ++k)
        EXPECT_EQ(log.scales[k], 1.06f) << k;
    EXPECT_EQ(game.models.modelScale, 1.06f);
    // Runs from one below the first slot to one past the last, so out-of-range slots and models
    // that failed to load both have to give null.
    for (int slot = -1; slot <= FrontEndLists::kCommonModels; ++slot)
        EXPECT_EQ(game.lists.CommonModel(slot), nullptr) << slot;
    // The lists do not wait for the models.
    EXPECT_GT(game.lists.Text(0).glyphCount, 0);
}

TEST(FrontEndListsLoad, LoadThenReleaseGivesBackTexturesBuffersAndHeap) {
    FrontEndWorld world;
    GameContext& game = world.Game();
    RecordingDevice& device = world.Device();
    // The world has already loaded the lists, so they are released first; otherwise the baseline
    // would contain what is to be measured.
    game.lists.ReleaseModels();
    const int textures = device.LiveTextures();
    const int vertexBuffers = device.LiveVertexBuffers();
    const int indexBuffers = device.LiveIndexBuffers();
    const uint32_t heap = game.app.pool.UsedBytes();
    game.lists.Load();
    EXPECT_GT(device.LiveVertexBuffers(), vertexBuffers + 41);
    EXPECT_NE(game.lists.ItemIconSheet(), nullptr);
    // A second load replaces the first.
    game.lists.Load();
    game.lists.ReleaseModels();
    EXPECT_EQ(device.LiveTextures(), textures);
    EXPECT_EQ(device.LiveVertexBuffers(), vertexBuffers);
    EXPECT_EQ(device.LiveIndexBuffers(), indexBuffers);
    EXPECT_EQ(game.app.pool.UsedBytes(), heap);
    // After the release the accessors still answer: null for a model, buffer 0 for a text, an
    // empty string for a height.
    EXPECT_EQ(game.lists.CommonModel(0), nullptr);
    EXPECT_EQ(game.lists.Text(0).buffer, 0u);
    EXPECT_STREQ(game.lists.GetHeightText(0), "");
}

TEST(FrontEndListsLoad, WithoutMainDramNoTextOrLaterListIsBuilt) {
    DebugCapture debug;
    FrontEndWorld::Options options;
    options.without = {P::kRosterOrder};
    FrontEndWorld world(options);
    EXPECT_TRUE(debug.Mentions("Load Failed  maindram.dat"));
    const FrontEndLists& lists = world.Game().lists;
    EXPECT_NE(lists.CommonModel(1), nullptr) << "the models come first";
    for (int entry : {0, 100, 128})
        EXPECT_EQ(lists.Text(entry).glyphCount, 0) << entry;
    // EXPECT_STREQ tells null from an empty string, so these accessors must return a real empty
    // string for a list that was not built.
    EXPECT_STREQ(lists.GetEntMovName(0), "");
    EXPECT_STREQ(lists.GetFinisherName(0), "");
    EXPECT_STREQ(lists.GetHeightText(0), "");
    EXPECT_EQ(world.Menu().Header(0).DisplayName(), "Superstar 00") << "the headers are apart";
}

}  // namespace
}  // namespace bex::test
