/*
 * Reads and rewrites the vertices of model parts in a frame tree. The recursive walks go through
 * ForEachPart, which fixes the order of parts, and WithVertices, which locks a part's buffer
 * around a callback and skips the part when the lock fails. GatherFrameVertices and
 * TintFrameVertices rely on that order: the first saves the colours, the second writes scaled
 * copies back. Blending, cloning and freeing handle the one frame given and not its children. A
 * clone owns its vertex buffers, so FreeFrame has to run on it before it is dropped or reused.
 */
#include "engine/scene/FrameTreeWalks.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/EngineObjects.h"

namespace bex {

namespace {
constexpr uint32_t kPreLitFormat = Fvf::kXyz | Fvf::kDiffuse | Fvf::kTex1;

uint32_t StrideOf(const ModelPart& part) {
    return FvfDwordCount(part.vertexFormat) * 4;
}

// The part's vertices, locked for the callback; nothing when the buffer is shorter than its
// vertex count says.
template <class Visit>
void WithVertices(const ModelPart& part, bool commit, Visit&& visit) {
    const uint32_t stride = StrideOf(part);
    // Callbacks read a 12-byte position, so a vertex shorter than that is not handed to them.
    if (stride < 12 || part.vertexCount == 0 || !part.vertexBuffer) return;
    GraphicsDevice& graphics = Engine().graphics;
    void* data = nullptr;
    if (graphics.LockVertexBuffer(part.vertexBuffer, 0, uint32_t{part.vertexCount} * stride, &data,
                                  0) != DeviceResult::Ok) {
        return;
    }
    visit(static_cast<uint8_t*>(data), stride);
    graphics.UnlockVertexBuffer(part.vertexBuffer, commit);
}

// Visits a frame's own parts before its children's, depth first. The same visit object is passed
// down, so counters it captures run on through the whole tree.
template <class Frame, class Visit>
void ForEachPart(Frame& frame, Visit&& visit) {
    for (auto& mesh : frame.meshes) {
        for (auto& part : mesh.parts)
            visit(part);
    }
    for (auto& child : frame.children) {
        if (child) ForEachPart(*child, visit);
    }
}

// Cuts the fraction and keeps the low byte, so a value above 255 wraps and does not saturate: 300
// becomes 44. The step through int64_t keeps the conversion defined for small negative values.
uint32_t Channel(float value) {
    return static_cast<uint32_t>(static_cast<int64_t>(value)) & 0xFF;
}
}  // namespace

// The caller seeds both corners, since they are only widened here; a tree without readable
// vertices leaves them as they came. Positions are taken as stored, without the frames' matrices.
void ComputeFrameBounds(const FrameNode& frame, Vec3& minimum, Vec3& maximum) {
    ForEachPart(frame, [&](const ModelPart& part) {
        WithVertices(part, false, [&](uint8_t* bytes, uint32_t stride) {
            for (uint32_t v = 0; v < part.vertexCount; ++v) {
                float p[3];
                std::memcpy(p, bytes + size_t{v} * stride, 12);
                minimum = Vec3{std::min(minimum.x, p[0]), std::min(minimum.y, p[1]),
                               std::min(minimum.z, p[2])};
                maximum = Vec3{std::max(maximum.x, p[0]), std::max(maximum.y, p[1]),
                               std::max(maximum.z, p[2])};
            }
        });
    });
}

// Adds to counter without clearing it. Parts of every format count, so a total begun at zero is
// large enough for the array of GatherFrameVertices, which skips some formats.
void CountFrameVertices(const FrameNode& frame, uint32_t& counter) {
    ForEachPart(frame, [&](const ModelPart& part) { counter += part.vertexCount; });
}

void GatherFrameVertices(const FrameNode& frame, std::span<ColouredVertex> vertices,
                         uint32_t& index) {
    ForEachPart(frame, [&](const ModelPart& part) {
        if (part.vertexFormat != kPreLitFormat) return;
        WithVertices(part, false, [&](uint8_t* bytes, uint32_t) {
            for (uint32_t v = 0; v < part.vertexCount && index < vertices.size(); ++v, ++index)
                std::memcpy(&vertices[index], bytes + size_t{v} * 24, 24);
        });
    });
}

// Needs the same tree and starting index as the gather, because a vertex finds its colour by its
// place in the walk alone. Colours are scaled from the gathered copy and not from the buffer, so
// repeated tints do not build up: a stored 200 at factor 0.5 gives 100 each time.
void TintFrameVertices(FrameNode& frame, std::span<const ColouredVertex> gathered, uint32_t& index,
                       float fr, float fg, float fb) {
    ForEachPart(frame, [&](ModelPart& part) {
        if (part.vertexFormat != kPreLitFormat) return;
        WithVertices(part, true, [&](uint8_t* bytes, uint32_t) {
            for (uint32_t v = 0; v < part.vertexCount && index < gathered.size(); ++v, ++index) {
                const uint32_t stored = gathered[index].colour;
                const uint32_t colour = 0xFF000000u | Channel(((stored >> 16) & 0xFF) * fr) << 16 |
                                        Channel(((stored >> 8) & 0xFF) * fg) << 8 |
                                        Channel((stored & 0xFF) * fb);
                std::memcpy(bytes + size_t{v} * 24 + 12, &colour, 4);
            }
        });
    });
}

// Works on formats that begin with x, y, z. The move is written into the buffer, so repeated calls
// add up, and the frame's matrix stays as it is.
void OffsetFrameVertices(FrameNode& frame, float dx, float dy, float dz) {
    ForEachPart(frame, [&](ModelPart& part) {
        WithVertices(part, true, [&](uint8_t* bytes, uint32_t stride) {
            for (uint32_t v = 0; v < part.vertexCount; ++v) {
                float p[3];
                uint8_t* at = bytes + size_t{v} * stride;
                std::memcpy(p, at, 12);
                p[0] += dx;
                p[1] += dy;
                p[2] += dz;
                std::memcpy(at, p, 12);
            }
        });
    });
}

// Channels are cut, not rounded, so 0.5 is stored as 127.
void SetFrameDiffuse(FrameNode& frame, float r, float g, float b) {
    const uint32_t colour =
        0xFF000000u | Channel(r * 255.0f) << 16 | Channel(g * 255.0f) << 8 | Channel(b * 255.0f);
    ForEachPart(frame, [&](ModelPart& part) {
        if (part.vertexFormat != kPreLitFormat) return;
        WithVertices(part, true, [&](uint8_t* bytes, uint32_t) {
            for (uint32_t v = 0; v < part.vertexCount; ++v)
                std::memcpy(bytes + size_t{v} * 24 + 12, &colour, 4);
        });
    });
}

namespace {
// Compares the frames' own meshes only. BlendFrameVertices indexes all three frames with target's
// mesh and part numbers, so it relies on this check.
bool SameShape(const FrameNode& x, const FrameNode& y) {
    if (x.meshes.size() != y.meshes.size()) return false;
    for (size_t m = 0; m < x.meshes.size(); ++m) {
        const auto& px = x.meshes[m].parts;
        const auto& py = y.meshes[m].parts;
        if (px.size() != py.size()) return false;
        for (size_t p = 0; p < px.size(); ++p) {
            if (px[p].vertexFormat != py[p].vertexFormat ||
                px[p].vertexCount != py[p].vertexCount) {
                return false;
            }
        }
    }
    return true;
}

// An empty result means the part has no vertices or could not be read; callers compare the size to
// find out.
std::vector<uint8_t> CopyOut(const ModelPart& part) {
    std::vector<uint8_t> copy;
    WithVertices(part, false, [&](uint8_t* bytes, uint32_t stride) {
        copy.assign(bytes, bytes + size_t{part.vertexCount} * stride);
    });
    return copy;
}
}  // namespace

bool BlendFrameVertices(FrameNode& target, const FrameNode& a, const FrameNode& b, float t, float s,
                        float dx) {
    if (!SameShape(target, a) || !SameShape(target, b)) return false;
    for (size_t m = 0; m < target.meshes.size(); ++m) {
        for (size_t p = 0; p < target.meshes[m].parts.size(); ++p) {
            ModelPart& part = target.meshes[m].parts[p];
            if (part.boneCount > 4) continue;
            // Both sources are copied before target is locked, so target may itself be a or b and
            // the blend still reads unmodified input.
            const std::vector<uint8_t> va = CopyOut(a.meshes[m].parts[p]);
            const std::vector<uint8_t> vb = CopyOut(b.meshes[m].parts[p]);
            const uint32_t format = part.vertexFormat;
            // Position, blend weights and normal are floats at the front of the vertex.
            const uint32_t positionValues = FvfDwordCount(format & Fvf::kPositionMask);
            const uint32_t blended = positionValues + ((format & Fvf::kNormal) ? 3 : 0);
            WithVertices(part, true, [&](uint8_t* bytes, uint32_t stride) {
                if (va.size() != size_t{part.vertexCount} * stride || vb.size() != va.size()) {
                    return;
                }
                for (uint32_t v = 0; v < part.vertexCount; ++v) {
                    const size_t at = size_t{v} * stride;
                    for (uint32_t k = 0; k < blended; ++k) {
                        float x, y;
                        std::memcpy(&x, va.data() + at + k * 4, 4);
                        std::memcpy(&y, vb.data() + at + k * 4, 4);
                        float value = x + (y - x) * t;
                        // With x 10, y 20, t 0.25, dx 1 and s 2 the first value becomes (12.5 + 1)
                        // * 2 = 27. Values from k 3 on are only interpolated, so a normal is not
                        // brought back to unit length.
                        if (k == 0) value += dx;
                        if (k < 3) value *= s;
                        std::memcpy(bytes + at + k * 4, &value, 4);
                    }
                }
            });
        }
    }
    return true;
}

bool CloneFrame(FrameNode& clone, const FrameNode& source) {
    clone.name = source.name;
    clone.flags = source.flags;
    clone.matrix = source.matrix;
    clone.children.clear();
    clone.meshes.assign(source.meshes.size(), ModelMesh{});
    GraphicsDevice& graphics = Engine().graphics;
    for (size_t m = 0; m < source.meshes.size(); ++m) {
        const ModelMesh& from = source.meshes[m];
        ModelMesh& to = clone.meshes[m];
        to.material = from.material;
        to.parts = from.parts;
        for (ModelPart& part : to.parts) {
            // The copied parts still carry the source's handles. Zeroing them before the mesh's
            // first buffer is made means FreeFrame on a half-built clone cannot release a buffer
            // of the source.
            part.vertexBuffer = 0;
        }
        for (size_t p = 0; p < from.parts.size(); ++p) {
            const std::vector<uint8_t> vertices = CopyOut(from.parts[p]);
            const uint32_t length =
                FvfDwordCount(from.parts[p].vertexFormat) * 4 * uint32_t{from.parts[p].vertexCount};
            if (vertices.size() != length) return false;
            // Usage, format and pool reach the new buffer through these shared defaults, which
            // keep the last part's values afterwards.
            graphics.bufferDefaults.usage = Usage::kWriteOnly;
            graphics.bufferDefaults.vertexFormat = from.parts[p].vertexFormat;
            graphics.bufferDefaults.pool = static_cast<uint32_t>(Pool::Default);
            if (!graphics.CreateVertexBufferWithData(to.parts[p].vertexBuffer, vertices.data(),
                                                     length)) {
                to.parts[p].vertexBuffer = 0;
                return false;
            }
        }
    }
    return true;
}

void FreeFrame(FrameNode& frame) {
    GraphicsDevice& graphics = Engine().graphics;
    for (ModelMesh& mesh : frame.meshes) {
        for (ModelPart& part : mesh.parts)
            graphics.ReleaseVertexBuffer(part.vertexBuffer);
    }
    frame.meshes.clear();
    frame.name.clear();
}

}  // namespace bex
