#pragma once
#include <cstdint>

#include "common/Matrix.h"

namespace bex {

// A textured, alpha-blended box that opens and closes with a small animation: on the screen
// (2D, laid out in a 576 x 448 space) or in the scene under the caller's world matrix (3D).
// The caller binds the texture to stage 0; the box brings geometry, alpha and render states.
//
// Clock spans: 0..30 opening and settling, 30..90 standing (2D loops back to 30, 3D holds at
// 90), 100..110 closing, 199 the final hold.
class PopupBox {
public:
    static constexpr float kLayoutWidth = 576.0f;
    static constexpr float kLayoutHeight = 448.0f;
    static constexpr uint32_t kQuad2DBytes = 112;
    static constexpr uint32_t kQuad3DBytes = 96;

    PopupBox() = default;
    PopupBox(const PopupBox&) = delete;
    PopupBox& operator=(const PopupBox&) = delete;

    bool CreateBuffers();
    void ReleaseBuffers();
    // A negative width or height mirrors the box.
    void Open2D(int32_t width, int32_t height, uint8_t newStyle);
    void Open3D(float width, float height, uint8_t newStyle);
    void Restart();
    void SkipToOpen();
    // The closing of styles 4 and 5 starts.
    void Close();
    void Layout2D(float left, float top);
    void Draw2D(int32_t left, int32_t top, float alphaFactor, uint8_t linear);
    void Layout3D(float x, float y, float z);
    void Draw3D(Matrix world, float alphaFactor);

    // 1..5 for 2D boxes, 0 animates a 3D box; other values do not animate.
    uint8_t style = 0;
    int32_t width2D = 0;
    int32_t height2D = 0;
    float width3D = 0.0f;
    float height3D = 0.0f;
    float clock = 0.0f;
    float previousClock = 0.0f;
    // Computed by the layouts.
    float alpha = 0.0f;
    float currentWidth = 0.0f;
    float currentHeight = 0.0f;
    float left = 0.0f;
    float top = 0.0f;
    float depth = 0.0f;
    uint32_t quad2D = 0;
    uint32_t quad3D = 0;

private:
    void Start(float at);
    // Reaching 90 a 2D box loops back to 30 and a 3D box stays: at90 is where the clock goes.
    void AdvanceClock(float at90);
};

}  // namespace bex
