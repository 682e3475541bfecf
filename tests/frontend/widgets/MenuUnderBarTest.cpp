/*
 * Draws the bar under a menu and the title bar through each of their operations, and checks which
 * models are asked for, where they land and how the clock moves. The fixture loads the models and
 * hands them to the bar through a lookup that records every slot requested, so a test can pair the
 * slots with the world matrices found in the device's draw list. The sliding operations place the
 * bar from the clock as it stands and then advance it by the frame's delta up to a limit, while
 * the resting ones leave it alone. The distance of a slide comes from a staircase sum, which the
 * last test checks by itself.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/models/ModelData.h"
#include "frontend/widgets/MenuUnderBar.h"
#include "support/BootedGame.h"
#include "support/DebugCapture.h"

namespace bex {
namespace {

// Compared with the whole log entry, so a clear with any other arguments is not counted.
constexpr char kDepthClear[] = "Clear 0 2 0 1 0";

class MenuUnderBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        booted.Game().menu.ClearScreen();
        // One whole tick for each sliding call, which keeps the expected clocks round.
        booted.Game().frame.delta = 1.0f;
        const std::map<int, const char*> names = {
            {2, "Menu\\underbar_css.fml"},    {3, "Menu\\under bar1.fml"},
            {4, "Menu\\under bar2.fml"},      {5, "Menu\\c_window36_6.fml"},
            {6, "Menu\\c_window40_2.fml"},    {7, "Menu\\up&low_win2.fml"},
            {8, "Menu\\explanation_bar.fml"}, {10, "Menu\\c_window8_2.fml"},
        };
        // The fixture owns these models and frees them in TearDown, which runs even when an
        // assertion in SetUp fails.
        for (const auto& [slot, name] : names) {
            models[slot] = LoadFML(name, "Menu\\", 0);
            ASSERT_NE(models[slot], nullptr) << name;
        }
        // The slot is recorded before the search, so a request for a slot without a model shows up
        // too. The lambda uses the fixture's members, which are declared before the bar and so
        // outlive it.
        bar.models = [this](int slot) {
            asked.push_back(slot);
            const auto it = models.find(slot);
            return it == models.end() ? nullptr : it->second;
        };
    }
    void TearDown() override {
        for (auto& [slot, model] : models)
            booted.Game().models.FreeFML(model);
    }
    RecordingDevice& Device() { return booted.Device(); }

    // The world matrices of the draws from a mark on, one per run of draws under one world.
    std::vector<Matrix> PieceWorlds(size_t mark) {
        std::vector<Matrix> worlds;
        const auto& draws = Device().Draws();
        for (size_t i = mark; i < draws.size(); ++i) {
            // A model may take several draws under one world, and these count as one piece. Only
            // neighbours are compared, so two pieces in a row with equal worlds would merge; the
            // title's two pieces differ in x and stay apart.
            if (worlds.empty() || !(worlds.back() == draws[i].world))
                worlds.push_back(draws[i].world);
        }
        return worlds;
    }

    test::BootedGame booted;
    std::map<int, ModelData*> models;
    std::vector<int> asked;
    MenuUnderBar bar;
};

// The tolerance is needed because offsets such as 90/14 have no exact float value.
void ExpectUnderBarNear(const Matrix& actual, const Matrix& expected, const std::string& what) {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(actual.m[r][c], expected.m[r][c], 1e-5f) << what << " [" << r << c << "]";
}

TEST_F(MenuUnderBarTest, BarsStandWhereTheKindAndTheStaircasePutThem) {
    using Op = void (MenuUnderBar::*)();
    struct Piece {
        int slot;
        Vec3 scale;
        Vec3 at;
    };
    struct Case {
        const char* name;
        Op op;
        uint8_t kind;
        // The clock before the call. The position follows from this value and not from the
        // advanced one: a slide-in from 0 still stands at its full offset although the clock ends
        // at 1.
        float clock;
        float delta;
        float clockAfter;
        std::vector<Piece> pieces;
        // The second matrix's translation, where the draw writes it.
        bool second;
        // Read only when the flag above is set. (0, 0, 0) then means that the draw replaced the
        // marker with a matrix that moves nothing, as for the titles without a second piece.
        Vec3 secondAt;
    };
    const Vec3 kThree{3, 3, 3};
    // The slide-in offset depends on the ticks left of 10. At clock 8 two are left, giving one
    // step of 1/7 below the resting height of -20.5; at 9.5 only half a tick is left and the
    // offset is already 0. The slide-out counts up from 0 instead, reaching 66 steps at 12. Title
    // kind 3 stretches both of its pieces by 1.25 in y: 3 becomes 3.75 and 1.95 becomes 2.4375.
    const Case cases[] = {
        {"slide-in from below",
         &MenuUnderBar::DrawSlideIn,
         0,
         0,
         1,
         1,
         {{3, {1, 0.8f, 1}, {0, -20.5f - 90.0f / 14.0f, -40}}},
         false,
         {}},
        {"slide-in at rest from 9.5",
         &MenuUnderBar::DrawSlideIn,
         0,
         9.5f,
         1,
         10,
         {{3, {1, 0.8f, 1}, {0, -20.5f, -40}}},
         false,
         {}},
        {"slide-in clamps the clock",
         &MenuUnderBar::DrawSlideIn,
         1,
         8,
         4,
         10,
         {{4, kThree, {0, -20.5f - 1.0f / 7.0f, -40}}},
         false,
         {}},
        {"slide-out starts at rest",
         &MenuUnderBar::DrawSlideOut,
         3,
         0,
         1,
         1,
         {{6, {1.45f, 1.45f, 1.45f}, {0, -20.5f, -40}}},
         false,
         {}},
        {"slide-out has sunk 66/7 at 12",
         &MenuUnderBar::DrawSlideOut,
         0,
         12,
         1,
         12,
         {{3, {1, 0.8f, 1}, {0, -20.5f - 66.0f / 7.0f, -40}}},
         false,
         {}},
        {"resting bar of kind 2",
         &MenuUnderBar::Draw,
         2,
         5,
         1,
         5,
         {{5, {1, 1, 1}, {0, -12.5f, -60}}},
         false,
         {}},
        {"resting bar of kind 5",
         &MenuUnderBar::Draw,
         5,
         0,
         1,
         0,
         {{2, kThree, {0, -20.5f, -40}}},
         false,
         {}},
        {"title kind 1 slides in from above",
         &MenuUnderBar::DrawTitleIn,
         1,
         0,
         1,
         1,
         {{7, kThree, {-10, 28, -36}}, {10, {1.95f, 1.95f, 1.95f}, {20, 28, -36}}},
         true,
         {20, 28, -36}},
        {"title kind 0 has no second piece",
         &MenuUnderBar::DrawTitleIn,
         0,
         0,
         1,
         1,
         {{7, kThree, {0, 28, -36}}},
         true,
         {0, 0, 0}},
        {"title kind 3 at rest",
         &MenuUnderBar::DrawTitle,
         3,
         3,
         1,
         3,
         {{7, {3, 3.75f, 3}, {-10, 22, -36}}, {10, {1.95f, 2.4375f, 1.95f}, {20, 22, -36}}},
         true,
         {20, 22, -36}},
        {"title has risen 11 at 12",
         &MenuUnderBar::DrawTitleOut,
         2,
         12,
         1,
         12,
         {{7, {4, 3, 3}, {0, 33, -36}}},
         true,
         {0, 0, 0}},
        {"title-out clamps the clock",
         &MenuUnderBar::DrawTitleOut,
         4,
         10,
         4,
         12,
         {{7, kThree, {-10, 22 + 45.0f / 6.0f, -36}}},
         true,
         {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar.SetKind(c.kind);
        bar.clock = c.clock;
        // A marker that no case expects a draw to write, so an untouched second matrix can be told
        // from one that was written.
        bar.secondMatrix = Matrix::Translation(7, 7, 7);
        booted.Game().frame.delta = c.delta;
        // The list grows with every lookup, so requests of the previous case must go first.
        asked.clear();
        const size_t mark = Device().Draws().size();
        (bar.*c.op)();

        EXPECT_FLOAT_EQ(bar.clock, c.clockAfter);
        // Fatal, as are the counts of worlds below, because both lists are indexed by piece. It
        // also holds the bar to one lookup for each piece.
        ASSERT_EQ(asked.size(), c.pieces.size());
        const std::vector<Matrix> worlds = PieceWorlds(mark);
        ASSERT_EQ(worlds.size(), c.pieces.size());
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            const Piece& p = c.pieces[i];
            EXPECT_EQ(asked[i], p.slot) << "piece " << i;
            // Scaling comes first in the product, so the position itself is not scaled.
            ExpectUnderBarNear(worlds[i],
                               Matrix::Scaling(p.scale.x, p.scale.y, p.scale.z) *
                                   Matrix::Translation(p.at.x, p.at.y, p.at.z),
                               "piece " + std::to_string(i));
        }
        Matrix main;
        bar.GetMatrix(main);
        const Vec3 at = c.pieces[0].at;
        // The main matrix has the place of the first piece but not its scale, so whatever is
        // positioned with it is not stretched along with the model.
        ExpectUnderBarNear(main, Matrix::Translation(at.x, at.y, at.z), "main matrix");
        Matrix second;
        bar.GetSecondMatrix(second);
        const Vec3 s = c.second ? c.secondAt : Vec3{7, 7, 7};
        ExpectUnderBarNear(second, Matrix::Translation(s.x, s.y, s.z), "second matrix");
    }
}

TEST_F(MenuUnderBarTest, EveryBarDrawStartsWithADepthClear) {
    using Op = void (MenuUnderBar::*)();
    const struct {
        const char* name;
        Op op;
        // Clears logged before the first draw. The resting bar makes two of them, the other
        // operations one.
        int clears;
    } cases[] = {
        {"Draw", &MenuUnderBar::Draw, 2},
        {"DrawSlideIn", &MenuUnderBar::DrawSlideIn, 1},
        {"DrawSlideOut", &MenuUnderBar::DrawSlideOut, 1},
        {"DrawTitle", &MenuUnderBar::DrawTitle, 1},
        {"DrawTitleIn", &MenuUnderBar::DrawTitleIn, 1},
        {"DrawTitleOut", &MenuUnderBar::DrawTitleOut, 1},
    };
    // Kind 1 has models for both the bar and the title, so all six operations really draw.
    bar.SetKind(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t mark = Device().Log().size();
        (bar.*c.op)();
        const std::vector<std::string> log(Device().Log().begin() + mark, Device().Log().end());
        int clears = 0;
        bool drew = false;
        for (const std::string& entry : log) {
            // Stops at the first draw, so later clears do not count. The flag catches an operation
            // that clears but draws nothing.
            if (entry.starts_with("Draw")) {
                drew = true;
                break;
            }
            if (entry == kDepthClear) ++clears;
        }
        EXPECT_TRUE(drew);
        EXPECT_EQ(clears, c.clears);
        EXPECT_EQ(Device().GetRenderState(RenderState::NormalizeNormals), 1u);
        EXPECT_EQ(Device().GetRenderState(RenderState::LocalViewer), 0u);
        EXPECT_EQ(Device().GetRenderState(RenderState::CullMode),
                  static_cast<uint32_t>(CullMode::None));
        EXPECT_EQ(Device().GetRenderState(RenderState::ZEnable), 1u) << "a depth surface is bound";
    }
}

TEST_F(MenuUnderBarTest, TitleKindsWithoutABarDrawNothingAndKeepBothMatrices) {
    const Matrix main = Matrix::Translation(1, 2, 3);
    const Matrix second = Matrix::Translation(4, 5, 6);
    for (uint8_t kind : {5, 6}) {
        SCOPED_TRACE(int{kind});
        bar.SetKind(kind);
        bar.clock = 0;
        bar.mainMatrix = main;
        bar.secondMatrix = second;
        const size_t mark = Device().Draws().size();
        // With a delta of 1 the slide-in takes the clock from 0 to 1, the resting draw leaves it,
        // and the slide-out takes it to 2.
        bar.DrawTitleIn();
        bar.DrawTitle();
        bar.DrawTitleOut();
        EXPECT_EQ(Device().Draws().size(), mark);
        EXPECT_EQ(bar.mainMatrix, main);
        EXPECT_EQ(bar.secondMatrix, second);
        EXPECT_FLOAT_EQ(bar.clock, 2.0f) << "the slides' clock still runs";
    }
}

TEST_F(MenuUnderBarTest, AMissingModelDrawsNothingButTheBarStillPlacesItsText) {
    // Only the lookup is replaced; the loaded models stay in the fixture's map and are still freed
    // in TearDown.
    bar.models = [](int) -> ModelData* { return nullptr; };
    bar.SetKind(1);
    const size_t mark = Device().Draws().size();
    bar.DrawTitleIn();
    EXPECT_EQ(Device().Draws().size(), mark);
    // Compared exactly, so the height is spelled with the same rounded step, 0.1333333f, instead
    // of the plain 28 it comes close to.
    EXPECT_EQ(bar.mainMatrix, Matrix::Translation(-10, 22 + 45 * 0.1333333f, -36));
    EXPECT_EQ(bar.secondMatrix, Matrix::Translation(20, 22 + 45 * 0.1333333f, -36));
}

TEST_F(MenuUnderBarTest, ResetsAndKinds) {
    bar.SetKind(3);
    // Twelve ticks would carry the clock to 12; it stops at 10, where the bar is at rest.
    for (int i = 0; i < 12; ++i)
        bar.DrawSlideIn();
    EXPECT_FLOAT_EQ(bar.clock, 10.0f);
    EXPECT_FLOAT_EQ(bar.mainMatrix.m[3][1], -20.5f);

    // Where a screen restarts the slide: the clock only.
    bar.ResetClock();
    EXPECT_FLOAT_EQ(bar.clock, 0.0f);
    EXPECT_EQ(bar.kind, 3);
    EXPECT_FLOAT_EQ(bar.mainMatrix.m[3][1], -20.5f);
    // With the clock back at 0, the next draw starts again from the full offset below the resting
    // height.
    bar.DrawSlideIn();
    EXPECT_FLOAT_EQ(bar.mainMatrix.m[3][1], -20.5f - 90.0f / 14.0f);

    bar.ResetMatrices();
    EXPECT_FLOAT_EQ(bar.clock, 0.0f);
    EXPECT_EQ(bar.kind, 3);
    // A zero scale collapses anything drawn with the matrix to a point until the next draw writes
    // a real one.
    EXPECT_EQ(bar.mainMatrix, Matrix::Scaling(0, 0, 0));
    EXPECT_EQ(bar.secondMatrix, Matrix::Scaling(0, 0, 0));

    // The clock is already 0 after the previous reset, so it needs another value for this one to
    // show an effect.
    bar.clock = 4;
    bar.Reset();
    EXPECT_FLOAT_EQ(bar.clock, 0.0f);
    EXPECT_EQ(bar.kind, 0);

    // No table row: the kind stays, with one line saying why.
    bar.SetKind(6);
    // Created after the last accepted kind, so the two lines counted below come from the two
    // refusals.
    test::DebugCapture debug;
    bar.SetKind(7);
    bar.SetKind(255);
    EXPECT_EQ(bar.kind, 6);
    EXPECT_EQ(debug.lines.size(), 2u);
    EXPECT_TRUE(debug.Mentions("kind 7"));
}

// The start is rounded up to n whole ticks, and the offset is the step times 1 + 2 + ... + (n -
// 1). From 10, and equally from 9.5, that is 45 steps; from 9 it is 36 and from 12 it is 66, which
// at 1/6 makes 11. Starts of 1 or less, negative ones included, give 0.
TEST(MenuUnderBarStaircase, StepsGrowByTheStepEachWholeTick) {
    const struct {
        float start, step, offset;
    } cases[] = {
        {10, 1.0f / 7.0f, 45.0f / 7.0f},
        {9.5f, 1.0f / 7.0f, 45.0f / 7.0f},
        {9.0f, 1.0f / 7.0f, 36.0f / 7.0f},
        {1.0f, 1.0f / 7.0f, 0},
        {0.5f, 1.0f / 7.0f, 0},
        {0, 1.0f / 7.0f, 0},
        {-3, 1.0f / 7.0f, 0},
        {12, 1.0f / 6.0f, 11},
        {10, 0.1333333f, 45 * 0.1333333f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(MenuUnderBar::StaircaseOffset(c.start, c.step), c.offset) << c.start;
}

}  // namespace
}  // namespace bex
