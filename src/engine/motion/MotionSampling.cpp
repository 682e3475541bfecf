/*
 * Turns the six key channels of a track into one local matrix, sampling each channel and then
 * composing the rotations and the translation.
 */
#include "engine/motion/MotionSampling.h"

#include "engine/models/BoneRegistry.h"
#include "engine/motion/MotionFile.h"

namespace bex {

namespace {
// A rotation key of 1800 is 90 degrees; a translation key of 150 is 2 units before the model
// scale.
constexpr float kDegreesPerRotationKey = 0.05f;
constexpr float kUnitsPerTranslationKey = 1.0f / 75.0f;
constexpr float kRadiansPerDegree = 0.017453292f;
}  // namespace

Matrix SampleTrack(const MotionTrack& track, float t, uint16_t* hints, float modelScale) {
    BoneEntry& bone = *track.bone;
    float channel[kMotionChannels];
    for (int c = 0; c < kMotionChannels; ++c) {
        // Channels 0 to 2 are rotation and 3 to 5 translation, and each group shares one byte.
        uint8_t& hasKeys = c < 3 ? bone.hasRotationKeys : bone.hasTranslationKeys;
        channel[c] =
            SampleMotionKeys(t, hints[c], track.keyCounts[c], track.keys[c].data(), hasKeys);
    }
    Matrix m = Matrix::Identity();
    for (int axis = 0; axis < 3; ++axis) {
        const float degrees = channel[axis] * kDegreesPerRotationKey;
        if (degrees == 0.0f) continue;
        const float radians = degrees * kRadiansPerDegree;
        const Matrix r = axis == 0   ? Matrix::RotationX(radians)
                         : axis == 1 ? Matrix::RotationY(radians)
                                     : Matrix::RotationZ(radians);
        m = m * r;
    }
    // Set after the rotations, so that they do not turn the translation.
    m.SetTranslation(Vec3{channel[3], channel[4], channel[5]} *
                     (kUnitsPerTranslationKey * modelScale));
    return m;
}

}  // namespace bex
