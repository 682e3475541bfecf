#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "arena/hall/HallColours.h"
#include "arena/hall/HallLightModel.h"
#include "arena/hall/HallLightRecord.h"
#include "arena/hall/HallModelList.h"
#include "arena/hall/LightRig.h"
#include "arena/hall/StageLoops.h"
#include "arena/hall/StagePanels.h"
#include "arena/hall/StageSprites.h"
#include "common/Vector.h"
#include "match/flow/ArenaStage.h"

namespace bex {

struct LightNode;
struct SceneHeader;

// The arena around the ring (stands, stage, ramp, arch, ceiling, video-wall frame, stage panels,
// light rigs and sweep spots) and the scene lighting that colours and animates it.
class Hall : public HallStage {
public:
    static constexpr int kSwitches = 11;
    static constexpr int kModels = 37;
    static constexpr int kLamps = 15;
    static constexpr int kGroups = 6;
    static constexpr int kSpots = 2;

    struct LightGroup {
        int mode = 3;
        int speedStep = 0;
        float phase = 0.0f;
        float speed = 0.0f;
    };

    Hall();

    bool Init();
    void Release();
    void SetColour(float r, float g, float b);
    void Frame() override;
    void Draw() override;
    void DrawPictureScreens() override;
    void DrawSpotLights() override;

    // Scene lighting.
    void SetSwitch(int hallSwitch, bool on);
    void ResetLights();
    void OnInterSceneStart() override;
    void OnInterSceneEnd() override;
    void FadeStep();
    void AnimateGroups();
    void EnableGroup(int group, bool on);
    void SetGroupColour(int group, const HallColour& colour);
    void SetGroupMode(int group, int mode);
    void SetGroupSpeed(int group, int step);
    void ReleaseSweepLights();

    // 1.0 while a scene's lighting is in force, then faded to 0; the crowd, rigs and character
    // light read it too.
    float sceneLightLevel = 0.0f;

    uint8_t sceneLighting = 0;
    uint8_t resetPending = 0;
    float fadeSpeed = 0.0f;
    HallColour colour{1.0f, 1.0f, 1.0f, 1.0f};
    HallColour savedColour{1.0f, 1.0f, 1.0f, 1.0f};
    HallModelList modelList;
    std::array<HallModelSlot, kModels> models{};
    // Receives the projected spots; its colour follows the scene light level.
    HallModelSlot stageControl;
    StagePanels panels;
    StageLoops loops;
    StageSprites sprites;
    LightRig rig;
    std::array<HallLightModel, kLamps> lamps{};
    std::array<LightGroup, kGroups> groups{};
    std::vector<LightNode*> sweepLights;
    uint16_t sweepMode = 0;
    std::array<uint8_t, kSwitches> switches{};
    // The two spots' targets and the sweep's angles.
    std::array<Vec3, kSpots> spotTargets{};
    float sweepAngleA = 0.0f;
    float sweepAngleB = 0.0f;
};

// Applies a scene's light record with its switches already set; false when the spots cannot be
// set up (the lighting is reset then).
bool HallLights(Hall& hall, const HallLightRecord& record);
bool HallLights(Hall& hall, const SceneHeader& header);

}  // namespace bex
