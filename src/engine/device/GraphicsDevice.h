#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "common/Matrix.h"
#include "common/Vector.h"
#include "platform/RenderDevice.h"

namespace bex {

class HandleTable;

// Linear fog: an opaque colour from three bytes, the range and the density.
struct FogRecord {
    uint8_t r = 79, g = 79, b = 95;
    float start = 10.0f;
    float end = 800.0f;
    float density = 0.0f;

    uint32_t Colour() const { return 0xFF000000u | uint32_t{r} << 16 | uint32_t{g} << 8 | b; }
};

// Set by callers before CreateVertexBufferWithData; only the vertex format is used.
struct BufferDefaults {
    uint32_t usage = 0;
    uint32_t vertexFormat = 0;
    uint32_t pool = 0;
};

// The caller fields of a buffer node in the vertex-buffer and index-buffer tables.
namespace BufferField {
constexpr int kLength = 0;
constexpr int kUsage = 1;
constexpr int kFormat = 2;  // vertex format, or the index format's value
constexpr int kPool = 3;
}  // namespace BufferField

// The layer the game draws through: camera vectors and matrices, fog and feature switches,
// buffers known by handle with system-memory shadow copies, draws, scenes, clear and present.
class GraphicsDevice {
public:
    GraphicsDevice();

    // Set-up and matrices.
    bool Init();
    void SetView();
    void SetProjection();
    void UpdateViewProjection();
    void SaveViewProjection();
    void RestoreViewProjection();
    void SetFacing0();
    void SetFacing90();
    void SetFacing180();
    void SetFacing270();
    void ApplyFacing();
    void ApplyWorldMatrix();
    void ResetWorld();
    void SetLight(uint32_t index, const Light& light);
    void SetMaterial(const Material& material);

    // Fog and features.
    void SetFog();
    void SetFogState(RenderState state, uint32_t value);
    // false: every switch on, returns true; true: the switches FeatureOffOptions names go off,
    // returns false.
    bool SetFeatureFlags(bool restricted);

    // Buffers. Handles are node ids of the application's buffer tables; 0 is no buffer.
    DeviceResult CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t vertexFormat,
                                    uint32_t pool, uint32_t& handle);
    bool CreateVertexBufferWithData(uint32_t& handle, const void* data, uint32_t length);
    DeviceResult CreateIndexBuffer(uint32_t length, uint32_t usage, Format indexFormat,
                                   uint32_t pool, uint32_t& handle);
    bool CreateIndexBufferWithData(uint32_t& handle, const void* data, uint32_t length);
    // A pointer into the shadow copy. Size 0 means to the end; a range past the end is refused.
    DeviceResult LockVertexBuffer(uint32_t handle, uint32_t offset, uint32_t size, void** data,
                                  uint32_t flags);
    DeviceResult LockIndexBuffer(uint32_t handle, uint32_t offset, uint32_t size, void** data,
                                 uint32_t flags);
    // With commit the whole shadow copy goes to the device buffer.
    DeviceResult UnlockVertexBuffer(uint32_t handle, bool commit);
    DeviceResult UnlockIndexBuffer(uint32_t handle, bool commit);
    void ReleaseVertexBuffer(uint32_t& handle);
    void ReleaseIndexBuffer(uint32_t& handle);
    DeviceResult SetStreamSource(uint32_t stream, uint32_t handle, uint32_t stride);
    DeviceResult SetIndices(uint32_t handle, uint32_t baseVertex);

    // Device loss: the device buffers go, nodes and shadow copies stay; after the reset each
    // buffer is made again from its node and filled from its shadow copy.
    void ReleaseDeviceBuffers();
    bool RestoreDeviceBuffers();
    // Shut-down: both buffer tables emptied.
    void ClearBufferTables();

    // Drawing and frames.
    DeviceResult DrawPrimitive(PrimitiveType type, uint32_t startVertex, uint32_t count);
    DeviceResult DrawPrimitiveUP(PrimitiveType type, uint32_t count, const void* vertices,
                                 uint32_t stride);
    DeviceResult DrawIndexedPrimitive(PrimitiveType type, uint32_t minIndex, uint32_t vertexCount,
                                      uint32_t startIndex, uint32_t primitiveCount);
    void BeginScene();
    void EndScene();
    DeviceResult SetRenderTarget(std::shared_ptr<Surface> colour, std::shared_ptr<Surface> depth);
    DeviceResult Clear(uint32_t rectCount, const Rect* rects, uint32_t flags, uint32_t colour,
                       float depth, uint32_t stencil);
    // The whole target, depth and stencil included where they can be cleared.
    DeviceResult Clear(uint32_t colour, float depth, uint32_t stencil);
    // Only a frame that something cleared is presented.
    DeviceResult Present();

    // Blend and filter presets.
    void SetOpaqueBlend();
    void SetAlphaBlend();
    void SetAdditiveBlend();
    void SetLinearFilter();

    int SceneDepth() const { return sceneDepth_; }
    uint32_t LockCount() const { return lockCount_; }
    bool DepthSurfaceBound() const { return depthBound_; }
    bool FrameDrawn() const { return frameDrawn_; }
    uint32_t StreamHandle() const { return streamHandle_; }
    uint32_t StreamNumber() const { return streamNumber_; }
    uint32_t StreamStride() const { return streamStride_; }

    // Feature switches.
    bool lighting = true;
    bool specular = true;
    bool fog = true;

    BufferDefaults bufferDefaults;

    Vec3 eye{1.0f, 100.0f, -100.0f};
    Vec3 target{0.0f, 0.0f, 0.0f};
    Vec3 up{0.0f, 1.0f, 0.0f};
    Matrix view;
    float fieldOfView = 32.0f;  // degrees
    Matrix projection;
    Matrix viewProjection;
    Matrix facing;
    Matrix world;
    Matrix savedView;
    Matrix savedProjection;
    FogRecord fogRecord;

    // Calls of Present, drawn or not (the frame tests count them).
    int presentCount = 0;
    // The next Present may leave its frame out where the device can (RenderDevice::DropFrame).
    bool mayDropFrame = false;

private:
    template <class Buffer>
    struct BufferKind {
        HandleTable& table;
        std::unordered_map<uint32_t, std::shared_ptr<Buffer>>& buffers;
    };
    BufferKind<VertexBuffer> Vertices();
    BufferKind<IndexBuffer> Indices();
    template <class Buffer>
    DeviceResult Lock(BufferKind<Buffer> kind, uint32_t handle, uint32_t offset, uint32_t size,
                      void** data);
    template <class Buffer>
    DeviceResult Unlock(BufferKind<Buffer> kind, uint32_t handle, bool commit);
    template <class Buffer>
    void Release(BufferKind<Buffer> kind, uint32_t& handle);

    bool depthBound_ = false;
    bool frameDrawn_ = false;
    uint32_t lockCount_ = 0;
    int sceneDepth_ = 0;
    uint32_t streamHandle_ = 0;
    uint32_t streamNumber_ = 0;
    uint32_t streamStride_ = 0;
    // The device buffers behind the nodes, by node id; a node's value mirrors the pointer.
    std::unordered_map<uint32_t, std::shared_ptr<VertexBuffer>> vertexBuffers_;
    std::unordered_map<uint32_t, std::shared_ptr<IndexBuffer>> indexBuffers_;
};

// The cross product a x b.
Vec3& Vec3Cross(Vec3& out, const Vec3& a, const Vec3& b);

// 24-byte vertices (position, diffuse, u, v) to 28-byte ones with a zero specular colour
// between the diffuse colour and the texture coordinates.
void ExpandVertices(const void* source, void* destination, uint32_t count);

}  // namespace bex
