#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/FrameTreeGround.h"

namespace bex {

struct TextureEntry;

// The sign over the stage (panel 0) and the six net panels, each a textured strip.
class StagePanels {
public:
    static constexpr int kPanels = 7;

    struct Panel {
        std::vector<ColouredVertex> vertices;
        uint32_t vertexBuffer = 0;
        uint32_t indexBuffer = 0;
        TextureEntry* texture = nullptr;
    };

    bool Init();
    void SetColour(float r, float g, float b, float a);
    void SetStates();
    void DrawSign();
    void DrawNets();
    void Release();

    std::array<Panel, kPanels> panels{};
};

}  // namespace bex
