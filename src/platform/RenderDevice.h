#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/RenderRecords.h"
#include "platform/RenderTypes.h"

namespace bex {

// Resources are shared: the device keeps what is bound to it alive, and a caller releases its
// reference by dropping its pointer.

class Surface {
public:
    virtual ~Surface() = default;
    virtual SurfaceDesc GetDesc() const = 0;
};

class BaseTexture {
public:
    virtual ~BaseTexture() = default;
    virtual ResourceType Type() const = 0;
    virtual uint32_t LevelCount() const = 0;
};

class Texture : public BaseTexture {
public:
    ResourceType Type() const override { return ResourceType::Texture; }
    virtual DeviceResult GetLevelDesc(uint32_t level, SurfaceDesc& out) const = 0;
    // The surface of one level; it keeps the texture alive.
    virtual std::shared_ptr<Surface> GetSurfaceLevel(uint32_t level) = 0;
    // Rows of pixels in the format's own byte layout, pitch bytes apart.
    virtual DeviceResult LockRect(uint32_t level, LockedRect& out, uint32_t lockFlags) = 0;
    virtual DeviceResult UnlockRect(uint32_t level) = 0;
};

class VolumeTexture : public BaseTexture {
public:
    ResourceType Type() const override { return ResourceType::VolumeTexture; }
    virtual uint32_t Width() const = 0;
    virtual uint32_t Height() const = 0;
    virtual uint32_t Depth() const = 0;
    virtual DeviceResult LockBox(uint32_t level, LockedBox& out, uint32_t lockFlags) = 0;
    virtual DeviceResult UnlockBox(uint32_t level) = 0;
};

class VertexBuffer {
public:
    virtual ~VertexBuffer() = default;
    virtual uint32_t Length() const = 0;
    virtual uint32_t Usage() const = 0;
    virtual uint32_t VertexFormat() const = 0;
    virtual Pool GetPool() const = 0;
    // size 0 locks from offset to the end. Offset and size outside the buffer are refused.
    virtual DeviceResult Lock(uint32_t offset, uint32_t size, void** data, uint32_t lockFlags) = 0;
    virtual DeviceResult Unlock() = 0;
};

class IndexBuffer {
public:
    virtual ~IndexBuffer() = default;
    virtual uint32_t Length() const = 0;
    virtual Format IndexFormat() const = 0;
    virtual Pool GetPool() const = 0;
    virtual DeviceResult Lock(uint32_t offset, uint32_t size, void** data, uint32_t lockFlags) = 0;
    virtual DeviceResult Unlock() = 0;
};

// A fixed-function 3D device: state, resources, draw calls, scenes and presentation.
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    virtual DeviceCapabilities GetCaps() const = 0;
    virtual DeviceResult TestCooperativeLevel() = 0;
    // Needs every default-pool resource released first.
    virtual DeviceResult Reset(const PresentParams& params) = 0;
    virtual std::shared_ptr<Surface> GetBackBuffer() = 0;

    virtual DeviceResult Clear(uint32_t rectCount, const Rect* rects, uint32_t clearFlags,
                               uint32_t argb, float z, uint32_t stencil) = 0;
    virtual DeviceResult BeginScene() = 0;
    virtual DeviceResult EndScene() = 0;
    virtual DeviceResult Present() = 0;
    // Returns once every command given so far has run (a frame's time includes its drawing).
    virtual DeviceResult Finish() = 0;

    virtual DeviceResult SetViewport(const Viewport& viewport) = 0;
    virtual Viewport GetViewport() const = 0;
    virtual DeviceResult SetTransform(TransformType type, const Matrix& matrix) = 0;
    virtual Matrix GetTransform(TransformType type) const = 0;
    virtual DeviceResult SetRenderState(RenderState state, uint32_t value) = 0;
    virtual uint32_t GetRenderState(RenderState state) const = 0;
    virtual DeviceResult SetTextureStageState(uint32_t stage, TextureStageState state,
                                              uint32_t value) = 0;
    virtual uint32_t GetTextureStageState(uint32_t stage, TextureStageState state) const = 0;
    virtual DeviceResult SetTexture(uint32_t stage, std::shared_ptr<BaseTexture> texture) = 0;
    virtual std::shared_ptr<BaseTexture> GetTexture(uint32_t stage) const = 0;

    virtual DeviceResult SetLight(uint32_t index, const Light& light) = 0;
    virtual DeviceResult GetLight(uint32_t index, Light& out) const = 0;
    virtual DeviceResult LightEnable(uint32_t index, bool enable) = 0;
    virtual bool GetLightEnable(uint32_t index) const = 0;
    virtual DeviceResult SetMaterial(const Material& material) = 0;
    virtual Material GetMaterial() const = 0;

    virtual DeviceResult CreateTexture(uint32_t width, uint32_t height, uint32_t levels,
                                       uint32_t usage, Format format, Pool pool,
                                       std::shared_ptr<Texture>& out) = 0;
    virtual DeviceResult CreateVolumeTexture(uint32_t width, uint32_t height, uint32_t depth,
                                             uint32_t levels, Format format, Pool pool,
                                             std::shared_ptr<VolumeTexture>& out) = 0;
    virtual DeviceResult CreateDepthStencilSurface(uint32_t width, uint32_t height, Format format,
                                                   std::shared_ptr<Surface>& out) = 0;
    virtual DeviceResult CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf,
                                            Pool pool, std::shared_ptr<VertexBuffer>& out) = 0;
    virtual DeviceResult CreateIndexBuffer(uint32_t length, uint32_t usage, Format format,
                                           Pool pool, std::shared_ptr<IndexBuffer>& out) = 0;

    // A null colour surface keeps the current one; the depth surface may be null.
    virtual DeviceResult SetRenderTarget(std::shared_ptr<Surface> colour,
                                         std::shared_ptr<Surface> depth) = 0;
    virtual std::shared_ptr<Surface> GetRenderTarget() const = 0;
    virtual std::shared_ptr<Surface> GetDepthStencilSurface() const = 0;
    // Copies rectangles between surfaces of one format without scaling; no rectangles copies
    // the whole source to the destination's origin.
    virtual DeviceResult CopyRects(Surface& source, const Rect* sourceRects, uint32_t count,
                                   Surface& destination, const Point* destPoints) = 0;
    // The pixels of a colour surface as 0xAARRGGBB, top row first.
    virtual DeviceResult ReadSurface(Surface& surface, std::vector<uint32_t>& argb) = 0;

    virtual DeviceResult SetStreamSource(uint32_t stream, std::shared_ptr<VertexBuffer> buffer,
                                         uint32_t stride) = 0;
    virtual DeviceResult SetIndices(std::shared_ptr<IndexBuffer> buffer,
                                    uint32_t baseVertexIndex) = 0;
    // The format of the vertices the next draws read.
    virtual DeviceResult SetVertexFormat(uint32_t fvf) = 0;
    virtual uint32_t GetVertexFormat() const = 0;

    virtual DeviceResult DrawPrimitive(PrimitiveType type, uint32_t startVertex,
                                       uint32_t primitiveCount) = 0;
    virtual DeviceResult DrawIndexedPrimitive(PrimitiveType type, uint32_t minIndex,
                                              uint32_t vertexCount, uint32_t startIndex,
                                              uint32_t primitiveCount) = 0;
    virtual DeviceResult DrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount,
                                         const void* vertices, uint32_t stride) = 0;

    // A note in the device's command stream for debugging tools (the debug font names its text).
    virtual void DebugMarker(std::string_view text) = 0;
    // Leaves out the frame given since the last present, where the device still holds it: the
    // window keeps the picture before. False when the frame was drawn (it is then presented);
    // a device that draws as calls come never leaves one out.
    virtual bool DropFrame() { return false; }
};

// The graphics system of the machine: adapters, their modes and device types, and devices.
class GraphicsSystem {
public:
    virtual ~GraphicsSystem() = default;

    virtual bool Open() = 0;
    virtual void Close() = 0;

    virtual uint32_t AdapterCount() = 0;
    virtual std::string AdapterDescription(uint32_t adapter) = 0;
    virtual DeviceResult GetAdapterDisplayMode(uint32_t adapter, DisplayMode& out) = 0;
    virtual uint32_t AdapterModeCount(uint32_t adapter) = 0;
    virtual DeviceResult EnumAdapterModes(uint32_t adapter, uint32_t index, DisplayMode& out) = 0;
    virtual DeviceResult GetDeviceCaps(uint32_t adapter, DeviceType type,
                                       DeviceCapabilities& out) = 0;
    // Whether the type can show back buffers of this format on a display of that format.
    virtual DeviceResult CheckDeviceType(uint32_t adapter, DeviceType type, Format displayFormat,
                                         Format backBufferFormat, bool windowed) = 0;
    virtual DeviceResult CheckDeviceFormat(uint32_t adapter, DeviceType type, Format adapterFormat,
                                           uint32_t usage, ResourceType resource,
                                           Format format) = 0;
    virtual DeviceResult CheckDepthStencilMatch(uint32_t adapter, DeviceType type,
                                                Format adapterFormat, Format renderTargetFormat,
                                                Format depthFormat) = 0;
    // A device for the application window.
    virtual DeviceResult CreateDevice(uint32_t adapter, DeviceType type, uint32_t behaviourFlags,
                                      const PresentParams& params,
                                      std::unique_ptr<RenderDevice>& out) = 0;
};

}  // namespace bex
