#pragma once
#include <array>
#include <cstdint>

#include "common/Matrix.h"

namespace bex {

struct MotionEntry;

// The posing state of one body: the motion player writes it, the posing turns its bone
// matrices into skinning matrices, and the drawing reads them.
struct PoseBlock {
    // One per registry index.
    static constexpr int kMatrixCount = 128;

    // kMatrixCount matrices each; owned by whoever owns the block.
    Matrix* boneMatrices = nullptr;
    float motionTime = 0.0f;
    // A skinned model is drawn only while this is set.
    MotionEntry* motion = nullptr;
    Matrix* poseBuffer = nullptr;
    // Key positions the motion sampler remembers per bone and channel.
    std::array<std::array<uint16_t, 6>, kMatrixCount> keyCache{};
    float headYaw = 0.0f;
    float headPitch = 0.0f;
    uint8_t unscaledRoot = 0;
    uint8_t blending = 0;
    uint8_t blended = 0;
    float blendWeight = 0.0f;
    Matrix* blendPose = nullptr;
    float rootX = 0.0f, rootY = 0.0f, rootZ = 0.0f;
    float rootYaw = 0.0f;
    uint8_t rootDrive = 0;
    float previousRootX = 0.0f, previousRootY = 0.0f, previousRootZ = 0.0f;
    float rootDeltaX = 0.0f, rootDeltaY = 0.0f, rootDeltaZ = 0.0f;
    float previousRootYaw = 0.0f;
    float rootYawDelta = 0.0f;
    uint8_t placementSet = 0;
    float placementX = 0.0f, placementY = 0.0f, placementZ = 0.0f;
    float placementYawA = 0.0f, placementSinA = 0.0f, placementCosA = 0.0f;
    float rotatedX = 0.0f, rotatedY = 0.0f, rotatedZ = 0.0f;
    float yawOffsetB = 0.0f, yawOffsetSinB = 0.0f, yawOffsetCosB = 0.0f;
    int32_t attackSerial = 0;
};

}  // namespace bex
