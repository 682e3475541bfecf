#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <set>

#include "common/Matrix.h"
#include "common/MatrixStack.h"
#include "common/Vector.h"
#include "engine/geometry/HitRecord.h"
#include "engine/models/BoneRegistry.h"
#include "engine/motion/MotionEntry.h"
#include "platform/RenderRecords.h"

namespace bex {

struct CollisionSpheres;
struct DefaultMoveTable;
struct DescB;
struct EditMoveHeaders;
struct FchTable;
struct FrameNode;
class HitResponses;
struct ModelMesh;
struct BoneNode;
struct ItemInstance;
struct ModelData;
struct MotionHeaders;
struct PoseBlock;
struct Skeleton;
struct TextureEntry;

// The special bones, found by name once the class data is loaded.
enum class SpecialBone : int {
    BodyRoot,          // "sub_body"
    BodyOrientation,   // "o_body"
    NeckJoint,         // "j_neck"
    NeckEnd,           // "e_neck"
    HandLeft,          // "HAND_L"
    HandRight,         // "HAND_R"
    ShapeHandleLeft,   // "SHAPE_HANDLE_L"
    ShapeHandleRight,  // "SHAPE_HANDLE_R"
    HeightReference,   // "ARROW"
    Count,
};

// One row of BoneList.fda: a chain kind ("1BONE", "2BONE", "2BONE_R") and its bones.
struct BoneChainRow {
    const char* kind;
    const char* bone;
    const char* upper;
    const char* middle;
    const char* effector;
};

// One row of MatCopy.fda: a bone and the model frame it takes its translation from.
struct MatCopyRow {
    const char* bone;
    const char* frame;
};

// Loads and owns the engine's shared data (class data, bone registry, motion cache, matrix
// stack, hit buffers). Drawing, posing and hit tests work on the current-model slots, which
// callers fill right before each call.
class ModelManager {
public:
    using ProgressCallback = void (*)(void* user);

    static constexpr int kHitRecords = 100;
    static constexpr int kMotionCacheSize = 2048;
    static constexpr int kEffectorSlots = 10;
    static constexpr int kSpecialBoneCount = static_cast<int>(SpecialBone::Count);
    static const char* const kSpecialBoneNames[kSpecialBoneCount];
    static constexpr char kBoneListPath[] = "QuibFiles\\Fda\\ClassData\\BoneList.fda";
    static constexpr char kMatCopyPath[] = "QuibFiles\\Fda\\ClassData\\MatCopy.fda";
    static constexpr char kBaseMotionName[] = "Base\\BaseMotion.fmo";

    ModelManager();
    ~ModelManager();
    ModelManager(const ModelManager&) = delete;
    ModelManager& operator=(const ModelManager&) = delete;

    // Reads the class-data tables, finds the special bones and sets up the hit buffers.
    // A missing or malformed table is reported and used as an empty one. True.
    bool LoadClassData();
    // Walks the registry up to its first unnamed entry: the special bones by exact name, and
    // the other effectors in registry order (at most ten).
    void FindSpecialBones();

    void SetProgressCallback(ProgressCallback callback, void* user) {
        progressCallback_ = callback;
        progressUser_ = user;
    }
    void ReportProgress() {
        if (progressCallback_) progressCallback_(progressUser_);
    }
    ProgressCallback GetProgressCallback() const { return progressCallback_; }
    void* ProgressUser() const { return progressUser_; }

    uint32_t BoneChainCount() const;
    BoneChainRow BoneChain(uint32_t row) const;
    uint32_t MatCopyCount() const;
    MatCopyRow MatCopy(uint32_t row) const;

    BoneEntry* Special(SpecialBone which) const { return specialBones_[static_cast<int>(which)]; }
    int EffectorCount() const { return effectorCount_; }
    BoneEntry* Effector(int index) const { return effectors_[index]; }

    // Applied by the model loader to each material as it loads.
    void ApplyMaterialLoadFactor(Material& material) const;

    MotionEntry& Motion(int index) { return (*motionCache_)[index]; }
    // Drops one reference; the last one frees the motion. Nothing for null.
    void ReleaseFMO(MotionEntry* entry);
    // Samples the current pose's motion at its time into the pose's bone matrices over the
    // current skeleton, with blending and root motion.
    void ApplyMotion();

    // LoadFMH_Base, LoadFMH, then FreeFMH of the base set: the linked set or null.
    MotionHeaders* LoadMotionHeaders(const char* name);
    // A base set; clears the move-assigner slot when it is the one freed.
    void FreeFMH(MotionHeaders* base);
    // A linked set: releases its motions; clears the current slot when it is the one freed.
    void FreeMotionHeaders(MotionHeaders* linked);
    // Searches the current linked set, first table, then second, then third, by exact name.
    DescB* FindMotionHeader(const char* name) const;
    void FreeList(DefaultMoveTable* table);
    void FreeList(CollisionSpheres* spheres);

    // The registry entry of the name, added with its chain bones when new. Null when the
    // registry cannot take the name and its chain.
    BoneEntry* RegisterBone(const char* name);
    // Every used entry back to scale 1 and no keys or world target.
    void ResetBoneScales();
    void FreeFCL(Skeleton* skeleton);
    // Bind data of the current skeleton, stretched to the current model.
    void BuildPoseLocal();
    // The current pose's bone matrices to skinning matrices under the current world matrix.
    void BuildPoseWorld();

    void FreeFML(ModelData* model);
    // In the current model: roots in order, each tree depth first, a frame before its
    // children; exact name or (substring) containing it.
    FrameNode* FindFrame(const char* name, bool substring);
    void DrawModel();
    void DrawModelRigid();
    // One frame and its subtree with the skinned path, states saved and restored.
    void DrawFrame(FrameNode* frame);
    // The meshes of one frame with the skinned path, no children, no state saving.
    void DrawFrameMeshes(FrameNode* frame);
    void DrawFrameRigid(FrameNode* frame);

    // Texture stage operations saved by DrawModel: stage 0 colour, stage 0 alpha, stage 1
    // colour, stage 1 alpha.
    uint32_t savedStageStates[4] = {};

    const Matrix* worldMatrix = nullptr;
    ModelData* model = nullptr;
    Skeleton* skeleton = nullptr;
    CollisionSpheres* spheres = nullptr;
    DefaultMoveTable* defaultMoves = nullptr;
    MotionHeaders* motionHeaders = nullptr;
    const DescB* attack = nullptr;
    MotionHeaders* assignerBase = nullptr;
    EditMoveHeaders* assignerEditHeaders = nullptr;
    // 84 edit indexes.
    const uint16_t* assignerSelection = nullptr;
    ItemInstance* item = nullptr;
    // The slot that owns the current item; its hit records name it as the attacker.
    uint8_t itemOwner = 0;
    PoseBlock* pose = nullptr;
    TextureEntry* environmentTexture = nullptr;

    // Lengths read by the loaders are multiplied by it.
    float modelScale = 1.0f;
    // Multiplies the diffuse and ambient colours of materials as models load.
    float materialLoadFactor = 1.0f;
    // Set while the menu's wall loads, clear otherwise.
    uint8_t materialFlag = 0;
    uint8_t proportionalMotion = 0;
    // Draw flags: 0 does the step.
    uint8_t skipMaterial = 0;
    uint8_t skipAlphaStates = 0;
    uint8_t skipLightingStates = 0;
    uint8_t skipTextures = 0;

    int motionCacheCount = 0;
    // Motion files refused once: their files do not change while the game runs, so they are
    // neither read nor reported again.
    std::set<std::string> refusedMotions;

    // Collision spheres and hit tests. They work on the current wrestler: hitSlot, spheres,
    // lastAttackers, limbPoints, pose and attack (or item).
    //
    // Each sphere's world centre from its local centre and its bone's pose matrix.
    void TransformSpheres();
    // The counter's value, then the counter moves on.
    int32_t NextAttackSerial();
    // Hit records for the attacking spheres of the current attack while its window is open.
    bool EmitAttackSpheres();
    void AddHitRecord(float x, float y, float z, float radius);
    // Frees every record of the slot in both buffers.
    void ClearHitsOf(uint8_t slot);
    void SwapHitBuffers();
    void ClearHitBuffers();
    // Tests the current wrestler's defending spheres against the previous buffer; true when
    // one hit was resolved.
    bool TestHits();
    void StoreLimbPoints();

    // The points of the current wrestler's slot that StoreLimbPoints writes.
    struct LimbPoints {
        const Vec3* position = nullptr;
        Vec3* body = nullptr;
        Vec3* leftFoot = nullptr;
        Vec3* rightFoot = nullptr;
        Vec3* hand = nullptr;
    };

    uint8_t hitSlot = 0;
    int32_t attackSerial = 0;
    int32_t* lastAttackers = nullptr;  // six entries, the current wrestler's
    LimbPoints limbPoints;
    // Registered by the match; hits are not resolved without it.
    HitResponses* hitResponses = nullptr;
    // Starts at 1 so that no attack matches a zero-filled last-attacker list.
    int32_t attackSerialCounter = 1;
    int previousHitCount = 0;
    int currentHitCount = 0;
    HitRecord* previousHits = nullptr;
    HitRecord* currentHits = nullptr;
    std::array<std::array<HitRecord, kHitRecords>, 2> hitBuffers{};

    MatrixStack matrixStack;
    BoneRegistry bones;

private:
    bool PoseLocalNode(BoneNode& node);
    void PoseWorldNode(BoneNode& node);
    bool SolveChain(BoneNode& node, Matrix& d);
    void DrawMesh(const ModelMesh& mesh, bool rigid);

    // A table of the expected columns, or null (reported) when it is missing or different.
    FchTable* LoadClassTable(const char* relative, uint32_t columnTypes);

    ProgressCallback progressCallback_ = nullptr;
    void* progressUser_ = nullptr;
    FchTable* boneList_ = nullptr;
    FchTable* matCopyList_ = nullptr;
    std::unique_ptr<std::array<MotionEntry, kMotionCacheSize>> motionCache_;
    std::array<BoneEntry*, kSpecialBoneCount> specialBones_{};
    std::array<BoneEntry*, kEffectorSlots> effectors_{};
    int effectorCount_ = 0;
};

}  // namespace bex
