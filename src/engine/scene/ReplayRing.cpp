/*
 * Links a fixed set of textures into a ring by index and hands out the node to record into,
 * pushing the playback node along when the head catches up with it.
 */
#include "engine/scene/ReplayRing.h"

namespace bex {

bool ReplayRing::Create(RenderDevice& device, Format format) {
    if (created_) return true;
    for (uint32_t i = 0; i < kFrames; ++i) {
        ReplayNode& node = nodes_[i];
        node.next = (i + 1) % kFrames;
        // Adding kFrames - 1 keeps the unsigned value from dropping below zero: node 0 gets 79.
        node.previous = (i + kFrames - 1) % kFrames;
        if (node.texture) continue;
        if (device.CreateTexture(kSide, kSide, 1, 0, format, Pool::Managed, node.texture) !=
                DeviceResult::Ok ||
            !node.texture) {
            node.texture.reset();
            return false;
        }
        node.surface = node.texture->GetSurfaceLevel(0);
        if (!node.surface) return false;
    }
    head_ = playback_ = 0;
    created_ = true;
    return true;
}

void ReplayRing::Release() {
    for (ReplayNode& node : nodes_) {
        node.surface.reset();
        node.texture.reset();
    }
    head_ = playback_ = 0;
    created_ = false;
}

ReplayNode& ReplayRing::Record() {
    ReplayNode& node = nodes_[head_];
    head_ = node.next;
    // With head 4 and playback 5, node 4 is returned, head becomes 5 and playback 6.
    if (head_ == playback_) playback_ = nodes_[playback_].next;
    return node;
}

}  // namespace bex
