#pragma once
#include <cstdint>
#include <vector>

namespace datakit {

// A small movie clip: flat-coloured frames (frame k is ClipFrameColour(k)), or soft waves of two
// muted colours drifting across the picture, and a short tone.
// Video is FFV1 (lossless, so decoded colours are exact), sound 16-bit PCM, in an AVI container;
// the game's decoder finds the format by content, whatever the file is named.
struct ClipDescription {
    int width = 160;
    int height = 120;
    int frameCount = 8;
    int frameRate = 10;
    double toneFrequency = 440.0;
    double toneSeconds = 0.25;
    // A clip without sound.
    bool silent = false;
    // Waves that drift by one period over the clip, so that it loops without a jump and its
    // brightness hardly changes from frame to frame: for a picture people look at for long.
    bool drifting = false;
};

// 0xFFRRGGBB.
uint32_t ClipFrameColour(int frame);
// The drifting clip's texel at (x, y) of frame k, 0xFFRRGGBB.
uint32_t DriftingClipTexel(const ClipDescription& clip, int x, int y, int frame);

// The clip's file bytes, the same for the same description. Throws std::runtime_error when
// the encoder refuses the description.
std::vector<uint8_t> ClipBytes(const ClipDescription& clip);

}  // namespace datakit
