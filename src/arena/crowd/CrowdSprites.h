#pragma once
#include <cstdint>

#include "common/Matrix.h"
#include "common/Vector.h"
#include "engine/scene/FrameTreeGround.h"

namespace bex {

struct Quad;
struct TextureEntry;

// Where the sprite shapes lie in the crowd's shape buffer: 128 floor figures of 8 vertices (a
// quad facing +x, then the mirrored quad facing -x), three sets of 96 wall-figure quads (one set
// per side, figure choice x 8 + frame), then the sign's two quads. Every quad is four vertices
// in strip order: top-left, top-right, bottom-left, bottom-right.
namespace CrowdShapeLayout {
constexpr int kFigures = 128;
constexpr int kFigureVertices = 8;
constexpr int kViews = 16;
constexpr int kFrames = 8;
constexpr int kGroupSets = 3;
constexpr int kGroupQuads = 96;
constexpr int kGroupFigures = 12;
constexpr int kFirstGroupVertex = kFigures * kFigureVertices;
constexpr int kSignVertex = kFirstGroupVertex + kGroupSets * kGroupQuads * 4;
constexpr int kVertices = kSignVertex + 8;
static_assert(kVertices == 2184);

// Floor figure n shows atlas cell n: the view direction picks the column, the frame the row.
constexpr int FigureVertex(int view, int frame, bool mirrored) {
    return (frame * kViews + view) * kFigureVertices + (mirrored ? 4 : 0);
}
constexpr int GroupVertex(int set, int figure, int frame) {
    return kFirstGroupVertex + (set * kGroupQuads + figure * kFrames + frame) * 4;
}
constexpr int SignVertex(bool back) {
    return kSignVertex + (back ? 4 : 0);
}
}  // namespace CrowdShapeLayout

// The shape buffer's vertices, read from its shadow copy for as long as this lives. Nothing can
// be read when the buffer is missing or shorter than the layout.
class CrowdShapeReader {
public:
    explicit CrowdShapeReader(uint32_t buffer);
    ~CrowdShapeReader();
    CrowdShapeReader(const CrowdShapeReader&) = delete;
    CrowdShapeReader& operator=(const CrowdShapeReader&) = delete;

    // The four vertices of the quad starting at the vertex, or none.
    const ColouredVertex* QuadAt(int firstVertex) const;

private:
    uint32_t buffer_ = 0;
    const ColouredVertex* vertices_ = nullptr;
};

// Fills the batch quad with the shape quad turned by the rotation and moved to the point, in
// the colour: the strip's two triangles, with the winding the shape has.
void PlaceCrowdQuad(Quad& quad, uint8_t key, const TextureEntry* texture,
                    const ColouredVertex* shape, const Matrix& turn, const Vec3& at,
                    uint32_t colour);

// The ground heading (degrees, 0 to 360) of the camera's line of sight.
float CameraHeadingDegrees();

}  // namespace bex
