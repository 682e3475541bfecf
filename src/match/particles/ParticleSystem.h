#pragma once
#include "match/events/ParticleSpray.h"

namespace bex {

// The match's particles as the match states step and draw them. The particle system is not
// built yet: until it is, nothing is emitted, stepped or drawn.
class ParticleSystem : public ParticleSpray {
public:
    void EmitBurst(int) override {}
    void EmitCone(int) override {}
    virtual void Update() {}
    virtual void Draw() {}
    virtual void Clear() {}
};

}  // namespace bex
