/*
 * Turns the device's draw calls into GL draws that read vertices and indices straight from CPU
 * memory. The three public draws check their arguments, describe the data in a DrawSource and pass
 * Draw a half-open vertex range [low, high). Draw decodes the vertex format, picks one of three
 * vertex paths, applies whatever state is dirty for that path, points the GL's arrays at the data
 * and draws. Before any GL state is touched, BlendOf and FixedAlpha work out whether the draw
 * could skip blending, or be dropped altogether. The scratch arrays positions_ and normals_ must
 * stay unchanged until the GL call has read them.
 */
#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/real/GlDevice.h"

namespace bex {

namespace {

GLenum Mode(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::PointList:
            return GL_POINTS;
        case PrimitiveType::LineList:
            return GL_LINES;
        case PrimitiveType::LineStrip:
            return GL_LINE_STRIP;
        case PrimitiveType::TriangleList:
            return GL_TRIANGLES;
        case PrimitiveType::TriangleStrip:
            return GL_TRIANGLE_STRIP;
        case PrimitiveType::TriangleFan:
            return GL_TRIANGLE_FAN;
    }
    // Reached only by a value outside the cases above, which is then drawn as a triangle list.
    return GL_TRIANGLES;
}

// One pass keeps the smallest and largest index: 5, 2, 9 gives low 2 and high 9. With a count of 0
// the starting values would come back, low above high, so IndexRange turns that away first.
template <class Index>
void MinMax(const uint8_t* bytes, uint32_t count, uint32_t& low, uint32_t& high) {
    Index lo = std::numeric_limits<Index>::max(), hi = 0;
    for (uint32_t i = 0; i < count; ++i) {
        Index v;
        // Copied byte by byte because the pointer carries no promise of alignment for Index.
        std::memcpy(&v, bytes + static_cast<size_t>(i) * sizeof(Index), sizeof(Index));
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    low = lo;
    high = hi;
}

// The lowest and highest of indices [start, start + count), read in one pass; false when they
// run past the buffer's end.
bool IndexRange(const MemoryIndexBuffer& indices, uint32_t start, uint32_t count, uint32_t& low,
                uint32_t& high) {
    const uint32_t size = indices.IndexSize();
    // Length is in bytes, so dividing gives whole indices: 200 bytes of 2-byte indices hold 100,
    // and start 90 with count 10 fits while count 11 does not. The sum is made in 64 bits so that
    // a huge start cannot wrap round and pass.
    if (count == 0 || static_cast<uint64_t>(start) + count > indices.Length() / size) return false;
    const uint8_t* first = indices.Bytes().data() + static_cast<size_t>(start) * size;
    if (size == 4) {
        MinMax<uint32_t>(first, count, low, high);
    } else {
        // Any size other than 4 is read as 16-bit, the same split Draw makes when it names the
        // index type to the GL.
        MinMax<uint16_t>(first, count, low, high);
    }
    return true;
}

// Reads through memcpy because a caller's stride and the offsets within a vertex need not be
// multiples of four.
float ReadFloat(const uint8_t* p) {
    float f;
    std::memcpy(&f, p, 4);
    return f;
}

}  // namespace

DeviceResult GlDevice::DrawPrimitive(PrimitiveType type, uint32_t startVertex,
                                     uint32_t primitiveCount) {
    // The cast gives null both for no stream and for a buffer of another class, so the one test
    // below covers both.
    auto* vb = dynamic_cast<MemoryVertexBuffer*>(stream_.get());
    const uint32_t count = VertexCountOf(type, primitiveCount);
    if (!vb || vb->Locked() || streamStride_ == 0 || count == 0) return DeviceResult::InvalidCall;
    // Counts whole vertices only: 100 bytes at a stride of 32 give 3, and the last 4 bytes are out
    // of reach.
    const uint32_t limit = vb->Length() / streamStride_;
    if (static_cast<uint64_t>(startVertex) + count > limit) return DeviceResult::InvalidCall;
    DrawSource source;
    source.vertices = vb->Bytes().data();
    source.vertexLimit = limit;
    source.stride = streamStride_;
    source.buffer = vb;
    return Draw(type, source, startVertex, startVertex + count);
}

// The two unnamed parameters are ignored. The vertex range comes from scanning the indices
// themselves, so a wrong range from the caller cannot lead to reads past the buffer.
DeviceResult GlDevice::DrawIndexedPrimitive(PrimitiveType type, uint32_t, uint32_t,
                                            uint32_t startIndex, uint32_t primitiveCount) {
    auto* vb = dynamic_cast<MemoryVertexBuffer*>(stream_.get());
    auto* ib = dynamic_cast<MemoryIndexBuffer*>(indices_.get());
    const uint32_t count = VertexCountOf(type, primitiveCount);
    if (!vb || !ib || vb->Locked() || streamStride_ == 0 || count == 0) {
        return DeviceResult::InvalidCall;
    }
    const uint32_t limit = vb->Length() / streamStride_;
    uint32_t low = 0, high = 0;
    // IndexRange has to run first, since it is what fills high. The sum with the base vertex is
    // 64-bit, and once it is known to be below limit the 32-bit sums in the call to Draw cannot
    // wrap.
    if (!IndexRange(*ib, startIndex, count, low, high) ||
        static_cast<uint64_t>(high) + baseVertex_ >= limit) {
        return DeviceResult::InvalidCall;
    }
    DrawSource source;
    source.vertices = vb->Bytes().data();
    source.vertexLimit = limit;
    source.stride = streamStride_;
    source.buffer = vb;
    source.indexSize = ib->IndexSize();
    // The pointer already stands at the first index wanted, so Draw needs no start index of its
    // own.
    source.indices = ib->Bytes().data() + static_cast<size_t>(startIndex) * source.indexSize;
    source.indexCount = count;
    source.baseVertex = static_cast<int32_t>(baseVertex_);
    // The range handed on includes the base vertex and ends one past the highest: indices 4 to 7
    // over base 100 give 104 and 108.
    return Draw(type, source, low + baseVertex_, high + baseVertex_ + 1);
}

DeviceResult GlDevice::DrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount,
                                       const void* vertices, uint32_t stride) {
    const uint32_t count = VertexCountOf(type, primitiveCount);
    if (!vertices || stride == 0 || count == 0) return DeviceResult::InvalidCall;
    // Drawing from the caller's memory unbinds the current stream, so a later DrawPrimitive fails
    // until a stream is set again. A call refused by the check above leaves the binding alone.
    stream_.reset();
    streamStride_ = 0;
    DrawSource source;
    source.vertices = static_cast<const uint8_t*>(vertices);
    // The caller's memory has no stated length, so the vertex count the primitives need is taken
    // as its limit.
    source.vertexLimit = count;
    source.stride = stride;
    return Draw(type, source, 0, count);
}

// The common end of the three public draws. The range [low, high) counts vertices from
// source.vertices with any base vertex already added, and it must not be empty or pass
// vertexLimit.
DeviceResult GlDevice::Draw(PrimitiveType type, const DrawSource& source, uint32_t low,
                            uint32_t high) {
    const uint8_t* base = source.vertices;
    const uint32_t stride = source.stride;
    VertexLayout layout;
    // A stride wider than the format is fine, as the extra bytes are skipped; a narrower one would
    // make neighbouring vertices overlap.
    if (!layout.Decode(state_.vertexFormat) || stride < layout.stride) {
        return DeviceResult::InvalidCall;
    }
    if (high > source.vertexLimit || low >= high) return DeviceResult::InvalidCall;
    if (Tracking()) {
        // holding_ is read before TrackDraw runs, so a change made to it there cannot alter what
        // happens to this draw. A held draw ends here with Ok and sends nothing to the GL itself.
        const bool held = holding_;
        TrackDraw(type, source, low, high);
        if (held) return DeviceResult::Ok;
    }

    const uint32_t vertexBlend = state_[RenderState::VertexBlend];
    // Pretransformed vertices win over any blend setting. Blending needs both weights in the
    // format and the render state turned on; with either missing the vertices take the plain path.
    VertexPath path = VertexPath::Transformed;
    if (layout.pretransformed) {
        path = VertexPath::Pretransformed;
    } else if (layout.weights > 0 && vertexBlend != static_cast<uint32_t>(VertexBlend::Disable)) {
        path = VertexPath::Blended;
    }
    const bool hasDiffuse = layout.diffuse >= 0;
    // The GL still holds state set for the path of an earlier draw, so a change of path marks what
    // depends on it as dirty even if the caller changed no state.
    if (path != appliedPath_) {
        // Transforms, viewport, lighting, fog and generated coordinates differ by path.
        dirty_ |= kDirtyTransforms | kDirtyViewport | kDirtyLighting | kDirtyFog;
        MarkStages(kStageCoords);
        appliedPath_ = path;
    }
    // Whether vertices carry a diffuse colour bears on the lighting setup, so that is redone when
    // colours appear or vanish between draws.
    if (hasDiffuse != appliedDiffuse_) {
        dirty_ |= kDirtyLighting;
        appliedDiffuse_ = hasDiffuse;
    }
    // Judged before the dirty state is applied, so a draw that is dropped costs no GL calls. The
    // dirty flags stay set and the next draw that goes through picks them up.
    const DrawBlend blend = BlendOf(layout, source, low, high, path);
    const bool writesDepth =
        state_[RenderState::ZEnable] && state_[RenderState::ZWriteEnable] && depthSurface_;
    // A draw that changes no colour and writes no depth changes nothing.
    if (blend == DrawBlend::Invisible && !writesDepth) return DeviceResult::Ok;
    if (dirty_) ApplyStates(layout, path);
    if (std::any_of(stageDirty_.begin(), stageDirty_.end(), [](uint8_t d) { return d != 0; })) {
        ApplyStages(path);
    }

    const uint8_t* normalSource = layout.normal >= 0 ? base + layout.normal : nullptr;
    GLsizei normalStride = static_cast<GLsizei>(stride);
    if (path == VertexPath::Pretransformed) {
        // Screen pixels to clip space: pixel centres sit on whole coordinates, half a pixel off
        // the GL's; rhw gives back w so that texturing stays perspective-correct.
        const SurfaceDesc d = renderTarget_->GetDesc();
        const float sx = 2.0f / static_cast<float>(d.width);
        const float sy = 2.0f / static_cast<float>(d.height);
        // Sized by high, not by high - low, so that vertex v keeps its own number in the array and
        // the indices work unchanged. Entries below low may hold old values, but the draw does not
        // reach them.
        positions_.resize(static_cast<size_t>(high) * 4);
        for (uint32_t v = low; v < high; ++v) {
            const uint8_t* p = base + static_cast<size_t>(v) * stride;
            const float rhw = ReadFloat(p + 12);
            // An rhw of 0 would divide by zero, so w falls back to 1. An rhw of 0.5 gives w 2.
            const float w = rhw != 0.0f ? 1.0f / rhw : 1.0f;
            float* out = &positions_[v * 4];
            // On a target 640 wide, x 319.5 becomes 320 * 2 / 640 - 1 = 0, the middle. Multiplying
            // by w cancels the GL's own division by w, so the position on screen stays put.
            out[0] = ((ReadFloat(p) + 0.5f) * sx - 1.0f) * w;
            out[1] = ((ReadFloat(p + 4) + 0.5f) * sy - 1.0f) * w;
            out[2] = ReadFloat(p + 8) * w;
            out[3] = w;
        }
        glVertexPointer(4, GL_FLOAT, 16, positions_.data());
    } else if (path == VertexPath::Blended) {
        // Vertex blending on the CPU: the matrices' weighted sum, then the view as usual.
        // Four matrices at most, whatever count the state holds: the weights beside the stored
        // ones and the implied last one fill an array of four.
        const uint32_t used = std::min({vertexBlend, layout.weights, 3u});
        // As in the branch above, the array runs up to high so that vertex numbers stay the same.
        positions_.resize(static_cast<size_t>(high) * 3);
        if (normalSource) normals_.resize(static_cast<size_t>(high) * 3);
        for (uint32_t v = low; v < high; ++v) {
            const uint8_t* p = base + static_cast<size_t>(v) * stride;
            const float x = ReadFloat(p), y = ReadFloat(p + 4), z = ReadFloat(p + 8);
            float weights[4] = {0, 0, 0, 0};
            float rest = 1.0f;
            // The weights lie right after the 12 bytes of position. The last matrix gets what is
            // left of 1: stored weights 0.5 and 0.25 leave 0.25 for matrix 2.
            for (uint32_t i = 0; i < used; ++i) {
                weights[i] = ReadFloat(p + 12 + 4 * i);
                rest -= weights[i];
            }
            weights[used] = rest;
            float px = 0, py = 0, pz = 0, nx = 0, ny = 0, nz = 0;
            float n[3] = {0, 0, 0};
            if (normalSource) {
                for (int k = 0; k < 3; ++k)
                    n[k] = ReadFloat(normalSource + v * stride + 4 * k);
            }
            // Runs to used inclusive, as there is one more matrix than there are stored weights.
            for (uint32_t i = 0; i <= used; ++i) {
                const Matrix& m = state_.Transform(WorldMatrix(i));
                const float w = weights[i];
                // The vertex is a row multiplied by the matrix, so row 3 holds the translation.
                // Normals are directions and leave that row out.
                px += w * (x * m(0, 0) + y * m(1, 0) + z * m(2, 0) + m(3, 0));
                py += w * (x * m(0, 1) + y * m(1, 1) + z * m(2, 1) + m(3, 1));
                pz += w * (x * m(0, 2) + y * m(1, 2) + z * m(2, 2) + m(3, 2));
                nx += w * (n[0] * m(0, 0) + n[1] * m(1, 0) + n[2] * m(2, 0));
                ny += w * (n[0] * m(0, 1) + n[1] * m(1, 1) + n[2] * m(2, 1));
                nz += w * (n[0] * m(0, 2) + n[1] * m(1, 2) + n[2] * m(2, 2));
            }
            float* out = &positions_[v * 3];
            out[0] = px;
            out[1] = py;
            out[2] = pz;
            if (normalSource) {
                normals_[v * 3] = nx;
                normals_[v * 3 + 1] = ny;
                normals_[v * 3 + 2] = nz;
            }
        }
        glVertexPointer(3, GL_FLOAT, 12, positions_.data());
        // The normals must follow the positions into blended space, so the pointer moves from the
        // caller's vertices to the tightly packed results.
        if (normalSource) {
            normalSource = reinterpret_cast<const uint8_t*>(normals_.data());
            normalStride = 12;
        }
    } else {
        // The GL applies the matrix multiplied last first, so a vertex goes through the world and
        // then the view.
        glMatrixMode(GL_MODELVIEW);
        glLoadMatrixf(state_.Transform(TransformType::View).Data());
        glMultMatrixf(state_.Transform(TransformType::World).Data());
        glVertexPointer(3, GL_FLOAT, static_cast<GLsizei>(stride), base);
    }
    glEnableClientState(GL_VERTEX_ARRAY);

    // Pretransformed vertices are not lit, so their normals are not sent.
    if (normalSource && path != VertexPath::Pretransformed) {
        glNormalPointer(GL_FLOAT, normalStride, normalSource);
        glEnableClientState(GL_NORMAL_ARRAY);
    } else {
        // With the array off, the GL uses its current normal for the whole draw. An earlier array
        // draw may have left that undefined, so it is set each time; the colours below are treated
        // alike.
        glDisableClientState(GL_NORMAL_ARRAY);
        glNormal3f(0, 0, 0);
    }
    if (layout.diffuse >= 0) {
        // The four bytes lie in memory as blue, green, red, alpha. FixedAlpha relies on the same
        // order when it reads byte 3.
        glColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                       base + layout.diffuse);
        glEnableClientState(GL_COLOR_ARRAY);
    } else {
        glDisableClientState(GL_COLOR_ARRAY);
        // Opaque white matches the alpha of 255 that FixedAlpha assumes for unlit vertices without
        // colours.
        glColor4f(1, 1, 1, 1);
    }
    if (layout.specular >= 0) {
        glSecondaryColorPointer(GL_BGRA, GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                                base + layout.specular);
        glEnableClientState(GL_SECONDARY_COLOR_ARRAY);
    } else {
        glDisableClientState(GL_SECONDARY_COLOR_ARRAY);
        glSecondaryColor3f(0, 0, 0);
    }
    for (uint32_t unit = 0; unit < textureUnits_; ++unit) {
        // The stage's value holds a set number and a mode. Two units may name the same set, so
        // units 0 and 1 can both read set 0.
        const uint32_t index = state_.Stage(unit, TextureStageState::TexCoordIndex);
        const uint32_t set = index & TexCoordGen::kIndexMask;
        const bool passThru = (index & TexCoordGen::kModeMask) == TexCoordGen::kPassThru ||
                              path == VertexPath::Pretransformed;
        glClientActiveTexture(GL_TEXTURE0 + unit);
        // The array is turned off for generated coordinates and for a set the vertices do not
        // have, which would otherwise read a stale pointer. Pretransformed vertices ignore the
        // generation mode.
        if (passThru && set < layout.texCoordSets) {
            glTexCoordPointer(2, GL_FLOAT, static_cast<GLsizei>(stride),
                              base + layout.texCoord[set]);
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        } else {
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        }
    }
    // Puts the client's active unit back to 0 after the loop has moved it.
    glClientActiveTexture(GL_TEXTURE0);

    // The rasteriser shades a fragment that blends for much longer than one that does not.
    if (blend == DrawBlend::Opaque) glDisable(GL_BLEND);
    // An invisible draw gets this far only because it writes depth: colour is masked off for this
    // one draw while the depth still lands.
    if (blend == DrawBlend::Invisible) glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    if (drawTracePath_) BeginDrawQueries();
    if (source.indices) {
        const GLenum indexType = source.indexSize == 4 ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT;
        // Low and high include the base vertex, but the GL wants the range of the raw indices, so
        // it is taken off again: 104 and 108 over base 100 give 4 and 7.
        const int64_t baseVertex = source.baseVertex;
        // The range read is known already: the GL need not scan the indices again.
        glDrawRangeElementsBaseVertex(Mode(type), static_cast<GLuint>(low - baseVertex),
                                      static_cast<GLuint>(high - 1 - baseVertex),
                                      static_cast<GLsizei>(source.indexCount), indexType,
                                      source.indices, static_cast<GLint>(baseVertex));
    } else {
        glDrawArrays(Mode(type), static_cast<GLint>(low), static_cast<GLsizei>(high - low));
    }
    if (drawTracePath_) EndDrawQueries(DescribeDraw(source, low, high));
    // Opaque is returned only while blending is enabled in the state, so turning it back on
    // restores what the state asks for.
    if (blend == DrawBlend::Opaque) glEnable(GL_BLEND);
    if (blend == DrawBlend::Invisible) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    CheckInDebug(source.indices ? "glDrawRangeElementsBaseVertex" : "glDrawArrays");
    // Held and dropped draws returned earlier, so this counts the ones sent to the GL.
    ++frame_.draws;
    MarkRenderTargetWritten();
    return DeviceResult::Ok;
}

// Looks for blends whose result is known beforehand. It handles source alpha over the destination
// and source alpha added to it, both without an alpha test; other settings are left as set.
GlDevice::DrawBlend GlDevice::BlendOf(const VertexLayout& layout, const DrawSource& source,
                                      uint32_t low, uint32_t high, VertexPath path) const {
    const DeviceState& s = state_;
    if (!s[RenderState::AlphaBlendEnable] || s[RenderState::AlphaTestEnable] ||
        s[RenderState::SrcBlend] != static_cast<uint32_t>(BlendFactor::SrcAlpha)) {
        return DrawBlend::AsSet;
    }
    const uint32_t dest = s[RenderState::DestBlend];
    const bool over = dest == static_cast<uint32_t>(BlendFactor::InvSrcAlpha);
    const bool add = dest == static_cast<uint32_t>(BlendFactor::One);
    if (!over && !add) return DrawBlend::AsSet;
    const int alpha = FixedAlpha(layout, source, low, high, path);
    // At alpha 1 the blend gives the source exactly; at 0 it gives the destination exactly.
    if (alpha == 255 && over) return DrawBlend::Opaque;
    if (alpha == 0) return DrawBlend::Invisible;
    return DrawBlend::AsSet;
}

// Gives the one alpha, 0 to 255, that all fragments of the draw share, or -1 when that cannot be
// told. It follows the primary colour's alpha through texture stage 0, and -1 is the cautious
// answer, since BlendOf then changes nothing.
int GlDevice::FixedAlpha(const VertexLayout& layout, const DrawSource& source, uint32_t low,
                         uint32_t high, VertexPath path) const {
    // Vertices are read only for small draws (the screen quads and panels this pays for).
    constexpr uint32_t kMostVertices = 64;
    const DeviceState& s = state_;
    const auto disabled = static_cast<uint32_t>(TextureOp::Disable);
    // A second active stage could change the alpha again, and only stage 0 is followed here.
    if (textureUnits_ > 1 && s.Stage(1, TextureStageState::ColorOp) != disabled) return -1;
    // The primary colour's alpha: the material's when lit, unless the vertices stand in for
    // it; white without vertex colours.
    const bool lit = path != VertexPath::Pretransformed && s[RenderState::Lighting];
    const bool vertexAlpha =
        layout.diffuse >= 0 && (!lit || (s[RenderState::ColorVertex] &&
                                         s[RenderState::DiffuseMaterialSource] ==
                                             static_cast<uint32_t>(MaterialSource::Color1)));
    int diffuse = 255;
    if (vertexAlpha) {
        if (high - low > kMostVertices) return -1;
        const uint8_t* first = source.vertices + static_cast<size_t>(low) * source.stride;
        diffuse = first[layout.diffuse + 3];
        for (uint32_t v = low + 1; v < high; ++v) {
            // One vertex that differs is enough to give up, because alpha would then vary across
            // the primitive.
            if (source.vertices[static_cast<size_t>(v) * source.stride + layout.diffuse + 3] !=
                diffuse) {
                return -1;
            }
        }
    } else if (lit) {
        const float a = s.material.diffuse.a;
        // Only the two ends matter to BlendOf, so 0.5 gives -1. Written as a negation, the test
        // also sends a NaN to -1.
        if (!(a <= 0.0f || a >= 1.0f)) return -1;
        diffuse = a <= 0.0f ? 0 : 255;
    }
    // With stage 0 off there is no texturing, and the primary alpha comes out unchanged.
    if (s.Stage(0, TextureStageState::ColorOp) == disabled) return diffuse;
    const auto value = [&](uint32_t arg) {
        int v = -1;
        switch (arg & TextureArg::kSourceMask) {
            case TextureArg::kCurrent:
            case TextureArg::kDiffuse:
            case TextureArg::kSpecular:  // sent as the diffuse colour
                v = diffuse;
                break;
            case TextureArg::kTexture:
                // A bound texture may hold any alpha, so its value is unknown.
                v = textures_[0] ? -1 : 255;  // no texture samples white
                break;
            case TextureArg::kTFactor:
                // The factor's top byte is its alpha: 0x40FFFFFF gives 64, or 191 with the
                // complement flag.
                v = static_cast<int>(s[RenderState::TextureFactor] >> 24);
                break;
            default:
                break;
        }
        // An unknown value must stay -1; taking its complement would give 256.
        return (v >= 0 && (arg & TextureArg::kComplement)) ? 255 - v : v;
    };
    const int arg1 = value(s.Stage(0, TextureStageState::AlphaArg1));
    const int arg2 = value(s.Stage(0, TextureStageState::AlphaArg2));
    switch (static_cast<TextureOp>(s.Stage(0, TextureStageState::AlphaOp))) {
        case TextureOp::Disable:
            return diffuse;
        case TextureOp::SelectArg1:
            return arg1;
        case TextureOp::SelectArg2:
            return arg2;
        case TextureOp::Modulate:
            // Zero wins even over an unknown argument, so a bound texture times a factor of alpha
            // 0 is still 0. Of the other products, only 255 by 255 is reported.
            if (arg1 == 0 || arg2 == 0) return 0;
            return arg1 == 255 && arg2 == 255 ? 255 : -1;
        default:
            return -1;
    }
}

}  // namespace bex
