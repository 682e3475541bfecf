#include <cstdio>

#include "frontend/FrontendObjects.h"
#include "frontend/menu/CheckedEditSave.h"
#include "frontend/menu/EditedSuperstarBlock.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "modes/exhibition/ExhibitionScreen.h"

namespace bex {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr float kProfileTextSize = 0.7f;
constexpr float kHeightRow = 0.4f;
constexpr float kWeightRow = -0.4f;
constexpr float kDepth = -0.01f;
// Feet above this, and weights above kLastWeight, are the editor's placeholder values.
constexpr int kLastFeet = 8;
constexpr int kLastWeight = 599;

void Add(MenuTextRenderer& renderer, const char* text, float x, float y, const Matrix& m,
         uint32_t flags) {
    renderer.AddString(text, Matrix::Translation(x, y, kDepth) * m, kProfileTextSize, kWhite,
                       flags);
}

void SetProfileBox(MenuTextRenderer& renderer) {
    renderer.SetBoxSize(3.0f, kProfileTextSize);
}

void DrawLabels(MenuTextRenderer& renderer, const Matrix& m) {
    Add(renderer, "HEIGHT", -3.0f, kHeightRow, m, 0);
    Add(renderer, "WEIGHT", -3.0f, kWeightRow, m, 0);
}

void DrawEditedHeight(MenuTextRenderer& renderer, const EditedSuperstarRecord& record,
                      const Matrix& m) {
    constexpr uint32_t c = MenuTextRenderer::kCentre;
    const int feet = record.HeightFeet();
    const int inches = record.HeightInches();
    char value[16];
    if (feet >= 0 && feet <= kLastFeet) {
        std::snprintf(value, sizeof value, "%d", feet);
        Add(renderer, value, 0.5f, kHeightRow, m, c);
        Add(renderer, "'", 1.0f, kHeightRow, m, c);
        std::snprintf(value, sizeof value, inches < 10 ? " %d" : "%d", inches);
        Add(renderer, value, 1.75f, kHeightRow, m, c);
        Add(renderer, "\"", 2.5f, kHeightRow, m, c);
        return;
    }
    // A negative height names no placeholder and shows nothing.
    if (feet < 0) return;
    static constexpr const char* kPlaceholders[] = {"?", "??", "???", "6'06\"?!?"};
    if (inches < static_cast<int>(std::size(kPlaceholders)))
        Add(renderer, kPlaceholders[inches], 1.5f, kHeightRow, m, c);
}

void DrawEditedWeight(MenuTextRenderer& renderer, const EditedSuperstarRecord& record,
                      const Matrix& m) {
    constexpr uint32_t c = MenuTextRenderer::kCentre;
    const int weight = record.Weight();
    if (weight <= kLastWeight) {
        char value[16];
        std::snprintf(value, sizeof value, "%d", weight);
        Add(renderer, value, 1.0f, kWeightRow, m, c);
        Add(renderer, "lbs", 2.5f, kWeightRow, m, c);
        return;
    }
    static constexpr const char* kPlaceholders[] = {"?", "??", "???", "400lbs(?!?)"};
    const int placeholder = weight - (kLastWeight + 1);
    if (placeholder < static_cast<int>(std::size(kPlaceholders)))
        Add(renderer, kPlaceholders[placeholder], 1.5f, kWeightRow, m, c);
}

}  // namespace

void ExhibitionScreen::DrawPresetProfile(uint8_t rosterId, const Matrix& matrix) {
    GameMenu& menu = Frontend().menu;
    if (!menu.textRenderer) return;
    MenuTextRenderer& renderer = *menu.textRenderer;
    SetProfileBox(renderer);
    DrawLabels(renderer, matrix);
    if (rosterId >= kNoParticipant) return;
    SetProfileBox(renderer);
    const FrontEndLists& lists = Frontend().lists;
    Add(renderer, lists.GetHeightText(rosterId), 0.0f, kHeightRow, matrix, 0);
    Add(renderer, lists.GetWeightText(rosterId), 0.0f, kWeightRow, matrix, 0);
}

void ExhibitionScreen::DrawSuperstarProfile(int index, int position, const Matrix& matrix) {
    if (position < 0 || position >= kPositions) return;
    const size_t b = static_cast<size_t>(position);
    GameMenu& menu = Frontend().menu;
    if (!menu.textRenderer || !menu.messageText) return;
    MenuTextRenderer& renderer = *menu.textRenderer;
    menu.messageText->centred = 0;
    SetProfileBox(renderer);
    DrawLabels(renderer, matrix);
    const SuperstarCarousel* carousel = apEditCarousel[b].get();
    if (!carousel || carousel->GetCurrentId() >= kNoParticipant) return;
    // Only the sixteen slot entries have a record.
    if (index < 1 || index > EditedSuperstarBlock::kSlots) return;

    menu.messageText->centred = 1;
    SetProfileBox(renderer);
    const EditedRecordBytes copy =
        CheckedEditRecord(EditedSuperstarBlock(aEditBlock[b]), index - 1);
    const EditedSuperstarRecord record(copy);
    DrawEditedHeight(renderer, record, matrix);
    DrawEditedWeight(renderer, record, matrix);
}

}  // namespace bex
