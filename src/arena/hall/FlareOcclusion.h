#pragma once
#include <cstdint>
#include <span>

#include "common/Matrix.h"
#include "match/flow/FlareOcclusionStage.h"

namespace bex {

// Hides the crowd's flashes and the light glows behind what the scene drew: the scene texture
// is drawn small into a 64 x 48 mask, copied where it can be read, and each flash's pixel
// decides whether it shows.
class FlareOcclusion : public FlareOcclusionStage {
public:
    static constexpr int kMaskWidth = 64;
    static constexpr int kMaskHeight = 48;

    void RenderMask() override;
    void TestFlashes() override;
    void TestLights() override;

    // A read-only view of the locked mask copy.
    struct Mask {
        const uint8_t* bits = nullptr;
        int pitch = 0;
        int bytesPerPixel = 4;
    };
    // 1 visible, 0 hidden, -1 leave as it was (depth outside 0..1): the point's pixel in the
    // mask centred at (cx, cy). A point that projects nowhere finite is outside the mask.
    static int Visibility(const Mask& mask, const Matrix& viewProjection, float cx, float cy,
                          float x, float y, float z);
    // The value of one pixel: 2 bytes the low 15 bits, 3 bytes a big-endian 24-bit value,
    // 4 bytes the low 24 bits.
    static uint32_t PixelValue(const Mask& mask, int column, int row);
};

}  // namespace bex
