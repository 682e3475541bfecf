#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "platform/null/RecordingDevice.h"

namespace bex::test {

// The draws the recording device took while `draw` ran.
inline std::vector<RecordedDraw> DrawsDuring(const RecordingDevice& device,
                                             const std::function<void()>& draw) {
    const size_t before = device.Draws().size();
    draw();
    const auto& all = device.Draws();
    return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
}

}  // namespace bex::test
