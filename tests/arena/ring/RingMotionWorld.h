#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "arena/ring/Ring.h"
#include "engine/EngineObjects.h"
#include "match/MatchObjects.h"
#include "platform/null/RecordingDevice.h"
#include "shell/ShellObjects.h"
#include "support/HeadlessGame.h"

namespace bex::test {

// A ring of its own, built as the loader builds it, over a headless game (for the frame delta,
// the rules and, once started, the device). Nothing is loaded: the motion needs no buffers.
struct RingMotionWorld {
    RingMotionWorld() {
        ring.BuildMatGrid();
        ring.BuildSkirt();
        ring.BuildRopes();
    }

    GameContext& Game() { return headless.Game(); }

    void Ticks(int n) {
        for (int i = 0; i < n; ++i)
            ring.Frame();
    }

    // The centre of ring `r` (0..3) of a rope, read back from its five vertices.
    Vec3 RopeRingCentre(int rope, int r) const {
        const auto& v = ring.ropes[static_cast<size_t>(rope)].vertices;
        const auto at = static_cast<size_t>(5 * r);
        return {(v[at + 1].x + v[at + 3].x) / 2.0f, (v[at].y + v[at + 2].y) / 2.0f, v[at].z};
    }

    HeadlessGame headless;
    Ring ring;
};

inline void ExpectNearVec(const Vec3& got, const Vec3& want, float tolerance = 1e-5f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

}  // namespace bex::test
