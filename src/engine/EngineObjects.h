#pragma once
#include <cstdint>

#include "engine/device/Camera.h"
#include "engine/device/GraphicsDevice.h"
#include "engine/device/QuadBatcher.h"
#include "engine/geometry/GeometryToolbox.h"
#include "engine/models/ModelManager.h"
#include "engine/scene/LightSet.h"
#include "engine/scene/ScreenEffects.h"
#include "engine/textures/MaterialTable.h"
#include "engine/textures/TextureManager.h"

namespace bex {

// The 3D engine's global objects, in the game's construction order.
struct EngineObjects {
    EngineObjects() = default;
    EngineObjects(const EngineObjects&) = delete;
    EngineObjects& operator=(const EngineObjects&) = delete;

    QuadBatcher quads;
    GraphicsDevice graphics;
    ModelManager models;
    TextureManager textures;
    MaterialTable materials;
    ScreenEffects effects;
    GeometryToolbox toolbox;
    Camera camera;
    LightSet lights;
};

// The running game's engine objects.
EngineObjects& Engine();

}  // namespace bex
