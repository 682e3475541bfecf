/*
 * Checks the life of a scene's performers: Init reads the script, motions, faces and optional prop
 * and ties performers to wrestler slots, Start places them, Tick advances their walks while active
 * is set, and Release undoes the changes. PerformerWorld supplies the archive and the match, and
 * its slots have to be filled before Init. The failure and release tests compare the motion cache
 * count and the model scales with their earlier values, since both lie outside the performers and
 * must be restored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/scenes/PerformerWorld.h"
#include "match/wrestlers/DrawFixture.h"

namespace bex::test {
namespace {

using datakit::PerformerScript;

// count performers, each walking the two motions from (10 i, 0, 300 + i).
PerformerScript Walkers(int count) {
    PerformerScript script;
    for (int i = 0; i < count; ++i) {
        script.performers.push_back({10.0f * static_cast<float>(i),
                                     300.0f + static_cast<float>(i),
                                     {{"walk30.fmo", 1, 0}, {"walk20.fmo", 0, 4}}});
    }
    return script;
}

// A prop of the world's skeleton and one box.
datakit::ArchiveFile PerformerPropModel() {
    return draw_fixture::Model("lamp.fml", {draw_fixture::Box("lamp", 1)});
}

TEST(ScenePerformersInit, TheScriptsPerformersStartOnTheirSlots) {
    PerformerWorld world({PerformerWorld::Script(Walkers(2))});
    world.Fill(0);
    world.Fill(1);
    ScenePerformers& performers = world.Performers();
    ASSERT_TRUE(performers.Init(world.Setup()));
    EXPECT_EQ(performers.count, 2);
    EXPECT_FALSE(performers.HasProp());
    performers.Start();
    EXPECT_EQ(performers.active, 0) << "the timeline starts them";
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const ScenePerformer& p = performers.performers[i];
        ASSERT_EQ(p.slot, &world.Game().wrestlers.slots[i]);
        // Start places performer i from the script, so performer 1 stands at (10, 0, 301).
        EXPECT_EQ(p.slot->position, (Vec3{10.0f * i, 0, 300.0f + i}));
        EXPECT_EQ(p.slot->status->pose.motion, p.chain[0].motion);
    }

    // Inactive performers stand still; active ones walk.
    performers.Tick();
    EXPECT_EQ(performers.performers[0].slot->status->pose.motionTime, 0.0f);
    performers.active = 1;
    performers.Tick();
    EXPECT_EQ(performers.performers[0].slot->status->pose.motionTime, 1.0f);
    EXPECT_EQ(performers.performers[1].slot->status->pose.motionTime, 1.0f);
}

TEST(ScenePerformersInit, ThePerformersTakeTheFaceListsEntriesOnlyFromAWholeList) {
    using datakit::FaceEntry;
    // A face entry has two tracks here, and their items are value, start and length. All the
    // values differ, so swapped performers or tracks are noticed.
    const FaceEntry first = {{{1, 20, 30}}, {{2, 20, 30}}};
    const FaceEntry second = {{{3, 0, 10}}, {{4, 5, 10}}};
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool applied;
    };
    std::vector<uint8_t> cut = datakit::FaceListBytes({first, second});
    // Ends the file inside the second entry, after a complete first one.
    cut.resize(cut.size() - 3);
    const Case cases[] = {
        {"two entries", datakit::FaceListBytes({first, second}), true},
        {"three tracks", datakit::FaceListBytes({first, {{}, {}, {{5, 0, 1}}}}), false},
        {"early end", cut, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PerformerWorld world(
            {PerformerWorld::Script(Walkers(2)), {"LORQUINTFILES\\face\\c000.fif", c.bytes}});
        world.Fill(0);
        world.Fill(1);
        ScenePerformers& performers = world.Performers();
        // A bad face list does not make Init fail; the performers simply get no face tracks.
        ASSERT_TRUE(performers.Init(world.Setup()));
        for (int i = 0; i < 2; ++i) {
            const FaceTracks& tracks = performers.performers[i].faceTracks;
            // The first entry is sound in both bad lists, yet neither performer gets any tracks:
            // the list is taken whole or not at all.
            if (!c.applied) {
                EXPECT_TRUE(tracks[0].empty() && tracks[1].empty()) << i;
                continue;
            }
            const FaceEntry& entry = i == 0 ? first : second;
            for (int t = 0; t < 2; ++t) {
                ASSERT_EQ(tracks[t].size(), 1u);
                EXPECT_EQ(tracks[t][0].value, entry[t][0].value);
                EXPECT_EQ(tracks[t][0].start, entry[t][0].start);
                EXPECT_EQ(tracks[t][0].length, entry[t][0].length);
            }
        }
    }
}

TEST(ScenePerformersInit, FailsAndKeepsNothingWhenThePerformersCannotBeSetUp) {
    // Builds the names SA1_R_eff to SD3_R_eff, 4 sides by 3, and leaves out the last, which gives
    // 11 tracks.
    std::vector<datakit::FmoTrack> shortRope;
    for (char side : {'A', 'B', 'C', 'D'}) {
        for (char n : {'1', '2', '3'}) {
            if (side != 'D' || n != '3')
                shortRope.push_back({std::string("S") + side + n + "_R_eff"});
        }
    }
    struct Case {
        const char* name;
        int count;
        int filledSlots;
        std::vector<datakit::ArchiveFile> files;
        // NOITEM in both places stands for a scene without a prop.
        std::array<std::string, 2> prop{"NOITEM", "NOITEM"};
    };
    // The cases fail at different points: on the rope, on too few wrestlers for the script, and on
    // the prop. In the last case one wrestler and a prop would be enough for two walkers, so the
    // missing model is what makes it fail.
    const Case cases[] = {
        {"rope without SD3_R_eff", 1, 1, {FmoFile(PerformerWorld::kRopeName, {30, shortRope})}},
        {"three walkers, two wrestlers", 3, 2, {}},
        {"four walkers and no prop", 4, 3, {}},
        {"a prop that does not load", 2, 1, {}, {"W.fcl", "none.fml"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<datakit::ArchiveFile> files = c.files;
        files.push_back(PerformerWorld::Script(Walkers(c.count)));
        PerformerWorld world(files);
        // An unusual scale, so that a failed Init that changed it would be seen below.
        for (int i = 0; i < c.filledSlots; ++i)
            world.Fill(i).modelScale = 1.25f;
        // Taken after the world is set up, so the comparison covers just the motions that Init
        // loads.
        const int motionsBefore = world.Models().motionCacheCount;
        ScenePerformerSetup setup = world.Setup();
        setup.propNames = c.prop;
        ScenePerformers& performers = world.Performers();
        EXPECT_FALSE(performers.Init(setup));
        EXPECT_EQ(performers.count, 0);
        EXPECT_FALSE(performers.HasProp());
        EXPECT_EQ(world.Models().motionCacheCount, motionsBefore) << "the walks are released";
        // Looks at every performer place and not just the first count of them, as count is 0 after
        // a failure.
        for (const ScenePerformer& p : performers.performers) {
            EXPECT_TRUE(p.chain.empty());
            EXPECT_EQ(p.slot, nullptr);
            EXPECT_EQ(p.hasFaceFrame, 0);
        }
        for (int i = 0; i < c.filledSlots; ++i)
            EXPECT_EQ(world.Game().wrestlers.slots[i].modelScale, 1.25f);
    }
}

// Two walkers need just one wrestler here, because the prop takes the second place and its chain.
TEST(ScenePerformersInit, APropWalksAsTheLastPerformer) {
    PerformerWorld world({PerformerWorld::Script(Walkers(2)), PerformerPropModel()});
    world.Fill(0).modelScale = 1.1f;
    ScenePerformerSetup setup = world.Setup();
    setup.propNames = {"W.fcl", "lamp.fml"};
    ScenePerformers& performers = world.Performers();
    ASSERT_TRUE(performers.Init(setup));
    ASSERT_TRUE(performers.HasProp());
    ScenePerformer& last = performers.performers[1];
    EXPECT_EQ(last.slot, performers.prop.slot.get());
    EXPECT_EQ(last.chain.size(), 2u) << "the prop walks the script's second chain";
    // A wrong scale on purpose: Start must replace it with the wrestler's 1.1.
    performers.prop.slot->modelScale = 3.0f;
    performers.Start();
    EXPECT_FLOAT_EQ(performers.prop.slot->modelScale, 1.1f);
    EXPECT_EQ(performers.prop.slot->position, (Vec3{10, 0, 301}));
    performers.active = 1;
    performers.Tick();
    EXPECT_EQ(performers.prop.slot->status->pose.motionTime, 1.0f);
    performers.Release();
    EXPECT_FALSE(performers.HasProp());
    EXPECT_FLOAT_EQ(world.Game().wrestlers.slots[0].modelScale, 1.1f);
}

TEST(ScenePerformersRelease, GivesTheWrestlersTheirScaleBackAndForgetsTheScene) {
    PerformerWorld world({PerformerWorld::Script(Walkers(2))});
    // Two wrestlers with different scales: the first gets a listed name and is resized for the
    // scene, the second must keep its 0.9 throughout.
    WrestlerSlot& listed = world.Fill(0);
    WrestlerSlot& other = world.Fill(1);
    listed.modelScale = 1.2f;
    other.modelScale = 0.9f;
    char name[] = "Mount Keldan";
    listed.status->name = name;
    // Read before Init loads the walks; Release has to bring the count back to this value.
    const int motionsBefore = world.Models().motionCacheCount;
    ScenePerformers& performers = world.Performers();
    ASSERT_TRUE(performers.Init(world.Setup()));
    EXPECT_GT(world.Models().motionCacheCount, motionsBefore);
    performers.Start();
    EXPECT_FLOAT_EQ(listed.modelScale, 1.0f) << "a listed superstar walks at its natural size";
    EXPECT_FLOAT_EQ(other.modelScale, 0.9f);
    performers.active = 1;
    performers.Tick();
    performers.Release();
    // The name points to a local array that is destroyed before the world is, so it is detached
    // first.
    listed.status->name = nullptr;
    EXPECT_EQ(performers.count, 0);
    EXPECT_EQ(performers.active, 0);
    EXPECT_FLOAT_EQ(listed.modelScale, 1.2f);
    EXPECT_FLOAT_EQ(other.modelScale, 0.9f);
    EXPECT_EQ(world.Models().motionCacheCount, motionsBefore);
    // The cached motion is gone after Release, so a pose still pointing at it would be used after
    // it was freed.
    EXPECT_EQ(listed.status->pose.motion, nullptr) << "no released motion is left playing";
    // A second release finds nothing to do.
    performers.Release();
    EXPECT_FLOAT_EQ(listed.modelScale, 1.2f);
}

}  // namespace
}  // namespace bex::test
