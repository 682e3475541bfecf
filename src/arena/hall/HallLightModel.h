#pragma once
#include <vector>

#include "arena/hall/HallColours.h"
#include "engine/scene/FrameTreeGround.h"

namespace bex {

struct ModelData;

// One lamp of the hall's light groups: a pre-lit model tinted by its colour and fade level.
class HallLightModel {
public:
    bool Load(const char* name);
    void SetOn(int on);
    void SetColour(const HallColour& colour);
    void Offset(float dx, float dy, float dz);
    void Fade();
    void Draw();
    void Release();

    ModelData* model = nullptr;
    std::vector<ColouredVertex> vertices;
    int on = 0;
    float fadeLevel = 0.0f;
    HallColour colour;
};

}  // namespace bex
