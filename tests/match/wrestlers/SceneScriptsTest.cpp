/*
 * Tests loading, resetting and rewinding the scripts for walking home, inter-scenes and run-ins.
 * Most tests build a small archive of empty scripts, leave one out where needed, and call the
 * wrestler slots directly; the last one boots a whole headless game. Loading can be repeated: it
 * fills the gaps and keeps the scripts it already has, so pointers taken before a retry stay good.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FpuWriter.h"
#include "engine/EngineTestSupport.h"
#include "match/MatchObjects.h"
#include "support/HeadlessGame.h"

namespace bex::test {
namespace {

// Names ending in 0000 and MoveHome are required, while the two ending in 0001 may be missing
// without failing the load.
const char* const kSceneScriptNames[] = {"MoveHome.fpu",        "InterSceneA0000.fpu",
                                         "InterSceneA0001.fpu", "InterSceneP0000.fpu",
                                         "InterSceneP0001.fpu", "InterMatch0000.fpu"};

// Every scene script but the one left out.
std::vector<datakit::ArchiveFile> SceneScriptFiles(const std::string& leftOut = "") {
    std::vector<datakit::ArchiveFile> files;
    for (const char* name : kSceneScriptNames) {
        if (name != leftOut)
            files.push_back(
                {std::string("QUIBFILES\\Fpu\\") + name, datakit::FpuBytes(datakit::FpuScript{})});
    }
    return files;
}

// Lists the scripts in a fixed order: walking home, inter-scene, run-in. The retry test relies on
// it for its index 8. The pointers still belong to the slots, and a script that was not loaded
// shows up as null.
std::vector<AiScript*> AllScripts(const WrestlerSlots& slots) {
    std::vector<AiScript*> all(slots.sceneScripts.Home().begin(), slots.sceneScripts.Home().end());
    all.insert(all.end(), slots.sceneScripts.InterScene().begin(),
               slots.sceneScripts.InterScene().end());
    all.insert(all.end(), slots.sceneScripts.RunIn().begin(), slots.sceneScripts.RunIn().end());
    return all;
}

// One file is left out per case. Without InterSceneA0001 the step still succeeds, because A0000 is
// there; without A0000 it fails, even though A0001 is there.
TEST(SceneScripts, TheStepSucceedsOnlyWithTheFirstScriptOfEachKind) {
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"MoveHome.fpu", false},
        {"InterSceneA0000.fpu", false},
        {"InterSceneA0001.fpu", true},
        {"InterSceneP0000.fpu", false},
        {"InterSceneP0001.fpu", true},
        {"InterMatch0000.fpu", false},
    };
    for (const auto& [missing, expected] : cases) {
        EngineGame world(SceneScriptFiles(missing));
        DebugCapture debug;
        EXPECT_EQ(world.game->wrestlers.LoadSceneScripts(), expected) << missing;
    }
}

TEST(SceneScripts, ARetryKeepsWhatItHasAndLoadsOnlyWhatIsMissing) {
    EngineGame world(SceneScriptFiles("InterSceneP0000.fpu"));
    DebugCapture debug;
    WrestlerSlots& slots = world.game->wrestlers;
    ASSERT_FALSE(slots.LoadSceneScripts());
    const std::vector<AiScript*> first = AllScripts(slots);
    // The gap is the third inter-scene entry, which is index 8 in the combined list: six walking
    // scripts, then two before it.
    ASSERT_EQ(slots.sceneScripts.InterScene()[2], nullptr);

    // The file turns up: the retry loads it and nothing else.
    datakit::WriteArchiveSet(world.folder.Path(), ArchivesHolding(SceneScriptFiles()));
    // The archive has to be opened again before the retry, so that the game sees the rewritten
    // set.
    ASSERT_TRUE(InitArchive(*world.game));

    EXPECT_TRUE(slots.LoadSceneScripts());
    const std::vector<AiScript*> second = AllScripts(slots);
    for (size_t i = 0; i < second.size(); ++i) {
        ASSERT_NE(second[i], nullptr) << i;
        // Index 8 is "InterSceneP0000" (six walking scripts, then the inter-scene ones).
        if (i != 8) {
            // An equal pointer means the script was kept and not loaded a second time.
            EXPECT_EQ(second[i], first[i]) << i;
        }
    }

    // With nothing missing, a further call must leave both the heap and the pointers as they are.
    const uint32_t used = world.HeapUsed();
    EXPECT_TRUE(slots.LoadSceneScripts());
    EXPECT_EQ(world.HeapUsed(), used);
    EXPECT_EQ(AllScripts(slots), second);
}

// The reset leaves different values in the two arrays: the queue is filled with 255, its mark for
// a free place, but the copy with 0.
TEST(SceneScripts, TheResetEmptiesTheRunInQueueAndTheInterScene) {
    EngineGame world;
    WrestlerSlots& slots = world.game->wrestlers;
    slots.runIn.pending = 1;
    slots.runIn.queue = {2, 3, 0, 0};
    slots.runIn.queueCount = 2;
    slots.runIn.quietTimer = 40.0f;
    slots.runIn.queueCopy = {2, 3, 0, 0};
    slots.interScene.active = 1;
    slots.interScene.approachClock = 5.0f;
    slots.ResetSceneScriptState();
    EXPECT_EQ(slots.runIn.pending, 0);
    EXPECT_EQ(slots.runIn.queueCount, 0);
    EXPECT_EQ(slots.runIn.quietTimer, 0.0f);
    for (uint8_t byte : slots.runIn.queue)
        EXPECT_EQ(byte, 255);
    for (uint8_t byte : slots.runIn.queueCopy)
        EXPECT_EQ(byte, 0);
    EXPECT_EQ(slots.runIn.lastCameraTarget, 255);
    EXPECT_EQ(slots.interScene.active, 0);
    EXPECT_EQ(slots.interScene.approachClock, 0.0f);

    // This test loads no wrestlers, and the slots chosen are then 0 and 1.
    slots.SetInterSceneSlots();
    EXPECT_EQ(slots.interScene.attackerSlot, 0);
    EXPECT_EQ(slots.interScene.entrantSlot, 1);
}

TEST(SceneScripts, ARewindRestartsAllFourteen) {
    EngineGame world(SceneScriptFiles());
    WrestlerSlots& slots = world.game->wrestlers;
    ASSERT_TRUE(slots.LoadSceneScripts());
    const std::vector<AiScript*> all = AllScripts(slots);
    // Fourteen scripts come from only six files. The count guards the loops below, which would
    // prove less on a shorter list.
    ASSERT_EQ(all.size(), 14u);
    for (AiScript* script : all) {
        // Moves each script off its start, so that the zeros below can only come from the rewind.
        script->cursorX = 3;
        script->variables[0] = 7;
    }
    slots.RewindSceneScripts();
    for (AiScript* script : all) {
        EXPECT_EQ(script->cursorX, 0);
        EXPECT_EQ(script->variables[0], 0);
    }
}

// The sample install holds what the boot steps read: the game reaches the front end.
TEST(SceneScriptsBoot, TheSampleInstallPassesAllThreeInitChains) {
    HeadlessGame headless(datakit::WithDebugSettings({{"NOBOOTSYS", 1}}));
    ASSERT_TRUE(headless.Start());
    GameContext& game = headless.Game();
    // Three frames are the most the boot may take. If it needs more, the loop still ends and the
    // checks below tell which chain is unfinished.
    for (int frame = 0; frame < 3 && game.root.state != RootState::kMenuInit; ++frame)
        headless.Step();
    EXPECT_TRUE(game.root.initA.Done());
    EXPECT_TRUE(game.root.initB.Done());
    EXPECT_TRUE(game.root.initC.Done());
    EXPECT_NE(game.wrestlers.sceneScripts.Home()[0], nullptr);
}

}  // namespace
}  // namespace bex::test
