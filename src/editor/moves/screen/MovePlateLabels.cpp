// The texts on the move menus' plates: each level's string table, and on the leaf the name of
// the move each slot holds.
#include <string>

#include "editor/moves/MoveCategory.h"
#include "editor/moves/MoveTree.h"
#include "frontend/FrontendObjects.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/PlateCarousel.h"

namespace bex {

namespace {

// The string tables among the move plate texts: level 2, then 3rd1.., 4th1.., 5th1...
constexpr size_t kMovePlateLabelsLevel3Texts = 1;
// Text tables for all levels share one array: index 0 is level 2, 1 to 7 are level 3, 8 to 15 are
// level 4, and the leaves start at 16. DrawMovePlateLabels turns the menu path into an index by
// adding the start of the level's range, then pairs that table with the carousel of the same
// level. Leaf plates get a second text, the assigned move's name, set below the label.
constexpr size_t kMovePlateLabelsLevel4Texts = 8;
constexpr size_t kLeafTexts = 16;
constexpr float kLabelFront = -0.1f;
constexpr float kNarrowRise = 2.25f;
constexpr float kNameDrop = -1.8f;
constexpr float kNameSize = 2.5f;
constexpr char kNoMoves[] = "Cannot Select Skill...";

// The width and height bound the text; the rise moves it up the plate, in the plate's own space.
struct LabelBox {
    float width;
    float height;
    float rise;
};
constexpr LabelBox kWide = {18.5f, 5.5f, 0.0f};
constexpr LabelBox kNarrow = {16.5f, 8.0f, kNarrowRise};

// Message i on plate i for every message but the table's last, on the plates near the
// current one.
void DrawPlateLabels(MessageText* table, const PlateCarousel* carousel, const LabelBox& box) {
    if (!table || !carousel) return;
    table->SetBoxSize(box.width, box.height);
    // The count is made signed before one is taken off, so an empty table gives -1 and the loop
    // doesn't run. A table of six messages labels plates 0 to 4.
    const int labels = static_cast<int>(table->Count()) - 1;
    for (int plate = 0; plate < labels && plate < carousel->GetPlateCount(); ++plate) {
        Matrix onPlate;
        if (!carousel->GetPlateMatrix(static_cast<uint8_t>(plate), onPlate)) continue;
        // The offset stands before the plate's matrix, so it is applied in plate space and the
        // label keeps its place on a sliding or turning plate.
        table->DrawMessage3D(plate, Matrix::Translation(0.0f, box.rise, kLabelFront) * onPlate,
                             1.0f);
    }
}

}  // namespace

void MoveCategory::DrawMovePlateLabels(int level) {
    switch (level) {
        case 2:
            DrawPlateLabelsWide(editor.movePlateTexts[0].get(),
                                editor.menus[WrestlerEditor::kMovesTopMenu].get());
            break;
        case 3:
            // The bound is 7, the number of level-3 tables; a larger path value would run into the
            // level-4 tables. A path value of 3 reads table 4.
            if (moveMenuPath[0] < kMovePlateLabelsLevel4Texts - kMovePlateLabelsLevel3Texts)
                DrawPlateLabelsWide(
                    editor.movePlateTexts[kMovePlateLabelsLevel3Texts + moveMenuPath[0]].get(),
                    MoveLevel3Carousel());
            break;
        case 4:
            if (MoveLevel4Node() != kNoMoveNode)
                DrawPlateLabelsWide(editor
                                        .movePlateTexts[kMovePlateLabelsLevel4Texts +
                                                        static_cast<size_t>(MoveLevel4Node())]
                                        .get(),
                                    MoveLevel4Carousel());
            break;
        case 5: {
            const int table = move_tree::LeafTable(moveMenuPath);
            // Leaving here also skips the assigned names, so a path without a leaf table draws
            // nothing at this level.
            if (table == move_tree::kNone) break;
            DrawPlateLabelsNarrow(
                editor.movePlateTexts[kLeafTexts + static_cast<size_t>(table)].get(),
                MoveLeafCarousel());
            DrawAssignedMoveNames();
            break;
        }
        default:
            break;
    }
}

void MoveCategory::DrawPlateLabelsWide(MessageText* table, const PlateCarousel* carousel) {
    DrawPlateLabels(table, carousel, kWide);
}

void MoveCategory::DrawPlateLabelsNarrow(MessageText* table, const PlateCarousel* carousel) {
    DrawPlateLabels(table, carousel, kNarrow);
}

void MoveCategory::DrawAssignedMoveNames() {
    MessageText* text = Frontend().menu.messageText.get();
    const PlateCarousel* leaf = MoveLeafCarousel();
    const int group = CurrentMoveGroup();
    if (!text || !leaf || group == kNoMoveNode) return;
    text->SetBoxSize(kWide.width, kNarrow.height);
    const uint16_t size = MoveGroupSize();
    const int first = move_tree::FirstSlot(group);
    // Slots of all groups lie in one run of moveIds, and plate k stands for slot first + k. If a
    // group starts at 12, its plate 2 reads moveIds[14].
    for (int plate = 0; plate < move_tree::SlotCount(group); ++plate) {
        Matrix onPlate;
        if (!leaf->GetPlateMatrix(static_cast<uint8_t>(plate), onPlate)) continue;
        const uint16_t id = editor.wrestler.moveIds[static_cast<size_t>(first + plate)];
        // An id past the group's table (only a preset can store one) names nothing.
        std::string name = kNoMoves;
        // A group with no moves keeps the fallback text on its visible plates, whatever ids are
        // stored. In a group that has moves, an id out of range leaves its plate without a name,
        // and the bound must be tested before MoveRecordAt is called.
        if (size != 0) {
            if (id >= size) continue;
            name = MoveRecordAt(id).DisplayName();
        }
        text->DrawString3D(name.c_str(),
                           Matrix::Translation(0.0f, kNameDrop, kLabelFront) * onPlate, kNameSize,
                           1.0f);
    }
}

}  // namespace bex
