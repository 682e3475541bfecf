/*
 * Gives the camera tests a started game on a recording device, with short access to the camera,
 * its record and the graphics state. Tests fill slots with Place, set the record through View and
 * advance the camera with Ticks, then compare the record with what the device received.
 */
#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GraphicsTestSupport.h"
#include "match/MatchObjects.h"

namespace bex::test {

// A started game over the recording device whose slots hold bare wrestlers placed by hand.
class CameraWorld : public GraphicsTest {
protected:
    // Matches none of the camera's modes, so an update leaves eye, target and fov alone.
    static constexpr uint8_t kUnknownMode = 7;

    GameContext& Game() { return game_.Game(); }
    MatchCamera& Camera() { return *Game().stage.camera; }
    CameraRecord& View() { return Camera().record; }
    float Fov() { return Graphics().fieldOfView; }
    // Reads what the device was last given, which can differ from the matrix Graphics() holds.
    const Matrix& DeviceProjection() {
        return Device().State().Transform(TransformType::Projection);
    }

    // Setting the controller makes the slot count as a wrestler. The reference returned lets a
    // test set further fields on the same line.
    WrestlerSlot& Place(int slot, Vec3 body, Vec3 head) {
        WrestlerSlot& s = Game().wrestlers.slots[static_cast<size_t>(slot)];
        s.controller = 5;
        s.modelScale = 1.0f;
        s.bodyPoint = body;
        s.headPoint = head;
        return s;
    }
    WrestlerSlot& Place(int slot, Vec3 body) { return Place(slot, body, body + Vec3{0, 10, 0}); }

    void Ticks(int n) {
        for (int i = 0; i < n; ++i)
            Camera().Update();
    }

    static bool Finite(const Vec3& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    }
    static bool Finite(const Matrix& m) {
        for (const auto& row : m.m)
            for (float v : row)
                if (!std::isfinite(v)) return false;
        return true;
    }
};

// Each argument is evaluated once. A braced Vec3 needs its own parentheses, or the preprocessor
// splits it at the commas.
#define EXPECT_VEC3_NEAR(actual, expected, tolerance)  \
    do {                                               \
        const Vec3 a_ = (actual);                      \
        const Vec3 e_ = (expected);                    \
        EXPECT_NEAR(a_.x, e_.x, tolerance) << #actual; \
        EXPECT_NEAR(a_.y, e_.y, tolerance) << #actual; \
        EXPECT_NEAR(a_.z, e_.z, tolerance) << #actual; \
    } while (0)

}  // namespace bex::test
