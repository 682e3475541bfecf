#pragma once
#include <gtest/gtest.h>

#include "arena/ArenaObjects.h"
#include "engine/EngineObjects.h"
#include "engine/ModelTestSupport.h"
#include "shell/ShellObjects.h"

namespace bex::test {

// A started game on the recording device with the sample archives and the light set loaded.
// The device sees through identity view and projection matrices, so that a point (x, y, z)
// with z in 0..1 lands on the screen at x / z and y / z and in the mask at 32 + 32 x / z,
// 24 - 24 y / z.
class FlashesWorld {
public:
    FlashesWorld() {
        EXPECT_TRUE(Engine().lights.Load());
        RenderDevice& device = Device();
        device.SetTransform(TransformType::View, Matrix::Identity());
        device.SetTransform(TransformType::Projection, Matrix::Identity());
        Engine().graphics.eye = Vec3{0.0f, 0.0f, -10.0f};
        Shell().random.Reset();
        Shell().app.flags.gameOptions = 0;
    }
    ~FlashesWorld() { Engine().lights.Release(); }

    GameContext& Game() { return world.Game(); }
    RecordingDevice& Device() { return world.Device(); }
    CameraFlashes& Flashes() { return Arena().flashes; }
    HallFog& Fog() { return Arena().hallFog; }

    // A live flash in slot i, already tested visible.
    void PlaceFlash(int i, const Vec3& at, float level = 1.0f) {
        CameraFlashes::Slot& slot = Flashes().slots[static_cast<size_t>(i)];
        slot.position = at;
        slot.direction = Normalize(-at);
        slot.level = level;
        slot.live = 1;
        slot.visible = 1;
    }

    ModelGame world;
};

}  // namespace bex::test
