/*
 * Turns and draws the wheel. Each Draw first moves a running turn on, reads the pad only when no
 * turn is running, then queues the faces from the far side to the current one into the menu's
 * batch. fTurn carries the turn from frame to frame: 0 means at rest, and while it grows towards
 * kTurnEnd the angle moves from nPrevious to nCurrent.
 */
#include <algorithm>

#include "frontend/FrontendObjects.h"
#include "frontend/menu/MenuSounds.h"
#include "frontend/widgets/SuperstarCarousel.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

int32_t Wrap(int32_t entry, int32_t count) {
    return ((entry % count) + count) % count;
}

}  // namespace

float SuperstarCarousel::Step() const {
    return 360.0f / static_cast<float>(nCount);
}

void SuperstarCarousel::Draw(float x, float y, float z, float baseAngle, float, float, float alpha,
                             uint8_t pad) {
    AdvanceTurn(pad);
    // A turn that has just ended in AdvanceTurn leaves fTurn at 0, so the next one can start in
    // the same draw.
    if (fTurn == 0.0f) ReadInput(pad);

    std::array<int32_t, kEntries> order{};
    const int drawn = DrawingOrder(order);
    for (int k = 0; k < drawn; ++k) {
        const int32_t entry = order[static_cast<size_t>(k)];
        if (!bShowAll && !IsNear(entry)) continue;
        const float angle = baseAngle + static_cast<float>(entry) * Step() + fAngle;
        DrawFace(abEntry[static_cast<size_t>(entry)], x, y, z, angle, alpha, StyleOf(entry));
    }
}

void SuperstarCarousel::AdvanceTurn(uint8_t pad) {
    if (fTurn == 0.0f) return;
    const float f = fTurn / kTurnEnd;
    const auto previous = static_cast<float>(nPrevious);
    const int32_t last = nCount - 1;
    // The step from last to first runs on past the end instead of back through the whole ring:
    // with 32 entries the angle goes from -348.75 towards -360, which is where entry 0 stands.
    if (nPrevious == last && nCurrent == 0) {
        fAngle = -((f + previous) * Step());
    } else if (nPrevious == 0 && nCurrent == last) {
        fAngle = f * Step();
    } else if (nPrevious < nCurrent) {
        fAngle = -((f + previous) * Step());
    } else {
        fAngle = -((previous - f) * Step());
    }

    if (fTurn < kSnapAt) {
        const float delta = Shell().frame.delta * (pad == kAutoPad ? 3.0f : 1.0f);
        fTurn = std::min(fTurn + delta, kTurnEnd);
    } else {
        fTurn = 0.0f;
        // Skips the rest of the way and sets the exact angle. This also folds a wrapped turn back:
        // going from 0 to 31, an angle near +11.25 becomes -348.75, the same direction.
        fAngle = -(static_cast<float>(nCurrent) * Step());
    }
}

void SuperstarCarousel::ReadInput(uint8_t pad) {
    if (bInput == 1 && pad < MenuInput::kPads) {
        const int8_t direction = Frontend().menuInput.menuDirection[pad];
        if (direction == MenuInput::kUp) StartTurn(Wrap(nCurrent - 1, nCount), pad);
        if (direction == MenuInput::kDown) StartTurn(Wrap(nCurrent + 1, nCount), pad);
    } else if (pad == kAutoPad) {
        StartTurn(Wrap(nCurrent + 1, nCount), pad);
    }
}

void SuperstarCarousel::StartTurn(int32_t to, uint8_t pad) {
    nPrevious = nCurrent;
    nCurrent = to;
    fTurn = Shell().frame.delta * (pad == kAutoPad ? 3.0f : 1.0f);
    PlayMenuSound(kTurnCue);
}

int SuperstarCarousel::DrawingOrder(std::array<int32_t, kEntries>& order) const {
    int drawn = 0;
    // With 32 entries and 0 current the order is 16, 17..31, 15..1, 0. In a ring of one entry the
    // opposite is the current one, which is then listed once.
    const int32_t opposite = Wrap(nCurrent + nCount / 2, nCount);
    if (opposite != nCurrent) {
        order[static_cast<size_t>(drawn++)] = opposite;
        for (int32_t e = Wrap(opposite + 1, nCount); e != nCurrent; e = Wrap(e + 1, nCount))
            order[static_cast<size_t>(drawn++)] = e;
        for (int32_t e = Wrap(opposite - 1, nCount); e != nCurrent; e = Wrap(e - 1, nCount))
            order[static_cast<size_t>(drawn++)] = e;
    }
    order[static_cast<size_t>(drawn++)] = nCurrent;
    return drawn;
}

bool SuperstarCarousel::IsNear(int32_t entry) const {
    const int32_t ahead = Wrap(entry - nCurrent, nCount);
    // The distance is taken the short way round: with 32 entries and 2 current, entry 30 is 28
    // ahead but only 4 behind, so it is near.
    return std::min(ahead, nCount - ahead) <= kNearSide;
}

uint8_t SuperstarCarousel::StyleOf(int32_t entry) const {
    // Distance is tested first, so a far locked entry is grey, not red. Among near entries locked
    // wins over disabled.
    if (!IsNear(entry)) return SuperstarFaceBatch::kStyleDisabled;
    if (abLocked[static_cast<size_t>(entry)]) return SuperstarFaceBatch::kStyleLocked;
    if (abDisabled[static_cast<size_t>(entry)]) return SuperstarFaceBatch::kStyleDisabled;
    return SuperstarFaceBatch::kStyleNormal;
}

void SuperstarCarousel::DrawFace(uint8_t id, float x, float y, float z, float angle, float alpha,
                                 uint8_t style) const {
    if (SuperstarFaceBatch* batch = Frontend().menu.faceBatch.get())
        batch->AddFace(id, x, y, z, angle, alpha, style);
}

}  // namespace bex
