#pragma once
#include <cstring>
#include <vector>

#include "frontend/text/MessageText.h"
#include "platform/null/RecordingDevice.h"

namespace bex::test {

// The glyphs a recorded 3D string draws (texture coordinates, not where it lies), by which tests
// tell texts apart.
inline std::vector<float> DrawnGlyphs(const RecordedDraw& draw) {
    std::vector<float> out;
    const size_t count = draw.vertices.size() / sizeof(MessageVertex);
    const auto take = [&](size_t k) {
        if (k >= count) return;
        MessageVertex v{};
        std::memcpy(&v, draw.vertices.data() + k * sizeof v, sizeof v);
        out.push_back(v.u);
        out.push_back(v.v);
    };
    if (draw.indices.empty()) {
        for (size_t k = 0; k < count; ++k)
            take(k);
    }
    for (uint32_t index : draw.indices)
        take(index);
    return out;
}

}  // namespace bex::test
