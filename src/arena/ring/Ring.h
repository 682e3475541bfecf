#pragma once
#include <array>
#include <cstdint>

#include "common/Vector.h"
#include "match/flow/ArenaStage.h"

namespace bex {

// The ring. Only the rope overrides that a scene's rope motion writes exist yet.
class Ring : public RingStage {
public:
    static constexpr int kRopePoints = 12;

    // Moves a rope point by an offset from its rest position until the ropes are reset.
    void SetRopeOverride(int point, const Vec3& offset);
    void ResetRopes() override;

    std::array<Vec3, kRopePoints> ropeOverrides{};
    std::array<uint8_t, kRopePoints> ropeOverridden{};
};

}  // namespace bex
