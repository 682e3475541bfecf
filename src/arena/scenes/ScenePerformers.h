#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "arena/scenes/PerformerFiles.h"
#include "common/Matrix.h"
#include "common/Vector.h"
#include "engine/scene/FrameTree.h"
#include "match/wrestlers/WrestlerSlot.h"
#include "match/wrestlers/WrestlerStatus.h"

namespace bex {

struct BoneEntry;
struct MotionEntry;
class SceneKeyTrack;

// What the scene player hands the performers: the three wrestler slots (a zero-filled spare
// record for none), the prop's two names ("NOITEM" for none) and the scene's paths.
struct ScenePerformerSetup {
    static constexpr char kNoProp[] = "NOITEM";

    std::array<WrestlerSlot*, 3> slots{};
    // The match slot numbers of the three slots, -1 for a spare record.
    std::array<int, 3> slotNumbers{-1, -1, -1};
    std::array<std::string, 2> propNames{kNoProp, kNoProp};
    std::string scriptPath;
    std::string ropePath;
    std::string facePath;
    std::string fireworkPath;
    std::string blurPath;
};

// One line of a performer's motion chain.
struct PerformerMotion {
    MotionEntry* motion = nullptr;
    // 1: stand on the arena ground; else height 0.
    uint8_t ground = 0;
    // 1 / blend length; 0 plays without cross-fade.
    float blendStep = 0.0f;
};

// One superstar (or the prop) walking its entrance.
struct ScenePerformer {
    // A private copy of the slot's head frame, into which the head shapes are blended.
    FrameNode faceFrame;
    uint8_t hasFaceFrame = 0;
    int32_t previousFace = 0;
    int32_t currentFace = 0;
    float faceBlend = 0.0f;
    float savedModelScale = 0.0f;
    WrestlerSlot* slot = nullptr;
    // The match slot number, -1 for the prop or a spare record.
    int slotNumber = -1;
    std::vector<PerformerMotion> chain;
    // The chain line now playing.
    size_t cursor = 0;
    Vec3 start;
    Matrix world;
    std::array<BoneEntry*, 3> headBones{};
    std::array<Vec3, 3> headPoints{};
    Vec3 cameraTarget;
    Vec3 segmentA, segmentB, segmentMin, segmentMax;
    float segmentParameter = 0.0f;
    float segmentSpeed = 0.0f;
    FaceTracks faceTracks;
    int32_t faceClockOffset = 0;
    int32_t faceClock = 0;

    void Init(WrestlerSlot* wrestler, int number);
    void Start();
    void Tick();
    void AdvanceMotion();
    void Place();
    void Pose();
    void TrackHead();
    void Draw(bool lowDetail);
    void Release();
};

// A scene prop: a slot record of its own, loaded from a skeleton and a model.
struct PerformerProp {
    struct Description {
        float modelScale = 1.0f;
        Vec3 position;
        float facing = 0.0f;
        int8_t partner = 0;
        std::string skeletonName;
        std::array<std::string, 3> modelNames;
    };

    bool Create(const Description& description);
    bool Load();
    void Release();
    bool Exists() const { return slot != nullptr; }

    std::unique_ptr<WrestlerSlot> slot;
    std::unique_ptr<Description> description;
    std::unique_ptr<WrestlerStatus> status;
    std::vector<Matrix> boneMatrices, poseBuffer, blendPose;
};

// The ring's middle ropes moved by a motion of twelve named tracks.
struct RopeMotion {
    static constexpr int kPoints = 12;

    bool Load(const std::string& path);
    void Tick(bool advance);
    void Release();

    MotionEntry* motion = nullptr;
    float time = 0.0f;
    std::array<uint16_t, kPoints> trackIndexes{};
};

// Up to three superstars and a prop walking a scene's scripted entrance.
class ScenePerformers {
public:
    static constexpr int kPerformers = 4;

    virtual ~ScenePerformers();
    virtual bool Init(const ScenePerformerSetup& setup);
    virtual void SetStartFrame(int frame);
    virtual void Start();
    virtual void Tick();
    virtual void Draw();
    virtual void Release();

    bool ReadMotionScript(const std::string& path);
    // The script's text (up to its first zero), named for the debug lines.
    bool ParseMotionScript(std::string_view text, const std::string& name);
    // True when a prop takes the last performer.
    bool HasProp() const { return prop.Exists(); }

    uint8_t active = 0;
    uint16_t count = 0;
    std::array<ScenePerformer, kPerformers> performers{};
    PerformerProp prop;
    RopeMotion rope;
    SceneKeyTrack* keyTrack = nullptr;
};

// Draws one character; the performer (or null, for the loading screen) gives its face frame.
void DrawCharacterModel(WrestlerSlot* slot, ScenePerformer* performer, bool lowDetail);

}  // namespace bex
