/*
 * Checks the quads the roster panel sends to the recording device at rest and during a flip.
 * DrawFrame runs one panel frame and turns the draws it added into QuadDraw records, which the
 * tests compare with the panel's pictures. The flip clock fFlip carries the state between frames:
 * 1 to 6 for a forward flip, 7 to 12 for a backward one, 0 at rest. A frame draws at the clock it
 * finds and then advances it, so expected values belong to the clock before the call.
 */
#include <cstring>
#include <string>

#include "RosterPicturePanelFixture.h"
#include "engine/device/QuadBatcher.h"

namespace bex::test {
namespace {

// A draw of the panel's quad: its y scale, its place and the picture bound.
struct QuadDraw {
    float scaleY = 0, x = 0, y = 0, z = 0;
    const BaseTexture* texture = nullptr;
    uint32_t colour = 0;
};

class RosterPicturePanelFlipTest : public RosterPicturePanelTest {
protected:
    static constexpr float kX = 2.0f, kY = -3.0f, kZ = 40.0f;

    // One frame without turns, its quad draws in order.
    std::vector<QuadDraw> DrawFrame(int8_t direction = MenuInput::kNone, float alpha = 1.0f) {
        const size_t first = Device().Draws().size();
        Hold(direction);
        panel.Frame(kX, kY, kZ, 0, 0, 0, alpha, kPad);
        Hold(MenuInput::kNone);
        std::vector<QuadDraw> quads;
        for (size_t i = first; i < Device().Draws().size(); ++i) {
            const RecordedDraw& draw = Device().Draws()[i];
            QuadVertex corner;
            // The draw holds its vertices as raw bytes. The first corner's colour stands for the
            // whole quad.
            std::memcpy(&corner, draw.vertices.data(), sizeof corner);
            quads.push_back({draw.world.m[1][1], draw.world.m[3][0], draw.world.m[3][1],
                             draw.world.m[3][2], draw.texture, corner.diffuse});
        }
        return quads;
    }
    static const BaseTexture* Texture(const TextureEntry* picture) {
        return picture ? picture->texture.get() : nullptr;
    }
};

TEST_F(RosterPicturePanelFlipTest, AtRestOnlyTheCurrentPictureIsDrawnWhole) {
    const std::vector<QuadDraw> quads = DrawFrame(MenuInput::kNone, 0.5f);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(quads[0].scaleY, 1.0f);
    EXPECT_FLOAT_EQ(quads[0].x, kX);
    EXPECT_FLOAT_EQ(quads[0].y, kY);
    EXPECT_FLOAT_EQ(quads[0].z, kZ);
    EXPECT_EQ(quads[0].texture, Texture(panel.pCurrent));
    // Alpha 0.5 gives 0x7F, as 127.5 is cut to 127.
    EXPECT_EQ(quads[0].colour, 0x7FC8C8C8u);

    const RecordedDraw& draw = Device().Draws().back();
    EXPECT_EQ(draw.type, PrimitiveType::TriangleStrip);
    EXPECT_EQ(draw.primitiveCount, 2u);
    ASSERT_EQ(draw.vertices.size(), RosterPicturePanel::kQuadBytes);
    QuadVertex corners[4];
    std::memcpy(corners, draw.vertices.data(), sizeof corners);
    // The strip starts at the top left corner and ends at the bottom right, centred on the origin,
    // so width 8 and height 10 give 4 and 5.
    EXPECT_EQ(corners[0].x, -kWidth / 2);
    EXPECT_EQ(corners[0].y, kHeight / 2);
    EXPECT_EQ(corners[3].x, kWidth / 2);
    EXPECT_EQ(corners[3].y, -kHeight / 2);
    EXPECT_EQ(corners[3].u, 1.0f);
    EXPECT_EQ(corners[3].v, 1.0f);
    const DeviceState& state = Device().State();
    EXPECT_EQ(state[RenderState::Lighting], 0u);
    EXPECT_EQ(state[RenderState::AlphaBlendEnable], 1u);
    EXPECT_EQ(state[RenderState::CullMode], static_cast<uint32_t>(CullMode::None));
}

TEST_F(RosterPicturePanelFlipTest, FlipsGrowTheNewPictureFromOneEdgeAndShrinkTheOld) {
    struct Case {
        int8_t direction;
        float first, last;
    };
    for (const Case& c : {Case{MenuInput::kDown, 1, 6}, Case{MenuInput::kUp, 7, 12}}) {
        const bool forward = c.direction == MenuInput::kDown;
        const std::string what = forward ? "forward" : "backward";
        // The picture turned away from stays in the window as a neighbour, so its texture can
        // still be read once the flip has begun.
        TextureEntry* before = panel.pCurrent;
        std::vector<QuadDraw> quads = DrawFrame(c.direction);
        const BaseTexture* incoming = Texture(panel.pCurrent);
        const BaseTexture* outgoing = Texture(before);
        for (float t = c.first; t <= c.last; t += 1.0f) {
            const std::string at = what + " at " + std::to_string(t);
            ASSERT_EQ(quads.size(), 2u) << at;
            const QuadDraw& old = quads[0];
            const QuadDraw& now = quads[1];
            EXPECT_EQ(old.texture, outgoing) << at;
            EXPECT_EQ(now.texture, incoming) << at;
            const float u = forward ? t : t - 6;  // 1..6 into the flip
            EXPECT_FLOAT_EQ(now.scaleY, u / 6) << at;
            EXPECT_FLOAT_EQ(old.scaleY, (6 - u) / 6) << at;
            // The new picture keeps the far edge, the old one the near edge.
            const float edge = forward ? 1.0f : -1.0f;
            // Forward at clock 1 the new picture has scale 1/6 and centre 1.167, so its top is at
            // 2; the old one has scale 5/6 and centre -3.833, so its bottom is at -8. They meet at
            // 0.333.
            EXPECT_FLOAT_EQ(now.y + edge * now.scaleY * kHeight / 2, kY + edge * kHeight / 2) << at;
            EXPECT_FLOAT_EQ(old.y - edge * old.scaleY * kHeight / 2, kY - edge * kHeight / 2) << at;
            quads = DrawFrame();
        }
        // The frame at the last clock drew the old picture at scale 0 and ended the flip, so the
        // frame after it has one quad.
        EXPECT_EQ(panel.fFlip, 0.0f) << what;
        ASSERT_EQ(quads.size(), 1u) << what;
        EXPECT_FLOAT_EQ(quads[0].scaleY, 1.0f) << what;
    }
}

TEST_F(RosterPicturePanelFlipTest, AFlipAtALargerFrameDeltaEndsAtItsLastStep) {
    Shell().frame.delta = 2.5f;
    DrawFrame(MenuInput::kUp);
    // The backward clock starts at 7: 7 + 2.5 is 9.5, then 12, and the frame that draws at 12 sets
    // it to 0.
    EXPECT_EQ(panel.fFlip, 9.5f);
    DrawFrame();
    EXPECT_EQ(panel.fFlip, 12.0f);
    DrawFrame();
    EXPECT_EQ(panel.fFlip, 0.0f);
}

}  // namespace
}  // namespace bex::test
