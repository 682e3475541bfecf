/*
 * Carries one wrestler through a scene: Init binds the slot, Start puts it at the beginning of its
 * motion chain, Tick advances and poses it, Draw lights and draws it, and Release lets it go. The
 * wrestler slot belongs to the match and is only borrowed, so its model scale is saved in Init and
 * restored in Release. A performer with no slot or status does nothing in Start, Tick and Draw.
 */
#include <array>
#include <cstring>

#include "arena/ArenaObjects.h"
#include "engine/EngineObjects.h"
#include "engine/motion/MotionEntry.h"
#include "engine/scene/FrameTreeWalks.h"
#include "match/MatchObjects.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

constexpr std::array<const char*, 3> kHeadBoneNames = {"j_neck", "j_chest", "n_waist_b"};
// These two superstars walk their entrances at their natural size.
constexpr std::array<const char*, 2> kNaturalSizeSuperstars = {"Ironhide Varga", "Mount Keldan"};
constexpr float kFirstSegmentSpeed = 0.1f;
constexpr uint32_t kRigidItemsFlag = 0x80;

bool DrawsAtNaturalSize(const WrestlerStatus& status) {
    if (!status.name) return false;
    for (const char* name : kNaturalSizeSuperstars)
        if (std::strcmp(status.name, name) == 0) return true;
    return false;
}

}  // namespace

// Run Release before a second Init: otherwise the scale saved here could be the 1.0 set by Start,
// and the earlier face clone would be overwritten without being freed.
void ScenePerformer::Init(WrestlerSlot* wrestler, int number) {
    slot = wrestler;
    slotNumber = number;
    savedModelScale = slot ? slot->modelScale : 0.0f;
    ModelManager& models = Engine().models;
    models.skeleton = slot ? slot->skeleton : nullptr;
    models.model = slot ? slot->partModels[0] : nullptr;
    for (size_t i = 0; i < headBones.size(); ++i)
        headBones[i] = models.RegisterBone(kHeadBoneNames[i]);
    faceFrame = FrameNode{};
    hasFaceFrame = 0;
    if (slot && slot->headFrames[0]) {
        if (CloneFrame(faceFrame, *slot->headFrames[0])) {
            hasFaceFrame = 1;
        } else {
            // hasFaceFrame stays 0, so Release will not free this frame a second time.
            FreeFrame(faceFrame);
        }
    }
    previousFace = currentFace = 0;
    faceBlend = 0.0f;
    faceTracks = {};
    faceClock = 0;
    segmentParameter = 0.0f;
}

void ScenePerformer::Start() {
    if (!slot || !slot->status) return;
    WrestlerStatus& status = *slot->status;
    if (DrawsAtNaturalSize(status)) slot->modelScale = 1.0f;
    faceClock = 0;
    cursor = 0;
    WrestlerSlots& wrestlers = Match().wrestlers;
    wrestlers.ResetForNewAction(*slot);
    wrestlers.ResetRootOffset(*slot);

    // The three buffer pointers are carried over because wiping the whole block would lose them;
    // the rest of the pose returns to its defaults.
    PoseBlock cleared;
    cleared.boneMatrices = status.pose.boneMatrices;
    cleared.poseBuffer = status.pose.poseBuffer;
    cleared.blendPose = status.pose.blendPose;
    status.pose = cleared;
    status.pose.motion = chain.empty() ? nullptr : chain.front().motion;
    status.freezeClock = 0;

    slot->position = slot->probePoint = start;
    // All four points start equal, giving a segment of no length.
    segmentA = segmentB = segmentMin = segmentMax = start;
    segmentParameter = 0.0f;
    segmentSpeed = kFirstSegmentSpeed;

    wrestlers.PoseWrestler(*slot, slotNumber);
    GraphicsDevice& graphics = Engine().graphics;
    graphics.SetFacing0();
    ModelManager& models = Engine().models;
    models.worldMatrix = &graphics.facing;
    models.BuildPoseWorld();
}

void ScenePerformer::Tick() {
    if (!slot || !slot->status) return;
    AdvanceMotion();
    Place();
    Pose();
    TrackHead();
    // Attached last, after this step's motion, placement and pose have run.
    Match().wrestlers.AttachHeldItem(*slot);
}

void ScenePerformer::Draw(bool lowDetail) {
    if (!slot || !slot->status) return;
    CharacterLight& light = Arena().characterLight;
    GraphicsDevice& graphics = Engine().graphics;
    light.LightCharacter(*this);
    graphics.SetAlphaBlend();
    graphics.ApplyWorldMatrix();
    DrawCharacterModel(slot, this, lowDetail);
    if (Match().rules.displayFlags & kRigidItemsFlag) {
        if (RenderDevice* device = Shell().app.Device())
            device->SetRenderState(RenderState::VertexBlend, 0);
        // Held items of kind 1 would draw their attachment models rigidly here; no item lives
        // yet, so there is nothing to draw.
    }
    // Undoes this character's lighting, so that it does not carry over to what is drawn next.
    light.DisableExtraLights();
    Engine().lights.ApplyAmbient();
}

void ScenePerformer::Release() {
    if (hasFaceFrame) FreeFrame(faceFrame);
    faceFrame = FrameNode{};
    hasFaceFrame = 0;
    if (slot) {
        // Must come before slot is nulled below, or the wrestler would keep the scale that Start
        // may have set.
        slot->modelScale = savedModelScale;
        // The wrestler must not keep playing a motion that is released below.
        if (slot->status) {
            for (const PerformerMotion& line : chain)
                if (slot->status->pose.motion == line.motion) slot->status->pose.motion = nullptr;
        }
    }
    ModelManager& models = Engine().models;
    for (PerformerMotion& line : chain)
        models.ReleaseFMO(line.motion);
    // Emptied so that a second Release does not release the same motions again.
    chain.clear();
    cursor = 0;
    faceTracks = {};
    // A null slot makes later Start, Tick and Draw calls return at once until the next Init.
    slot = nullptr;
    slotNumber = -1;
    Arena().arenaEffects.Clear();
}

}  // namespace bex
