// The grids of the picture, allies and sign-board pages, their page counter, and the slots on
// the left panel with the allies' relation labels.
#include <array>
#include <cstdio>

#include "editor/profile/PageCursorPlace.h"
#include "editor/profile/ProfileCategory.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "frontend/FrontendObjects.h"
#include "frontend/draw/ScreenQuads.h"
#include "frontend/menu/GameMenu.h"
#include "frontend/text/MessageText.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Draws the twenty-cell grids of window 3 and the two-by-two slots of window 2. A cell or slot
// index is turned into two things, a rectangle in a texture and a world matrix, and
// DrawProfileQuad takes both. That method rewrites one shared vertex buffer for each quad, so a
// quad has to be drawn before the next is written. Pictures take their rectangle from
// SetPictureCell, while sign cards take theirs from a 16 by 16 sheet that is bound before the
// loop. The grids and their counter fade with the page turn; the slots on the left are drawn
// opaque.
constexpr size_t kLeftWindow = 2;
constexpr size_t kGridWindow = 3;
constexpr int kGridDrawingGridCells = 20;
constexpr int kGridDrawingColumns = 4;
// Positions 0 to 46 go through GridRosterId, so the third page of the allies grid ends after seven
// cells (40 to 46).
constexpr int kGridDrawingRosterPositions = 47;
// Twenty cards fit a page, so the last page is number 11 and holds ten cards, 220 to 229.
constexpr int kSignCards = 230;
constexpr int kSheetSide = 16;
constexpr float kSignCell = 1.0f / kSheetSide;
constexpr float kPictureCell = 0.2f;
// Used as both column and row: 15 * 16 + 15 = 255, the last cell of the sheet and beyond the 230
// cards the grid offers.
constexpr int kLockedCell = 15;
// The first value that no longer fits the sheet's 256 cells; this and larger codes count as an
// empty slot.
constexpr uint16_t kNoSign = 256;
constexpr float kTileScale = 1.75f;
constexpr float kSlotScale = 2.0f;

// Four consecutive cards starting at first that open together with one superstar.
struct LockedCards {
    int first;
    uint8_t rosterId;
};
// Covers cards 44-47, 84-87, 156-159 and 160-163. The last two ranges touch but do not overlap, so
// a card matches one entry at most.
constexpr std::array<LockedCards, 4> kLockedCards = {{{44, 11}, {84, 21}, {156, 39}, {160, 40}}};
constexpr std::array<const char*, 3> kRelationLabels = {"Ally", "Enemy", "Random"};

// Columns are centred on the window, from -5.25 to 5.25, and rows run downwards. Cell 6 is column
// 2, row 1, which gives x = 1.75 and y = 4.35.
Matrix TilePlace(int cell, const Matrix& window) {
    const float column = static_cast<float>(cell % kGridDrawingColumns);
    const float row = static_cast<float>(cell / kGridDrawingColumns);
    return Matrix::Scaling(kTileScale, kTileScale, 1.0f) *
           Matrix::Translation(column * 3.5f - 5.25f, 8.0f - row * 3.65f, 0.0f) * window;
}

// Slots run left to right, then down. With top 3.5, slot 3 lies at x = 3.4 and y = -2.1.
Matrix SlotPlace(int slot, float top, float scale, const Matrix& window) {
    return Matrix::Scaling(scale, scale, 1.0f) *
           Matrix::Translation(static_cast<float>(slot % 2) * 6.8f - 3.4f,
                               top - static_cast<float>(slot / 2) * 5.6f, 0.0f) *
           window;
}

// The card must be 0 to 255 to stay on the sheet. Card 17 is column 1, row 1, so its rectangle
// runs from 1/16 to 2/16 both ways.
SheetCell SignCell(int card) {
    const float u = static_cast<float>(card % kSheetSide) * kSignCell;
    const float v = static_cast<float>(card / kSheetSide) * kSignCell;
    return {u, v, u + kSignCell, v + kSignCell};
}

}  // namespace

// Takes no texture, so a caller has to have the right one set beforehand, as the sign-board
// methods do. Without a device or buffer, or when the vertices can't be written, it draws nothing.
// Lighting is turned off so that the vertex colour, including its alpha, decides the tint.
void ProfileCategory::DrawProfileQuad(const SheetCell& cell, uint32_t colour, const Matrix& world) {
    RenderDevice* device = Shell().app.Device();
    const uint32_t quad = editor.buffers[WrestlerEditor::kDynamicQuad];
    if (!device || !quad || !WriteColouredQuad(quad, 1.0f, colour, cell)) return;
    GraphicsDevice& graphics = Engine().graphics;
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::CullMode, static_cast<uint32_t>(CullMode::None));
    graphics.SetAlphaBlend();
    graphics.SetMaterial(editor.material);
    DrawSheetQuad(quad, kMenuQuadFormat, kMenuQuadStride, world);
}

// A card outside the four ranges is open to everyone. Card 46 falls in 44-47 and so depends on
// roster id 11.
bool ProfileCategory::IsSignCardLocked(int card) {
    for (const LockedCards& locked : kLockedCards)
        if (card >= locked.first && card < locked.first + 4)
            return !GameMenu::IsSuperstarUnlocked(locked.rosterId);
    return false;
}

void ProfileCategory::DrawPictureGrid(int page) {
    const Matrix window = editor.PageWindowMatrix(kGridWindow);
    const uint32_t colour = VertexColour(1.0f, 1.0f, 1.0f, editor.PageTurnAlpha());
    // The same grid serves two pages; a running allies clock is what tells them apart.
    const bool allies = !ProfilePageClock(kAlliesPage).IsClosed();
    for (int cell = 0; cell < kGridDrawingGridCells; ++cell) {
        const int position = cell + kGridDrawingGridCells * page;
        // Positions rise with the cell, so the first one past the roster ends the loop. On page 2
        // that is cell 7, position 47.
        if (allies && position >= kGridDrawingRosterPositions) break;
        // From position 47 on, the position itself is the picture id; the roster order applies
        // below that.
        const int id = position < kGridDrawingRosterPositions ? GridRosterId(position) : position;
        float u = 0.0f, v = 0.0f;
        editor.SetPictureCell(id, u, v);
        DrawProfileQuad({u, v, u + kPictureCell, v + kPictureCell}, colour,
                        TilePlace(cell, window));
    }
}

void ProfileCategory::DrawSignCardGrid() {
    RenderDevice* device = Shell().app.Device();
    const TextureEntry* sheet = editor.textures[WrestlerEditor::kSignBoards];
    if (!device || !sheet) return;
    device->SetTexture(0, sheet->texture);
    const Matrix window = editor.PageWindowMatrix(kGridWindow);
    const float alpha = editor.PageTurnAlpha();
    const float grey = 64.0f / 255.0f;
    for (int cell = 0; cell < kGridDrawingGridCells; ++cell) {
        const int card = cell + kGridDrawingGridCells * editor.listPage;
        // Stops the last page after card 229, leaving its other ten cells blank.
        if (card >= kSignCards) break;
        const bool locked = IsSignCardLocked(card);
        // A locked card keeps its place in the grid but shows cell 255 in dark grey, so the cards
        // after it don't shift.
        const int shown = locked ? kLockedCell * kSheetSide + kLockedCell : card;
        const uint32_t colour =
            locked ? VertexColour(grey, grey, grey, alpha) : VertexColour(1.0f, 1.0f, 1.0f, alpha);
        DrawProfileQuad(SignCell(shown), colour, TilePlace(cell, window));
    }
}

// The caller supplies the number of pages, and it must suit the list being shown. The page index
// counts from 0 and is printed from 1, with at least two digits: index 0 prints "01".
void ProfileCategory::DrawGridPageCounter(int total) {
    MessageText* text = Frontend().menu.messageText.get();
    if (!text) return;
    const Matrix window = editor.PageWindowMatrix(kGridWindow);
    const float alpha = editor.PageTurnAlpha();
    char number[8];
    std::snprintf(number, sizeof number, "%.2d", editor.listPage + 1);
    text->DrawString3D(number, Matrix::Translation(3.0f, -9.5f, -0.01f) * window, 1.5f, alpha);
    text->DrawString3D(" / ", Matrix::Translation(4.5f, -9.5f, -0.01f) * window, 1.5f, alpha);
    std::snprintf(number, sizeof number, "%.2d", total);
    text->DrawString3D(number, Matrix::Translation(6.0f, -9.5f, -0.01f) * window, 1.5f, alpha);
}

void ProfileCategory::DrawAllySlots() {
    const Matrix window = editor.PageWindowMatrix(kLeftWindow);
    for (int slot = 0; slot < 4; ++slot) {
        float u = 0.0f, v = 0.0f;
        editor.SetPictureCell(editor.wrestler.relatedIds[static_cast<size_t>(slot)], u, v);
        DrawProfileQuad({u, v, u + kPictureCell, v + kPictureCell}, 0xFFFFFFFFu,
                        SlotPlace(slot, 3.5f, kSlotScale, window));
    }
}

// Uses the same 6.8 and 5.6 spacing as SlotPlace, with 0.7 in place of 3.5 as the top, so each
// label sits 2.8 below the centre of its ally's picture. Both methods have to change together.
void ProfileCategory::DrawRelationLabels() {
    const Matrix window = editor.PageWindowMatrix(kLeftWindow);
    MessageText* text = Frontend().menu.messageText.get();
    if (text) {
        text->centred = 1;
        text->SetBoxSize(6.0f, 1.5f);
    }
    for (int slot = 0; slot < 4; ++slot) {
        const Matrix at = Matrix::Translation(static_cast<float>(slot % 2) * 6.8f - 3.4f,
                                              0.7f - static_cast<float>(slot / 2) * 5.6f, -0.001f) *
                          window;
        editor.DrawColourBar(5, Matrix::Scaling(6.0f, 0.8f, 1.0f) * at);
        const uint8_t kind = editor.wrestler.relationKinds[static_cast<size_t>(slot)];
        // An unknown kind, 3 or more, leaves its bar without a word instead of reading past the
        // table.
        if (text && kind < kRelationLabels.size())
            text->DrawString3D(kRelationLabels[kind], at, 1.5f, 1.0f);
    }
}

void ProfileCategory::DrawSignBoardSlots() {
    RenderDevice* device = Shell().app.Device();
    const TextureEntry* sheet = editor.textures[WrestlerEditor::kSignBoards];
    if (!device || !sheet) return;
    device->SetTexture(0, sheet->texture);
    const Matrix window = editor.PageWindowMatrix(kLeftWindow);
    for (int slot = 0; slot < 4; ++slot) {
        const uint16_t code = editor.wrestler.signBoards[static_cast<size_t>(slot)];
        // An empty slot shows cell 0, the same picture as card 0. The lock test is kept to real
        // codes, so an empty slot never turns into the locked picture.
        int shown = code >= kNoSign ? 0 : code;
        if (code < kNoSign && IsSignCardLocked(code))
            shown = kLockedCell * kSheetSide + kLockedCell;
        DrawProfileQuad(SignCell(shown), 0xFFFFFFFFu, SlotPlace(slot, 2.9f, kSlotScale, window));
    }
}

}  // namespace bex
