#pragma once
#include <cstdint>
#include <vector>

#include "common/Matrix.h"
#include "common/Vector.h"

namespace bex {

struct TextureEntry;

// The follow-spots of an entrance: a falloff texture projected onto the stage control model
// where the device projects textures, else one light pool laid on the ramp or stage.
class SpotLights {
public:
    bool Init();
    bool Setup(int count);
    void BeginPass();
    void SetProjection(int spot);
    void DrawPool(int spot);
    void EndPass();
    void Release();
    bool HasFalloff() const;

    TextureEntry* spotPicture = nullptr;
    Matrix projection;
    float coneAngle = 0.78539816f;
    float crossScale = 150.0f;
    float depthRange = 300.0f;
    std::vector<Vec3> positions;
    std::vector<Vec3> targets;
    uint8_t count = 0;
};

}  // namespace bex
