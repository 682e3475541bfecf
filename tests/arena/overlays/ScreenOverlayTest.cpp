/*
 * Checks the four styles of the screen overlay by recording what one Draw call sends to the
 * device. The fixture notes the lengths of the device's log and draw list, calls Draw, and returns
 * the new entries as an OverlayCall; helpers then turn a draw into a screen and texel rectangle or
 * look up a render state. A style's look depends on its own counter, which a draw advances by one,
 * so tests either set the counter first or let it run. The picture is loaded by the first draw and
 * shared by all styles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "arena/overlays/ScreenOverlay.h"
#include "engine/ModelTestSupport.h"
#include "engine/textures/TextureEntry.h"
#include "engine/textures/TexturePixels.h"
#include "platform/null/RecordingDevice.h"
#include "support/DebugCapture.h"

namespace bex::test {
namespace {

// What one ScreenOverlay::Draw did on the device.
struct OverlayCall {
    // Text entries in call order, including state changes, scene calls and draws.
    std::vector<std::string> log;
    std::vector<RecordedDraw> draws;

    // The last value given to the render state before the first draw of the call.
    uint32_t StateAtDraw(RenderState state) const {
        // The space at the end keeps state 2, for example, from matching an entry for state 27.
        const std::string prefix = "SetRenderState " + std::to_string(StateValue(state)) + " ";
        // Returned when the call never set the state before drawing, so that a missing set does
        // not pass for a zero.
        uint32_t value = 0xDEADBEEFu;
        for (const std::string& entry : log) {
            // Later entries are ignored, since a style may reset its states after drawing.
            if (entry.starts_with("DrawPrimitiveUP")) break;
            if (entry.starts_with(prefix)) value = std::stoul(entry.substr(prefix.size()));
        }
        return value;
    }
    // Compares whole entries, so the arguments have to match too.
    bool Logged(const std::string& entry) const {
        return std::find(log.begin(), log.end(), entry) != log.end();
    }
};

// Copies the raw bytes into real vertices, which avoids reading them through a misaligned pointer.
// The vertex type must be the one the draw used, or the fields come out wrong.
template <class Vertex>
std::vector<Vertex> VerticesOf(const RecordedDraw& draw) {
    std::vector<Vertex> out(draw.vertices.size() / sizeof(Vertex));
    std::memcpy(out.data(), draw.vertices.data(), out.size() * sizeof(Vertex));
    return out;
}

// The screen rectangle of a piece and its texture rectangle in texels.
struct PieceRect {
    float x, y, width, height;
    float u, v, uWidth, vHeight;
};

// Turns a recorded piece into a rectangle, checking on the way that it really is one. Texture
// coordinates are multiplied by 256, the picture's width and height, so a u of 0.25 becomes texel
// 64.
PieceRect RectOf(const RecordedDraw& draw) {
    EXPECT_EQ(draw.type, PrimitiveType::TriangleFan);
    EXPECT_EQ(draw.primitiveCount, 2u);
    EXPECT_EQ(draw.fvf, ScreenOverlay::kPieceFormat);
    EXPECT_EQ(draw.stride, sizeof(OverlayPieceVertex));
    const std::vector<OverlayPieceVertex> v = VerticesOf<OverlayPieceVertex>(draw);
    // The function returns a value, so ASSERT cannot be used. The early return protects the
    // indexing below.
    if (v.size() != 4) {
        ADD_FAILURE() << "a piece has " << v.size() << " corners";
        return {};
    }
    // Corners clockwise from the top left, each at depth 0 and rhw 1.
    for (const OverlayPieceVertex& corner : v) {
        EXPECT_EQ(corner.z, 0.0f);
        EXPECT_EQ(corner.rhw, 1.0f);
    }
    // Neighbouring corners share an x or a y, so corners 0 and 2 are enough to describe the screen
    // rectangle.
    EXPECT_EQ(v[1].y, v[0].y);
    EXPECT_EQ(v[2].x, v[1].x);
    EXPECT_EQ(v[3].y, v[2].y);
    EXPECT_EQ(v[3].x, v[0].x);
    EXPECT_EQ(v[1].v, v[0].v);
    EXPECT_EQ(v[2].u, v[1].u);
    EXPECT_EQ(v[3].u, v[0].u);
    return {v[0].x,
            v[0].y,
            v[2].x - v[0].x,
            v[2].y - v[0].y,
            v[0].u * 256.0f,
            v[0].v * 256.0f,
            (v[2].u - v[0].u) * 256.0f,
            (v[2].v - v[0].v) * 256.0f};
}

void ExpectRect(const PieceRect& actual, const PieceRect& expected) {
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.width, expected.width);
    EXPECT_FLOAT_EQ(actual.height, expected.height);
    EXPECT_FLOAT_EQ(actual.u, expected.u);
    EXPECT_FLOAT_EQ(actual.v, expected.v);
    EXPECT_FLOAT_EQ(actual.uWidth, expected.uWidth);
    EXPECT_FLOAT_EQ(actual.vHeight, expected.vHeight);
}

// A started sample game on the recording device with the texture cache and graphics ready.
class ScreenOverlayWorld : public ::testing::Test {
protected:
    // The file list lets a derived fixture supply its own picture; the default keeps the fixture
    // constructible without arguments, as TEST_F requires.
    explicit ScreenOverlayWorld(const std::vector<datakit::ArchiveFile>& files = {})
        : world(files) {}

    ScreenOverlay& Overlay() { return world.Game().screenOverlay; }
    RecordingDevice& Device() { return world.Device(); }
    Camera& TheCamera() { return world.Game().camera; }

    OverlayCall Draw(int style, int32_t counter) {
        // The bounds check keeps a style outside the range from indexing past the counter array.
        // The draw itself still goes ahead.
        if (style >= 0 && style < ScreenOverlay::kStyles) {
            Overlay().counters[static_cast<size_t>(style)] = counter;
        }
        return Draw(style);
    }
    OverlayCall Draw(int style) {
        // Both lengths are taken before drawing, so set-up calls and earlier draws stay out of the
        // result.
        const size_t log = Device().Log().size();
        const size_t draws = Device().Draws().size();
        Overlay().Draw(style);
        // Returns copies, which stay valid while later draws extend the device's own lists.
        return {{Device().Log().begin() + static_cast<long>(log), Device().Log().end()},
                {Device().Draws().begin() + static_cast<long>(draws), Device().Draws().end()}};
    }

    ModelGame world;
};

TEST_F(ScreenOverlayWorld, EveryStyleIsItsOwnSceneAndThePictureIsLoadedOnce) {
    for (int style = 0; style < ScreenOverlay::kStyles; ++style) {
        SCOPED_TRACE(style);
        const OverlayCall call = Draw(style);
        ASSERT_FALSE(call.log.empty());
        // The first draw loads the picture before its scene begins.
        const auto begin = std::find(call.log.begin(), call.log.end(), "BeginScene");
        const auto draw = std::find_if(call.log.begin(), call.log.end(), [](const auto& entry) {
            return entry.starts_with("DrawPrimitiveUP");
        });
        EXPECT_LT(begin, draw);
        EXPECT_EQ(std::count(call.log.begin(), call.log.end(), "BeginScene"), 1);
        EXPECT_EQ(std::count(call.log.begin(), call.log.end(), "EndScene"), 1);
        EXPECT_EQ(call.log.back(), "EndScene");
        EXPECT_FALSE(call.draws.empty());
        // The second number is 1 when a texture is bound to stage 0; the broken picture below
        // gives 0.
        EXPECT_TRUE(call.Logged("SetTexture 0 1"));
    }
    ASSERT_NE(Overlay().texture, nullptr);
    EXPECT_EQ(Overlay().loaded, 1);
    // Four draws leave a single reference, so the later styles did not acquire the picture again.
    EXPECT_EQ(Overlay().texture->refCount, 1u);

    // Inside a frame's own scene the overlay opens none of its own.
    GraphicsDevice& graphics = world.Game().graphics;
    graphics.BeginScene();
    // The outer BeginScene happens before this call takes its marks, so it cannot be mistaken for
    // one made by the overlay.
    const OverlayCall nested = Draw(3);
    graphics.EndScene();
    EXPECT_FALSE(nested.Logged("BeginScene"));
    EXPECT_FALSE(nested.Logged("EndScene"));
    EXPECT_EQ(nested.draws.size(), 1u);
}

TEST_F(ScreenOverlayWorld, SamplePictureHasOpaquePiecesWhereTheStylesCutThem) {
    Overlay().Load();
    ASSERT_NE(Overlay().texture, nullptr);
    Texture& texture = *Overlay().texture->texture;
    SurfaceDesc desc;
    ASSERT_EQ(texture.GetLevelDesc(0, desc), DeviceResult::Ok);
    ASSERT_EQ(desc.width, 256u);
    ASSERT_EQ(desc.height, 256u);
    LockedRect locked;
    ASSERT_EQ(texture.LockRect(0, locked, LockFlag::kReadOnly), DeviceResult::Ok);
    const uint32_t bytes = BytesPerPixel(desc.format);
    auto alpha = [&](uint32_t x, uint32_t y) {
        // Rows are stepped by the pitch the lock reports, in signed arithmetic, because it need
        // not equal the width times the texel size.
        const auto* row = static_cast<const uint8_t*>(locked.bits) + ptrdiff_t{locked.pitch} * y;
        // The texel comes back with its alpha in the top byte.
        return ReadTexel(desc.format, row + x * bytes) >> 24;
    };
    struct Spot {
        uint32_t x, y;
        bool opaque;
    };
    // Most spots lie inside rectangles that the tests below expect: 88, 208 and 88, 240 are the
    // two pictures of the blinking piece, 188, 184 and 188, 248 the first and last of the cycling
    // one, and 128, 168 is in the strip. The last two spots lie outside them and must be empty.
    const Spot spots[] = {
        {32, 224, true},  {88, 208, true},  {88, 240, true},  {136, 208, true}, {188, 184, true},
        {188, 248, true}, {128, 168, true}, {136, 240, true}, {128, 64, false}, {240, 200, false},
    };
    for (const Spot& s : spots) {
        SCOPED_TRACE(testing::Message() << s.x << ", " << s.y);
        if (s.opaque) {
            // Strictly above the reference, so the piece survives the alpha test.
            EXPECT_GT(alpha(s.x, s.y), ScreenOverlay::kAlphaReference);
        } else {
            EXPECT_EQ(alpha(s.x, s.y), 0u);
        }
    }
    // Balances the LockRect above.
    texture.UnlockRect(0);
}

TEST_F(ScreenOverlayWorld, BlinkingPiecesAlternateTheFirstAndCycleTheThird) {
    // Seven counts take the third piece through its five pictures and past the wrap: v is 240 at 4
    // and back to 176 at 5.
    for (int32_t c = 0; c < 7; ++c) {
        SCOPED_TRACE(c);
        const OverlayCall call = Draw(1, c);
        ASSERT_EQ(call.draws.size(), 3u);
        const float first = c % 2 == 0 ? 192.0f : 224.0f;
        const float third = 176.0f + 16.0f * static_cast<float>(c % 5);
        ExpectRect(RectOf(call.draws[0]), {472.5f, 39.5f, 48, 32, 64, first, 48, 32});
        ExpectRect(RectOf(call.draws[1]), {575.5f, 39.5f, 48, 32, 112, 192, 48, 32});
        ExpectRect(RectOf(call.draws[2]), {516.5f, 47.5f, 56, 16, 160, third, 56, 16});
        EXPECT_EQ(call.StateAtDraw(RenderState::TextureFactor), 0xFFFFFFFFu);
    }
    // The last draw was given 6 and stepped it once.
    EXPECT_EQ(Overlay().counters[1], 7);
}

TEST_F(ScreenOverlayWorld, PulsingStripFadesInWithTheSineOfItsCounter) {
    struct Case {
        int32_t counter;
        uint32_t factor;
    };
    // |sin(0.025 c)|: 0, then a half near c = 21, all but 1 near c = 63.
    const Case cases[] = {
        {0, 0x00000000u}, {21, 0x80808080u}, {63, 0xFFFFFFFFu}, {126, 0x02020202u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        const OverlayCall call = Draw(2, c.counter);
        ASSERT_EQ(call.draws.size(), 1u);
        // 256 by 14 texels are stretched to twice their size.
        ExpectRect(RectOf(call.draws[0]), {65.5f, 324.5f, 512, 28, 0, 161, 256, 14});
        EXPECT_EQ(call.StateAtDraw(RenderState::TextureFactor), c.factor);
        // With a reference of 39, the alpha test would drop the strip's darkest steps instead of
        // fading them.
        EXPECT_EQ(call.StateAtDraw(RenderState::AlphaTestEnable), 0u);
        // Source colour is added unscaled, so the factor must dim colour and alpha together; that
        // is why its four bytes are equal.
        EXPECT_EQ(call.StateAtDraw(RenderState::SrcBlend), StateValue(BlendFactor::One));
        EXPECT_EQ(call.StateAtDraw(RenderState::DestBlend), StateValue(BlendFactor::InvSrcAlpha));
    }
}

TEST_F(ScreenOverlayWorld, StaticPieceAndSharedStates) {
    const OverlayCall call = Draw(3, 0);
    ASSERT_EQ(call.draws.size(), 1u);
    // Drawn at twice its texel size, 48 by 32 becoming 96 by 64.
    ExpectRect(RectOf(call.draws[0]), {479.5f, 34.5f, 96, 64, 112, 224, 48, 32});
    // Read after the draw, so these are the states the overlay leaves on the device.
    const RecordingDevice& d = Device();
    EXPECT_EQ(d.GetRenderState(RenderState::Lighting), 0u);
    EXPECT_EQ(d.GetRenderState(RenderState::AlphaTestEnable), 1u);
    EXPECT_EQ(d.GetRenderState(RenderState::AlphaRef), 39u);
    EXPECT_EQ(d.GetRenderState(RenderState::AlphaFunc), StateValue(CompareFunc::GreaterEqual));
    EXPECT_EQ(d.GetRenderState(RenderState::AlphaBlendEnable), 1u);
    EXPECT_EQ(d.GetRenderState(RenderState::SrcBlend), StateValue(BlendFactor::SrcAlpha));
    EXPECT_EQ(d.GetRenderState(RenderState::DestBlend), StateValue(BlendFactor::InvSrcAlpha));
    EXPECT_EQ(d.GetRenderState(RenderState::CullMode), StateValue(CullMode::None));
    EXPECT_EQ(d.GetRenderState(RenderState::ZFunc), StateValue(CompareFunc::Always));
    EXPECT_EQ(d.GetRenderState(RenderState::ZEnable), 0u);
    EXPECT_EQ(d.GetRenderState(RenderState::ZWriteEnable), 0u);
    EXPECT_EQ(d.GetRenderState(RenderState::VertexBlend), StateValue(VertexBlend::Disable));
    EXPECT_EQ(d.GetTextureStageState(0, TextureStageState::ColorOp),
              StateValue(TextureOp::Modulate));
    EXPECT_EQ(d.GetTextureStageState(0, TextureStageState::ColorArg1), TextureArg::kTexture);
    // The texture is multiplied by the factor, so a white factor leaves its colours unchanged.
    EXPECT_EQ(d.GetTextureStageState(0, TextureStageState::ColorArg2), TextureArg::kTFactor);
    EXPECT_EQ(d.GetTextureStageState(0, TextureStageState::AlphaOp),
              StateValue(TextureOp::Modulate));
    EXPECT_EQ(d.GetTextureStageState(0, TextureStageState::AlphaArg2), TextureArg::kTFactor);
    EXPECT_EQ(d.GetTextureStageState(0, TextureStageState::AddressU),
              StateValue(TextureAddress::Wrap));
    EXPECT_EQ(d.GetTextureStageState(0, TextureStageState::AddressV),
              StateValue(TextureAddress::Wrap));
}

TEST_F(ScreenOverlayWorld, PiecesSitHalfAPixelIntoTheSecondViewport) {
    struct Case {
        int style;
        Viewport screen;
        float x, y;
    };
    // The viewport's origin is added to the piece's position: 479.5 + 30 = 509.5 and 34.5 + 20 =
    // 54.5. Its width and height do not scale the piece.
    const Case cases[] = {
        {3, {0, 0, 640, 480}, 479.5f, 34.5f},
        {3, {30, 20, 580, 440}, 509.5f, 54.5f},
        {1, {30, 20, 580, 440}, 502.5f, 59.5f},
        {2, {7, 3, 600, 470}, 72.5f, 327.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        TheCamera().secondViewport = c.screen;
        const OverlayCall call = Draw(c.style, 0);
        ASSERT_FALSE(call.draws.empty());
        const PieceRect rect = RectOf(call.draws[0]);
        EXPECT_FLOAT_EQ(rect.x, c.x);
        EXPECT_FLOAT_EQ(rect.y, c.y);
    }
}

TEST_F(ScreenOverlayWorld, SpinningCardTurnsInItsCornerAndGivesTheViewportBack) {
    struct Case {
        int32_t counter;
        uint32_t factor;
    };
    // Grey |cos(0.1 c + pi/2)|: edge-on and black at 0.
    const Case cases[] = {{0, 0x00000000u}, {5, 0x7A7A7A7Au}, {15, 0xFEFEFEFEu}};
    // Differs from the card's own viewport, so the comparison after the draw can tell whether it
    // was restored.
    const Viewport screen{30, 20, 580, 440, 0.0f, 1.0f};
    TheCamera().secondViewport = screen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        const OverlayCall call = Draw(0, c.counter);
        ASSERT_EQ(call.draws.size(), 1u);
        const RecordedDraw& card = call.draws[0];
        EXPECT_EQ(card.type, PrimitiveType::TriangleList);
        EXPECT_EQ(card.primitiveCount, 4u);
        EXPECT_EQ(card.fvf, ScreenOverlay::kCardFormat);
        EXPECT_EQ(card.stride, sizeof(OverlayCardVertex));
        const auto corners = VerticesOf<OverlayCardVertex>(card);
        ASSERT_EQ(corners.size(), 12u);
        for (size_t i = 0; i < corners.size(); ++i) {
            EXPECT_EQ(corners[i].x, ScreenOverlay::kCard[i].x);
            EXPECT_EQ(corners[i].v, ScreenOverlay::kCard[i].v);
        }
        // trunc(480 x 1.111111) and trunc(36 x 1.0714285).
        EXPECT_TRUE(call.Logged("SetViewport 533 38 100 100"));
        EXPECT_EQ(call.StateAtDraw(RenderState::TextureFactor), c.factor);
        // The flat pieces are drawn without culling, but the card has triangles for both sides and
        // needs the far one removed.
        EXPECT_EQ(call.StateAtDraw(RenderState::CullMode), StateValue(CullMode::CounterClockwise));
        const float angle = static_cast<float>(c.counter) * 0.1f + 1.5707964f;
        ExpectNear(card.world, Matrix::RotationY(angle) * Matrix::Scaling(0.3f, 0.3f, 0.3f));

        EXPECT_EQ(Device().GetViewport(), screen);
        // A white factor and SelectArg1 on both operations keep the card's grey from tinting
        // whatever is drawn next.
        EXPECT_EQ(Device().GetRenderState(RenderState::TextureFactor), 0xFFFFFFFFu);
        EXPECT_EQ(Device().GetTextureStageState(0, TextureStageState::ColorOp),
                  StateValue(TextureOp::SelectArg1));
        EXPECT_EQ(Device().GetTextureStageState(0, TextureStageState::AlphaOp),
                  StateValue(TextureOp::SelectArg1));
    }
    // An aspect of 1 suits the square 100 by 100 viewport. Unlike the viewport, this projection is
    // still set after the draw.
    ExpectNear(Device().GetTransform(TransformType::Projection),
               Matrix::PerspectiveFovLH(0.7853982f, 1.0f, 0.1f, 1000.0f));
}

TEST_F(ScreenOverlayWorld, EachStyleStepsOnlyItsOwnCounter) {
    Draw(1);
    Draw(1);
    Draw(1);
    // The strip's first draw still starts dark, whatever style 1 has drawn.
    const OverlayCall strip = Draw(2);
    // Had the strip shared style 1's counter, it would start at 3 and already be faintly visible,
    // as the sine of 0.075 is not zero.
    EXPECT_EQ(strip.StateAtDraw(RenderState::TextureFactor), 0u);
    Draw(0);
    EXPECT_EQ(Overlay().counters, (std::array<int32_t, 4>{1, 3, 1, 0}));

    // A style past the four has no counter and draws nothing, not even a scene.
    for (int style : {-1, 4, 1000}) {
        SCOPED_TRACE(style);
        const OverlayCall call = Draw(style);
        EXPECT_TRUE(call.log.empty());
    }
    EXPECT_EQ(Overlay().counters, (std::array<int32_t, 4>{1, 3, 1, 0}));
}

// Supplies a picture that exists in the archive but breaks off after four bytes, so the load fails
// on its contents and not for lack of a file.
class ScreenOverlayBrokenPicture : public ScreenOverlayWorld {
protected:
    ScreenOverlayBrokenPicture()
        : ScreenOverlayWorld({{"TEXFILES\\loading\\during install.bmp", {'B', 'M', 4, 0}}}) {}
};

TEST_F(ScreenOverlayBrokenPicture, IsReportedOnceAndThePiecesDrawUntextured) {
    // Must exist before the first draw, which is when the load is attempted.
    DebugCapture debug;
    const OverlayCall first = Draw(3);
    const OverlayCall second = Draw(1);
    EXPECT_EQ(Overlay().texture, nullptr);
    // The flag records the attempt, not its success, so the second draw does not try again.
    EXPECT_EQ(Overlay().loaded, 1);
    EXPECT_TRUE(debug.Mentions("Load Failed  loading\\during install"));
    int reports = 0;
    // The comparison yields 0 or 1, so the sum is the number of lines that carry the load report.
    for (const std::string& line : debug.lines)
        reports += line.find("ScreenOverlay::Load") != std::string::npos;
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(first.draws.size(), 1u);
    EXPECT_EQ(second.draws.size(), 3u);
    EXPECT_TRUE(second.Logged("SetTexture 0 0"));
}

}  // namespace
}  // namespace bex::test
