#pragma once
#include <array>
#include <cstdint>

#include "common/Vector.h"
#include "match/flow/OverlayStage.h"

namespace bex {

struct FchTable;
struct TextureEntry;

// The match's head-up display: gauge bar, clock, markers over the wrestlers, ground arrows and
// item locators. It has no tick of its own: every animation moves once per drawn frame.
class GaugeHud : public GaugeHudStage {
public:
    static constexpr char kLayoutPath[] = "PellwickFiles\\Fda\\Gauge.fda";
    static constexpr char kGaugeTextureName[] = "Pellwick\\Gauge";
    static constexpr char kOptionTextureName[] = "Pellwick\\Option";
    static constexpr char kItemTextureName[] = "Menu\\item\\Item0";
    // The draws rewrite quads up to the one at vertex 164.
    static constexpr uint32_t kMinimumRows = 168;
    static constexpr uint32_t kStride = 28;
    static constexpr int kSlots = 6;
    static constexpr uint8_t kNoSlot = 255;

    // Display flag word bits of the parts.
    static constexpr uint32_t kShowClock = 0x1;
    static constexpr uint32_t kShowBar = 0x2;
    static constexpr uint32_t kShowMarkers = 0x4;
    static constexpr uint32_t kShowArrows = 0x8;
    static constexpr uint32_t kShowLocators = 0x10000;

    // The icon of an item just picked up.
    struct ItemRecord {
        static constexpr uint8_t kShown = 0x1;
        static constexpr uint8_t kWithBanner = 0x2;
        uint8_t flags = 0;
        // Low 4 bits the icon column, the rest the row.
        uint32_t code = 0;
        float fade = 0.0f;
    };

    // Loads the three pictures and the layout table into a write-only vertex buffer. False,
    // with a line naming the file, when one is missing or the table is short.
    bool Load();
    // The layout step of Load over a table already read; path names it in messages.
    bool LoadTable(const FchTable& table, const char* path);
    void Draw() override;
    void ShowItem(int slot, uint32_t code, bool withBanner);

    TextureEntry* gaugeTexture = nullptr;
    TextureEntry* optionTexture = nullptr;
    TextureEntry* itemTexture = nullptr;
    uint32_t vertexBuffer = 0;

    // The special-ready highlight's alpha: a 15-step triangle wave.
    uint8_t pulseAlpha = 0;
    uint8_t pulseUp = 0;
    std::array<uint8_t, kSlots> lightBlink{};
    std::array<uint8_t, kSlots> bannerBlink{};
    // Starts at "none" so that a first opponent shows its arrow.
    std::array<uint8_t, kSlots> lastOpponent{kNoSlot, kNoSlot, kNoSlot, kNoSlot, kNoSlot, kNoSlot};
    std::array<float, kSlots> arrowAlpha{};
    std::array<float, kSlots> arrowHold{};
    float locatorAngle = 0.0f;  // degrees
    std::array<ItemRecord, kSlots> items{};
    uint32_t blinkTicks = 0;

private:
    // A screen point of the camera's second viewport; none behind the eye or past the far plane.
    struct ScreenPoint {
        float x = 0.0f, y = 0.0f, depth = -1.0f;
        bool valid = false;
    };
    struct Corners {
        Vec2 at[4];  // top-left, top-right, bottom-right, bottom-left
    };

    void SetCommonStates();
    void BindTexture(const TextureEntry* texture);
    void BindStream();
    // Writes the quad's corners and colour (and texture coordinates when uv is given) and draws
    // it as a fan.
    void DrawQuad(uint32_t first, const Corners& corners, uint32_t colour,
                  const Corners* uv = nullptr);
    // The v of the quad's two top corners.
    void SetTopV(uint32_t first, float v);
    void DrawRect(uint32_t first, float left, float top, float right, float bottom,
                  uint32_t colour);
    // A rectangle of the fixed layout, moved by the camera's screen offset.
    void DrawFixed(uint32_t first, float left, float top, float right, float bottom,
                   uint32_t colour);
    void SetStage(uint32_t colourOp, uint32_t alphaOp);
    ScreenPoint Project(const Vec3& point) const;

    void DrawBar();
    void StepPulse();
    void DrawClock();
    void DrawMarkers();
    void DrawMarker(int slot, const ScreenPoint& at, bool slowBlink, bool fastBlink);
    void DrawHint(int slot, const ScreenPoint& at, float alphaFactor);
    void DrawItem(int slot, const ScreenPoint& at, float alphaFactor);
    void DrawArrows();
    void DrawLocators();

    Vec2 origin_;
};

}  // namespace bex
