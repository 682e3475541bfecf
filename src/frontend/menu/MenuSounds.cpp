/*
 * Turns a menu cue number into a sound-effect row through two tables and plays that row, so that
 * callers deal in cues only.
 */
#include "frontend/menu/MenuSounds.h"

#include <iterator>

#include "shell/ShellObjects.h"

namespace bex {

namespace {

// Cues 0..21, then cues 100..106.
constexpr int kLowCueRows[] = {48, 55, 57, 58, 59, 64, 65, 66, 67, 68, 69,
                               70, 71, 72, 73, 51, 52, 60, 61, 62, 63, 49};
constexpr int kHighCueRows[] = {1, 278, 279, 280, 281, 282, 283};
constexpr int kFirstHighCue = 100;

}  // namespace

int MenuSoundRow(int cue) {
    constexpr int lowCount = static_cast<int>(std::size(kLowCueRows));
    constexpr int highCount = static_cast<int>(std::size(kHighCueRows));
    if (cue >= 0 && cue < lowCount) return kLowCueRows[cue];
    // Cue 103 becomes index 3 and gives row 280; cue 107 lies past the seven entries and gives -1.
    if (cue >= kFirstHighCue && cue < kFirstHighCue + highCount)
        return kHighCueRows[cue - kFirstHighCue];
    return -1;
}

void PlayMenuSound(int cue) {
    const int row = MenuSoundRow(cue);
    if (row >= 0) Shell().sound.PlaySe(row, 0, false);
}

}  // namespace bex
