/*
 * Chooses which plates an animation draws and at what height, then stores and draws them with the
 * pose it is given. DrawList goes through SlotsOf, and CurrentRowY gives the matching height for
 * the plate drawn apart. The clock helpers move the animations on by the frame delta.
 */
#include "engine/EngineObjects.h"
#include "frontend/widgets/PlateCarousel.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr int kSlots = 5;
// One row above the window's first: 26.9 - 11.4 = 15.5.
constexpr float kFirstSlotY = 26.9f;
}  // namespace

int PlateCarousel::SlotsOf(Layout layout, std::array<Slot, 5>& slots) const {
    int used = 0;
    if (plateCount == 1 && layout == Layout::kOwnSinglePlate) {
        slots[0] = {0, ShortListY(1, 0), 0};
        return 1;
    }
    if (plateCount == 2 || plateCount == 3) {
        for (int i = 0; i < plateCount; ++i)
            slots[static_cast<size_t>(used++)] = {i, ShortListY(plateCount, i), i};
        return used;
    }
    // Slot 0 is the plate above the window. Slots past the last plate stay empty: a short list
    // drawn in five slots shows only the plates it has.
    const int top = current - currentRow;
    for (int r = 0; r < kSlots; ++r) {
        const int plate = top + r - 1;
        if (plate < 0 || plate >= plateCount) continue;
        // Entries are packed, but the index stays the slot number: at the top of a long list plate
        // 0 is the first entry with index 1.
        slots[static_cast<size_t>(used++)] = {plate,
                                              kFirstSlotY - kRowSpacing * static_cast<float>(r), r};
    }
    return used;
}

void PlateCarousel::DrawList(Layout layout, const SlotPose& pose, bool foregroundTest,
                             bool skipCurrent, bool keepPlateZero) {
    std::array<Slot, 5> slots{};
    const int used = SlotsOf(layout, slots);
    for (int i = 0; i < used; ++i) {
        const Slot& slot = slots[static_cast<size_t>(i)];
        if (skipCurrent && slot.plate == current) continue;
        const Matrix placement = pose(slot);
        if (!(keepPlateZero && slot.plate == 0))
            plateMatrices[static_cast<size_t>(slot.plate)] = placement;
        DrawPlate(slot.plate, placement, foregroundTest);
    }
}

// Must agree with SlotsOf: row r is slot r + 1 there.
float PlateCarousel::CurrentRowY(Layout layout) const {
    if (plateCount == 1 && layout == Layout::kOwnSinglePlate) return ShortListY(1, 0);
    if (plateCount == 2 || plateCount == 3) return ShortListY(plateCount, currentRow);
    return 15.5f - kRowSpacing * static_cast<float>(currentRow);
}

void PlateCarousel::DrawChosenPlate(const Matrix& placement, bool foregroundTest) {
    plateMatrices[static_cast<size_t>(current)] = placement;
    // Without the clear, nearer plates of the list could hide this one, so DrawList has to run
    // before.
    Engine().graphics.Clear(0, nullptr, ClearFlag::kZBuffer, 0, 1.0f, 0);
    DrawPlate(current, placement, foregroundTest);
}

void PlateCarousel::AdvanceTo(float& clock, float end) {
    if (clock < end) {
        // May pass the end for one frame: 59.5 becomes 60.5, and the next call sets 60.
        clock += Shell().frame.delta;
    } else {
        clock = end;
    }
}

void PlateCarousel::AdvanceAndClamp(float& clock, float end) {
    clock += Shell().frame.delta;
    // Here the clock does not pass the end, so callers can compare it with the end exactly.
    if (clock >= end) clock = end;
}

}  // namespace bex
