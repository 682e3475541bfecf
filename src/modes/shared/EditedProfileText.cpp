/*
 * Prints the height and weight rows of a superstar's profile. Roster superstars use ready-made
 * strings from the front-end lists, while an edited one has its record broken into short pieces,
 * each with its own x, which DrawEdited then places in the window. Each draw function sets the box
 * size itself, so none relies on another having run.
 */
#include "modes/shared/EditedProfileText.h"

#include <cstdio>
#include <iterator>

#include "frontend/FrontendObjects.h"
#include "frontend/text/MenuTextRenderer.h"

namespace bex {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr float kTextSize = 0.7f;
constexpr float kBoxWidth = 3.0f;
constexpr float kDepth = -0.01f;
constexpr float kLabelX = -3.0f;
constexpr int kLastFeet = 8;
constexpr int kLastWeight = 599;
constexpr const char* kHeightPlaceholders[] = {"?", "??", "???", "6'06\"?!?"};
constexpr const char* kWeightPlaceholders[] = {"?", "??", "???", "400lbs(?!?)"};

// Positions are relative to the window matrix. Inside EditedProfileText the name Add means the
// member, which stores a piece, not this function.
void Add(MenuTextRenderer& renderer, const char* text, float x, float y, const Matrix& window,
         uint32_t flags) {
    renderer.AddString(text, Matrix::Translation(x, y, kDepth) * window, kTextSize, kWhite, flags);
}

}  // namespace

EditedProfileText::EditedProfileText(const EditedSuperstarRecord& record) {
    AddHeight(record.HeightFeet(), record.HeightInches());
    AddWeight(record.Weight());
}

void EditedProfileText::Add(const char* text, float x, float y) {
    // Pieces beyond kMaxPieces are dropped.
    if (count >= kMaxPieces) return;
    Piece& piece = pieces[static_cast<size_t>(count++)];
    // Copied, because callers pass a local buffer that is gone before the piece is drawn; text too
    // long for the piece is cut.
    std::snprintf(piece.text.data(), piece.text.size(), "%s", text);
    piece.x = x;
    piece.y = y;
}

void EditedProfileText::AddHeight(int feet, int inches) {
    char value[kMaxText];
    if (feet >= 0 && feet <= kLastFeet) {
        std::snprintf(value, sizeof value, "%d", feet);
        Add(value, 0.5f, kHeightRow);
        Add("'", 1.0f, kHeightRow);
        // One-digit inches get a leading space to fill two characters, so 2 is stored as a space
        // and 2, and 11 as it is.
        std::snprintf(value, sizeof value, inches < 10 ? " %d" : "%d", inches);
        Add(value, 1.75f, kHeightRow);
        Add("\"", 2.5f, kHeightRow);
        return;
    }
    // A negative height names no placeholder and shows nothing.
    if (feet < 0) return;
    if (inches < static_cast<int>(std::size(kHeightPlaceholders)))
        Add(kHeightPlaceholders[inches], 1.5f, kHeightRow);
}

void EditedProfileText::AddWeight(int weight) {
    if (weight <= kLastWeight) {
        char value[kMaxText];
        std::snprintf(value, sizeof value, "%d", weight);
        Add(value, 1.0f, kWeightRow);
        Add("lbs", 2.5f, kWeightRow);
        return;
    }
    // 600 maps to index 0 and 603 to the last placeholder; from 604 on nothing is added.
    const int placeholder = weight - (kLastWeight + 1);
    if (placeholder < static_cast<int>(std::size(kWeightPlaceholders)))
        Add(kWeightPlaceholders[placeholder], 1.5f, kWeightRow);
}

namespace profile_panel {

void DrawLabels(MenuTextRenderer& renderer, const Matrix& window) {
    renderer.SetBoxSize(kBoxWidth, kTextSize);
    Add(renderer, "HEIGHT", kLabelX, EditedProfileText::kHeightRow, window, 0);
    Add(renderer, "WEIGHT", kLabelX, EditedProfileText::kWeightRow, window, 0);
}

void DrawRoster(MenuTextRenderer& renderer, uint8_t rosterId, const Matrix& window) {
    renderer.SetBoxSize(kBoxWidth, kTextSize);
    const FrontEndLists& lists = Frontend().lists;
    Add(renderer, lists.GetHeightText(rosterId), 0.0f, EditedProfileText::kHeightRow, window, 0);
    Add(renderer, lists.GetWeightText(rosterId), 0.0f, EditedProfileText::kWeightRow, window, 0);
}

void DrawEdited(MenuTextRenderer& renderer, const EditedSuperstarRecord& record,
                const Matrix& window) {
    renderer.SetBoxSize(kBoxWidth, kTextSize);
    const EditedProfileText profile(record);
    for (int k = 0; k < profile.count; ++k) {
        const EditedProfileText::Piece& piece = profile.pieces[static_cast<size_t>(k)];
        // Pieces are drawn with kCentre at their x, while labels and roster text pass no flags.
        Add(renderer, piece.text.data(), piece.x, piece.y, window, MenuTextRenderer::kCentre);
    }
}

}  // namespace profile_panel

}  // namespace bex
