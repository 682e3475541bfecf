#pragma once

namespace bex {

// The crowd's camera flashes as the motion events start a burst of them; the game's wiring hands
// the match the arena's flashes.
class CrowdFlashes {
public:
    virtual ~CrowdFlashes() = default;
    // Sets the burst interval and the burst ticks left; the crowd flash code does the rest.
    virtual void StartBurst(int interval, int ticks) = 0;
};

}  // namespace bex
