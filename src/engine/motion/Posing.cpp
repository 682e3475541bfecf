/*
 * Turns local bone matrices into skinning matrices. BuildPoseLocal must run first: it walks the
 * skeleton once for the bind matrices, their inverses and the chain lengths. BuildPoseWorld then
 * walks it from the world matrix, and SolveChain bends limbs and the neck towards their effectors
 * on the way. The results replace the local matrices in boneMatrices, so these must be filled anew
 * before the next world pass.
 */
#include <algorithm>
#include <cstring>

#include "engine/EngineObjects.h"
#include "engine/models/ModelManager.h"
#include "engine/models/Skeleton.h"
#include "engine/motion/PoseBlock.h"
#include "engine/scene/FrameTree.h"

namespace bex {

namespace {

constexpr float kHeadYawLimit = 1.0471976f;
constexpr float kHeadPitchLimit = 0.5235988f;

// A matrix that cannot be inverted yields identity, so the callers need no failure path.
Matrix InverseOrIdentity(const Matrix& m) {
    return Inverse(m).value_or(Matrix::Identity());
}

// Looks at direct children only and returns the first match; children without a registry entry are
// passed over.
const BoneNode* ChildWithFlag(const BoneNode& node, uint8_t flag) {
    for (const BoneNode& child : node.children) {
        if (child.entry && (child.entry->flags & flag)) return &child;
    }
    return nullptr;
}

}  // namespace

void ModelManager::BuildPoseLocal() {
    if (!skeleton) return;
    matrixStack.Push();
    matrixStack.LoadIdentity();
    for (BoneNode& root : skeleton->roots)
        PoseLocalNode(root);
    matrixStack.Pop();
}

// Returns whether this node or one below it starts a chain.
bool ModelManager::PoseLocalNode(BoneNode& node) {
    for (uint32_t row = 0; row < MatCopyCount(); ++row) {
        const MatCopyRow copy = MatCopy(row);
        if (!copy.bone || !copy.frame || node.name != copy.bone) continue;
        if (const FrameNode* frame = FindFrame(copy.frame, false)) {
            // Only the x translation is taken over. It must happen before the matrices below are
            // derived from node.local.
            node.local(3, 0) = frame->matrix(3, 0);
        }
    }
    matrixStack.Push();
    matrixStack.MultiplyLocal(node.local);
    node.bindWorld = matrixStack.Top();
    node.inverseBindWorld = InverseOrIdentity(node.bindWorld);
    node.inverseLocal = InverseOrIdentity(node.local);
    bool chainBelow = false;
    for (BoneNode& child : node.children)
        chainBelow = PoseLocalNode(child) || chainBelow;
    matrixStack.Pop();

    // The children have been walked by now, so lengths replaced from frames are already in their
    // local matrices. A length is the x translation of the next bone in the chain.
    if (node.entry && (node.entry->flags & BoneFlag::kChainUpper)) {
        // Lengths stay 0 where the expected bones are missing.
        node.firstLength = 0.0f;
        node.secondLength = 0.0f;
        const int next = node.entry->index + 1;
        if (next < bones.Count() && (bones.Entry(next).flags & BoneFlag::kEffector)) {
            if (const BoneNode* effector = ChildWithFlag(node, BoneFlag::kEffector)) {
                node.firstLength = effector->local(3, 0);
            }
        } else if (const BoneNode* middle = ChildWithFlag(node, BoneFlag::kChainMiddle)) {
            node.firstLength = middle->local(3, 0);
            if (const BoneNode* effector = ChildWithFlag(*middle, BoneFlag::kEffector)) {
                node.secondLength = effector->local(3, 0);
            }
        } else if (!node.children.empty()) {
            if (const BoneNode* effector =
                    ChildWithFlag(node.children.back(), BoneFlag::kEffector)) {
                node.secondLength = effector->local(3, 0);
            }
        }
        return true;
    }
    // Bit 0 marks a node with no chain at or below it.
    if (!chainBelow) node.flags |= 1;
    return chainBelow;
}

void ModelManager::BuildPoseWorld() {
    if (!skeleton || !pose || !pose->boneMatrices || !worldMatrix) return;
    matrixStack.Push();
    matrixStack.LoadMatrix(*worldMatrix);
    for (BoneNode& root : skeleton->roots)
        PoseWorldNode(root);
    matrixStack.Pop();
}

// The top of the stack is the parent's skinning matrix without the parent's own scale. Each bone
// multiplies its change from the bind pose onto it, carried out in the bone's own bind space.
void ModelManager::PoseWorldNode(BoneNode& node) {
    if (!node.entry) return;
    const BoneEntry& e = *node.entry;
    Matrix* bonesOut = pose->boneMatrices;
    matrixStack.Push();
    const bool scaling = e.scaleX != 1.0f || e.scaleY != 1.0f || e.scaleZ != 1.0f;
    const Matrix scale = scaling ? Matrix::Scaling(e.scaleX, e.scaleY, e.scaleZ) : Matrix();
    Matrix d;
    if (!((e.flags & BoneFlag::kChainUpper) && SolveChain(node, d))) {
        const Matrix& m = bonesOut[e.index];
        if (m.IsIdentity()) {
            // The motion leaves this bone alone: it follows its parent.
            if (scaling) {
                matrixStack.Push();
                matrixStack.MultiplyLocal(node.inverseBindWorld * scale * node.bindWorld);
                bonesOut[e.index] = matrixStack.Top();
                matrixStack.Pop();
            } else {
                bonesOut[e.index] = matrixStack.Top();
            }
            for (BoneNode& child : node.children)
                PoseWorldNode(child);
            matrixStack.Pop();
            return;
        }
        // Leaves only the change from the bind pose: a matrix equal to node.local gives identity,
        // and the bone then just follows its parent.
        d = m * node.inverseLocal;
    }
    if (scaling) {
        matrixStack.Push();
        matrixStack.MultiplyLocal(node.inverseBindWorld * scale * d * node.bindWorld);
        bonesOut[e.index] = matrixStack.Top();
        matrixStack.Pop();
        // Children do not inherit the bone's own scale.
        matrixStack.MultiplyLocal(node.inverseBindWorld * d * node.bindWorld);
    } else {
        matrixStack.MultiplyLocal(node.inverseBindWorld * d * node.bindWorld);
        bonesOut[e.index] = matrixStack.Top();
    }
    for (BoneNode& child : node.children)
        PoseWorldNode(child);
    matrixStack.Pop();
}

// Aims a chain at its effector and returns the upper bone's rotation in d. It also writes local
// matrices for the bones below, which PoseWorldNode reads when it reaches them, so it has to run
// before the children are walked.
bool ModelManager::SolveChain(BoneNode& node, Matrix& d) {
    const int upper = node.entry->index;
    const int count = bones.Count();
    // The chain is read by registry position: with the upper bone at 5, a two-bone chain has its
    // middle at 6 and its effector at 7. The entry before the upper bone, here 4, carries the
    // reversed flag, hence upper >= 1.
    const bool oneBone = upper + 1 < count && (bones.Entry(upper + 1).flags & BoneFlag::kEffector);
    const bool twoBone = !oneBone && upper + 2 < count && upper >= 1 &&
                         (bones.Entry(upper + 1).flags & BoneFlag::kChainMiddle) &&
                         (bones.Entry(upper + 2).flags & BoneFlag::kEffector);
    // A chain whose entries are not where the registry puts them is posed as a plain bone.
    if (!oneBone && !twoBone) return false;

    Matrix* bonesOut = pose->boneMatrices;
    // The upper bone's frame as its parent has moved it, before its own rotation. The effector
    // goes from the body's space to world space and then into this frame.
    const Matrix b = node.bindWorld * matrixStack.Top();
    const Matrix bi = InverseOrIdentity(b);
    const BoneEntry& effector = bones.Entry(oneBone ? upper + 1 : upper + 2);
    Vec3 t = bonesOut[effector.index].GetTranslation();
    t = TransformCoord(TransformCoord(t, *worldMatrix), bi);

    GeometryToolbox& toolbox = Engine().toolbox;
    toolbox.a = t;
    toolbox.YawPitchOf();
    // The toolbox is shared, so the angles are copied out before it is used again.
    float yaw = toolbox.result1;
    float pitch = toolbox.result2;
    if (oneBone) {
        if (effector.name == "e_neck") {
            // The limits are 60 degrees of yaw and 30 of pitch. A fifth of the clamped angle is
            // then mixed with the stored one, so the head eases in: from 0 towards a yaw of 1 it
            // goes to 0.2, then 0.36.
            yaw = std::clamp(yaw, -kHeadYawLimit, kHeadYawLimit);
            pitch = std::clamp(pitch, -kHeadPitchLimit, kHeadPitchLimit);
            yaw = 0.8f * pose->headYaw + 0.2f * yaw;
            pitch = 0.8f * pose->headPitch + 0.2f * pitch;
            pose->headYaw = yaw;
            pose->headPitch = pitch;
        }
        bonesOut[upper] = Matrix::RotationY(pitch) * Matrix::RotationZ(yaw);
        bonesOut[effector.index].SetTranslation({node.firstLength, 0.0f, 0.0f});
    } else {
        toolbox.a = t;
        toolbox.b = {node.firstLength, node.secondLength, 0.0f};
        toolbox.SolveTwoBone();
        float c = toolbox.result3;
        float j = toolbox.result4;
        // Negating both angles bends the joint to the opposite side.
        if (bones.Entry(upper - 1).flags & BoneFlag::kReversedChain) {
            c = -c;
            j = -j;
        }
        bonesOut[upper] =
            Matrix::RotationZ(c) * (Matrix::RotationY(pitch) * Matrix::RotationZ(yaw));
        Matrix middle = Matrix::RotationZ(j);
        middle.SetTranslation({node.firstLength, 0.0f, 0.0f});
        bonesOut[upper + 1] = middle;
        bonesOut[effector.index].SetTranslation({node.secondLength, 0.0f, 0.0f});
    }
    // The rotation is already relative to the bind frame, so unlike a plain bone's matrix it is
    // not multiplied by inverseLocal.
    d = bonesOut[upper];
    return true;
}

}  // namespace bex
