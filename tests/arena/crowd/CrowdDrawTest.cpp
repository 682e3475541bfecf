/*
 * Checks how crowd blocks and wall groups turn the state of their members into textured quads.
 * Most tests place a block, set its cells, draw it into a batcher under a camera heading and pick
 * the quads out by key: 1 for figures, 2 for signs. The shape buffer is marked so that u gives the
 * shape quad's number, which lets a batched quad be traced back to its shape. The cheer test draws
 * nothing and calls StartCheer directly, comparing the cell and the random generator.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "CrowdDrawWorld.h"
#include "shell/ShellObjects.h"

namespace bex::test {
namespace {

using namespace CrowdShapes;

// Quads pile up in the shared batcher over a test's draws, so a test that must count the quads of
// one draw among several uses a batcher of its own.
class CrowdDraw : public ::testing::Test {
protected:
    // The batch's quads of the key, in the order they were added.
    std::vector<const Quad*> QuadsOf(const QuadBatcher& batcher, uint8_t key) {
        std::vector<const Quad*> out;
        for (uint32_t i = 0; i < batcher.Count(); ++i)
            if (batcher.QuadAt(i).key == key) out.push_back(&batcher.QuadAt(i));
        return out;
    }
    // The shape quad a batch quad was made from (the marked buffer's u).
    static int ShapeQuad(const Quad& quad) { return static_cast<int>(quad.vertices[0].u); }

    CrowdDrawWorld world;
    Audience& audience = world.audience;
    QuadBatcher batcher;
};

TEST_F(CrowdDraw, ViewDirectionPicksPictureAndMirroredQuad) {
    struct Case {
        float heading, facing;
        int view, picture;
        bool mirrored;
    };
    // Heading plus facing is wrapped to 0 to 360 and cut into 16 views of 22.5 degrees: 100 + 300
    // = 400 becomes 40, and 40 / 22.5 = 1.78 gives view 1. Five pictures serve all views, so views
    // 1 and 14 share picture 1 and differ in the mirroring.
    const Case cases[] = {
        {30, 0, 1, 1, true},    {0, 0, 0, 0, false},        {150, 0, 6, 3, true},
        {160, 0, 7, 4, false},  {200, 0, 8, 4, false},      {100, 300, 1, 1, true},
        {350, 0, 15, 0, false}, {359.99f, 0, 15, 0, false}, {-30, 0, 14, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.heading << " + " << c.facing);
        CrowdBlock& block = world.PlaceBlock(0, {0, 0, 0}, 1, 1, c.facing);
        block.turnCounter = 0;
        QuadBatcher quads;
        block.Draw(audience, quads, c.heading, 0);
        const std::vector<const Quad*> figures = QuadsOf(quads, 1);
        ASSERT_EQ(figures.size(), 1u);
        // The cell's cleared field holds the view it last took.
        EXPECT_EQ(block.cells[0].cleared, c.view);
        // Cell 0 is of figure set 0.
        EXPECT_EQ(world.FigureIndex(figures[0]->texture), c.picture);
        // FigureVertex gives a first vertex, and dividing by four turns it into the quad number
        // marked in u.
        EXPECT_EQ(ShapeQuad(*figures[0]), FigureVertex(c.view, 0, c.mirrored) / 4);
    }
}

TEST_F(CrowdDraw, CellsTakeANewViewOnlyOnTheirTurn) {
    CrowdBlock& block = world.PlaceBlock(0, {0, 0, 0}, 1, 3, 0);
    // The first draw after a counter of 0 is turn 1, so a cell with phase 2 waits for the second
    // draw and one with phase 0 for the 64th. Until its turn a cell keeps its old view, here 0.
    block.cells[1].phase = 2;
    block.cells[2].phase = 0;
    block.turnCounter = 0;
    block.Draw(audience, batcher, 30, 0);
    EXPECT_EQ(block.cells[0].cleared, 1);
    EXPECT_EQ(block.cells[1].cleared, 0);
    block.Draw(audience, batcher, 30, 0);
    EXPECT_EQ(block.cells[1].cleared, 1);
    EXPECT_EQ(block.cells[2].cleared, 0);
    // The counter wraps after 63: turn number 0 comes round on the 64th draw.
    for (int i = 0; i < 62; ++i)
        block.Draw(audience, batcher, 30, 0);
    EXPECT_EQ(block.turnCounter, 0);
    EXPECT_EQ(block.cells[2].cleared, 1);
}

TEST_F(CrowdDraw, FiguresStandInTheirCellsAndSetsFollowTheCells) {
    CrowdBlock& block = world.PlaceBlock(0, {10, 0, -210}, 2, 3, 270);
    block.Draw(audience, batcher, 90, 0);
    const std::vector<const Quad*> figures = QuadsOf(batcher, 1);
    ASSERT_EQ(figures.size(), 6u);
    std::set<std::pair<float, float>> places;
    for (const Quad* quad : figures) {
        EXPECT_FLOAT_EQ(quad->vertices[0].y, 20.0f);
        // The quad is centred on its cell, so the middle of its two top corners gives the cell's
        // x.
        places.insert({(quad->vertices[0].x + quad->vertices[1].x) / 2, quad->vertices[0].z});
    }
    // Columns 8 apart along x, rows 10 apart along z.
    const std::set<std::pair<float, float>> expected = {{10, -210}, {18, -210}, {26, -210},
                                                        {10, -200}, {18, -200}, {26, -200}};
    EXPECT_EQ(places, expected);
    // Far row first when the camera looks along +z.
    EXPECT_FLOAT_EQ(figures[0]->vertices[0].z, -200.0f);
    std::set<int> sets;
    // Each figure set has five pictures in a row, so the index divided by five is the set.
    for (const Quad* quad : figures)
        sets.insert(world.FigureIndex(quad->texture) / 5);
    EXPECT_EQ(sets, (std::set<int>{0, 1, 2}));
}

// A block's figures are turned the way the block faces, from wherever the camera looks; only
// the picture they show changes with the camera.
TEST_F(CrowdDraw, FiguresTurnByTheBlocksFacingNotTowardTheCamera) {
    struct Case {
        float facing;
        bool acrossX;  // the quad's width runs along x (it faces along z)
    };
    const Case cases[] = {{270, true}, {90, true}, {0, false}, {180, false}};
    for (const Case& c : cases) {
        for (float heading : {0.0f, 45.0f, 90.0f, 180.0f, 270.0f}) {
            SCOPED_TRACE(testing::Message() << "facing " << c.facing << " camera " << heading);
            CrowdBlock& block = world.PlaceBlock(0, {0, 0, 0}, 1, 1, c.facing);
            QuadBatcher quads;
            block.Draw(audience, quads, heading, 0);
            const std::vector<const Quad*> figures = QuadsOf(quads, 1);
            ASSERT_EQ(figures.size(), 1u);
            const QuadVertex& a = figures[0]->vertices[0];
            const QuadVertex& b = figures[0]->vertices[1];
            // Opposite facings may swap the two corners, so only the size of the width is
            // compared.
            EXPECT_NEAR(std::fabs(c.acrossX ? a.x - b.x : a.z - b.z), 8.0f, 1e-4);
            EXPECT_NEAR(c.acrossX ? a.z - b.z : a.x - b.x, 0.0f, 1e-4);
        }
    }
}

TEST_F(CrowdDraw, CellsGoBackToFrontByTheCameraQuadrant) {
    struct Case {
        float heading;
        float firstX, firstZ;
    };
    // Block cells at x 0 or 8, z 0 or 10; the first cell drawn is the farthest one.
    const Case cases[] = {{45, 8, 10}, {135, 0, 10}, {225, 0, 0}, {315, 8, 0}};
    // Heading 0 looks along +x and 90 along +z. At 135 the camera looks toward -x and +z, so the
    // farthest cell is the one at x 0, z 10.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        CrowdBlock& block = world.PlaceBlock(0, {0, 0, 0}, 2, 2, 0);
        QuadBatcher quads;
        block.Draw(audience, quads, c.heading, 0);
        const std::vector<const Quad*> figures = QuadsOf(quads, 1);
        ASSERT_EQ(figures.size(), 4u);
        const QuadVertex& a = figures[0]->vertices[0];
        const QuadVertex& b = figures[0]->vertices[1];
        EXPECT_NEAR((a.x + b.x) / 2, c.firstX, 1e-4);
        EXPECT_NEAR((a.z + b.z) / 2, c.firstZ, 1e-4);
    }
}

TEST_F(CrowdDraw, OnlyPresetsZeroSevenAndFifteenHoldSigns) {
    CrowdBlock& block = world.PlaceBlock(0, {0, 0, 0}, 1, 16, 0);
    // One cell for each preset from 0 to 15. The sign holders 0, 7 and 15 get groups 0, 7 % 6 = 1
    // and 15 % 6 = 3, so each shows a different picture.
    for (int i = 0; i < 16; ++i) {
        block.cells[static_cast<size_t>(i)].preset = static_cast<int16_t>(i);
        block.cells[static_cast<size_t>(i)].group = static_cast<uint8_t>(i % 6);
    }
    block.Draw(audience, batcher, 0, 0);
    const std::vector<const Quad*> signs = QuadsOf(batcher, 2);
    // Front and back of each sign, with the picture of the cell's group.
    std::multiset<const TextureEntry*> pictures;
    for (const Quad* quad : signs)
        pictures.insert(quad->texture);
    EXPECT_EQ(pictures, (std::multiset<const TextureEntry*>{&world.signs[0], &world.signs[0],
                                                            &world.signs[1], &world.signs[1],
                                                            &world.signs[3], &world.signs[3]}));
    std::multiset<int> shapes;
    for (const Quad* quad : signs)
        shapes.insert(ShapeQuad(*quad));
    EXPECT_EQ(shapes.count(SignVertex(false) / 4), 3u);
    EXPECT_EQ(shapes.count(SignVertex(true) / 4), 3u);

    // A missing picture leaves its sign out.
    audience.signPictures[1] = nullptr;
    // A new batcher keeps the six sign quads of the first draw out of the count; two signs with
    // two sides each remain.
    QuadBatcher again;
    block.Draw(audience, again, 0, 0);
    EXPECT_EQ(QuadsOf(again, 2).size(), 4u);
}

TEST_F(CrowdDraw, SignsFaceWhereTheFiguresFace) {
    CrowdBlock& block = world.PlaceBlock(0, {0, 0, 0}, 1, 1, 270);
    block.cells[0].preset = 0;
    block.Draw(audience, batcher, 0, 0);
    const std::vector<const Quad*> signs = QuadsOf(batcher, 2);
    ASSERT_EQ(signs.size(), 2u);
    // Facing 270 looks along +z: the sign's quads stand across x.
    for (const Quad* quad : signs) {
        EXPECT_NEAR(quad->vertices[0].z, quad->vertices[1].z, 1e-4);
        EXPECT_NEAR(std::fabs(quad->vertices[0].x - quad->vertices[1].x), 8.0f, 1e-4);
    }
}

TEST_F(CrowdDraw, CheersStartOnlyNearTheWatchedWrestlerInTheAnimationPhase) {
    // A cheer takes two steps. A resting cell near the action draws a number, and on a hit gets
    // target 2, position 1 and a new rate while its frame stays 0. A cell that already has target
    // 2 at frame 0 goes to frame 1 without drawing. The phase and distance rows each spoil one
    // condition of the first row and expect no draw, so those conditions must be tested before the
    // generator is touched.
    struct Case {
        const char* name;
        int phase;
        float watchedDistance;
        float cellX;
        int16_t target, frame;
        // GameRandom numbers drawn before the cheer.
        int skip;
        int16_t wantTarget, wantPosition, wantFrame, wantRate;
        int drawn;
    };
    // The generator's 4th and 5th numbers are 26500 and 19169: a hit, then rate 89 + 50.
    const Case cases[] = {
        {"rises", 2, 50, 20, 0, 0, 3, 2, 1, 0, 139, 2},
        {"misses", 2, 50, 20, 0, 0, 0, 0, 0, 0, 40, 1},
        {"other phase", 0, 50, 20, 0, 0, 3, 0, 0, 0, 40, 0},
        {"wrestler far", 2, 200, 20, 0, 0, 3, 0, 0, 0, 40, 0},
        {"cell far", 2, 50, 31, 0, 0, 3, 0, 0, 0, 40, 0},
        {"already up", 2, 50, 20, 2, 0, 3, 2, 0, 1, 40, 0},
        {"moving", 2, 50, 20, 2, 3, 3, 2, 0, 3, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CrowdBlock& block = world.PlaceBlock(0, {0, 0, 0}, 1, 1, 0);
        block.watchedDistance = c.watchedDistance;
        block.watched = {0, 0, 0};
        CrowdCycle cell;
        cell.target = c.target;
        cell.frame = c.frame;
        // Starting at -1 makes it visible whether the call turned the direction to 1.
        cell.direction = -1;
        GameRandom& random = Shell().random;
        random.Reset();
        for (int i = 0; i < c.skip; ++i)
            random.Next();
        // The copy is moved on by the draws the case expects, so a draw too many or too few shows
        // up as a different state.
        GameRandom expected = random;
        for (int i = 0; i < c.drawn; ++i)
            expected.Next();
        block.StartCheer(cell, {c.cellX, 0, 0}, c.phase);
        EXPECT_EQ(cell.target, c.wantTarget);
        EXPECT_EQ(cell.position, c.wantPosition);
        EXPECT_EQ(cell.frame, c.wantFrame);
        EXPECT_EQ(cell.rate, c.wantRate);
        EXPECT_EQ(random.State(), expected.State());
        const bool changed = c.wantFrame != c.frame || c.wantTarget != c.target;
        EXPECT_EQ(cell.direction, changed ? 1 : -1);
    }
}

TEST_F(CrowdDraw, WallFiguresStandOnTheirStepsWithTheirAtlasRows) {
    CrowdGroup& group = audience.groups[3];
    group.origin = {-195, 0, -65};
    group.step = {-5, 4, 0};
    for (int i = 0; i < CrowdGroup::kFigures; ++i) {
        // Figures and frames repeat at different lengths, so the two cannot be mixed up unnoticed:
        // member 13 has figure 1 and frame 5.
        group.figures[static_cast<size_t>(i)] = static_cast<uint8_t>(i % 12);
        group.cycles[static_cast<size_t>(i)].frame = static_cast<int16_t>(i % 8);
    }
    group.side = CrowdGroup::kBack;
    group.Draw(audience, batcher);
    const std::vector<const Quad*> figures = QuadsOf(batcher, 1);
    ASSERT_EQ(figures.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        const Quad& quad = *figures[static_cast<size_t>(i)];
        EXPECT_EQ(ShapeQuad(quad), GroupVertex(2, i % 12, i % 8) / 4) << i;
        // All wall figures share one picture; the figure and frame choose the part of it through
        // the shape quad.
        EXPECT_EQ(world.FigureIndex(quad.texture), 10) << i;
        // The marked shape's top-left corner is 20 high at z -4, moved onto the step.
        EXPECT_FLOAT_EQ(quad.vertices[0].x, -195.0f - 5.0f * static_cast<float>(i)) << i;
        // Member i stands at the origin plus i steps: the last one, 19, is raised by 19 x 4 = 76,
        // which puts its top at 96.
        EXPECT_FLOAT_EQ(quad.vertices[0].y, 20.0f + 4.0f * static_cast<float>(i)) << i;
        EXPECT_FLOAT_EQ(quad.vertices[0].z, -69.0f) << i;
    }
}

TEST_F(CrowdDraw, OutOfRangeCellValuesStayInsideTheShapesAndPictures) {
    CrowdBlock& block = world.PlaceBlock(0, {0, 0, 0}, 1, 2, 0);
    block.cells[0].frame = 9;
    // Views run from 0 to 15, and phase 99 lies outside the 0 to 63 of the turn counter.
    block.cells[0].cleared = 200;
    block.cells[0].phase = 99;
    block.cells[1].frame = -3;
    block.cells[1].preset = 7;
    // Preset 7 would hold a sign, but group 6 is one past the last of the six sign pictures, so no
    // sign may appear.
    block.cells[1].group = 6;
    block.Draw(audience, batcher, 0, 0);
    const std::vector<const Quad*> figures = QuadsOf(batcher, 1);
    ASSERT_EQ(figures.size(), 2u);
    // The block figures' shapes come before the wall groups' in the buffer, so a quad at or past
    // this limit would show a wall figure's shape.
    for (const Quad* quad : figures)
        EXPECT_LT(ShapeQuad(*quad), kFirstGroupVertex / 4);
    EXPECT_TRUE(QuadsOf(batcher, 2).empty());

    // More cells than a block holds, and a missing shape buffer: nothing read past either.
    world.PlaceBlock(1, {0, 0, 0}, 20, 20, 0).Draw(audience, batcher, 0, 0);
    audience.shapeBuffer = 0;
    QuadBatcher none;
    block.Draw(audience, none, 0, 0);
    EXPECT_EQ(none.Count(), 0u);
}

}  // namespace
}  // namespace bex::test
