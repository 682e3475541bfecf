/*
 * Checks the letters, labels and colours of the status window by building move records, putting
 * the cursor on them and reading the drawn quads back. SetTable replaces a group's moves; StatusOf
 * then sets the menu path, page and row, draws once, and turns texture coordinates into a string
 * of glyphs. The table of cases compares that string and the number of labels.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "editor/moves/MoveCategory.h"
#include "editor/moves/screen/MoveStatusCells.h"
#include "editor/moves/screen/MovesScreenFixture.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/draw/ScreenQuads.h"

namespace bex::test {
namespace {

class MoveInfoWindowTest : public MovesScreenFixture {
protected:
    struct Drawn {
        std::string glyphs;  // in drawing order
        int labels = 0;
        uint32_t firstColour = 0;
    };
    // What DrawMoveStatus draws for move `index` of the group's table.
    Drawn StatusOf(int group, int index) {
        E().Moves().MoveMenuPath() = PathTo(group);
        E().listPage = static_cast<uint8_t>(index / 8);
        E().slotCursor = static_cast<int8_t>(index % 8);
        const TextureEntry* sheet = E().textures[WrestlerEditor::kMoveStatus];
        Drawn drawn;
        if (!sheet) return drawn;
        for (const RecordedDraw& d :
             DrawsDuring(W().Device(), [&] { E().Moves().DrawMoveStatus(); })) {
            // Keeps only quads that use the status sheet. The size test also stops the memcpy
            // below from reading past a short vertex buffer.
            if (d.texture != sheet->texture.get() || d.vertices.size() < sizeof(MenuQuadVertex))
                continue;
            MenuQuadVertex corner{};
            std::memcpy(&corner, d.vertices.data(), sizeof corner);
            // The first vertex is enough to sort a quad: above kGlyphTop on the sheet it is a
            // label, otherwise a glyph.
            if (corner.v < move_status::kGlyphTop) {
                ++drawn.labels;
                continue;
            }
            for (const move_status::GlyphCell& cell : move_status::kGlyphs) {
                // An exact float comparison, which works as long as the quad carries the table's
                // own u0.
                if (corner.u != cell.u0) continue;
                // The string is empty only before the first glyph, so later glyphs leave the
                // colour alone.
                if (drawn.glyphs.empty()) drawn.firstColour = corner.diffuse;
                drawn.glyphs += cell.glyph;
            }
        }
        return drawn;
    }
    void SetTable(int group, const std::vector<datakit::EditMoveEntry>& entries) {
        SetGroup(*E().moveHeaders, group, entries);
    }
};

TEST_F(MoveInfoWindowTest, TheStatusGlyphsFollowTheRecordUnderTheCursor) {
    datakit::EditMoveEntry pair = BlankEntry(17);
    Rec(pair, 0).kind = 2;
    Rec(pair, 0).rank = 'C';
    Rec(pair, 0).next = "NEXT";
    Rec(pair, 0).values[4] = 2500;
    Rec(pair, 0).extraByte = 1;
    Rec(pair, 2).classByte = 6;
    // Two changes from `pair` turn the last three glyphs from OOX into XXO: the flag is cleared
    // and the step is of kind 7 instead of 6.
    datakit::EditMoveEntry kindSeven = pair;
    Rec(kindSeven, 2).classByte = 7;
    Rec(kindSeven, 0).extraByte = 0;
    // A one-wrestler move keeps its power and flag where 276-byte records have room for them.
    datakit::EditMoveEntry special = BlankEntry(8);
    Rec(special, 0).kind = 1;
    Rec(special, 0).rank = 'S';
    Rec(special, 0).next = "NEXT";
    Rec(special, 0).values[7] = 8001;
    Rec(special, 0).bleedChance = 1;
    // The same step kind as in `pair`, yet the case below expects X in both step places.
    Rec(special, 2).classByte = 6;
    datakit::EditMoveEntry noStatus = BlankEntry(17);
    SetTable(17, {pair, kindSeven, noStatus});
    SetTable(8, {special});
    // Group 27 keeps its status in its second record; the first one's would show S, A, O.
    datakit::EditMoveEntry counter = BlankEntry(27);
    Rec(counter, 0).kind = 2;
    Rec(counter, 0).rank = 'S';
    Rec(counter, 0).values[4] = 5000;
    Rec(counter, 0).extraByte = 1;
    Rec(counter, 1).kind = 1;
    Rec(counter, 1).rank = 'D';
    SetTable(27, {counter});

    struct Case {
        const char* what;
        int group;
        int index;
        const char* glyphs;
        int labels;
    };
    // CBOOX reads as rank C, B for the power of 2500, O for the flag, O for a step of kind 6 and X
    // for none of kind 7. With the power left unset, as in the counter's second record, the second
    // glyph is E.
    const Case cases[] = {
        {"a two-wrestler move with a step of kind 6", 17, 0, "CBOOX", 5},
        {"kind 7, no flag", 17, 1, "CBXXO", 5},
        {"a one-wrestler move shows no step kinds", 8, 0, "SSOXX", 5},
        {"a record type without a status", 17, 2, "", 5},
        {"past the table", 17, 3, "", 0},
        {"the counter's second record", 27, 0, "DEXXX", 5},
        {"level-2 plate 6: group 1", 1, 0, "------", 5},
        {"group 15", 15, 1, "------", 5},
        {"group 7", 7, 0, "------", 5},
        {"group 14", 14, 0, "------", 5},
    };
    // Groups 1, 15, 7 and 14 get no table from this test and are expected to show six dashes
    // beside the usual five labels.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Drawn drawn = StatusOf(c.group, c.index);
        EXPECT_EQ(drawn.glyphs, c.glyphs);
        EXPECT_EQ(drawn.labels, c.labels);
    }
    // The colour is alpha, red, green, blue from the top byte down, so 0xFFFFFF00 is opaque with
    // no blue.
    EXPECT_EQ(StatusOf(8, 0).firstColour, 0xFFFFFF00u) << "S is yellow";
    EXPECT_EQ(StatusOf(17, 0).firstColour, 0xFFFFFFFFu);
}

}  // namespace
}  // namespace bex::test
