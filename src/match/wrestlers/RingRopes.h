#pragma once

namespace bex {

// The ring as the wrestlers disturb it.
class RingRopes {
public:
    virtual ~RingRopes() = default;
    // A body sphere leaning on the ropes, in world units.
    virtual void PushRopes(float x, float y, float z, float radius) = 0;
    // A slam: the mat bounces and every rope shakes; strength 0..1.
    virtual void Bounce(float /*strength*/) {}
    virtual void ShakeRopes(float /*strength*/) {}
};

}  // namespace bex
