#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/Matrix.h"
#include "common/Vector.h"
#include "platform/RenderDevice.h"

namespace bex {

struct TextureEntry;

// The follow-spots of an entrance: a falloff texture projected onto the stage control model
// where the device projects textures, else one light pool laid on the ramp or stage.
class SpotLights {
public:
    // The count is kept in a byte.
    static constexpr int kMaxSpots = 255;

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
    // 8 x 8 x 8 grey falloff, made where the device projects textures.
    std::shared_ptr<VolumeTexture> falloff;
    // What the projected pass changes of stage 0 and of the model manager's draw flags.
    std::array<uint32_t, 10> savedStage0{};
    std::array<uint8_t, 4> savedDrawFlags{};
};

}  // namespace bex
