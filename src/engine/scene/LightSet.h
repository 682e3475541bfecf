#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "common/Vector.h"

namespace bex {

struct TextureEntry;

namespace LightFlag {
constexpr uint8_t kFacingFollowsCamera = 0x01;
constexpr uint8_t kFacingAlwaysOne = 0x02;
constexpr uint8_t kLensFlare = 0x40;
constexpr uint8_t kStarFlare = 0x80;
}  // namespace LightFlag

// A visible light: a sprite along its beam, a star flare, a glow and a lens flare, all as bright
// as the beam points at the camera.
struct LightNode {
    uint8_t flags = 0;
    Vec3 position;
    // The beam runs from the target point through the position.
    Vec3 target;
    float width = 0.0f;
    float height = 0.0f;
    // The facing range over which the sprite fades.
    float spread = 0.0f;
    LightNode* previous = nullptr;
    LightNode* next = nullptr;
    float facing = 0.0f;
    float glowStrength = 1.0f;
    uint8_t depthTest = 1;
    uint8_t alternation = 0;
    uint16_t spriteTexture = 0;
    float intensity = 1.0f;
};

// The scene's ambient colour and its dynamic lights, drawn from the meshes and textures of the
// light tables. Sprites, glows and flares are added onto the frame by their texture's alpha.
class LightSet {
public:
    // The tables "LightDataList.fda" names, in its row order.
    enum Table {
        kStarMesh,
        kSpriteMesh,
        kScreenMesh,
        kGlowMesh,
        kFlareMesh,
        kGlowIndices,
        kFlareIndices,
        kTextureList,
        kTableCount
    };
    static constexpr const char* kListPath = "QuibFiles\\Fda\\LightData\\LightDataList.fda";
    static constexpr int kMaxLights = 255;
    static constexpr int kGroupSize = 8;
    static constexpr int kFlareElements = 16;

    LightSet() = default;
    virtual ~LightSet();
    LightSet(const LightSet&) = delete;
    LightSet& operator=(const LightSet&) = delete;

    // Device light i becomes a directional light of the colour (0 to 1).
    virtual void SetDirectional(uint32_t index, float r, float g, float b, const Vec3& position,
                                const Vec3& direction);

    // Always true: a missing or malformed table leaves its buffer empty and nothing drawn.
    bool Load();
    void Release();
    LightNode* AddLight();
    void RemoveLight(LightNode* node);
    void ApplyAmbient();
    void UpdateFacing();
    void DrawSprites();
    void DrawGlows();

    LightNode* First() const { return head_; }
    int Count() const { return count_; }
    uint32_t VertexBuffer(Table table) const { return vertexBuffers_[table]; }
    uint32_t IndexBuffer(Table table) const { return indexBuffers_[table]; }
    uint32_t ElementCount(Table table) const { return elementCounts_[table]; }

    uint8_t ambientRed = 63, ambientGreen = 63, ambientBlue = 63;

    // The values the next added light takes.
    struct Template {
        uint8_t flags = 0;
        Vec3 position;
        Vec3 target;
        float width = 0.0f, height = 0.0f, spread = 0.0f;
    } newLight;

    // Texture groups from the texture list: star flares, sprites, glows, lens-flare elements.
    std::array<TextureEntry*, kGroupSize> starTextures{};
    std::array<TextureEntry*, kGroupSize> spriteTextures{};
    std::array<TextureEntry*, kGroupSize> glowTextures{};
    std::array<TextureEntry*, kFlareElements> flareTextures{};
    // The sprite textures new lights take, alternately.
    std::array<uint16_t, 2> spriteChoice{0, 1};
    TextureEntry* dummyTexture = nullptr;

private:
    void LoadMesh(Table table, const char* path);
    void LoadIndices(Table table, const char* path, Table indexedMesh);
    void LoadTextures(const char* path);
    void DrawStarFlare(const LightNode& light, uint8_t k);
    void DrawLensFlare(const LightNode& light, float x, float y, float k);
    void SetMeshColour(Table table, uint32_t colour);

    LightNode* head_ = nullptr;
    int count_ = 0;
    // The alternating counters of new lights: alternation byte and sprite choice.
    uint8_t nextAlternation_ = 0;
    uint8_t nextSpriteChoice_ = 0;
    std::array<uint32_t, kTableCount> vertexBuffers_{};
    std::array<uint32_t, kTableCount> indexBuffers_{};
    // Vertices of a mesh table, indexes of an index table.
    std::array<uint32_t, kTableCount> elementCounts_{};
    // The flare star's own vertices in unit size; each element is scaled from them.
    std::vector<uint8_t> flareShape_;
};

}  // namespace bex
