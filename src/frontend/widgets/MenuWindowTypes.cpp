/*
 * Holds the fixed table of window types and the checked lookup into it. A row's position is its
 * type number, so inserting or reordering rows changes the window that existing numbers select.
 * MenuWindowFrame draws by the slots, while the names stand beside them for the same models, so a
 * changed name and its slot have to agree; rows that share a model, such as the end cap in slot
 * 17, repeat both. Types 11 and 12 are types 5 and 6 with a tab added.
 */
#include "frontend/widgets/MenuWindowTypes.h"

namespace bex {

// clang-format off
const std::array<MenuWindowType, kMenuWindowTypeCount> kMenuWindowTypes{{
    // width, body, end cap, tab, their slots, depth, end z, inset
    {14.0f, "Menu\\c_window14_12_b.fml", "Menu\\c_window12.fml", nullptr, 24, 17, -1, -60, 0.5f, 0},
    {6.5f, "Menu\\c_window7_5_b.fml", "Menu\\c_window5.fml", nullptr, 23, 15, -1, -60, 0.5f, 0},
    {15.0f, "Menu\\c_window15_20_b.fml", "Menu\\c_window20.fml", nullptr, 33, 20, -1, -60, 0.5f, 0},
    {20.2f, "Menu\\c_window20_3_b.fml", "Menu\\c_window3.fml", nullptr, 34, 12, -1, -60, 0.5f, 0},
    {21.5f, "Menu\\c_window21_9_b.fml", "Menu\\c_window9.fml", nullptr, 35, 16, -1, -60, 0.5f, 0},
    {21.5f, "Menu\\c_window21_12_b.fml", "Menu\\c_window12.fml", nullptr, 36, 17, -1, -60, 0.5f, 0},
    {31.0f, "Menu\\c_window30_12_b.fml", "Menu\\c_window12.fml", nullptr, 38, 17, -1, -60, 0.5f, 0},
    {14.0f, "Menu\\c_window14_12b2.fml", "Menu\\c_window12.fml", nullptr, 25, 17, -1, -60, 0.5f, 0},
    {14.0f, "Menu\\c_window14_16_b.fml", "Menu\\c_window16.fml", nullptr, 28, 19, -1, -60, 0.5f, 0},
    {14.0f, "Menu\\c_window14_20_b.fml", "Menu\\c_window20.fml", nullptr, 31, 20, -1, -60, 0.5f, 0},
    {14.0f, "Menu\\c_window14_16b2.fml", "Menu\\c_window16.fml", nullptr, 29, 19, -1, -60, 0.5f, 0},
    {21.5f, "Menu\\c_window21_12_b.fml", "Menu\\c_window12.fml", "Menu\\c_window_top20.fml", 36, 17, 40, -60, 0.5f, 0},
    {31.0f, "Menu\\c_window30_12_b.fml", "Menu\\c_window12.fml", "Menu\\c_window_top10.fml", 38, 17, 39, -60, 0.5f, 0},
    {5.75f, "Menu\\c_window6_2.fml", "Menu\\c_window2.fml", nullptr, 22, 11, -1, -80, 0, 0},
    {2.0f, "Menu\\c_window_2_2_b.fml", "Menu\\c_window4s.fml", nullptr, 21, 14, -1, -80, 0.2f, 0.75f},
    {31.0f, "Menu\\c_window30_4.fml", "Menu\\c_window4.fml", nullptr, 37, 13, -1, -60, 0, 0},
    {15.0f, "Menu\\c_window15_4_b.fml", "Menu\\c_window4.fml", nullptr, 32, 13, -1, -60, 0, 0},
    {14.0f, "Menu\\c_window14_14b2.fml", "Menu\\c_window14.fml", nullptr, 27, 18, -1, -60, 0.5f, 0},
    {14.0f, "Menu\\c_window14_16b.fml", "Menu\\c_window16.fml", nullptr, 30, 19, -1, -60, 0.5f, 0},
    {14.0f, "Menu\\c_window14_14.fml", "Menu\\c_window14.fml", nullptr, 26, 18, -1, -60, 0.5f, 0},
}};
// clang-format on

const MenuWindowType* FindMenuWindowType(int type) {
    // The parameter is signed, so negative numbers need their own test before the cast to size_t,
    // which would turn them into huge indices. Callers must handle the null result; SetType keeps
    // its old type then.
    if (type < 0 || type >= kMenuWindowTypeCount) return nullptr;
    return &kMenuWindowTypes[static_cast<size_t>(type)];
}

}  // namespace bex
