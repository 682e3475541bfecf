#pragma once
#include <memory>
#include <vector>

#include "platform/RenderDevice.h"
#include "platform/real/GlHeaders.h"

namespace bex {

// How a format's bytes reach the GL; every colour texture is RGBA8 on the GL side.
struct GlPixelFormat {
    GLenum format = 0;
    GLenum type = 0;
    bool opaque = false;  // the format has no alpha: sampling reads alpha 1
};
bool GlFormatOf(Format format, GlPixelFormat& out);
// Pixels read back from the GL land in memory rows end to end, whatever pixel-pack state an
// earlier call left: the reads write into the device's own buffers, sized for exactly that.
void GlPackRowsTightly();

class GlTexture;

// A number no other texture content had: a texture takes a new one whenever its pixels may have
// changed, so equal numbers mean equal pixels.
uint64_t NewContentVersion();
// Runs before pixels are sent to a texture: a device holding a frame's calls that use the texture
// sends them first, since they were given before the new pixels. heldFrame is the texture's.
void GlBeforeUpload(uint64_t heldFrame);
// The held frame a texture was last bound in (see GlDevice).
class GlHeldMark {
public:
    uint64_t HeldFrame() const { return heldFrame_; }
    void MarkHeld(uint64_t frame) { heldFrame_ = frame; }

protected:
    uint64_t heldFrame_ = 0;
};

// A colour or depth surface: the back buffer, a depth surface, or one level of a texture.
class GlSurface : public Surface {
public:
    enum class Kind { BackBuffer, Depth, TextureLevel };
    GlSurface(Kind kind, SurfaceDesc desc, GLuint renderbuffer)
        : kind_(kind), desc_(desc), renderbuffer_(renderbuffer) {}
    GlSurface(std::shared_ptr<GlTexture> texture, uint32_t level, SurfaceDesc desc);
    ~GlSurface() override;
    SurfaceDesc GetDesc() const override { return desc_; }
    Kind GetKind() const { return kind_; }
    GLuint Renderbuffer() const { return renderbuffer_; }
    // A back buffer held by the window (renderbuffer 0) is given a renderbuffer of its own.
    void TakeRenderbuffer(GLuint renderbuffer) { renderbuffer_ = renderbuffer; }
    GlTexture* ParentTexture() const { return texture_.get(); }
    uint32_t Level() const { return level_; }
    // Attaches this surface to the bound draw or read framebuffer.
    void Attach(GLenum framebufferTarget) const;

private:
    Kind kind_;
    SurfaceDesc desc_;
    GLuint renderbuffer_ = 0;
    std::shared_ptr<GlTexture> texture_;
    uint32_t level_ = 0;
};

class GlTexture : public Texture,
                  public GlHeldMark,
                  public std::enable_shared_from_this<GlTexture> {
public:
    GlTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage, Format format,
              Pool pool);
    ~GlTexture() override;
    uint32_t LevelCount() const override { return static_cast<uint32_t>(levels_.size()); }
    DeviceResult GetLevelDesc(uint32_t level, SurfaceDesc& out) const override;
    std::shared_ptr<Surface> GetSurfaceLevel(uint32_t level) override;
    DeviceResult LockRect(uint32_t level, LockedRect& out, uint32_t lockFlags) override;
    DeviceResult UnlockRect(uint32_t level) override;

    GLuint Name() const { return name_; }
    bool Opaque() const { return pixel_.opaque; }
    // The first GL error of the creation, or GL_NO_ERROR.
    GLenum Error() const { return error_; }
    // The GL side changed (render or copy): the next lock reads it back.
    void MarkGpuWritten(uint32_t level);
    uint64_t ContentVersion() const { return version_; }

private:
    struct Level {
        uint32_t width, height, pitch;
        std::vector<uint8_t> bytes;  // the CPU copy, held while locked or written repeatedly
        uint32_t writes = 0;         // unlocks that sent the copy to the GL
        bool locked = false;
        bool readOnly = false;  // the current lock's
        bool stale = false;     // the GL side differs from the copy, or the copy was freed
    };
    GLuint name_ = 0;
    GLenum error_ = GL_NO_ERROR;
    uint64_t version_ = NewContentVersion();
    std::vector<Level> levels_;
    uint32_t usage_;
    Format format_;
    Pool pool_;
    GlPixelFormat pixel_;
};

class GlVolumeTexture : public VolumeTexture, public GlHeldMark {
public:
    GlVolumeTexture(uint32_t width, uint32_t height, uint32_t depth, uint32_t levels, Format format,
                    Pool pool);
    ~GlVolumeTexture() override;
    uint32_t LevelCount() const override { return static_cast<uint32_t>(levels_.size()); }
    uint32_t Width() const override { return levels_[0].width; }
    uint32_t Height() const override { return levels_[0].height; }
    uint32_t Depth() const override { return levels_[0].depth; }
    DeviceResult LockBox(uint32_t level, LockedBox& out, uint32_t lockFlags) override;
    DeviceResult UnlockBox(uint32_t level) override;
    GLuint Name() const { return name_; }
    bool Opaque() const { return pixel_.opaque; }
    GLenum Error() const { return error_; }
    uint64_t ContentVersion() const { return version_; }

private:
    struct Level {
        uint32_t width, height, depth, pitch;
        std::vector<uint8_t> bytes;
        bool locked = false;
    };
    GLuint name_ = 0;
    GLenum error_ = GL_NO_ERROR;
    uint64_t version_ = NewContentVersion();
    std::vector<Level> levels_;
    GlPixelFormat pixel_;
};

}  // namespace bex
