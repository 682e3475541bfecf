/*
 * Draws the lights of a LightSet as additive, textured shapes in two passes. DrawSprites puts
 * sprites and star flares into the world; DrawGlows projects each light to the screen and draws
 * glows and lens flares over the picture without a depth test. Lights share one vertex buffer per
 * kind of shape, so its colour or corners are rewritten before each draw. UpdateFacing has to run
 * first, as brightness comes from facing. DrawGlows sets no texture-stage operations and uses
 * those in force, which DrawSprites sets. Render states are left changed, while the shared toolbox
 * gets its matrices back.
 */
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/EngineObjects.h"
#include "engine/scene/LightSet.h"
#include "engine/textures/TextureEntry.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr uint32_t kWorldFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kScreenFormat = Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kTex1;
constexpr uint32_t kWorldStride = 24;
constexpr uint32_t kScreenStride = 28;
// Screen vertices carry a fourth position float, rhw, so their colour lies four bytes later.
constexpr uint32_t kColourOffset[2] = {12, 16};  // world, screen
constexpr uint32_t kFanVertices = 10;            // a fan of 8 triangles
constexpr uint32_t kGridVertices = 9;

// An element sits at the light's offset from the screen centre divided by its factor: 1 is on the
// light, -1 mirrored through the centre, 99 almost at the centre. The index also picks the size
// and the texture, so the three arrays keep the same order.
constexpr float kFlareFactor[LightSet::kFlareElements] = {
    -1.5f, -1.0f, -1.5f, -2.12f, -2.18f, -2.5f, -3.6f, 99.0f,
    6.66f, 2.45f, 2.18f, 1.94f,  1.0f,   0.9f,  0.8f,  0.7f};
constexpr float kFlareSize[LightSet::kFlareElements] = {112, 56, 15, 10, 40, 22, 6,  2,
                                                        11,  16, 32, 9,  32, 50, 23, 200};

uint32_t Grey(float brightness) {
    const uint32_t level = static_cast<uint32_t>(std::clamp(brightness, 0.0f, 255.0f));
    // Multiplying by 0x10101 copies the level into red, green and blue: 128 gives 0xFF808080.
    return 0xFF000000u | level * 0x10101u;
}

// 1 - (1 / range) ((1 - facing) - range), at most 1. A light without a range shows only when
// it faces the camera fully, which is where the fade narrows to as the range shrinks.
float Fade(float facing, float range) {
    if (range <= 0.0f) return facing >= 1.0f ? 1.0f : -1.0f;
    // With range 0.5 the result is 1 down to facing 0.5, then 0.5 at facing 0.25 and 0 at facing
    // 0. Below zero the sprite is not drawn.
    return std::min(1.0f - (1.0f / range) * ((1.0f - facing) - range), 1.0f);
}

// Lights add to the frame: whatever the pass before left, sprites, stars, glows and flares blend
// by their texture's alpha onto what is there and write no depth.
void SetLightBlend(RenderDevice& device) {
    device.SetRenderState(RenderState::AlphaBlendEnable, 1);
    device.SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::SrcAlpha));
    device.SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::One));
    device.SetRenderState(RenderState::ZWriteEnable, 0);
}

template <size_t N>
const TextureEntry* Pick(const std::array<TextureEntry*, N>& group, uint32_t index) {
    return index < N ? group[index] : nullptr;
}
}  // namespace

// Stride and colour offset follow from the table: star and sprite meshes hold world vertices, the
// others screen vertices. elementCounts_ must match the buffer, as it alone bounds the writes.
void LightSet::SetMeshColour(Table table, uint32_t colour) {
    GraphicsDevice& graphics = Engine().graphics;
    const bool world = table == kStarMesh || table == kSpriteMesh;
    const uint32_t stride = world ? kWorldStride : kScreenStride;
    void* data = nullptr;
    if (graphics.LockVertexBuffer(vertexBuffers_[table], 0, 0, &data, 0) != DeviceResult::Ok) {
        return;
    }
    auto* bytes = static_cast<uint8_t*>(data);
    for (uint32_t v = 0; v < elementCounts_[table]; ++v)
        std::memcpy(bytes + v * stride + kColourOffset[world ? 0 : 1], &colour, 4);
    graphics.UnlockVertexBuffer(vertexBuffers_[table], true);
}

void LightSet::DrawSprites() {
    if (!head_) return;
    ShellObjects& shell = Shell();
    EngineObjects& engine = Engine();
    RenderDevice* device = shell.app.Device();
    if (!device) return;
    GraphicsDevice& graphics = engine.graphics;
    device->SetRenderState(RenderState::Lighting, 0);
    graphics.SetFogState(RenderState::FogEnable, 0);
    SetLightBlend(*device);
    device->SetRenderState(RenderState::AlphaTestEnable, 0);
    device->SetTextureStageState(0, TextureStageState::ColorOp, StateValue(TextureOp::Modulate));
    device->SetTextureStageState(0, TextureStageState::ColorArg1, TextureArg::kTexture);
    device->SetTextureStageState(0, TextureStageState::ColorArg2, TextureArg::kDiffuse);
    device->SetTextureStageState(0, TextureStageState::AlphaOp, StateValue(TextureOp::Modulate));
    device->SetTextureStageState(0, TextureStageState::AlphaArg1, TextureArg::kTexture);
    device->SetTextureStageState(0, TextureStageState::AlphaArg2, TextureArg::kDiffuse);
    const bool spriteReady = elementCounts_[kSpriteMesh] >= kFanVertices;
    // No light's depthTest equals -1, so the first light sets ZEnable; after that the state
    // changes only when the next light differs.
    int depthTest = -1;
    GeometryToolbox& toolbox = engine.toolbox;
    for (LightNode* light = head_; light; light = light->next) {
        if (light->depthTest != depthTest) {
            depthTest = light->depthTest;
            device->SetRenderState(RenderState::ZEnable, depthTest ? 1u : 0u);
        }
        toolbox.a = light->position;
        toolbox.b = light->target;
        toolbox.YawPitchBetween();
        // The toolbox leaves the angle about x in result1 and the one about y in result2. Matrices
        // apply from left to right, so the sprite is turned at the origin and then moved to the
        // light.
        const Matrix turn = Matrix::RotationX(toolbox.result1) * Matrix::RotationY(toolbox.result2);
        const Matrix place =
            Matrix::Translation(light->position.x, light->position.y, light->position.z);
        const float k = light->alternation ? 223.0f : 255.0f;
        const float s = Fade(light->facing, light->spread);
        if (s >= 0.0f && spriteReady) {
            device->SetTransform(TransformType::World, turn * place);
            SetMeshColour(kSpriteMesh, Grey(s * light->intensity * k));
            device->SetTexture(0, TextureOf(Pick(spriteTextures, light->spriteTexture)));
            device->SetVertexFormat(kWorldFormat);
            graphics.SetStreamSource(0, vertexBuffers_[kSpriteMesh], kWorldStride);
            graphics.DrawPrimitive(PrimitiveType::TriangleFan, 0, 8);
        }
        // Tested even when the sprite has faded out, because the star has its own range. It draws
        // with the blend, depth and texture-stage states set above.
        if (light->flags & LightFlag::kStarFlare) DrawStarFlare(*light, uint8_t(k));
    }
}

// Draws a star stretched by the light's width and height and spun about the line of sight by the
// beam's angle on the screen. Its brightness runs against the sprite's: it grows as facing falls.
void LightSet::DrawStarFlare(const LightNode& light, uint8_t k) {
    if (elementCounts_[kStarMesh] < kFanVertices) return;
    // 2 (1 / q) ((1 - facing) - q) for a quarter q of the spread, at most 1; without a spread
    // it takes its limit.
    const float quarter = light.spread * 0.25f;
    // With spread 0.4 the quarter is 0.1: the star is dark from facing 0.9 up and full from 0.85
    // down.
    const float star = quarter > 0.0f
                           ? std::min(2.0f / quarter * ((1.0f - light.facing) - quarter), 1.0f)
                           : (light.facing < 1.0f ? 1.0f : -1.0f);
    if (star < 0.0f) return;
    ShellObjects& shell = Shell();
    EngineObjects& engine = Engine();
    RenderDevice* device = shell.app.Device();
    GraphicsDevice& graphics = engine.graphics;
    GeometryToolbox& toolbox = engine.toolbox;

    // The beam's angle on the screen, from the projected target point to the light.
    const Matrix* savedView = toolbox.view;
    const Matrix* savedProjection = toolbox.projection;
    // ProjectPoint works through the toolbox's matrix pointers, so they are aimed at the current
    // camera here and put back after the second projection.
    toolbox.view = &graphics.view;
    toolbox.projection = &graphics.projection;
    toolbox.b = Vec3{0, 0, 0};
    toolbox.valueB = 640.0f;
    toolbox.extraB = 480.0f;
    toolbox.a = light.position;
    toolbox.ProjectPoint();
    const float lx = toolbox.result1, ly = toolbox.result2;
    toolbox.a = light.target;
    toolbox.ProjectPoint();
    const float angle = std::atan2(ly - toolbox.result2, lx - toolbox.result1);
    toolbox.view = savedView;
    toolbox.projection = savedProjection;

    toolbox.a = light.position;
    toolbox.b = light.target;
    toolbox.YawPitchBetween();
    const Matrix turn = Matrix::RotationX(toolbox.result1) * Matrix::RotationY(toolbox.result2);
    const Vec3 viewAxis = Normalize(light.position - graphics.eye);
    // A light at the eye gives an axis without direction, so its star is left without spin.
    const Matrix spin =
        LengthSq(viewAxis) > 0.0f ? Matrix::RotationAxis(viewAxis, angle) : Matrix::Identity();
    // The scale comes first, in the star's own plane, and the translation last; moving the star
    // earlier would make the rotations swing it around the world origin.
    const Matrix world = Matrix::Scaling(light.width, light.height, 1.0f) * turn * spin *
                         Matrix::Translation(light.position.x, light.position.y, light.position.z);
    device->SetTransform(TransformType::World, world);
    SetMeshColour(kStarMesh, Grey(star * light.intensity * k));
    device->SetTexture(0, TextureOf(Pick(starTextures, light.spriteTexture)));
    device->SetVertexFormat(kWorldFormat);
    graphics.SetStreamSource(0, vertexBuffers_[kStarMesh], kWorldStride);
    graphics.DrawPrimitive(PrimitiveType::TriangleFan, 0, 8);
}

void LightSet::DrawGlows() {
    if (!head_) return;
    ShellObjects& shell = Shell();
    EngineObjects& engine = Engine();
    RenderDevice* device = shell.app.Device();
    if (!device) return;
    GraphicsDevice& graphics = engine.graphics;
    // Without its tables the glow is skipped, but the lens flare further down can still be drawn.
    const bool glowReady = elementCounts_[kGlowMesh] >= kGridVertices &&
                           elementCounts_[kGlowIndices] >= 12 && indexBuffers_[kGlowIndices];
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::ZEnable, 0);
    graphics.SetFogState(RenderState::FogEnable, 0);
    SetLightBlend(*device);
    GeometryToolbox& toolbox = engine.toolbox;
    const Matrix* savedView = toolbox.view;
    const Matrix* savedProjection = toolbox.projection;
    const Viewport& live = engine.camera.secondViewport;
    for (LightNode* light = head_; light; light = light->next) {
        if (light->glowStrength <= 0.0f || light->intensity <= 0.0f) continue;
        toolbox.view = &graphics.view;
        toolbox.projection = &graphics.projection;
        toolbox.a = light->position;
        toolbox.b = Vec3{0, 0, 0};
        toolbox.valueB = 640.0f;
        toolbox.extraB = 480.0f;
        toolbox.ProjectPoint();
        const float x = toolbox.result1, y = toolbox.result2;
        // Drops lights behind the camera or off the live viewport. Skipping with continue is
        // enough, as the toolbox is restored after the loop.
        if (toolbox.result3 <= 0.0f || x < float(live.x) || x > float(live.x + live.width) ||
            y < float(live.y) || y > float(live.y + live.height)) {
            continue;
        }
        const float k = light->facing * light->glowStrength;
        // Full brightness is reached early: k 0.1 gives 0.4 and k 0.25 already gives 1. A negative
        // facing makes k negative and the light is skipped.
        const float v = std::min(4.0f * k, 1.0f);
        if (v <= 0.0f) continue;
        if (glowReady) {
            // a is the reach of the grid's corners and b that of its edge middles. k 0.5 gives 48
            // and 5 pixels, k 1 gives 144 and 8, so the shape is a star with its points on the
            // diagonals that grows with k.
            const float a = 128.0f * k * k + 16.0f;
            const float b = 4.0f * (k * k + 1.0f);
            const uint32_t colour =
                Grey(v * light->intensity * (light->alternation ? 159.0f : 255.0f));
            const float points[kGridVertices][2] = {{x - a, y - a}, {x, y - b}, {x + a, y - a},
                                                    {x - b, y},     {x, y},     {x + b, y},
                                                    {x - a, y + a}, {x, y + b}, {x + a, y + a}};
            void* data = nullptr;
            if (graphics.LockVertexBuffer(vertexBuffers_[kGlowMesh], 0, 0, &data, 0) ==
                DeviceResult::Ok) {
                auto* bytes = static_cast<uint8_t*>(data);
                for (uint32_t i = 0; i < kGridVertices; ++i) {
                    // Only x, y and the colour are rewritten; depth, rhw and texture coordinates
                    // stay as they are in the buffer.
                    std::memcpy(bytes + i * kScreenStride, points[i], 8);
                    std::memcpy(bytes + i * kScreenStride + 16, &colour, 4);
                }
                graphics.UnlockVertexBuffer(vertexBuffers_[kGlowMesh], true);
            }
            device->SetTexture(0, TextureOf(Pick(glowTextures, light->spriteTexture)));
            device->SetVertexFormat(kScreenFormat);
            graphics.SetStreamSource(0, vertexBuffers_[kGlowMesh], kScreenStride);
            graphics.SetIndices(indexBuffers_[kGlowIndices], 0);
            const uint32_t vertices = elementCounts_[kGlowMesh];
            graphics.DrawIndexedPrimitive(PrimitiveType::TriangleFan, 0, vertices, 0, 4);
            // A fan of four triangles takes six indexes, so the second fan starts at index 6.
            graphics.DrawIndexedPrimitive(PrimitiveType::TriangleFan, 0, vertices, 6, 4);
        }
        if (light->flags & LightFlag::kLensFlare) DrawLensFlare(*light, x, y, k);
    }
    toolbox.view = savedView;
    toolbox.projection = savedProjection;
}

void LightSet::DrawLensFlare(const LightNode& light, float x, float y, float k) {
    if (elementCounts_[kFlareMesh] < kGridVertices ||
        elementCounts_[kFlareIndices] < kFanVertices || !indexBuffers_[kFlareIndices]) {
        return;
    }
    const float spread = light.spread;
    // Only the last quarter of the spread shows: with spread 0.4, k 0.9 gives 0 and k 1 gives 1.
    // Without a spread the division is avoided and the flare shows from k 1 on.
    const float w = spread > 0.0f ? 4.0f * ((1.0f / spread) * (k - (1.0f - spread)) - 0.75f)
                                  : (k >= 1.0f ? 1.0f : 0.0f);
    if (w <= 0.0f) return;
    ShellObjects& shell = Shell();
    EngineObjects& engine = Engine();
    RenderDevice* device = shell.app.Device();
    GraphicsDevice& graphics = engine.graphics;
    const uint32_t colour =
        Grey(std::min(w, 1.0f) * light.intensity * (light.alternation ? 191.0f : 255.0f));
    const uint32_t vertices = elementCounts_[kFlareMesh];
    for (int i = 0; i < kFlareElements; ++i) {
        const float f = 1.0f / kFlareFactor[i];
        // A light at (480, 240) puts the element of factor -1 at (160, 240); its size 56 scales
        // the unit shape to 56 pixels sideways and 39.2 up and down.
        const float cx = (x - 320.0f) * f + 320.0f;
        const float cy = (y - 240.0f) * f + 240.0f;
        const float halfX = kFlareSize[i];
        const float halfY = 0.7f * kFlareSize[i];
        void* data = nullptr;
        if (graphics.LockVertexBuffer(vertexBuffers_[kFlareMesh], 0, 0, &data, 0) !=
            DeviceResult::Ok) {
            return;
        }
        // The table's star is of unit size around the origin.
        auto* bytes = static_cast<uint8_t*>(data);
        for (uint32_t v = 0; v < vertices; ++v) {
            float shape[2];
            // Read from flareShape_ and not from the buffer, which holds the previous element's
            // scaled corners. flareShape_ must hold a whole screen vertex for each one counted.
            std::memcpy(shape, flareShape_.data() + v * kScreenStride, 8);
            const float point[2] = {cx + shape[0] * halfX, cy + shape[1] * halfY};
            std::memcpy(bytes + v * kScreenStride, point, 8);
            std::memcpy(bytes + v * kScreenStride + 16, &colour, 4);
        }
        graphics.UnlockVertexBuffer(vertexBuffers_[kFlareMesh], true);
        device->SetTexture(0, TextureOf(flareTextures[i]));
        device->SetVertexFormat(kScreenFormat);
        graphics.SetStreamSource(0, vertexBuffers_[kFlareMesh], kScreenStride);
        graphics.SetIndices(indexBuffers_[kFlareIndices], 0);
        graphics.DrawIndexedPrimitive(PrimitiveType::TriangleFan, 0, vertices, 0, 8);
    }
}

}  // namespace bex
