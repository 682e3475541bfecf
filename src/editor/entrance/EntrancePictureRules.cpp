/*
 * Turns the state of an entrance page into picture numbers, which are zero-based lines of the
 * picture lists. The page number follows from the page alone; the switch and detail numbers also
 * weigh the switch byte, the cursor row and, on some pages, an amount or a column. Nothing is
 * stored between calls, so equal states give equal numbers. Pages without a case get 0, the first
 * line.
 */
#include "editor/entrance/EntrancePictureRules.h"

namespace bex {

namespace {

constexpr int kRulesFogPage = 2;

// The last fireworks item with a picture of its own; item 0 and those past it share the next.
constexpr int kFireworksPictures = 12;

// Each page here owns two neighbouring numbers, the base and base + 1. -1 means no pair, which the
// caller turns into 0.
int SwitchBase(int page) {
    switch (page) {
        case 3:
            return 2;
        case 9:
            return 4;
        case 10:
            return 6;
        case 11:
            return 8;
        case 13:
            return 10;
        case 15:
            return 12;
        case 16:
            return 14;
        case 17:
            return 16;
        default:
            return -1;
    }
}

// With 40 lines read, item 38 gives 38, while item 39, later items and locked ones give 39. With
// no lines, last is -1 and so is the result.
int ListItemPicture(const EntrancePictureState& s, int linesRead) {
    const int last = linesRead - 1;
    const int item = EntrancePictureItem(s);
    if (s.itemLocked || item >= last) return last;
    return item;
}

}  // namespace

int EntrancePagePictureNumber(const EntrancePictureState& s) {
    switch (s.page) {
        case 3:
            return 1;
        case 9:
            return 2;
        case 10:
            return 3;
        case 11:
            return 4;
        case 13:
            return 5;
        case 14:
            return 6;
        case 15:
            return 7;
        case 16:
            return 8;
        case 17:
            return 9;
        default:
            return 0;
    }
}

int EntranceSwitchPictureNumber(const EntrancePictureState& s) {
    if (s.page == kRulesFogPage) return s.pageSwitch == 1 ? 0 : 1;
    const int base = SwitchBase(s.page);
    if (base < 0) return 0;
    // The first number of the pair needs both row 0 and a switch of 1. Page 9 gives 4 then, and 5
    // on lower rows even while switched on.
    return s.row == 0 && s.pageSwitch == 1 ? base : base + 1;
}

int EntranceDetailPictureNumber(const EntrancePictureState& s, int linesRead) {
    const bool off = s.pageSwitch == 0;
    const int r = s.row;
    switch (s.page) {
        case 2:
            return off ? 0 : 1;
        case 3:
            if (off) return 2;
            // Amounts 0 to 4 give 2 to 6, so amount 0 shares the picture of the switched-off page.
            return r == 1 ? 2 + s.flashAmount : 3;
        case 4: {
            const int item = EntrancePictureItem(s);
            // Item 1 gives 0 and item 12 gives 11; item 0 and item 13 both give 12.
            return item >= 1 && item <= kFireworksPictures ? item - 1 : kFireworksPictures;
        }
        case 6:
        case 8:
            return ListItemPicture(s, linesRead);
        case 9:
            if (off) return 7;
            // Columns 0 to 8 give 8 to 16, just below the 17 of the other rows.
            return r == 1 ? 8 + s.colourColumn : 17;
        case 10:
            return off ? 18 : 19;
        case 11:
            if (off) return 20;
            if (r == 0) return 24;
            // Rows 1 to 3 give 21 to 23, between the off picture 20 and the row 0 picture 24.
            return r <= 3 ? 20 + r : 0;
        case 13:
            if (off) return 25;
            if (r == 1) return s.colourColumn == 0 ? 26 : 27;
            return 28;
        case 14:
            return 29 + s.hallBrightness;
        case 15:
            return off ? 33 : 34;
        case 16:
            return off ? 35 : 37;
        case 17:
            if (off) return 38;
            return r == 1 ? 39 : 40;
        default:
            return 0;
    }
}

}  // namespace bex
