#pragma once
#include <cstdint>

namespace bex {

// What plays during a match: one of five game tracks, never the same twice in a row, the crowd's
// loops, and the winner's entrance theme after the decision. It works only through the game's
// sound layer.
class MatchMusic {
public:
    static constexpr uint32_t kTrackStarted = 0x2;
    static constexpr uint32_t kExcited = 0x4;
    static constexpr uint8_t kNoTrack = 255;

    virtual ~MatchMusic() = default;
    // Every frame of the match.
    virtual void Frame();
    virtual void PlayRandomTrack();
    // When the referee decides the match.
    virtual void PlayWinnerTheme();
    // Stops the music, every effect and the announcer's voices.
    virtual void Stop();
    // As Stop, but the music plays on.
    virtual void StopEffects();

    uint32_t flags = 0;
    // 1 to 5; survives from one match to the next.
    uint8_t lastTrack = kNoTrack;
    // Whole ticks since the loud crowd loop was last switched on.
    uint32_t excitedTicks = 0;
};

}  // namespace bex
