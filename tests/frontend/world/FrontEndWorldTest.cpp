/*
 * Checks the FrontEndWorld fixture that other front-end tests stand on, with a new world for each
 * test. Button presses are scripted ahead and take effect as Frame is called, while sound requests
 * pile up until TakeSoundRequests hands them over and empties the list. The remaining tests look
 * up the front end's sounds in the install's tables and compare the recording device's counts of
 * live resources before and after a create and release.
 */
#include <gtest/gtest.h>

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "shell/files/FileInterface.h"
#include "shell/input/PadState.h"
#include "shell/sound/SoundEngine.h"
#include "support/FrontEndWorld.h"

namespace bex::test {
namespace {

using Request = SoundManager::Request;
using Kind = SoundManager::Request::Kind;

// Only the low sixteen bits of the press word are compared; whatever the higher bits hold is
// ignored.
constexpr uint32_t kEdges = 0xFFFF;

TEST(FrontEndWorld, StandsAtTheMenuBeforeItsFirstFrame) {
    FrontEndWorld world;
    EXPECT_EQ(world.Game().root.state, RootState::kMenu);
    world.Frame();
    EXPECT_EQ(world.Game().frame.delta, 1.0f);
    // The new delta shows up in the very next frame; until it is set, a frame lasts 1.0.
    world.frameDelta = 2.5f;
    world.Frame();
    EXPECT_EQ(world.Game().frame.delta, 2.5f);
    EXPECT_EQ(world.Game().root.state, RootState::kMenu);
}

// Each button is in the press word in its first frame only, while the held mask keeps it for
// as long as it is held; pressed again at once it makes a second edge.
TEST(FrontEndWorld, AScriptedPressIsAnEdgeForExactlyOneFrame) {
    const MenuButton buttons[] = {MenuButton::kConfirm, MenuButton::kCancel, MenuButton::kStart,
                                  MenuButton::kUp,      MenuButton::kDown,   MenuButton::kLeft,
                                  MenuButton::kRight};
    FrontEndWorld world;
    // Past the new title's opening movies, which read the pads inside their frames.
    world.RunFrames(2);
    const PadState& pads = world.Game().pads;
    for (MenuButton button : buttons) {
        const uint32_t bit = MenuButtonBit(button);
        SCOPED_TRACE(bit);
        // Both presses are queued before any frame runs. The world must put a released frame
        // between them, since a button that stayed held would give no second edge.
        world.Press(button, 3);
        world.Press(button);
        struct Expected {
            bool pressed, held;
        };
        // Three frames held, one let go, then the second press.
        const Expected frames[] = {{true, true},   {false, true}, {false, true},
                                   {false, false}, {true, true},  {false, false}};
        for (size_t f = 0; f < std::size(frames); ++f) {
            world.Frame();
            EXPECT_EQ((pads.Pressed(0) & kEdges & bit) != 0, frames[f].pressed) << "frame " << f;
            EXPECT_EQ((pads.Held(0) & bit) != 0, frames[f].held) << "frame " << f;
        }
        // Only that button.
        world.Press(button);
        // The whole masked word is compared here, not just the one bit, so a stray press of
        // another button would show.
        world.Frame();
        EXPECT_EQ(pads.Pressed(0) & kEdges, bit);
        // Lets the button go, so that the next one in the list starts with nothing held.
        world.Frame();
    }
}

TEST(FrontEndWorld, KeepsEverySoundRequestAsItWasMade) {
    FrontEndWorld world;
    SoundManager& sound = world.Game().sound;
    // Drops whatever the world requested while starting, so that the expected list begins with
    // this test's own calls.
    world.TakeSoundRequests();
    sound.PlaySe(48, 0, false);
    sound.PlaySe(283, 4, true);
    sound.PlayBgm("mu_main_menu", 30);
    // The scheduled music starts within these steps; that is no request of its own.
    for (int step = 0; step < 31; ++step)
        sound.Update();
    // Proves that the scheduled music really did start, which gives the single kMusic entry below
    // its meaning.
    EXPECT_EQ(sound.MusicState(), SoundManager::kRunning);
    sound.StopSe(48);
    sound.StopBgm(false);
    sound.FlushAllSe();
    sound.StopAll();
    // Fields that a kind does not use stay zero, false or empty. PlaySe(283, 4, true) is kept as
    // 283, 4, true, while PlayBgm's 30 goes in the third field and its name in the last.
    const std::vector<Request> expected = {{Kind::kEffect, 48, 0, false, {}},
                                           {Kind::kEffect, 283, 4, true, {}},
                                           {Kind::kMusic, 0, 30, false, "mu_main_menu"},
                                           {Kind::kStopEffect, 48, 0, false, {}},
                                           {Kind::kStopMusic, 0, 0, false, {}},
                                           {Kind::kFlushEffects, 0, 0, false, {}},
                                           {Kind::kStopAll, 0, 0, false, {}}};
    EXPECT_EQ(world.TakeSoundRequests(), expected);
    EXPECT_TRUE(world.TakeSoundRequests().empty());
}

std::vector<std::string> MenuMusicNames() {
    std::vector<std::string> names;
    XpkFile* file = FileOpen("FemtalFiles\\soundlist\\menu_music.lst", "r");
    if (!file) return names;
    char line[64];
    while (FileGets(line, sizeof line, file)) {
        // Cutting at the first carriage return or line feed handles both kinds of line ending, and
        // a blank line becomes an empty name that is skipped.
        std::string name(line, strcspn(line, "\r\n"));
        if (!name.empty()) names.push_back(name);
    }
    FileClose(file);
    return names;
}

// The menu's sound cues play rows 1, 48 to 73 and 278 to 283; the menu music comes from the
// install's menu_music.lst, and the loading screen plays "mu_main_menu".
TEST(FrontEndWorld, EveryFrontEndSoundOfTheInstallHasATone) {
    FrontEndWorld world;
    SoundManager& sound = world.Game().sound;
    std::vector<int> rows = {1};
    for (int row = 48; row <= 73; ++row)
        rows.push_back(row);
    for (int row = 278; row <= 283; ++row)
        rows.push_back(row);
    for (int row : rows) {
        // Stops the test before a row past the table's end is used as an index.
        ASSERT_LT(row, static_cast<int>(sound.Effects().size())) << row;
        EXPECT_FALSE(sound.Effects()[static_cast<size_t>(row)].stem.empty()) << row;
    }
    std::vector<std::string> music = MenuMusicNames();
    music.push_back("mu_main_menu");
    const SoundEngine& engine = world.Game().app.sound;
    for (const std::string& name : music) {
        SCOPED_TRACE(name);
        const auto& streams = sound.Streams();
        const auto found = std::find_if(streams.begin(), streams.end(), [&](const BgmRecord& s) {
            return strcasecmp(s.stem.c_str(), name.c_str()) == 0;
        });
        // Must hold before found is turned into an index below.
        ASSERT_NE(found, streams.end());
        ASSERT_TRUE(sound.PreloadBgm(name));
        // The slot list runs parallel to the stream list, so the record's position in one is its
        // index in the other. The slot then leads to an instance, and the instance to the segment
        // that has to be loaded.
        const int slot = sound.StreamSlots()[static_cast<size_t>(found - streams.begin())];
        const SoundInstance* instance = engine.Instance(slot);
        ASSERT_NE(instance, nullptr);
        EXPECT_TRUE(engine.Segment(instance->segment)->Loaded());
    }
}

TEST(FrontEndWorld, CreatingAndReleasingLeavesTheLiveCountsAlone) {
    FrontEndWorld world;
    world.Frame();
    GameContext& game = world.Game();
    RecordingDevice& device = world.Device();
    // The counts are taken after a first frame, so what that frame creates belongs to the
    // baseline.
    const int textures = device.LiveTextures();
    const int vertexBuffers = device.LiveVertexBuffers();
    const int indexBuffers = device.LiveIndexBuffers();

    TextureEntry* texture = game.textures.LoadTexture("Sample\\CHECKER", 0);
    ASSERT_NE(texture, nullptr);
    uint32_t vertices = 0, indices = 0;
    // Position takes 12 bytes, colour 4 and one texture coordinate pair 8, which makes 24 bytes a
    // vertex; these 96 bytes are therefore four vertices, matching the indices 0 to 3 below.
    const float quad[24] = {};
    // The create call takes no vertex format, so it has to be set here first.
    game.graphics.bufferDefaults.vertexFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
    ASSERT_TRUE(game.graphics.CreateVertexBufferWithData(vertices, quad, sizeof quad));
    const uint16_t corners[6] = {0, 1, 2, 2, 1, 3};
    ASSERT_TRUE(game.graphics.CreateIndexBufferWithData(indices, corners, sizeof corners));
    EXPECT_EQ(device.LiveTextures(), textures + 1);
    EXPECT_EQ(device.LiveVertexBuffers(), vertexBuffers + 1);
    EXPECT_EQ(device.LiveIndexBuffers(), indexBuffers + 1);

    game.textures.ReleaseTexture(texture);
    game.graphics.ReleaseVertexBuffer(vertices);
    game.graphics.ReleaseIndexBuffer(indices);
    // With a frame in between, the counts hold whether a release frees its resource at once or
    // during the next frame.
    world.Frame();
    EXPECT_EQ(device.LiveTextures(), textures);
    EXPECT_EQ(device.LiveVertexBuffers(), vertexBuffers);
    EXPECT_EQ(device.LiveIndexBuffers(), indexBuffers);
}

}  // namespace
}  // namespace bex::test
