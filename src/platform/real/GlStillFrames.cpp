#include <algorithm>
#include <atomic>
#include <cstring>

#include "platform/real/GlDevice.h"

namespace bex {

namespace {
// A frame that differs from the shown picture this many times in a row is sent as it comes
// again: a moving picture gains nothing from being held.
constexpr uint32_t kChangedFramesBeforeSending = 30;
// Held calls beyond this many are sent at once, so frames without a present hold no more.
constexpr size_t kHeldCallLimit = size_t{1} << 16;
// A window standing still is shown again after this many presents, in case it lost its pixels.
constexpr uint32_t kStillPresentsBeforeShowing = 30;

std::atomic<uint64_t> contentVersions{0};
// The device whose frame is held, told of texture uploads. The GL has one context.
GlDevice* holder = nullptr;
}  // namespace

uint64_t NewContentVersion() {
    return ++contentVersions;
}

void GlBeforeUpload(uint64_t heldFrame) {
    if (holder && heldFrame != 0 && heldFrame == holder->HeldFrame()) holder->SendHeldCalls();
}

void GlDevice::MarkHeld(BaseTexture* texture) {
    if (!texture) return;
    if (texture->Type() == ResourceType::VolumeTexture) {
        static_cast<GlVolumeTexture*>(texture)->MarkHeld(heldFrame_);
    } else {
        static_cast<GlTexture*>(texture)->MarkHeld(heldFrame_);
    }
}

uint64_t GlDevice::SurfaceKey(const Surface* surface) {
    const auto* s = static_cast<const GlSurface*>(surface);
    if (!s) return 0;
    if (s->GetKind() == GlSurface::Kind::TextureLevel) {
        return (uint64_t{s->ParentTexture()->Name()} << 8 | s->Level()) << 2 | 1;
    }
    return uint64_t{s->Renderbuffer()} << 2 | 2;
}

void GlDevice::FoldBytes(const void* bytes, size_t size) {
    const auto* p = static_cast<const uint8_t*>(bytes);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word;
        std::memcpy(&word, p + i, 8);
        Fold(word);
    }
    uint64_t rest = size;
    for (; i < size; ++i)
        rest = rest << 8 | p[i];
    Fold(rest);
}

void GlDevice::StartFrame() {
    if (!holdStill_) return;
    frameHash_ = 0x6A09E667F3BCC908ull;
    frameCleared_ = false;
    frameDrawnFirst_ = false;
    // The state the frame starts from is part of what it shows.
    FoldBytes(state_.renderStates.data(), sizeof state_.renderStates);
    FoldBytes(state_.stages.data(), sizeof state_.stages);
    FoldBytes(state_.transforms.data(), sizeof state_.transforms);
    FoldBytes(&state_.viewport, sizeof state_.viewport);
    FoldBytes(&state_.material, sizeof state_.material);
    for (const auto& [index, slot] : state_.lights) {
        Fold(index);
        Fold(slot.enabled ? 1 : 0);
        FoldBytes(&slot.light, sizeof slot.light);
    }
    Fold(state_.vertexFormat);
    for (const std::shared_ptr<BaseTexture>& texture : textures_)
        Fold(reinterpret_cast<uintptr_t>(texture.get()));
    Fold(SurfaceKey(renderTarget_.get()));
    Fold(SurfaceKey(depthSurface_.get()));
    holding_ = shownKnown_ && changedFrames_ < kChangedFramesBeforeSending;
    frameSent_ = !holding_;
    if (!holding_) return;
    heldStart_ = HeldStart{state_, textures_, renderTarget_, depthSurface_};
    holder = this;
    ++heldFrame_;
    for (const std::shared_ptr<BaseTexture>& texture : textures_)
        MarkHeld(texture.get());
}

void GlDevice::TrackDraw(PrimitiveType type, const DrawSource& source, uint32_t low,
                         uint32_t high) {
    const uint32_t args[7] = {static_cast<uint32_t>(type),
                              source.stride,
                              low,
                              high,
                              source.indexSize,
                              source.indexCount,
                              static_cast<uint32_t>(source.baseVertex)};
    Fold(kHashDraw);
    FoldBytes(args, sizeof args);
    const size_t stride = source.stride;
    FoldBytes(source.vertices + low * stride, (high - low) * stride);
    const size_t indexBytes = static_cast<size_t>(source.indexCount) * source.indexSize;
    if (source.indices) FoldBytes(source.indices, indexBytes);
    for (uint32_t unit = 0; unit < textureUnits_; ++unit) {
        const BaseTexture* texture = textures_[unit].get();
        if (!texture) continue;
        Fold(texture->Type() == ResourceType::VolumeTexture
                 ? static_cast<const GlVolumeTexture*>(texture)->ContentVersion()
                 : static_cast<const GlTexture*>(texture)->ContentVersion());
    }
    if (renderTarget_.get() == backBuffer_.get() && !frameCleared_) frameDrawnFirst_ = true;
    if (!holding_) return;

    // The bytes as they are now: the caller may write its buffer again before the present.
    std::shared_ptr<const std::vector<uint8_t>> vertices =
        source.buffer ? source.buffer->Snapshot(high * stride)
                      : std::make_shared<const std::vector<uint8_t>>(
                            source.vertices, source.vertices + high * stride);
    std::vector<uint8_t> indices;
    if (source.indices) indices.assign(source.indices, source.indices + indexBytes);
    DrawSource kept = source;
    kept.buffer = nullptr;
    held_.emplace_back([this, type, kept, vertices, indices, low, high]() mutable {
        kept.vertices = vertices->data();
        kept.indices = indices.empty() ? nullptr : indices.data();
        Draw(type, kept, low, high);
    });
    if (held_.size() > kHeldCallLimit) SendHeldCalls();
}

void GlDevice::TrackClear(uint32_t wholeFlags) {
    if (renderTarget_.get() != backBuffer_.get() || frameDrawnFirst_) return;
    const Viewport& v = state_.viewport;
    const bool whole = v.x == 0 && v.y == 0 && v.width >= params_.backBufferWidth &&
                       v.height >= params_.backBufferHeight;
    const bool depthToo = !depthSurface_ || (wholeFlags & ClearFlag::kZBuffer);
    if (whole && (wholeFlags & ClearFlag::kTarget) && depthToo) frameCleared_ = true;
}

void GlDevice::SendHeldCalls() {
    if (!holding_) return;
    holding_ = false;
    holder = nullptr;
    frameSent_ = true;
    // The GL still has what the last call sent before the frame set; the held calls run again
    // from the state the frame started with.
    state_ = heldStart_.state;
    textures_ = heldStart_.textures;
    renderTarget_ = heldStart_.renderTarget;
    depthSurface_ = heldStart_.depthSurface;
    BindTargetFramebuffer();
    dirty_ = kDirtyAll;
    stageDirty_.fill(kStageAll);
    replaying_ = true;
    for (const std::function<void()>& call : held_)
        call();
    replaying_ = false;
    held_.clear();
    heldStart_ = HeldStart{};
}

void GlDevice::DropHeldCalls() {
    if (holder == this) holder = nullptr;
    holding_ = false;
    held_.clear();
    heldStart_ = HeldStart{};
}

void GlDevice::LeaveHeldFrame() {
    DropHeldCalls();
    BindTargetFramebuffer();
    dirty_ = kDirtyAll;
    stageDirty_.fill(kStageAll);
    changedFrames_ = 0;
    lastFrame_ = frame_;
    frame_ = FrameStatistics{};
}

bool GlDevice::DropFrame() {
    if (!holdStill_) return false;
    // A frame sent as it came is presented; the frames after it are held, so that the next one
    // asked for can be left out.
    if (!holding_ || frameSent_) {
        changedFrames_ = 0;
        return false;
    }
    LeaveHeldFrame();
    ++framesDropped_;
    StartFrame();
    return true;
}

bool GlDevice::EndFrame() {
    const bool still = frameCleared_ && shownKnown_ && frameHash_ == shownHash_;
    // None of the frame reached the GL, and the back buffer holds its picture already; the
    // window's own back buffer holds nothing after a present, so there the picture is drawn
    // again before it is shown again.
    if (still && !frameSent_ &&
        (++quietPresents_ < kStillPresentsBeforeShowing || !windowBacked_)) {
        LeaveHeldFrame();
        ++stillFramesSkipped_;
        if (quietPresents_ < kStillPresentsBeforeShowing) {
            StartFrame();
            return false;
        }
        quietPresents_ = 0;
        return true;
    }
    SendHeldCalls();
    quietPresents_ = 0;
    changedFrames_ = still ? 0 : std::min(changedFrames_, kChangedFramesBeforeSending) + 1;
    shownKnown_ = frameCleared_;
    shownHash_ = frameHash_;
    return true;
}

}  // namespace bex
