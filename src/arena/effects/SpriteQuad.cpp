/*
 * Plays the frames of a texture list on a four-vertex quad that faces the camera and adds its
 * light to the picture. SetUp makes the buffer and writes colour and pivot into the vertices,
 * Update turns elapsed time into a frame number, and Draw builds the world matrix from the fields
 * as they stand. Draw sets only the states that belong to one quad, so SetStates has to run before
 * a batch. The quad owns its vertex buffer handle, where 0 means none, but merely points at the
 * texture list, which must outlive it.
 */
#include "arena/effects/SpriteQuad.h"

#include <cmath>
#include <utility>

#include "arena/ArenaObjects.h"
#include "arena/effects/EffectVertices.h"
#include "arena/effects/TextureList.h"
#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {

using TSS = TextureStageState;

constexpr uint32_t kVertexCount = 4;
// Corner order of the strip and the texture's corners at them.
constexpr float kCorners[kVertexCount][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
// v runs against y: the corners at y = -1 take v = 1, the bottom row of the picture, so it stands
// upright.
constexpr float kCornerUv[kVertexCount][2] = {{0, 1}, {0, 0}, {1, 1}, {1, 0}};

// Maps one byte of a packed colour to 0..1: 0x80FF0000 with shift 24 gives 128 / 255, about 0.5,
// and with shift 16 gives 1.
float Channel(uint32_t argb, int shift) {
    return static_cast<float>((argb >> shift) & 0xFFu) / 255.0f;
}

}  // namespace

// The member defaults are in place before the assignment runs, so vertexBuffer is 0 and there is
// nothing to release.
SpriteQuad::SpriteQuad(SpriteQuad&& other) noexcept {
    *this = std::move(other);
}

SpriteQuad& SpriteQuad::operator=(SpriteQuad&& other) noexcept {
    // Without this test a self-move would release the quad's own buffer.
    if (this == &other) return *this;
    ReleaseBuffer();
    // Taking the handle leaves 0 in the source, so its destructor cannot release the buffer that
    // now belongs here.
    vertexBuffer = std::exchange(other.vertexBuffer, 0u);
    position = other.position;
    colour = other.colour;
    textures = other.textures;
    frame = other.frame;
    width = other.width;
    height = other.height;
    rotation = other.rotation;
    pivotX = other.pivotX;
    pivotY = other.pivotY;
    clock = other.clock;
    cycleTime = other.cycleTime;
    loops = other.loops;
    loopsDone = other.loopsDone;
    alive = other.alive;
    return *this;
}

void SpriteQuad::Init() {
    // The handle is set aside because the move assignment below releases whatever this quad holds.
    // The vertices keep the colour and pivot last written to them.
    const uint32_t buffer = std::exchange(vertexBuffer, 0u);
    SpriteQuad fresh;
    *this = std::move(fresh);
    vertexBuffer = buffer;
}

void SpriteQuad::CreateBuffer() {
    // A quad set up again keeps its buffer and gets its default corners back.
    if (!vertexBuffer && !CreateEffectVertices(vertexBuffer, kVertexCount)) return;
    // The corners span -1..1, so width and height scale as half sizes: a width of 3 makes the quad
    // 6 across.
    EditEffectVertices(vertexBuffer, [](QuadVertex* vertices) {
        for (uint32_t i = 0; i < kVertexCount; ++i)
            vertices[i] = {kCorners[i][0], kCorners[i][1],  0.0f,
                           0xFFFFFFFFu,    kCornerUv[i][0], kCornerUv[i][1]};
    });
}

void SpriteQuad::ReleaseBuffer() {
    if (vertexBuffer) Engine().graphics.ReleaseVertexBuffer(vertexBuffer);
    // Clearing the handle makes a second call, or the destructor after it, do nothing.
    vertexBuffer = 0;
}

bool SpriteQuad::SetPivot() {
    // Positions are rebuilt from the corner table, so repeated calls do not add up. The pivot
    // counts in half sizes: pivotY = 1 moves y from -1..1 to 0..2, and the quad then stands on its
    // position.
    return EditEffectVertices(vertexBuffer, [this](QuadVertex* vertices) {
        for (uint32_t i = 0; i < kVertexCount; ++i) {
            vertices[i].x = pivotX + kCorners[i][0];
            vertices[i].y = pivotY + kCorners[i][1];
        }
    });
}

bool SpriteQuad::ApplyColour() {
    // Changing the colour field alone reaches only the texture factor in Draw; the vertex colours
    // change when this runs.
    const uint32_t packed = PackHallColour(colour);
    return EditEffectVertices(vertexBuffer, [packed](QuadVertex* vertices) {
        for (uint32_t i = 0; i < kVertexCount; ++i)
            vertices[i].diffuse = packed;
    });
}

bool SpriteQuad::Update(float dt) {
    if (!textures || !alive) return false;
    const auto n = static_cast<int32_t>(textures->Size());
    // Without frames there is nothing to step through (and no wrap to take).
    if (n == 0) return false;
    // A cycle time that is not positive steps a frame an update, as 0 does.
    if (!(cycleTime > 0.0f)) {
        if (++frame >= n) frame = 0;
        return true;
    }
    clock += dt;
    if (clock > cycleTime) {
        // With loops at 0 the count is not touched. Otherwise each overrun counts as one pass,
        // however many cycles the step covered, and the last one holds the clock at the end so
        // that the final frame stays.
        if (loops != 0 && ++loopsDone >= loops) {
            alive = 0;
            clock = cycleTime;
        } else {
            // A step of many cycles at once (or an endless clock) must not loop for ever.
            if (clock > cycleTime * 64.0f) clock = std::fmod(clock, cycleTime);
            while (clock > cycleTime)
                clock -= cycleTime;
        }
    }
    // With 8 frames and a cycle of 2, a clock of 0.5 gives 8 / 2 * 0.5 = 2, frame 2. A clock at
    // the full cycle gives 8 and is held to frame 7. A NaN clock fails both comparisons and shows
    // frame 0.
    const float f = static_cast<float>(n) / cycleTime * clock;
    frame = f >= static_cast<float>(n - 1) ? n - 1 : (f > 0.0f ? static_cast<int32_t>(f) : 0);
    return alive != 0;
}

void SpriteQuad::SetStates() {
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    GraphicsDevice& graphics = Engine().graphics;
    device->SetRenderState(RenderState::Lighting, 0);
    graphics.SetFogState(RenderState::FogEnable, 0);
    device->SetRenderState(RenderState::ZEnable, graphics.DepthSurfaceBound() ? 1u : 0u);
    device->SetRenderState(RenderState::ZFunc, StateValue(CompareFunc::LessEqual));
    // Puffs and flashes overlap; without depth writes a nearer quad cannot cut out one drawn after
    // it.
    device->SetRenderState(RenderState::ZWriteEnable, 0);
    device->SetRenderState(RenderState::VertexBlend, 0);
    device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    device->SetRenderState(RenderState::SrcBlend, StateValue(BlendFactor::SrcAlpha));
    // The source is scaled by its alpha and added to what is there, so the order of the quads does
    // not change the sum.
    device->SetRenderState(RenderState::DestBlend, StateValue(BlendFactor::One));
    device->SetTextureStageState(0, TSS::ColorOp, StateValue(TextureOp::Modulate));
}

void SpriteQuad::Draw() {
    if (!textures || textures->Size() == 0) return;
    const auto last = static_cast<int32_t>(textures->Size()) - 1;
    // The list can be shorter than the stored frame number, since pictures that fail to load are
    // left out of it.
    if (frame > last) frame = last;
    if (frame < 0) frame = 0;
    const TextureEntry* entry = textures->At(static_cast<size_t>(frame));
    // An empty entry is a blank frame: nothing is drawn while it lasts.
    if (!entry || !vertexBuffer) return;
    RenderDevice* device = Shell().app.Device();
    if (!device) return;
    GraphicsDevice& graphics = Engine().graphics;

    Matrix world = Matrix::Scaling(width, height, 1.0f) * Arena().effectState.billboard *
                   Matrix::Translation(position.x, position.y, position.z);
    // Matrices apply from left to right, so the turn acts on the corners before scaling and
    // billboarding and goes about the pivot, not the quad's centre.
    if (rotation != 0.0f) world = Matrix::RotationZ(rotation) * world;
    device->SetTransform(TransformType::World, world);
    device->SetRenderState(RenderState::TextureFactor, PackHallColour(colour));
    device->SetTexture(0, TextureOf(entry));
    device->SetVertexFormat(kEffectVertexFormat);
    graphics.SetStreamSource(0, vertexBuffer, kEffectVertexStride);
    device->SetTextureStageState(0, TSS::AddressU, StateValue(TextureAddress::Border));
    device->SetTextureStageState(0, TSS::AddressV, StateValue(TextureAddress::Border));
    graphics.DrawPrimitive(PrimitiveType::TriangleStrip, 0, 2);
}

bool SpriteQuad::SetUp(SpriteQuad* quads, int count, const TextureList* list, uint32_t colour,
                       float width, float height, float pivotX, float pivotY, float cycleTime,
                       int loops) {
    for (int i = 0; i < count; ++i) {
        SpriteQuad& quad = quads[i];
        // The first quad gets the exact values; the second adds 0.1 to width, height and cycle
        // time, so a cycle of 1 becomes 1.1 and the two drift apart.
        const float larger = 0.1f * static_cast<float>(i);
        quad.CreateBuffer();
        quad.textures = list;
        quad.clock = 0.0f;
        quad.frame = 0;
        quad.loopsDone = 0;
        // Position, rotation and alive are left as they were, so Update does nothing until the
        // caller sets alive.
        quad.colour = {Channel(colour, 16), Channel(colour, 8), Channel(colour, 0),
                       Channel(colour, 24)};
        quad.ApplyColour();
        quad.width = width + larger;
        quad.height = height + larger;
        quad.cycleTime = cycleTime + larger;
        quad.loops = loops;
        quad.pivotX = pivotX;
        quad.pivotY = pivotY;
        quad.SetPivot();
    }
    return true;
}

}  // namespace bex
