/*
 * Collects a frame's quads in a fixed pool and draws them as triangle lists, one draw call per
 * group. BeginFrame empties the pool, AddQuad hands out slots for the caller to fill, and Flush
 * draws the quads of one key. Flush finds the first waiting quad and has Stage pack its group into
 * the staging array, and zeroing the key both frees a quad and moves the loop forward. Point
 * projection uses the matrices cached by BeginFrame, so the device's transforms must be set before
 * it.
 */
#include "engine/device/QuadBatcher.h"

#include <algorithm>
#include <cstring>

#include "engine/EngineObjects.h"
#include "engine/textures/TextureEntry.h"
#include "shell/ShellObjects.h"

namespace bex {

namespace {
constexpr uint32_t kStagedVertexBytes = 28;
// Each format must match the order Stage writes and the stride Flush passes: 12 + 4 + 4 + 8 = 28
// bytes here, 16 + 4 + 4 = 24 for screen space and 12 + 4 + 4 = 20 for world.
constexpr uint32_t kTexturedFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kSpecular | Fvf::kTex1;
constexpr uint32_t kScreenFormat = Fvf::kXyzRhw | Fvf::kDiffuse | Fvf::kSpecular;
constexpr uint32_t kWorldFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kSpecular;

// Appends 4-byte values to the staging array.
class Writer {
public:
    explicit Writer(uint8_t* at) : at_(at) {}
    template <class T>
    void Put(T value) {
        static_assert(sizeof(T) == 4);
        std::memcpy(at_, &value, 4);
        at_ += 4;
    }

private:
    uint8_t* at_;
};
}  // namespace

QuadBatcher::QuadBatcher()
    : quads_(kQuadCount),
      view_(Matrix::Identity()),
      projection_(Matrix::Identity()),
      viewProjection_(Matrix::Identity()),
      staging_(static_cast<size_t>(kQuadCount) * 6 * kStagedVertexBytes) {}

void QuadBatcher::BeginFrame() {
    count_ = 0;
    if (RenderDevice* device = Shell().app.Device()) {
        view_ = device->GetTransform(TransformType::View);
        projection_ = device->GetTransform(TransformType::Projection);
    }
    viewProjection_ = view_ * projection_;
}

// Drawn quads do not return to the pool until BeginFrame. The pointer stays valid because quads_
// is not resized, but its slot is handed out again in the next frame.
Quad* QuadBatcher::AddQuad() {
    if (count_ >= kQuadCount) return nullptr;
    Quad* quad = &quads_[count_++];
    // A texture left from an earlier frame may be gone by now.
    *quad = Quad{};
    highestCount_ = std::max(highestCount_, count_);
    return quad;
}

uint32_t QuadBatcher::Stage(uint8_t key, uint32_t first, uint32_t flags, uint32_t verticesPerQuad) {
    const TextureEntry* texture = quads_[first].texture;
    Writer out(staging_.data());
    uint32_t staged = 0;
    for (uint32_t i = first; i < count_; ++i) {
        Quad& quad = quads_[i];
        if (quad.key != key) continue;
        // Only textured batches are split by texture. With textures A, B, A the first pass takes
        // quads 0 and 2 and the next takes quad 1, so drawing order can differ from adding order.
        if ((flags & kTexturedWorld) && quad.texture != texture) continue;
        for (uint32_t v = 0; v < verticesPerQuad; ++v) {
            const QuadVertex& p = quad.vertices[v];
            out.Put(p.x);
            out.Put(p.y);
            out.Put(p.z);
            if (flags & kTexturedWorld) {
                out.Put(p.diffuse);
                out.Put(0u);
                out.Put(p.u);
                out.Put(p.v);
            } else if (flags & kScreenSpace) {
                // A reciprocal w of 1 makes the device take x and y as finished screen
                // coordinates.
                out.Put(1.0f);
                out.Put(p.diffuse);
                out.Put(0u);
            } else {
                out.Put(p.diffuse);
                out.Put(0u);
            }
        }
        quad.key = 0;
        ++staged;
    }
    return staged;
}

void QuadBatcher::Flush(uint8_t key, uint32_t flags) {
    // Key 0 marks free and drawn quads; they are never drawn.
    if (key == 0) return;
    const bool twoTriangles = flags & kTwoTriangles;
    const uint32_t verticesPerQuad = twoTriangles ? 6 : 3;
    const uint32_t trianglesPerQuad = twoTriangles ? 2 : 1;
    GraphicsDevice& graphics = Engine().graphics;
    RenderDevice* device = Shell().app.Device();
    uint32_t first = 0;
    while (true) {
        while (first < count_ && quads_[first].key != key)
            ++first;
        if (first >= count_) break;
        const TextureEntry* texture = quads_[first].texture;
        // Staging comes before the device and texture checks because it frees the group; otherwise
        // their continue would find the same quad for ever.
        const uint32_t staged = Stage(key, first, flags, verticesPerQuad);
        if (!device) continue;
        uint32_t stride;
        if (flags & kTexturedWorld) {
            // Quads without a texture are freed without being drawn.
            if (!texture) continue;
            device->SetTexture(0, texture->texture);
            device->SetVertexFormat(kTexturedFormat);
            stride = 28;
        } else if (flags & kScreenSpace) {
            device->SetTexture(0, nullptr);
            device->SetVertexFormat(kScreenFormat);
            stride = 24;
        } else {
            device->SetTexture(0, nullptr);
            device->SetVertexFormat(kWorldFormat);
            stride = 20;
        }
        graphics.DrawPrimitiveUP(PrimitiveType::TriangleList, staged * trianglesPerQuad,
                                 staging_.data(), stride);
    }
}

bool QuadBatcher::ProjectToScreen() {
    return ProjectToScreen(projectInput, projected);
}

bool QuadBatcher::ProjectToScreen(const Vec3& point, ScreenPoint& out) const {
    const Vec4 inView = Transform(point, view_);
    const Vec4 clip = Transform(inView, projection_);
    const float w = clip.w;
    // Also refuses NaN.
    if (!(w > kMinimumW)) return false;
    // Maps -1..1 to 0..512 with y flipped: (-1, 1) gives (0, 0) and (1, -1) gives (512, 512).
    // Points outside that range are not clipped, and a refused point leaves out unchanged.
    out.x = (clip.x / w + 1.0f) * 256.0f;
    out.y = 256.0f - (clip.y / w) * 256.0f;
    out.depth = clip.z / w;
    out.w = w;
    return true;
}

}  // namespace bex
