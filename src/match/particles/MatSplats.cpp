#include "engine/EngineObjects.h"
#include "match/MatchObjects.h"
#include "match/particles/ParticleSystem.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
// The mat grid's half-width, and texels of the 256 x 256 mat texture per world unit.
constexpr float kMatHalfWidth = 33.4f;
constexpr float kTexelsPerUnit = 3.8323352f;
constexpr int32_t kMatTexels = 256;
}  // namespace

void ParticleSystem::AddMatSplat(float x, float z, uint32_t matColour) {
    if (splatCount >= kMatSplats) return;
    if (!(-kMatHalfWidth < x && x < kMatHalfWidth && -kMatHalfWidth < z && z < kMatHalfWidth)) {
        return;
    }
    for (MatSplat& splat : splats) {
        if (splat.used) continue;
        GeometryToolbox& toolbox = Engine().toolbox;
        toolbox.cellX = static_cast<int32_t>((x + kMatHalfWidth) * kTexelsPerUnit);
        toolbox.cellY = static_cast<int32_t>((kMatHalfWidth - z) * kTexelsPerUnit);
        toolbox.cellSize = kMatTexels;
        toolbox.InterleaveCell();
        splat.column = static_cast<uint32_t>(toolbox.cellColumn);
        splat.row = static_cast<uint32_t>(toolbox.cellRow);
        splat.matColour = matColour;
        splat.used = 1;
        ++splatCount;
        return;
    }
}

// The splats are only counted and let go: nothing paints them on the mat.
void ParticleSystem::FlushMatSplats() {
    if (splatCount == 0 || Shell().app.TextureFormat().bytesPerPixel != 4) return;
    Texture* mat = Match().stage.ring->MatTexture();
    SurfaceDesc desc;
    if (!mat || mat->GetLevelDesc(0, desc) != DeviceResult::Ok) return;
    splats.fill(MatSplat{});
    splatCount = 0;
}

}  // namespace bex
