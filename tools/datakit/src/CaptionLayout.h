#pragma once
#include <cstdint>

namespace datakit {

// Areas of the 512 x 512 "Pellwick\name_window" picture, in texels, shared by the picture and
// the tables that sample it.
struct PromptArt {
    uint32_t left, top, right, bottom;
};

// The prompt's label rows: the game samples v from 2 + 52 k to 50 + 52 k and u up to 317 (narrow)
// or 336 (wide); the table gives the left u.
constexpr uint32_t kLabelRowTop = 2;
constexpr uint32_t kLabelRowStep = 52;
constexpr uint32_t kLabelRowHeight = 48;
constexpr uint32_t kLabelLeft = 245;
constexpr uint32_t kLabelWideRight = 336;

constexpr PromptArt kPromptMessage{0, 264, 340, 296};
constexpr PromptArt kPromptHint{0, 300, 472, 332};
constexpr PromptArt kPromptMarker{0, 336, 60, 368};

constexpr PromptArt kBand{0, 384, 256, 448};
constexpr PromptArt kGold{256, 384, 384, 448};
constexpr PromptArt kTab{384, 384, 512, 448};
constexpr PromptArt kAccent{0, 448, 256, 512};

}  // namespace datakit
