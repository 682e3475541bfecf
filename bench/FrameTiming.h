#pragma once
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

#include "platform/RenderDevice.h"

namespace bench {

// Runs frame() count times, each timed until the device has finished drawing it.
template <class Frame>
void TimeFinishedFrames(bex::RenderDevice& device, int count, Frame frame,
                        std::vector<double>& frameMs) {
    for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        device.Finish();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        frameMs.push_back(took.count());
    }
}

// The median of the frame times: the figure a frame_ms counter reports.
inline double MedianMs(std::vector<double>& frameMs) {
    if (frameMs.empty()) return 0.0;
    const auto middle = frameMs.begin() + static_cast<std::ptrdiff_t>(frameMs.size() / 2);
    std::nth_element(frameMs.begin(), middle, frameMs.end());
    return *middle;
}

}  // namespace bench
