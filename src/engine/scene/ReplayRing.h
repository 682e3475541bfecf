#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "platform/RenderDevice.h"

namespace bex {

// One recorded 128 x 128 frame of the instant replay.
struct ReplayNode {
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Surface> surface;
    uint32_t next = 0;
    uint32_t previous = 0;
};

// 80 frames linked as a ring: the head takes the next recorded frame, the playback node is the
// frame the replay shows.
class ReplayRing {
public:
    static constexpr uint32_t kFrames = 80;
    static constexpr uint32_t kSide = 128;

    // The textures in the format; false at the first one that fails (those made stay until
    // Release).
    bool Create(RenderDevice& device, Format format);
    void Release();
    bool Exists() const { return created_; }

    // The node that receives the next recorded frame; the head moves on, and the playback node
    // with it when the head reaches it, so the ring keeps the newest frames.
    ReplayNode& Record();
    void AdvancePlayback() { playback_ = nodes_[playback_].next; }
    void PlaybackAtHead() { playback_ = head_; }

    const ReplayNode& Node(uint32_t index) const { return nodes_[index]; }
    uint32_t Head() const { return head_; }
    uint32_t Playback() const { return playback_; }

private:
    std::array<ReplayNode, kFrames> nodes_{};
    uint32_t head_ = 0;
    uint32_t playback_ = 0;
    bool created_ = false;
};

}  // namespace bex
