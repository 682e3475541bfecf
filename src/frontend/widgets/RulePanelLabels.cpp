/*
 * Turns the rule values into the message number of each of the 28 slots and holds the position of
 * each slot. BuildLabels first gives every choice its unselected text, then overwrites the chosen
 * one of a row with its selected or locked text. Under hardcore rules it also forces two rows to
 * 0, so it changes the values as well as the labels. PlaceLabel reads a table that must keep the
 * same slot order.
 */
#include "frontend/widgets/RulePanel.h"

namespace bex {

namespace {

struct Place {
    float x, y;
};

constexpr float RowY(int row) {
    return 4.7f - 1.4f * static_cast<float>(row);
}

// Slots 0..7 the row names, then the choices of each row in screen order.
constexpr Place kPlaces[RulePanel::kSlots] = {
    {-11, RowY(0)}, {-11, RowY(1)}, {-11, RowY(2)},   {-11, RowY(3)}, {-11, RowY(4)},
    {-11, RowY(5)}, {-11, RowY(6)}, {-11, RowY(7)},   {0, RowY(0)},   {8, RowY(0)},
    {-5, RowY(1)},  {-1, RowY(1)},  {3, RowY(1)},     {7, RowY(1)},   {12, RowY(1)},
    {-2, RowY(2)},  {5, RowY(2)},   {11.5f, RowY(2)}, {1, RowY(3)},   {6, RowY(3)},
    {1, RowY(4)},   {6, RowY(4)},   {1, RowY(5)},     {6, RowY(5)},   {1, RowY(6)},
    {6, RowY(6)},   {1, RowY(7)},   {6, RowY(7)},
};

// Selected messages of the choices.
constexpr int kHardcoreOff = 8;
constexpr int kFirstLimit = 9;   // + value 1..4
constexpr int kNoLimit = 14;     // row 1 value 0 and row 2 value 0
constexpr int kFirstCount = 14;  // + value 1..2
constexpr int kOn = 17;
constexpr int kOff = 18;
constexpr int kNoLimitSlot = 14;
constexpr int kNoCountSlot = 17;

}  // namespace

// A value outside its row's range selects no label; the row shows only unselected texts.
void RulePanel::BuildLabels() {
    auto show = [this](int slot, int message, bool locked) {
        labelMessages[static_cast<size_t>(slot)] = locked ? message + kLocked : message;
    };
    for (int slot = 0; slot < kSlots; ++slot) {
        int message = slot + kUnselected;
        if (slot < 8) message = slot;
        // Slot 17 shares the no-limit text of slot 14, so it gets 14 + 11 = 25 instead of 17 + 11
        // = 28.
        if (slot == kNoCountSlot) message = kNoLimit + kUnselected;
        // From slot 18 on, each row has an even slot for on and an odd one for off: 18 gives 17 +
        // 11 = 28, 19 gives 18 + 11 = 29.
        if (slot >= 18) message = (slot % 2 == 0 ? kOn : kOff) + kUnselected;
        labelMessages[static_cast<size_t>(slot)] = message;
    }

    const int8_t hardcore = values[Hardcore];
    if (hardcore == 0) {
        show(8, kHardcoreOff, Locked(Hardcore));
    } else {
        if (hardcore == 1) show(9, kHardcoreOff + 1, Locked(Hardcore));
        // Hardcore rules have no count-out and no disqualification.
        values[CountOut] = 0;
        // Written into the values themselves, so a press on either row is undone in the same draw,
        // and turning hardcore off later leaves both at 0.
        values[Disqualification] = 0;
    }
    const bool hardcoreOn = hardcore == 1;

    const int8_t limit = values[TimeLimit];
    if (limit >= 1 && limit <= 4)
        show(kFirstLimit + limit, kFirstLimit + limit, Locked(TimeLimit));
    else if (limit == 0)
        show(kNoLimitSlot, kNoLimit, Locked(TimeLimit));

    const int8_t count = values[CountOut];
    if (count == 1 || count == 2)
        show(kFirstCount + count, kFirstCount + count, Locked(CountOut));
    else if (count == 0)
        show(kNoCountSlot, kNoLimit, Locked(CountOut) || hardcoreOn);

    for (int row = PinFall; row <= RunIn; ++row) {
        // Row 6 has k = 3, so its slots are 24 and 25; with hardcore on, slot 25 shows 18 + 22 =
        // 40, the locked off text.
        const int k = row - PinFall;
        const int8_t value = values[static_cast<size_t>(row)];
        if (value == 1)
            show(18 + 2 * k, kOn, Locked(row));
        else if (value == 0)
            show(19 + 2 * k, kOff, Locked(row) || (row == Disqualification && hardcoreOn));
    }
}

void RulePanel::PlaceLabel(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    labelX = kPlaces[slot].x;
    labelY = kPlaces[slot].y;
}

}  // namespace bex
