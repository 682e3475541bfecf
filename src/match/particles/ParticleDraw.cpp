/*
 * Turns the live particles into one triangle each and draws them in a single call. Draw walks the
 * pool, packs the triangles at the front of vertexBlock, then sets the render states and submits
 * them. It takes random numbers from the same generator as the emitters, so how often it runs
 * changes what they get next.
 */
#include <algorithm>

#include "engine/EngineObjects.h"
#include "match/particles/ParticleSystem.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr uint32_t kVertexFormat = Fvf::kXyz | Fvf::kDiffuse;
// A drop fades over its last 30 ticks.
constexpr float kFadePerTick = 0.033333335f;
constexpr float kHeadOffset = 0.1f;
constexpr float kTailLength = 1.5f;

// The vertices are handed over raw, so the size must match the vertex format: three floats and a
// packed colour, 4 x 4 bytes.
static_assert(sizeof(ParticleVertex) == 16);

ParticleVertex Corner(const Vec3& p, uint32_t colour) {
    return {p.x, p.y, p.z, colour};
}

void SetParticleStates(RenderDevice& device, GraphicsDevice& graphics) {
    for (uint32_t stage = 0; stage < 3; ++stage)
        device.SetTexture(stage, nullptr);
    device.SetTextureStageState(0, TextureStageState::TexCoordIndex, 0);
    device.SetTextureStageState(1, TextureStageState::TexCoordIndex, 0);
    graphics.ResetWorld();
    graphics.SetOpaqueBlend();
    device.SetRenderState(RenderState::ZEnable, graphics.DepthSurfaceBound() ? 1u : 0u);
    // No depth is written, so blended streaks drawn earlier do not hide later ones.
    device.SetRenderState(RenderState::ZWriteEnable, 0);
    device.SetRenderState(RenderState::Lighting, 0);
    // On only where the fog switch and the device's fog capabilities allow it.
    graphics.SetFogState(RenderState::FogEnable, 1);
    graphics.SetAlphaBlend();
    device.SetRenderState(RenderState::AlphaTestEnable, 0);
    device.SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    device.SetVertexFormat(kVertexFormat);
}
}  // namespace

void ParticleSystem::Draw() {
    if (liveCount == 0) return;
    GameRandom& random = Shell().random;
    uint32_t drawn = 0;
    for (const Particle& p : particles) {
        if (drawn == liveCount) break;
        if (!p.alive) continue;
        const uint32_t colour = (random.Next() & 1) ? p.colourA : p.colourB;
        // A drop with 15 ticks left has a fade of 0.5, so an alpha of 200 becomes 100; above 30
        // ticks the fade is held at 1.
        const float fade = std::min(p.life * kFadePerTick, 1.0f);
        const auto alpha = static_cast<uint32_t>(static_cast<float>(colour >> 24) * fade);
        const uint32_t faded = (colour & 0x00FFFFFFu) | alpha << 24;
        ParticleVertex* triangle = &vertexBlock[size_t{drawn} * 3];
        triangle[0] = Corner(p.position, faded);
        triangle[1] = Corner(p.position + Vec3{kHeadOffset, kHeadOffset, kHeadOffset}, faded);
        // The tail lies 1.5 times the velocity behind the head and has zero alpha, so the streak
        // thins out towards it.
        triangle[2] = Corner(p.position - kTailLength * p.velocity, colour & 0x00FFFFFFu);
        ++drawn;
    }
    RenderDevice* device = Shell().app.Device();
    if (!device || drawn == 0) return;
    GraphicsDevice& graphics = Engine().graphics;
    SetParticleStates(*device, graphics);
    graphics.DrawPrimitiveUP(PrimitiveType::TriangleList, drawn, vertexBlock.data(),
                             sizeof(ParticleVertex));
}

}  // namespace bex
