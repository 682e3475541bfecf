/*
 * Adds bones to the shared registry under their names and puts registered entries back to neutral
 * pose state. A name already known returns its existing entry; a new one is looked up in the bone
 * chain table and, when it owns a chain, brings the chain's bones in right after itself with flags
 * that mark their parts. Room for the whole group is checked before the first add, so a refusal
 * leaves the registry as it was.
 */
#include <cstring>
#include <string_view>

#include "common/DebugText.h"
#include "engine/models/ModelManager.h"

namespace bex {

BoneEntry* ModelManager::RegisterBone(const char* name) {
    if (BoneEntry* found = bones.Find(name)) return found;
    const uint32_t rows = BoneChainCount();
    int chainRow = -1;
    for (uint32_t row = 0; row < rows; ++row) {
        const BoneChainRow chain = BoneChain(row);
        if (chain.bone && std::strcmp(chain.bone, name) == 0) {
            chainRow = static_cast<int>(row);
            break;
        }
    }
    const char* kind = "";
    BoneChainRow chain{};
    if (chainRow >= 0) {
        chain = BoneChain(static_cast<uint32_t>(chainRow));
        kind = chain.kind ? chain.kind : "";
    }
    const std::string_view k(kind);
    const bool twoBone = k == "2BONE" || k == "2BONE_R";
    // Counts the name itself plus the bones its kind adds: none without a row, upper, middle and
    // effector for the two-bone kinds, upper and effector for "1BONE", upper alone otherwise. With
    // 125 entries against a limit of 128, a "1BONE" owner still fits (128) and a "2BONE" owner is
    // refused (129).
    const int needed = chainRow < 0 ? 1 : twoBone ? 4 : k == "1BONE" ? 3 : 2;
    // A name and its whole chain go in together or not at all: the matrix tables end at 128.
    if (bones.Count() + needed > BoneRegistry::kCapacity) {
        DebugLine("ModelManager::RegisterBone: the bone registry is full; \"%s\" is refused", name);
        return nullptr;
    }
    BoneEntry* entry = bones.Add(name);
    if (chainRow < 0) return entry;
    // The chain's entries go in unsearched; a name met earlier keeps its old entry in every
    // later search, and that chain will not be solved.
    const bool withEffector = twoBone || k == "1BONE";
    for (const char* bone :
         {chain.upper, twoBone ? chain.middle : nullptr, withEffector ? chain.effector : nullptr}) {
        if (bone && bones.Find(bone)) {
            DebugLine(
                "ModelManager::RegisterBone: chain bone \"%s\" of \"%s\" was registered "
                "before its chain",
                bone, name);
        }
    }
    // The entry is written again after the upper bone goes in, so adding must not move earlier
    // entries.
    entry->flags = BoneFlag::kChainOwner;
    bones.Add(chain.upper ? chain.upper : "", BoneFlag::kChainUpper);
    if (k == "2BONE_R") entry->flags |= BoneFlag::kReversedChain;
    if (twoBone) {
        bones.Add(chain.middle ? chain.middle : "", BoneFlag::kChainMiddle);
        bones.Add(chain.effector ? chain.effector : "", BoneFlag::kEffector);
    } else if (k == "1BONE") {
        bones.Add(chain.effector ? chain.effector : "", BoneFlag::kEffector);
    }
    return entry;
}

// Names and chain flags stay, so registered chains survive the reset.
void ModelManager::ResetBoneScales() {
    for (int i = 0; i < bones.Count(); ++i) {
        BoneEntry& entry = bones.Entry(i);
        entry.scaleX = entry.scaleY = entry.scaleZ = 1.0f;
        entry.hasRotationKeys = 0;
        entry.hasTranslationKeys = 0;
        entry.worldTarget = 0;
    }
}

}  // namespace bex
