/*
 * Checks how a match's outcome becomes a queued scene, and how that scene is then drawn, stepped
 * and ended. The first two tests write an outcome straight into the game's state through
 * ResultSceneWorld and read back the scene list and belt that ResultScene::SetUp leaves. The last
 * two install a RecordingStage, call Start and then Draw, and compare the logged step names with
 * the expected order. ResultSceneWorld clears the outcome and the scene list when a test ends,
 * while the stage has to be installed before Start and uninstalled by the test itself.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/OptionFlags.h"
#include "frontend/resultscene/ResultScene.h"
#include "support/FrontEndWorld.h"
#include "support/RecordingStage.h"

namespace bex::test {
namespace {

constexpr uint8_t kNo = SceneRecord::kNoSlot;

// The match's outcome and where it came from, as the result scene reads them.
struct Outcome {
    // The defaults let a table row name only the fields that differ; designated initializers must
    // keep this declaration order.
    int8_t screen = GameMenu::kExhibition;
    bool suddenlyChamp = false;
    bool demo = false;
    std::array<uint8_t, 6> rosterIds{0, 255, 1, 255, 255, 255};
    // Indexes rosterIds, so the defaults mean that slot 0 won with id 0. MatchRules::kNone stands
    // for no winner.
    uint8_t winnerSlot = 0;
    // One entry per slot, 1 for a winner. The debug option and the tournament final take their
    // performers from here and not from winnerSlot.
    std::array<uint8_t, 6> result{};
    bool finalMatch = false;
};

class ResultSceneWorld {
public:
    ResultSceneWorld() : savedScreen_(world.Menu().screenIndex) {}
    ~ResultSceneWorld() {
        // The default outcome clears the debug bit, the demo flag and the final-match flag, but it
        // also writes an exhibition screen and slot 0 as winner. The saved screen, the entrants
        // and the winner therefore have to be put back after this call.
        Apply(Outcome{});
        world.Menu().screenIndex = savedScreen_;
        world.Menu().entrants = MatchEntrants{};
        world.Game().rules.winnerSlot = MatchRules::kNone;
        for (WrestlerSlot& slot : world.Game().wrestlers.slots)
            slot.controller = 0;
        world.Game().scenePlayer.ClearSceneList();
    }

    void Apply(const Outcome& o) {
        GameContext& game = world.Game();
        world.Menu().screenIndex = o.screen;
        uint32_t& debug = game.app.flags.debugOptions;
        // Only this option's bit changes; the other debug options keep their values.
        debug = o.suddenlyChamp ? debug | DebugOption::kSuddenlyChamp
                                : debug & ~DebugOption::kSuddenlyChamp;
        game.rules.demoFlag = o.demo ? 1 : 0;
        world.Menu().entrants.rosterIds = o.rosterIds;
        world.Menu().entrants.finalMatch = o.finalMatch ? 1 : 0;
        game.rules.winnerSlot = o.winnerSlot;
        game.rules.result = o.result;
        game.scenePlayer.ClearSceneList();
        // A marker that no row expects as its belt. If it is still there after SetUp, no scene was
        // chosen and the belt was left alone.
        game.scenePlayer.beltType = 1234;
    }

    // Declared before savedScreen_ so that it is constructed first and the constructor can read
    // the menu's screen from it. It also outlives the destructor's body, which still writes to the
    // game.
    FrontEndWorld world;

private:
    int8_t savedScreen_;
};

TEST(ResultScene, ChoosesTheSceneAndQueuesItsPerformers) {
    struct Case {
        const char* name;
        Outcome outcome;
        int scene;
        std::array<uint8_t, 3> performers;  // of the queued record
        int32_t belt;
    };
    // In a tournament final the number of winners picks the scene: one gives 5, two give 6, three
    // give 7. The performers are the winning slots in ascending order, so threeWinners queues 0, 1
    // and 4.
    const std::array<uint8_t, 6> twoWinners{1, 0, 1, 0, 0, 0};
    const std::array<uint8_t, 6> threeWinners{1, 1, 0, 0, 1, 0};
    // In an exhibition the winner's roster id picks the scene: winnerSlot 2 with ids {8, 255, 3}
    // gives id 3, hence scene 3 with slot 2 performing. Rows that expect ResultScene::kNone leave
    // performers and belt blank, because the loop moves on before it compares them.
    const Case cases[] = {
        {"debug option", {.suddenlyChamp = true, .result = {0, 0, 1}}, 5, {2, kNo, kNo}, -1},
        {"demo, winner id 0", {.demo = true}, 9, {}, 0},
        {"exhibition won by id 3",
         {.rosterIds = {8, 255, 3}, .winnerSlot = 2},
         3,
         {2, kNo, kNo},
         -1},
        {"exhibition won by id 5", {.rosterIds = {5, 255, 1}}, 9, {}, 0},
        {"no winner", {.winnerSlot = MatchRules::kNone}, 9, {}, 0},
        {"winner past the entrants", {.winnerSlot = 6}, 9, {}, 0},
        {"title match, not the last", {.screen = GameMenu::kTitleMatch}, 9, {}, 0},
        {"title match, last, won by slot 1",
         {.screen = GameMenu::kTitleMatch, .winnerSlot = 1, .finalMatch = true},
         9,
         {},
         0},
        {"title match, last, won by slot 0",
         {.screen = GameMenu::kTitleMatch, .finalMatch = true},
         8,
         {0, kNo, kNo},
         4},
        {"tournament, not the final",
         {.screen = GameMenu::kTournament, .result = twoWinners},
         9,
         {},
         0},
        {"tournament final, one winner",
         {.screen = GameMenu::kTournament, .result = {0, 0, 0, 1}, .finalMatch = true},
         5,
         {3, kNo, kNo},
         -1},
        {"tournament final, two winners",
         {.screen = GameMenu::kTournament, .result = twoWinners, .finalMatch = true},
         6,
         {0, 2, kNo},
         -1},
        {"tournament final, three winners",
         {.screen = GameMenu::kTournament, .result = threeWinners, .finalMatch = true},
         7,
         {0, 1, 4},
         -1},
        {"tournament final, nobody won",
         {.screen = GameMenu::kTournament, .finalMatch = true},
         9,
         {},
         0},
    };
    ResultSceneWorld w;
    GameContext& game = w.world.Game();
    // A slot with controller 0 does not count as in the match, and the debug option row would then
    // find no performer. Apply leaves controllers alone, so setting them once is enough for all
    // rows.
    for (int i = 0; i < 6; ++i)
        game.wrestlers.slots[static_cast<size_t>(i)].controller = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.Apply(c.outcome);
        EXPECT_EQ(ResultScene::Choose(), c.scene);
        // The argument reaches beltType only in the title match scene, whose row expects 4; the
        // other scenes set -1 whatever is passed.
        ResultScene::SetUp(4);
        const std::vector<SceneRecord>& records = game.scenePlayer.Records();
        if (c.scene == ResultScene::kNone) {
            EXPECT_TRUE(records.empty());
            EXPECT_EQ(game.scenePlayer.beltType, 1234);
            continue;
        }
        // Has to be an ASSERT, since the lines below index the first record.
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].sceneIndex, c.scene);
        EXPECT_EQ(records[0].performers, c.performers);
        EXPECT_EQ(records[0].follow, 0);
        EXPECT_EQ(records[0].type, SceneType::kResult);
        EXPECT_EQ(game.scenePlayer.beltType, c.belt);
    }
}

// With the debug option every winner in the match is a performer, but only three fit: the
// fourth and later ones must not spill past the record's performer places. Wrestlers that are
// not in the match (no controller, outside, a run-in still outside) are left out.
TEST(ResultScene, TheDebugSceneTakesAtMostThreeWinnersInTheMatch) {
    ResultSceneWorld w;
    GameContext& game = w.world.Game();
    w.Apply({.suddenlyChamp = true, .result = {1, 1, 1, 1, 1, 1}});
    for (WrestlerSlot& slot : game.wrestlers.slots)
        slot.controller = 5;
    // Each of the first three slots gets a different reason to be left out. Of six winners, slots
    // 3, 4 and 5 remain, which just fill the record.
    game.wrestlers.slots[0].controller = 0;
    game.wrestlers.slots[1].waitingOutside = 1;
    game.rules.participantFlags[2] = 64;
    ResultScene::SetUp(-1);
    ASSERT_EQ(game.scenePlayer.Records().size(), 1u);
    EXPECT_EQ(game.scenePlayer.Records()[0].performers, (std::array<uint8_t, 3>{3, 4, 5}));

    // With the reasons taken back all six winners qualify, and the three lowest slots are kept.
    game.wrestlers.slots[0].controller = 5;
    game.wrestlers.slots[1].waitingOutside = 0;
    game.rules.participantFlags[2] = 0;
    game.scenePlayer.ClearSceneList();
    ResultScene::SetUp(-1);
    ASSERT_EQ(game.scenePlayer.Records().size(), 1u);
    EXPECT_EQ(game.scenePlayer.Records()[0].performers, (std::array<uint8_t, 3>{0, 1, 2}));
    EXPECT_EQ(game.scenePlayer.Records()[0].type, SceneType::kResult);
}

// The draws come first, up to ScenePlayer::DrawOverlays, and the steps follow from
// ScenePlayer::Frame on. The list holds a single FireworksManager::Frame, so a test with a longer
// frame appends the further ones.
const std::vector<std::string> kArenaSteps = {"HallFog::Apply",
                                              "Ring::Draw",
                                              "ScenePlayer::DrawPerformers",
                                              "FlareOcclusion::RenderMask",
                                              "Hall::Draw",
                                              "ScenePlayer::DrawMovieClips",
                                              "ItemManager::Draw",
                                              "ItemManager::DrawSecondPass",
                                              "Hall::DrawSpotLights",
                                              "Ring::DrawModels",
                                              "Hall::DrawPictureScreens",
                                              "FireworksManager::Draw",
                                              "FlareOcclusion::TestFlashes",
                                              "FlareOcclusion::TestLights",
                                              "CameraFlashes::DrawGlows",
                                              "ScenePlayer::DrawOverlays",
                                              "ScenePlayer::Frame",
                                              "ScenePlayer::ApplyCamera",
                                              "SceneKeyTrack::Apply",
                                              "HallFog::Frame",
                                              "Hall::Frame",
                                              "Ring::Frame",
                                              "CameraFlashes::Frame",
                                              "CharacterLight::Frame",
                                              "ItemManager::Frame",
                                              "FireworksManager::Frame"};

// A scene of three frames: the start marks the wrestlers as in a scene, every frame draws the
// arena in order and steps it, the fireworks once per whole tick, and the frame that finds the
// list finished hands over to the result state without stepping the arena.
TEST(ResultScene, PlaysTheSceneUntilTheListFinishes) {
    ResultSceneWorld w;
    GameContext& game = w.world.Game();
    RecordingStage stage;
    stage.Install(game);
    stage.scenePlayer.scenes = {StandInScene{.frames = 3}};
    // Both flags and the scene word start opposite to what Start must leave, so the checks below
    // cannot pass on old values.
    game.rules.displayFlags |= DisplayFlag::kInMatch;
    game.rules.displayFlags &= ~DisplayFlag::kInScene;
    game.wrestlers.sceneWord = 0;
    game.root.state = RootState::kKillResult;

    ASSERT_TRUE(ResultScene::Start());
    EXPECT_EQ(game.rules.displayFlags & DisplayFlag::kInMatch, 0u);
    EXPECT_NE(game.rules.displayFlags & DisplayFlag::kInScene, 0u);
    EXPECT_EQ(game.wrestlers.sceneWord, 1);

    // 2.5 ticks hold two whole ones, so the fireworks step twice: once from kArenaSteps and once
    // from the entry pushed below. The delta must still read 2.5 after the draw.
    game.frame.delta = 2.5f;
    size_t mark = stage.log.Size();
    ResultScene::Draw();
    std::vector<std::string> expected = kArenaSteps;
    expected.push_back("FireworksManager::Frame");
    EXPECT_EQ(stage.log.Since(mark, kArenaSteps), expected);
    EXPECT_EQ(game.frame.delta, 2.5f);
    EXPECT_EQ(game.root.state, RootState::kKillResult);

    // Counts the Draw above as the first frame. The loop adds the second and the third, which
    // finds the list finished; the limit of 10 ends the loop if the state never changes.
    int frames = 1;
    while (game.root.state == RootState::kKillResult && frames < 10) {
        mark = stage.log.Size();
        ResultScene::Draw();
        ++frames;
    }
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(game.root.state, RootState::kResult);
    // The mark was moved before each Draw in the loop, so this looks at the last frame alone.
    EXPECT_EQ(stage.log.Count("Hall::Frame", mark), 0);

    mark = stage.log.Size();
    ResultScene::Step();
    EXPECT_EQ(stage.log.Since(mark), (std::vector<std::string>{"ScenePlayer::Stop"}));
    stage.Uninstall();
}

TEST(ResultScene, AMovieOnlySceneDrawsItsClipsAndOverlaysAlone) {
    ResultSceneWorld w;
    GameContext& game = w.world.Game();
    RecordingStage stage;
    stage.Install(game);
    // Five frames keep the first Draw well away from the end of the list, where the hand-over
    // would take place.
    stage.scenePlayer.scenes = {StandInScene{.frames = 5}};
    ASSERT_TRUE(ResultScene::Start());
    stage.scenePlayer.fullScreenClip = 1;
    const size_t mark = stage.log.Size();
    ResultScene::Draw();
    const std::vector<std::string> draws = stage.log.Since(mark);
    // Cuts the log at the scene player's step, leaving only what was drawn before it. An arena
    // draw among those entries would make the comparison fail.
    const auto end = std::find(draws.begin(), draws.end(), "ScenePlayer::Frame");
    EXPECT_EQ(
        std::vector<std::string>(draws.begin(), end),
        (std::vector<std::string>{"ScenePlayer::DrawMovieClips", "ScenePlayer::DrawOverlays"}));
    stage.Uninstall();
}

}  // namespace
}  // namespace bex::test
