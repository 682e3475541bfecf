/*
 * Turns an emitter's living particles into quads in the shared batch. Draw collects a head and
 * tail vertex for each drawable particle, copies them to the emitter's vertex buffer, and builds
 * the quads from its own copy rather than reading the buffer back. With a texture list each vertex
 * becomes a square; without one each pair becomes a streak in screen space. The blend factors live
 * in the shared effect state, so emitters with equal factors can share a batch and a change forces
 * a flush.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "arena/ArenaObjects.h"
#include "arena/effects/EffectQuads.h"
#include "arena/effects/ParticleEmitter.h"
#include "arena/effects/TextureList.h"
#include "engine/EngineObjects.h"

namespace bex {

namespace {
constexpr uint8_t kParticleEmitterDrawStreakKey = 3;
constexpr uint8_t kParticleEmitterDrawTexturedKey = 4;
// Half the width for a size of 1: a size of 10 draws a square 8 across.
constexpr float kHalfWidthPerSize = 0.4f;
constexpr float kStreakBrightness = 1.2f;

// The buffer's layout: position and diffuse colour.
struct EmitterVertex {
    Vec3 position;
    uint32_t diffuse = 0;
};
// Setup sizes the buffer by kBytesPerParticle and Draw copies these structs into it raw, so a
// field added here alone would overrun it.
static_assert(sizeof(EmitterVertex) == ParticleEmitter::kBytesPerParticle / 2);

QuadVertex Corner(float x, float y, float z, uint32_t colour, float u, float v) {
    QuadVertex out;
    out.x = x;
    out.y = y;
    out.z = z;
    out.diffuse = colour;
    out.u = u;
    out.v = v;
    return out;
}

// The frame of a particle at life fraction f (0 <= f < 1) in a list of n entries.
uint8_t FrameAt(size_t n, float fraction) {
    // Eight entries at fraction 0.5 give frame 4. The index must fit a byte, so 300 entries at
    // 0.99 give 297, held to 255.
    const float frame = std::trunc(static_cast<float>(n) * fraction);
    if (n == 0 || !(frame > 0.0f)) return 0;
    const size_t last = std::min<size_t>(n, 256) - 1;
    return static_cast<uint8_t>(std::min(static_cast<size_t>(frame), last));
}

void AddTexturedQuad(QuadBatcher& batcher, const EmitterVertex& at, float h,
                     const TextureEntry* texture) {
    Quad* quad = batcher.AddQuad();
    if (!quad) return;
    const float x = at.position.x, y = at.position.y, z = at.position.z;
    const uint32_t c = at.diffuse;
    quad->key = kParticleEmitterDrawTexturedKey;
    quad->texture = texture;
    // Two triangles share the diagonal from top left to bottom right. The corners are offset in
    // world x and y, so the square does not turn to the camera.
    quad->vertices[0] = Corner(x - h, y + h, z, c, 0.0f, 0.0f);
    quad->vertices[1] = Corner(x - h, y - h, z, c, 0.0f, 1.0f);
    quad->vertices[2] = Corner(x + h, y - h, z, c, 1.0f, 1.0f);
    quad->vertices[3] = Corner(x - h, y + h, z, c, 0.0f, 0.0f);
    quad->vertices[4] = Corner(x + h, y - h, z, c, 1.0f, 1.0f);
    quad->vertices[5] = Corner(x + h, y + h, z, c, 1.0f, 0.0f);
}

void AddStreak(QuadBatcher& batcher, const EmitterVertex& head, const EmitterVertex& tail,
               float s) {
    // Both ends are projected before a quad is taken, so a rejected streak leaves no unfilled quad
    // in the batch.
    ScreenPoint h, t;
    // A point on or behind the eye's plane has no place on the screen.
    if (!batcher.ProjectToScreen(head.position, h) || !batcher.ProjectToScreen(tail.position, t)) {
        return;
    }
    Quad* quad = batcher.AddQuad();
    if (!quad) return;
    const uint32_t hc = ScaleColour(head.diffuse, kStreakBrightness);
    const uint32_t tc = ScaleColour(tail.diffuse, kStreakBrightness);
    quad->key = kParticleEmitterDrawStreakKey;
    quad->vertices[0] = Corner(h.x, h.y, h.depth, hc, 0.0f, 0.0f);
    quad->vertices[1] = Corner(t.x, t.y, t.depth, tc, 0.0f, 0.0f);
    // The far edge is the same line moved by s in screen x and y, so a streak's thickness does not
    // shrink with distance.
    quad->vertices[2] = Corner(h.x + s, h.y + s, h.depth, hc, 0.0f, 0.0f);
    quad->vertices[3] = Corner(h.x + s, h.y + s, h.depth, hc, 0.0f, 0.0f);
    quad->vertices[4] = Corner(t.x, t.y, t.depth, tc, 0.0f, 0.0f);
    quad->vertices[5] = Corner(t.x + s, t.y + s, t.depth, tc, 0.0f, 0.0f);
}
}  // namespace

void ParticleEmitter::Draw() {
    if (!active) return;
    GraphicsDevice& graphics = Engine().graphics;
    void* locked = nullptr;
    // A discarding lock does not keep the old contents, so the vertices are written afresh on each
    // draw.
    if (graphics.LockVertexBuffer(vertexBuffer, 0, 0, &locked, LockFlag::kDiscard) !=
        DeviceResult::Ok) {
        return;
    }
    const size_t listSize = textures ? textures->Size() : 0;
    // Heads and tails in pairs, as the buffer holds them.
    std::vector<EmitterVertex> written;
    written.reserve(particles.size() * 2);
    for (const EmitterParticle& particle : particles) {
        if (!particle.alive) continue;
        // A life of 0 gives NaN at age 0 and infinity after it; the negated test below turns both
        // away, where a plain "fraction >= 1" would let NaN through.
        const float fraction = std::max(particle.age, 0.0f) / particle.life;
        // The end of its life draws nothing, and nor does a life of 0.
        if (!(fraction < 1.0f)) continue;
        const uint32_t headColour = ColourAt(fraction) & headMask;
        // Unless changed, the tail mask clears the top alpha bit: 0xFF becomes 0x7F, so a streak
        // fades to about half alpha at its tail.
        const uint32_t tailColour = ColourAt(fraction) & tailMask;
        // Frames are indexed by drawn particle, not pool slot, to match the pairs in written when
        // the quads are built.
        const size_t drawn = written.size() / 2;
        if (textures && drawn < frames.size()) frames[drawn] = FrameAt(listSize, fraction);
        written.push_back(EmitterVertex{particle.position, headColour});
        written.push_back(EmitterVertex{particle.previousPosition, tailColour});
    }
    if (!written.empty()) {
        // At most two vertices of 16 bytes a particle, which is the 32 Setup allowed for.
        std::memcpy(locked, written.data(), written.size() * sizeof(EmitterVertex));
    }
    graphics.UnlockVertexBuffer(vertexBuffer, true);
    // This exit comes after the unlock, so an emitter with nothing to show does not leave its
    // buffer locked.
    if (written.empty()) return;

    EffectState& shared = Arena().effectState;
    QuadBatcher& batcher = Engine().quads;
    // Zero means no factors are chosen yet, so the first emitter sets its own without forcing a
    // flush.
    if (shared.sourceBlend == 0) shared.sourceBlend = sourceBlend;
    if (shared.destinationBlend == 0) shared.destinationBlend = destinationBlend;
    if (batcher.Count() > kFlushAbove || shared.sourceBlend != sourceBlend ||
        shared.destinationBlend != destinationBlend) {
        // The factors change after the flush, so quads already queued go out under the ones they
        // were added with.
        FlushEffectQuads();
        batcher.BeginFrame();
        shared.sourceBlend = sourceBlend;
        shared.destinationBlend = destinationBlend;
    }

    if (textures) {
        const float h = kHalfWidthPerSize * size;
        // Steps over tails as well as heads: each particle draws two squares, at its present and
        // previous positions, both with the same frame.
        for (size_t i = 0; i < written.size(); ++i) {
            const TextureEntry* texture = nullptr;
            if (listSize == 1) {
                texture = textures->At(0);
            } else if (listSize > 1 && i / 2 < frames.size()) {
                texture = textures->At(frames[i / 2]);
            }
            AddTexturedQuad(batcher, written[i], h, texture);
        }
        return;
    }
    for (size_t i = 0; i < written.size(); i += 2)
        AddStreak(batcher, written[i], written[i + 1], size);
}

}  // namespace bex
