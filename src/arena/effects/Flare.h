#pragma once
#include <cstdint>
#include <vector>

#include "common/Vector.h"

namespace bex {

struct FlareKey {
    float value = 0.0f;
    float tangentA = 0.0f;
    float tangentB = 0.0f;
    float time = 0.0f;
};

// A four-pointed additive star whose size follows a curve of four keys.
class Flare {
public:
    static constexpr uint32_t kVertexCount = 10;
    static constexpr uint32_t kVertexBytes = 24;
    // The glow's row in the light set's texture list.
    static constexpr int kLightTextureRow = 17;

    Flare() = default;
    Flare(const Flare&) = delete;
    Flare& operator=(const Flare&) = delete;
    ~Flare() { Release(); }

    bool Create(uint32_t centre, uint32_t axis, uint32_t diagonal, float starSize);
    bool SetColours(uint32_t centre, uint32_t axis, uint32_t diagonal);
    bool SetShape(float starSize);
    // Keys of four floats each; false (no keys) when the count is not a multiple of four.
    bool SetCurve(const float* values, int count);
    void AddCurveKey(float value, float tangentA, float tangentB, float time);
    // The curve at t: the first value before the first key, the last after the last.
    float CurveValue(float t);
    void Draw(const Vec3& position, float size);
    void Release();

    uint32_t vertexBuffer = 0;
    float clock = 0.0f;
    float duration = 0.0f;
    float delay = 0.0f;
    uint8_t active = 0;
    std::vector<FlareKey> curve;
    // The key the last value was found from.
    size_t cursor = 0;
    float scale = 20.0f;
};

}  // namespace bex
