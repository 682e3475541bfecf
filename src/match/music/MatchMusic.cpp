#include "match/music/MatchMusic.h"

namespace bex {

// The music itself is still to come: nothing plays yet.
void MatchMusic::Frame() {}
void MatchMusic::PlayRandomTrack() {}
void MatchMusic::PlayWinnerTheme() {}
void MatchMusic::Stop() {}
void MatchMusic::StopEffects() {}

}  // namespace bex
