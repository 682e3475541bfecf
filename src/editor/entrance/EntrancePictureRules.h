#pragma once
#include <cstdint>

namespace bex {

// What the preview pictures of an entrance page depend on: the page, the cursor and the
// entrance bytes the page shows.
struct EntrancePictureState {
    int page = 0;
    // The settings row or list row under the cursor, and the list page.
    int row = 0;
    int listPage = 0;
    int colourColumn = 0;
    // The list item under the cursor is locked.
    bool itemLocked = false;
    // The switch byte of the page (fog, flash, slope, stage, video-wall, ring, audience, spot or
    // gate lights), the flash amount and the hall brightness.
    int pageSwitch = 0;
    int flashAmount = 0;
    int hallBrightness = 0;
};

// The list item under the cursor.
inline int EntrancePictureItem(const EntrancePictureState& s) {
    return s.row + 8 * s.listPage;
}

// Picture numbers: the line of the slot's list that names the picture. The detail picture of
// the movie and entrance-move pages falls back to the last of the lines read; -1 when there
// is none.
int EntrancePagePictureNumber(const EntrancePictureState& s);
int EntranceSwitchPictureNumber(const EntrancePictureState& s);
int EntranceDetailPictureNumber(const EntrancePictureState& s, int linesRead);

}  // namespace bex
