/*
 * Takes a ScenePlayer through start, set-up, drawing and stop, and checks the calls it makes on
 * recording services and performers. A test fills the archives, adds scenes, and then calls either
 * Start, which settles on the first scene that loads, or InitScene, which sets up one scene
 * directly. Frame then plays the list until listFinished is set. Services and performers write to
 * one shared call list, so the order between the two can be checked as well as the counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "arena/scenes/SceneWorld.h"
#include "game/GameContext.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

// Takes the first list by value, so the caller's list stays as it was, and puts the second list's
// files after it.
std::vector<datakit::ArchiveFile> Join(std::vector<datakit::ArchiveFile> a,
                                       const std::vector<datakit::ArchiveFile>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Frames until the list finishes; the count of frames run.
int RunToEnd(ScenePlayer& player, int limit = 50) {
    int frames = 0;
    // The limit keeps a player that never finishes from hanging the test. A result equal to the
    // limit therefore doesn't prove that the list ended; check listFinished for that.
    while (!player.listFinished && frames < limit) {
        player.Frame(false);
        ++frames;
    }
    return frames;
}

TEST(ScenePlayerStart, SkipsToTheFirstSceneThatLoads) {
    // c000 names a timeline that is missing.
    datakit::SceneHeaderFile broken;
    // The first name is the effect timeline. No e000.web is put in the archives, so the header of
    // c000 loads but its scene can't, and Start has to move on to c001.
    broken.names = {"e000", "e000", "NULL", "e000"};
    SceneWorld world(Join({{"QOFILES\\Scn\\c000.wsb", datakit::SceneHeaderBytes(broken)}},
                          EntranceSceneFiles("c001", "e001", Timeline(100))));
    world.AddScene(0);
    world.AddScene(1);

    EXPECT_TRUE(world.player.Start());
    EXPECT_EQ(world.player.Current(), &world.player.Records()[1]);
    // One announcement for two scenes: the scene that failed to load was passed over without being
    // announced.
    EXPECT_EQ(world.services.Count("AnnounceEntrance"), 1);
}

TEST(ScenePlayerStart, ListThatCannotPlayFinishesOnTheFirstUpdate) {
    struct Case {
        const char* what;
        int scenes;
    };
    for (const Case& c : {Case{"empty list", 0}, Case{"two scenes without files", 2}}) {
        SCOPED_TRACE(c.what);
        SceneWorld world;
        for (int i = 0; i < c.scenes; ++i)
            world.AddScene(static_cast<uint8_t>(i));

        // Start returns true even when no scene can play, so its result doesn't tell whether one
        // was loaded. The list runs out through Frame instead: the first call sets playing, the
        // second sets listFinished.
        EXPECT_TRUE(world.player.Start());
        world.player.Frame(false);
        EXPECT_TRUE(world.player.playing);
        EXPECT_FALSE(world.player.listFinished);
        world.player.Frame(false);
        EXPECT_TRUE(world.player.listFinished);
    }
}

TEST(ScenePlayerStart, SceneWithoutHeaderTableFailsNamingTheScene) {
    struct Case {
        uint8_t type;
        uint8_t index;
    };
    // Three known types, each with an index that has no header table, and type 3, which is refused
    // even at index 0.
    const Case cases[] = {{SceneType::kEntrance, 47},
                          {SceneType::kTeamEntrance, 17},
                          {SceneType::kResult, 9},
                          {3, 0}};
    for (const Case& c : cases) {
        // A uint8_t streams as a character, so both values are cast to int to show up as numbers.
        SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " index " << int(c.index));
        SceneWorld world;
        world.AddScene(c.index, c.type);
        DebugCapture debug;

        EXPECT_FALSE(world.player.InitScene());
        ASSERT_EQ(debug.lines.size(), 1u);
        // std::to_string promotes the uint8_t to int, so index 47 is looked for as "47".
        EXPECT_TRUE(debug.Mentions("Scene " + std::to_string(c.index) + " of type " +
                                   std::to_string(c.type)));
    }
}

TEST(ScenePlayerInitScene, LoadsAnEntranceInOrderReportingProgressAfterEachStep) {
    datakit::EffectFile timeline = Timeline(100);
    timeline.performerStart = 10;
    datakit::SceneHeaderFile header;
    // Each name feeds a different step: "e000" the timeline, "clip" the two movies, "NULL" the
    // music (none), and "fw0" the firework file.
    header.names = {"e000", "clip", "NULL", "fw0"};
    // Scene flag bits 0 and 5: hall switches 0 and 6.
    header.flags = 0x21;
    SceneWorld world({{"QOFILES\\Scn\\c000.wsb", datakit::SceneHeaderBytes(header)},
                      {"QOFILES\\Eff\\e000.web", datakit::EffectBytes(timeline)}});
    world.AddScene(0);
    // Starts the list afresh, so that the comparison below covers InitScene alone.
    world.services.calls.clear();

    ASSERT_TRUE(world.player.InitScene());

    // The whole list is compared, so an added, dropped or reordered call fails the test. The
    // performers get their start frame, 10 from the timeline, between Init and Start, and the
    // movies are added early but started last.
    const std::vector<std::string> expected = {
        "ClearAnnouncer",
        "LoadFireworkTextureLists",
        "SetCaptions Name|(none)|BEX",
        "SetHallSwitch 0",
        "SetHallSwitch 6",
        "ConfigureHallLights",
        "StopAllMovies 0",
        "CloseDirectMovie",
        "AddMovie Scene\\clip_S.sfd 192x80 2 0 1 0",
        "AddMovie Scene\\clip_L.sfd 576x448 0 1 1 1",
        "AnnounceEntrance",
        "LoadFireworks /install/LorquintFiles\\effect\\fw0.efc e000",
        "Performers::Init",
        "Performers::SetStartFrame 10",
        "Performers::Start",
        "StartAllMovies 1",
    };
    EXPECT_EQ(world.services.calls, expected);
    // Progress reports are counted apart from the calls. The 16 calls above make 13 reports, so
    // the two numbers don't go up together: a step may make several calls, as the two movies and
    // two hall switches show.
    EXPECT_EQ(world.services.progressReports, 13);
}

// A decided match keeps the winner's announcement for the next scene only.
TEST(ScenePlayerInitScene, KeptVoicesSurviveOneSceneStart) {
    // The archives are empty, so the results of InitScene are left unchecked. Clearing the
    // announcer doesn't depend on the scene's files, as the second call shows.
    SceneWorld world;
    world.AddScene(0);
    world.player.keepVoices = 1;
    world.services.calls.clear();
    world.player.InitScene();
    EXPECT_EQ(
        std::count(world.services.calls.begin(), world.services.calls.end(), "ClearAnnouncer"), 0);
    // InitScene uses the flag up, which is why the same call made again does clear the announcer.
    EXPECT_EQ(world.player.keepVoices, 0);
    world.services.calls.clear();
    world.player.InitScene();
    EXPECT_EQ(
        std::count(world.services.calls.begin(), world.services.calls.end(), "ClearAnnouncer"), 1);
}

TEST(ScenePlayerInitScene, PerformerSetUpNamesTheSlotsPropAndFiles) {
    struct Case {
        const char* prop;
        std::array<std::string, 2> propNames;
    };
    // A prop named "NULL" becomes "NOITEM" in both places, while "box" becomes two file names, of
    // which the second has a folder in front.
    const Case cases[] = {{"NULL", {"NOITEM", "NOITEM"}},
                          {"box", {"box.fcl", "Character\\box.fml"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prop);
        datakit::EffectFile timeline = Timeline(100);
        timeline.cameras = {"cam0"};
        timeline.prop = c.prop;
        SceneWorld world(Join(EntranceSceneFiles("c000", "e000", timeline),
                              {{"QOFILES\\Cam\\cam0.wcb", datakit::CameraBytes({})}}));
        // Calls the player directly because the helper in SceneWorld fixes the slots. Here the
        // three places are slot 3, no slot and slot 0.
        world.player.AddScene(0, "A", nullptr, nullptr, 0, SceneType::kEntrance, 3,
                              SceneRecord::kNoSlot, 0);

        ASSERT_TRUE(world.player.InitScene());
        ASSERT_EQ(world.performers.setups.size(), 1u);
        const ScenePerformerSetup& setup = world.performers.setups[0];
        WrestlerSlots& slots = Match().wrestlers;
        // The set-up points at the match's own slots rather than at copies of them.
        EXPECT_EQ(setup.slots[0], &slots.slots[3]);
        EXPECT_EQ(setup.slots[2], &slots.slots[0]);
        // A place without a slot still gets a valid pointer, to a slot with controller 0 and no
        // status; its number, -1, is what marks it as empty. The assertion has to come before the
        // two lines that read through the pointer.
        ASSERT_NE(setup.slots[1], nullptr);
        EXPECT_EQ(setup.slots[1]->controller, 0);
        EXPECT_EQ(setup.slots[1]->status, nullptr);
        EXPECT_EQ(setup.slotNumbers, (std::array<int, 3>{3, -1, 0}));
        EXPECT_EQ(setup.propNames, c.propNames);
        // The file names come from the timeline: "walk" gives the script, "rope0" the rope,
        // "face0" the face and "cam0" the blur file. Each has its own folder and extension.
        EXPECT_EQ(setup.scriptPath, "/install/RuvexFiles\\mdf\\walk.mdf");
        EXPECT_EQ(setup.ropePath, "Ruvex\\Rope\\rope0.fmo");
        EXPECT_EQ(setup.facePath, "/install/LorquintFiles\\face\\face0.fif");
        EXPECT_EQ(setup.fireworkPath, "/install/LorquintFiles\\effect\\e000.efc");
        EXPECT_EQ(setup.blurPath, "/install/LorquintFiles\\blur\\cam0.blr");
    }
}

TEST(ScenePlayerInitScene, EveryScenePlacesItsPerformers) {
    SceneWorld world(Join(EntranceSceneFiles("c000", "e000", Timeline(1)),
                          EntranceSceneFiles("c001", "e001", Timeline(1))));
    world.AddScene(0);
    world.AddScene(1);
    // The loading screen is handed over once, by the first scene.
    world.services.progressCallback = true;

    world.player.Start();
    // With an end frame of 1, both scenes fit well within the default limit of 50 frames.
    RunToEnd(world.player);

    EXPECT_EQ(world.services.Count("Performers::Start"), 2);
    EXPECT_EQ(world.services.Count("RemoveProgressCallback"), 1);
    EXPECT_EQ(world.services.Count("ReleaseLoadingScreen"), 1);
    EXPECT_EQ(world.services.Count("SetSkipPresent"), 1);
}

TEST(ScenePlayerInitScene, AbortedDemoLoadingSkipsToTheEndFrame) {
    SceneWorld world(EntranceSceneFiles("c000", "e000", Timeline(100)));
    world.AddScene(0);
    world.services.demoFlag = 1;
    world.services.loadingAborted = true;

    // An aborted load still counts as a success. The scene is marked as skipped and its clock is
    // put on the timeline's end frame, 100.
    ASSERT_TRUE(world.player.InitScene());
    EXPECT_TRUE(world.player.skip);
    EXPECT_EQ(world.player.clock, 100.0f);
}

TEST(ScenePlayerInitScene, BeltSceneHandsOverTheResultNamesOnce) {
    datakit::SceneHeaderFile header;
    header.names = {"e210", "belt", "NULL", "e210"};
    SceneWorld world({{"QOFILES\\Scn\\c210.wsb", datakit::SceneHeaderBytes(header)},
                      {"QOFILES\\Eff\\e210.web", datakit::EffectBytes(Timeline(100))}});
    // Result scene 5 is the belt scene and reads header c210, so its number in the list is not its
    // number in the file name.
    world.AddScene(5, SceneType::kResult);
    for (char*& name : world.player.resultNames)
        name = strdup("Champ");
    world.player.beltType = 2;

    ASSERT_TRUE(world.player.Start());
    EXPECT_EQ(world.services.Count("LoadBelt 2 Champ|Champ|Champ"), 1);
    // The belt takes the place of the captions when loading, yet Stop still releases the captions
    // once.
    EXPECT_EQ(world.services.Count("LoadCaptions"), 0);
    for (char* name : world.player.resultNames)
        EXPECT_EQ(name, nullptr);
    world.player.Stop(false);
    EXPECT_EQ(world.services.Count("ReleaseCaptions"), 1);
}

TEST(ScenePlayerDraw, OverlaysByKindOfScene) {
    struct Case {
        const char* what;
        uint8_t type, index;
        bool paused, fullScreen;
        std::vector<std::string> drawn;
    };
    // Pausing hides both entrance overlays, and a full-screen clip hides the captions but leaves
    // the prompt. The belt is drawn even while paused, and result scene 4 draws nothing.
    const Case cases[] = {
        {"entrance", SceneType::kEntrance, 0, false, false, {"DrawRunInPrompt", "DrawCaptions"}},
        {"entrance, full-screen clip", SceneType::kEntrance, 0, false, true, {"DrawRunInPrompt"}},
        {"entrance, paused", SceneType::kEntrance, 0, true, false, {}},
        {"result scene", SceneType::kResult, 4, false, false, {}},
        {"belt scene", SceneType::kResult, 5, true, false, {"DrawBelt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneWorld world;
        world.AddScene(c.index, c.type);
        world.services.paused = c.paused;
        world.player.fullScreenClip = c.fullScreen;

        world.player.DrawOverlays();
        // The list isn't cleared beforehand, so this also shows that adding a scene makes no
        // calls.
        EXPECT_EQ(world.services.calls, c.drawn);
    }
}

TEST(ScenePlayerDraw, PauseEdgesHoldTheSoundAndClips) {
    SceneWorld world;
    // Five draws with two changes of state. The sound and clips are touched in the second and
    // fourth draws, where the pause begins and ends; the repeated values add nothing but
    // DrawMovies.
    for (bool paused : {false, true, true, false, false}) {
        world.services.paused = paused;
        world.player.DrawMovieClips();
    }
    const std::vector<std::string> expected = {
        "DrawMovies", "PauseBgm 1", "PauseVoiceQueue",  "SetAllMoviesPlaying 0", "DrawMovies",
        "DrawMovies", "PauseBgm 0", "PlayVoiceQueue 0", "SetAllMoviesPlaying 1", "DrawMovies",
        "DrawMovies",
    };
    EXPECT_EQ(world.services.calls, expected);
}

TEST(ScenePlayerDraw, SpecialLightScenes) {
    struct Case {
        const char* effect;
        uint16_t brightness;
        bool special;
    };
    // Both conditions must hold: the effect is one of the special ones and the brightness is 0. So
    // c002 stops being special at brightness 4, and c003 isn't special even at 0.
    const Case cases[] = {
        {"c002", 0, true}, {"c106", 0, true}, {"c002", 4, false}, {"c003", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.effect << " " << c.brightness);
        SceneWorld world;
        // Writes straight into the player's header, so no scene has to be loaded. strncpy fills
        // the rest of the 15 characters with zeros, which ends these short names.
        std::strncpy(world.player.header.names[0].data(), c.effect, 15);
        world.player.header.light[60] = static_cast<uint8_t>(c.brightness);
        EXPECT_EQ(world.player.IsSpecialLightScene(), c.special);
    }
}

TEST(ScenePlayerWiring, MatchStatesDriveTheArenaScenePlayer) {
    SceneWorld world;
    GameContext& game = Ctx();
    // The stage must point at the context's own player and key track; world.player is a separate
    // object and takes no part here.
    EXPECT_EQ(game.stage.scenePlayer, &game.scenePlayer);
    EXPECT_EQ(game.stage.keyTrack, &game.keyTrack);
}

}  // namespace
}  // namespace bex::test
