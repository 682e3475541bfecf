/*
 * Declares textures, volume textures and surfaces whose contents live in ordinary memory. A
 * texture owns its levels, and a surface taken from it is a view that points at one of them and
 * keeps the texture alive. Writes through a lock, LevelData or a surface's Level therefore all
 * reach the same bytes.
 */
#pragma once
#include <memory>
#include <vector>

#include "common/ZeroedBytes.h"
#include "platform/RenderDevice.h"

namespace bex {

// Textures and surfaces of the recording device: plain memory in the format's byte layout.
struct RecordingLevel {
    uint32_t width = 0, height = 0, depth = 1;
    // Bytes from one row to the next.
    uint32_t pitch = 0;
    ZeroedBytes bytes;
    // Set by a successful lock and cleared by the matching unlock; a second lock in between is
    // refused.
    bool locked = false;
};

class RecordingSurface : public Surface {
public:
    // A non-null level must stay valid for as long as owner is held; with null, the surface falls
    // back to its own level.
    RecordingSurface(SurfaceDesc desc, std::shared_ptr<void> owner, RecordingLevel* level)
        : desc_(desc), owner_(std::move(owner)), level_(level) {}
    SurfaceDesc GetDesc() const override { return desc_; }
    // The memory behind the surface (the texture level, or the surface's own).
    RecordingLevel* Level() { return level_ ? level_ : &own_; }

private:
    SurfaceDesc desc_;
    std::shared_ptr<void> owner_;  // keeps the parent texture alive
    RecordingLevel* level_;
    RecordingLevel own_;
};

class RecordingTexture : public Texture, public std::enable_shared_from_this<RecordingTexture> {
public:
    RecordingTexture(uint32_t width, uint32_t height, uint32_t levels, uint32_t usage,
                     Format format, Pool pool);
    uint32_t LevelCount() const override { return static_cast<uint32_t>(levels_.size()); }
    DeviceResult GetLevelDesc(uint32_t level, SurfaceDesc& out) const override;
    std::shared_ptr<Surface> GetSurfaceLevel(uint32_t level) override;
    DeviceResult LockRect(uint32_t level, LockedRect& out, uint32_t lockFlags) override;
    DeviceResult UnlockRect(uint32_t level) override;
    Pool GetPool() const { return pool_; }
    uint32_t GetUsage() const { return usage_; }
    Format GetFormat() const { return format_; }
    // Skips the range, lock and usage checks of LockRect, so the index must be below LevelCount().
    RecordingLevel& LevelData(uint32_t level) { return levels_[level]; }

private:
    // Filled in the constructor and never resized afterwards, because surfaces keep raw pointers
    // to its elements.
    std::vector<RecordingLevel> levels_;
    uint32_t usage_;
    Format format_;
    Pool pool_;
};

class RecordingVolumeTexture : public VolumeTexture {
public:
    RecordingVolumeTexture(uint32_t width, uint32_t height, uint32_t depth, uint32_t levels,
                           Format format, Pool pool);
    uint32_t LevelCount() const override { return static_cast<uint32_t>(levels_.size()); }
    // Level 0 exists in every instance, since a requested count of 0 is turned into a full chain
    // of at least one level.
    uint32_t Width() const override { return levels_[0].width; }
    uint32_t Height() const override { return levels_[0].height; }
    uint32_t Depth() const override { return levels_[0].depth; }
    DeviceResult LockBox(uint32_t level, LockedBox& out, uint32_t lockFlags) override;
    DeviceResult UnlockBox(uint32_t level) override;
    Pool GetPool() const { return pool_; }
    Format GetFormat() const { return format_; }

private:
    std::vector<RecordingLevel> levels_;
    Format format_;
    Pool pool_;
};

// Number of levels of a full chain down to 1 x 1.
uint32_t FullLevelCount(uint32_t width, uint32_t height, uint32_t depth = 1);

}  // namespace bex
