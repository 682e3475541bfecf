#pragma once
#include <array>

namespace bex {

// The common menu models by slot, under "QuibFiles\Fml\" + kCommonModelFolder, their textures
// from the same folder. Slot 9 is a second copy of slot 7.
inline constexpr char kCommonModelFolder[] = "Menu\\";
inline constexpr std::array<const char*, 41> kCommonModelNames = {
    "p_menu.fml",          "cursor2.fml",         "underbar_css.fml",    "under bar1.fml",
    "under bar2.fml",      "c_window36_6.fml",    "c_window40_2.fml",    "up&low_win2.fml",
    "explanation_bar.fml", "up&low_win2.fml",     "c_window8_2.fml",     "c_window2.fml",
    "c_window3.fml",       "c_window4.fml",       "c_window4s.fml",      "c_window5.fml",
    "c_window9.fml",       "c_window12.fml",      "c_window14.fml",      "c_window16.fml",
    "c_window20.fml",      "c_window_2_2_b.fml",  "c_window6_2.fml",     "c_window7_5_b.fml",
    "c_window14_12_b.fml", "c_window14_12b2.fml", "c_window14_14.fml",   "c_window14_14b2.fml",
    "c_window14_16_b.fml", "c_window14_16b2.fml", "c_window14_16b.fml",  "c_window14_20_b.fml",
    "c_window15_4_b.fml",  "c_window15_20_b.fml", "c_window20_3_b.fml",  "c_window21_9_b.fml",
    "c_window21_12_b.fml", "c_window30_4.fml",    "c_window30_12_b.fml", "c_window_top10.fml",
    "c_window_top20.fml",
};

}  // namespace bex
