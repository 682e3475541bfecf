#pragma once

namespace bex {

// The ring's ropes, as the arena's ring bends them.
class RingRopes {
public:
    virtual ~RingRopes() = default;
    // A body sphere leaning on the ropes, in world units.
    virtual void PushRopes(float x, float y, float z, float radius) = 0;
};

}  // namespace bex
