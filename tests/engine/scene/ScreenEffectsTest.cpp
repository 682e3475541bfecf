/*
 * Runs the screen effects on a null device that logs calls and draws, and compares the logged
 * vertices, states and call order with what a frame should produce. BeginFrame() opens the scene
 * on the 512 target; ComposeFrame() then draws the afterimage if its level asks for one, the 256
 * copy and the screen, with a further 128 copy when a frame is due for recording. Tests mark the
 * log, run a frame and look at what was added since. The second fixture repeats the capture and
 * the recording with 16-bit targets, where pixels must come through unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "engine/GraphicsTestSupport.h"
#include "engine/scene/ScreenEffects.h"

namespace bex::test {
namespace {

// The layout must match the vertex format kXyzRhw | kDiffuse | kTex1 byte for byte, 28 bytes in
// all, because recorded vertices are copied straight into it. A field added or moved here would
// shift the values read after it.
struct Corner {
    float x, y, z, rhw;
    uint32_t diffuse;
    float u, v;
};

// The four corners of a recorded full-screen quad draw.
std::vector<Corner> Corners(const RecordedDraw& draw) {
    // A quad of 112 bytes gives four corners. The veil's vertices have no texture coordinates and
    // take 20 bytes each, so they cannot be read this way.
    std::vector<Corner> corners(draw.vertices.size() / sizeof(Corner));
    std::memcpy(corners.data(), draw.vertices.data(), corners.size() * sizeof(Corner));
    return corners;
}

// The draw's rectangle as left, top, right, bottom.
std::array<float, 4> RectOf(const RecordedDraw& draw) {
    // The strip runs from the upper left corner to the lower right, so its first and fourth
    // vertices span the rectangle. The draw must have at least four corners, or c[3] reads past
    // the vector.
    const auto c = Corners(draw);
    return {c[0].x, c[0].y, c[3].x, c[3].y};
}

class ScreenEffectsTest : public GraphicsTest {
protected:
    // The hook goes to the base class, whose constructor runs before Create(), so a derived
    // fixture can change the null platform's formats before the effects are built.
    explicit ScreenEffectsTest(const std::function<void(NullPlatform&)>& prepare = {})
        : GraphicsTest(prepare) {
        EXPECT_TRUE(Effects().Create());
    }

    ScreenEffects& Effects() { return game_.Game().effects; }
    const RenderTargetSet& Targets() { return App().Targets(); }
    float& Delta() { return game_.Game().frame.delta; }
    // The quad draws of one composed frame.
    std::vector<RecordedDraw> ComposeOnce() {
        // An index is kept instead of an iterator, since the draws added by the frame may
        // reallocate the list.
        const size_t before = Device().Draws().size();
        Effects().BeginFrame(0xFF000000u);
        Effects().ComposeFrame();
        return {Device().Draws().begin() + before, Device().Draws().end()};
    }
    // Compares the floats exactly, which works because the expected rectangles are whole numbers.
    // Tests tell one kind of quad from another by its rectangle alone, so the rectangle asked for
    // must be unique in the frame.
    static int CountRect(const std::vector<RecordedDraw>& draws, std::array<float, 4> rect) {
        return int(std::count_if(draws.begin(), draws.end(),
                                 [&](const RecordedDraw& d) { return RectOf(d) == rect; }));
    }
};

TEST_F(ScreenEffectsTest, BeginFrameDrawsIntoTheSceneTextureWithAClearedDepthAndAnOpenScene) {
    const size_t mark = Mark();
    Effects().BeginFrame(0xFF203040u);

    EXPECT_EQ(Device().GetRenderTarget(), Targets().Target512Surface);
    EXPECT_EQ(Device().GetDepthStencilSurface(), Targets().DepthSurface512);
    const auto calls = CallsSince(mark);
    const auto clear =
        std::find(calls.begin(), calls.end(),
                  "Clear 0 " + std::to_string(ClearFlag::kTarget | ClearFlag::kZBuffer) + " " +
                      std::to_string(0xFF203040u) + " 1 0");
    ASSERT_NE(clear, calls.end());
    // Searching from the clear onward also checks the order: a BeginScene logged before the clear
    // would not count.
    EXPECT_NE(std::find(clear, calls.end(), "BeginScene"), calls.end());
    EXPECT_EQ(Graphics().SceneDepth(), 1);
    EXPECT_TRUE(Device().inScene);

    const DeviceState& s = Device().State();
    auto rs = [&](RenderState state) { return s.renderStates[size_t(state)]; };
    EXPECT_EQ(rs(RenderState::ZEnable), 1u);
    EXPECT_EQ(rs(RenderState::ZWriteEnable), 1u);
    EXPECT_EQ(rs(RenderState::AlphaBlendEnable), 0u);
    EXPECT_EQ(rs(RenderState::ShadeMode), StateValue(ShadeMode::Gouraud));
    EXPECT_EQ(s.stages[0][size_t(TextureStageState::AddressU)], StateValue(TextureAddress::Wrap));
    EXPECT_EQ(s.stages[0][size_t(TextureStageState::AlphaOp)], StateValue(TextureOp::SelectArg1));
    EXPECT_EQ(s.stages[1][size_t(TextureStageState::ColorOp)], StateValue(TextureOp::Disable));
}

TEST_F(ScreenEffectsTest, ComposeEndsTheSceneOnceAndLeavesScenesBalanced) {
    // The afterimage adds a draw with its own states, so the frame is tried without and with it;
    // the scene must close the same way in both.
    for (float level : {0.0f, 0.5f}) {
        SCOPED_TRACE(level);
        Effects().afterimageLevel = level;
        const size_t mark = Mark();
        Effects().BeginFrame(0xFF000000u);
        Effects().ComposeFrame();
        const auto calls = CallsSince(mark);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "BeginScene"), 1);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "EndScene"), 1);
        // No logged call may follow EndScene, so whatever the compose still has to log must come
        // before it.
        EXPECT_EQ(calls.back(), "EndScene");
        EXPECT_EQ(Graphics().SceneDepth(), 0);
        EXPECT_FALSE(Device().inScene);
        EXPECT_EQ(Device().GetRenderTarget(), Device().GetBackBuffer());
        EXPECT_EQ(Device().GetDepthStencilSurface(), nullptr);
        // A texture left on stage 0 could be the very one that the next BeginFrame() draws into.
        EXPECT_EQ(Device().GetTexture(0), nullptr);
    }
}

TEST_F(ScreenEffectsTest, AfterimageIsDrawnOnlyAboveZeroWithItsStyleColourAndMargins) {
    // Four different margins would reveal swapped sides, and they give a rectangle that no other
    // quad has: 0 - 8, 0 - 4, 512 + 2 and 512 + 6.
    Effects().marginLeft = 8;
    Effects().marginTop = 4;
    Effects().marginRight = 2;
    Effects().marginBottom = 6;
    const std::array<float, 4> afterimage{-8, -4, 514, 518};

    Effects().afterimageLevel = 0.0f;
    EXPECT_EQ(CountRect(ComposeOnce(), afterimage), 0);
    // A level whose weight rounds to 0 leaves the alpha and additive copies without effect;
    // the multiplying copy does not depend on the level.
    const struct {
        uint8_t style;
        int drawn;
    } faint[] = {{ScreenEffects::kAfterimageAlpha, 0},
                 {ScreenEffects::kAfterimageAdditive, 0},
                 {ScreenEffects::kAfterimageMultiply, 1}};
    for (const auto& c : faint) {
        Effects().afterimageStyle = c.style;
        // 0.002 * 255 is 0.51, which is cut to a weight of 0.
        Effects().afterimageLevel = 0.002f;
        EXPECT_EQ(CountRect(ComposeOnce(), afterimage), c.drawn) << "style " << int(c.style);
    }

    struct Case {
        uint8_t style;
        float level;
        uint32_t diffuse;
        BlendFactor source, destination;
    };
    const Case cases[] = {
        {ScreenEffects::kAfterimageAlpha, 0.5f, 0x7FFFFFFFu, BlendFactor::SrcAlpha,
         BlendFactor::InvSrcAlpha},
        {ScreenEffects::kAfterimageAdditive, 0.5f, 0xFF7F7F7Fu, BlendFactor::One, BlendFactor::One},
        {ScreenEffects::kAfterimageMultiply, 0.5f, 0x7FFFFFFFu, BlendFactor::Zero,
         BlendFactor::SrcColor},
        // A level above 1 stays within the alpha byte.
        {ScreenEffects::kAfterimageAlpha, 3.0f, 0xFFFFFFFFu, BlendFactor::SrcAlpha,
         BlendFactor::InvSrcAlpha},
    };
    // 0.5 * 255 is 127.5, cut to 0x7F. The alpha style carries this weight in the alpha byte. The
    // additive style blends One with One, where alpha has no influence, so its weight has to sit
    // in the three colour bytes.
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.style));
        Effects().afterimageStyle = c.style;
        Effects().afterimageLevel = c.level;
        const size_t mark = Mark();
        const auto draws = ComposeOnce();
        ASSERT_FALSE(draws.empty());
        // The afterimage must be the first draw: the 256 copy and the screen are taken from the
        // scene texture afterwards and would otherwise lack it.
        EXPECT_EQ(RectOf(draws[0]), afterimage);
        EXPECT_EQ(Corners(draws[0])[0].z, 1.0f);
        EXPECT_EQ(Corners(draws[0])[0].diffuse, c.diffuse);
        const auto calls = CallsSince(mark);
        // Calling rfind with position 0 is a prefix test. setBefore searches only up to this first
        // draw, so a state set later does not count as set for the afterimage.
        const auto draw = std::find_if(calls.begin(), calls.end(), [](const std::string& call) {
            return call.rfind("DrawPrimitive", 0) == 0;
        });
        auto setBefore = [&](RenderState state, uint32_t value) {
            const std::string entry =
                "SetRenderState " + std::to_string(StateValue(state)) + " " + std::to_string(value);
            return std::find(calls.begin(), draw, entry) != draw;
        };
        EXPECT_TRUE(setBefore(RenderState::SrcBlend, StateValue(c.source)));
        EXPECT_TRUE(setBefore(RenderState::DestBlend, StateValue(c.destination)));
        EXPECT_TRUE(setBefore(RenderState::AlphaBlendEnable, 1));
    }
    // Blending is switched back off for the rest of the compose.
    EXPECT_EQ(Device().State().renderStates[size_t(RenderState::AlphaBlendEnable)], 0u);
}

// The copy of the previous frame is weighed by the level: taken from the copy's own pixels,
// the alpha the last frame left (opaque wherever something was drawn) would put the old frame
// over the new one whole, and the match would show a smear that never clears.
TEST_F(ScreenEffectsTest, TheAfterimageIsWeighedByItsLevelAndTheOtherDrawsByTheirTexture) {
    Effects().afterimageStyle = ScreenEffects::kAfterimageAlpha;
    Effects().afterimageLevel = 0.2f;
    const size_t mark = Mark();
    Effects().BeginFrame(0xFF000000u);
    Effects().ComposeFrame();

    // Stage 0's alpha operation and first argument at each draw.
    std::vector<std::pair<uint32_t, uint32_t>> alphaAtDraws;
    // Both values carry over from draw to draw, as the device keeps a stage state until it is set
    // again. A draw that sets nothing is therefore listed with the values of the one before.
    uint32_t op = 0, arg = 0;
    // The closing space ends the state number, so an entry for another state whose number merely
    // begins with the same digits does not match.
    const std::string opEntry =
        "SetTextureStageState 0 " + std::to_string(StateValue(TextureStageState::AlphaOp)) + " ";
    const std::string argEntry =
        "SetTextureStageState 0 " + std::to_string(StateValue(TextureStageState::AlphaArg1)) + " ";
    for (const std::string& call : CallsSince(mark)) {
        if (call.rfind(opEntry, 0) == 0) op = uint32_t(std::stoul(call.substr(opEntry.size())));
        if (call.rfind(argEntry, 0) == 0) arg = uint32_t(std::stoul(call.substr(argEntry.size())));
        if (call.rfind("DrawPrimitive", 0) == 0) alphaAtDraws.emplace_back(op, arg);
    }
    ASSERT_EQ(alphaAtDraws.size(), 3u);  // afterimage, 256 copy, screen
    const auto select = StateValue(TextureOp::SelectArg1);
    // The afterimage takes its alpha from the diffuse colour, which holds the level; the two
    // copies after it go back to the alpha of their texture.
    EXPECT_EQ(alphaAtDraws[0], std::make_pair(select, TextureArg::kDiffuse));
    EXPECT_EQ(alphaAtDraws[1], std::make_pair(select, TextureArg::kTexture));
    EXPECT_EQ(alphaAtDraws[2], std::make_pair(select, TextureArg::kTexture));
}

TEST_F(ScreenEffectsTest, TheSceneGoesToThe256CopyAndTheThirdViewportWithTheTint) {
    // The expected right and bottom edges are origin plus size: 100 + 320 = 420 and 50 + 240 =
    // 290.
    game_.Game().camera.thirdViewport = Viewport{100, 50, 320, 240, 0, 1};
    Effects().tintRed = 255;
    Effects().tintGreen = 0;
    Effects().tintBlue = 0;
    const auto draws = ComposeOnce();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(RectOf(draws[0]), (std::array<float, 4>{0, 0, 256, 256}));
    // The 256 copy stays white, so the tint is applied once, on the way to the screen, and does
    // not get into the copy.
    EXPECT_EQ(Corners(draws[0])[0].diffuse, 0xFFFFFFFFu);
    EXPECT_EQ(RectOf(draws[1]), (std::array<float, 4>{100, 50, 420, 290}));
    for (const Corner& c : Corners(draws[1]))
        EXPECT_EQ(c.diffuse, 0xFFFF0000u);
    EXPECT_EQ(draws[1].type, PrimitiveType::TriangleStrip);
    EXPECT_EQ(draws[1].primitiveCount, 2u);
    EXPECT_EQ(draws[1].fvf, Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kTex1);
}

TEST_F(ScreenEffectsTest, RecordingCopiesTheSceneTo128EveryFourthWholeTick) {
    const std::array<float, 4> staging{0, 0, 128, 128};
    struct Case {
        float delta;
        int frames;
        int recorded;
    };
    // Whole ticks divided by 4 give the recorded frames: 12 * 1 and 6 * 2 both make 12 ticks and 3
    // frames. At a delta of 4 each of the 5 frames is due, and 8 frames of 1.5 count as 8 ticks,
    // so 2.
    for (const Case c : {Case{1.0f, 12, 3}, Case{2.0f, 6, 3}, Case{4.0f, 5, 5},
                         Case{1.5f, 8, 2}}) {  // 1.5 counts one whole tick
        SCOPED_TRACE(c.delta);
        // Each case builds and releases its own ring, so the recorded count is compared from zero.
        ASSERT_TRUE(Effects().CreateReplayRing());
        Effects().StartRecording();
        Delta() = c.delta;
        int drawn = 0;
        // Taken before the frames, because the device's count runs on from case to case. Each
        // recorded frame must add exactly one copy.
        const int copies = Device().CountOf("CopyRects 0");
        for (int i = 0; i < c.frames; ++i)
            drawn += CountRect(ComposeOnce(), staging);
        EXPECT_EQ(drawn, c.recorded);
        EXPECT_EQ(Effects().recordedCount, uint32_t(c.recorded));
        EXPECT_EQ(Device().CountOf("CopyRects 0") - copies, c.recorded);
        EXPECT_TRUE(Effects().StopRecording());
        Effects().ReleaseReplayRing();
    }
    // Not recording, or recording without a ring, draws nothing there.
    Delta() = 1.0f;
    // The flag is set directly because StartRecording() refuses without a ring. The compose must
    // therefore look at the ring as well as at the flag.
    Effects().recording = 1;
    EXPECT_EQ(CountRect(ComposeOnce(), staging), 0);
}

TEST_F(ScreenEffectsTest, WithoutCreateNothingIsDrawnAndReleaseIsSafeTwice) {
    // The fixture has already called Create(), and this undoes it. From here on the frame calls
    // must return without a single logged device call, and after a second Release() a new Create()
    // must still succeed.
    Effects().Release();
    const size_t mark = Mark();
    Effects().BeginFrame(0xFF000000u);
    Effects().ComposeFrame();
    Effects().PresentSceneTexture();
    EXPECT_TRUE(CallsSince(mark).empty());
    Effects().Release();
    EXPECT_TRUE(Effects().Create());
}

TEST_F(ScreenEffectsTest, PresentSceneTextureDrawsTheSceneUntintedInItsOwnScene) {
    game_.Game().camera.thirdViewport = Viewport{10, 20, 300, 200, 0, 1};
    // With green at 0 a tinted quad would lack its green byte, so the white corner expected below
    // proves that the tint is left out.
    Effects().tintGreen = 0;
    const size_t draws = Device().Draws().size();
    const size_t mark = Mark();
    Effects().PresentSceneTexture();
    const auto calls = CallsSince(mark);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "BeginScene"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "EndScene"), 1);
    ASSERT_EQ(Device().Draws().size(), draws + 1);
    EXPECT_EQ(RectOf(Device().Draws().back()), (std::array<float, 4>{10, 20, 310, 220}));
    EXPECT_EQ(Corners(Device().Draws().back())[0].diffuse, 0xFFFFFFFFu);
}

TEST_F(ScreenEffectsTest, VeilDrawsOneFaintQuadBehindTheSceneAndRestoresTheStates) {
    RenderDevice& d = Device();
    // Known starting values for the comparison at the end: the veil may change states for its own
    // draw but has to put them back.
    d.SetRenderState(RenderState::ZFunc, StateValue(CompareFunc::LessEqual));
    d.SetRenderState(RenderState::AlphaBlendEnable, 0);
    d.SetRenderState(RenderState::ZWriteEnable, 1);
    // A copy and not a reference, so it keeps the states as they were before the veil.
    const DeviceState before = Device().State();
    const size_t draws = Device().Draws().size();
    Effects().DrawVeil();
    ASSERT_EQ(Device().Draws().size(), draws + 1);
    const RecordedDraw& veil = Device().Draws().back();
    EXPECT_EQ(veil.fvf, Fvf::kXyzRhw | Fvf::kDiffuse);
    float z;
    uint32_t diffuse;
    // The position, rhw and colour take 4 bytes per value, so z starts at byte 8 and the colour at
    // byte 16.
    std::memcpy(&z, veil.vertices.data() + 8, 4);
    std::memcpy(&diffuse, veil.vertices.data() + 16, 4);
    // The depth lies just short of the far value 1.0, and an alpha of 8 out of 255 is about 3
    // percent.
    EXPECT_FLOAT_EQ(z, 0.9998f);
    EXPECT_EQ(diffuse, 0x08FFFFFFu);
    EXPECT_EQ(Device().State().renderStates, before.renderStates);
    EXPECT_EQ(Device().State().stages[0], before.stages[0]);
}

TEST_F(ScreenEffectsTest, CaptureMakesBlackTransparentAndEverythingElseOpaque) {
    const RenderTargetSet& t = Targets();
    LockedRect locked;
    // The scene target gets its pixels copied in, as a drawn scene would leave them.
    SurfaceDesc desc = t.Target512Surface->GetDesc();
    std::shared_ptr<Texture> scene;
    // The source takes the target's own format, since CopyRects moves pixels without converting
    // them.
    ASSERT_EQ(Device().CreateTexture(512, 512, 1, 0, desc.format, Pool::Managed, scene),
              DeviceResult::Ok);
    ASSERT_EQ(scene->LockRect(0, locked, 0), DeviceResult::Ok);
    // Black with alpha 0, a colour with alpha 0 and black with full alpha. Only the colour
    // decides: the second must come out opaque and the third transparent, whatever alpha the scene
    // held. Three pixels fit in the first row, so the pitch plays no part.
    const uint32_t pixels[3] = {0x00000000u, 0x00102030u, 0xFF000000u};
    std::memcpy(locked.bits, pixels, sizeof(pixels));
    scene->UnlockRect(0);
    ASSERT_EQ(
        Device().CopyRects(*scene->GetSurfaceLevel(0), nullptr, 0, *t.Target512Surface, nullptr),
        DeviceResult::Ok);

    Effects().CaptureBackBuffer();
    ASSERT_EQ(t.Image512->LockRect(0, locked, 0), DeviceResult::Ok);
    uint32_t captured[3];
    std::memcpy(captured, locked.bits, sizeof(captured));
    t.Image512->UnlockRect(0);
    EXPECT_EQ(captured[0], 0x00000000u);
    EXPECT_EQ(captured[1], 0xFF102030u);
    EXPECT_EQ(captured[2], 0x00000000u);
    // The scene target must be the current one when the capture returns, so that drawing can go on
    // into it.
    EXPECT_EQ(Device().GetRenderTarget(), t.Target512Surface);
}

TEST_F(ScreenEffectsTest, TheDeviceResetsAfterComposedFramesAndTheEffectsGoOnDrawing) {
    ASSERT_TRUE(Effects().CreateReplayRing());
    Effects().StartRecording();
    Effects().afterimageLevel = 0.5f;
    // One frame is composed first, so that the reset meets targets that have already been in use.
    ComposeOnce();
    LoseAndReset();
    EXPECT_EQ(ComposeOnce().size(), 3u);  // afterimage, 256 copy, screen; the 128 waits
    EXPECT_EQ(Device().GetRenderTarget(), Device().GetBackBuffer());
}

// Render targets of 16 bits beside textures of 32.
class SixteenBitTargetsTest : public ScreenEffectsTest {
protected:
    SixteenBitTargetsTest()
        : ScreenEffectsTest([](NullPlatform& platform) {
              // Each list holds a single format, which leaves 16 bits for render targets and 32
              // for textures. The expectations in the constructor body confirm that the game
              // settled on them.
              auto& device = platform.graphics.adapters[0].devices[0];
              device.renderTargetFormats = {Format::R5G6B5};
              device.textureFormats = {Format::A8R8G8B8};
          }) {
        EXPECT_EQ(App().RenderTargetFormat().format, Format::R5G6B5);
        EXPECT_EQ(App().TextureFormat().format, Format::A8R8G8B8);
    }

    static std::vector<uint8_t> Pattern(size_t size) {
        // The bytes start 3, 10, 17 and go up by 7 modulo 256. The two bytes of a pixel therefore
        // always differ, so no 16-bit pixel is 0, the black that a capture may treat differently.
        std::vector<uint8_t> bytes(size);
        for (size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<uint8_t>(i * 7 + 3);
        return bytes;
    }
    // Puts the pixels into the surface as a drawn frame would leave them.
    void Fill(Surface& surface, const std::vector<uint8_t>& bytes) {
        const SurfaceDesc desc = surface.GetDesc();
        std::shared_ptr<Texture> source;
        // A failed ASSERT returns from Fill() only; the calling test goes on with whatever the
        // surface holds.
        ASSERT_EQ(Device().CreateTexture(desc.width, desc.height, 1, 0, desc.format, Pool::Managed,
                                         source),
                  DeviceResult::Ok);
        LockedRect locked;
        ASSERT_EQ(source->LockRect(0, locked, 0), DeviceResult::Ok);
        // Rows are copied one at a time because the pitch of a locked texture may exceed the bytes
        // of a row. At a width of 512 and 2 bytes per pixel a row is 1024 bytes.
        const size_t row = size_t{desc.width} * BytesPerPixel(desc.format);
        for (uint32_t y = 0; y < desc.height; ++y) {
            std::memcpy(static_cast<uint8_t*>(locked.bits) + ptrdiff_t{locked.pitch} * y,
                        bytes.data() + row * y, row);
        }
        source->UnlockRect(0);
        ASSERT_EQ(Device().CopyRects(*source->GetSurfaceLevel(0), nullptr, 0, surface, nullptr),
                  DeviceResult::Ok);
    }
    static std::vector<uint8_t> Bytes(Texture& texture) {
        SurfaceDesc desc;
        texture.GetLevelDesc(0, desc);
        LockedRect locked;
        // EXPECT is needed here because ASSERT macros work only in functions that return void.
        EXPECT_EQ(texture.LockRect(0, locked, LockFlag::kReadOnly), DeviceResult::Ok);
        // Only the pixels of each row are collected, so padding up to the pitch does not enter the
        // comparison.
        const size_t row = size_t{desc.width} * BytesPerPixel(desc.format);
        std::vector<uint8_t> bytes;
        for (uint32_t y = 0; y < desc.height; ++y) {
            const auto* at = static_cast<const uint8_t*>(locked.bits) + ptrdiff_t{locked.pitch} * y;
            bytes.insert(bytes.end(), at, at + row);
        }
        texture.UnlockRect(0);
        return bytes;
    }
};

TEST_F(SixteenBitTargetsTest, CaptureCopiesTheScenePixelForPixel) {
    // Two bytes per pixel. Comparing the vectors compares their sizes too, so Image512 must have
    // the 16-bit format of the target; the 32-bit texture format would give twice as many bytes.
    const std::vector<uint8_t> scene = Pattern(512 * 512 * 2);
    Fill(*Targets().Target512Surface, scene);
    Effects().CaptureBackBuffer();
    EXPECT_EQ(Bytes(*Targets().Image512), scene);
}

TEST_F(SixteenBitTargetsTest, ARecordedReplayFrameHoldsTheStagedPicture) {
    ASSERT_TRUE(Effects().CreateReplayRing());
    Effects().StartRecording();
    const std::vector<uint8_t> staged = Pattern(128 * 128 * 2);
    // The null device logs the 128 quad without painting it, so this pattern is still in the
    // target when the compose copies it to the ring.
    Fill(*Targets().Target128Surface, staged);
    // Four ticks make the very first composed frame due for recording, and it lands in node 0.
    Delta() = 4.0f;
    ComposeOnce();
    ASSERT_EQ(Effects().recordedCount, 1u);
    EXPECT_EQ(Bytes(*Effects().Ring().Node(0).texture), staged);
}

}  // namespace
}  // namespace bex::test
