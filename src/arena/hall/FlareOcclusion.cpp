#include "arena/hall/FlareOcclusion.h"

// Owner: flashes-fog.
namespace bex {

void FlareOcclusion::RenderMask() {}
void FlareOcclusion::TestFlashes() {}
void FlareOcclusion::TestLights() {}
int FlareOcclusion::Visibility(const Mask&, const Matrix&, float, float, float, float, float) {
    return -1;
}
uint32_t FlareOcclusion::PixelValue(const Mask&, int, int) {
    return 0;
}

}  // namespace bex
