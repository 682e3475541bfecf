/*
 * Gives 2D textures, volume textures and surfaces their storage in the GL and moves pixels between
 * that storage and CPU memory. Callers write through a lock and unlock pair: the lock hands out a
 * CPU copy of one level, and the unlock uploads the whole level. Before an upload, held frame
 * calls that use the texture are sent, and the texture then takes a new content version, so frames
 * are compared against the right pixels. A 2D texture can drop its CPU copy and read it back
 * later, while a volume texture keeps its copies for life.
 */
#include <algorithm>
#include <cstring>

#include "platform/real/GlResources.h"

#include "platform/real/GlErrors.h"

namespace bex {

// The packed _REV types read each pixel as one little word with the first component in the lowest
// bits, so GL_BGRA puts blue lowest and alpha highest, as in A8R8G8B8. The X formats share the
// layout of their A twins and differ only in the opaque flag. For a format not listed, the result
// is false and out stays as it was.
bool GlFormatOf(Format format, GlPixelFormat& out) {
    switch (format) {
        case Format::A8R8G8B8:
            out = {GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, false};
            return true;
        case Format::X8R8G8B8:
            out = {GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, true};
            return true;
        case Format::R8G8B8:
            out = {GL_BGR, GL_UNSIGNED_BYTE, true};
            return true;
        case Format::R5G6B5:
            out = {GL_RGB, GL_UNSIGNED_SHORT_5_6_5, true};
            return true;
        case Format::X1R5G5B5:
            out = {GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, true};
            return true;
        case Format::A1R5G5B5:
            out = {GL_BGRA, GL_UNSIGNED_SHORT_1_5_5_5_REV, false};
            return true;
        case Format::A4R4G4B4:
            out = {GL_BGRA, GL_UNSIGNED_SHORT_4_4_4_4_REV, false};
            return true;
        default:
            return false;
    }
}

// A bound pack buffer would turn the destination pointer into an offset inside that buffer, so it
// is unbound first. Alignment matters for narrow rows: three 16-bit pixels take 6 bytes, but an
// alignment of 4 would space the rows 8 bytes apart and run past the end of the destination.
void GlPackRowsTightly() {
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glPixelStorei(GL_PACK_SKIP_ROWS, 0);
    glPixelStorei(GL_PACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_PACK_SWAP_BYTES, GL_FALSE);
}

namespace {
// Zero asks for the full chain down to a single texel, counted from the largest dimension. For 256
// x 64 the size halves eight times from 256 to 1, which gives 9 levels.
uint32_t LevelsFor(uint32_t levels, uint32_t w, uint32_t h, uint32_t d) {
    if (levels != 0) return levels;
    uint32_t n = 1, size = std::max({w, h, d});
    while (size > 1) {
        size >>= 1;
        ++n;
    }
    return n;
}
}  // namespace

// The shared pointer keeps the texture alive as long as the surface exists. renderbuffer_ stays 0
// here, so the destructor has nothing to delete for a texture level.
GlSurface::GlSurface(std::shared_ptr<GlTexture> texture, uint32_t level, SurfaceDesc desc)
    : kind_(Kind::TextureLevel), desc_(desc), texture_(std::move(texture)), level_(level) {}

GlSurface::~GlSurface() {
    if (renderbuffer_) glDeleteRenderbuffers(1, &renderbuffer_);
}

// Acts on whichever framebuffer is bound to target, so the caller binds it first. A depth surface
// fills the depth and stencil attachments together, while the other two kinds take colour
// attachment 0.
void GlSurface::Attach(GLenum target) const {
    switch (kind_) {
        case Kind::BackBuffer:
            glFramebufferRenderbuffer(target, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffer_);
            break;
        case Kind::Depth:
            glFramebufferRenderbuffer(target, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                      renderbuffer_);
            break;
        case Kind::TextureLevel:
            glFramebufferTexture2D(target, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->Name(),
                                   static_cast<GLint>(level_));
            break;
    }
}

// A constructor returns no result, so GL failures are gathered in error_ for the creator to read
// through Error(). The levels get their sizes here but no CPU memory, which comes with the first
// lock.
GlTexture::GlTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                     Format format, Pool pool)
    : usage_(usage), format_(format), pool_(pool) {
    GlFormatOf(format, pixel_);
    levels = LevelsFor(levels, width, height, 1);
    // Direct state access throughout: no texture binding of the device changes under it.
    glCreateTextures(GL_TEXTURE_2D, 1, &name_);
    GlCheck("glCreateTextures", error_);
    glTextureParameteri(name_, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels - 1));
    // The storage is RGBA8 even for formats without alpha, so the swizzle makes sampling return 1
    // whatever the unused bits of the source held.
    if (pixel_.opaque) glTextureParameteri(name_, GL_TEXTURE_SWIZZLE_A, GL_ONE);
    GlCheck("glTextureParameteri", error_);
    glTextureStorage2D(name_, static_cast<GLsizei>(levels), GL_RGBA8, static_cast<GLsizei>(width),
                       static_cast<GLsizei>(height));
    GlCheck("glTextureStorage2D", error_);
    const uint32_t bpp = BytesPerPixel(format);
    for (uint32_t i = 0; i < levels; ++i) {
        Level l;
        // Each side halves on its own and stops at 1: level 7 of a 256 x 64 texture is 2 x 1,
        // since 64 >> 7 is 0.
        l.width = std::max(1u, width >> i);
        l.height = std::max(1u, height >> i);
        l.pitch = l.width * bpp;
        levels_.push_back(std::move(l));
    }
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &name_);
}

DeviceResult GlTexture::GetLevelDesc(uint32_t level, SurfaceDesc& out) const {
    if (level >= levels_.size()) return DeviceResult::InvalidCall;
    out = SurfaceDesc{format_, ResourceType::Surface, usage_,
                      pool_,   levels_[level].width,  levels_[level].height};
    return DeviceResult::Ok;
}

// Needs the texture to be owned by a shared_ptr, because shared_from_this relies on it. Each call
// builds a new surface object, so two surfaces of the same level are not equal as pointers.
std::shared_ptr<Surface> GlTexture::GetSurfaceLevel(uint32_t level) {
    SurfaceDesc desc;
    if (!Succeeded(GetLevelDesc(level, desc))) return nullptr;
    return std::make_shared<GlSurface>(shared_from_this(), level, desc);
}

// The new version is taken even when the level is out of range; only the stale mark needs an
// existing level.
void GlTexture::MarkGpuWritten(uint32_t level) {
    if (level < levels_.size()) levels_[level].stale = true;
    version_ = NewContentVersion();
}

// A level can be locked once at a time, and render targets cannot be locked at all. The returned
// pointer refers to the level's own vector and may dangle after UnlockRect, which can free it.
DeviceResult GlTexture::LockRect(uint32_t level, LockedRect& out, uint32_t lockFlags) {
    if (level >= levels_.size() || levels_[level].locked) return DeviceResult::InvalidCall;
    if (usage_ & Usage::kRenderTarget) return DeviceResult::InvalidCall;
    Level& l = levels_[level];
    // The CPU copy is made on the first lock; it is read back after the GPU wrote, or after
    // the copy was freed.
    if (l.bytes.empty()) l.bytes.assign(static_cast<size_t>(l.pitch) * l.height, 0);
    // With the discard flag the caller promises to overwrite the level, so the costly read back
    // from the GL is skipped.
    if (l.stale && !(lockFlags & LockFlag::kDiscard)) {
        GlPackRowsTightly();
        glGetTextureImage(name_, static_cast<GLint>(level), pixel_.format, pixel_.type,
                          static_cast<GLsizei>(l.bytes.size()), l.bytes.data());
    }
    l.stale = false;
    l.locked = true;
    l.readOnly = (lockFlags & LockFlag::kReadOnly) != 0;
    out.pitch = static_cast<int32_t>(l.pitch);
    out.bits = l.bytes.data();
    return DeviceResult::Ok;
}

DeviceResult GlTexture::UnlockRect(uint32_t level) {
    if (level >= levels_.size() || !levels_[level].locked) return DeviceResult::InvalidCall;
    Level& l = levels_[level];
    l.locked = false;
    // A read leaves the GL side as it was.
    if (l.readOnly) return DeviceResult::Ok;
    // This has to come before the upload: held draws were given while the old pixels were in place
    // and would otherwise sample the new ones.
    GlBeforeUpload(heldFrame_);
    version_ = NewContentVersion();
    glTextureSubImage2D(name_, static_cast<GLint>(level), 0, 0, static_cast<GLsizei>(l.width),
                        static_cast<GLsizei>(l.height), pixel_.format, pixel_.type, l.bytes.data());
    // A level written once (a loaded picture) is held by the GL alone; one written again and
    // again (a movie frame) keeps its copy for the next write.
    if (++l.writes == 1) {
        // Swapping with an empty vector releases the memory, which clear() would not do. The stale
        // mark makes the next lock without discard fetch the pixels from the GL.
        std::vector<uint8_t>().swap(l.bytes);
        l.stale = true;
    }
    return DeviceResult::Ok;
}

GlVolumeTexture::GlVolumeTexture(uint32_t width, uint32_t height, uint32_t depth, uint32_t levels,
                                 Format format, Pool) {
    GlFormatOf(format, pixel_);
    levels = LevelsFor(levels, width, height, depth);
    glCreateTextures(GL_TEXTURE_3D, 1, &name_);
    GlCheck("glCreateTextures", error_);
    glTextureParameteri(name_, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels - 1));
    if (pixel_.opaque) glTextureParameteri(name_, GL_TEXTURE_SWIZZLE_A, GL_ONE);
    GlCheck("glTextureParameteri", error_);
    glTextureStorage3D(name_, static_cast<GLsizei>(levels), GL_RGBA8, static_cast<GLsizei>(width),
                       static_cast<GLsizei>(height), static_cast<GLsizei>(depth));
    GlCheck("glTextureStorage3D", error_);
    for (uint32_t i = 0; i < levels; ++i) {
        Level l;
        l.width = std::max(1u, width >> i);
        l.height = std::max(1u, height >> i);
        l.depth = std::max(1u, depth >> i);
        l.pitch = l.width * BytesPerPixel(format);
        // Zeroed copies of all levels are made up front and stay allocated, so LockBox never reads
        // from the GL.
        l.bytes.assign(static_cast<size_t>(l.pitch) * l.height * l.depth, 0);
        levels_.push_back(std::move(l));
    }
}

GlVolumeTexture::~GlVolumeTexture() {
    glDeleteTextures(1, &name_);
}

// The lock flags are ignored, so a read-only lock is still followed by an upload. For a 16 x 16 x
// 16 level with 4 bytes per pixel, the row pitch is 64 and the slice pitch 1024.
DeviceResult GlVolumeTexture::LockBox(uint32_t level, LockedBox& out, uint32_t) {
    if (level >= levels_.size() || levels_[level].locked) return DeviceResult::InvalidCall;
    Level& l = levels_[level];
    l.locked = true;
    out.rowPitch = static_cast<int32_t>(l.pitch);
    out.slicePitch = static_cast<int32_t>(l.pitch * l.height);
    out.bits = l.bytes.data();
    return DeviceResult::Ok;
}

DeviceResult GlVolumeTexture::UnlockBox(uint32_t level) {
    if (level >= levels_.size() || !levels_[level].locked) return DeviceResult::InvalidCall;
    Level& l = levels_[level];
    l.locked = false;
    // As for 2D textures, held calls go out before the pixels change, and the new version marks
    // the change.
    GlBeforeUpload(heldFrame_);
    version_ = NewContentVersion();
    glTextureSubImage3D(name_, static_cast<GLint>(level), 0, 0, 0, static_cast<GLsizei>(l.width),
                        static_cast<GLsizei>(l.height), static_cast<GLsizei>(l.depth),
                        pixel_.format, pixel_.type, l.bytes.data());
    return DeviceResult::Ok;
}

}  // namespace bex
