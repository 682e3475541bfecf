#pragma once
#include <cstdint>

#include "arena/crowd/CrowdShapes.h"
#include "common/Matrix.h"
#include "common/Vector.h"
#include "engine/scene/FrameTreeGround.h"

namespace bex {

struct Quad;
struct TextureEntry;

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
