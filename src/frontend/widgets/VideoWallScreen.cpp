/*
 * Places flat rectangles in the world and turns their corners into pixels of a 640 by 480 screen.
 * Quad lays out the corners, WallMatrix gives the world matrix, and ProjectCorners overwrites the
 * corners with their screen positions.
 */
#include "frontend/widgets/VideoWallScreen.h"

#include "frontend/draw/MatrixScratch.h"
#include "frontend/draw/PointTransforms.h"
#include "shell/ShellObjects.h"

namespace bex {

Matrix VideoWallScreen::WallMatrix(const Vec3& offset, const Vec3& rotation, const Vec3& position) {
    using namespace MatrixScratch;
    // Each factor has a matrix of its own, so none is overwritten before the product has used it.
    Matrix a, b, c, d, e;
    return Translate(a, offset.x, offset.y, offset.z) * RotateZ(b, rotation.z) *
           RotateX(c, rotation.x) * RotateY(d, rotation.y) *
           Translate(e, position.x, position.y, position.z);
}

std::array<ScreenVertex, 4> VideoWallScreen::Quad(float left, float top, float right, float bottom,
                                                  float depth, uint32_t colour) {
    return {{
        {left, top, depth, 1.0f, colour, 0.0f, 0.0f},
        {right, top, depth, 1.0f, colour, 1.0f, 0.0f},
        {right, bottom, depth, 1.0f, colour, 1.0f, 1.0f},
        {left, bottom, depth, 1.0f, colour, 0.0f, 1.0f},
    }};
}

void VideoWallScreen::ProjectCorners(std::array<ScreenVertex, 4>& quad, const Matrix& world,
                                     bool keepDepth) {
    const RenderDevice* device = Shell().app.Device();
    const Matrix viewProjection = device ? device->GetTransform(TransformType::View) *
                                               device->GetTransform(TransformType::Projection)
                                         : Matrix::Identity();
    float x = 0.0f, y = 0.0f, z = 0.0f;
    for (ScreenVertex& corner : quad) {
        // This replaces the depth that Quad was given.
        corner.z = -1.0f;
        TransformVertex(corner, world);
        const Vec3 p = TransformCoord(Vec3{corner.x, corner.y, corner.z}, viewProjection);
        // A corner exactly at depth 0 would divide by zero: it keeps the corner before it, as
        // one outside the range does.
        if (p.z > 0.0f && p.z <= 1.0f) {
            // A ratio of -1 gives x 0, 0 gives 320 and 1 gives 640. The y line is flipped, because
            // screen rows count downward: a ratio of 1 gives y 0 and -1 gives 480.
            x = (p.x / p.z + 1.0f) * (kScreenWidth / 2.0f);
            y = (1.0f - p.y / p.z) * (kScreenHeight / 2.0f);
            z = p.z;
        }
        corner.x = x;
        corner.y = y;
        corner.z = keepDepth ? z : 0.0f;
    }
}

}  // namespace bex
