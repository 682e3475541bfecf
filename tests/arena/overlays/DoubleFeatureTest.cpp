/*
 * Checks the replay frame: what it needs from the archives, the sounds it plays, and the pieces it
 * draws around the live view. The load tests build their own headless game and swap one archive
 * file; the others use the ReplayFrameWorld fixture, set progress, overlay or camera values, draw,
 * and compare the recorded draws, matrices and device state. Progress and overlay place the pieces
 * and time the sounds, and with an overlay of 0 the panel, side pieces and model are left out. The
 * sounds also need Start, while drawing does not.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "DoubleFeatureFileWriters.h"
#include "FdaWriter.h"
#include "SampleInstall.h"
#include "arena/overlays/ReplayFrameWorld.h"
#include "shell/app/StartUp.h"
#include "support/DebugCapture.h"
#include "support/HeadlessGame.h"
#include "support/SampleArchivesWith.h"

namespace bex::test {
namespace {

constexpr int kOpenSe = 59, kFullSe = 57;

// The sample's archives with the file at `path` (archive name first) taken out, and `file` put in
// when there is one.
std::vector<datakit::ArchiveContent> SampleWith(const std::string& path,
                                                const std::optional<datakit::ArchiveFile>& file) {
    // Just the bytes of `file` are used; the place in the archive comes from `path`.
    return SampleArchivesWith(path, file ? std::optional(file->bytes) : std::nullopt);
}

// A row gives six vertices. The last panel draw starts at vertex 72 and has 6 triangles, so it
// ends at vertex 90, which is 15 rows; with 14 it would run past the table's vertices. The
// six-column table has 15 rows so that only its row width is wrong.
TEST(DoubleFeatureLoad, AMissingFileOrATableItCannotDrawFailsTheLoadNamingTheFile) {
    const std::string table = "PELLWICKFILES\\Fda\\DoubleFeature.fda";
    struct Case {
        const char* name;
        std::string path;
        std::optional<datakit::ArchiveFile> replacement;
        bool loads;
        const char* named;
    };
    const Case cases[] = {
        {"15 rows", table, datakit::DoubleFeatureTableFile(15), true, ""},
        {"14 rows", table, datakit::DoubleFeatureTableFile(14), false, "DoubleFeature.fda"},
        {"no rows", table, datakit::DoubleFeatureTableFile(0), false, "DoubleFeature.fda"},
        {"six columns", table,
         datakit::ArchiveFile{
             table, datakit::FdaBytes(datakit::V24Table(std::vector<datakit::V24Row>(15)))},
         false, "DoubleFeature.fda"},
        {"no table", table, std::nullopt, false, "DoubleFeature.fda"},
        {"no model", "QUIBFILES\\Fml\\Pellwick\\DoubleFeature.fml", std::nullopt, false,
         "DoubleFeature.fml"},
        {"no picture", "TEXFILES\\Pellwick\\DOUBLEFEATURE.BMP", std::nullopt, false,
         "Pellwick\\DoubleFeature"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessGame headless;
        ASSERT_TRUE(headless.Start());
        GameContext& game = headless.Game();
        // The archives are rewritten before InitArchive, so the changed set is the one Load reads;
        // graphics and textures are brought up before Load makes its buffer and picture.
        datakit::WriteArchiveSet(headless.Install().Path(), SampleWith(c.path, c.replacement));
        ASSERT_TRUE(InitArchive(game));
        game.graphics.Init();
        ASSERT_TRUE(game.textures.Init());
        DebugCapture debug;
        DoubleFeature frame;
        EXPECT_EQ(frame.Load(), c.loads);
        EXPECT_EQ(frame.panelBuffer != 0, c.loads);
        EXPECT_EQ(frame.model != nullptr, c.loads) << "a failed load keeps nothing";
        if (!c.loads) {
            EXPECT_TRUE(debug.Mentions(c.named));
        }
        // Run for every case, so releasing twice and releasing after a failed load are both
        // covered.
        frame.Release();
        frame.Release();
    }
}

TEST(DoubleFeatureLoad, AShortTableStopsTheThirdInitChain) {
    HeadlessGame headless(datakit::WithDebugSettings({{"NOBOOTSYS", 1}}));
    ASSERT_TRUE(headless.Start());
    GameContext& game = headless.Game();
    datakit::WriteArchiveSet(
        headless.Install().Path(),
        SampleWith("PELLWICKFILES\\Fda\\DoubleFeature.fda", datakit::DoubleFeatureTableFile(14)));
    ASSERT_TRUE(InitArchive(game));
    DebugCapture debug;
    for (int frame = 0; frame < 3; ++frame)
        headless.Step();
    // With initB done the game has got past the second chain, and the captured line ties the
    // unfinished third one to the failed load.
    EXPECT_TRUE(game.root.initB.Done());
    EXPECT_FALSE(game.root.initC.Done());
    EXPECT_TRUE(debug.Mentions("DoubleFeature::Load"));
}

TEST_F(ReplayFrameWorld, SoundsOpenFullAndShrinkOnceEachAfterStart) {
    struct Step {
        float p;
        float overlay;
        int cue;  // 0: none
    };
    // Three cues in order, each once after Start: opening when the overlay first rises, full size
    // on reaching 1.0, and the opening row again when progress drops below 1.0 (0.95). Staying at
    // 1.0, returning to it and shrinking on to 0.3 are silent.
    const Step steps[] = {
        {0.2f, 0.0f, 0},  // the overlay has not risen yet
        {0.3f, 0.1f, kOpenSe},  {0.8f, 1.0f, 0}, {1.0f, 1.0f, kFullSe}, {1.0f, 1.0f, 0},
        {0.95f, 1.0f, kOpenSe}, {1.0f, 1.0f, 0}, {0.3f, 0.1f, 0},
    };
    Frame().Start();
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        SetProgress(steps[i].p, steps[i].overlay);
        Frame().Draw();
        // An effect row may bring its linked sounds along: the cue is the row that leads.
        const std::vector<int> rows = booted.TakePlayedRows();
        if (steps[i].cue == 0) {
            EXPECT_TRUE(rows.empty());
        } else {
            ASSERT_FALSE(rows.empty());
            EXPECT_EQ(rows.front(), steps[i].cue);
        }
    }
    // The last drawn progress is kept even by a draw that plays nothing.
    EXPECT_EQ(Frame().lastProgress, 0.3f);
}

// The values pass through growth, full size and shrinking, the moments that give cues once Start
// has been called.
TEST_F(ReplayFrameWorld, AReplayWithoutStartPlaysNoCue) {
    for (float p : {0.3f, 0.8f, 1.0f, 0.5f}) {
        SetProgress(p);
        Frame().Draw();
    }
    EXPECT_TRUE(booted.TakePlayedRows().empty());
}

TEST_F(ReplayFrameWorld, AtFullSizeThePiecesRestWhereTheyBelong) {
    DrawFrame();
    EXPECT_EQ(Frame().flyerMatrix.GetTranslation(), (Vec3{50, 155, -120}));
    // -0.6108652 radians is a turn of -35 degrees about y. Row 3 of a matrix holds the
    // translation, so the panel stands at z -617.
    Matrix panel = Matrix::RotationY(-0.6108652f);
    panel(3, 2) = -617.0f;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(Frame().panelMatrix(r, c), panel(r, c), 1e-6f) << r << "," << c;
    }
    EXPECT_EQ(Frame().sideMatrix.GetTranslation(), (Vec3{135, -200, -300}));
    // The frame follows the live view: 468 / 640 across, 352 / 480 down.
    EXPECT_FLOAT_EQ(Frame().frameMatrix(0, 0), 468.0f / 640.0f);
    EXPECT_FLOAT_EQ(Frame().frameMatrix(1, 1), 352.0f / 480.0f);
    // Scaling alone would pull the picture towards the origin. The shift, 288 - 210.6 = 77.4 in x
    // and 164.27 - 224 = -59.73 in y, keeps the point (288, -224) where it was.
    EXPECT_FLOAT_EQ(Frame().frameMatrix(3, 0), 288.0f - 288.0f * 468.0f / 640.0f);
    EXPECT_FLOAT_EQ(Frame().frameMatrix(3, 1), 224.0f * 352.0f / 480.0f - 224.0f);

    // At the start the flyer waits off to the upper right and the side pieces stand further back.
    SetProgress(0.0f, 0.5f);
    DrawFrame();
    EXPECT_EQ(Frame().flyerMatrix.GetTranslation(), (Vec3{210, 195, -150}));
    // This comes to -517.5 + 150 = -367.5, which is 67.5 behind the resting -300.
    EXPECT_FLOAT_EQ(Frame().sideMatrix(3, 2), -345.0f * 1.5f + 300.0f * 0.5f);
}

TEST_F(ReplayFrameWorld, ThePanelSidePiecesAndModelWaitForTheOverlay) {
    struct Case {
        const char* name;
        float overlay;
        float accumulator;
        // Panel draws as (first vertex, triangles).
        std::vector<std::pair<uint32_t, uint32_t>> rows;
        int modelDraws;
    };
    // Six vertices make a row, so first vertex 0 stands for rows 0 to 2, 18 for rows 3 to 10, 66
    // for row 11 and 72 for rows 12 to 14. With overlay 0 the accumulator of 2 has no effect, as
    // row 11 is not drawn at all.
    const Case cases[] = {
        {"overlay 0", 0.0f, 2.0f, {{0, 6}, {18, 16}}, 0},
        {"no accumulator", 1.0f, 0.0f, {{0, 6}, {18, 16}, {66, 2}, {72, 6}}, 24},
        {"accumulator 2", 1.0f, 2.0f, {{0, 6}, {18, 16}, {66, 2}, {66, 2}, {72, 6}}, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetProgress(1.0f, c.overlay);
        Game().effects.playbackAccumulator = c.accumulator;
        const std::vector<ReplayFrameDraw> draws = DrawFrame();
        std::vector<std::pair<uint32_t, uint32_t>> rows;
        int borders = 0, model = 0;
        for (const ReplayFrameDraw& d : draws) {
            if (d.call == "DrawPrimitive") rows.emplace_back(d.first, d.count);
            if (d.call == "DrawPrimitiveUP") ++borders;
            if (d.call == "DrawIndexedPrimitive") ++model;
        }
        EXPECT_EQ(borders, 2);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(model, c.modelDraws) << "the model's four bars, six strips each";
        // Only the last case draws row 11 twice, so only it has a fade to check.
        if (c.accumulator == 0.0f || c.overlay == 0.0f) continue;
        // The second panel draw fades the next recorded frame in: trunc(2 x 63.75) = 127.
        const auto second =
            std::find_if(draws.rbegin(), draws.rend(), [](const auto& d) { return d.first == 66; });
        ASSERT_NE(second, draws.rend());
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(second->At<PanelVertex>(i).colour, 0x7FFFFFFFu) << i;
    }
}

TEST_F(ReplayFrameWorld, TheRowsKeepTheTableAndTheFrameSidesTakeThePictureTurned) {
    const std::vector<datakit::Df32Row> table = datakit::DoubleFeatureRows();
    const std::vector<ReplayFrameDraw> draws = DrawFrame();
    std::vector<PanelVertex> vertices;
    for (const ReplayFrameDraw& d : draws) {
        if (d.call != "DrawPrimitive" || d.first != 18) continue;
        for (size_t i = 0; i < 6 * 8; ++i)
            vertices.push_back(d.At<PanelVertex>(i));
    }
    ASSERT_EQ(vertices.size(), 48u);
    for (size_t row = 3; row <= 10; ++row) {
        SCOPED_TRACE(row);
        const datakit::Df32Row& r = table[row];
        const PanelVertex* v = &vertices[(row - 3) * 6];
        // Rows 3 to 6 have the picture mirrored about the diagonal from corner 0 to corner 2:
        // those two corners keep their u and v, while corners 1 and 3 swap theirs, so going right
        // along the top edge changes v instead of u.
        const bool turned = row <= 6;
        // Corners 0, 1, 2 then 0, 2, 3.
        EXPECT_EQ(v[0].x, r.left);
        EXPECT_EQ(v[0].y, r.top);
        EXPECT_EQ(v[1].x, r.right);
        EXPECT_EQ(v[2].y, r.bottom);
        EXPECT_EQ(v[5].x, r.left);
        EXPECT_EQ(v[5].y, r.bottom);
        EXPECT_EQ(v[1].u, turned ? r.uA : r.uB);
        EXPECT_EQ(v[1].v, turned ? r.vB : r.vA);
        EXPECT_EQ(v[5].u, turned ? r.uB : r.uA);
        EXPECT_EQ(v[5].v, turned ? r.vA : r.vB);
        EXPECT_EQ(v[2].u, r.uB);
        EXPECT_EQ(v[2].v, r.vB);
        EXPECT_EQ(v[0].colour, 0xFFFFFFFFu);
    }
}

TEST_F(ReplayFrameWorld, TheBorderStripsFollowTheLiveViewsCorner) {
    for (const Viewport live :
         {Viewport{172, 128, 468, 352, 0, 1}, Viewport{40, 10, 600, 470, 0, 1}}) {
        SCOPED_TRACE(live.x);
        Game().camera.thirdViewport = live;
        std::vector<BorderVertex> v;
        for (const ReplayFrameDraw& d : DrawFrame()) {
            if (d.call != "DrawPrimitiveUP") continue;
            EXPECT_EQ(d.stride, 28u);
            EXPECT_EQ(d.count, 2u);
            for (size_t i = 0; i < 4; ++i)
                v.push_back(d.At<BorderVertex>(i));
        }
        // The first four vertices are the left strip, the last four the upper one, each going
        // round its corners.
        ASSERT_EQ(v.size(), 8u);
        const float x = static_cast<float>(live.x), y = static_cast<float>(live.y);
        // u runs from 163 / 256 at the left screen edge to 1 at x 640, since 0.1453125 * 640 = 93.
        // For x 172 it is (24.99 + 163) / 256, about 0.734.
        const float u = (0.1453125f * x + 163.0f) / 256.0f;
        // Left of the live view, the full height.
        EXPECT_EQ(v[0].x, 0.0f);
        EXPECT_EQ(v[0].u, 0.63671875f);
        for (size_t i : {1, 2}) {
            EXPECT_EQ(v[i].x, x);
            EXPECT_FLOAT_EQ(v[i].u, u);
        }
        EXPECT_EQ(v[2].y, 480.0f);
        EXPECT_EQ(v[3].x, 0.0f);
        // Above it, from its left edge to the screen's.
        EXPECT_EQ(v[4].x, x);
        EXPECT_EQ(v[5].x, 640.0f);
        EXPECT_EQ(v[6].x, 640.0f);
        EXPECT_EQ(v[6].y, y);
        EXPECT_FLOAT_EQ(v[6].v, y / 480.0f);
        EXPECT_EQ(v[7].x, x);
        EXPECT_EQ(v[7].y, y);
        EXPECT_FLOAT_EQ(v[7].u, u);
    }
}

TEST_F(ReplayFrameWorld, TheCamerasViewAndProjectionComeBack) {
    GraphicsDevice& g = Game().graphics;
    g.eye = {10, 50, -90};
    g.target = {0, 10, 0};
    g.SetView();
    g.SetProjection();
    // Fog is switched on so that finding it off afterwards is the frame's doing; unlike the two
    // transforms, it is not put back.
    Device().SetRenderState(RenderState::FogEnable, 1);
    DrawFrame();
    EXPECT_EQ(Device().GetTransform(TransformType::View), g.view);
    EXPECT_EQ(Device().GetTransform(TransformType::Projection), g.projection);
    const DeviceState& state = Device().State();
    EXPECT_EQ(state[RenderState::ZEnable], g.DepthSurfaceBound() ? 1u : 0u);
    EXPECT_EQ(state[RenderState::FogEnable], 0u);
    EXPECT_EQ(state.stages[0][static_cast<size_t>(TextureStageState::ColorOp)],
              static_cast<uint32_t>(TextureOp::Modulate));
    const ModelManager& models = Game().models;
    // A skip flag left set would carry over to the models drawn after the frame.
    EXPECT_FALSE(models.skipMaterial || models.skipAlphaStates || models.skipLightingStates ||
                 models.skipTextures);
}

TEST_F(ReplayFrameWorld, TheGaugeDisplayDrawsTheFrameOnlyWhileTheReplayPlays) {
    for (const uint8_t playing : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(int{playing});
        Game().effects.replayPlaying = playing;
        // The record of draws grows through both passes, so each counts from its own start.
        // DrawPrimitiveUP with a stride of 28 picks the border strips out of whatever else the
        // display draws.
        const size_t before = Device().Draws().size();
        Game().gaugeHud.Draw();
        const auto& draws = Device().Draws();
        const auto borders = std::count_if(
            draws.begin() + static_cast<long>(before), draws.end(),
            [](const RecordedDraw& d) { return d.call == "DrawPrimitiveUP" && d.stride == 28; });
        EXPECT_EQ(borders, playing ? 2 : 0);
    }
}

}  // namespace
}  // namespace bex::test
