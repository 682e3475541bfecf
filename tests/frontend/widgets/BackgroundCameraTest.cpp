/*
 * Boots a sample game, steps the background camera's moves tick by tick and checks the pose, the
 * matrices and the recorded draws at chosen clock values. A move call advances moveClock by the
 * frame delta, which the tests set to 1, and derives yaw, pivot depth and the screen's placement
 * from the clock. Draw then builds the face, back and logo matrices from that pose, so they are
 * valid to compare after a Draw. The loading tests cover material factors, repeated Init, release
 * of device objects and heap, and a missing wall model.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "frontend/widgets/BackgroundCamera.h"
#include "support/BootedGame.h"
#include "support/DebugCapture.h"

namespace bex {
namespace {

constexpr float kPi = 3.14159265f;

class BackgroundCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One move call is then one tick, so clocks land on whole numbers and the pose at a given
        // tick can be worked out by hand.
        booted.Game().frame.delta = 1.0f;
        // A fatal failure here makes the test framework skip the test body, so the tests may use
        // both models without checking them.
        ASSERT_TRUE(camera.Init()) << "the sample's wall and logo";
    }
    void TearDown() override { camera.Release(); }

    // Runs a move until its clock reaches the tick.
    template <class Move>
    void RunTo(float tick, Move move) {
        // Without the restart, a clock left at 61 by an earlier run would end a later run to 20
        // before its first step. The loop relies on the move to advance the clock; with a delta of
        // zero it would not end.
        camera.RestartMove();
        while (camera.moveClock < tick)
            move();
    }
    void SwingTo(float tick, uint8_t direction = 0) {
        RunTo(tick, [&] { camera.MoveSwing(60, direction, 0, 0, 5); });
    }

    // How many model draws went out with each of the camera's three matrices.
    struct Drawn {
        int face = 0, back = 0, logo = 0, other = 0;
    };
    Drawn DrawAndCount() {
        // The device keeps adding to its list of draws, so counting starts at the length it had
        // before this Draw.
        const size_t mark = Device().Draws().size();
        camera.Draw(0, 0, 5);
        Drawn drawn;
        for (size_t i = mark; i < Device().Draws().size(); ++i) {
            const Matrix& world = Device().Draws()[i].world;
            // Exact comparison works because the matrices are read after Draw has set them. Should
            // two be equal, the draw counts for the first one tested.
            if (world == camera.faceMatrix) {
                ++drawn.face;
            } else if (world == camera.backMatrix) {
                ++drawn.back;
            } else if (world == camera.logoMatrix) {
                ++drawn.logo;
            } else {
                ++drawn.other;
            }
        }
        return drawn;
    }

    RecordingDevice& Device() { return booted.Device(); }

    test::BootedGame booted;
    BackgroundCamera camera;
};

TEST_F(BackgroundCameraTest, ForegroundIsHiddenOnlyWhileTheMovePassesItsMiddle) {
    // The hidden span includes its start and excludes its end: 30 and 34.9 are hidden, 35 is shown
    // again. Setting the clock is enough, no move has to run.
    const struct {
        float clock;
        bool shown;
    } cases[] = {{0, true}, {29.9f, true}, {30, false}, {34.9f, false}, {35, true}, {60, true}};
    for (const auto& c : cases) {
        camera.moveClock = c.clock;
        EXPECT_EQ(camera.IsForegroundShown(), c.shown) << "clock " << c.clock;
    }
}

TEST_F(BackgroundCameraTest, InitAndResetGiveTheStartValuesAndKeepTheModels) {
    EXPECT_NE(camera.wallModel, nullptr);
    EXPECT_NE(camera.logoModel, nullptr);
    EXPECT_EQ(booted.Game().models.materialLoadFactor, 1.0f) << "later models load as before";
    // Moves the pose away from its start values, so the checks below show that Reset restores
    // them.
    SwingTo(20);
    ModelData* wall = camera.wallModel;
    camera.Reset();
    EXPECT_EQ(camera.wallModel, wall);
    EXPECT_EQ(camera.moveClock, 0.0f);
    EXPECT_EQ(camera.yaw, 0.0f);
    EXPECT_EQ(camera.pivotDepth, 6.0f);
    EXPECT_EQ(camera.moving, 1);
    // The start value is half the -54 that a running move gives while the screen is on the face.
    EXPECT_EQ(camera.screenOffset.z, -27.0f);
    EXPECT_EQ(camera.screenPosition.z, 0.0f);
    EXPECT_EQ(camera.wallSize.x, 78.4f);
    EXPECT_EQ(camera.wallSize.y, 52.2f);
    EXPECT_EQ(camera.material.diffuse.r, 0.7f);
    EXPECT_EQ(camera.material.power, 50.0f);
}

TEST_F(BackgroundCameraTest, TheWallAndTheLogoLoadAtTheirOwnMaterialFactors) {
    ASSERT_FALSE(camera.wallModel->materials.empty());
    ASSERT_FALSE(camera.logoModel->materials.empty());
    // The factor multiplies the colour stored in the model: 0.18 * 1.02 = 0.1836 for the wall and
    // 0.9 * 1.06 = 0.954 for the logo.
    EXPECT_NEAR(camera.wallModel->materials[0].material->diffuse.r, 0.18f * 1.02f, 1e-6f);
    EXPECT_NEAR(camera.logoModel->materials[0].material->diffuse.r, 0.9f * 1.06f, 1e-6f);
}

// The loader's progress reports show the factor and the material flag each model loads with.
TEST_F(BackgroundCameraTest, OnlyTheWallLoadsWithTheMaterialFlag) {
    struct Seen {
        uint8_t flag;
        float factor;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
    ModelManager& models = booted.Game().models;
    models.SetProgressCallback(
        [](void* user) {
            auto& log = *static_cast<std::vector<Seen>*>(user);
            const ModelManager& m = Engine().models;
            const Seen now{m.materialFlag, m.materialLoadFactor};
            // Equal neighbours collapse into one entry, so the result shows the order of settings
            // and doesn't depend on how many reports a model makes.
            if (log.empty() || !(log.back() == now)) log.push_back(now);
        },
        &seen);
    ASSERT_TRUE(camera.Init());
    // The callback points at the local vector, so it has to be removed before the test returns.
    models.SetProgressCallback(nullptr, nullptr);
    const std::vector<Seen> expected = {{1, 1.02f}, {0, 1.06f}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(models.materialFlag, 0);
    EXPECT_EQ(models.materialLoadFactor, 1.0f) << "later models load with the caller's factor";
}

TEST_F(BackgroundCameraTest, SwingStandsEdgeOnAtHalfTimeAndTheScreenPassesToTheBack) {
    // One tick before the middle, the screen still hangs on the face and turns with it.
    SwingTo(29);
    EXPECT_EQ(camera.screenOffset.z, -54.0f);
    EXPECT_FLOAT_EQ(camera.screenRotation.y, camera.yaw);

    camera.MoveSwing(60, 0, 0, 0, 5);
    ASSERT_EQ(camera.moveClock, 30.0f);
    EXPECT_NEAR(camera.yaw, -90.0f, 1e-4f);
    // The angle grows by a quarter turn over the 60 ticks, so it is 45 degrees at tick 30: (1 -
    // 0.7071) * 54 - 48 is about -32.18. At tick 0 the same formula gives 6, the depth at rest.
    const float h = (1.0f - std::sin(kPi / 4.0f)) * 54.0f - 48.0f;
    EXPECT_NEAR(camera.pivotDepth, h, 1e-4f);
    EXPECT_EQ(camera.screenOffset.z, 0.0f);
    // On the back the screen is turned a further 180 degrees: -90 - 180 = -270.
    EXPECT_NEAR(camera.screenRotation.y, -270.0f, 1e-4f);
    EXPECT_NEAR(camera.screenPosition.z, h + 27.0f + 5.0f, 1e-4f);
    EXPECT_EQ(camera.moving, 1);
}

TEST_F(BackgroundCameraTest, DirectionOneTurnsTheOtherWayUpToAHalfTurn) {
    SwingTo(30, 1);
    EXPECT_NEAR(camera.yaw, 90.0f, 1e-4f);
    float highest = 0.0f;
    // Stops at 59 because a move that reaches its duration puts yaw back to 0, which would hide
    // how far the turn got.
    while (camera.moveClock < 59.0f) {
        camera.MoveSwing(60, 1, 0, 0, 5);
        highest = std::max(highest, camera.yaw);
    }
    EXPECT_GT(highest, 179.0f);
    EXPECT_LE(highest, 180.0f);
}

TEST_F(BackgroundCameraTest, MovesFollowTheirDepthCurveAndRestAtTheirEndValues) {
    using MoveFn = void (BackgroundCamera::*)(int, uint8_t, float, float, float);
    // Pointers to member functions let one loop drive all three moves, which share their yaw curve
    // and differ in depth and in the final moving flag.
    const struct {
        const char* name;
        MoveFn move;
        float quarterDepth;  // at c = 15 of 60
        float endDepth;
        uint8_t endMoving;
    } cases[] = {
        {"swing", &BackgroundCamera::MoveSwing, (1.0f - std::sin(kPi / 8.0f)) * 54.0f - 48.0f, 6.0f,
         1},
        {"low swing", &BackgroundCamera::MoveSwingLow,
         (1.0f - std::sin(kPi / 8.0f)) * 34.0f - 48.0f, 6.0f, 1},
        {"fly-past", &BackgroundCamera::MoveFlyPast, 6.0f - 20.0f, -74.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        camera.Reset();
        RunTo(15, [&] { (camera.*c.move)(60, 0, 0, 0, 5); });
        EXPECT_NEAR(camera.pivotDepth, c.quarterDepth, 1e-4f);
        // Tick 15 is 45 degrees into the cosine: (0.7071 - 1) * 90 is about -26.4.
        EXPECT_NEAR(camera.yaw, (std::cos(kPi / 4.0f) - 1.0f) * 90.0f, 1e-4f);
        // Exactly at the duration and one tick beyond it, where the end values must hold without
        // drifting on.
        for (float tick : {60.0f, 61.0f}) {
            RunTo(tick, [&] { (camera.*c.move)(60, 0, 0, 0, 5); });
            EXPECT_EQ(camera.pivotDepth, c.endDepth) << "tick " << tick;
            EXPECT_EQ(camera.yaw, 0.0f);
            EXPECT_EQ(camera.moving, c.endMoving);
            EXPECT_EQ(camera.screenOffset.z, -54.0f) << "back on the face";
            EXPECT_EQ(camera.screenRotation.y, 0.0f);
            EXPECT_EQ(camera.screenPosition.z, c.endDepth + 27.0f + 5.0f);
        }
    }
}

TEST_F(BackgroundCameraTest, ADurationOfZeroGivesTheEndPoseAtOnce) {
    // With no duration there is no fraction of the move to compute, so a single call must give the
    // end pose. The x and y arguments reach the screen position unchanged.
    camera.MoveSwing(0, 0, 1, 2, 3);
    EXPECT_EQ(camera.yaw, 0.0f);
    EXPECT_EQ(camera.pivotDepth, 6.0f);
    EXPECT_EQ(camera.screenPosition.x, 1.0f);
    EXPECT_EQ(camera.screenPosition.y, 2.0f);
}

TEST_F(BackgroundCameraTest, DrawShowsBackAndLogoOnlyWhileTheWallIsTurned) {
    const struct {
        const char* name;
        float clock;  // 0: at rest
        bool back, logo;
    } cases[] = {
        {"at rest", 0, false, false},
        {"yaw -45", 20, true, true},
        {"yaw past -90", 45, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        camera.Reset();
        if (c.clock > 0) SwingTo(c.clock);
        const Drawn drawn = DrawAndCount();
        EXPECT_GT(drawn.face, 0);
        // Compared as yes or no, since the number of draws per model depends on the model.
        EXPECT_EQ(drawn.back > 0, c.back);
        EXPECT_EQ(drawn.logo > 0, c.logo);
        EXPECT_EQ(drawn.other, 0);
        EXPECT_EQ(Device().GetRenderState(RenderState::Lighting), 0u);
        EXPECT_EQ(Device().GetRenderState(RenderState::ZEnable), 0u);
        EXPECT_TRUE(Device().GetLightEnable(0));
    }
}

TEST_F(BackgroundCameraTest, TheFaceStandsWhereTheScreenIs) {
    SwingTo(61);
    camera.Draw(0, 0, 5);
    // Scale 0.42, then 54 in front of the pivot, which stands at 5 + 6 + 27.
    EXPECT_FLOAT_EQ(camera.faceMatrix.m[0][0], 0.42f);
    EXPECT_FLOAT_EQ(camera.faceMatrix.m[3][2], -54.0f + 38.0f);
    // Offset plus position gives the depth of the face, so what is placed by the screen values
    // lies on the wall.
    EXPECT_FLOAT_EQ(camera.screenOffset.z + camera.screenPosition.z, -16.0f);

    SwingTo(20);
    camera.Draw(0, 0, 5);
    // Turned by yaw about Y after the 180-degree turn, both copies about one pivot.
    const Vec3 pivot = camera.backMatrix.GetTranslation();
    EXPECT_NEAR(pivot.z, camera.pivotDepth + 27.0f + 5.0f, 1e-4f);
    // The minus sign comes from the 180-degree turn, whose cosine is -1. The logo lacks it and is
    // nine times as large.
    EXPECT_NEAR(camera.backMatrix.m[0][0], -0.42f * std::cos(camera.yaw * kPi / 180.0f), 1e-5f);
    EXPECT_NEAR(camera.logoMatrix.m[0][0], 9 * 0.42f * std::cos(camera.yaw * kPi / 180.0f), 1e-5f);
}

TEST(BackgroundCameraLoad, InitTwiceThenReleaseLeavesNothingBehind) {
    test::BootedGame booted;
    RecordingDevice& device = booted.Device();
    GameContext& game = booted.Game();
    // Taken after booting and before the camera exists, so the game's own objects are part of the
    // baseline.
    const int textures = device.LiveTextures();
    const int buffers = device.LiveVertexBuffers();
    const int indices = device.LiveIndexBuffers();
    const uint32_t heap = game.app.pool.UsedBytes();
    {
        BackgroundCamera camera;
        test::DebugCapture debug;
        ASSERT_TRUE(camera.Init());
        EXPECT_TRUE(debug.lines.empty());
        // Shows that loading does move the counter, which gives the equality after Release its
        // meaning.
        EXPECT_GT(device.LiveVertexBuffers(), buffers);
        ASSERT_TRUE(camera.Init()) << "again, over the loaded models";
        camera.Release();
        EXPECT_EQ(camera.wallModel, nullptr);
        EXPECT_EQ(camera.logoModel, nullptr);
    }
    EXPECT_EQ(device.LiveTextures(), textures);
    EXPECT_EQ(device.LiveVertexBuffers(), buffers);
    EXPECT_EQ(device.LiveIndexBuffers(), indices);
    EXPECT_EQ(game.app.pool.UsedBytes(), heap);
}

TEST(BackgroundCameraLoad, AMissingWallIsNamedAndDrawsNothingButTheLogo) {
    test::BootedGame booted([](std::vector<datakit::ArchiveContent>& archives) {
        for (datakit::ArchiveContent& archive : archives) {
            // Takes the wall model out of every archive before the game boots, leaving the other
            // files in place.
            std::erase_if(archive.files, [](const datakit::ArchiveFile& file) {
                return file.path.find("megasvizo1_2") != std::string::npos;
            });
        }
    });
    booted.Game().frame.delta = 1.0f;
    BackgroundCamera camera;
    test::DebugCapture debug;
    // Init reports the failure but still loads the logo.
    EXPECT_FALSE(camera.Init());
    EXPECT_TRUE(debug.Mentions("megasvizo1_2.fml"));
    EXPECT_EQ(camera.wallModel, nullptr);
    ASSERT_NE(camera.logoModel, nullptr);
    camera.moveClock = 0;
    // Tick 20 gives a yaw of -45, where the logo is drawn.
    while (camera.moveClock < 20)
        camera.MoveSwing(60, 0, 0, 0, 5);
    const size_t mark = booted.Device().Draws().size();
    camera.Draw(0, 0, 5);
    // Without at least one draw the loop below would check nothing and pass.
    EXPECT_GT(booted.Device().Draws().size(), mark);
    for (size_t i = mark; i < booted.Device().Draws().size(); ++i)
        EXPECT_EQ(booted.Device().Draws()[i].world, camera.logoMatrix);
    // The manager's slot still refers to the logo model here, so Release has to clear it as well
    // as free the model.
    ASSERT_EQ(booted.Game().models.model, camera.logoModel);
    camera.Release();
    EXPECT_EQ(booted.Game().models.model, nullptr) << "no slot left pointing at a freed model";
}

}  // namespace
}  // namespace bex
