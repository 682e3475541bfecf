/*
 * Runs the movie layer of a headless game against generated clips and a device that records its
 * draws. AddMovie turns a game movie name into a file and gives it one of the layer's two slots,
 * backed by a stream in a numbered slot of the movie player; StartAll sets it going, Step decodes
 * into the player's texture and Draw puts that texture, or a logo, on screen. PlayBlocking runs
 * that cycle by itself until the movie ends or a button is pressed. Layer and player number their
 * slots separately, so a movie in layer slot 0 is often in player slot 1. StopAll frees both sides
 * and has to come before a slot is used again.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "DataWriter.h"
#include "shell/input/KeyNames.h"
#include "support/HeadlessGame.h"

namespace bex {
namespace {

// Each case starts a new game. A failed assertion in SetUp keeps the case from running, so the
// helpers may rely on a started game and a working player.
class MovieLayerTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(headless.Start());
        ASSERT_TRUE(Player().Initialised());
    }

    MovieLayer& Layer() { return headless.Game().movieLayer; }
    MoviePlayer& Player() { return headless.Game().app.movies; }
    // The device exists once Start has created it, so this must not be used before SetUp has
    // succeeded.
    RecordingDevice& Device() { return *headless.Platform().graphics.lastDevice; }
    // Keeps one rectangle for all cases: corner 32, 16 and size 576 by 448, so the far edges are
    // 608 and 464, with a 512 by 256 texture. The result is the number of slots in use after the
    // add, or 0 when it was refused. A playerSlot of -1 leaves the choice of player slot to the
    // layer.
    int Add(const std::string& name, int kind, int drawMode, int playerSlot, int loop = 0) {
        return Layer().AddMovie(32, 16, 0, 576, 448, 512, 256, name, kind, drawMode, loop,
                                playerSlot);
    }
    // Reads the bytes of the newest draw as the given vertex type. At least one draw must have
    // been recorded and the type must match its layout, or the values are meaningless.
    template <typename Vertex>
    std::vector<Vertex> LastDrawn() {
        const RecordedDraw& draw = Device().Draws().back();
        std::vector<Vertex> vertices(draw.vertices.size() / sizeof(Vertex));
        std::memcpy(vertices.data(), draw.vertices.data(), vertices.size() * sizeof(Vertex));
        return vertices;
    }

    test::HeadlessGame headless;
};

// The name goes under Movie, its extension becomes .bik or is added when absent, and the result
// takes the spelling found on disk. So entrance\\wall01.sfd finds Wall01.BIK, which matters where
// file names are case-sensitive.
TEST_F(MovieLayerTest, MovieNamesMapToBikFilesWhateverTheCase) {
    datakit::WriteText(headless.Install().Path(), "Movie\\Entrance\\Wall01.BIK", "x");
    const struct {
        const char* name;
        const char* file;
    } cases[] = {
        {"System\\zaq.sfd", "Movie/system/zaq.bik"},
        {"SYSTEM\\ZAQ_MV.SFD", "Movie/system/zaq_mv.bik"},
        {"system\\zaq_oyt", "Movie/system/zaq_oyt.bik"},
        {"entrance\\wall01.sfd", "Movie/Entrance/Wall01.BIK"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Add(c.name, kMovieStepped, kMovieScreenQuad, 1), 1) << c.name;
        const std::string path = Player().Stream(1)->Params().path;
        EXPECT_EQ(path, (headless.Install().Path() / c.file).string()) << c.name;
        // The slot keeps the name as the caller wrote it; the resolved path is in the stream's
        // parameters.
        EXPECT_EQ(Layer().Slot(0).fileName, c.name);
        // Without this the second row would take another layer slot and ask for player slot 1
        // while it is in use.
        Layer().StopAll(false);
    }
    EXPECT_EQ(Add("System\\missing.sfd", kMovieStepped, kMovieScreenQuad, 1), 0);
    EXPECT_EQ(Layer().SlotCount(), 0);
}

// Slot 0 starts visible and slot 1 hidden, so two movies can be loaded while one is on screen. A
// third add returns 0 and leaves the count at 2.
TEST_F(MovieLayerTest, TwoSlotsAtMostAndAFullPlayerRefuses) {
    EXPECT_EQ(Add("System\\zaq.sfd", kMovieStepped, kMovieScreenQuad, -1), 1);
    EXPECT_EQ(Add("System\\zaq_oyt.sfd", kMovieStepped, kMovieScreenQuad, -1), 2);
    EXPECT_EQ(Add("System\\zaq_mv.sfd", kMovieStepped, kMovieScreenQuad, -1), 0);
    EXPECT_EQ(Layer().SlotCount(), 2);
    EXPECT_TRUE(Layer().Slot(0).visible);
    EXPECT_FALSE(Layer().Slot(1).visible);
    // Player slot 2 has no shared texture: the open fails and the slot is not counted.
    Layer().StopAll(false);
    EXPECT_EQ(Add("System\\zaq.sfd", kMovieStepped, kMovieScreenQuad, 2), 0);
    EXPECT_EQ(Layer().SlotCount(), 0);
}

// A movie switched off by an option is still counted as added, so callers go on as usual, but no
// stream is opened for it and Draw shows the logo in its place.
TEST_F(MovieLayerTest, OptionsGateBackgroundAndEntranceMoviesAndTheLogoShows) {
    Layer().SetBackgroundMovies(false);
    ASSERT_EQ(Add("System\\zaq.sfd", kMovieBackground, kMovieWorldQuad, 0), 1);
    EXPECT_FALSE(Layer().Slot(0).opened);
    EXPECT_EQ(Player().Stream(0), nullptr);
    // An added slot without a stream is not in state 8, unlike a layer with no slots at all, which
    // reports that it is.
    EXPECT_FALSE(Layer().IsSlotInState(0, 8));

    Layer().StartAll(0);
    const size_t before = Device().Draws().size();
    Layer().Draw();
    ASSERT_EQ(Device().Draws().size(), before + 1);
    const auto quad = LastDrawn<MovieWorldVertex>();
    ASSERT_EQ(quad.size(), 4u);
    // The corners are 32 + 576 = 608 and 16 + 448 = 464. The v coordinate falls from 0.9 to 0.1 as
    // y grows, so the logo is mapped with its outer tenth cut off at both ends.
    const float expected[4][4] = {
        {32, 16, 0, 0.9f}, {32, 464, 0, 0.1f}, {608, 16, 1, 0.9f}, {608, 464, 1, 0.1f}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(quad[k].x, expected[k][0]);
        EXPECT_FLOAT_EQ(quad[k].y, expected[k][1]);
        EXPECT_FLOAT_EQ(quad[k].u, expected[k][2]);
        EXPECT_FLOAT_EQ(quad[k].v, expected[k][3]);
        EXPECT_EQ(quad[k].diffuse, 0xFFFFFFFFu);
    }

    headless.Game().app.flags.gameOptions |= GameOption::kEntranceMoviesOff;
    ASSERT_EQ(Add("System\\zaq_mv.sfd", kMovieEntrance, kMovieScreenQuad, 1), 2);
    EXPECT_FALSE(Layer().Slot(1).opened);
    Layer().StopAll(false);

    // The option word switches background movies off at Init.
    headless.Game().app.flags.gameOptions = GameOption::kBackgroundMoviesOff;
    // Switched on first, so that finding it off afterwards can be put down to Init reading the
    // option word.
    Layer().SetBackgroundMovies(true);
    Layer().Init();
    EXPECT_FALSE(Layer().BackgroundMovies());
    ASSERT_NE(Layer().Logo(), nullptr);
    EXPECT_NE(Layer().Logo()->texture, nullptr);
    // Release has to give up the table entry as well as the layer's own pointer, or the logo
    // texture would stay loaded.
    Layer().Release();
    EXPECT_EQ(Layer().Logo(), nullptr);
    EXPECT_EQ(headless.Game().textures.FindTexture("KOF_logo"), nullptr);
}

// Vertices already in screen space are moved by half a pixel because Direct3D of this kind puts
// pixel centres on whole coordinates; without the shift the picture is blurred. The left edge
// becomes 32 - 0.5 = 31.5 and the bottom 464 - 0.5 = 463.5.
TEST_F(MovieLayerTest, ScreenQuadIsHalfAPixelUpAndLeftAndDrawsTheStream) {
    ASSERT_EQ(Add("System\\zaq.sfd", kMovieStepped, kMovieScreenQuad, 1), 1);
    const auto& quad = Layer().ScreenQuad();
    const float expected[4][2] = {
        {31.5f, 463.5f}, {31.5f, 15.5f}, {607.5f, 463.5f}, {607.5f, 15.5f}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(quad[k].x, expected[k][0]);
        EXPECT_FLOAT_EQ(quad[k].y, expected[k][1]);
        EXPECT_FLOAT_EQ(quad[k].rhw, 1.0f);
    }
    Layer().Draw();  // not started: nothing
    const size_t before = Device().Draws().size();
    Layer().StartAll(0);
    // Takes the player slot, 1, and not the layer slot, which is 0 here.
    Layer().Step(1, 0);
    Device().SetRenderState(RenderState::Lighting, 1);
    // These states are noted before the draw and compared after it: whatever Draw changes for the
    // movie must be put back for the rest of the frame.
    const uint32_t depth = Device().GetRenderState(RenderState::ZEnable);
    const uint32_t lighting = Device().GetRenderState(RenderState::Lighting);
    const uint32_t addressU = Device().GetTextureStageState(0, TextureStageState::AddressU);
    Layer().Draw();
    ASSERT_EQ(Device().Draws().size(), before + 1);
    EXPECT_EQ(Device().Draws().back().fvf,
              Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kSpecular | Fvf::kTex1);
    const auto drawn = LastDrawn<MovieScreenVertex>();
    const MovieStream& stream = *Player().Stream(1);
    // The picture can be smaller than its texture, so the coordinates stop at the stream's own
    // limits instead of 1. Corner 0 is at the bottom and takes the largest v.
    EXPECT_FLOAT_EQ(drawn[0].v, stream.VMax());
    EXPECT_FLOAT_EQ(drawn[2].u, stream.UMax());
    EXPECT_FLOAT_EQ(drawn[3].v, 0.0f);
    EXPECT_EQ(Device().GetRenderState(RenderState::ZEnable), depth);
    EXPECT_EQ(Device().GetRenderState(RenderState::Lighting), lighting);
    EXPECT_EQ(Device().GetTextureStageState(0, TextureStageState::AddressU), addressU);
    EXPECT_EQ(Device().GetTexture(0), nullptr);  // unbound after the draw

    // Fog comes back after a draw only while the game wants it and the device can fog.
    ASSERT_TRUE(headless.Game().app.flags.deviceCapsFlags & DeviceCaps::kVertexFog);
    for (bool wanted : {true, false}) {
        headless.Game().graphics.fog = wanted;
        Layer().Draw();
        EXPECT_EQ(Device().GetRenderState(RenderState::FogEnable), wanted ? 1u : 0u);
    }
}

// The numbers asked for are states: 8 for a movie added but not started, 2 while it plays.
// TogglePause brings it back to 8, whereas SetAllPlaying(false) leads to 4, so the two ways of
// halting can be told apart.
TEST_F(MovieLayerTest, SlotStatesStartStopPauseAndToggle) {
    EXPECT_TRUE(Layer().IsSlotInState(0, 8));  // no slots at all
    EXPECT_FALSE(Layer().IsSlotInState(0, 2));
    ASSERT_EQ(Add("System\\zaq.sfd", kMovieStepped, kMovieScreenQuad, 0), 1);
    ASSERT_EQ(Add("System\\zaq_oyt.sfd", kMovieStepped, kMovieScreenQuad, 1), 2);
    EXPECT_TRUE(Layer().IsSlotInState(0, 8));
    // With movies present, a player slot that holds none is in no state, so the answer differs
    // from that of the empty layer above.
    EXPECT_FALSE(Layer().IsSlotInState(2, 8));

    // With this argument neither movie starts and both stay in state 8; the call with 1 further
    // down starts both.
    Layer().StartAll(2);
    EXPECT_FALSE(Layer().Playing());
    EXPECT_TRUE(Layer().IsSlotInState(1, 8));
    Layer().StartAll(1);
    EXPECT_TRUE(Layer().Playing());
    EXPECT_TRUE(Layer().IsSlotInState(0, 2));
    EXPECT_TRUE(Layer().IsSlotInState(1, 2));

    Layer().TogglePause();
    EXPECT_FALSE(Layer().Playing());
    EXPECT_TRUE(Layer().IsSlotInState(1, 8));
    Layer().TogglePause();
    EXPECT_TRUE(Layer().IsSlotInState(1, 2));
    Layer().SetAllPlaying(false);
    EXPECT_TRUE(Layer().IsSlotInState(0, 4));
    Layer().SetAllPlaying(true);

    // Two steps for player slot 1 and none for slot 0 give the two movies different frame numbers,
    // which shows below whose frame ToggleSlot returns.
    Layer().Step(1, 0);
    Layer().Step(1, 0);
    EXPECT_EQ(Layer().ToggleSlot(0), 0);  // slot 0 now hidden
    EXPECT_FALSE(Layer().Slot(0).visible);
    EXPECT_EQ(Layer().ToggleSlot(0), 2);  // visible again: the second movie's frame
    // Slot 1 started hidden, so this shows it. The 0 fits the first movie, which was not stepped.
    EXPECT_EQ(Layer().ToggleSlot(1), 0);
    EXPECT_TRUE(Layer().Slot(1).visible);

    Layer().StopAll(true);
    EXPECT_EQ(Layer().SlotCount(), 0);
    EXPECT_FALSE(Layer().Playing());
    EXPECT_EQ(Player().FreeSlot(), 0);
}

// The result says how it ended: true when the movie ran out, false when a button cut it short.
// Either way the layer and the player slot are empty afterwards, so callers need no StopAll.
TEST_F(MovieLayerTest, PlayBlockingEndsWithTheMovieOrAButtonAndStopsAll) {
    headless.Platform().movies.SetClip("zaq.bik", {320, 240, 3, 30.0});
    ASSERT_EQ(Add("System\\zaq.sfd", kMovieStepped, kMovieScreenQuad, 1), 1);
    Layer().StartAll(0);
    EXPECT_TRUE(Layer().PlayBlocking(1));
    EXPECT_EQ(Layer().SlotCount(), 0);
    EXPECT_EQ(Player().Stream(1), nullptr);

    ASSERT_EQ(Add("System\\zaq_oyt.sfd", kMovieStepped, kMovieScreenQuad, 1), 1);
    Layer().StartAll(0);
    // The empty entry first gives a poll with nothing held, so the Return after it counts as a new
    // press.
    headless.Platform().input.Queue({InputFrame{}, InputFrame{{Key::kReturn}, {}}, InputFrame{}});
    // Frames were presented before this point, so the difference is what counts.
    const int presents = headless.Game().graphics.presentCount;
    EXPECT_FALSE(Layer().PlayBlocking(1));
    EXPECT_EQ(headless.Game().graphics.presentCount - presents, 3);  // two passes and the last
    EXPECT_EQ(Layer().SlotCount(), 0);
    EXPECT_EQ(Player().Stream(1), nullptr);
}

// Played inside a game frame, its polls are nested: the press that skipped the movie must not
// reach the screen behind it as a new press.
TEST_F(MovieLayerTest, TheButtonThatSkipsAMovieInsideAFrameIsUsedUp) {
    GameContext& game = headless.Game();
    game.pads.Update();  // the pads as the frame found them
    ASSERT_EQ(Add("System\\zaq_oyt.sfd", kMovieStepped, kMovieScreenQuad, 1), 1);
    Layer().StartAll(0);
    headless.Platform().input.Queue({InputFrame{}, InputFrame{{Key::kReturn}, {}}, InputFrame{}});
    // Set by hand to stand in for a running game frame. It is cleared again before the last
    // Update, which has to act as the ordinary poll of the next frame.
    game.frame.inGameFrame = true;
    EXPECT_FALSE(Layer().PlayBlocking(1));
    game.frame.inGameFrame = false;
    game.pads.Update();
    EXPECT_EQ(game.pads.Pressed(0) & PadBit::kStart, 0u);
}

TEST_F(MovieLayerTest, PlayBlockingEndsADamagedMovieByItself) {
    // The last two numbers of a clip are the first damaged frame and the one after the last. Of 12
    // frames, 9 to 12 spoils the final quarter and 4 to 8 spoils frames 4 to 7.
    const struct {
        const char* what;
        GeneratedClip clip;
    } cases[] = {
        {"cut at three quarters", {320, 240, 12, 30.0, 9, 12}},
        {"middle third corrupted", {320, 240, 12, 30.0, 4, 8}},
    };
    for (const auto& c : cases) {
        headless.Platform().movies.SetClip("zaq.bik", c.clip);
        ASSERT_EQ(Add("System\\zaq.sfd", kMovieStepped, kMovieScreenQuad, 1), 1) << c.what;
        Layer().StartAll(0);
        // A button held after the frame count and a few more frames would end it otherwise.
        std::vector<InputFrame> frames(static_cast<size_t>(c.clip.frameCount) + 4);
        frames.push_back(InputFrame{{Key::kReturn}, {}});
        headless.Platform().input.Queue(frames);
        EXPECT_TRUE(Layer().PlayBlocking(1)) << c.what;
        EXPECT_EQ(Player().Stream(1), nullptr);
        // The movie ends before the queued Return is reached, so what is left has to be emptied
        // out or the next clip would read it.
        while (headless.Platform().input.QueuedFrames() > 0)
            headless.Platform().input.Poll();
        headless.Platform().input.Apply(InputFrame{});
        // The unread press and its release make a tap the pads still owe: it is read off here,
        // or it would end the next case's movie.
        for (int poll = 0; poll < 2; ++poll)
            headless.Game().pads.Update();
    }
}

// A wait for a movie that can't progress would hang the game, so each way of having no stream
// counts as finished and gives true at once.
TEST_F(MovieLayerTest, PlayBlockingDoesNotWaitForAMovieThatIsNotThere) {
    EXPECT_TRUE(Layer().PlayBlocking(1));  // never added

    Layer().SetBackgroundMovies(false);
    ASSERT_EQ(Add("System\\zaq.sfd", kMovieBackground, kMovieScreenQuad, 1), 1);
    Layer().StartAll(0);
    EXPECT_TRUE(Layer().PlayBlocking(1));  // added but not opened

    // Slot count 1 again, since the PlayBlocking call before it cleared the layer.
    ASSERT_EQ(Add("System\\zaq.sfd", kMovieStepped, kMovieScreenQuad, 1), 1);
    Layer().StartAll(0);
    Player().CloseSlot(1);
    EXPECT_TRUE(Layer().PlayBlocking(1));  // its player slot emptied behind its back
}

TEST_F(MovieLayerTest, StepsReachTheDeviceTexture) {
    ASSERT_EQ(Add("System\\zaq.sfd", kMovieStepped, kMovieScreenQuad, 0), 1);
    Layer().StartAll(0);
    const uint32_t id = Player().GetTextureSlot(0).texture;
    // This reference keeps the texture object alive to the end, so the later failed lookup is
    // about the table entry and not the object's lifetime.
    std::shared_ptr<Texture> texture = headless.Game().app.movieTextures.Find(id);
    ASSERT_NE(texture, nullptr);
    SurfaceDesc desc;
    ASSERT_TRUE(Succeeded(texture->GetLevelDesc(0, desc)));
    EXPECT_EQ(desc.width, 512u);
    EXPECT_EQ(desc.height, 256u);
    EXPECT_EQ(desc.pool, Pool::Managed);
    EXPECT_EQ(desc.format, MovieTextureFormat(Player().Surface()));
    // Frames count from 0, so the first step shows frame 0 and step k shows frame k - 1.
    for (int k = 1; k <= 3; ++k) {
        Layer().Step(0, 0);
        LockedRect locked;
        ASSERT_TRUE(Succeeded(texture->LockRect(0, locked, LockFlag::kReadOnly)));
        // The last pixel of a 320 by 240 picture, at row 239 and column 319 with 4 bytes each.
        // Rows are found by the locked pitch, which can be wider than the texture, so a wrong
        // pitch or a picture cut short shows up here.
        const uint8_t* texel =
            static_cast<const uint8_t*>(locked.bits) + locked.pitch * 239 + 319 * 4;
        uint8_t expected[4];
        PackMovieColour(GeneratedMovieDecoder::FrameColour(k - 1), Player().Surface(), expected);
        EXPECT_EQ(std::memcmp(texel, expected, 4), 0) << k;
        // Unlocked before the next step, which has to write to the same level.
        texture->UnlockRect(0);
    }
    // The texture is an entry of the texture table like any other...
    HandleNode* node = headless.Game().app.textures.FindById(id);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(reinterpret_cast<TextureEntry*>(node->value)->texture, texture);
    // ...so the table's own clearing takes it, and the player then uploads into nothing.
    headless.Game().app.textures.Clear(TextureManager::DestroyNode);
    EXPECT_EQ(headless.Game().app.movieTextures.Find(id), nullptr);
    // There is nothing to compare here: getting through both calls without the texture is the
    // check.
    Layer().Step(0, 0);
    Layer().Draw();
}

TEST_F(MovieLayerTest, DirectOpenNeedsAnExistingMovie) {
    EXPECT_TRUE(Layer().OpenDirect("System\\zaq.sfd"));
    EXPECT_TRUE(Layer().CloseDirect());
    EXPECT_FALSE(Layer().OpenDirect("System\\nothing.sfd"));
}

// A background movie gets a threaded stream, so a file that disappears must be noticed when the
// movie is added and not later on the thread.
TEST_F(MovieLayerTest, ThreadedBackgroundMovieFailsQuietlyWithoutItsFile) {
    ASSERT_EQ(Add("System\\zaq.sfd", kMovieBackground, kMovieScreenQuad, 0), 1);
    EXPECT_TRUE(Player().Stream(0)->Threaded());
    std::filesystem::remove(headless.Install().Path() / "Movie/system/zaq_oyt.bik");
    // The path rule already refuses a file that is gone.
    EXPECT_EQ(Add("System\\zaq_oyt.sfd", kMovieBackground, kMovieScreenQuad, 1), 0);
    // Frees the first movie's stream too, so player slot 0 is the free one again.
    Layer().StopAll(false);
    EXPECT_EQ(Player().FreeSlot(), 0);
}

}  // namespace
}  // namespace bex
