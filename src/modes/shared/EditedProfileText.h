#pragma once
#include <array>
#include <cstdint>

#include "common/Matrix.h"
#include "frontend/menu/EditedSuperstarBlock.h"

namespace bex {

class MenuTextRenderer;

// The height and weight of an edited superstar as the selects' profile panels show them, each
// text with its place in the panel (x, and y 0.4 for the height row, -0.4 for the weight row).
// Feet above 8 and weights 600..603 are the editor's placeholder values; any other value beyond
// the plain range shows nothing.
struct EditedProfileText {
    static constexpr int kMaxPieces = 6;
    static constexpr size_t kMaxText = 16;
    static constexpr float kHeightRow = 0.4f;
    static constexpr float kWeightRow = -0.4f;

    struct Piece {
        std::array<char, kMaxText> text{};
        float x = 0.0f;
        float y = 0.0f;
    };

    explicit EditedProfileText(const EditedSuperstarRecord& record);

    std::array<Piece, kMaxPieces> pieces{};
    int count = 0;

private:
    void Add(const char* text, float x, float y);
    void AddHeight(int feet, int inches);
    void AddWeight(int weight);
};

// The profile panel's texts in white, size 0.7, in a 3 x 0.7 box, each at the window's matrix
// moved by (x, y, -0.01): the row labels, a roster superstar's prepared texts, an edited
// superstar's values centred.
namespace profile_panel {
void DrawLabels(MenuTextRenderer& renderer, const Matrix& window);
void DrawRoster(MenuTextRenderer& renderer, uint8_t rosterId, const Matrix& window);
void DrawEdited(MenuTextRenderer& renderer, const EditedSuperstarRecord& record,
                const Matrix& window);
}  // namespace profile_panel

}  // namespace bex
