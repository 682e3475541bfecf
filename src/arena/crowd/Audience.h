#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "arena/crowd/CrowdParts.h"
#include "arena/hall/HallColours.h"
#include "match/flow/ArenaStage.h"
#include "platform/RenderTypes.h"

namespace bex {

struct TextureEntry;

// The crowd: blocks of spectators on the floor, rows along the walls, distant banks and cards,
// fans' signs of the match's wrestlers, four moving light zones and the camera flashes it
// spawns.
class Audience : public AudienceStage {
public:
    static constexpr int kBlocks = 12;
    static constexpr int kGroups = 28;
    static constexpr int kZones = 4;
    static constexpr int kCrowdTextures = 15;
    static constexpr int kSigns = 6;
    static constexpr int kMaxCandidates = 24;
    static constexpr int kShapeVertices = 2184;
    // Position, diffuse colour and one texture pair: 24 bytes.
    static constexpr uint32_t kVertexFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
    static constexpr uint32_t kStride = 24;
    static constexpr const char* kSignFormat = "Ruvex\\scdds\\SC%.3d";
    // Countdown ticks, p1 and p2 of presets 0..5.
    struct Preset {
        int16_t ticks;
        int p1, p2;
    };
    static constexpr Preset kPresets[6] = {{0, 10, 2000},  {180, 50, 1000}, {300, 50, 1000},
                                           {180, 5, 3000}, {300, 5, 3000},  {500, 2, 5000}};

    Audience();
    ~Audience() override;
    Audience(const Audience&) = delete;
    Audience& operator=(const Audience&) = delete;

    bool Init();
    void Release();
    void AddScreenPicture(int number);
    void LoadScreenPictures() override;
    void ReleaseScreenPictures() override;
    // Puts the crowd's motion back to what Init left (its cycles draw from the game's random
    // generator, so a match after another starts them as the first did).
    void ResetForMatch() override;
    void SetColour(const HallColour& newColour);
    void SetLighting(bool on) { lighting = on; }
    void SetZoneColour(int preset);
    void SetZoneMode(int mode);
    void SetZoneSpeed(int step);
    void SetCrowdPreset(int preset);
    void Frame();
    void FaceWrestlers();
    void MoveZones();
    void CullBlocks();
    void DrawBlocks();
    void DrawGroups();
    // Nothing: the crowd has no extra pass.
    void DrawExtraPass() {}
    // The lit colour of the first enabled zone holding the point, else the crowd colour.
    uint32_t ColourAt(float x, float z) const;

    HallColour colour{0.5f, 0.5f, 0.5f, 1.0f};
    uint32_t packedColour = 0xFF808080u;
    uint32_t shapeBuffer = 0;
    std::array<CrowdBlock, kBlocks> blocks{};
    std::array<CrowdGroup, kGroups> groups{};
    CrowdBanks banks;
    CrowdCards cards;
    // The preset the next reset crowd member takes.
    int16_t cyclePresetCounter = 0;
    // Three figure sets of five ("a", "b", "c"), then the signs.
    std::array<TextureEntry*, kCrowdTextures> crowdTextures{};
    std::array<TextureEntry*, kSigns> signPictures{};
    int candidateCount = 0;
    // Wider than a byte: 4k + 3 of a high character number must not wrap.
    std::array<uint16_t, kMaxCandidates> candidates{};
    bool lighting = false;
    uint16_t zoneMode = 0;
    uint16_t zoneSpeed = 0;
    int zoneColour = 0;
    // Set by the wrestlers' crowd heat and never cleared.
    uint8_t excited = 0;
    int16_t presetCountdown = 0;
    // 1, 0, 2, ...: face the wrestlers at 1, animate at 2.
    int16_t phase = 1;
    int p1 = 10;
    int p2 = 2000;
    std::array<CrowdLightZone, kZones> zones{};
    // Crowd steps run so far.
    int frames = 0;

private:
    struct Motion {
        std::array<CrowdBlock, kBlocks> blocks{};
        std::array<CrowdGroup, kGroups> groups{};
        std::array<CrowdCycle, CrowdBanks::kCycles> bankCycles{};
        std::array<CrowdCards::Card, CrowdCards::kCards> cards{};
        std::array<CrowdLightZone, kZones> zones{};
    };
    void KeepInitialMotion();
    // None until Init has run.
    std::unique_ptr<Motion> initialMotion_;
};

}  // namespace bex
