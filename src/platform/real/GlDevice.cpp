#include "platform/real/GlDevice.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace bex {

namespace {
// Levels beyond the chain down to 1x1 have no size; the GL refuses them.
bool LevelsFit(uint32_t levels, uint32_t width, uint32_t height, uint32_t depth) {
    uint32_t chain = 1;
    for (uint32_t size = std::max({width, height, depth}); size > 1; size >>= 1)
        ++chain;
    return levels <= chain;
}
}  // namespace

GlDevice::GlDevice(SDL_Window* window, void* context, const DeviceCapabilities& caps,
                   const PresentParams& params, bool holdStillFrames)
    : window_(window),
      context_(context),
      caps_(caps),
      params_(params),
      holdStill_(holdStillFrames) {
    GLint units = 1;
    glGetIntegerv(GL_MAX_TEXTURE_UNITS, &units);
    textureUnits_ = std::min<uint32_t>(kMaxTextureStages, static_cast<uint32_t>(units));
    glGenFramebuffers(1, &targetFbo_);
    glGenFramebuffers(1, &presentFbo_);
    glGenFramebuffers(2, copyFbos_);
    GlCheck("glGenFramebuffers");
    glGenSamplers(static_cast<GLsizei>(samplers_.size()), samplers_.data());
    GlCheck("glGenSamplers");
    glCreateTextures(GL_TEXTURE_2D, 1, &whiteTexture_);
    glTextureStorage2D(whiteTexture_, 1, GL_RGBA8, 1, 1);
    const uint32_t white = 0xFFFFFFFFu;
    glTextureSubImage2D(whiteTexture_, 0, 0, 0, 1, 1, GL_BGRA, GL_UNSIGNED_BYTE, &white);
    GlCheck("glTextureStorage2D");

    // Depth runs 0 to 1 as the device's projections produce it; flat shading takes the colour
    // of a primitive's first vertex.
    glClipControl(GL_LOWER_LEFT, GL_ZERO_TO_ONE);
    glProvokingVertex(GL_FIRST_VERTEX_CONVENTION);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Eye planes are given with an identity model-view, so they stay in camera space.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const float planes[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    for (uint32_t unit = 0; unit < textureUnits_; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glTexGenfv(GL_S, GL_EYE_PLANE, planes[0]);
        glTexGenfv(GL_T, GL_EYE_PLANE, planes[1]);
        glTexGenfv(GL_R, GL_EYE_PLANE, planes[2]);
        glTexGenfv(GL_Q, GL_EYE_PLANE, planes[3]);
    }
    glActiveTexture(GL_TEXTURE0);
    stageDirty_.fill(kStageAll);
    CreateBackBuffer();
    drawTracePath_ = std::getenv("KOVBEX_GL_DRAW_TRACE");
    countFragments_ = std::getenv("KOVBEX_GL_FRAGMENT_COUNT") != nullptr || drawTracePath_;
    if (countFragments_) {
        glGenQueries(2, frameQueries_);
        BeginFrameQueries();
    }
    StartFrame();
}

void GlDevice::BeginFrameQueries() {
    if (drawTracePath_) return;
    glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS, frameQueries_[0]);
    glBeginQuery(GL_SAMPLES_PASSED, frameQueries_[1]);
}

void GlDevice::EndFrameQueries() {
    if (drawTracePath_) return WriteDrawTrace();
    glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS);
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint64 count = 0;
    glGetQueryObjectui64v(frameQueries_[0], GL_QUERY_RESULT, &count);
    frame_.fragments = count;
    glGetQueryObjectui64v(frameQueries_[1], GL_QUERY_RESULT, &count);
    frame_.samplesPassed = count;
}

GlDevice::~GlDevice() {
    DropHeldCalls();
    textures_ = {};
    renderTarget_.reset();
    depthSurface_.reset();
    backBuffer_.reset();
    glDeleteFramebuffers(1, &targetFbo_);
    glDeleteFramebuffers(1, &presentFbo_);
    glDeleteFramebuffers(2, copyFbos_);
    glDeleteSamplers(static_cast<GLsizei>(samplers_.size()), samplers_.data());
    glDeleteTextures(1, &whiteTexture_);
    if (countFragments_ && !drawTracePath_) {
        glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS);
        glEndQuery(GL_SAMPLES_PASSED);
        glDeleteQueries(2, frameQueries_);
    }
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
}

DeviceResult GlDevice::Reset(const PresentParams& params) {
    DropHeldCalls();
    shownKnown_ = false;
    params_ = params;
    state_ = DeviceState{};
    dirty_ = kDirtyAll;
    stageDirty_.fill(kStageAll);
    textures_ = {};
    stream_.reset();
    indices_.reset();
    GlCheck(kEarlierCall);
    const GLenum error = CreateBackBuffer();
    StartFrame();
    return GlResultOf(error);
}

DeviceResult GlDevice::Clear(uint32_t rectCount, const Rect* rects, uint32_t flags, uint32_t argb,
                             float z, uint32_t stencil) {
    dirty_ |= kDirtyRaster | kDirtyViewport;
    GLbitfield mask = 0;
    if (flags & ClearFlag::kTarget) mask |= GL_COLOR_BUFFER_BIT;
    if ((flags & ClearFlag::kZBuffer) && depthSurface_) mask |= GL_DEPTH_BUFFER_BIT;
    if ((flags & ClearFlag::kStencil) && depthSurface_) mask |= GL_STENCIL_BUFFER_BIT;
    if (mask == 0) return DeviceResult::Ok;
    if (Tracking()) {
        const uint32_t n = rects ? rectCount : 0;
        const uint32_t args[5] = {n, flags, argb, std::bit_cast<uint32_t>(z), stencil};
        std::vector<Rect> kept(rects, rects + n);
        Track(kHashClear, args, sizeof args, [this, n, flags, argb, z, stencil, kept] {
            Clear(n, kept.data(), flags, argb, z, stencil);
        });
        if (n) FoldBytes(rects, sizeof(Rect) * n);
        TrackClear(n ? 0u : flags);
        if (holding_) return DeviceResult::Ok;
    }
    RebindTarget();
    glClearColor(((argb >> 16) & 0xFF) / 255.0f, ((argb >> 8) & 0xFF) / 255.0f,
                 (argb & 0xFF) / 255.0f, (argb >> 24) / 255.0f);
    glClearDepth(z);
    glClearStencil(static_cast<GLint>(stencil));
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glEnable(GL_SCISSOR_TEST);
    // A clear covers the viewport, or the given rectangles inside it.
    const Viewport& v = state_.viewport;
    const Rect whole{static_cast<int32_t>(v.x), static_cast<int32_t>(v.y),
                     static_cast<int32_t>(v.x + v.width), static_cast<int32_t>(v.y + v.height)};
    const uint32_t n = (rects && rectCount) ? rectCount : 1;
    for (uint32_t i = 0; i < n; ++i) {
        Rect r = (rects && rectCount) ? rects[i] : whole;
        r.left = std::max(r.left, whole.left);
        r.top = std::max(r.top, whole.top);
        r.right = std::min(r.right, whole.right);
        r.bottom = std::min(r.bottom, whole.bottom);
        if (r.right <= r.left || r.bottom <= r.top) continue;
        glScissor(r.left, TargetRow(r.top, r.bottom - r.top), r.right - r.left, r.bottom - r.top);
        glClear(mask);
    }
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(state_[RenderState::ZWriteEnable] ? GL_TRUE : GL_FALSE);
    CheckInDebug("glClear");
    MarkRenderTargetWritten();
    return DeviceResult::Ok;
}

DeviceResult GlDevice::BeginScene() {
    if (inScene_) return DeviceResult::InvalidCall;
    inScene_ = true;
    return DeviceResult::Ok;
}

DeviceResult GlDevice::EndScene() {
    if (!inScene_) return DeviceResult::InvalidCall;
    inScene_ = false;
    return DeviceResult::Ok;
}

DeviceResult GlDevice::Present() {
    if (holdStill_ && !EndFrame()) return DeviceResult::Ok;
    dirty_ |= kDirtyViewport;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    const GLint w = static_cast<GLint>(params_.backBufferWidth);
    const GLint h = static_cast<GLint>(params_.backBufferHeight);
    const bool sameSize = width == w && height == h;
    if (!windowBacked_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, presentFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glDisable(GL_SCISSOR_TEST);
        // The frame is stored top row first; the window's first row is its bottom one.
        // The blit covers the whole window, so the window is not cleared first.
        if (drawTracePath_) BeginDrawQueries();
        glBlitFramebuffer(0, 0, w, h, 0, height, width, 0, GL_COLOR_BUFFER_BIT,
                          sameSize ? GL_NEAREST : GL_LINEAR);
        if (drawTracePath_) EndDrawQueries("present blit");
    }
    if (countFragments_) EndFrameQueries();
    lastFrame_ = frame_;
    frame_ = FrameStatistics{};
    SDL_GL_SwapWindow(window_);
    if (countFragments_) BeginFrameQueries();
    // This frame is shown as it was drawn; the next ones go through a copy that fits.
    if (windowBacked_ && !sameSize) MoveBackBufferOffWindow();
    RebindTarget();
    CheckInDebug("glBlitFramebuffer");
    StartFrame();
    return DeviceResult::Ok;
}

DeviceResult GlDevice::Finish() {
    SendHeldCalls();
    glFinish();
    return DeviceResult::Ok;
}

DeviceResult GlDevice::SetViewport(const Viewport& viewport) {
    if (std::memcmp(&viewport, &state_.viewport, sizeof viewport) == 0) return DeviceResult::Ok;
    Track(kHashViewport, &viewport, sizeof viewport, [this, viewport] { SetViewport(viewport); });
    dirty_ |= kDirtyViewport;
    state_.viewport = viewport;
    return DeviceResult::Ok;
}

DeviceResult GlDevice::SetTransform(TransformType type, const Matrix& matrix) {
    if (type >= TransformType::Count) return DeviceResult::InvalidCall;
    Matrix& held = state_.Transform(type);
    if (std::memcmp(&held, &matrix, sizeof matrix) == 0) return DeviceResult::Ok;
    Track(kHashTransform + static_cast<uint64_t>(type), &matrix, sizeof matrix,
          [this, type, matrix] { SetTransform(type, matrix); });
    held = matrix;
    // World matrices go to the GL with every draw; the others are part of the applied state.
    // Lights are placed through the view matrix, so they move with it.
    if (type == TransformType::View || type == TransformType::Projection) {
        dirty_ |= kDirtyTransforms | kDirtyLighting;
    }
    if (type >= TransformType::Texture0 && type <= TransformType::Texture7) {
        stageDirty_[static_cast<size_t>(type) - static_cast<size_t>(TransformType::Texture0)] |=
            kStageCoords;
    }
    return DeviceResult::Ok;
}

Matrix GlDevice::GetTransform(TransformType type) const {
    return type < TransformType::Count ? state_.Transform(type) : Matrix::Identity();
}

DeviceResult GlDevice::SetRenderState(RenderState state, uint32_t value) {
    if (state >= RenderState::Count) return DeviceResult::InvalidCall;
    if (state_[state] == value) return DeviceResult::Ok;
    const uint32_t args[2] = {static_cast<uint32_t>(state), value};
    Track(kHashRenderState, args, sizeof args,
          [this, state, value] { SetRenderState(state, value); });
    state_[state] = value;
    if (state == RenderState::TextureFactor) {
        MarkStages(kStageEnv);
    } else {
        dirty_ |= GroupOf(state);
    }
    return DeviceResult::Ok;
}

uint32_t GlDevice::GetRenderState(RenderState state) const {
    return state < RenderState::Count ? state_[state] : 0;
}

DeviceResult GlDevice::SetTextureStageState(uint32_t stage, TextureStageState state,
                                            uint32_t value) {
    if (stage >= kMaxTextureStages || state >= TextureStageState::Count) {
        return DeviceResult::InvalidCall;
    }
    uint32_t& held = state_.Stage(stage, state);
    if (held == value) return DeviceResult::Ok;
    const uint32_t args[3] = {stage, static_cast<uint32_t>(state), value};
    Track(kHashStageState, args, sizeof args,
          [this, stage, state, value] { SetTextureStageState(stage, state, value); });
    held = value;
    stageDirty_[stage] |= StagePartOf(state);
    return DeviceResult::Ok;
}

uint32_t GlDevice::GetTextureStageState(uint32_t stage, TextureStageState state) const {
    if (stage >= kMaxTextureStages || state >= TextureStageState::Count) return 0;
    return state_.Stage(stage, state);
}

DeviceResult GlDevice::SetTexture(uint32_t stage, std::shared_ptr<BaseTexture> texture) {
    if (stage >= kMaxTextureStages) return DeviceResult::InvalidCall;
    if (textures_[stage] == texture) return DeviceResult::Ok;
    // The pixels a draw samples are folded in with the draw.
    const uint64_t args[2] = {stage, reinterpret_cast<uintptr_t>(texture.get())};
    Track(kHashTexture, args, sizeof args, [this, stage, texture] { SetTexture(stage, texture); });
    if (holding_ && !replaying_) MarkHeld(texture.get());
    stageDirty_[stage] |= kStageBind;
    textures_[stage] = std::move(texture);
    return DeviceResult::Ok;
}

std::shared_ptr<BaseTexture> GlDevice::GetTexture(uint32_t stage) const {
    return stage < kMaxTextureStages ? textures_[stage] : nullptr;
}

DeviceResult GlDevice::SetLight(uint32_t index, const Light& light) {
    auto [slot, added] = state_.lights.try_emplace(index);
    if (!added && std::memcmp(&slot->second.light, &light, sizeof light) == 0) {
        return DeviceResult::Ok;
    }
    Track(kHashLight + index, &light, sizeof light,
          [this, index, light] { SetLight(index, light); });
    slot->second.light = light;
    // Only an enabled light reaches the GL.
    if (slot->second.enabled) dirty_ |= kDirtyLighting;
    return DeviceResult::Ok;
}

DeviceResult GlDevice::GetLight(uint32_t index, Light& out) const {
    auto it = state_.lights.find(index);
    if (it == state_.lights.end()) return DeviceResult::InvalidCall;
    out = it->second.light;
    return DeviceResult::Ok;
}

DeviceResult GlDevice::LightEnable(uint32_t index, bool enable) {
    auto [slot, added] = state_.lights.try_emplace(index);
    if (slot->second.enabled == enable && !added) return DeviceResult::Ok;
    const uint32_t args[2] = {index, enable ? 1u : 0u};
    Track(kHashLightEnable, args, sizeof args,
          [this, index, enable] { LightEnable(index, enable); });
    slot->second.enabled = enable;
    dirty_ |= kDirtyLighting;
    return DeviceResult::Ok;
}

bool GlDevice::GetLightEnable(uint32_t index) const {
    auto it = state_.lights.find(index);
    return it != state_.lights.end() && it->second.enabled;
}

DeviceResult GlDevice::SetMaterial(const Material& material) {
    if (std::memcmp(&state_.material, &material, sizeof material) == 0) return DeviceResult::Ok;
    Track(kHashMaterial, &material, sizeof material, [this, material] { SetMaterial(material); });
    dirty_ |= kDirtyLighting;
    state_.material = material;
    return DeviceResult::Ok;
}

DeviceResult GlDevice::CreateTexture(uint32_t width, uint32_t height, uint32_t levels,
                                     uint32_t usage, Format format, Pool pool,
                                     std::shared_ptr<Texture>& out) {
    out.reset();
    GlPixelFormat pixel;
    if (width == 0 || height == 0 || !GlFormatOf(format, pixel)) return DeviceResult::InvalidCall;
    if (width > caps_.maxTextureWidth || height > caps_.maxTextureHeight) {
        return DeviceResult::InvalidCall;
    }
    if ((usage & Usage::kRenderTarget) && pool != Pool::Default) return DeviceResult::InvalidCall;
    if (!LevelsFit(levels, width, height, 1)) return DeviceResult::InvalidCall;
    GlCheck(kEarlierCall);
    auto texture = std::make_shared<GlTexture>(width, height, levels, usage, format, pool);
    if (texture->Error() != GL_NO_ERROR) return GlResultOf(texture->Error());
    out = std::move(texture);
    return DeviceResult::Ok;
}

DeviceResult GlDevice::CreateVolumeTexture(uint32_t width, uint32_t height, uint32_t depth,
                                           uint32_t levels, Format format, Pool pool,
                                           std::shared_ptr<VolumeTexture>& out) {
    out.reset();
    GlPixelFormat pixel;
    if (width == 0 || height == 0 || depth == 0 || !GlFormatOf(format, pixel)) {
        return DeviceResult::InvalidCall;
    }
    if (!LevelsFit(levels, width, height, depth)) return DeviceResult::InvalidCall;
    GlCheck(kEarlierCall);
    auto texture = std::make_shared<GlVolumeTexture>(width, height, depth, levels, format, pool);
    if (texture->Error() != GL_NO_ERROR) return GlResultOf(texture->Error());
    out = std::move(texture);
    return DeviceResult::Ok;
}

DeviceResult GlDevice::CreateDepthStencilSurface(uint32_t width, uint32_t height, Format format,
                                                 std::shared_ptr<Surface>& out) {
    out.reset();
    if (width == 0 || height == 0 || format < Format::D16 || format > Format::D32) {
        return DeviceResult::InvalidCall;
    }
    GlCheck(kEarlierCall);
    GLenum error = GL_NO_ERROR;
    GLuint depth = 0;
    glCreateRenderbuffers(1, &depth);
    GlCheck("glCreateRenderbuffers", error);
    glNamedRenderbufferStorage(depth, GL_DEPTH24_STENCIL8, static_cast<GLsizei>(width),
                               static_cast<GLsizei>(height));
    GlCheck("glNamedRenderbufferStorage", error);
    SurfaceDesc desc{format, ResourceType::Surface, Usage::kDepthStencil, Pool::Default, width,
                     height};
    auto surface = std::make_shared<GlSurface>(GlSurface::Kind::Depth, desc, depth);
    if (error != GL_NO_ERROR) return GlResultOf(error);
    out = std::move(surface);
    return DeviceResult::Ok;
}

DeviceResult GlDevice::CreateVertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf, Pool pool,
                                          std::shared_ptr<VertexBuffer>& out) {
    out.reset();
    if (length == 0) return DeviceResult::InvalidCall;
    out = std::make_shared<MemoryVertexBuffer>(length, usage, fvf, pool);
    return DeviceResult::Ok;
}

DeviceResult GlDevice::CreateIndexBuffer(uint32_t length, uint32_t, Format format, Pool pool,
                                         std::shared_ptr<IndexBuffer>& out) {
    out.reset();
    if (length == 0 || (format != Format::Index16 && format != Format::Index32)) {
        return DeviceResult::InvalidCall;
    }
    out = std::make_shared<MemoryIndexBuffer>(length, format, pool);
    return DeviceResult::Ok;
}

DeviceResult GlDevice::SetRenderTarget(std::shared_ptr<Surface> colour,
                                       std::shared_ptr<Surface> depth) {
    if (colour && (!dynamic_cast<GlSurface*>(colour.get()) ||
                   !(colour->GetDesc().usage & Usage::kRenderTarget))) {
        return DeviceResult::InvalidCall;
    }
    if (depth && (!dynamic_cast<GlSurface*>(depth.get()) ||
                  !(depth->GetDesc().usage & Usage::kDepthStencil))) {
        return DeviceResult::InvalidCall;
    }
    if (Tracking()) {
        const uint64_t args[2] = {SurfaceKey(colour ? colour.get() : renderTarget_.get()),
                                  SurfaceKey(depth.get())};
        Track(kHashRenderTarget, args, sizeof args,
              [this, colour, depth] { SetRenderTarget(colour, depth); });
    }
    if (colour) renderTarget_ = std::move(colour);
    depthSurface_ = std::move(depth);
    if (!holding_) BindTargetFramebuffer();
    const SurfaceDesc d = renderTarget_->GetDesc();
    state_.viewport = Viewport{0, 0, d.width, d.height, 0, 1};
    return DeviceResult::Ok;
}

void GlDevice::MarkRenderTargetWritten() {
    auto& target = static_cast<GlSurface&>(*renderTarget_);
    if (target.GetKind() == GlSurface::Kind::TextureLevel) {
        target.ParentTexture()->MarkGpuWritten(target.Level());
    }
}

DeviceResult GlDevice::CopyRects(Surface& source, const Rect* sourceRects, uint32_t count,
                                 Surface& destination, const Point* destPoints) {
    SendHeldCalls();
    dirty_ |= kDirtyViewport;
    auto* src = dynamic_cast<GlSurface*>(&source);
    auto* dst = dynamic_cast<GlSurface*>(&destination);
    if (!src || !dst || src->GetKind() == GlSurface::Kind::Depth ||
        dst->GetKind() == GlSurface::Kind::Depth) {
        return DeviceResult::InvalidCall;
    }
    const SurfaceDesc sd = src->GetDesc(), dd = dst->GetDesc();
    if (sd.format != dd.format) return DeviceResult::InvalidCall;
    // The window's rows run bottom first: a rectangle there is given upside down.
    const bool srcWindow = windowBacked_ && src == backBuffer_.get();
    const bool dstWindow = windowBacked_ && dst == backBuffer_.get();
    const auto rows = [](bool window, int32_t top, int32_t bottom, int32_t height, GLint out[2]) {
        out[0] = window ? height - top : top;
        out[1] = window ? height - bottom : bottom;
    };
    glBindFramebuffer(GL_READ_FRAMEBUFFER, srcWindow ? 0 : copyFbos_[0]);
    if (!srcWindow) src->Attach(GL_READ_FRAMEBUFFER);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, dstWindow ? 0 : copyFbos_[1]);
    if (!dstWindow) dst->Attach(GL_DRAW_FRAMEBUFFER);
    glDisable(GL_SCISSOR_TEST);
    const Rect whole{0, 0, static_cast<int32_t>(sd.width), static_cast<int32_t>(sd.height)};
    const uint32_t n = count ? count : 1;
    DeviceResult result = DeviceResult::Ok;
    for (uint32_t i = 0; i < n; ++i) {
        const Rect r = count ? sourceRects[i] : whole;
        const Point p = (count && destPoints) ? destPoints[i] : Point{r.left, r.top};
        const int32_t w = r.right - r.left, h = r.bottom - r.top;
        if (r.left < 0 || r.top < 0 || w <= 0 || h <= 0 || r.right > int32_t(sd.width) ||
            r.bottom > int32_t(sd.height) || p.x < 0 || p.y < 0 || p.x + w > int32_t(dd.width) ||
            p.y + h > int32_t(dd.height)) {
            result = DeviceResult::InvalidCall;
            break;
        }
        GLint from[2], to[2];
        rows(srcWindow, r.top, r.bottom, static_cast<int32_t>(sd.height), from);
        rows(dstWindow, p.y, p.y + h, static_cast<int32_t>(dd.height), to);
        glBlitFramebuffer(r.left, from[0], r.right, from[1], p.x, to[0], p.x + w, to[1],
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    CheckInDebug("glBlitFramebuffer");
    if (dst->GetKind() == GlSurface::Kind::TextureLevel) {
        dst->ParentTexture()->MarkGpuWritten(dst->Level());
    }
    RebindTarget();
    return result;
}

DeviceResult GlDevice::ReadSurface(Surface& surface, std::vector<uint32_t>& argb) {
    SendHeldCalls();
    dirty_ |= kDirtyViewport;
    auto* s = dynamic_cast<GlSurface*>(&surface);
    if (!s || s->GetKind() == GlSurface::Kind::Depth) return DeviceResult::InvalidCall;
    const SurfaceDesc desc = s->GetDesc();
    argb.assign(static_cast<size_t>(desc.width) * desc.height, 0);
    const bool window = windowBacked_ && s == backBuffer_.get();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, window ? 0 : copyFbos_[0]);
    if (!window) s->Attach(GL_READ_FRAMEBUFFER);
    GlPackRowsTightly();
    // Given the buffer's size, the GL refuses a read that would not fit rather than overrun it.
    glReadnPixels(0, 0, static_cast<GLsizei>(desc.width), static_cast<GLsizei>(desc.height),
                  GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                  static_cast<GLsizei>(argb.size() * sizeof(uint32_t)), argb.data());
    if (window) {
        // The window's first row is its bottom one.
        for (uint32_t y = 0; y < desc.height / 2; ++y) {
            std::swap_ranges(
                argb.begin() + static_cast<ptrdiff_t>(y) * desc.width,
                argb.begin() + static_cast<ptrdiff_t>(y + 1) * desc.width,
                argb.begin() + static_cast<ptrdiff_t>(desc.height - 1 - y) * desc.width);
        }
    }
    RebindTarget();
    return DeviceResult::Ok;
}

DeviceResult GlDevice::SetStreamSource(uint32_t stream, std::shared_ptr<VertexBuffer> buffer,
                                       uint32_t stride) {
    if (stream != 0) return DeviceResult::InvalidCall;
    if (buffer && !dynamic_cast<MemoryVertexBuffer*>(buffer.get())) {
        return DeviceResult::InvalidCall;
    }
    stream_ = std::move(buffer);
    streamStride_ = stride;
    return DeviceResult::Ok;
}

DeviceResult GlDevice::SetIndices(std::shared_ptr<IndexBuffer> buffer, uint32_t baseVertexIndex) {
    if (buffer && !dynamic_cast<MemoryIndexBuffer*>(buffer.get())) {
        return DeviceResult::InvalidCall;
    }
    indices_ = std::move(buffer);
    baseVertex_ = baseVertexIndex;
    return DeviceResult::Ok;
}

DeviceResult GlDevice::SetVertexFormat(uint32_t fvf) {
    VertexLayout layout;
    if (!layout.Decode(fvf)) return DeviceResult::InvalidCall;
    if (fvf == state_.vertexFormat) return DeviceResult::Ok;
    Track(kHashVertexFormat, &fvf, sizeof fvf, [this, fvf] { SetVertexFormat(fvf); });
    state_.vertexFormat = fvf;
    return DeviceResult::Ok;
}

}  // namespace bex
