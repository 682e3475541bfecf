// Which entrance list items wait for a roster superstar to be unlocked.
#include "editor/WrestlerEditor.h"
#include "editor/entrance/EntranceCategory.h"
#include "frontend/menu/GameMenu.h"

namespace bex {

namespace {

constexpr uint8_t kMusicPage = 5;
constexpr uint8_t kEntranceUnlocksMoviePage = 6;
constexpr uint8_t kEntranceMovesPage = 8;

// Ties one list item of one page to the roster superstar it waits for.
struct LockedItem {
    uint8_t page;
    uint8_t item;
    uint8_t rosterId;
};

// Items are counted across list pages, eight to a page. An item may appear more than once and then
// needs each of its superstars: movie item 38 stays locked until both 21 and 40 are unlocked.
constexpr LockedItem kLockedItems[] = {
    {kMusicPage, 10, 11},
    {kMusicPage, 34, 21},
    {kMusicPage, 24, 40},
    {kMusicPage, 25, 39},
    {kEntranceUnlocksMoviePage, 11, 11},
    {kEntranceUnlocksMoviePage, 37, 21},
    {kEntranceUnlocksMoviePage, 38, 21},
    {kEntranceUnlocksMoviePage, 25, 40},
    {kEntranceUnlocksMoviePage, 38, 40},
    {kEntranceUnlocksMoviePage, 27, 39},
    {kEntranceMovesPage, 14, 11},
    {kEntranceMovesPage, 44, 21},
    {kEntranceMovesPage, 32, 40},
    {kEntranceMovesPage, 34, 39},
};

}  // namespace

// Looks the item up for the page now open, so the same number can be locked on one page and free
// on another. Items not in the table are unlocked.
bool EntranceCategory::IsEntranceItemUnlocked(uint8_t item) {
    const uint8_t page = editor.EntrancePage();
    for (const LockedItem& locked : kLockedItems) {
        if (locked.page == page && locked.item == item &&
            !GameMenu::IsSuperstarUnlocked(locked.rosterId))
            return false;
    }
    return true;
}

}  // namespace bex
