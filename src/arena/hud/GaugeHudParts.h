#pragma once
#include <array>
#include <cstdint>

#include "platform/RenderTypes.h"

namespace bex {

// What the gauge display's files share: the vertex format, the stage operations and the first
// vertex of each quad of the layout table.

constexpr uint32_t kScreenFormat = Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kTex1;

namespace Stage {
constexpr uint32_t kTextureOnly = static_cast<uint32_t>(TextureOp::SelectArg1);
constexpr uint32_t kModulate = static_cast<uint32_t>(TextureOp::Modulate);
}  // namespace Stage

namespace GaugeQuad {
constexpr uint32_t kFrame[4] = {0, 4, 8, 12};
constexpr uint32_t kShare = 16;
constexpr uint32_t kHighlight = 20;
constexpr uint32_t kPadLabel = 24;  // pad n (1..4) at 24 + 4 (n - 1)
constexpr uint32_t kComputerLabel = 40;
constexpr uint32_t kSecondMark = 44;
constexpr uint32_t kDigit = 48;  // digit d at 48 + 4 d
constexpr uint32_t kClockFrame = 88;
constexpr uint32_t kColon = 92;
constexpr uint32_t kMarker = 96;
constexpr uint32_t kLight = 100;
constexpr uint32_t kStamina = 104;
constexpr uint32_t kArrowUp = 108;
constexpr uint32_t kArrowDown = 112;
constexpr uint32_t kArrowLeft = 116;
constexpr uint32_t kArrowRight = 120;
constexpr uint32_t kIconA = 124;     // input bit 0x80
constexpr uint32_t kIconB = 128;     // input bit 0x40
constexpr uint32_t kIconC = 136;     // input bit 0x20
constexpr uint32_t kIconPair = 140;  // bits 0x60 together
constexpr uint32_t kGroundArrow = 148;
constexpr uint32_t kLocator = 152;
constexpr uint32_t kBannerBack = 156;
constexpr uint32_t kBannerFront = 160;
constexpr uint32_t kItemIcon = 164;
}  // namespace GaugeQuad

// Bars, markers and ground arrows take the slot's colour (0x00RRGGBB).
constexpr std::array<uint32_t, 6> kSlotColours = {0xFF0000, 0x00FF00, 0x0000FF,
                                                  0xFFFF00, 0x00FFFF, 0xFF00FF};

inline uint32_t WithAlpha(uint32_t rgb, float alpha255) {
    const float clamped = alpha255 < 0.0f ? 0.0f : (alpha255 > 255.0f ? 255.0f : alpha255);
    return static_cast<uint32_t>(clamped) << 24 | (rgb & 0xFFFFFFu);
}

}  // namespace bex
