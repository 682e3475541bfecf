/*
 * Sets up the data that all models share: two class tables, the bones registered by a base
 * skeleton and a base motion, and quick pointers to special bones and effectors. LoadClassData
 * runs these steps in order, since FindSpecialBones can only find bones that are already
 * registered. A table that cannot be used stays null and is treated as having no rows.
 */
#include "engine/models/ModelManager.h"

#include "common/DebugText.h"
#include "common/LoadFailed.h"
#include "engine/models/FchTable.h"
#include "engine/models/Skeleton.h"
#include "engine/motion/MotionCache.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr uint32_t kBoneListColumns = 0x11111;  // five STRING columns
constexpr uint32_t kMatCopyColumns = 0x11;      // two STRING columns
}  // namespace

// The position of a name is its slot in specialBones_, so reordering the list changes which bone
// each slot holds.
const char* const ModelManager::kSpecialBoneNames[kSpecialBoneCount] = {
    "sub_body", "o_body",         "j_neck",         "e_neck", "HAND_L",
    "HAND_R",   "SHAPE_HANDLE_L", "SHAPE_HANDLE_R", "ARROW",
};

ModelManager::ModelManager()
    : motionCache_(std::make_unique<std::array<MotionEntry, kMotionCacheSize>>()) {
    previousHits = hitBuffers[0].data();
    currentHits = hitBuffers[1].data();
}

ModelManager::~ModelManager() {
    FreeFchTable(boneList_);
    FreeFchTable(matCopyList_);
}

// Returns null for a missing table and for one with other column types, because the row readers
// fetch fixed columns as text.
FchTable* ModelManager::LoadClassTable(const char* relative, uint32_t columnTypes) {
    const std::string path = Shell().app.install.MakeInstallPath(relative);
    FchTable* table = LoadFchTable(path.c_str());
    if (table && table->columnTypes != columnTypes) {
        DebugLine("ModelManager::LoadClassData: %s: the table has columns %X, not %X", relative,
                  table->columnTypes, columnTypes);
        FreeFchTable(table);
        table = nullptr;
    }
    if (!table) LoadFailed("Load Failed  %s (used as an empty table)", path.c_str());
    return table;
}

bool ModelManager::LoadClassData() {
    // Frees the tables of an earlier call first, so loading again does not leak them.
    FreeFchTable(boneList_);
    FreeFchTable(matCopyList_);
    boneList_ = LoadClassTable(kBoneListPath, kBoneListColumns);
    matCopyList_ = LoadClassTable(kMatCopyPath, kMatCopyColumns);
    matrixStack = MatrixStack();
    // The base skeleton is loaded only for the bones it registers.
    FreeFCL(LoadFCL("Male0000.fcl"));
    // Loading the base motion registers the bones it animates; the motion itself is not kept.
    ReleaseFMO(LoadFMO(kBaseMotionName));
    FindSpecialBones();
    previousHits = hitBuffers[0].data();
    currentHits = hitBuffers[1].data();
    return true;
}

void ModelManager::FindSpecialBones() {
    specialBones_.fill(nullptr);
    effectors_.fill(nullptr);
    effectorCount_ = 0;
    for (int i = 0; i < bones.Count(); ++i) {
        BoneEntry& entry = bones.Entry(i);
        // The first entry without a name ends the used part of the registry.
        if (entry.name.empty()) break;
        bool special = false;
        for (int s = 0; s < kSpecialBoneCount; ++s) {
            if (entry.name == kSpecialBoneNames[s]) {
                specialBones_[s] = &entry;
                special = true;
                break;
            }
        }
        // The list has ten places and nothing after them: further effectors are left out.
        if (!special && (entry.flags & BoneFlag::kEffector) && effectorCount_ < kEffectorSlots) {
            effectors_[effectorCount_++] = &entry;
        }
        ReportProgress();
    }
}

uint32_t ModelManager::BoneChainCount() const {
    return boneList_ ? boneList_->rowCount : 0;
}

// The row must be below BoneChainCount, which is 0 without a table; the table pointer is not
// checked here.
BoneChainRow ModelManager::BoneChain(uint32_t row) const {
    const FchTable& t = *boneList_;
    return {t.TextAt(row, 0), t.TextAt(row, 1), t.TextAt(row, 2), t.TextAt(row, 3),
            t.TextAt(row, 4)};
}

uint32_t ModelManager::MatCopyCount() const {
    return matCopyList_ ? matCopyList_->rowCount : 0;
}

MatCopyRow ModelManager::MatCopy(uint32_t row) const {
    const FchTable& t = *matCopyList_;
    return {t.TextAt(row, 0), t.TextAt(row, 1)};
}

void ModelManager::ApplyMaterialLoadFactor(Material& material) const {
    for (ColourValue* colour : {&material.diffuse, &material.ambient}) {
        colour->r *= materialLoadFactor;
        colour->g *= materialLoadFactor;
        colour->b *= materialLoadFactor;
    }
}

}  // namespace bex
