#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/DeviceState.h"
#include "platform/MemoryBuffers.h"
#include "platform/RenderDevice.h"
#include "platform/real/GlErrors.h"
#include "platform/real/GlHeaders.h"
#include "platform/real/GlResources.h"

struct SDL_Window;

namespace bex {

// The fixed-function device over an OpenGL compatibility context. Everything is drawn into the
// device's own framebuffer object, top row first, and Present shows it in the window.
class GlDevice : public RenderDevice {
public:
    // The context must be current; the device takes it over. A device that holds still frames
    // keeps a frame's calls until its present and sends none of them when the frame is the one
    // the window already shows (a menu standing still redraws nothing).
    GlDevice(SDL_Window* window, void* context, const DeviceCapabilities& caps,
             const PresentParams& params, bool holdStillFrames = false);
    ~GlDevice() override;

    DeviceCapabilities GetCaps() const override { return caps_; }
    DeviceResult TestCooperativeLevel() override { return DeviceResult::Ok; }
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

    void DebugMarker(std::string_view) override {}
    bool DropFrame() override;

    // What one frame cost the GL: draws sent, fragments shaded and samples that passed the
    // depth test, from one present to the next. The fragment figures are counted only when
    // KOVBEX_GL_FRAGMENT_COUNT is set in the environment (each frame then waits for its counts).
    // With KOVBEX_GL_DRAW_TRACE naming a file, each draw (and the present's blit) is counted and
    // timed on its own, waiting for the GL before and after it, and the last presented frame's
    // draws are written there, one line each: what shades the most, and what it costs.
    struct FrameStatistics {
        uint64_t draws = 0;
        uint64_t fragments = 0;
        uint64_t samplesPassed = 0;
    };
    FrameStatistics LastFrameStatistics() const { return lastFrame_; }
    // Presents whose frame was the picture already shown, so that nothing was drawn.
    uint64_t StillFramesSkipped() const { return stillFramesSkipped_; }
    uint64_t FramesDropped() const { return framesDropped_; }
    // Whether the back buffer is the window's own framebuffer (else a copy shows it).
    bool BackBufferInWindow() const { return windowBacked_; }

    // Sends the calls held so far (before the GL reads or changes what they use); the rest of
    // the frame is sent as it comes.
    void SendHeldCalls();
    // The frame being held, as textures bound in it are marked (0: none).
    uint64_t HeldFrame() const { return holding_ ? heldFrame_ : 0; }

private:
    // The kind of vertices a draw sends, which decides how the transforms are set.
    enum class VertexPath { Transformed, Pretransformed, Blended };

    // The first GL error of the creation, or GL_NO_ERROR.
    GLenum CreateBackBuffer();
    // Errors left by calls that are not checked are read before a creation, so that the
    // creation is not blamed for them.
    static constexpr const char* kEarlierCall = "an earlier call";
    // Debug builds read the GL's errors after each group of draw calls.
    static void CheckInDebug([[maybe_unused]] const char* call) {
#ifndef NDEBUG
        GlCheck(call);
#endif
    }
    // Whether the window's own framebuffer can hold the back buffer: of its size, with its colour,
    // depth and stencil bits.
    bool WindowFitsBackBuffer() const;
    // The window changed size under a back buffer it held: the back buffer moves to a
    // framebuffer object of its own, shown through a copy.
    void MoveBackBufferOffWindow();
    void BindTargetFramebuffer();
    // Binds what draws go to again after a call that bound another framebuffer.
    void RebindTarget() const {
        glBindFramebuffer(GL_FRAMEBUFFER, windowTarget_ ? 0 : targetFbo_);
    }
    // A rectangle of the target in the GL's rows: the window's first row is its bottom one.
    GLint TargetRow(int32_t top, int32_t height) const {
        return windowTarget_ ? static_cast<GLint>(params_.backBufferHeight) - top - height : top;
    }
    // Groups of GL state, each sent again only after a change in it.
    enum Dirty : uint32_t {
        kDirtyTransforms = 1,
        kDirtyViewport = 2,
        kDirtyRaster = 4,
        kDirtyLighting = 8,
        kDirtyFog = 16,
        kDirtyAll = 31,
    };
    // The parts of one texture unit's state.
    enum StageDirty : uint8_t {
        kStageBind = 1,
        kStageEnv = 2,
        kStageSampler = 4,
        kStageCoords = 8,
        kStageAll = 15,
    };
    static uint32_t GroupOf(RenderState state);
    static uint8_t StagePartOf(TextureStageState state);
    void MarkStages(uint8_t parts) {
        for (uint8_t& unit : stageDirty_)
            unit |= parts;
    }
    void ApplyStates(const VertexLayout& layout, VertexPath path);
    void ApplyRaster();
    void ApplyViewport(VertexPath path);
    void ApplyTransforms(VertexPath path);
    void ApplyLighting(const VertexLayout& layout, VertexPath path);
    void ApplyFog(VertexPath path);
    void ApplyStages(VertexPath path);
    void ApplyStage(uint32_t unit, uint8_t parts, VertexPath path);
    // What one draw reads: vertices [low, high) of the bytes, in that order or through the
    // indices (each plus the base vertex).
    struct DrawSource {
        const uint8_t* vertices = nullptr;
        uint32_t vertexLimit = 0;
        uint32_t stride = 0;
        const uint8_t* indices = nullptr;
        uint32_t indexSize = 2;
        uint32_t indexCount = 0;
        int32_t baseVertex = 0;
        // The buffer the vertices are in, if any: a held draw shares one copy of it per lock.
        const MemoryVertexBuffer* buffer = nullptr;
    };
    DeviceResult Draw(PrimitiveType type, const DrawSource& source, uint32_t low, uint32_t high);
    // What blending a draw's colour needs: as the states say, none (every fragment is opaque),
    // or no colour at all (every fragment leaves the colour as it was).
    enum class DrawBlend { AsSet, Opaque, Invisible };
    DrawBlend BlendOf(const VertexLayout& layout, const DrawSource& source, uint32_t low,
                      uint32_t high, VertexPath path) const;
    // The alpha every fragment of the draw takes, 0 to 255, or -1 when it is not one known value.
    int FixedAlpha(const VertexLayout& layout, const DrawSource& source, uint32_t low,
                   uint32_t high, VertexPath path) const;
    // What each kind of call folds into the frame's hash first.
    enum HashKind : uint64_t {
        kHashClear = 1,
        kHashViewport,
        kHashRenderState,
        kHashStageState,
        kHashTexture,
        kHashLightEnable,
        kHashMaterial,
        kHashRenderTarget,
        kHashVertexFormat,
        kHashDraw,
        kHashTransform = 0x100,
        kHashLight = 0x10000,
    };
    static uint64_t SurfaceKey(const Surface* surface);
    // Still frames: every call that can change the picture is folded into the frame's hash and,
    // while the frame is held, kept for its present.
    bool Tracking() const {
        return holdStill_ && !replaying_;
    }
    void Fold(uint64_t value) {
        frameHash_ = (frameHash_ ^ value) * 0x9E3779B97F4A7C15ull;
        frameHash_ ^= frameHash_ >> 29;
    }
    void FoldBytes(const void* bytes, size_t size);
    template <class Call>
    void Track(uint64_t kind, const void* args, size_t size, Call&& call) {
        if (!Tracking()) return;
        Fold(kind);
        FoldBytes(args, size);
        if (holding_) held_.emplace_back(std::forward<Call>(call));
    }
    void TrackDraw(PrimitiveType type, const DrawSource& source, uint32_t low, uint32_t high);
    void TrackClear(uint32_t flags);
    void StartFrame();
    void DropHeldCalls();
    // The held frame goes unsent; the GL is told the state the frame ended with.
    void LeaveHeldFrame();
    void MarkHeld(BaseTexture* texture);
    // Decides at a present whether the frame is drawn; false when it was the shown picture.
    bool EndFrame();
    void MarkRenderTargetWritten();
    void BeginFrameQueries();
    void EndFrameQueries();
    void BeginDrawQueries();
    void EndDrawQueries(const std::string& what);
    std::string DescribeDraw(const DrawSource& source, uint32_t low, uint32_t high) const;
    void WriteDrawTrace();

    SDL_Window* window_;
    void* context_;
    DeviceCapabilities caps_;
    PresentParams params_;
    DeviceState state_;
    std::array<std::shared_ptr<BaseTexture>, kMaxTextureStages> textures_;
    std::shared_ptr<GlSurface> backBuffer_;
    std::shared_ptr<Surface> renderTarget_;
    std::shared_ptr<Surface> depthSurface_;
    std::shared_ptr<VertexBuffer> stream_;
    uint32_t streamStride_ = 0;
    std::shared_ptr<IndexBuffer> indices_;
    uint32_t baseVertex_ = 0;
    bool inScene_ = false;
    // The GL keeps the state of the last draw; it is applied again only after a change.
    uint32_t dirty_ = kDirtyAll;
    std::array<uint8_t, kMaxTextureStages> stageDirty_{};
    uint32_t appliedStages_ = kMaxTextureStages;  // units that may still be enabled
    VertexPath appliedPath_ = VertexPath::Transformed;
    bool appliedDiffuse_ = false;
    uint32_t textureUnits_ = 1;

    GLuint targetFbo_ = 0;   // what draws go to, but for the window
    GLuint presentFbo_ = 0;  // the back buffer alone, read by Present
    // The back buffer is the window's own framebuffer, drawn straight into: no copy at the
    // present. Its rows run bottom first, so draws into it are turned upside down.
    bool windowBacked_ = false;
    bool windowTarget_ = false;  // draws go to the window
    GLuint copyFbos_[2] = {0, 0};
    GLuint whiteTexture_ = 0;
    std::array<GLuint, kMaxTextureStages> samplers_{};

    FrameStatistics frame_;
    FrameStatistics lastFrame_;
    bool countFragments_ = false;
    GLuint frameQueries_[2] = {0, 0};  // fragments shaded, samples passed
    const char* drawTracePath_ = nullptr;
    std::vector<std::string> drawTrace_;

    std::vector<float> positions_;
    std::vector<float> normals_;

    // Still frames. The device state at the frame's start is kept while the frame is held, so
    // that its calls can be sent from there.
    bool holdStill_ = false;
    bool holding_ = false;
    bool replaying_ = false;
    bool frameSent_ = false;     // some of the frame reached the GL
    bool frameCleared_ = false;  // the back buffer was cleared whole before any draw into it
    bool frameDrawnFirst_ = false;
    uint64_t frameHash_ = 0;
    uint64_t shownHash_ = 0;
    bool shownKnown_ = false;
    uint32_t changedFrames_ = 1000;  // frames in a row unlike the shown picture
    uint32_t quietPresents_ = 0;
    uint64_t stillFramesSkipped_ = 0;
    uint64_t framesDropped_ = 0;
    uint64_t heldFrame_ = 0;
    std::vector<std::function<void()>> held_;
    struct HeldStart {
        DeviceState state;
        std::array<std::shared_ptr<BaseTexture>, kMaxTextureStages> textures;
        std::shared_ptr<Surface> renderTarget;
        std::shared_ptr<Surface> depthSurface;
    } heldStart_;
};

}  // namespace bex
