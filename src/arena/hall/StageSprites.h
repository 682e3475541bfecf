#pragma once
#include <array>
#include <cstdint>

#include "arena/hall/HallColours.h"
#include "common/Vector.h"
#include "engine/scene/FrameTreeGround.h"

namespace bex {

struct TextureEntry;

// One light sprite on the stage's back wall.
struct StageSprite {
    void Init(const Vec3& where);
    void Frame();

    std::array<ColouredVertex, 4> vertices{};
    int frame = 0;
    int direction = 1;
    int rate = 0;
    int timer = 0;
    float spin = 0.0f;
    float level = 0.0f;
    float levelSpeed = 0.0f;
    Vec3 position;
    HallColour colour;
};

// Nine light sprites in a 3 x 3 grid on the stage wall. They animate; no hall pass draws them.
class StageSprites {
public:
    static constexpr int kSprites = 9;

    bool Init();
    void SetSpeed(int step);
    void SetMode(int mode);
    void SetColour(int sprite, const HallColour& colour);
    void Frame();
    void Release();

    TextureEntry* texture = nullptr;
    std::array<StageSprite, kSprites> sprites{};
    int mode = 0;
    int speedStep = 0;
};

}  // namespace bex
