#pragma once
#include <array>
#include <cstdint>

namespace bex {

struct BoneEntry;

// An edited superstar's stored scale (percent, -50..50) as the scaler's byte, truncated: the
// scaler's 1 + byte / 254 then gives 1 + percent / 100.
int8_t EditScaleByte(int8_t percent);

// Stretches the bones of the current wrestler by its body-scale bytes.
class BodyScaler {
public:
    static constexpr int kBones = 18;
    // Three signed bytes (x, y, z) per bone.
    static constexpr int kScaleBytes = 3 * kBones;
    static const char* const kBoneNames[kBones];

    // Registers the bones with the model manager. True.
    bool Init();
    // Nothing without scales.
    void Apply(const int8_t* scales);

    std::array<BoneEntry*, kBones> bones{};
};

}  // namespace bex
