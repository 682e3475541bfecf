#pragma once
#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/DeviceState.h"
#include "platform/MemoryBuffers.h"
#include "platform/RenderDevice.h"
#include "platform/null/RecordingResources.h"

namespace bex {

// The vertex bytes a draw read, shared between the draws of a buffer that did not change between
// them, and read like a constant vector.
class RecordedBytes {
public:
    RecordedBytes() = default;
    explicit RecordedBytes(std::shared_ptr<const std::vector<uint8_t>> bytes)
        : bytes_(std::move(bytes)) {}
    explicit RecordedBytes(std::vector<uint8_t> bytes)
        : bytes_(std::make_shared<const std::vector<uint8_t>>(std::move(bytes))) {}

    const std::vector<uint8_t>& Get() const;
    operator const std::vector<uint8_t>&() const { return Get(); }
    size_t size() const { return Get().size(); }
    bool empty() const { return Get().empty(); }
    const uint8_t* data() const { return Get().data(); }
    const uint8_t& operator[](size_t i) const { return Get()[i]; }
    std::vector<uint8_t>::const_iterator begin() const { return Get().begin(); }
    std::vector<uint8_t>::const_iterator end() const { return Get().end(); }
    friend bool operator==(const RecordedBytes& a, const RecordedBytes& b) {
        return a.Get() == b.Get();
    }
    friend bool operator==(const RecordedBytes& a, const std::vector<uint8_t>& b) {
        return a.Get() == b;
    }

private:
    std::shared_ptr<const std::vector<uint8_t>> bytes_;
};

// One draw call as the device saw it, with a copy of the vertices (and indices) it read.
struct RecordedDraw {
    std::string call;
    PrimitiveType type = PrimitiveType::TriangleList;
    uint32_t primitiveCount = 0;
    uint32_t fvf = 0;
    uint32_t stride = 0;
    RecordedBytes vertices;
    std::vector<uint32_t> indices;
    // The world transform in force for the draw.
    Matrix world = Matrix::Identity();
    // Stage 0's texture transform in force for the draw.
    Matrix texture0 = Matrix::Identity();
    // The texture bound to stage 0, for telling draws apart; never dereferenced (it may be
    // gone by the time the draw is read).
    const BaseTexture* texture = nullptr;
    // The material in force for the draw.
    Material material{};
    // The render states in force for the draw.
    std::array<uint32_t, static_cast<size_t>(RenderState::Count)> renderStates{};
    uint32_t State(RenderState state) const { return renderStates[static_cast<size_t>(state)]; }
};

// One clear as the device saw it, with the rectangles it was given.
struct RecordedClear {
    uint32_t flags = 0;
    float z = 0.0f;
    std::vector<Rect> rects;
};

// A device that keeps every state and logs every call, and draws nothing. Cooperative-level
// answers and failures can be scripted.
class RecordingDevice : public RenderDevice {
public:
    RecordingDevice(const DeviceCapabilities& caps, const PresentParams& params);
    ~RecordingDevice() override;
    RecordingDevice(const RecordingDevice&) = delete;
    RecordingDevice& operator=(const RecordingDevice&) = delete;

    DeviceCapabilities GetCaps() const override { return caps_; }
    DeviceResult TestCooperativeLevel() override;
    DeviceResult Reset(const PresentParams& params) override;
    std::shared_ptr<Surface> GetBackBuffer() override { return backBuffer_; }

    DeviceResult Clear(uint32_t rectCount, const Rect* rects, uint32_t clearFlags, uint32_t argb,
                       float z, uint32_t stencil) override;
    DeviceResult BeginScene() override;
    DeviceResult EndScene() override;
    DeviceResult Present() override;
    DeviceResult Finish() override;

    DeviceResult SetViewport(const Viewport& viewport) override;
    Viewport GetViewport() const override { return state_.viewport; }
    DeviceResult SetTransform(TransformType type, const Matrix& matrix) override;
    Matrix GetTransform(TransformType type) const override;
    DeviceResult SetRenderState(RenderState state, uint32_t value) override;
    uint32_t GetRenderState(RenderState state) const override;
    DeviceResult SetTextureStageState(uint32_t stage, TextureStageState state,
                                      uint32_t value) override;
    uint32_t GetTextureStageState(uint32_t stage, TextureStageState state) const override;
    DeviceResult SetTexture(uint32_t stage, std::shared_ptr<BaseTexture> texture) override;
    std::shared_ptr<BaseTexture> GetTexture(uint32_t stage) const override;

    DeviceResult SetLight(uint32_t index, const Light& light) override;
    DeviceResult GetLight(uint32_t index, Light& out) const override;
    DeviceResult LightEnable(uint32_t index, bool enable) override;
    bool GetLightEnable(uint32_t index) const override;
    DeviceResult SetMaterial(const Material& material) override;
    Material GetMaterial() const override { return state_.material; }

    DeviceResult CreateTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                               Format format, Pool pool, std::shared_ptr<Texture>& out) override;
    DeviceResult CreateVolumeTexture(uint32_t width, uint32_t height, uint32_t depth,
                                     uint32_t levels, Format format, Pool pool,
                                     std::shared_ptr<VolumeTexture>& out) override;
    DeviceResult CreateDepthStencilSurface(uint32_t width, uint32_t height, Format format,
                                           std::shared_ptr<Surface>& out) override;
    DeviceResult CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf, Pool pool,
                                    std::shared_ptr<VertexBuffer>& out) override;
    DeviceResult CreateIndexBuffer(uint32_t length, uint32_t usage, Format format, Pool pool,
                                   std::shared_ptr<IndexBuffer>& out) override;

    DeviceResult SetRenderTarget(std::shared_ptr<Surface> colour,
                                 std::shared_ptr<Surface> depth) override;
    std::shared_ptr<Surface> GetRenderTarget() const override { return renderTarget_; }
    std::shared_ptr<Surface> GetDepthStencilSurface() const override { return depthSurface_; }
    DeviceResult CopyRects(Surface& source, const Rect* sourceRects, uint32_t count,
                           Surface& destination, const Point* destPoints) override;
    DeviceResult ReadSurface(Surface& surface, std::vector<uint32_t>& argb) override;

    DeviceResult SetStreamSource(uint32_t stream, std::shared_ptr<VertexBuffer> buffer,
                                 uint32_t stride) override;
    DeviceResult SetIndices(std::shared_ptr<IndexBuffer> buffer, uint32_t baseVertexIndex) override;
    DeviceResult SetVertexFormat(uint32_t fvf) override;
    uint32_t GetVertexFormat() const override { return state_.vertexFormat; }

    DeviceResult DrawPrimitive(PrimitiveType type, uint32_t startVertex,
                               uint32_t primitiveCount) override;
    DeviceResult DrawIndexedPrimitive(PrimitiveType type, uint32_t minIndex, uint32_t vertexCount,
                                      uint32_t startIndex, uint32_t primitiveCount) override;
    DeviceResult DrawPrimitiveUP(PrimitiveType type, uint32_t primitiveCount, const void* vertices,
                                 uint32_t stride) override;

    void DebugMarker(std::string_view text) override;

    // Scripting: the next count cooperative-level answers (after them: Ok).
    void ScriptCooperativeLevel(DeviceResult answer, int count);
    int resetFailures = 0;

    // Off: calls, markers and draws are no longer kept (the state still is), so that long runs
    // neither grow nor slow down.
    bool recording = true;

    // What happened.
    const std::vector<std::string>& Log() const { return log_; }
    int CountOf(const std::string& call) const;
    const std::vector<std::string>& Markers() const { return markers_; }
    const std::vector<RecordedDraw>& Draws() const { return draws_; }
    const std::vector<RecordedClear>& Clears() const { return clears_; }
    const PresentParams& Params() const { return params_; }
    const DeviceState& State() const { return state_; }
    // The vertex buffer bound to stream 0, if any.
    const std::shared_ptr<VertexBuffer>& Stream() const { return stream_; }
    // Default-pool resources still referenced by anyone (they block a reset).
    int LiveDefaultPoolResources() const;
    // Textures, vertex buffers and index buffers of any pool this device made that are still
    // referenced by anyone: what was created and not yet released.
    int LiveTextures() const;
    int LiveVertexBuffers() const;
    int LiveIndexBuffers() const;
    struct LiveCounts {
        int defaultPool = 0;
        int textures = 0;
        int vertexBuffers = 0;
        int indexBuffers = 0;
    };
    int resets = 0;
    int presents = 0;
    bool inScene = false;

private:
    void Record(std::string entry) { log_.push_back(std::move(entry)); }
    void MakeBackBuffer();
    // A new draw at the end of the log with the state it reads besides its vertices (and
    // indices): transforms, texture, material and render states.
    RecordedDraw& NewDraw(const char* call, PrimitiveType type, uint32_t primitiveCount,
                          uint32_t stride);

    DeviceCapabilities caps_;
    PresentParams params_;
    DeviceState state_;
    std::vector<std::shared_ptr<BaseTexture>> textures_;
    std::shared_ptr<Surface> backBuffer_;
    std::shared_ptr<Surface> renderTarget_;
    std::shared_ptr<Surface> depthSurface_;
    std::shared_ptr<VertexBuffer> stream_;
    uint32_t streamStride_ = 0;
    std::shared_ptr<IndexBuffer> indices_;
    uint32_t baseVertex_ = 0;
    std::deque<DeviceResult> cooperative_;
    // Shared with the resources' deleters, which may outlive the device.
    std::shared_ptr<LiveCounts> live_ = std::make_shared<LiveCounts>();
    std::vector<std::string> log_;
    std::vector<std::string> markers_;
    std::vector<RecordedDraw> draws_;
    std::vector<RecordedClear> clears_;
};

}  // namespace bex
