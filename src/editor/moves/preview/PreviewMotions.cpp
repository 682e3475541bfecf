// The motions and places of the move preview: what the wrestler and its partner play and where
// they and the ring stand.
#include "editor/WrestlerEditor.h"
#include "editor/moves/preview/MovePreview.h"
#include "engine/EngineObjects.h"
#include "engine/motion/MotionCache.h"

namespace bex {

namespace {

constexpr char kStandingPose[] = "Basic\\TA_POSE.fmo";

void ReleaseChain(std::array<MotionEntry*, 3>& motions) {
    for (MotionEntry*& motion : motions) {
        if (motion) Engine().models.ReleaseFMO(motion);
        motion = nullptr;
    }
}

// The first motion of a chain always plays something; the later ones may be missing.
void Load(std::array<MotionEntry*, 3>& motions, const char* first, const char* second,
          const char* third) {
    ReleaseChain(motions);
    motions[0] = first ? LoadFMO(first) : nullptr;
    if (!motions[0]) motions[0] = LoadFMO(kStandingPose);
    motions[1] = second ? LoadFMO(second) : nullptr;
    motions[2] = third ? LoadFMO(third) : nullptr;
}

}  // namespace

bool MovePreview::SetMotions(const char* wrestler1, const char* wrestler2, const char* wrestler3,
                             const char* partner1, const char* partner2, const char* partner3) {
    Load(state.wrestlerMotions, wrestler1, wrestler2, wrestler3);
    state.motionClock = 0.0f;
    state.rootOffset = {};
    if (!partner1) {
        state.partnerShown = 0;
        return true;
    }
    Load(state.partnerMotions, partner1, partner2, partner3);
    state.partnerShown = 1;
    return true;
}

void MovePreview::ReleaseMotions() {
    ReleaseChain(state.wrestlerMotions);
    ReleaseChain(state.partnerMotions);
    state.partnerShown = 0;
}

void MovePreview::SetPlacement(int which, float x, float y, float z, float facing) {
    if (which < kWrestlerPlacement || which > kRingPlacement) return;
    state.placements[static_cast<size_t>(which)] = {x, y, z, facing};
}

}  // namespace bex
