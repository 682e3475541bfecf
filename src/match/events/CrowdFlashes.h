#pragma once

namespace bex {

// The crowd's camera flashes as the motion events start a burst of them. The arena's flashes
// take this over when the wiring hands them to the match; until then there are no bursts.
class CrowdFlashes {
public:
    virtual ~CrowdFlashes() = default;
    // Sets the burst interval and the burst ticks left; the crowd flash code does the rest.
    virtual void StartBurst(int interval, int ticks) = 0;
};

}  // namespace bex
