#pragma once
#include <array>
#include <cstdint>

#include "common/Matrix.h"
#include "common/Vector.h"

namespace bex {

struct AiScript;
struct CollisionSpheres;
struct DefaultMoveTable;
struct FrameNode;
struct ItemInstance;
struct ModelData;
struct MotionHeaders;
struct Skeleton;
struct TextureEntry;
struct WrestlerStatus;

// One participant. The controller byte is also the in-use test: 0 means empty.
struct WrestlerSlot {
    static constexpr int kParts = 18;
    static constexpr int kHeadVariants = 8;
    static constexpr int kHandShapes = 22;
    static constexpr int kItemFrames = 64;
    static constexpr int kFaceTextures = 8;

    uint8_t id = 0;
    // 0 empty, 1 to 4 the pad number, 5 and above a CPU wrestler.
    uint8_t controller = 0;
    uint8_t waitingOutside = 0;
    uint8_t stageStart = 0;
    uint8_t editParts = 0;
    uint8_t fixedExpression = 0;
    uint8_t loaded = 0;
    int32_t characterNumber = 0;
    CollisionSpheres* spheres = nullptr;
    MotionHeaders* motionHeaders = nullptr;
    DefaultMoveTable* moveTable = nullptr;
    Skeleton* skeleton = nullptr;
    std::array<ModelData*, kParts> partModels{};
    std::array<TextureEntry*, kParts> partTextures{};
    AiScript* script = nullptr;
    // Heap text: the entrance music name.
    char* themeName = nullptr;
    std::array<FrameNode*, kHeadVariants> headFrames{};
    std::array<FrameNode*, kHandShapes> nearLeftHands{};
    std::array<FrameNode*, kHandShapes> nearRightHands{};
    FrameNode* nearPad = nullptr;
    std::array<FrameNode*, kHandShapes> middleLeftHands{};
    std::array<FrameNode*, kHandShapes> middleRightHands{};
    FrameNode* middlePad = nullptr;
    FrameNode* farPad = nullptr;
    std::array<FrameNode*, kItemFrames> itemFrames{};
    // The effect list's id of the pads flying off, 0 for none; an id because the effect may end.
    int32_t padEffect = 0;
    std::array<TextureEntry*, kFaceTextures> faceTextures{};
    // 54 heap bytes, or none.
    int8_t* bodyScales = nullptr;
    float modelScale = 0.0f;
    Vec3 position;
    Vec3 moveDelta;
    Vec3 probePoint;
    // Radians in 0..2 pi; 0 faces +z.
    float facing = 0.0f;
    float wantedFacing = 0.0f;
    float jumpSpeed = 0.0f;
    float liftSpeed = 0.0f;
    float facingSin = 0.0f;
    float facingCos = 0.0f;
    // Its own id means none.
    int8_t partner = 0;
    float partnerDistance = 0.0f;
    uint8_t targetLock = 0;
    uint8_t facingLock = 0;
    uint8_t turning = 0;
    Vec3 bodyPoint;
    Vec3 headPoint;
    Vec3 leftFootPoint;
    Vec3 rightFootPoint;
    Vec3 handPoint;
    uint8_t noWrestlerPush = 0;
    uint8_t noWallCollision = 0;
    uint8_t skipGround = 0;
    uint8_t cpuOut = 0;
    WrestlerStatus* status = nullptr;
    ItemInstance* heldItem = nullptr;
    void* extraBlock = nullptr;
    // The world matrix from the facing and position, made by the placement and the update.
    Matrix world;

    bool InUse() const { return controller != 0; }
};

}  // namespace bex
