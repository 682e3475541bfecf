/*
 * Keeps each strip's colour, level and speed beside the vertices they are packed into; the setters
 * change the former, Frame writes the latter, and Draw submits them.
 */
#pragma once
#include <array>
#include <cstdint>

#include "arena/hall/HallColours.h"
#include "engine/scene/FrameTreeGround.h"

namespace bex {

struct TextureEntry;

// The nine coloured light strips that run down the entrance ramp.
class StageLoops {
public:
    static constexpr int kLoops = 9;

    bool Init();
    void SetMode(int mode);
    void SetDirection(int direction);
    void SetSpeed(int step);
    void SetColour(int loop, const HallColour& colour);
    void Frame();
    void Draw();
    void Release();

    TextureEntry* texture = nullptr;
    std::array<ColouredVertex, kLoops * 6> vertices{};
    std::array<HallColour, kLoops> colours{};
    uint16_t mode = 0;
    std::array<float, kLoops> levels{};
    // Signed amounts added to the levels by each Frame at full scene light.
    std::array<float, kLoops> speeds{};
    uint16_t speedStep = 0;
};

}  // namespace bex
