/*
 * Checks the render state and transforms that the graphics device sends to the recording device,
 * mostly by calling a setter and reading the device's state back. The fog tests go further: the
 * fog switch and the capability flags together decide whether a request passes unchanged, is
 * redirected to another state or becomes a plain fog-off. Restricted features feed that same
 * switch, so they also change what later fog calls send. The last test needs no device and covers
 * two free helpers for vectors and vertices.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "common/MathTestUtil.h"
#include "common/OptionFlags.h"
#include "engine/GraphicsTestSupport.h"

namespace bex::test {
namespace {

TEST_F(GraphicsTest, InitSetsViewProjectionCullingAmbientAndFogByCaps) {
    // The fog values expected below depend on this capability, so the test stops here if the
    // fixture's device does not report it.
    ASSERT_TRUE(App().flags.deviceCapsFlags & DeviceCaps::kVertexFog);
    // Nothing is set up in this test; it reads the state left by initialisation. The depth
    // 141.42489 expected below is the square root of 1 + 10000 + 10000, the distance from an eye
    // at (1, 100, -100) to the origin.
    const DeviceState& s = Device().State();
    // The look-at target sits straight ahead at the eye's distance.
    ExpectNear(TransformCoord({0, 0, 0}, s.Transform(TransformType::View)), {0, 0, 141.42489f},
               1e-3f);
    const Matrix& projection = s.Transform(TransformType::Projection);
    EXPECT_NEAR(projection.m[1][1], 3.4874146f, 1e-5f);  // 1 / tan(16 degrees)
    EXPECT_NEAR(projection.m[0][0], 2.7124335f, 1e-5f);  // the same over the aspect 1.2857143
    // Depth 1 maps to 0 and depth 1100 maps to 1, so these two are the near and far planes.
    EXPECT_NEAR(TransformCoord({0, 0, 1}, projection).z, 0.0f, 1e-6f);
    EXPECT_NEAR(TransformCoord({0, 0, 1100}, projection).z, 1.0f, 1e-6f);
    EXPECT_EQ(s.Transform(TransformType::World), Matrix::Identity());

    EXPECT_EQ(s[RenderState::CullMode], StateValue(CullMode::None));
    EXPECT_EQ(s[RenderState::Ambient], 0xFFFFFFFFu);
    EXPECT_EQ(s[RenderState::FogEnable], 1u);
    EXPECT_EQ(s[RenderState::FogVertexMode], StateValue(FogMode::Linear));
    EXPECT_EQ(s[RenderState::FogTableMode], StateValue(FogMode::None));
    EXPECT_EQ(s[RenderState::FogColor], 0xFF4F4F5Fu);
    // Render states are 32-bit integers, so float settings are stored as their bit patterns and
    // must be turned back before comparing.
    EXPECT_EQ(BitsFloat(s[RenderState::FogStart]), 10.0f);
    EXPECT_EQ(BitsFloat(s[RenderState::FogEnd]), 800.0f);
    EXPECT_EQ(BitsFloat(s[RenderState::FogDensity]), 0.0f);
}

TEST_F(GraphicsTest, FacingMatricesTurnAboutTheVerticalAxis) {
    struct Case {
        void (GraphicsDevice::*set)();
        Vec3 plusX;  // where +x goes
    };
    // A quarter turn takes +x to -z, a half turn to -x and three quarters to +z.
    const Case cases[] = {
        {&GraphicsDevice::SetFacing0, {1, 0, 0}},
        {&GraphicsDevice::SetFacing90, {0, 0, -1}},
        {&GraphicsDevice::SetFacing180, {-1, 0, 0}},
        {&GraphicsDevice::SetFacing270, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        (Graphics().*c.set)();
        // The setter is followed by ApplyFacing before the world transform is read.
        Graphics().ApplyFacing();
        const Matrix& world = Device().State().Transform(TransformType::World);
        // Compared with no tolerance, so the matrices need exact zeros and ones; a cosine of 90
        // degrees computed in floating point would leave a small remainder.
        EXPECT_EQ(TransformCoord({1, 0, 0}, world), c.plusX);
        // A fixed +y shows that the turn is about the vertical axis, which the +x result alone
        // would not prove.
        EXPECT_EQ(TransformCoord({0, 1, 0}, world), (Vec3{0, 1, 0}));
    }
}

// Fog policy: which fog mode SetFog picks, and how SetFogState rewrites a request.
TEST_F(GraphicsTest, FogFollowsTheSwitchAndTheCaps) {
    struct Case {
        bool fogSwitch;
        uint32_t caps;
        uint32_t enable;  // after SetFog
        // The mode state that should become linear. Count stands for neither: it equals no mode in
        // the check loop, so both must stay None.
        RenderState modeState;
    };
    // Vertex fog wins when the device offers both kinds. With no fog capability, or with the
    // switch off, fog is disabled and no mode is set.
    const Case cases[] = {
        {true, DeviceCaps::kVertexFog, 1, RenderState::FogVertexMode},
        {true, DeviceCaps::kTableFog, 1, RenderState::FogTableMode},
        {true, DeviceCaps::kVertexFog | DeviceCaps::kTableFog, 1, RenderState::FogVertexMode},
        {true, 0, 0, RenderState::Count},
        {false, DeviceCaps::kVertexFog, 0, RenderState::Count},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "switch " << c.fogSwitch << " caps " << c.caps);
        // Fog starts enabled and both modes start at None, so a disabled case must really write
        // the 0, and a mode left by the previous case cannot satisfy this one.
        Device().SetRenderState(RenderState::FogEnable, 1);
        Device().SetRenderState(RenderState::FogVertexMode, StateValue(FogMode::None));
        Device().SetRenderState(RenderState::FogTableMode, StateValue(FogMode::None));
        App().flags.deviceCapsFlags = c.caps;
        Graphics().fog = c.fogSwitch;
        Graphics().SetFog();
        const DeviceState& s = Device().State();
        EXPECT_EQ(s[RenderState::FogEnable], c.enable);
        for (RenderState mode : {RenderState::FogVertexMode, RenderState::FogTableMode}) {
            EXPECT_EQ(s[mode], mode == c.modeState ? StateValue(FogMode::Linear)
                                                   : StateValue(FogMode::None));
        }
    }

    // One request to SetFogState and the single call it should turn into: asked and sent go in,
    // written and value come out.
    struct StateCase {
        bool fogSwitch;
        uint32_t caps;
        RenderState asked;
        uint32_t sent;
        RenderState written;
        uint32_t value;
    };
    const uint32_t linear = StateValue(FogMode::Linear);
    // With vertex fog available, a request for the table mode is redirected to the vertex mode,
    // while other fog states pass unchanged. When fog is unavailable or switched off, whatever was
    // asked becomes FogEnable 0, even a request to enable it.
    const StateCase stateCases[] = {
        {true, DeviceCaps::kVertexFog, RenderState::FogTableMode, linear,
         RenderState::FogVertexMode, linear},
        {true, DeviceCaps::kTableFog, RenderState::FogTableMode, linear, RenderState::FogTableMode,
         linear},
        {true, DeviceCaps::kVertexFog, RenderState::FogStart, FloatBits(5.0f),
         RenderState::FogStart, FloatBits(5.0f)},
        {true, 0, RenderState::FogStart, FloatBits(5.0f), RenderState::FogEnable, 0},
        {false, DeviceCaps::kVertexFog, RenderState::FogStart, FloatBits(5.0f),
         RenderState::FogEnable, 0},
        {false, DeviceCaps::kVertexFog, RenderState::FogEnable, 1, RenderState::FogEnable, 0},
    };
    for (const StateCase& c : stateCases) {
        SCOPED_TRACE(testing::Message() << "switch " << c.fogSwitch << " caps " << c.caps
                                        << " state " << StateValue(c.asked));
        App().flags.deviceCapsFlags = c.caps;
        Graphics().fog = c.fogSwitch;
        const size_t mark = Mark();
        Graphics().SetFogState(c.asked, c.sent);
        // Comparing the whole list proves that exactly one call was made. Values are logged as
        // integers, so 5.0f appears as its bits, 1084227584.
        EXPECT_EQ(CallsSince(mark), std::vector<std::string>{"SetRenderState " +
                                                             std::to_string(StateValue(c.written)) +
                                                             " " + std::to_string(c.value)});
    }
}

TEST_F(GraphicsTest, RestrictedFeaturesKeepFogOffUntilTheRestrictionEnds) {
    // The options only name what a restriction would turn off; they take effect when
    // SetFeatureFlags is called with true, which then returns false.
    App().flags.featureOffOptions = FeatureOff::kFog;
    EXPECT_FALSE(Graphics().SetFeatureFlags(true));
    EXPECT_TRUE(Graphics().lighting);
    EXPECT_TRUE(Graphics().specular);
    EXPECT_FALSE(Graphics().fog);
    Graphics().SetFog();
    EXPECT_EQ(Device().State()[RenderState::FogEnable], 0u);
    Graphics().SetFogState(RenderState::FogEnable, 1);
    EXPECT_EQ(Device().State()[RenderState::FogEnable], 0u);
    // A second restricted call keeps it off.
    Graphics().SetFeatureFlags(true);
    Graphics().SetFogState(RenderState::FogEnable, 1);
    EXPECT_EQ(Device().State()[RenderState::FogEnable], 0u);

    // The fog option is still set here, but without the restriction it is ignored and fog can be
    // enabled again.
    EXPECT_TRUE(Graphics().SetFeatureFlags(false));
    Graphics().SetFogState(RenderState::FogEnable, 1);
    EXPECT_EQ(Device().State()[RenderState::FogEnable], 1u);

    // With other options the same restriction turns lighting and specular off and leaves fog on,
    // so each option acts on its own feature.
    App().flags.featureOffOptions = FeatureOff::kLighting | FeatureOff::kSpecular;
    Graphics().SetFeatureFlags(true);
    EXPECT_FALSE(Graphics().lighting);
    EXPECT_FALSE(Graphics().specular);
    EXPECT_TRUE(Graphics().fog);
}

TEST_F(GraphicsTest, BlendAndFilterPresets) {
    const DeviceState& s = Device().State();
    Graphics().SetOpaqueBlend();
    EXPECT_EQ(s[RenderState::ZWriteEnable], 0u);  // no depth surface bound
    EXPECT_EQ(s[RenderState::ZFunc], StateValue(CompareFunc::LessEqual));
    EXPECT_EQ(s[RenderState::AlphaBlendEnable], 0u);
    std::shared_ptr<Surface> depth;
    ASSERT_EQ(Device().CreateDepthStencilSurface(640, 480, Format::D24X8, depth), DeviceResult::Ok);
    Graphics().SetRenderTarget(nullptr, depth);
    // The preset looks at the bound depth surface when it is called, so it is applied again after
    // the bind to turn depth writes on.
    Graphics().SetOpaqueBlend();
    EXPECT_EQ(s[RenderState::ZWriteEnable], 1u);

    Graphics().SetAlphaBlend();
    EXPECT_EQ(s[RenderState::AlphaBlendEnable], 1u);
    EXPECT_EQ(s[RenderState::SrcBlend], StateValue(BlendFactor::SrcAlpha));
    EXPECT_EQ(s[RenderState::DestBlend], StateValue(BlendFactor::InvSrcAlpha));
    // Factors of one on both sides add the source to what is already in the target, without
    // weighting by alpha.
    Graphics().SetAdditiveBlend();
    EXPECT_EQ(s[RenderState::SrcBlend], StateValue(BlendFactor::One));
    EXPECT_EQ(s[RenderState::DestBlend], StateValue(BlendFactor::One));
    Graphics().SetLinearFilter();
    EXPECT_EQ(s.Stage(0, TextureStageState::MagFilter), StateValue(TextureFilter::Linear));
    EXPECT_EQ(s.Stage(0, TextureStageState::MinFilter), StateValue(TextureFilter::Linear));
    // Unbinds the depth surface, returning to the state in which the test began.
    Graphics().SetRenderTarget(nullptr, nullptr);
}

TEST(GraphicsHelpers, CrossProductAndVertexExpansion) {
    // The cross product is both returned and written to the first argument, so both are checked.
    Vec3 out;
    EXPECT_EQ(Vec3Cross(out, {1, 0, 0}, {0, 1, 0}), (Vec3{0, 0, 1}));
    EXPECT_EQ(out, (Vec3{0, 0, 1}));

    // Each source vertex has six 4-byte words: position, diffuse, u and v. The 0 in the fourth
    // place only holds room for the colour.
    const float in[2][6] = {{1, 2, 3, 0, 0.25f, 0.5f}, {4, 5, 6, 0, 0.75f, 1.0f}};
    uint32_t colours[2] = {0xFF102030u, 0x80405060u};
    float source[12];
    std::memcpy(source, in, sizeof source);
    // The colour bits are copied in, not converted to float, so they arrive unchanged. Word 9 is
    // the fourth word of the second vertex, 6 + 3.
    std::memcpy(&source[3], &colours[0], 4);
    std::memcpy(&source[9], &colours[1], 4);
    uint8_t expanded[56];
    // A nonzero fill makes sure that a zero specular was written by ExpandVertices and was not
    // there before.
    std::memset(expanded, 0xCD, sizeof expanded);
    ExpandVertices(source, expanded, 2);
    for (int v = 0; v < 2; ++v) {
        // An expanded vertex is 28 bytes: 16 of position and diffuse, 4 of added specular at
        // offset 16, then u and v at offset 20.
        const uint8_t* e = expanded + v * 28;
        EXPECT_EQ(std::memcmp(e, &source[v * 6], 16), 0) << "position and diffuse of " << v;
        uint32_t specular = 1;
        std::memcpy(&specular, e + 16, 4);
        EXPECT_EQ(specular, 0u);
        EXPECT_EQ(std::memcmp(e + 20, &source[v * 6 + 4], 8), 0) << "u, v of " << v;
    }
}

}  // namespace
}  // namespace bex::test
