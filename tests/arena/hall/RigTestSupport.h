#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "FdaWriter.h"
#include "engine/ModelTestSupport.h"
#include "engine/models/ModelData.h"
#include "engine/scene/FrameTreeWalks.h"

namespace bex::test {

// The rig position table with the given rows.
inline datakit::ArchiveFile LightPositions(const std::vector<std::array<float, 3>>& rows) {
    datakit::FdaTable table{{"FLOAT3"}, {}, "x y z"};
    for (const auto& row : rows)
        table.rows.push_back(
            {std::to_string(row[0]), std::to_string(row[1]), std::to_string(row[2])});
    return {"QUIBFILES\\Fda\\LightData\\LightPos1.fda", datakit::FdaBytes(table)};
}

// The model's vertices as its buffers hold them now, in gather order.
inline std::vector<ColouredVertex> ModelVertices(const ModelData& model) {
    uint32_t count = 0;
    for (const auto& root : model.frames)
        CountFrameVertices(*root, count);
    std::vector<ColouredVertex> vertices(count);
    uint32_t index = 0;
    for (const auto& root : model.frames)
        GatherFrameVertices(*root, vertices, index);
    return vertices;
}

inline uint32_t Channel(uint32_t colour, int shift) {
    return (colour >> shift) & 0xFF;
}

}  // namespace bex::test
