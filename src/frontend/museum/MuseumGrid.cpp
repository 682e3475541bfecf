/*
 * Runs the clock behind page turns and draws the pieces that sit around the museum's pages: grid
 * cursor, page number, card bars and key hints. The clock is one signed number: the sign is the
 * direction, the size is the progress, and setting 0 ends the move. A grid turn runs to 10 and
 * lands on 5 on the way; a detail turn runs to 20 and lands on 10, where DetailStep reports the
 * direction once. A move starts at 1 or -1, and directions are read for a new one only when the
 * clock is at rest.
 */
#include <cmath>
#include <cstdio>

#include "engine/EngineObjects.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/museum/MuseumScreen.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/MenuWindowFrame.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr int kMoveCue = 12;
constexpr float kGlideEnd = 6.0f;
constexpr float kGridHold = 5.0f;
constexpr float kGridEnd = 10.0f;
constexpr float kDetailStop = 10.0f;
constexpr float kDetailEnd = 20.0f;
constexpr int kColumns = 4;

// Pieces of "Menu\museum_parts".
constexpr MuseumScreen::Cell kProfileGuide{0.0f, 0.25f, 1.0f, 0.578125f};
// This is the right-hand part of the profile guide's strip. The part cut off, u below 0.453125,
// holds kHeightKey, which DrawViewerKeys lights for profiles only.
constexpr MuseumScreen::Cell kItemGuide{0.453125f, 0.25f, 1.0f, 0.578125f};
constexpr MuseumScreen::Cell kSecondPiece{0.578125f, 0.671875f, 0.921875f, 0.984375f};
constexpr MuseumScreen::Cell kTurnKey{0.7890625f, 0.3046875f, 0.9921875f, 0.5234375f};
constexpr MuseumScreen::Cell kZoomKey{0.71875f, 0.71875f, 0.9140625f, 0.9609375f};
constexpr MuseumScreen::Cell kHeightKey{0.34375f, 0.3046875f, 0.4375f, 0.53125f};
constexpr MuseumScreen::Cell kWhole{0.0f, 0.0f, 1.0f, 1.0f};

constexpr uint32_t kDirectionBits = 0x02 | 0x04 | 0x08 | 0x10;
constexpr uint32_t kZoomIn = 0x80;
constexpr uint32_t kZoomOut = 0x100;
constexpr uint32_t kHeightHold = 0x800;
constexpr uint32_t kTurnHold = 0x1000;

// Channels run from 0 to 255 and are not masked, so a larger value would spill into the channel
// above. Callers scale by factors from 0 to 1.
uint32_t Colour(float alpha, float r, float g, float b) {
    auto channel = [](float v) { return static_cast<uint32_t>(std::trunc(v)); };
    return channel(alpha) << 24 | channel(r) << 16 | channel(g) << 8 | channel(b);
}

// An absolute position that does not go through the grid window's matrix. The 3.5 by 3.65 spacing
// must match the cells in DrawItemGrid. Slot 5 is column 1, row 1, so it lands at (6.0, 4.35,
// -60).
Vec3 CursorPlace(int slot) {
    return {3.5f * static_cast<float>(slot % kColumns) + 2.5f,
            8.0f - 3.65f * static_cast<float>(slot / kColumns), -60.0f};
}

}  // namespace

Matrix MuseumScreen::WindowMatrix(Window window) const {
    // Identity remains when the window does not exist, so callers always get a usable matrix.
    Matrix matrix = Matrix::Identity();
    if (windows[window]) windows[window]->GetMatrix(matrix);
    return matrix;
}

int MuseumScreen::PageMoveStep() const {
    return static_cast<int>(std::trunc(std::fabs(pageMoveClock)));
}

int MuseumScreen::PreviousPageMoveStep() const {
    return static_cast<int>(std::trunc(std::fabs(pageMovePrevious)));
}

void MuseumScreen::SetPageMove(float t) {
    pageMoveClock = t;
    // The previous value sits half a tick nearer zero, so PageMoveCrossed is true for the value
    // just set. Setting 10 leaves 9.5 behind: PreviousPageMoveStep gives 9 while PageMoveStep
    // gives 10, the pair DrawItemModel waits for before it loads.
    pageMovePrevious = t == 0.0f ? -0.5f : t - std::copysign(0.5f, t);
}

bool MuseumScreen::PageMoveCrossed(float magnitude) const {
    return std::fabs(pageMovePrevious) < magnitude && std::fabs(pageMoveClock) >= magnitude;
}

bool MuseumScreen::RunPageMoveClock(bool detail) {
    if (PageMoveAtRest()) return false;
    const float sign = pageMoveClock < 0.0f ? -1.0f : 1.0f;
    pageMovePrevious = pageMoveClock;
    pageMoveClock += sign * Shell().frame.delta;
    if (!detail) {
        // Overshoot is pulled back to the landing point: from 4.5 a delta of 1 gives 5.5, which
        // becomes exactly 5. The next call starts from 5, which is no longer below 5, so the clock
        // runs on.
        if (PageMoveCrossed(kGridHold)) SetPageMove(sign * kGridHold);
        if (std::fabs(pageMoveClock) >= kGridEnd) SetPageMove(0.0f);
        return false;
    }
    // Crossing 10 happens in one call per move, so the caller changes the entry once, halfway
    // through the turn.
    if (PageMoveCrossed(kDetailStop)) {
        SetPageMove(sign * kDetailStop);
        return true;
    }
    if (std::fabs(pageMoveClock) >= kDetailEnd) SetPageMove(0.0f);
    return false;
}

int MuseumScreen::DetailStep() {
    if (!PageMoveAtRest()) {
        if (!RunPageMoveClock(true)) return 0;
        return pageMoveClock < 0.0f ? -1 : 1;
    }
    // A direction held on starts the next step once the clock is back at rest.
    const PadState& pads = Shell().pads;
    // While kTurnHold is down the directions rotate the model in DrawItemModel, so they must not
    // start a turn as well.
    if (pads.Held(activePad & 3) & (kHeightHold | kTurnHold)) return 0;
    const uint8_t code = pads.Pad(activePad & 3).direction;
    if (code == 4) SetPageMove(-1.0f);
    if (code == 6) SetPageMove(1.0f);
    return 0;
}

// The grid fades out to the hold at 5 and back in by 10.
float MuseumScreen::PageFadeAlpha() const {
    if (PageMoveAtRest()) return 1.0f;
    // Works on whole steps: step 3 gives 0.4, step 8 gives 0.6. It suits the grid's run, which
    // ends at 10; a detail step of 15 would give 2.0.
    const auto m = static_cast<float>(PageMoveStep());
    return m <= 5.0f ? 1.0f - 0.2f * m : 0.2f * (m - 5.0f);
}

void MuseumScreen::DrawGridCursor(int lastPage) {
    if (cursorMoveClock == 0.0f && PageMoveAtRest()) {
        const int code = Frontend().menuInput.menuDirection[static_cast<size_t>(activePad & 3)];
        int column = slot % kColumns;
        int row = slot / kColumns;
        const int oldSlot = slot;
        const int oldPage = page;
        // Directions are numbered like a numeric keypad: 4 is left, 6 is right, and 1, 3, 7 and 9
        // are the diagonals.
        const bool left = code == 4 || code == 1 || code == 7;
        const bool right = code == 6 || code == 3 || code == 9;
        if (left && column > 0) {
            --column;
        } else if (code == 4 && page > 0) {
            // Reached only from column 0 and only by a straight left; a diagonal stops at the
            // edge. The row is kept, so slot 8 on page 1 becomes slot 11 on page 0.
            --page;
            column += 3;
            SetPageMove(-1.0f);
        }
        if (right && column < kColumns - 1) {
            ++column;
        } else if (code == 6 && page < lastPage) {
            ++page;
            column -= 3;
            SetPageMove(1.0f);
        }
        const bool down = code == 2 || code == 1 || code == 3;
        const bool up = code == 8 || code == 7 || code == 9;
        // Rows stay within 0 to 4 even where the last page has fewer items, so the cursor can rest
        // on an empty cell. ItemInput checks the entry before opening it.
        if (down && row < 4) ++row;
        if (up && row > 0) --row;
        slot = static_cast<int8_t>(row * kColumns + column);
        if (slot != oldSlot || page != oldPage) {
            PlayMenuSound(kMoveCue);
            if (page == oldPage) {
                previousSlot = static_cast<int8_t>(oldSlot);
                cursorMoveClock = 1.0f;
            } else {
                // A page change places the cursor at once; equal slots leave nothing to glide
                // between.
                previousSlot = slot;
            }
        }
    } else {
        RunPageMoveClock(false);
    }

    Vec3 at = CursorPlace(slot);
    if (cursorMoveClock != 0.0f) {
        // The clamp makes the clock land exactly on kGlideEnd, which the equality test below needs
        // to end the glide. A glide starts at 1 and advances in the same call, so with a delta of
        // 1 the first frame drawn is t = 2, a third of the way.
        cursorMoveClock = std::fmin(cursorMoveClock + Shell().frame.delta, kGlideEnd);
        const float t = cursorMoveClock;
        const Vec3 from = CursorPlace(previousSlot);
        at = from * ((kGlideEnd - t) / kGlideEnd) + at * (t / kGlideEnd);
        if (t == kGlideEnd) {
            cursorMoveClock = 0.0f;
            previousSlot = slot;
        }
    }
    SetFlatStates(false);
    DrawUnit(pictures[kCursor1], kWhole, 0xFFFFFFFFu,
             Matrix::Scaling(1.25f, 1.25f, 1.25f) * Matrix::Translation(at.x, at.y, at.z));
}

std::array<std::string, 3> MuseumScreen::PageIndicator(int pageNumber, int total) {
    char number[16];
    // pageNumber counts from 0, so 0 prints "01" and 9 prints "10". The tens digit is 0 or 1,
    // which covers page numbers 0 to 18.
    std::snprintf(number, sizeof number, "%d%d", pageNumber >= 9 ? 1 : 0, (pageNumber + 1) % 10);
    char all[16];
    std::snprintf(all, sizeof all, total < 10 ? "0%d" : "%d", total);
    return {number, " / ", all};
}

void MuseumScreen::DrawPageNumber(int total) {
    MessageText* text = Frontend().menu.messageText.get();
    if (!text) return;
    const float alpha = PageFadeAlpha();
    const Matrix grid = WindowMatrix(kGridWindow);
    const std::array<std::string, 3> pieces = PageIndicator(page, total);
    for (size_t k = 0; k < pieces.size(); ++k) {
        const float x = 3.0f + 1.5f * static_cast<float>(k);
        text->DrawString3D(pieces[k].c_str(), Matrix::Translation(x, -9.5f, -0.01f) * grid, 1.5f,
                           alpha);
    }
}

void MuseumScreen::DrawCardBar(float width, float height, const Matrix& world, float alpha) {
    SetFlatStates(false);
    const float w = width * 0.5f;
    const float h = height * 0.5f;
    // Alpha tops out at 127, so the bar stays about half transparent even when fully faded in.
    DrawQuad(pictures[profileClock > 0.0f ? kProfileBar : kItemBar], kWhole,
             Colour(127.0f * alpha, 255.0f, 255.0f, 255.0f), -w, h, w, -h, world);
}

void MuseumScreen::DrawViewerKeys(bool profiles) {
    const Matrix detail = WindowMatrix(kDetailWindow);
    SetFlatStates(false);
    const Matrix guide =
        profiles ? Matrix::Scaling(4.8f, 1.5f, 1.0f) : Matrix::Scaling(2.625f, 1.5f, 1.0f);
    DrawUnit(pictures[kPartsPicture], profiles ? kProfileGuide : kItemGuide, 0xFFFFFFFFu,
             guide * Matrix::Translation(-2.0f, -0.1f, 0.0f) * detail);
    DrawUnit(pictures[kPartsPicture], kSecondPiece, 0xFFFFFFFFu,
             Matrix::Scaling(1.5f, 1.5f, 1.0f) * Matrix::Translation(5.25f, -0.1f, 0.0f) * detail);

    float& g = Frontend().museum.keyPulse;
    const PadState& pads = Shell().pads;
    const uint32_t held = pads.Held(activePad & 3);
    // The highlight grows as it darkens: at g = 4 the scale is 1.2 and the colour factor 0.6. Both
    // are read before g advances, and g wraps to 0 past 10, so q stays within 0 to 1 as Colour
    // needs.
    float p = 1.0f + 0.05f * g;
    float q = (10.0f - g) * 0.1f;
    if (pads.Pad(activePad & 3).direction == 5 && (held & kZoomIn) && (held & kZoomOut)) {
        g = 0.0f;
        p = q = 1.0f;
    } else {
        g += Shell().frame.delta;
        if (g > 10.0f) g = 0.0f;
    }

    SetFlatStates(true);
    const float r = profiles ? 57.0f : 133.0f, gr = profiles ? 181.0f : 96.0f,
                b = profiles ? 74.0f : 168.0f;
    const uint32_t colour = Colour(255.0f * q, r * q, gr * q, b * q);
    auto highlight = [&](const Cell& cell, float sx, float sy, float x) {
        DrawUnit(
            pictures[kPartsPicture], cell, colour,
            Matrix::Scaling(sx * p, sy * p, 1.0f) * Matrix::Translation(x, -0.1f, -0.01f) * detail);
    };
    if ((held & kTurnHold) && (held & kDirectionBits))
        highlight(kTurnKey, 1.125f, 1.125f, profiles ? 1.75f : -0.425f);
    if (held & (kZoomIn | kZoomOut)) highlight(kZoomKey, 1.125f, 1.125f, 5.75f);
    if (profiles && (held & kHeightHold) && (held & (0x02 | 0x04)))
        highlight(kHeightKey, 0.45f, 1.125f, -3.0f);
    Engine().graphics.SetAlphaBlend();
}

}  // namespace bex
