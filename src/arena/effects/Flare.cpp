/*
 * Builds a star-shaped glow as one ten-vertex triangle fan and draws it facing the camera, adding
 * its light to the picture. Create makes the buffer once, then SetColours and SetShape write
 * separate fields of the same vertices, so either can be called again without undoing the other.
 * Draw places that unit-scale shape at a point, at the size its caller passes. The curve stands
 * apart from the buffer: SetCurve and AddCurveKey keep its keys in time order, CurveValue reads
 * them, and Draw does not consult it.
 */
#include "arena/effects/Flare.h"

#include <algorithm>

#include "arena/ArenaObjects.h"
#include "arena/effects/Billboard.h"
#include "arena/effects/EffectVertices.h"
#include "engine/EngineObjects.h"
#include "engine/device/TextureStages.h"
#include "engine/textures/TextureEntry.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using TSS = TextureStageState;

// A fan of n vertices has n - 2 triangles: ten vertices make the eight around the centre.
constexpr uint32_t kFanTriangles = Flare::kVertexCount - 2;
constexpr float kInnerSize = 0.9f;

// The fan's texture coordinates: the glow's middle at the centre, its rim at the star's points
// and its corner at the diagonal corners.
constexpr float kFanUv[Flare::kVertexCount][2] = {
    {0.3f, 0.3f},  {0.5f, 0.05f}, {0, 0},        {0.5f, 0.05f}, {0, 0},
    {0.5f, 0.05f}, {0, 0},        {0.5f, 0.05f}, {0, 0},        {0.5f, 0.05f}};

// The glow picture: a row of the light set's third texture group.
const TextureEntry* GlowTexture() {
    // The row constant counts from the start of the whole light list, while this array starts at
    // the third group, hence the two groups subtracted.
    return Engine().lights.glowTextures[Flare::kLightTextureRow - 2 * LightSet::kGroupSize];
}

// With depth test and depth writes off the star covers whatever is already drawn, and the
// source-alpha/one blend can brighten the picture but not darken it.
void SetStates(RenderDevice& device, GraphicsDevice& graphics) {
    device.SetRenderState(RenderState::Lighting, 0);
    graphics.SetFogState(RenderState::FogEnable, 0);
    device.SetRenderState(RenderState::ZWriteEnable, 0);
    device.SetRenderState(RenderState::ZEnable, 0);
    device.SetRenderState(RenderState::VertexBlend, 0);
    device.SetRenderState(RenderState::AlphaBlendEnable, 1);
    device.SetRenderState(RenderState::AlphaTestEnable, 0);
    device.SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::SrcAlpha));
    device.SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::One));
    device.SetRenderState(RenderState::CullMode, StateValue(CullMode::None));
    if (const TextureEntry* glow = GlowTexture()) device.SetTexture(0, TextureOf(glow));
    SetColourModulateStage(device, TextureArg::kDiffuse);
}

}  // namespace

// An existing buffer is kept, so a second call recolours and reshapes it. Both edits run before
// their results are combined: a failed colour edit does not skip the shape.
bool Flare::Create(uint32_t centre, uint32_t axis, uint32_t diagonal, float starSize) {
    if (!vertexBuffer && !CreateEffectVertices(vertexBuffer, kVertexCount)) return false;
    const bool coloured = SetColours(centre, axis, diagonal);
    const bool shaped = SetShape(starSize);
    return coloured && shaped;
}

bool Flare::SetColours(uint32_t centre, uint32_t axis, uint32_t diagonal) {
    return EditEffectVertices(vertexBuffer, [&](QuadVertex* vertices) {
        vertices[0].diffuse = centre;
        // Odd vertices are axis points and even ones diagonal corners. Vertex 9 repeats vertex 1
        // and is odd too, so the fan closes without a colour seam.
        for (uint32_t i = 1; i < kVertexCount; ++i)
            vertices[i].diffuse = (i % 2) ? axis : diagonal;
    });
}

bool Flare::SetShape(float starSize) {
    // The corners stay at 1 and only the points move: a size of 3 puts points at (3, 0) and
    // corners at (1, 1), while a size of 1 makes a plain square.
    const float c = starSize;
    // The centre, then the axis points (c out) and the diagonal corners in turn, closing the
    // fan on the first axis point.
    const float shape[kVertexCount][2] = {{0, 0}, {-c, 0}, {-1, -1}, {0, -c}, {1, -1},
                                          {c, 0}, {1, 1},  {0, c},   {-1, 1}, {-c, 0}};
    return EditEffectVertices(vertexBuffer, [&shape](QuadVertex* vertices) {
        for (uint32_t i = 0; i < kVertexCount; ++i) {
            QuadVertex& vertex = vertices[i];
            vertex.x = shape[i][0];
            vertex.y = shape[i][1];
            vertex.z = 0.0f;
            // The glow picture uses half its coordinate range.
            vertex.u = kFanUv[i][0] * 0.5f;
            vertex.v = kFanUv[i][1] * 0.5f;
        }
    });
}

// The old keys go even when the new ones are refused: 16 values make four keys, 10 make none and
// return false. A null pointer with a whole count returns true with an empty curve.
bool Flare::SetCurve(const float* values, int count) {
    curve.clear();
    const bool whole = count % 4 == 0;
    if (whole && values) {
        for (int k = 0; k + 3 < count; k += 4)
            AddCurveKey(values[k], values[k + 1], values[k + 2], values[k + 3]);
    }
    cursor = 0;
    // Keys are kept in time order, so the last one has the greatest time.
    duration = curve.empty() ? 0.0f : curve.back().time;
    delay = 0.0f;
    active = 0;
    return whole;
}

void Flare::AddCurveKey(float value, float tangentA, float tangentB, float time) {
    // Inserting before the first strictly later key keeps keys of equal time in the order they
    // were added.
    const auto later = std::find_if(curve.begin(), curve.end(),
                                    [time](const FlareKey& key) { return key.time > time; });
    curve.insert(later, FlareKey{value, tangentA, tangentB, time});
}

float Flare::CurveValue(float t) {
    if (curve.empty()) return 0.0f;
    if (t < curve.front().time) return curve.front().value;
    // Forward play resumes from the segment found last time; a t at or before that segment's start
    // searches again from the first key.
    size_t i = cursor < curve.size() && t > curve[cursor].time ? cursor : 0;
    for (; i + 1 < curve.size(); ++i) {
        const FlareKey& p = curve[i];
        const FlareKey& next = curve[i + 1];
        if (!(t <= next.time)) continue;
        cursor = i;
        const float length = next.time - p.time;
        // Two keys at the same time would otherwise divide by zero below.
        if (length == 0.0f) return p.value;
        // h runs backwards, 1 at p and 0 at next. Both tangents come from p: the slope is
        // -tangentB on leaving p and -tangentA on reaching next. With zero tangents and values 0
        // to 10, halfway gives a = 0, b = 20 and a result of 5.
        const float h = (next.time - t) / length;
        const float a = length * p.tangentA;
        const float b = length * (p.tangentA + p.tangentB) + 2.0f * (next.value - p.value);
        return next.value + h * (a + h * (p.value - next.value - a - b + h * b));
    }
    return curve.back().value;
}

void Flare::Draw(const Vec3& position, float size) {
    if (!vertexBuffer) return;
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    GraphicsDevice& graphics = Engine().graphics;
    ComputeBillboard(true, true);
    SetStates(*device, graphics);
    const Matrix& billboard = Arena().effectState.billboard;
    const Matrix place = Matrix::Translation(position.x, position.y, position.z);
    device->SetVertexFormat(kEffectVertexFormat);
    for (int pass = 0; pass < 2; ++pass) {
        // Translation comes last, so the size scales the star about its own centre and not its
        // distance from the origin.
        device->SetTransform(TransformType::World,
                             billboard * Matrix::Scaling(size, size, size) * place);
        graphics.SetStreamSource(0, vertexBuffer, kEffectVertexStride);
        graphics.DrawPrimitive(PrimitiveType::TriangleFan, 0, kFanTriangles);
        // The second pass adds a copy at nine tenths, brightening the inside: a size of 20 draws
        // at 20, then 18.
        size *= kInnerSize;
    }
    // Depth testing comes back only where a depth surface is bound. The other states set above
    // stay as they are, so later drawing must set its own.
    device->SetRenderState(RenderState::ZEnable, graphics.DepthSurfaceBound() ? 1u : 0u);
}

void Flare::Release() {
    // Zeroing the handle lets Release run again, as the destructor does, and makes Draw return
    // early.
    if (vertexBuffer) Engine().graphics.ReleaseVertexBuffer(vertexBuffer);
    vertexBuffer = 0;
}

}  // namespace bex
