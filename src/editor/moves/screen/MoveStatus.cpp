// The info window of the move under the list cursor: its five field labels and the status
// glyphs (class letter, rating, flag and the two step kinds).
#include "editor/moves/MoveCategory.h"
#include "editor/moves/MoveTree.h"
#include "editor/moves/screen/MoveStatusCells.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/draw/ScreenQuads.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Sizes and places are in the info window's own space. Labels and glyphs alike end in
// DrawStatusQuad, which applies the window's matrix, so they move with the window as it does.
constexpr float kDepth = 0.1f;
constexpr float kLabelWidth = 5.0f;
constexpr float kLabelHalfHeight = 0.5f;
constexpr float kGlyphHalf = 0.5f;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kYellow = 0xFFFFFF00u;

// x is the left edge and y the vertical middle; xScale shortens the common width of 5. The first
// label is 4.5 wide and runs from -7.35 to -2.85, between heights 0.25 and 1.25.
struct LabelPlace {
    float x;
    float y;
    float xScale;
};
constexpr LabelPlace kLabelPlaces[] = {{-7.35f, 0.75f, 0.9f},
                                       {0.0f, 0.75f, 0.9f},
                                       {-7.35f, -0.75f, 0.65f},
                                       {-2.45f, -0.75f, 0.65f},
                                       {2.45f, -0.75f, 0.65f}};

// This is the middle of a glyph one unit square, unlike a label's place, which starts at its left
// edge.
struct GlyphPlace {
    float x;
    float y;
};
// Class, rating; flag, step kind 6, step kind 7; the sixth place only ever shows a dash.
constexpr GlyphPlace kGlyphPlaces[] = {{-1.5f, 0.8f}, {5.85f, 0.8f}, {-3.4f, -0.7f},
                                       {1.5f, -0.7f}, {6.4f, -0.7f}, {11.3f, -0.7f}};

// The groups under the last level-2 plate: their moves show dashes in place of a status.
constexpr int kNoStatusGroups[] = {1, 15, 7, 14};

// One quad of the status sheet over left..right, top..bottom in the info window.
void DrawStatusQuad(WrestlerEditor& editor, const SheetCell& cell, float left, float top,
                    float right, float bottom, uint32_t colour) {
    RenderDevice* device = Shell().app.Device();
    const uint32_t quad = editor.buffers[WrestlerEditor::kDynamicQuad];
    const TextureEntry* sheet = editor.textures[WrestlerEditor::kMoveStatus];
    if (!device || !quad || !sheet) return;
    // One dynamic buffer serves every quad, so each piece has to be drawn before the next call
    // writes over it.
    if (!WriteColouredRect(quad, left, top, right, bottom, colour, cell)) return;
    GraphicsDevice& graphics = Engine().graphics;
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    graphics.SetMaterial(editor.material);
    device->SetTexture(0, sheet->texture);
    DrawSheetQuad(quad, kMenuQuadFormat, kMenuQuadStride,
                  Matrix::Translation(0.0f, 0.0f, kDepth) *
                      editor.PageWindowMatrix(MoveCategory::kMoveInfoWindow));
}

char Mark(bool on) {
    return on ? 'O' : 'X';
}

}  // namespace

void MoveCategory::DrawMoveStatus() {
    // A page holds eight moves, so cursor 3 on page 2 is move 19. On a short last page the cursor
    // can stand past the final move; then not even the labels are drawn.
    const int index = editor.slotCursor + 8 * editor.listPage;
    if (index < 0 || index >= MoveGroupSize()) return;
    DrawMoveStatusLabels();
    const int group = CurrentMoveGroup();
    // These groups leave before any move record is read, with dashes in all six places under the
    // labels already drawn.
    for (int noStatus : kNoStatusGroups) {
        if (group != noStatus) continue;
        for (const GlyphPlace& place : kGlyphPlaces)
            DrawStatusGlyph('-', place.x, place.y);
        return;
    }
    const MoveRecordView move = MoveRecordAt(static_cast<uint16_t>(index));
    // Without a status the labels stay and their fields are left blank, not dashed.
    if (!move.HasStatus()) return;
    // The step kinds count only for type 2; other types get X in both places. A type 2 move of
    // kind 6 shows O then X, and the two can't both be O.
    const bool pair = move.Type() == 2;
    const char glyphs[] = {move.ClassLetter(), RatingLetter(move.Power()), Mark(move.Flag() != 0),
                           Mark(pair && move.StepKind() == 6), Mark(pair && move.StepKind() == 7)};
    for (size_t k = 0; k < std::size(glyphs); ++k)
        DrawStatusGlyph(glyphs[k], kGlyphPlaces[k].x, kGlyphPlaces[k].y);
}

void MoveCategory::DrawMoveStatusLabels() {
    // The loop counts kLabels but also indexes kLabelPlaces, so a new label needs a place at the
    // same position in both tables.
    for (size_t k = 0; k < move_status::kLabels.size(); ++k) {
        const LabelPlace& place = kLabelPlaces[k];
        DrawStatusQuad(editor, move_status::kLabels[k], place.x, place.y + kLabelHalfHeight,
                       place.x + kLabelWidth * place.xScale, place.y - kLabelHalfHeight, kWhite);
    }
}

void MoveCategory::DrawStatusGlyph(char glyph, float x, float y) {
    // A character that has no cell in the table draws nothing.
    for (const move_status::GlyphCell& cell : move_status::kGlyphs) {
        if (cell.glyph != glyph) continue;
        DrawStatusQuad(editor,
                       {cell.u0, move_status::kGlyphTop, cell.u1, move_status::kGlyphBottom},
                       x - kGlyphHalf, y + kGlyphHalf, x + kGlyphHalf, y - kGlyphHalf,
                       glyph == 'S' ? kYellow : kWhite);
        return;
    }
}

}  // namespace bex
