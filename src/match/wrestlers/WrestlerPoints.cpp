#include <algorithm>

#include "engine/EngineObjects.h"
#include "match/wrestlers/WrestlerSlots.h"

namespace bex {

namespace {

// The head's centre in the neck joint's space, at the standard size.
constexpr Vec3 kHeadOffset = {0.0f, 17.1813f, 1.4615f};
// The feet's points are the centres of their spheres, this far above the soles.
constexpr float kFootRise = 1.5f;

}  // namespace

void WrestlerSlots::UpdateHeadPoint(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    WrestlerSlot& s = slots[slot];
    if (!s.InUse() || !s.status || !s.status->pose.boneMatrices) return;
    const BoneEntry* neck = Engine().models.Special(SpecialBone::NeckJoint);
    if (!neck) return;
    s.headPoint =
        TransformCoord(kHeadOffset * s.modelScale, s.status->pose.boneMatrices[neck->index]);
}

float WrestlerSlots::LowestPoint(int slot) const {
    if (slot < 0 || slot >= kSlots) return 0.0f;
    const WrestlerSlot& s = slots[slot];
    const float rise = kFootRise * s.modelScale;
    return std::min(
        {s.bodyPoint.y, s.leftFootPoint.y - rise, s.rightFootPoint.y - rise, s.headPoint.y});
}

}  // namespace bex
