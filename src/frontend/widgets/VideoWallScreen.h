#pragma once
#include <array>
#include <cstdint>

#include "common/Matrix.h"
#include "common/Vector.h"
#include "platform/RenderTypes.h"

namespace bex {

// The video-wall mask and the full-screen depth quads. It keeps nothing: Release frees nothing.
// A screen's draw step ends with: clear depth, DrawMask, clear depth, DrawFrame, then the
// background camera's Draw.
class VideoWallScreen {
public:
    static constexpr float kScreenWidth = 640.0f;
    static constexpr float kScreenHeight = 480.0f;
    // Where the black border and the full-screen quads lie, just behind the wall's depth 0.
    static constexpr float kBorderDepth = 0.01f;
    static constexpr uint32_t kOpaqueBlack = 0xFF000000u;

    // Blackens the screen outside the wall and leaves depth 0 inside it.
    void DrawMask(const Vec2& size, const Vec3& offset, const Vec3& rotation, const Vec3& position);
    // Writes the wall rectangle's true depth.
    void DrawFrame(const Vec2& size, const Vec3& offset, const Vec3& rotation,
                   const Vec3& position);
    // Fills the depth buffer everywhere but the panel's screen rectangle, so that later
    // depth-tested drawing shows only inside it.
    void ClipToPanel(const Vec2& size, const Matrix& world);
    // Clears depth and lays the full-screen quad at the border depth. Its vertices carry
    // colour 0, so it only fills depth; the colour is not used.
    void DrawFullScreenQuad(uint32_t colour);
    void Release() {}

    // Offset, then roll, pitch and yaw (degrees), then the position.
    static Matrix WallMatrix(const Vec3& offset, const Vec3& rotation, const Vec3& position);
    // Moves the quad's corners, given in wall or panel space, to the screen through the world
    // matrix and the device's view and projection. A corner outside the depth range takes the
    // one before it (the first such, the screen origin at depth 0); with keepDepth the corners
    // keep their projected depth, otherwise they lie at depth 0.
    static void ProjectCorners(std::array<ScreenVertex, 4>& quad, const Matrix& world,
                               bool keepDepth);
    // A quad in fan order with texture corners (0, 0), (1, 0), (1, 1), (0, 1).
    static std::array<ScreenVertex, 4> Quad(float left, float top, float right, float bottom,
                                            float depth, uint32_t colour);
};

}  // namespace bex
