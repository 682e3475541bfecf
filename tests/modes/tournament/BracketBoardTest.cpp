/*
 * Checks the tournament board from its arithmetic up to its draws. The first tests compare the
 * easing sum, the box and slot tables and the pop-in scale with worked values. The placement tests
 * then set the main clock on a bare screen and read the board's position and angle, which
 * PlaceBoard works out from the clock, kind, match, winner and scroll row. The picture tests set
 * those board fields by hand, record what the screen draws and compare world matrices, texture
 * cells and colours, so there the order of the draws matters as well.
 */
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>

#include "frontend/draw/ScreenQuads.h"
#include "modes/tournament/BoardLayout.h"
#include "modes/tournament/EasingSum.h"
#include "modes/tournament/TournamentFixture.h"
#include "platform/null/RecordingDevice.h"
#include "support/DrawsDuring.h"

namespace bex::test {
namespace {

constexpr uint8_t E = TournamentScreen::kEmpty;

// The sum takes whole numbers strictly below the value: 4 gives 1 + 2 + 3 = 6, 1.2 gives 1, and 1
// itself gives 0. For 29 it is 28 * 29 / 2 = 406. A negative value gives 0.
TEST(EasingSumTest, SumsTheWholeStepsBelowTheValue) {
    const struct {
        float v, sum;
    } cases[] = {{0.0f, 0.0f}, {1.0f, 0.0f},  {1.2f, 1.0f},   {3.0f, 3.0f},
                 {4.0f, 6.0f}, {-2.0f, 0.0f}, {29.0f, 406.0f}};
    for (const auto& c : cases)
        EXPECT_EQ(Tri(c.v), c.sum) << c.v;
}

// In kinds 0 and 1 the columns stand 11.3 apart, so node 14, three columns on, is at 33.9. Kind 2
// steps by 5.8. A kind or node outside the tables yields zero rather than a read past their end.
TEST(BoardLayoutTest, BoxesStandWhereTheBracketDrawsThem) {
    const struct {
        uint8_t kind;
        int node;
        float x, y;
    } cases[] = {{0, 9, 11.3f, 3.0f},  {0, 14, 33.9f, 0.0f}, {1, 12, 22.6f, 6.0f},
                 {2, 10, 5.8f, 0.0f},  {2, 12, 11.6f, 0.0f}, {3, 5, 0.0f, 5.0f},
                 {3, 17, 9.8f, 4.25f}, {3, 20, 15.6f, 0.75f}};
    for (const auto& c : cases) {
        const BoardPoint box = board::NodeBox(c.kind, c.node);
        EXPECT_FLOAT_EQ(box.x, c.x) << int{c.kind} << " node " << c.node;
        EXPECT_FLOAT_EQ(box.y, c.y) << int{c.kind} << " node " << c.node;
    }
    EXPECT_EQ(board::NodeBox(0, 15).x, 0.0f) << "past the kind's nodes";
    EXPECT_EQ(board::NodeBox(4, 0).y, 0.0f) << "no such kind";
}

// The boxes and the slots are two tables: the first round's boxes must hold their entrants'
// slots (kinds 2 and 3) or sit between their unit's members (kinds 0 and 1).
TEST(BoardLayoutTest, FirstRoundBoxesHoldTheirEntrantSlots) {
    const struct {
        uint8_t kind;
        int boxes, members;
    } kinds[] = {{0, 8, 2}, {1, 8, 3}, {2, 9, 1}, {3, 16, 1}};
    for (const auto& k : kinds) {
        for (int node = 0; node < k.boxes; ++node) {
            const BoardPoint box = board::NodeBox(k.kind, node);
            for (int member = 0; member < k.members; ++member) {
                // Slots run member by member within a box, so member 1 of node 2 in kind 1 is slot
                // 2 * 3 + 1 = 7.
                const BoardPoint slot = board::EntrantSlot(k.kind, node * k.members + member);
                // A box with a single member has its slot at its own centre, so no offset is asked
                // for in kinds 2 and 3.
                const float offset = k.members > 1 ? board::MemberOffset(k.kind, member) : 0.0f;
                EXPECT_FLOAT_EQ(slot.x, box.x + offset) << int{k.kind} << " node " << node;
                EXPECT_FLOAT_EQ(slot.y, box.y) << int{k.kind} << " node " << node;
            }
        }
    }
}

// Width grows by 0.2 per unit of pop while height waits at 0.2, so 5.5 overshoots to 1.1. From 6
// on the width is 1 and the height grows instead, from 0.4 to its full 1 at 9, and larger pops
// change nothing more.
TEST(BoardLayoutTest, PicturesPopInAsAStripThenGrowInHeight) {
    const struct {
        float pop, x, y;
    } cases[] = {{0.0f, 0.0f, 0.2f}, {3.0f, 0.6f, 0.2f},  {5.5f, 1.1f, 0.2f}, {6.0f, 1.0f, 0.4f},
                 {9.0f, 1.0f, 1.0f}, {10.0f, 1.0f, 1.0f}, {14.0f, 1.0f, 1.0f}};
    for (const auto& c : cases) {
        const BoardPlace p = board::PopInScale(c.pop);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.pop;
        EXPECT_FLOAT_EQ(p.y, c.y) << c.pop;
        EXPECT_EQ(p.z, 1.0f) << c.pop;
    }
}

class BoardPlacementTest : public ::testing::Test {
protected:
    // Places the board for time t and returns a copy of the result. The screen keeps its state
    // between calls, so a call can depend on earlier ones: the shown scroll row, for example, is
    // updated by PlaceBoard itself.
    BoardPlacement At(float t) {
        screen.fMainClock = t;
        screen.PlaceBoard();
        return {screen.fBoardX, screen.fBoardY, screen.fBoardZ, screen.fBoardAngle};
    }

    TournamentScreen screen;
};

TEST_F(BoardPlacementTest, EachKindComesToRestAtItsOwnPlace) {
    const struct {
        uint8_t kind;
        int8_t match;
        BoardPlacement rest;
    } cases[] = {
        {0, 0, {-12.0f, 0.0f, 0.0f, 0.0f}}, {0, 4, {-23.25f, 0.0f, 0.0f, 0.0f}},
        {1, 6, {-34.5f, 0.0f, 0.0f, 0.0f}}, {2, 0, {-5.8f, 0.0f, 5.0f, 0.0f}},
        {3, 0, {-7.8f, -1.0f, 6.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int{c.kind} << " match " << int{c.match});
        screen.bKind = c.kind;
        screen.cMatch = c.match;
        for (float t : {310.0f, 330.0f}) {
            const BoardPlacement p = At(t);
            EXPECT_FLOAT_EQ(p.x, c.rest.x) << t;
            EXPECT_FLOAT_EQ(p.y, c.rest.y) << t;
            EXPECT_FLOAT_EQ(p.z, c.rest.z) << t;
            EXPECT_FLOAT_EQ(p.angle, c.rest.angle) << t;
        }
    }
}

// The slides meet: swing-in with descent, descent with the editing (it starts on row 0), the
// editing with the swing-out and the swing-out with the rest (a board scrolled two rows).
TEST_F(BoardPlacementTest, ThePhasesOfTheEditingJoinWithoutAJump) {
    constexpr float kJoin = 0.05f;
    const struct {
        float before, after;
        int32_t row;
    } joins[] = {
        {239.999f, 240.0f, 0}, {269.999f, 270.0f, 0}, {280.0f, 280.001f, 2}, {309.999f, 310.0f, 2}};
    for (uint8_t kind = 0; kind < 4; ++kind) {
        screen.bKind = kind;
        screen.cMatch = 0;
        for (const auto& j : joins) {
            SCOPED_TRACE(testing::Message() << "kind " << int{kind} << " at " << j.after);
            // With both rows equal there is no scroll in progress, so a difference between the two
            // samples can come only from the change of phase.
            screen.nScrollRow = screen.nScrollRowShown = j.row;
            const BoardPlacement a = At(j.before);
            const BoardPlacement b = At(j.after);
            // Below 240 y is left as the descent will take it.
            if (j.after != 240.0f) {
                EXPECT_NEAR(a.y, b.y, kJoin);
            }
            EXPECT_NEAR(a.x, b.x, kJoin);
            EXPECT_NEAR(a.z, b.z, kJoin);
            EXPECT_NEAR(a.angle, b.angle, kJoin);
        }
    }
}

TEST_F(BoardPlacementTest, SwingsInTiltedFromTheRight) {
    screen.bKind = 3;
    // 228 is 12 before the join at 240, and Tri(12) is 1 + ... + 11 = 66, the number in both
    // distances below. The board is thus still 66 / 36 short of where the swing-in ends, in x and
    // in z.
    const BoardPlacement p = At(228.0f);
    EXPECT_FLOAT_EQ(p.angle, 45.0f);
    EXPECT_FLOAT_EQ(p.x, 5.5f - 66.0f / 36.0f);
    EXPECT_FLOAT_EQ(p.z, 66.0f / 36.0f);
}

TEST_F(BoardPlacementTest, TheEditingBoardFollowsTheScrollRowAsTheCursorMoves) {
    screen.bKind = 0;
    const float row0 = -4.6f;
    const float row1 = 9.2f / 3.0f - 4.6f;
    screen.nScrollRow = 1;
    screen.nScrollRowShown = 0;
    screen.fCursorMove = 3.0f;
    // With 3 left of the cursor move the board is halfway between the rows, at about -3.07. The
    // shown row must stay at 0 until the move runs out, because the slide is measured from it.
    EXPECT_FLOAT_EQ(At(270.0f).y, (row0 + row1) / 2.0f);
    EXPECT_EQ(screen.nScrollRowShown, 0) << "still moving";
    screen.fCursorMove = 0.0f;
    EXPECT_FLOAT_EQ(At(270.0f).y, row1);
    EXPECT_EQ(screen.nScrollRowShown, 1);
}

// After the result the kinds 0 and 1 board scrolls one column on, but only at the end of a
// round (matches 3 and 5) and only when the match was won.
TEST_F(BoardPlacementTest, TheBoardScrollsAColumnOnlyAfterAWonRound) {
    const struct {
        int8_t match, winner;
        float at637, at650;
    } cases[] = {
        {3, 0, -12.0f - 5.4f, -23.25f},
        {5, 1, -23.25f - 5.4f, -34.5f},
        {3, TournamentScreen::kNobody, -12.0f, -12.0f},
        {2, 0, -12.0f, -12.0f},
        {4, 0, -23.25f, -23.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "match " << int{c.match} << " winner " << int{c.winner});
        screen.bKind = 0;
        screen.cMatch = c.match;
        screen.cWinner = c.winner;
        // The placement returned here is not used. The call lets PlaceBoard run at an earlier time
        // first, so that 637 and 650 are reached by a board that has already been placed for this
        // case.
        At(620.0f);
        EXPECT_FLOAT_EQ(At(637.0f).x, c.at637);
        EXPECT_FLOAT_EQ(At(650.0f).x, c.at650);
    }
    screen.bKind = 2;
    screen.cMatch = 3;
    screen.cWinner = 0;
    At(590.0f);
    // Kind 2 has no column to scroll to, so it stays at rest even though match 3 was won.
    EXPECT_FLOAT_EQ(At(637.0f).x, -5.8f);
    // Tri(20) is 190, so the board is still 9.5 to the left of its rest, at -15.3.
    EXPECT_FLOAT_EQ(At(500.0f).x, -5.8f - 0.05f * Tri(20.0f)) << "the result slides in";
}

// The draws made while `draw` runs, and the face pictures among them.
class BoardPicturesTest : public TournamentFixture {
protected:
    std::vector<RecordedDraw> DrawsOf(const std::function<void()>& draw) {
        return DrawsDuring(W().Device(), draw);
    }
    // Keeps the draws with the menu quad's format and stride, in the order they were made, since
    // the tests index them by position. The list from DrawsOf lives until the loop ends and the
    // kept draws are copied out of it.
    std::vector<RecordedDraw> FacesOf(const std::function<void()>& draw) {
        std::vector<RecordedDraw> faces;
        for (RecordedDraw& d : DrawsOf(draw))
            if (d.fvf == kMenuQuadFormat && d.stride == kMenuQuadStride) faces.push_back(d);
        return faces;
    }
    // Copies vertex k out of the recorded bytes. Nothing checks k or the layout, so pass a draw
    // from FacesOf and a corner that exists: 0 is the top left and 3 the bottom right.
    static MenuQuadVertex Corner(const RecordedDraw& d, int k) {
        MenuQuadVertex v{};
        std::memcpy(&v, d.vertices.data() + k * sizeof v, sizeof v);
        return v;
    }
    // Compares with a tolerance, because products with a rotation or a scale round differently
    // depending on how they were multiplied.
    static void ExpectMatrix(const Matrix& got, const Matrix& want, const char* what) {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                EXPECT_NEAR(got(r, c), want(r, c), 1e-4) << what << " (" << r << ", " << c << ")";
    }
    // Asks the screen's first ring for the expected cell, so the tests don't repeat the atlas
    // layout. The ring must have been built.
    FaceRect CellOf(uint8_t id) {
        FaceRect cell;
        T().pRingA->GetFaceAtlas(id, cell);
        return cell;
    }
};

TEST_F(BoardPicturesTest, EachIdDrawsItsFaceBadgeOrNothing) {
    // An empty cell in this table means that the expected one comes from CellOf; only 254 has a
    // fixed cell of its own. The grey colour goes with ids 101 and 120.
    const struct {
        uint8_t id;
        size_t draws;
        uint32_t colour;
        SheetCell cell;
    } cases[] = {
        {E, 0, 0, {}},
        {254, 1, 0xFFFFFFFFu, {0.4f, 0.2f, 0.6f, 0.4f}},
        {101, 1, 0xFF808080u, {}},
        {120, 1, 0xFF808080u, {}},
        {7, 1, 0xFFFFFFFFu, {}},
    };
    const Matrix at = Matrix::Translation(1.0f, 2.0f, -60.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(int{c.id});
        const auto faces = FacesOf([&] { T().DrawEntrantPicture(c.id, at); });
        ASSERT_EQ(faces.size(), c.draws);
        // The empty id has passed once no draw was recorded, and there is no quad to read corners
        // from.
        if (faces.empty()) continue;
        SheetCell cell = c.cell;
        if (c.id != 254) {
            const FaceRect face = CellOf(c.id);
            cell = {face.left, face.top, face.right, face.bottom};
        }
        const MenuQuadVertex topLeft = Corner(faces[0], 0);
        const MenuQuadVertex bottomRight = Corner(faces[0], 3);
        EXPECT_EQ(topLeft.diffuse, c.colour);
        // The quad is 2 by 2 but centred on (0.1, -0.05), not on the origin of its matrix.
        EXPECT_FLOAT_EQ(topLeft.x, -0.9f);
        EXPECT_FLOAT_EQ(topLeft.y, 0.95f);
        EXPECT_FLOAT_EQ(bottomRight.x, 1.1f);
        EXPECT_FLOAT_EQ(bottomRight.y, -1.05f);
        EXPECT_FLOAT_EQ(topLeft.u, cell.u0);
        EXPECT_FLOAT_EQ(topLeft.v, cell.v0);
        EXPECT_FLOAT_EQ(bottomRight.u, cell.u1);
        EXPECT_FLOAT_EQ(bottomRight.v, cell.v1);
        EXPECT_EQ(faces[0].world, at);
        EXPECT_EQ(W().Device().State()[RenderState::Lighting], 0u) << "unlit";
    }
}

// Kind 0 with three units placed: every byte but the empty ones at its slot with its pop-in
// scale, each unit's badge over its second, and the pops counted on by the frame's step.
TEST_F(BoardPicturesTest, EntrantsShowAtTheirSlotsAsTheyPopIn) {
    TournamentScreen& t = T();
    t.bKind = 0;
    t.abEntrant.fill(E);
    t.afEntrantPop.fill(0.0f);
    t.abEntrant[0] = 3;
    t.abEntrant[1] = TournamentScreen::kNoSecond;
    t.abEntrant[4] = TournamentScreen::kEdited;
    // An edited entrant takes its picture id from byte 60 of the record with the same index, here
    // 52.
    t.aEditedEntrant[4][60] = 52;
    t.afEntrantPop[0] = 3.0f;
    t.afEntrantPop[1] = 12.0f;
    t.afEntrantPop[4] = 6.0f;
    t.fBoardX = 6.6f;
    t.fBoardY = -4.6f;
    t.fBoardZ = -13.6f;
    t.fBoardAngle = 45.0f;
    const float delta = 1.5f;
    W().Game().frame.delta = delta;
    // Draws go unit by unit, first the filled bytes and then the badge: 0 and 1 are unit 0's
    // members, 2 its badge, 3 the badge of empty unit 1, and 4 is byte 4, the first member of unit
    // 2.
    const auto faces = FacesOf([&] { t.DrawEntrantPictures(); });
    // Bytes 0, 1 and 4, and the badges of all eight units.
    ASSERT_EQ(faces.size(), 11u);
    const Matrix board = Matrix::RotationY(45.0f * std::numbers::pi_v<float> / 180.0f) *
                         Matrix::Translation(6.6f, -4.6f, -13.6f - 60.02f);
    // The scale is the one for pop 3, so the picture is drawn before the pop is counted on.
    // Counted first, 4.5 would give a width of 0.9 instead of 0.6.
    ExpectMatrix(
        faces[0].world,
        Matrix::Scaling(0.6f, 0.2f, 1.0f) * Matrix::Translation(-1.0f, 10.5f, 0.0f) * board,
        "byte 0");
    ExpectMatrix(faces[2].world, Matrix::Translation(1.0f, 10.5f, -0.01f) * board,
                 "badge of unit 0");
    ExpectMatrix(faces[4].world,
                 Matrix::Scaling(1.0f, 0.4f, 1.0f) * Matrix::Translation(-1.0f, 4.5f, 0.0f) * board,
                 "byte 4");
    const FaceRect edited = CellOf(52);
    EXPECT_FLOAT_EQ(Corner(faces[4], 0).u, edited.left) << "the edited record's picture";
    EXPECT_FLOAT_EQ(Corner(faces[4], 0).v, edited.top);
    // The badge shares the pop of its unit's second byte. At pop 0 it is still drawn, but with no
    // width, which is why all eight badges are in the count.
    ExpectMatrix(
        faces[3].world,
        Matrix::Scaling(0.0f, 0.2f, 1.0f) * Matrix::Translation(1.0f, 7.5f, -0.01f) * board,
        "badge of the empty unit 1");
    EXPECT_FLOAT_EQ(t.afEntrantPop[0], 3.0f + delta);
    // A pop that has run out stops counting, and an empty byte never starts.
    EXPECT_FLOAT_EQ(t.afEntrantPop[1], 12.0f) << "settled";
    EXPECT_FLOAT_EQ(t.afEntrantPop[4], 6.0f + delta);
    EXPECT_FLOAT_EQ(t.afEntrantPop[2], 0.0f) << "never filled";
}

// Node pictures: a unit's members and badge in kinds 0 and 1, one face in kinds 2 and 3, a
// winner that moved up drawn in its new box, an empty node nothing.
TEST_F(BoardPicturesTest, NodesShowTheirPicturesInTheirBoxes) {
    TournamentScreen& t = T();
    t.fBoardX = t.fBoardY = t.fBoardZ = t.fBoardAngle = 0.0f;
    const Matrix board = Matrix::Translation(0.0f, 0.0f, -60.0f);

    t.bKind = 2;
    t.abNode.fill(E);
    for (uint8_t i = 0; i < 9; ++i) {
        t.abEntrant[i] = static_cast<uint8_t>(10 + i);
        t.abNode[i] = i;
    }
    // Moves entrant 2 up from node 2, which leaves eight first-round pictures and one in node 9,
    // drawn last. The node holds an index into the entrants, not a picture id, so the edited
    // record is still found from the new box.
    t.abNode[9] = 2;
    t.abNode[2] = E;
    t.abEntrant[2] = TournamentScreen::kEdited;
    t.aEditedEntrant[2][60] = 60;
    auto faces = FacesOf([&] { t.DrawNodePictures(); });
    ASSERT_EQ(faces.size(), 9u);
    ExpectMatrix(faces[8].world, Matrix::Translation(5.8f, 9.0f, 0.0f) * board, "node 9");
    EXPECT_FLOAT_EQ(Corner(faces[8], 0).u, CellOf(60).left);
    EXPECT_FLOAT_EQ(Corner(faces[8], 0).v, CellOf(60).top);

    t.bKind = 1;
    t.abNode.fill(E);
    // Node 8 holds unit 1, whose members are entrants 3 to 5. Entrant 4 is empty and leaves a gap,
    // while members 0 and 2 stay 2 to either side of the box centre at 11.3.
    t.abNode[8] = 1;
    t.abEntrant[3] = 4;
    t.abEntrant[4] = E;
    t.abEntrant[5] = 20;
    faces = FacesOf([&] { t.DrawNodePictures(); });
    ASSERT_EQ(faces.size(), 3u) << "two members and the badge";
    ExpectMatrix(faces[0].world, Matrix::Translation(9.3f, 9.0f, 0.0f) * board, "member 0");
    ExpectMatrix(faces[1].world, Matrix::Translation(13.3f, 9.0f, 0.0f) * board, "member 2");
    ExpectMatrix(faces[2].world, Matrix::Translation(13.3f, 9.0f, -0.01f) * board, "badge");
}

// The highlight blinks over every member slot of the current match with the white material's
// alpha, which is back at 1 afterwards.
TEST_F(BoardPicturesTest, TheHighlightBlinksOverTheCurrentMatch) {
    TournamentScreen& t = T();
    t.fBoardX = -12.0f;
    t.fBoardY = t.fBoardZ = t.fBoardAngle = 0.0f;
    const struct {
        uint8_t kind;
        int8_t match;
        int tick;
        size_t quads;
        float x, y;
    } cases[] = {
        {0, 0, 0, 4, -1.0f, 10.5f}, {0, 4, 5, 4, 10.3f, 9.0f}, {1, 1, 2, 6, -2.0f, 4.5f},
        {2, 3, 7, 3, 5.8f, 9.0f},   {3, 1, 9, 4, 4.0f, 6.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << int{c.kind} << " match " << int{c.match});
        t.bKind = c.kind;
        t.cMatch = c.match;
        std::vector<RecordedDraw> quads;
        for (RecordedDraw& d : DrawsOf([&] { t.DrawMatchHighlight(c.tick); }))
            if (d.fvf == kVsQuadFormat) quads.push_back(d);
        ASSERT_EQ(quads.size(), c.quads);
        // The blink repeats every 10 ticks and runs between 0 and 0.5: tick 0 gives 0.25, tick 2
        // about 0.49 and tick 7 about 0.01.
        const float alpha =
            (std::sin(36.0f * static_cast<float>(c.tick) * std::numbers::pi_v<float> / 180.0f) +
             1.0f) /
            4.0f;
        EXPECT_NEAR(quads[0].material.diffuse.a, alpha, 1e-6);
        EXPECT_NEAR(quads[0].material.ambient.a, alpha, 1e-6);
        EXPECT_EQ(quads[0].texture, nullptr);
        ExpectMatrix(
            quads[0].world,
            Matrix::Translation(c.x, c.y, 0.0f) * Matrix::Translation(-12.0f, 0.0f, -60.03f),
            "first quad");
        // Both the screen's material and the one set on the device must be back at full alpha, or
        // whatever uses white next would be drawn faded.
        EXPECT_EQ(t.aMaterial[TournamentScreen::kWhite].diffuse.a, 1.0f);
        EXPECT_EQ(W().Device().State().material.diffuse.a, 1.0f);
    }
}

}  // namespace
}  // namespace bex::test
