/*
 * Checks the light set from loading its tables to drawing sprites, glows and flares, by recording
 * the draws and reading their colours, vertices and render states. The fixture starts the
 * textures, then loads the lights, and puts the eye on the z axis looking at the origin. Tests
 * fill in the new-light template, add lights, call UpdateFacing and then draw, since drawing uses
 * the facing and alternation stored in the lights. The tests outside the fixture start their own
 * game to cover damaged or absent tables and the set's start and release within the game.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "LightTables.h"
#include "engine/EngineTestSupport.h"
#include "engine/GraphicsTestSupport.h"
#include "engine/scene/LightSet.h"
#include "engine/textures/TextureEntry.h"
#include "support/DrawsDuring.h"

namespace bex::test {
namespace {

// Reads the first vertex's colour. A stride of 24 has three position floats before it, so it lies
// at byte 12; the other layout, 28 bytes in these draws, has four, so it lies at 16.
uint32_t ColourOf(const RecordedDraw& draw) {
    const uint32_t offset = draw.stride == 24 ? 12 : 16;
    uint32_t colour;
    std::memcpy(&colour, draw.vertices.data() + offset, 4);
    return colour;
}

class LightSetTest : public GraphicsTest {
protected:
    // EXPECT is used because ASSERT returns from the function, which a constructor does not allow.
    LightSetTest() {
        EXPECT_TRUE(game_.Game().textures.Init());
        EXPECT_TRUE(Lights().Load());
        GraphicsDevice& g = Graphics();
        g.eye = Vec3{0, 0, -100};
        g.target = Vec3{0, 0, 0};
        g.UpdateViewProjection();
    }

    LightSet& Lights() { return game_.Game().lights; }
    // A light at the origin whose beam runs along +z: the eye at -z looks along its axis.
    LightNode* AddFacing(uint8_t flags, float spread = 0.5f) {
        // The template keeps its values between calls, so every field a test depends on is written
        // again for each light. The result is null once the set is full.
        Lights().newLight.flags = flags;
        Lights().newLight.position = Vec3{0, 0, 0};
        Lights().newLight.target = Vec3{0, 0, -10};
        Lights().newLight.width = 2;
        Lights().newLight.height = 3;
        Lights().newLight.spread = spread;
        return Lights().AddLight();
    }
    std::vector<RecordedDraw> DrawsOf(const std::function<void()>& draw) {
        return DrawsDuring(Device(), draw);
    }
};

TEST_F(LightSetTest, LoadBuildsEveryBufferFromTheSampleTablesWithHalvedCoordinates) {
    LightSet& l = Lights();
    const uint32_t counts[LightSet::kTableCount] = {10, 10, 4, 9, 9, 12, 10, 0};
    // The loop stops before the texture list, which has no buffer of its own; its textures are
    // checked separately below.
    for (int t = 0; t < LightSet::kTextureList; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(l.ElementCount(LightSet::Table(t)), counts[t]);
        const bool indices = t == LightSet::kGlowIndices || t == LightSet::kFlareIndices;
        EXPECT_NE(indices ? l.IndexBuffer(LightSet::Table(t)) : l.VertexBuffer(LightSet::Table(t)),
                  0u);
    }
    for (const TextureEntry* entry : l.spriteTextures)
        EXPECT_NE(entry, nullptr);
    for (const TextureEntry* entry : l.flareTextures)
        EXPECT_NE(entry, nullptr);
    EXPECT_NE(l.dummyTexture, nullptr);

    void* data = nullptr;
    ASSERT_EQ(Graphics().LockVertexBuffer(l.VertexBuffer(LightSet::kSpriteMesh), 0, 0, &data, 0),
              DeviceResult::Ok);
    float rim[6];  // the first rim vertex: x y z, colour, u v
    // Byte 24 skips vertex 0, the hub of the fan, to reach the first one on the rim.
    std::memcpy(rim, static_cast<uint8_t*>(data) + 24, 24);
    Graphics().UnlockVertexBuffer(l.VertexBuffer(LightSet::kSpriteMesh), false);
    EXPECT_FLOAT_EQ(rim[0], 8.0f);
    EXPECT_FLOAT_EQ(rim[4], 1.0f);  // 2 halved
    EXPECT_FLOAT_EQ(rim[5], 0.5f);  // 1 halved

    // Release must also clear the handles, so that a later draw cannot use a buffer that is gone.
    l.Release();
    EXPECT_EQ(l.VertexBuffer(LightSet::kSpriteMesh), 0u);
    EXPECT_EQ(l.IndexBuffer(LightSet::kGlowIndices), 0u);
}

TEST_F(LightSetTest, TwoLightsAlternateTheirSpriteEntryAndBrightnessEachFrame) {
    // The choice is indexed by the light's alternation: the first light has 0 and takes entry 3,
    // the second has 1 and takes entry 5.
    Lights().spriteChoice = {3, 5};
    LightNode* a = AddFacing(LightFlag::kFacingAlwaysOne);
    LightNode* b = AddFacing(LightFlag::kFacingAlwaysOne);
    EXPECT_EQ(a->alternation, 0);
    EXPECT_EQ(b->alternation, 1);
    EXPECT_EQ(a->spriteTexture, 3);
    EXPECT_EQ(b->spriteTexture, 5);
    EXPECT_EQ(a->depthTest, 1);
    EXPECT_EQ(a->intensity, 1.0f);
    EXPECT_EQ(a->glowStrength, 1.0f);

    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        Lights().UpdateFacing();
        // The newer light stands first: it was put before the first of its flag byte.
        ASSERT_EQ(Lights().First(), b);
        // The expected colours follow the alternation as UpdateFacing left it, so the check holds
        // whichever light is the dim one in this frame. A sprite is dimmed to 0xDF, a glow
        // further, to 0x9F.
        const uint32_t first = b->alternation ? 0xFFDFDFDFu : 0xFFFFFFFFu;
        const uint32_t second = a->alternation ? 0xFFDFDFDFu : 0xFFFFFFFFu;
        EXPECT_NE(first, second);
        const auto sprites = DrawsOf([&] { Lights().DrawSprites(); });
        ASSERT_EQ(sprites.size(), 2u);
        EXPECT_EQ(ColourOf(sprites[0]), first);
        EXPECT_EQ(ColourOf(sprites[1]), second);
        EXPECT_EQ(sprites[0].type, PrimitiveType::TriangleFan);
        // The mesh has 10 vertices, and a fan makes two triangles fewer than that: 8.
        EXPECT_EQ(sprites[0].primitiveCount, 8u);

        const auto glows = DrawsOf([&] { Lights().DrawGlows(); });
        ASSERT_EQ(glows.size(), 4u);  // two fans per light
        EXPECT_EQ(ColourOf(glows[0]), b->alternation ? 0xFF9F9F9Fu : 0xFFFFFFFFu);
        EXPECT_EQ(ColourOf(glows[2]), a->alternation ? 0xFF9F9F9Fu : 0xFFFFFFFFu);
        // Both fans start from vertex 4, so the first index of the second draw shows that it began
        // at the right place in the index table.
        EXPECT_EQ(glows[1].indices.front(), 4u);  // the second fan starts at index 6
    }
}

TEST_F(LightSetTest, LightsAreGroupedByFlagsAndCappedAt255) {
    LightNode* a1 = AddFacing(0x01);
    LightNode* b1 = AddFacing(0x02);
    LightNode* a2 = AddFacing(0x01);
    LightNode* b2 = AddFacing(0x02);
    // A new light goes in front of the first one with the same flags, or to the end if there is
    // none: a1, then a1 b1, then a2 a1 b1, then a2 a1 b2 b1.
    const std::vector<LightNode*> order = {a2, a1, b2, b1};
    std::vector<LightNode*> seen;
    for (LightNode* n = Lights().First(); n; n = n->next) {
        seen.push_back(n);
        if (n->next) {
            EXPECT_EQ(n->next->previous, n);
        }
    }
    EXPECT_EQ(seen, order);
    // These two are the head and the tail of the list, the cases where a removal has a neighbour
    // on one side only.
    Lights().RemoveLight(a2);
    Lights().RemoveLight(b1);
    EXPECT_EQ(Lights().First(), a1);
    EXPECT_EQ(Lights().Count(), 2);

    // The ASSERT also ends the loop: if adding failed early, the count would stay below 255 for
    // ever.
    while (Lights().Count() < 255)
        ASSERT_NE(AddFacing(0), nullptr);
    EXPECT_EQ(AddFacing(0), nullptr);
    // Removing one light from the full set has to make room for exactly the kind of add that was
    // just refused.
    Lights().RemoveLight(b2);
    EXPECT_NE(AddFacing(0), nullptr);
    Lights().Release();
    EXPECT_EQ(Lights().Count(), 0);
    EXPECT_EQ(Lights().First(), nullptr);
}

TEST_F(LightSetTest, FacingFollowsTheCameraAlongTheBeamAcrossItAndBehindIt) {
    LightNode* light = AddFacing(LightFlag::kFacingFollowsCamera);
    struct Case {
        Vec3 eye;
        float facing;
        size_t sprites;
    };
    // Across the beam the sprite of spread 0.5 is at the end of its fade: drawn black.
    const Case cases[] = {{{0, 0, -100}, 1.0f, 1}, {{100, 0, 0}, 0.0f, 1}, {{0, 0, 100}, -1.0f, 0}};
    for (const Case& c : cases) {
        Graphics().eye = c.eye;
        Graphics().target = Vec3{0, 0, 0};
        Graphics().UpdateViewProjection();
        Lights().UpdateFacing();
        EXPECT_NEAR(light->facing, c.facing, 1e-6f);
        EXPECT_EQ(DrawsOf([&] { Lights().DrawSprites(); }).size(), c.sprites);
    }
    // A light without a beam faces sideways instead of dividing by zero.
    light->target = light->position;
    Lights().UpdateFacing();
    EXPECT_EQ(light->facing, 0.0f);
}

TEST_F(LightSetTest, AmbientIsRaisedByATenthUpTo255WithoutChangingTheStoredColour) {
    struct Case {
        uint8_t r, g, b;
        uint32_t applied;
    };
    // Results are truncated: 100 gives 110 (0x6E), 63 gives 69.3, kept as 69 (0x45), and 240 gives
    // 264, held at 255.
    for (const Case c : {Case{100, 50, 0, 0xFF6E3700u}, Case{240, 240, 240, 0xFFFFFFFFu},
                         Case{63, 63, 63, 0xFF454545u}}) {
        Lights().ambientRed = c.r;
        Lights().ambientGreen = c.g;
        Lights().ambientBlue = c.b;
        Lights().ApplyAmbient();
        // The second call shows that the raise does not build up: applied to its own result, 100
        // would reach 121 instead of 110.
        Lights().ApplyAmbient();
        EXPECT_EQ(Device().State().renderStates[size_t(RenderState::Ambient)], c.applied);
        EXPECT_EQ(Lights().ambientRed, c.r);
    }
}

TEST_F(LightSetTest, GlowsOutsideTheLiveViewportAreNotDrawnAndFlaresHaveSixteenElements) {
    LightNode* light = AddFacing(LightFlag::kFacingAlwaysOne | LightFlag::kLensFlare);
    Lights().UpdateFacing();
    Camera& camera = game_.Game().camera;
    // The light projects to the centre of the screen.
    camera.secondViewport = Viewport{400, 300, 200, 150, 0, 1};
    EXPECT_TRUE(DrawsOf([&] { Lights().DrawGlows(); }).empty());
    camera.secondViewport = Camera::kFullScreen;
    const auto draws = DrawsOf([&] { Lights().DrawGlows(); });
    // Two glow fans come first, then the sixteen flare elements, which makes draw 2 the first
    // element.
    ASSERT_EQ(draws.size(), 2u + 16u);
    EXPECT_EQ(draws[2].primitiveCount, 8u);
    // The first element sits on the centre line (f = -1 / 1.5 of a centred light: the centre).
    float centre[2];
    // Vertex 4 is the middle of the element's mesh and a vertex here takes 28 bytes; the first two
    // floats are its screen x and y.
    std::memcpy(centre, draws[2].vertices.data() + 4 * 28, 8);
    EXPECT_NEAR(centre[0], 320.0f, 0.01f);
    EXPECT_NEAR(centre[1], 240.0f, 0.01f);

    // A glow strength of zero drops the lens flare as well as the two fans.
    light->glowStrength = 0.0f;
    EXPECT_TRUE(DrawsOf([&] { Lights().DrawGlows(); }).empty());
}

TEST_F(LightSetTest, ASpreadOfZeroDrawsOnlyAFullFacingAndNeverDividesByZero) {
    LightNode* light = AddFacing(LightFlag::kFacingAlwaysOne | LightFlag::kStarFlare, 0.0f);
    Lights().UpdateFacing();
    // One draw, although the light also has the star flag: at full facing the sprite is drawn and
    // the star is not.
    EXPECT_EQ(DrawsOf([&] { Lights().DrawSprites(); }).size(), 1u);
    light->flags = LightFlag::kStarFlare;
    // Set by hand after the last UpdateFacing, so the draw sees exactly 0.5. With a spread of zero
    // that is short of full facing, so the sprite is dropped.
    light->facing = 0.5f;
    const auto draws = DrawsOf([&] { Lights().DrawSprites(); });
    ASSERT_EQ(draws.size(), 1u);  // the star flare alone
    EXPECT_EQ(ColourOf(draws[0]) & 0xFF, light->alternation ? 223u : 255u);
}

// The pass before the lights may leave blending off and depth writes on (the stage net does):
// every sprite, star flare, glow and lens-flare element is still added onto the frame by its
// texture's alpha, writing no depth.
TEST_F(LightSetTest, EveryLightPassAddsOntoTheFrameWhateverThePassBeforeLeft) {
    AddFacing(LightFlag::kFacingAlwaysOne | LightFlag::kLensFlare);
    LightNode* star = AddFacing(LightFlag::kStarFlare, 0.0f);
    Lights().UpdateFacing();
    // Facing 0.5 with a spread of zero leaves this light a star flare and no sprite, which gives
    // the first pass its two draws: one sprite, one star.
    star->facing = 0.5f;
    RecordingDevice& device = Device();
    auto leaveBlendingOff = [&] {
        device.SetRenderState(RenderState::AlphaBlendEnable, 0);
        device.SetRenderState(RenderState::SrcBlend, static_cast<uint32_t>(BlendFactor::One));
        device.SetRenderState(RenderState::DestBlend, static_cast<uint32_t>(BlendFactor::Zero));
        device.SetRenderState(RenderState::ZWriteEnable, 1);
    };
    // In the second pass both lights have two glow fans, and the lens flare of the first adds
    // sixteen elements: 2 + 2 + 16 = 20.
    const struct {
        const char* pass;
        std::function<void()> draw;
        size_t draws;
    } passes[] = {{"sprites and star flare", [&] { Lights().DrawSprites(); }, 2},
                  {"glows and lens flare", [&] { Lights().DrawGlows(); }, 2 + 2 + 16}};
    for (const auto& pass : passes) {
        SCOPED_TRACE(pass.pass);
        // Repeated for each pass, because the states set by the sprite pass would otherwise still
        // be in force for the glows and hide a missing setting there.
        leaveBlendingOff();
        const auto draws = DrawsOf(pass.draw);
        ASSERT_EQ(draws.size(), pass.draws);
        for (const RecordedDraw& draw : draws) {
            EXPECT_EQ(draw.State(RenderState::AlphaBlendEnable), 1u);
            EXPECT_EQ(draw.State(RenderState::SrcBlend),
                      static_cast<uint32_t>(BlendFactor::SrcAlpha));
            EXPECT_EQ(draw.State(RenderState::DestBlend), static_cast<uint32_t>(BlendFactor::One));
            EXPECT_EQ(draw.State(RenderState::ZWriteEnable), 0u);
        }
    }
}

// The list names tables of the wrong shape or indices past their mesh: those tables are left
// out, with a line naming the file, and nothing else is harmed.
TEST(LightSetLoad, TablesOfTheWrongShapeAreLeftOutAndNamed) {
    HeadlessGame headless;
    ASSERT_TRUE(headless.Start());
    std::vector<datakit::ArchiveContent> set = datakit::SampleArchives();
    for (datakit::ArchiveFile& file : set[0].files) {
        if (file.path.ends_with("LightSprite.fda")) {
            // An index table stands where the mesh should be, so the file can be read but has the
            // wrong shape.
            file.bytes = datakit::FdaBytes(datakit::IndexTable({1, 2, 3}));
        } else if (file.path.ends_with("LightFlareIndex.fda")) {
            // The 9 is the bad entry: in a mesh of nine vertices the last is 8.
            file.bytes = datakit::FdaBytes(datakit::IndexTable({4, 0, 1, 2, 5, 8, 7, 6, 9, 0}));
        }
    }
    // The altered set has to be written before InitArchive opens it, and the capture has to exist
    // before Load for the messages to be caught.
    datakit::WriteArchiveSet(headless.Install().Path(), set);
    ASSERT_TRUE(InitArchive(headless.Game()));
    DebugCapture debug;
    LightSet& lights = headless.Game().lights;
    EXPECT_TRUE(lights.Load());
    EXPECT_EQ(lights.VertexBuffer(LightSet::kSpriteMesh), 0u);
    EXPECT_EQ(lights.IndexBuffer(LightSet::kFlareIndices), 0u);
    EXPECT_NE(lights.VertexBuffer(LightSet::kStarMesh), 0u);
    EXPECT_NE(lights.IndexBuffer(LightSet::kGlowIndices), 0u);
    EXPECT_TRUE(debug.Mentions("LightSprite.fda"));
    EXPECT_TRUE(debug.Mentions("LightFlareIndex.fda"));

    // Nothing is drawn from the tables that were left out.
    lights.newLight.flags = LightFlag::kFacingAlwaysOne | LightFlag::kLensFlare;
    lights.newLight.spread = 0.5f;
    lights.AddLight();
    lights.UpdateFacing();
    RecordingDevice& device = *headless.Platform().graphics.lastDevice;
    const size_t before = device.Draws().size();
    lights.DrawSprites();
    EXPECT_EQ(device.Draws().size(), before);
    lights.Release();
}

TEST(LightSetLoad, AMissingListLoadsNothingAndStillSucceeds) {
    EngineGame game;
    DebugCapture debug;
    // Load reports success even without its list, so a caller cannot tell from the result whether
    // there are buffers; the handles stay 0 and the debug line names the list.
    EXPECT_TRUE(game.game->lights.Load());
    EXPECT_EQ(game.game->lights.VertexBuffer(LightSet::kGlowMesh), 0u);
    EXPECT_TRUE(debug.Mentions("LightDataList.fda"));
}

// The init chains make the screen effects and load the light set; the kill list lets both go.
TEST(EffectsAndLightsInGame, TheInitChainsMakeThemAndTheKillListReleasesThem) {
    HeadlessGame headless(datakit::WithDebugSettings({{"NOBOOTSYS", 1}}));
    ASSERT_TRUE(headless.Start());
    GameContext& game = headless.Game();
    // At most three steps are taken, so a boot that does not reach state 161 fails at the ASSERT
    // below instead of looping on.
    for (int frame = 0; frame < 3 && game.root.state != 161; ++frame)
        headless.Step();
    ASSERT_EQ(game.root.state, 161);
    EXPECT_TRUE(game.effects.Created());
    EXPECT_NE(game.lights.VertexBuffer(LightSet::kSpriteMesh), 0u);
    EXPECT_NE(game.lights.spriteTextures[0], nullptr);

    // With one light in the set, the count of 0 after KillAll shows that the list was emptied and
    // not merely unused.
    game.lights.AddLight();
    game.root.KillAll();
    EXPECT_FALSE(game.effects.Created());
    EXPECT_EQ(game.lights.Count(), 0);
    EXPECT_EQ(game.lights.VertexBuffer(LightSet::kSpriteMesh), 0u);
}

}  // namespace
}  // namespace bex::test
