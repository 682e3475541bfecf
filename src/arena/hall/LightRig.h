#pragma once
#include <array>
#include <vector>

#include "arena/hall/HallColours.h"
#include "common/Matrix.h"
#include "engine/scene/FrameTreeGround.h"

namespace bex {

struct LightNode;
struct ModelData;

// The rig over the ring: 16 arms with lamps, lenses and rays, and the lights it adds to the
// light set while a scene's mat lamps are on.
class LightRig {
public:
    static constexpr int kArms = 16;
    static constexpr int kModels = 8;

    LightRig();
    bool Init();
    // Always true: without the position table the rig has no lights.
    bool LoadLights(int presetA, int presetB);
    void ReleaseLights();
    void Draw(bool allArms);
    void DrawLamps();
    void DrawRays();
    void Release();

    std::array<Matrix, kArms> arms{};
    std::array<ModelData*, kModels> models{};
    std::vector<LightNode*> lights;
    std::vector<ColouredVertex> vertices;
    HallColour colourA;
    HallColour colourB;
};

}  // namespace bex
