// The two side windows of the select and the ladder view, and the lines they show: the chosen
// superstar or slot on the left, "????" or the next opponent on the right.
#include "engine/EngineObjects.h"
#include "engine/models/ModelData.h"
#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuLights.h"
#include "frontend/text/MenuTextRenderer.h"
#include "frontend/text/MessageText.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "modes/shared/EditedSlotList.h"
#include "modes/shared/MenuModelDraw.h"
#include "modes/titlematch/SelectMotion.h"
#include "modes/titlematch/TitleMatchScreen.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Turns degrees into radians for the matrix calls: 45 degrees becomes about 0.785.
constexpr float kSelectNamesDegrees = 3.14159265358979f / 180.0f;
// A name takes this many ticks to open from height 0 to 1, or to close again.
constexpr float kFoldTicks = 6.0f;

struct Range {
    float from, to;
};

// Each range includes its start and leaves out its end, so ranges that touch share no tick.
bool InAny(float t, std::initializer_list<Range> ranges) {
    for (const Range& r : ranges) {
        if (t >= r.from && t < r.to) return true;
    }
    return false;
}

// How far the windows stand out of place; negative when they are not drawn.
float WindowDistance(float t) {
    // TickSum makes the slide slow down as it arrives. At 220 there are 40 ticks left, so the
    // distance is 0.05 * 780 = 39; at 258 it is 0.05 * 1, and at 259 it is already 0. The leaving
    // slides count up from their start instead and so speed up.
    if (t >= 220.0f && t < 260.0f) return 0.05f * TickSum(260.0f - t);
    if (t >= 570.0f && t < 600.0f) return 0.05f * TickSum(t - 570.0f);
    if (t >= 650.0f && t < 690.0f) return 0.05f * TickSum(690.0f - t);
    if (t >= 810.0f && t < 850.0f) return 0.05f * TickSum(t - 810.0f);
    if (t >= 1380.0f && t < 1420.0f) return 0.05f * TickSum(1420.0f - t);
    if (InAny(t, {{260.0f, 570.0f}, {690.0f, 700.0f}, {800.0f, 810.0f}, {1420.0f, 1430.0f}}))
        return 0.0f;
    // Zero means in place, so "not drawn" needs a value below it.
    return -1.0f;
}

}  // namespace

// The roster line and the slot line share one flip clock and one shown entry, so only one of them
// may be run in a frame.
TitleMatchScreen::WindowLine TitleMatchScreen::FlipLine(uint8_t current) {
    return FlipNameLine(nameFlipClock, shownEntry, current, Shell().frame.delta);
}

// The lines are emptied first, so a frame without windows, or with a window that has no name,
// leaves no text from the frame before. Both windows move outwards and back by the same distance,
// mirrored about the middle.
void TitleMatchScreen::DrawSideWindows() {
    windowLines = {};
    const float d = WindowDistance(clock);
    if (d < 0.0f) return;
    const Matrix left = Matrix::RotationY(-45.0f * kSelectNamesDegrees) *
                        Matrix::Translation(-5.5f - d, -2.5f, -78.5f - d);
    const Matrix right = Matrix::RotationY(45.0f * kSelectNamesDegrees) *
                         Matrix::Translation(5.5f + d, -2.5f, -78.5f - d);
    GameMenu& menu = Frontend().menu;
    // Lit by the panel light, as the other menu windows: unlit they come out white (or black)
    // under the white names.
    if (menu.lights) menu.lights->EnablePanelLight();
    if (sideWindowModel && Shell().app.Device()) {
        Engine().graphics.SetMaterial(material);
        for (const Matrix* world : {&left, &right})
            DrawMenuModel(sideWindowModel, *world);
    }
    if (menu.textRenderer) menu.textRenderer->Clear();
    if (d == 0.0f) DrawChosenName(left);
    DrawEntryName(right);
    if (menu.textRenderer) menu.textRenderer->Flush();
    if (menu.lights) menu.lights->DisablePanelLight();
}

void TitleMatchScreen::DrawChosenName(const Matrix& window) {
    // Just before the names start at 270, the shown entry is set to the one the ring stands on, so
    // the flip does not begin from an entry left by an earlier visit.
    if (TitleClock.Crossed(269.0f) && rosterRing) shownEntry = rosterRing->GetCurrentId();
    const float l = listClock;
    if ((l > 10.0f && l < 60.0f) || l == 20.0f) {
        // Between list clock 10 and 60 the lists own the left window, and the roster's name is not
        // flipped or drawn.
        DrawEditedSuperstarSlots(window);
        return;
    }
    if (!rosterRing) return;
    WindowLine line = FlipLine(rosterRing->GetCurrentId());
    DrawLine(0, line, window);
}

void TitleMatchScreen::DrawEntryName(const Matrix& window) {
    const float t = clock;
    // With six ticks to a fold, 273 gives (273 - 270) / 6 = 0.5 on the way in, and 473 gives (476
    // - 473) / 6 = 0.5 on the way out.
    const auto unfold = [](float t, float from) { return (t - from) / kFoldTicks; };
    const auto fold = [](float t, float to) { return (to - t) / kFoldTicks; };
    WindowLine line{kNone, "????", 0.0f};
    if (t >= 270.0f && t < 276.0f) {
        line.height = unfold(t, 270.0f);
    } else if (t >= 276.0f && t < 470.0f) {
        line.height = 1.0f;
    } else if (t >= 470.0f && t < 476.0f) {
        line.height = fold(t, 476.0f);
    } else if (t >= 800.0f && t < 810.0f) {
        line.height = 1.0f;
    } else if (t >= 810.0f && t < 816.0f) {
        line.height = fold(t, 816.0f);
    } else {
        // A win count outside the opponents array gives kNone rather than a read past its end.
        const uint8_t next =
            wins >= 0 && wins < kMaxOpponents ? opponents[static_cast<size_t>(wins)] : kNone;
        line = WindowLine{next, {}, 0.0f};
        if (t >= 550.0f && t < 556.0f) {
            line.height = unfold(t, 550.0f);
        } else if (t >= 556.0f && t <= 560.0f) {
            line.height = 1.0f;
        } else if (t > 560.0f && t < 566.0f) {
            line.height = fold(t, 566.0f);
        } else if (t >= 694.0f && t < 700.0f) {
            line.height = unfold(t, 694.0f);
        } else if (t >= 1424.0f && t < 1430.0f) {
            line.height = unfold(t, 1424.0f);
        } else {
            return;
        }
    }
    DrawLine(1, line, window);
}

// The name line of the slot list (and of the storage list where a mode offers it).
void TitleMatchScreen::DrawEditedSuperstarSlots(const Matrix& window) {
    // The caller guarantees a list clock between 10 and 60. The heading closes over 20 to 30, so
    // 25 gives height 0.5, and opens again over 50 to 60, so 51 gives 0.1. At 20 and 40 the line
    // follows the ring of the list that is open.
    const float l = listClock;
    WindowLine line{kNone, {}, 1.0f};
    if (l == 20.0f) {
        if (!storageRing) return;
        const uint8_t id = storageRing->GetCurrentId();
        line.text = id == edited_slots::kBack     ? "Back"
                    : id == edited_slots::kNoData ? "No Data"
                                                  : "HardDisk";
    } else if ((l > 10.0f && l < 30.0f) || (l > 50.0f && l < 60.0f)) {
        line.text = "EDITED SUPERSTAR";
        if (l > 20.0f && l < 30.0f) line.height = (30.0f - l) * 0.1f;
        if (l > 50.0f) line.height = (l - 50.0f) * 0.1f;
    } else if (l == 40.0f && slotRing) {
        const int index = slotRing->GetCurrentIndex();
        // The flip runs on the ring position, not on the id found there. The text is then looked
        // up for the position the flip returns, so it belongs to the entry being shown, which need
        // not be the one under the cursor.
        const WindowLine flip = FlipLine(static_cast<uint8_t>(index));
        const int shown = flip.id;
        // A shown position outside the ring's entries is treated as a slot not in use, which keeps
        // the array read in bounds.
        const uint8_t id = shown >= 0 && shown < SuperstarCarousel::kEntries
                               ? slotRing->abEntry[static_cast<size_t>(shown)]
                               : edited_slots::kNotInUse;
        line.text = std::string(EditedSlotText(EditedSuperstarBlock(editBlock), id, shown));
        line.height = flip.height;
    } else {
        line.text = "Back";
    }
    DrawLine(0, line, window);
}

// Side 0 is the left window and 1 the right. The line is kept in windowLines as well as drawn, a
// little off the window's plane.
void TitleMatchScreen::DrawLine(int side, const WindowLine& line, const Matrix& window) {
    windowLines[static_cast<size_t>(side)] = line;
    DrawNameLine(line, window, -0.1f);
}

}  // namespace bex
