/*
 * Checks the quads the exhibition screen draws from its sheet texture while load slots are being
 * claimed. A test brings the screen to the -45 hold, presses buttons, then steps one frame and
 * looks only at the draws recorded in it. Quads are told apart by vertex size, by world matrix and
 * by the texture cell their corners span. The pad clock must stand at the expected hold before a
 * frame is captured, because the cursor and the claim's burst depend on it.
 */
#include <cstring>
#include <set>

#include "engine/textures/TextureEntry.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "modes/exhibition/ExhibitionFixture.h"
#include "modes/exhibition/SheetQuads.h"

namespace bex::test {
namespace {

struct QuadCorners {
    // The corners start inverted, so the first vertex sets all four and a draw without a full
    // vertex matches no cell.
    float u0 = 1e9f, v0 = 1e9f, u1 = -1e9f, v1 = -1e9f;
    uint32_t colour = 0;
};

// The texture rectangle (and, for 24-byte vertices, the colour) of a recorded quad.
QuadCorners CornersOf(const RecordedDraw& draw) {
    QuadCorners q;
    const size_t stride = draw.stride;
    for (size_t at = 0; at + stride <= draw.vertices.size(); at += stride) {
        // The texture coordinates are the last eight bytes of a vertex in both layouts, so one
        // loop serves 24 and 32 bytes.
        float uv[2];
        std::memcpy(uv, draw.vertices.data() + at + stride - sizeof uv, sizeof uv);
        q.u0 = std::min(q.u0, uv[0]);
        q.u1 = std::max(q.u1, uv[0]);
        q.v0 = std::min(q.v0, uv[1]);
        q.v1 = std::max(q.v1, uv[1]);
        // The colour follows three position floats, hence offset 12. The last vertex wins, so the
        // value speaks for the whole quad only when its vertices share one colour.
        if (stride == 24) std::memcpy(&q.colour, draw.vertices.data() + at + 12, 4);
    }
    return q;
}

bool Shows(const QuadCorners& q, const SheetCell& c) {
    return q.u0 == c.u0 && q.v0 == c.v0 && q.u1 == c.u1 && q.v1 == c.v1;
}

class PadAssignmentDrawTest : public ExhibitionFixture {
protected:
    const BaseTexture* Sheet() { return X().apVsPicture[0]->texture.get(); }
    // The sheet's quads of one frame, by vertex size: 32 the windows', 24 the cursors'.
    std::vector<RecordedDraw> SheetQuadsOfFrame(uint32_t stride) {
        // Draws pile up across frames, so the count before the step marks where this frame's part
        // begins. A call also moves the screen on by one frame.
        const size_t before = W().Device().Draws().size();
        W().Frame();
        std::vector<RecordedDraw> quads;
        const std::vector<RecordedDraw>& draws = W().Device().Draws();
        for (size_t i = before; i < draws.size(); ++i) {
            if (draws[i].texture == Sheet() && draws[i].stride == stride) quads.push_back(draws[i]);
        }
        return quads;
    }
    Matrix WindowMatrix(int slot) {
        Matrix m;
        X().apPositionWindow[static_cast<size_t>(slot)]->GetMatrix(m);
        return m;
    }
    float Pad(int k) { return X().afPadClock[static_cast<size_t>(k)]; }
    // Player 0 starts on pad 0's confirm and claims the slot `steps` to the right of slot 0.
    void ClaimAsPlayerZero(int steps) {
        W().Press(MenuButton::kConfirm);
        // 10 is the hold where a player chooses a slot. A failed ASSERT ends only this helper, not
        // the test that called it.
        ASSERT_TRUE(W().RunUntil([&] { return Pad(0) == 10.0f; }, 40));
        for (int s = 0; s < steps; ++s) {
            W().Press(MenuButton::kRight);
            W().RunFrames(8);
        }
        W().Press(MenuButton::kConfirm);
        W().Frame();
        ASSERT_EQ(Pad(0), 22.0f) << "claimed at 21 and one step on";
    }
};

TEST_F(PadAssignmentDrawTest, EachWindowShowsItsOwnersMarkerInTheSlotColour) {
    ASSERT_NE(X().apVsPicture[0], nullptr);
    X().bExhibitionType = 0;
    HoldAt(-45.0f);
    ClaimAsPlayerZero(0);
    ASSERT_TRUE(W().RunUntil([&] { return Pad(0) == 40.0f; }, 40));
    const std::vector<RecordedDraw> quads = SheetQuadsOfFrame(32);

    // Slot 0 expects pad 0's cell; the three unclaimed slots share the cell for no owner. The tint
    // follows the slot and not the owner, so unowned windows are coloured too.
    const struct {
        int slot;
        SheetCell cell;
        ColourValue colour;
    } cases[] = {
        {0, {0.4f, 0.0f, 0.6f, 0.2f}, {1, 0, 0, 1}},
        {1, {0.2f, 0.2f, 0.4f, 0.4f}, {0, 1, 0, 1}},
        {2, {0.2f, 0.2f, 0.4f, 0.4f}, {0.2f, 0.2f, 1, 1}},
        {3, {0.2f, 0.2f, 0.4f, 0.4f}, {1, 1, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        // The offset stands on the left of the product, so it applies in the window's own space
        // and follows the window wherever that stands.
        const Matrix background = Matrix::Translation(0.0f, 0.0f, -0.03f) * WindowMatrix(c.slot);
        const Matrix marker = Matrix::Translation(0.05f, -0.25f, -0.031f) * WindowMatrix(c.slot);
        int backgrounds = 0;
        int markers = 0;
        for (const RecordedDraw& draw : quads) {
            const QuadCorners q = CornersOf(draw);
            if (draw.world == background && Shows(q, kWindowBackgroundCell)) ++backgrounds;
            // The marker is found by its matrix alone, so a wrong cell at the right place fails
            // instead of being skipped as another quad.
            if (draw.world == marker) {
                ++markers;
                EXPECT_TRUE(Shows(q, c.cell))
                    << q.u0 << ".." << q.u1 << ", " << q.v0 << ".." << q.v1;
                EXPECT_FLOAT_EQ(draw.material.diffuse.r, c.colour.r);
                EXPECT_FLOAT_EQ(draw.material.diffuse.g, c.colour.g);
                EXPECT_FLOAT_EQ(draw.material.diffuse.b, c.colour.b);
            }
        }
        EXPECT_EQ(backgrounds, 1);
        EXPECT_EQ(markers, 1);
    }
}

TEST_F(PadAssignmentDrawTest, OnlyTheSecondsWindowsOfOneOnOneAndTagCarryTheSecondMarker) {
    // Type 0 marks slots 1 and 3, type 1 slots 2 and 5. The other types expect an empty set, so a
    // single second marker on one of their windows fails them.
    const struct {
        uint8_t type;
        std::set<int> seconds;
    } cases[] = {{0, {1, 3}}, {1, {2, 5}}, {2, {}}, {3, {}}, {4, {}}, {5, {}}, {6, {}}, {7, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        X().bExhibitionType = c.type;
        HoldAt(-45.0f);
        std::set<int> marked;
        for (const RecordedDraw& draw : SheetQuadsOfFrame(32)) {
            if (!Shows(CornersOf(draw), kSecondMarkerCell)) continue;
            for (int slot = 0; slot < ExhibitionScreen::kPositions; ++slot) {
                if (draw.world == Matrix::Translation(0.0f, 0.0f, -0.04f) * WindowMatrix(slot))
                    marked.insert(slot);
            }
        }
        EXPECT_EQ(marked, c.seconds);
    }
}

// The cursor frame and player 0's marker stand 1.5 over the chosen window; the claim's first
// frame adds the burst in the slot's colour at nine tenths.
TEST_F(PadAssignmentDrawTest, TheCursorStandsOverItsWindowAndTheClaimBurstsInTheSlotColour) {
    X().bExhibitionType = 0;
    HoldAt(-45.0f);
    W().Press(MenuButton::kConfirm);
    ASSERT_TRUE(W().RunUntil([&] { return Pad(0) == 10.0f; }, 40));
    W().Press(MenuButton::kRight);
    W().RunFrames(8);
    // One step right from slot 0 puts the cursor on slot 1. Scaling comes first in the product and
    // so leaves the translation untouched.
    const Matrix frameWorld =
        Matrix::Scaling(0.75f, 0.75f, 0.75f) * Matrix::Translation(-2.5f, 1.0f, -80.0f);
    const Matrix markerWorld =
        Matrix::Scaling(0.7f, 0.7f, 0.7f) * Matrix::Translation(-2.5f, 1.0f, -80.01f);
    // The burst is enlarged on top of the frame's own scale: 0.75 * 16/15 = 0.8 across.
    const float grow = 1.0f + 1.0f / 15.0f;
    const Matrix burstWorld = Matrix::Scaling(grow, grow, 0.75f) * frameWorld;
    auto find = [](const std::vector<RecordedDraw>& quads, const Matrix& world) {
        std::vector<QuadCorners> found;
        for (const RecordedDraw& draw : quads)
            if (draw.world == world) found.push_back(CornersOf(draw));
        return found;
    };

    std::vector<RecordedDraw> quads = SheetQuadsOfFrame(24);
    std::vector<QuadCorners> frame = find(quads, frameWorld);
    std::vector<QuadCorners> marker = find(quads, markerWorld);
    ASSERT_EQ(frame.size(), 1u);
    ASSERT_EQ(marker.size(), 1u);
    EXPECT_TRUE(Shows(frame[0], kCursorFrameCell));
    EXPECT_EQ(frame[0].colour, 0xFFFFFFFFu) << "opaque at the 10 hold";
    EXPECT_TRUE(Shows(marker[0], OwnerMarkerCell(0)));
    EXPECT_TRUE(find(quads, burstWorld).empty());

    W().Press(MenuButton::kConfirm);
    quads = SheetQuadsOfFrame(24);
    EXPECT_EQ(find(quads, frameWorld).size(), 1u);
    const std::vector<QuadCorners> burst = find(quads, burstWorld);
    ASSERT_EQ(burst.size(), 1u);
    EXPECT_TRUE(Shows(burst[0], kCursorFrameCell));
    // 0.9 of 255 is 229.5, rounded to 0xE6. The same byte stands in alpha and in green, so the
    // slot's colour is scaled along with the alpha.
    EXPECT_EQ(burst[0].colour, 0xE600E600u) << "slot 1's green at 0.9";
    EXPECT_EQ(X().abSlotPad[1], 0);
}

// A type beyond the tables has no windows, colour bar or cursor moves; a cursor not started (6)
// stands over no window.
TEST_F(PadAssignmentDrawTest, ABrokenTypeOrAnUnstartedCursorDrawsNothingOfTheSheet) {
    X().bExhibitionType = 8;
    HoldAt(-45.0f);
    EXPECT_TRUE(SheetQuadsOfFrame(32).empty());
    W().Press(MenuButton::kConfirm);
    W().RunFrames(12);
    W().Press(MenuButton::kRight);
    W().Frame();
    EXPECT_EQ(X().abPadCursor[0], 0) << "no move";
    // Cursor quads stand at z -80 and -80.01, so the -79 bound rules them out and still lets other
    // 24-byte quads of the sheet pass.
    for (const RecordedDraw& draw : SheetQuadsOfFrame(24))
        EXPECT_GT(draw.world.m[3][2], -79.0f) << "a cursor quad at z -80";
    W().Press(MenuButton::kConfirm);
    W().Frame();
    EXPECT_EQ(X().abSlotPad, (std::array<uint8_t, 6>{4, 4, 4, 4, 4, 4}));

    auto barDrawn = [&] {
        const size_t before = W().Device().Draws().size();
        W().Frame();
        const std::vector<RecordedDraw>& draws = W().Device().Draws();
        for (size_t i = before; i < draws.size(); ++i) {
            if (draws[i].texture == X().apColourBar[0]->texture.get()) return true;
        }
        return false;
    };
    ASSERT_NE(X().apColourBar[0], nullptr);
    HoldAt(0.0f);
    EXPECT_FALSE(barDrawn());
    X().bExhibitionType = 0;
    // The same probe at the same hold must succeed with type 0, which shows that the miss before
    // came from the type and not from the clock or the texture.
    EXPECT_TRUE(barDrawn()) << "the bar of a real type shows";

    X().Reenter();
    X().bExhibitionType = 0;
    HoldAt(-45.0f);
    // The timeline is put at the choosing hold by hand while the cursor is unset, so the missing
    // cursor is what must keep the quads away.
    X().abPadCursor[0] = ExhibitionScreen::kNoCursor;
    X().padTimelines[0].Set(10.0f);
    for (const RecordedDraw& draw : SheetQuadsOfFrame(24))
        EXPECT_GT(draw.world.m[3][2], -79.0f) << "a cursor quad at z -80";
}

}  // namespace
}  // namespace bex::test
