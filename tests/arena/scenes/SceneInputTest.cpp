/*
 * Drives the scene player's input step with faked pad words and checks what a press does to the
 * playing scene. A SceneWorld supplies the scene files and services; scenes are added first, then
 * playback is started, and pad masks and presses are set after that because they belong to the
 * current scene. HandleInput is called directly for single effects, and Frame where a skip has to
 * carry on into the list.
 */
#include <gtest/gtest.h>

#include "arena/scenes/SceneWorld.h"

namespace bex::test {
namespace {

TEST(SceneInput, ScenePadsSkipAndToggleTheClip) {
    struct Case {
        const char* what;
        // Bit n lets pad n, counted from 0, control the scene, so 0x2 admits pad 1 and 0x1 does
        // not.
        uint8_t padMask;
        uint32_t pressed;
        int demoFlag;
        bool skipped;
        bool toggled;
        uint32_t left;  // what stays of pad 1's word
    };
    // A press that is acted on is cleared from the pad's word; one that is ignored, because of the
    // pad or the demo, stays there for other code to see.
    const Case cases[] = {
        {"skip on a scene pad", 0x2, 0x2020, 0, true, false, 0},
        {"skip on another pad", 0x1, 0x2020, 0, false, false, 0x2020},
        {"clip toggle", 0x2, 0x80, 0, false, true, 0},
        {"clip toggle in the demo", 0x2, 0x80, 1, false, false, 0x80},
        {"clip toggle on another pad", 0x1, 0x80, 0, false, false, 0x80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneWorld world(EntranceSceneFiles("c000", "e000", Timeline(100)));
        world.AddScene(0);
        world.StartPlaying();
        world.player.Current()->padMask = c.padMask;
        world.services.slotPlaying = {true, true};
        world.services.demoFlag = c.demoFlag;
        world.services.pressed[1] = c.pressed;

        world.player.HandleInput();

        EXPECT_EQ(world.player.skip != 0, c.skipped);
        // A skip moves the clock straight to the timeline's end frame, 100 here.
        EXPECT_EQ(world.player.clock, c.skipped ? 100.0f : 0.0f);
        EXPECT_EQ(world.player.fullScreenClip != 0, c.toggled);
        // Both movie slots are marked as playing, so one press toggles two of them.
        EXPECT_EQ(world.services.CountOf("ToggleMovieSlot"), c.toggled ? 2 : 0);
        EXPECT_EQ(world.services.pressed[1], c.left);
    }
}

TEST(SceneInput, SkipEndsOnlyTheSceneOutsideTheDemoAndTheWholeListInIt) {
    for (int demoFlag : {0, 1}) {
        SCOPED_TRACE(demoFlag);
        std::vector<datakit::ArchiveFile> files;
        for (const char* header : {"c000", "c001", "c002"}) {
            for (auto& file : EntranceSceneFiles(header, "e000", Timeline(100)))
                files.push_back(file);
        }
        SceneWorld world(files);
        for (uint8_t index : {0, 1, 2})
            world.AddScene(index);
        world.services.demoFlag = demoFlag;
        world.StartPlaying();
        world.player.Current()->padMask = 0x1;
        world.services.pressed[0] = 0x20;

        world.player.Frame(false);

        // The first scene's announcement counts in both runs. A second one means that the next
        // scene was started within the same Frame call, while in the demo the list ends there.
        EXPECT_EQ(world.player.listFinished != 0, demoFlag != 0);
        EXPECT_EQ(world.services.Count("AnnounceEntrance"), demoFlag ? 1 : 2);
    }
}

// No pad is pressed: the interruption flag alone has the same effect as a skip press.
TEST(SceneInput, DemoInterruptionSkipsTheScene) {
    SceneWorld world(EntranceSceneFiles("c000", "e000", Timeline(100)));
    world.AddScene(0);
    world.StartPlaying();
    world.services.demoInterrupted = true;

    world.player.HandleInput();

    EXPECT_TRUE(world.player.skip);
    EXPECT_EQ(world.player.clock, 100.0f);
}

}  // namespace
}  // namespace bex::test
