// The last-update line of a save slot: "October 05.2002,09:07:03".
#include <array>
#include <cstdio>

#include "editor/WrestlerEditor.h"
#include "frontend/FrontendObjects.h"
#include "frontend/text/MenuTextRenderer.h"

namespace bex {

namespace {

constexpr std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                                 "May",       "June",     "July",     "August",
                                                 "September", "October",  "November", "December"};
constexpr float kScale = 1.2f;
// The month gets a fixed width whatever its length, so the day starts at x = 6 after "May" and
// after "September" alike.
constexpr float kMonthAdvance = 6.0f;
// Each piece after the month moves the line on by this much per character.
constexpr float kCharacterAdvance = 1.0f;

}  // namespace

void WrestlerEditor::DrawSaveDate(std::span<const uint8_t, 6> date, const Matrix& world,
                                  uint32_t colour) {
    MenuTextRenderer* text = Frontend().menu.textRenderer.get();
    const int month = date[1];
    // A date of all zeros has month 0 and draws nothing, not even the digits.
    if (!text || month < 1 || month > 12) return;
    text->AddString(kMonths[static_cast<size_t>(month - 1)], world, kScale, colour, 0);

    // Both helpers below share x by reference, so the pieces must be added in reading order: day
    // at 6, point at 8, year at 9, comma at 13, hour at 14.
    float x = kMonthAdvance;
    auto piece = [&](const char* s) {
        text->AddString(s, Matrix::Translation(x, 0.0f, 0.0f) * world, kScale, colour, 0);
        for (const char* c = s; *c; ++c)
            x += kCharacterAdvance;
    };
    auto number = [&](int value) {
        char digits[8];
        // Pads to two digits, so 5 becomes "05"; even a byte of 255 fits the buffer.
        std::snprintf(digits, sizeof digits, "%.2d", value);
        piece(digits);
    };
    number(date[2]);
    piece(".");
    char year[8];
    // A byte of 2 gives "2002"; the remainder keeps the year at four characters.
    std::snprintf(year, sizeof year, "20%.2d", date[0] % 100);
    piece(year);
    piece(",");
    number(date[3]);
    piece(":");
    number(date[4]);
    piece(":");
    number(date[5]);
}

}  // namespace bex
