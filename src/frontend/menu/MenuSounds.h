#pragma once

namespace bex {

// The sound-effect row a menu sound cue plays, or -1 for a cue that plays nothing (every cue
// outside 0..21 and 100..106).
int MenuSoundRow(int cue);

// Plays a menu sound cue at once, not forced; nothing for a cue without a sound.
void PlayMenuSound(int cue);

}  // namespace bex
