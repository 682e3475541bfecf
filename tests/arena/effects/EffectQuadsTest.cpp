/*
 * Checks how particle emitters turn into quads in the engine's shared batcher and how a flush
 * sends those to the device. BeginEffectQuads starts an empty batch, each emitter's Draw appends
 * to it, and FlushEffectQuads draws what has gathered. Without a texture list a particle becomes
 * one streak in screen space, with key 3; with a list it becomes a head quad and a tail quad in
 * world space, with key 4. Draw itself flushes first when the emitter's blend pair differs from
 * the shared one or too many quads are waiting.
 */
#include "EmitterTestSupport.h"

namespace bex::test {
namespace {

using TSS = TextureStageState;

// Streak vertices are already projected, hence the transformed position format without texture
// coordinates. The textured format below holds plain positions that the device still has to
// transform.
constexpr uint32_t kScreenFormat = Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kSpecular;
constexpr uint32_t kTexturedFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kSpecular | Fvf::kTex1;

// GoogleTest builds a new fixture for each test, but the cases looped over inside one test share
// its world. They therefore call BeginEffectQuads again so that counts start from 0.
class EffectQuads : public ::testing::Test {
protected:
    QuadBatcher& Batcher() { return Engine().quads; }
    RecordingDevice& Device() { return world.Device(); }

    EffectsWorld world;
};

TEST_F(EffectQuads, OnlyParticlesBeforeTheEndOfTheirLifeAreDrawn) {
    struct Case {
        const char* name;
        float age, life;
        bool drawn;
    };
    // A particle is drawn only while its age is below its life, so 0.5 of 0.5 and 0 of 0 are both
    // over. A negative age still draws.
    const Case cases[] = {
        {"half way", 0.25f, 0.5f, true},
        {"exactly at the end", 0.5f, 0.5f, false},
        {"not yet born counts as the start", -1.0f, 1.0f, true},
        {"a life of 0", 0.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleEmitter emitter;
        PlaceParticles(emitter, {ParticleAt({0, 50, 0}, c.age, c.life, {0, 40, 0})});
        BeginEffectQuads();
        emitter.Draw();
        EXPECT_EQ(Batcher().Count(), c.drawn ? 1u : 0u);
    }
}

TEST_F(EffectQuads, TexturedQuadsTakeTheirFrameFromTheLifeFraction) {
    struct Case {
        size_t entries;
        float fraction;
        int entry;  // -1: no texture
    };
    // The frame is the life fraction times the number of entries, rounded down: 4 entries at 0.6
    // give 2.4, so entry 2, and 9 at 0.5 give 4.5, so entry 4. A list with no entries still takes
    // the textured path, with a null texture.
    const Case cases[] = {{4, 0.6f, 2}, {4, 0.0f, 0}, {4, 0.99f, 3}, {9, 0.5f, 4},
                          {1, 0.9f, 0}, {1, 0.0f, 0}, {0, 0.5f, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.entries << " entries at " << c.fraction);
        FakeTextureList textures(c.entries);
        ParticleEmitter emitter;
        PlaceParticles(emitter, {ParticleAt({10, 50, 0}, c.fraction, 1.0f, {10, 40, 0})},
                       &textures.list);
        BeginEffectQuads();
        emitter.Draw();
        // The head and the tail each get a quad.
        ASSERT_EQ(Batcher().Count(), 2u);
        // Head and tail share one frame, since it depends on the particle's age and not on which
        // end is drawn.
        for (uint32_t i = 0; i < 2; ++i) {
            EXPECT_EQ(Batcher().QuadAt(i).key, 4);
            EXPECT_EQ(Batcher().QuadAt(i).texture,
                      c.entry < 0 ? nullptr : textures.Entry(static_cast<size_t>(c.entry)));
        }
    }
}

TEST_F(EffectQuads, ATexturedQuadStandsInTheXyPlaneAroundItsVertex) {
    FakeTextureList textures(1);
    ParticleEmitter emitter;
    PlaceParticles(emitter, {ParticleAt({10, 50, 7}, 0.5f, 1.0f, {10, 40, 7})}, &textures.list);
    emitter.size = 5.0f;
    BeginEffectQuads();
    emitter.Draw();
    ASSERT_EQ(Batcher().Count(), 2u);
    // A size of 5 reaches 2 units each way and not 2.5, as halving it in whole numbers would give.
    const float h = 2.0f;
    // Each row is an x and y offset followed by u and v. The two triangles share the diagonal from
    // top left to bottom right, and v runs downwards while y runs up.
    const float expected[6][4] = {{-h, h, 0, 0}, {-h, -h, 0, 1}, {h, -h, 1, 1},
                                  {-h, h, 0, 0}, {h, -h, 1, 1},  {h, h, 1, 0}};
    // The head quad comes first, at the particle's position, then the tail quad around the tail's
    // position.
    const float centreY[2] = {50.0f, 40.0f};
    for (uint32_t q = 0; q < 2; ++q) {
        for (int v = 0; v < 6; ++v) {
            const QuadVertex& vertex = Batcher().QuadAt(q).vertices[v];
            EXPECT_FLOAT_EQ(vertex.x, 10.0f + expected[v][0]);
            EXPECT_FLOAT_EQ(vertex.y, centreY[q] + expected[v][1]);
            EXPECT_EQ(vertex.z, 7.0f);
            EXPECT_EQ(vertex.u, expected[v][2]);
            EXPECT_EQ(vertex.v, expected[v][3]);
        }
    }
}

TEST_F(EffectQuads, HeadAndTailMasksColourTheirEnds) {
    struct Case {
        const char* name;
        bool textured;
        HallColour colour;
        uint32_t headMask, tailMask;
        uint32_t head, tail;
    };
    const HallColour white{1, 1, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1};
    // Each mask is ANDed with the packed colour of its own end. The default tail mask 0x7FFFFFFF
    // turns white into 0x7FFFFFFF, which halves the alpha and leaves the colour alone. In the
    // streak case the brightening leaves the alpha at 0xFF before the mask cuts the tail's to
    // 0x7F.
    const Case cases[] = {
        {"quads, default masks", true, white, 0xFFFFFFFFu, 0x7FFFFFFFu, 0xFFFFFFFFu, 0x7FFFFFFFu},
        {"quads, both masked", true, white, 0x00FFFFFFu, 0xFFFFFFFFu, 0x00FFFFFFu, 0xFFFFFFFFu},
        // Streaks brighten each end by 1.2: 128 becomes 153.
        {"streaks", false, grey, 0xFFFFFFFFu, 0x7FFFFFFFu, 0xFF999999u, 0x7F999999u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTextureList textures(1);
        ParticleEmitter emitter;
        PlaceParticles(emitter, {ParticleAt({0, 50, 0}, 0.5f, 1.0f, {0, 40, 0})},
                       c.textured ? &textures.list : nullptr);
        // Equal start and end colours keep the particle's age out of the expected value.
        emitter.startColour = emitter.endColour = c.colour;
        emitter.headMask = c.headMask;
        emitter.tailMask = c.tailMask;
        BeginEffectQuads();
        emitter.Draw();
        if (c.textured) {
            ASSERT_EQ(Batcher().Count(), 2u);
            EXPECT_EQ(Batcher().QuadAt(0).vertices[0].diffuse, c.head);
            EXPECT_EQ(Batcher().QuadAt(1).vertices[0].diffuse, c.tail);
        } else {
            ASSERT_EQ(Batcher().Count(), 1u);
            const QuadVertex* v = Batcher().QuadAt(0).vertices;
            // A streak is a single quad whose two ends have their own colours, so its six vertices
            // split into three for the head and three for the tail.
            for (int i : {0, 2, 3})
                EXPECT_EQ(v[i].diffuse, c.head);
            for (int i : {1, 4, 5})
                EXPECT_EQ(v[i].diffuse, c.tail);
        }
    }
}

TEST_F(EffectQuads, AStreakRunsFromTheTailToTheHeadOnTheScreen) {
    ParticleEmitter emitter;
    PlaceParticles(emitter, {ParticleAt({20, 60, 10}, 0.5f, 1.0f, {0, 40, 0})});
    emitter.size = 3.0f;
    BeginEffectQuads();
    emitter.Draw();
    ASSERT_EQ(Batcher().Count(), 1u);
    ScreenPoint h, t;
    ASSERT_TRUE(Batcher().ProjectToScreen(Vec3{20, 60, 10}, h));
    ASSERT_TRUE(Batcher().ProjectToScreen(Vec3{0, 40, 0}, t));
    const Quad& quad = Batcher().QuadAt(0);
    EXPECT_EQ(quad.key, 3);
    EXPECT_EQ(quad.texture, nullptr);
    // The second long edge is the first one moved by the size, 3 pixels in both x and y, whatever
    // the depth. The triangles are head, tail, moved head and then moved head, tail, moved tail.
    const ScreenPoint corners[6] = {h,
                                    t,
                                    {h.x + 3, h.y + 3, h.depth, 0},
                                    {h.x + 3, h.y + 3, h.depth, 0},
                                    t,
                                    {t.x + 3, t.y + 3, t.depth, 0}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(quad.vertices[i].x, corners[i].x);
        EXPECT_FLOAT_EQ(quad.vertices[i].y, corners[i].y);
        EXPECT_FLOAT_EQ(quad.vertices[i].z, corners[i].depth);
    }

    // Behind the eye a particle has no streak.
    ParticleEmitter behind;
    // Both ends lie behind the eye, so nothing is added and the count stays at the first streak's
    // 1.
    PlaceParticles(behind, {ParticleAt({0, 50, -300}, 0.5f, 1.0f, {0, 50, -290})});
    behind.Draw();
    EXPECT_EQ(Batcher().Count(), 1u);
}

TEST_F(EffectQuads, AChangedBlendPairFlushesFirst) {
    ParticleEmitter first, second;
    PlaceParticles(first, {ParticleAt({0, 50, 0})});
    PlaceParticles(second, {ParticleAt({0, 50, 0})});
    // Only the destination factor differs from the first emitter's, which is enough to force a
    // flush.
    second.destinationBlend = 6;
    BeginEffectQuads();
    const size_t mark = Device().Log().size();
    first.Draw();
    // An empty shared pair takes the first emitter's without a flush.
    EXPECT_EQ(world.State().sourceBlend, 5u);
    EXPECT_EQ(world.State().destinationBlend, 2u);
    EXPECT_TRUE(DrawsFromMemory(Device().Log(), mark).empty());
    second.Draw();
    const std::vector<size_t> draws = DrawsFromMemory(Device().Log(), mark);
    ASSERT_EQ(draws.size(), 1u);
    // The waiting streak must go out with the blend it was batched under. Had the shared pair
    // changed before the flush, this draw would have used 6.
    EXPECT_EQ(LoggedValue(Device().Log(), draws[0], RenderState::DestBlend), 2);
    EXPECT_EQ(world.State().destinationBlend, 6u);
    // The flush emptied the batch, so only the second emitter's streak is waiting now.
    EXPECT_EQ(Batcher().Count(), 1u);
}

TEST_F(EffectQuads, MoreThan300BatchedQuadsFlushBeforeTheNextEmitter) {
    for (uint32_t waiting : {300u, 301u}) {
        SCOPED_TRACE(waiting);
        // Both rounds start from reset effects state, so that only the number of waiting quads
        // differs between them.
        world.State().ResetForMatch();
        BeginEffectQuads();
        for (uint32_t i = 0; i < waiting; ++i)
            Batcher().AddQuad()->key = 3;
        ParticleEmitter emitter;
        PlaceParticles(emitter, {ParticleAt({0, 50, 0})});
        emitter.Draw();
        // The limit is tested before the emitter adds its own streak. With 300 waiting there is no
        // flush and the count becomes 301; with 301 waiting the batch is flushed and only the new
        // streak remains.
        EXPECT_EQ(Batcher().Count(), waiting > 300 ? 1u : waiting + 1);
    }
}

// Streaks go first, diffuse only; then the textured quads, texture times diffuse; every state
// the flush changed is put back.
TEST_F(EffectQuads, TheFlushDrawsStreaksThenTexturedQuadsAndRestoresTheStates) {
    RenderDevice& device = Device();
    // The values are chosen to differ from those the flush sets, so a state that wasn't put back
    // shows at the end. ZEnable is the exception when no depth surface is bound, because the flush
    // then sets 0 too.
    const std::pair<RenderState, uint32_t> before[] = {
        {RenderState::Lighting, 1},         {RenderState::FogEnable, 1},
        {RenderState::ZEnable, 0},          {RenderState::ZWriteEnable, 1},
        {RenderState::VertexBlend, 1},      {RenderState::CullMode, 3},
        {RenderState::AlphaBlendEnable, 0}, {RenderState::SrcBlend, 2},
        {RenderState::DestBlend, 1},        {RenderState::TextureFactor, 0x11223344u}};
    for (const auto& [state, value] : before)
        device.SetRenderState(state, value);
    // Neither pass uses this operation, so finding it in the log between the two draws can only
    // mean a restore.
    device.SetTextureStageState(0, TSS::ColorOp, static_cast<uint32_t>(TextureOp::Modulate2x));

    FakeTextureList textures(1);
    ParticleEmitter streaks, quads;
    PlaceParticles(streaks, {ParticleAt({0, 50, 0}, 0.5f, 1.0f, {0, 40, 0}),
                             ParticleAt({5, 50, 0}, 0.5f, 1.0f, {5, 40, 0})});
    PlaceParticles(quads, {ParticleAt({0, 50, 0})}, &textures.list);
    // Matching blend pairs let both emitters share one batch; otherwise the second Draw would
    // flush the first one's quads early.
    streaks.destinationBlend = quads.destinationBlend = 6;
    BeginEffectQuads();
    // The textured emitter is drawn first on purpose: the order of the passes must come from the
    // kind of quad and not from the order of adding.
    quads.Draw();
    streaks.Draw();
    const size_t mark = Device().Log().size();
    const size_t drawMark = Device().Draws().size();
    FlushEffectQuads();

    const std::vector<std::string>& log = Device().Log();
    const std::vector<size_t> draws = DrawsFromMemory(log, mark);
    ASSERT_EQ(draws.size(), 2u);
    const RecordedDraw& streakDraw = Device().Draws()[drawMark];
    const RecordedDraw& quadDraw = Device().Draws()[drawMark + 1];
    EXPECT_EQ(streakDraw.fvf, kScreenFormat);
    // Two streaks of two triangles each make 4. The textured draw also has 4, from one particle's
    // head quad and tail quad.
    EXPECT_EQ(streakDraw.primitiveCount, 4u);
    EXPECT_EQ(quadDraw.fvf, kTexturedFormat);
    EXPECT_EQ(quadDraw.primitiveCount, 4u);
    // The textured vertices already hold world positions, so a world matrix left over from a model
    // would move them.
    EXPECT_TRUE(quadDraw.world.IsIdentity());

    // Depth testing follows whether a depth surface is bound, while depth writes stay off in both
    // passes, so the blended quads can't hide one another.
    const uint32_t depth = Engine().graphics.DepthSurfaceBound() ? 1 : 0;
    for (size_t draw : draws) {
        SCOPED_TRACE(draw == draws[0] ? "streaks" : "textured");
        EXPECT_EQ(LoggedValue(log, draw, RenderState::Lighting), 0);
        EXPECT_EQ(LoggedValue(log, draw, RenderState::FogEnable), 0);
        EXPECT_EQ(LoggedValue(log, draw, RenderState::ZEnable), depth);
        EXPECT_EQ(LoggedValue(log, draw, RenderState::ZWriteEnable), 0);
        EXPECT_EQ(LoggedValue(log, draw, RenderState::VertexBlend), 0);
        EXPECT_EQ(LoggedValue(log, draw, RenderState::CullMode), 1);
        EXPECT_EQ(LoggedValue(log, draw, RenderState::AlphaBlendEnable), 1);
        EXPECT_EQ(LoggedValue(log, draw, RenderState::SrcBlend), 5);
        EXPECT_EQ(LoggedValue(log, draw, RenderState::DestBlend), 6);
        EXPECT_EQ(LoggedValue(log, draw, RenderState::TextureFactor), 0xFFFFFFFF);
    }
    const auto stage = [&](size_t draw, TSS state) { return LoggedValue(log, draw, 0, state); };
    // Selecting the diffuse argument alone keeps a texture still bound to stage 0 from affecting
    // the streaks.
    EXPECT_EQ(stage(draws[0], TSS::ColorOp), static_cast<int64_t>(TextureOp::SelectArg1));
    EXPECT_EQ(stage(draws[0], TSS::ColorArg1), TextureArg::kDiffuse);
    EXPECT_EQ(stage(draws[0], TSS::AlphaOp), static_cast<int64_t>(TextureOp::SelectArg1));
    EXPECT_EQ(stage(draws[0], TSS::AlphaArg1), TextureArg::kDiffuse);
    EXPECT_EQ(stage(draws[1], TSS::ColorOp), static_cast<int64_t>(TextureOp::Modulate));
    EXPECT_EQ(stage(draws[1], TSS::ColorArg1), TextureArg::kTexture);
    EXPECT_EQ(stage(draws[1], TSS::ColorArg2), TextureArg::kDiffuse);
    EXPECT_EQ(stage(draws[1], TSS::AlphaOp), static_cast<int64_t>(TextureOp::Modulate));
    EXPECT_EQ(stage(draws[1], TSS::MagFilter), static_cast<int64_t>(TextureFilter::Linear));
    EXPECT_EQ(stage(draws[1], TSS::MinFilter), static_cast<int64_t>(TextureFilter::Linear));
    // The streak pass put stage 0 back before the textured pass set its own.
    bool restored = false;
    // The restore has to be looked for in the log, because the textured pass then sets its own
    // colour operation and the state read afterwards wouldn't show it.
    for (size_t i = draws[0]; i < draws[1]; ++i) {
        restored |= log[i] == "SetTextureStageState 0 0 " +
                                  std::to_string(static_cast<uint32_t>(TextureOp::Modulate2x));
    }
    EXPECT_TRUE(restored);

    for (const auto& [state, value] : before)
        EXPECT_EQ(device.GetRenderState(state), value) << static_cast<uint32_t>(state);

    // Everything batched was drawn once.
    const size_t afterFirst = Device().Draws().size();
    // A second flush with nothing added must not reach the device, which shows that the first one
    // emptied the batch.
    FlushEffectQuads();
    EXPECT_EQ(Device().Draws().size(), afterFirst);
}

}  // namespace
}  // namespace bex::test
