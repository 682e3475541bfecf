/*
 * Plays belt cards frame by frame and checks which pieces appear, where they stand, how they fade
 * and what the draw does to the device. Play loads and starts a card and records the pieces and
 * matrices of every frame, so that a test can look up any tick by index. Most tests compare such a
 * recording with a table of ticks, for the single card (type 0), the team card (type 6) or both.
 * In piece names, q stands before a textured quad's number and c before a caption's.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "arena/overlays/BeltWorld.h"
#include "common/MathConstants.h"

namespace bex::test {
namespace {

// What one frame of a started card drew, and its matrices after it.
struct BeltFrame {
    std::vector<BeltPiece> pieces;
    std::array<Matrix, 9> matrices;

    // nth counts from 0 among pieces of the same name, so 1 finds the second q3. The pointer
    // refers into this frame's pieces and is valid as long as they are; a missing piece gives
    // null.
    const BeltPiece* Find(const std::string& name, int nth = 0) const {
        for (const BeltPiece& piece : pieces) {
            if (piece.Name() == name && nth-- == 0) return &piece;
        }
        return nullptr;
    }
};

// Loads the card, starts it and draws `frames` frames: frame t is the card's tick t.
std::vector<BeltFrame> Play(BeltWorld& world, int type, const char* name1, const char* name2,
                            const char* name3, int frames) {
    // Loading and starting again brings the tick back to 0, so one world can play several cards in
    // a row.
    BeltPresentation& belt = world.Belt();
    EXPECT_TRUE(belt.Load(type, name1, name2, name3));
    belt.Start();
    std::vector<BeltFrame> played;
    for (int t = 0; t < frames; ++t) {
        // Every draw advances the tick by one. If the two drifted apart, the tables would look up
        // the wrong frames.
        EXPECT_EQ(belt.tick, t);
        BeltFrame frame;
        frame.pieces = world.DrawFrame();
        // Taken as a copy, because the next draw moves the card's matrices on.
        frame.matrices = belt.matrices;
        played.push_back(std::move(frame));
    }
    return played;
}

class BeltCard : public ::testing::Test {
protected:
    BeltWorld world_;
};

// A loaded card stays idle until Start: drawing it shows nothing and does not use up a tick.
TEST_F(BeltCard, NothingIsDrawnBeforeStart) {
    ASSERT_TRUE(world_.Belt().Load(0, "A", nullptr, nullptr));
    EXPECT_TRUE(world_.DrawFrame().empty());
    EXPECT_EQ(world_.Belt().tick, 0);
}

// The names are compared in draw order, which is not the order of appearance: q5 arrives at tick
// 66 but is drawn before q4, which is there from tick 0.
TEST_F(BeltCard, ASingleCardDrawsItsPiecesFromTheirTicksInOrder) {
    const std::vector<BeltFrame> frames = Play(world_, 0, "CHAMP", nullptr, nullptr, 260);
    struct Case {
        int tick;
        const char* pieces;
    };
    // Many rows come in pairs around a change. The second q1 is last drawn at tick 200 and gone at
    // 201, and the flash q2 lasts from 190 to 242.
    const Case cases[] = {
        {0, "q4"},
        {17, "q4"},
        {18, "q0 q4"},
        {28, "q0 q3 q4"},
        {46, "q0 q3 q3 q4"},
        {66, "q0 q3 q3 q5 q4"},
        {86, "q0 q3 q3 c2 q5 q4"},
        {167, "q0 q3 q3 c2 q5 q4"},
        {168, "q0 q3 q3 c2 q5 q4 q1 q1"},
        {189, "q0 q3 q3 c2 q5 q4 q1 q1"},
        {190, "q0 q3 q3 c2 q5 q4 q1 q1 q2"},
        {200, "q0 q3 q3 c2 q5 q4 q1 q1 q2"},
        {201, "q0 q3 q3 c2 q5 q4 q1 q2"},
        {242, "q0 q3 q3 c2 q5 q4 q1 q2"},
        {243, "q0 q3 q3 c2 q5 q4 q1"},
        {259, "q0 q3 q3 c2 q5 q4 q1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BeltWorld::Names(frames[static_cast<size_t>(c.tick)].pieces), c.pieces)
            << "tick " << c.tick;
    }
}

// Names fill the plates so that the last one given is always in the lowest, c2: three names use c0
// to c2, two use c1 and c2, and a single name uses c2 alone.
TEST_F(BeltCard, TheTeamCardShowsOnePlateAndCaptionANameFromTheBottomUp) {
    struct Case {
        const char* names[3];
        int tick;
        const char* pieces;
    };
    const Case cases[] = {
        {{"A", "B", "C"}, 28, "q3 q4"},
        {{"A", "B", "C"}, 68, "q3 q3 q3 q4"},
        {{"A", "B", "C"}, 152, "q3 c0 q3 c1 q3 c2 q4"},
        {{"A", "B", nullptr}, 113, "q3 q3 q4"},
        {{"A", "B", nullptr}, 152, "q3 c1 q3 c2 q4"},
        {{"A", nullptr, nullptr}, 67, "q4"},
        {{"A", nullptr, nullptr}, 152, "q3 c2 q4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tick);
        // One frame more than the tick is played, because ticks start at 0; the last frame is then
        // the wanted one.
        const std::vector<BeltFrame> frames =
            Play(world_, 6, c.names[0], c.names[1], c.names[2], c.tick + 1);
        const BeltFrame& frame = frames.back();
        EXPECT_EQ(BeltWorld::Names(frame.pieces), c.pieces);
        // This case runs after cards with more names on the same world, so the identity matrices
        // also show that loading resets plates moved by an earlier card.
        if (c.tick == 152 && !c.names[1]) {
            // Only the lowest plate moved: the other two stayed where Load put them.
            EXPECT_FLOAT_EQ(frame.matrices[7](3, 0), -98.0f);
            EXPECT_FLOAT_EQ(frame.matrices[7](3, 1), -187.0f);
            EXPECT_TRUE(frame.matrices[5].IsIdentity());
            EXPECT_TRUE(frame.matrices[6].IsIdentity());
        }
    }
}

// The slides are linear and then hold. Matrix 0 goes from x 467 at tick 18 to 177 at tick 46;
// halfway, at tick 32, it has covered 145 of the 290 units and stands at 322.
TEST_F(BeltCard, PiecesSlideToTheirPlacesAndStayThere) {
    const std::vector<BeltFrame> single = Play(world_, 0, "A", nullptr, nullptr, 120);
    const std::vector<BeltFrame> team = Play(world_, 6, "A", "B", "C", 120);
    struct Case {
        const std::vector<BeltFrame>* card;
        int matrix;
        int tick;
        float x, y;
    };
    const Case cases[] = {
        {&single, 0, 18, 467, -96},   {&single, 0, 32, 322, -96},   {&single, 0, 46, 177, -96},
        {&single, 0, 119, 177, -96},  {&single, 5, 28, -561, -136}, {&single, 5, 46, -57, -136},
        {&single, 6, 46, -561, -191}, {&single, 6, 68, -89, -191},  {&single, 6, 119, -89, -191},
        {&single, 4, 66, 45, -122},   {&single, 4, 119, 45, -122},  {&team, 5, 46, -34, -103},
        {&team, 6, 68, -66, -145},    {&team, 7, 68, -561, -187},   {&team, 7, 90, -98, -187},
        {&team, 7, 119, -98, -187},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.card == &single ? "single" : "team") << " m"
                                        << c.matrix << " tick " << c.tick);
        // The translation is in row 3 of the matrix, with x, y and z in columns 0 to 2.
        const Matrix& m = (*c.card)[static_cast<size_t>(c.tick)].matrices[size_t(c.matrix)];
        EXPECT_FLOAT_EQ(m(3, 0), c.x);
        EXPECT_FLOAT_EQ(m(3, 1), c.y);
        EXPECT_FLOAT_EQ(m(3, 2), 0.0f);
    }
}

// Alpha is a linear share of 255 with the fraction cut off, so the middle of a fade gives 127, not
// 128. The flash q2 rises over the 26 ticks from 190 to 216 and falls over the next 26: at tick
// 217 it has 25/26 of 255, which is 245.
TEST_F(BeltCard, PiecesFadeInWhiteAndTheFlashPulsesYellow) {
    const std::vector<BeltFrame> single = Play(world_, 0, "A", nullptr, nullptr, 250);
    const std::vector<BeltFrame> team = Play(world_, 6, "A", "B", "C", 160);
    struct Case {
        const std::vector<BeltFrame>* card;
        const char* piece;
        int tick;
        uint32_t alpha;
    };
    const Case cases[] = {
        {&single, "q0", 18, 0},    {&single, "q0", 23, 127},  {&single, "q0", 28, 255},
        {&single, "q0", 100, 255}, {&single, "c2", 86, 0},    {&single, "c2", 96, 127},
        {&single, "c2", 106, 255}, {&single, "c2", 140, 255}, {&single, "q5", 66, 0},
        {&single, "q5", 76, 127},  {&single, "q5", 86, 255},  {&single, "q1", 168, 0},
        {&single, "q1", 184, 127}, {&single, "q1", 200, 255}, {&single, "q1", 230, 255},
        {&single, "q2", 190, 0},   {&single, "q2", 203, 127}, {&single, "q2", 216, 255},
        {&single, "q2", 217, 245}, {&single, "q2", 229, 127}, {&single, "q2", 242, 0},
        {&team, "c0", 96, 127},    {&team, "c1", 114, 0},     {&team, "c1", 124, 127},
        {&team, "c2", 142, 127},   {&team, "c2", 152, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.piece << " tick " << c.tick);
        const BeltPiece* piece = (*c.card)[static_cast<size_t>(c.tick)].Find(c.piece);
        // Fatal, since the checks below read through the pointer.
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->alpha, c.alpha);
        // Every vertex of the piece took the colour: white, or yellow for the flash.
        const size_t stride = piece->quad >= 0 ? sizeof(PlateVertex) : sizeof(PromptVertex);
        // The two vertex types keep their colour at different offsets: byte 12 for a quad, byte 16
        // for a caption, whose quad number is negative.
        const size_t colourAt = piece->quad >= 0 ? 12 : 16;
        const uint32_t rgb = std::string(c.piece) == "q2" ? 0xFFFF00u : 0xFFFFFFu;
        // The bound admits whole vertices only, so a partial one at the end is never read.
        for (size_t at = 0; at + stride <= piece->vertices.size(); at += stride) {
            uint32_t colour;
            std::memcpy(&colour, piece->vertices.data() + at + colourAt, 4);
            // The shift binds tighter than the or: alpha 127 on the yellow flash gives 0x7FFFFF00.
            EXPECT_EQ(colour, c.alpha << 24 | rgb);
        }
    }
}

// Matrix 8 belongs to the corner emblem and matrices 1 and 2 to the two pieces of the large one,
// which swing in from tick 168 to 200.
TEST_F(BeltCard, TheCornerEmblemTurnsFourDegreesAFrameAndTheLargeEmblemSwingsIn) {
    const std::vector<BeltFrame> frames = Play(world_, 0, "A", nullptr, nullptr, 230);
    const auto expectNear = [](const Matrix& actual, const Matrix& expected) {
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c)
                EXPECT_NEAR(actual(r, c), expected(r, c), 1e-4) << "(" << r << ", " << c << ")";
        }
    };
    // The emblem turns on the spot around its vertical axis; its position never changes.
    const auto corner = [](float degrees) {
        Matrix m = Matrix::RotationY(degrees * kRadiansPerDegree);
        m.SetTranslation({230, -151, 0});
        return m;
    };
    // The angle is four times the tick, wrapped at 360: tick 89 gives 356, tick 90 starts again at
    // 0, and tick 100 gives 400 - 360 = 40.
    for (const auto& [tick, degrees] :
         {std::pair{0, 0.0f}, {1, 4.0f}, {89, 356.0f}, {90, 0.0f}, {100, 40.0f}}) {
        SCOPED_TRACE(tick);
        expectNear(frames[size_t(tick)].matrices[8], corner(degrees));
    }

    // The scale overwrites two cells of the rotation instead of being multiplied in, so the cosine
    // at (0, 0) is lost while the other rotation cells remain. A normal product of scale and
    // rotation would not match.
    const auto swing = [](float degrees, float s, float y, float z) {
        Matrix m = Matrix::RotationY(degrees * kRadiansPerDegree);
        m(0, 0) = s;
        m(1, 1) = s;
        m.SetTranslation({0, y, z});
        return m;
    };
    // Halfway (tick 184): l = m = 0.5.
    SCOPED_TRACE("emblem");
    // Sixteen of the 32 ticks have passed, so each value is midway between its ends: the angle
    // between -405 and 0, the scale between 1.5 and 1.2, y between 0 and 166, z between -500 and
    // 0.
    expectNear(frames[184].matrices[1], swing(-202.5f, 1.35f, 83, -250));
    expectNear(frames[184].matrices[2], swing(142.5f, 1.35f, 83, -250));
    expectNear(frames[168].matrices[1], swing(-405, 1.5f, 0, -500));
    const Matrix settled = swing(0, 1.2f, 166, 0);
    expectNear(frames[200].matrices[1], settled);
    expectNear(frames[229].matrices[1], settled);
    expectNear(frames[200].matrices[2], swing(-45, 1.2f, 166, 0));
    // The flash does not swing. At its first tick, 190, it already has the size and place the
    // emblem reaches at tick 200.
    Matrix flash = Matrix::Identity();
    flash(0, 0) = flash(1, 1) = 1.2f;
    flash.SetTranslation({0, 166, 0});
    expectNear(frames[190].matrices[3], flash);
}

TEST_F(BeltCard, ADrawSetsItsOwnCameraAndStatesAndRestoresTheGameCamera) {
    GameContext& game = world_.Game();
    RecordingDevice& device = world_.Device();
    BeltPresentation& belt = world_.Belt();
    ASSERT_TRUE(belt.Load(0, "A", nullptr, nullptr));
    belt.Start();
    game.camera.secondViewport = {10, 20, 300, 200, 0, 1};
    // These three start out opposite to what the draw needs, so the checks afterwards can tell a
    // state the draw set from one that was like that before.
    device.SetRenderState(RenderState::FogEnable, 1);
    device.SetRenderState(RenderState::Lighting, 1);
    device.SetRenderState(RenderState::AlphaBlendEnable, 0);
    world_.DrawFrame();
    EXPECT_EQ(device.GetViewport(), game.camera.secondViewport);
    // Lighting, culling and blending keep the card's values after the draw; of the states checked
    // here, fog alone is put back, along with the game's view and projection.
    EXPECT_EQ(device.GetRenderState(RenderState::Lighting), 0u);
    EXPECT_EQ(device.GetRenderState(RenderState::CullMode), uint32_t(CullMode::None));
    EXPECT_EQ(device.GetRenderState(RenderState::AlphaBlendEnable), 1u);
    EXPECT_EQ(device.GetRenderState(RenderState::SrcBlend), uint32_t(BlendFactor::SrcAlpha));
    EXPECT_EQ(device.GetRenderState(RenderState::DestBlend), uint32_t(BlendFactor::InvSrcAlpha));
    EXPECT_EQ(device.GetTextureStageState(0, TextureStageState::ColorOp),
              uint32_t(TextureOp::Modulate));
    EXPECT_EQ(device.GetTextureStageState(0, TextureStageState::AlphaOp),
              uint32_t(TextureOp::Modulate));
    EXPECT_EQ(device.GetRenderState(RenderState::FogEnable), 1u) << "the fog comes back";
    EXPECT_EQ(device.GetTransform(TransformType::View), game.graphics.view);
    EXPECT_EQ(device.GetTransform(TransformType::Projection), game.graphics.projection);
    EXPECT_EQ(belt.view, Matrix::LookAtLH({0, 0, -576}, {0, 0, 0}, {0, 1, 0}));
    // Width and height apply at the near plane, 1 unit from the eye. At the card's plane, 576
    // units away, the view is therefore 576 by 448 units, so a plate starting at x -561 has its
    // origin well beyond the left edge at -288.
    EXPECT_EQ(belt.projection, Matrix::PerspectiveLH(1.0f, 0.7777778f, 1.0f, 1000.0f));
}

}  // namespace
}  // namespace bex::test
