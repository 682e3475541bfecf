#pragma once
#include <array>
#include <cstdint>
#include <map>

#include "platform/RenderRecords.h"
#include "platform/RenderTypes.h"

namespace bex {

constexpr uint32_t kMaxTextureStages = 8;

// Every settable value of a device, starting from the documented defaults of a fixed-function
// device. Backends keep one of these to answer the Get calls.
struct DeviceState {
    struct LightSlot {
        Light light;
        bool enabled = false;
    };

    DeviceState();

    uint32_t& operator[](RenderState s) { return renderStates[static_cast<size_t>(s)]; }
    uint32_t operator[](RenderState s) const { return renderStates[static_cast<size_t>(s)]; }
    uint32_t& Stage(uint32_t stage, TextureStageState s) {
        return stages[stage][static_cast<size_t>(s)];
    }
    uint32_t Stage(uint32_t stage, TextureStageState s) const {
        return stages[stage][static_cast<size_t>(s)];
    }
    Matrix& Transform(TransformType t) { return transforms[static_cast<size_t>(t)]; }
    const Matrix& Transform(TransformType t) const { return transforms[static_cast<size_t>(t)]; }

    std::array<uint32_t, static_cast<size_t>(RenderState::Count)> renderStates{};
    std::array<std::array<uint32_t, static_cast<size_t>(TextureStageState::Count)>,
               kMaxTextureStages>
        stages{};
    std::array<Matrix, static_cast<size_t>(TransformType::Count)> transforms{};
    Viewport viewport;
    Material material;
    std::map<uint32_t, LightSlot> lights;
    uint32_t vertexFormat = 0;
};

// Where each part of a vertex sits, decoded from its format bits.
struct VertexLayout {
    uint32_t stride = 0;
    bool pretransformed = false;
    uint32_t weights = 0;  // stored blend weights
    int normal = -1;       // byte offsets, -1 when absent
    int diffuse = -1;
    int specular = -1;
    uint32_t texCoordSets = 0;
    std::array<int, 8> texCoord{-1, -1, -1, -1, -1, -1, -1, -1};

    // False for bits this device does not know.
    bool Decode(uint32_t fvf);
};

// Vertices a primitive count of this type uses (0 for an unknown type).
uint32_t VertexCountOf(PrimitiveType type, uint32_t primitiveCount);

}  // namespace bex
