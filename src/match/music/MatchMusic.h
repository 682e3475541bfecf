#pragma once

namespace bex {

// The match's music as the match states and the referee drive it. Not built yet: until it is,
// nothing plays.
class MatchMusic {
public:
    virtual ~MatchMusic() = default;
    virtual void Frame() {}
    virtual void PlayWinnerTheme() {}
    virtual void StopEffects() {}
    virtual void Stop() {}
};

}  // namespace bex
