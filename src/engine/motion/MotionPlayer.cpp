/*
 * Plays the current motion into a body's pose. ApplyMotion wraps the time, samples the tracks into
 * poseBuffer and corrects the translations for the model scale. It then walks the skeleton with
 * MotionNodeStep, which fills rows that have no keys, blends, takes the root movement out and
 * stores local matrices in boneMatrices. Both share the PoseBlock: the sines, cosines and offsets
 * worked out before the walk are read in it, and the previous root values carry over to the next
 * call.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/Quaternion.h"
#include "common/WrapPeriod.h"
#include "engine/models/ModelManager.h"
#include "engine/models/Skeleton.h"
#include "engine/motion/MotionSampling.h"
#include "engine/motion/PoseBlock.h"

namespace bex {

namespace {

constexpr float kMinBlendWeight = 0.001f;
constexpr float kMaxBlendWeight = 0.999f;
constexpr float kHalfPi = 1.5707964f;

bool HasPrefix(const std::string& name, const char* prefix) {
    // compare clips its range to the name's length, so a name shorter than the prefix simply
    // compares unequal.
    return name.compare(0, std::strlen(prefix), prefix) == 0;
}

void DivideTranslation(Matrix& m, float scale) {
    m(3, 0) /= scale;
    m(3, 1) /= scale;
    m(3, 2) /= scale;
}

// x' = sin B z + cos B x, z' = cos B z - sin B x.
void TurnAboutVertical(float& x, float& z, float sinB, float cosB) {
    // Both results need the old x and z, so neither is written back until both are computed.
    const float turnedX = sinB * z + cosB * x;
    const float turnedZ = cosB * z - sinB * x;
    x = turnedX;
    z = turnedZ;
}

void MotionNodeStep(const Matrix* world, PoseBlock& p, const BoneNode& node) {
    // A bone the full registry could not take has no matrix to write; its children still do.
    if (!node.entry) {
        for (const BoneNode& child : node.children)
            MotionNodeStep(world, p, child);
        return;
    }
    const BoneEntry& e = *node.entry;
    const int n = e.index;
    Matrix& l = p.poseBuffer[n];
    // SampleTrack sets the has-keys bytes. Rotation rows or a translation row without keys come
    // from the skeleton's own local matrix instead.
    if (!e.hasRotationKeys) {
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 4; ++c)
                l(r, c) = node.local(r, c);
        }
    }
    if (!e.hasTranslationKeys) {
        for (int c = 0; c < 4; ++c)
            l(3, c) = node.local(3, c);
    }
    // Brings a target given in world space into the body's space: x and z are projected on the
    // world matrix's rows 0 and 2, while height is only a difference. The result overwrites the
    // target in poseBuffer.
    if (e.worldTarget && world) {
        const Matrix& w = *world;
        const float dx = l(3, 0) - w(3, 0);
        const float dy = l(3, 1) - w(3, 1);
        const float dz = l(3, 2) - w(3, 2);
        l(3, 0) = dx * w(0, 0) + dz * w(0, 2);
        l(3, 2) = dx * w(2, 0) + dz * w(2, 2);
        l(3, 1) = dy;
    }
    const bool effector = (e.flags & BoneFlag::kEffector) != 0;
    // Moves the pose that is blended from to the new placement, in place: o_body takes the turn in
    // its rotation rows, effectors and sub_body in their translation, followed by the offset.
    if (p.placementSet && p.blendPose) {
        Matrix& b = p.blendPose[n];
        if (!effector && HasPrefix(e.name, "o_body")) {
            for (int r = 0; r < 3; ++r)
                TurnAboutVertical(b(r, 0), b(r, 2), p.yawOffsetSinB, p.yawOffsetCosB);
        } else if (effector || HasPrefix(e.name, "sub_body")) {
            TurnAboutVertical(b(3, 0), b(3, 2), p.yawOffsetSinB, p.yawOffsetCosB);
            b(3, 0) += p.rotatedX;
            b(3, 1) += p.rotatedY;
            b(3, 2) += p.rotatedZ;
        }
    }
    if (p.blending && p.blendPose) {
        // The clamped weight is stored back in the block. It is the share of the motion: at 0.25
        // the translation is 0.75 of blendPose and 0.25 of the sampled pose, and a weight of 0
        // becomes 0.001.
        p.blendWeight = std::clamp(p.blendWeight, kMinBlendWeight, kMaxBlendWeight);
        p.blended = 1;
        const float w = p.blendWeight;
        const Matrix& source = p.blendPose[n];
        const Vec3 t = source.GetTranslation() * (1.0f - w) + l.GetTranslation() * w;
        const Quaternion q = Slerp(Quaternion::FromRotationMatrix(l),
                                   Quaternion::FromRotationMatrix(source), 1.0f - w);
        l = Matrix::RotationQuaternion(q);
        l.SetTranslation(t);
    }
    if (effector) {
        // Keeps effectors relative to a body whose travel is removed. Those walked after sub_body
        // subtract this call's root position, those before it the last call's.
        if (p.rootDrive) {
            l(3, 0) -= p.previousRootX;
            l(3, 2) -= p.previousRootZ;
        }
    } else if (HasPrefix(e.name, "o_body")) {
        // An unturned body has l(0, 0) = 1 and l(0, 2) = 0, so atan2 gives half pi and the yaw is
        // 0.
        p.rootYaw = kHalfPi - std::atan2(l(0, 0), l(0, 2));
    } else if (HasPrefix(e.name, "sub_body")) {
        // The position is recorded before root drive clears x and z, so the deltas still carry the
        // travel that the pose loses. Height stays in the pose.
        p.rootX = l(3, 0);
        p.rootY = l(3, 1);
        p.rootZ = l(3, 2);
        if (p.rootDrive) {
            l(3, 0) = 0.0f;
            l(3, 2) = 0.0f;
        }
        p.rootDeltaX = p.rootX - p.previousRootX;
        p.rootDeltaY = p.rootY - p.previousRootY;
        p.rootDeltaZ = p.rootZ - p.previousRootZ;
        p.rootYawDelta = p.rootYaw - p.previousRootYaw;
        p.previousRootX = p.rootX;
        p.previousRootY = p.rootY;
        p.previousRootZ = p.rootZ;
        p.previousRootYaw = p.rootYaw;
    }
    p.boneMatrices[n] = l;
    for (const BoneNode& child : node.children)
        MotionNodeStep(world, p, child);
}

}  // namespace

void ModelManager::ApplyMotion() {
    PoseBlock* p = pose;
    if (!p || !skeleton || !p->motion || !p->poseBuffer || !p->boneMatrices) return;
    const MotionEntry& motion = *p->motion;
    // Lengths of 0 are refused at load.
    if (motion.length == 0) return;
    p->motionTime = WrapPeriod(p->motionTime, motion.length);

    if (p->placementSet) {
        p->placementSinA = std::sin(p->placementYawA);
        p->placementCosA = std::cos(p->placementYawA);
        p->yawOffsetSinB = std::sin(p->yawOffsetB);
        p->yawOffsetCosB = std::cos(p->yawOffsetB);
        p->rotatedX = p->placementSinA * p->placementZ + p->placementCosA * p->placementX;
        p->rotatedZ = p->placementCosA * p->placementZ - p->placementSinA * p->placementX;
        p->rotatedY = p->placementY;
    }
    p->rootX = p->rootY = p->rootZ = 0.0f;
    p->rootYaw = 0.0f;

    for (const MotionTrack& track : motion.tracks) {
        const BoneEntry& bone = *track.bone;
        // The motion must not overwrite a target that is set in world space.
        if (bone.worldTarget) continue;
        p->poseBuffer[bone.index] =
            SampleTrack(track, p->motionTime, p->keyCache[bone.index].data(), modelScale);
    }
    // Special bones the base skeleton lacks are skipped.
    for (SpecialBone handle : {SpecialBone::ShapeHandleLeft, SpecialBone::ShapeHandleRight}) {
        if (const BoneEntry* e = Special(handle)) p->poseBuffer[e->index](3, 0) /= modelScale;
    }
    const BoneEntry* root = Special(SpecialBone::BodyRoot);
    // SampleTrack has multiplied these translations by the model scale, and this undoes it. World
    // targets were not sampled, so they are left out.
    if (p->unscaledRoot || proportionalMotion) {
        if (root) DivideTranslation(p->poseBuffer[root->index], modelScale);
        for (int i = 0; i < effectorCount_; ++i) {
            if (!effectors_[i]->worldTarget) {
                DivideTranslation(p->poseBuffer[effectors_[i]->index], modelScale);
            }
        }
    }
    const BoneEntry* arrow = Special(SpecialBone::HeightReference);
    // Scales heights about the reference height and the effectors' x and z about the root, so the
    // root's own x and z stay unscaled. With h = 10, a root height of 12 and a scale of 1.5, the
    // root ends at 13.
    if (proportionalMotion && root && arrow) {
        Matrix& a = p->poseBuffer[arrow->index];
        a(3, 1) /= modelScale;
        const float h = a(3, 1);
        Matrix& r = p->poseBuffer[root->index];
        r(3, 1) = (r(3, 1) - h) * modelScale + h;
        for (int i = 0; i < effectorCount_; ++i) {
            Matrix& e = p->poseBuffer[effectors_[i]->index];
            e(3, 0) = r(3, 0) + (e(3, 0) - r(3, 0)) * modelScale;
            e(3, 2) = r(3, 2) + (e(3, 2) - r(3, 2)) * modelScale;
            e(3, 1) = (e(3, 1) - h) * modelScale + h;
        }
    }
    for (const BoneNode& node : skeleton->roots)
        MotionNodeStep(worldMatrix, *p, node);
    // The walk turned blendPose in place, so a flag left set would turn it again on the next call.
    p->placementSet = 0;
}

}  // namespace bex
