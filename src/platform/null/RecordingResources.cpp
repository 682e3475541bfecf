/*
 * Builds the memory behind textures and volume textures as one block of bytes per mip level and
 * hands out raw pointers to it through lock calls. Both constructors size each level by shifting
 * the top dimensions and pass them to MakeLevel. From then on the set of levels is fixed, and only
 * their locked flags and contents change. A level must be unlocked before it can be locked again,
 * and a bad index or an out-of-order call yields InvalidCall without touching any state.
 */
#include "platform/null/RecordingResources.h"

#include <algorithm>

namespace bex {

// Counts how often the largest dimension halves, rounding down, before it reaches 1. 256 x 64
// takes 8 halvings and gives 9 levels, and 5 x 1 goes 5, 2, 1 and gives 3. All-zero sizes still
// give 1.
uint32_t FullLevelCount(uint32_t width, uint32_t height, uint32_t depth) {
    uint32_t levels = 1;
    uint32_t size = std::max({width, height, depth});
    while (size > 1) {
        size >>= 1;
        ++levels;
    }
    return levels;
}

namespace {
RecordingLevel MakeLevel(uint32_t w, uint32_t h, uint32_t d, Format format) {
    RecordingLevel level;
    // The smaller side of a chain shifts down to 0 first, so it is held at 1: level 2 of an 8 x 2
    // texture is 2 x 1.
    level.width = std::max(1u, w);
    level.height = std::max(1u, h);
    level.depth = std::max(1u, d);
    level.pitch = level.width * std::max(1u, BytesPerPixel(format));
    // Widened before multiplying so the product is formed in size_t, not in 32 bits.
    level.bytes = ZeroedBytes(static_cast<size_t>(level.pitch) * level.height * level.depth);
    return level;
}
}  // namespace

RecordingTexture::RecordingTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                                   Format format, Pool pool)
    : usage_(usage), format_(format), pool_(pool) {
    if (levels == 0) levels = FullLevelCount(width, height);
    for (uint32_t i = 0; i < levels; ++i) {
        levels_.push_back(MakeLevel(width >> i, height >> i, 1, format));
    }
}

DeviceResult RecordingTexture::GetLevelDesc(uint32_t level, SurfaceDesc& out) const {
    if (level >= levels_.size()) return DeviceResult::InvalidCall;
    out = SurfaceDesc{format_, ResourceType::Surface, usage_,
                      pool_,   levels_[level].width,  levels_[level].height};
    return DeviceResult::Ok;
}

std::shared_ptr<Surface> RecordingTexture::GetSurfaceLevel(uint32_t level) {
    SurfaceDesc desc;
    if (!Succeeded(GetLevelDesc(level, desc))) return nullptr;
    // The surface points straight into levels_ and shares ownership of the texture, so the texture
    // itself must be held by a shared_ptr.
    return std::make_shared<RecordingSurface>(desc, shared_from_this(), &levels_[level]);
}

DeviceResult RecordingTexture::LockRect(uint32_t level, LockedRect& out, uint32_t) {
    if (level >= levels_.size() || levels_[level].locked) return DeviceResult::InvalidCall;
    // Render targets refuse CPU locks at every level.
    if (usage_ & Usage::kRenderTarget) return DeviceResult::InvalidCall;
    levels_[level].locked = true;
    out.pitch = static_cast<int32_t>(levels_[level].pitch);
    out.bits = levels_[level].bytes.data();
    return DeviceResult::Ok;
}

DeviceResult RecordingTexture::UnlockRect(uint32_t level) {
    if (level >= levels_.size() || !levels_[level].locked) return DeviceResult::InvalidCall;
    levels_[level].locked = false;
    return DeviceResult::Ok;
}

RecordingVolumeTexture::RecordingVolumeTexture(uint32_t width, uint32_t height, uint32_t depth,
                                               uint32_t levels, Format format, Pool pool)
    : format_(format), pool_(pool) {
    if (levels == 0) levels = FullLevelCount(width, height, depth);
    for (uint32_t i = 0; i < levels; ++i) {
        levels_.push_back(MakeLevel(width >> i, height >> i, depth >> i, format));
    }
}

DeviceResult RecordingVolumeTexture::LockBox(uint32_t level, LockedBox& out, uint32_t) {
    if (level >= levels_.size() || levels_[level].locked) return DeviceResult::InvalidCall;
    RecordingLevel& l = levels_[level];
    l.locked = true;
    out.rowPitch = static_cast<int32_t>(l.pitch);
    // Rows and slices are packed without padding: 4 x 4 texels of 4 bytes give a row pitch of 16
    // and a slice pitch of 64.
    out.slicePitch = static_cast<int32_t>(l.pitch * l.height);
    out.bits = l.bytes.data();
    return DeviceResult::Ok;
}

DeviceResult RecordingVolumeTexture::UnlockBox(uint32_t level) {
    if (level >= levels_.size() || !levels_[level].locked) return DeviceResult::InvalidCall;
    levels_[level].locked = false;
    return DeviceResult::Ok;
}

}  // namespace bex
