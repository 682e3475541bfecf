#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "arena/ArenaObjects.h"
#include "engine/EngineObjects.h"
#include "engine/ModelTestSupport.h"
#include "shell/ShellObjects.h"

namespace bex::test {

// A started game on the recording device with the sample archives (plus any extra files), the
// light set loaded, the camera at (0, 50, -200) looking at (0, 50, 0), the game's random numbers
// reset and every option on.
class EffectsWorld {
public:
    explicit EffectsWorld(const std::vector<datakit::ArchiveFile>& files = {}) : world(files) {
        EXPECT_TRUE(Engine().lights.Load());
        GraphicsDevice& graphics = Engine().graphics;
        graphics.eye = Vec3{0.0f, 50.0f, -200.0f};
        graphics.target = Vec3{0.0f, 50.0f, 0.0f};
        graphics.SetView();
        graphics.SetProjection();
        Shell().random.Reset();
        Shell().app.flags.gameOptions = 0;
    }
    ~EffectsWorld() {
        Arena().fireworks.Release();
        Arena().arenaEffects.Clear();
        Engine().lights.Release();
    }

    GameContext& Game() { return world.Game(); }
    RecordingDevice& Device() { return world.Device(); }
    EffectList& Effects() { return Arena().arenaEffects; }
    FireworksManager& Fireworks() { return Arena().fireworks; }
    EffectState& State() { return Arena().effectState; }

    ModelGame world;
};

}  // namespace bex::test
