#pragma once
#include <cstdint>
#include <vector>

#include "FdaRows.h"
#include "FdaWriter.h"

namespace fuzzseeds {

inline datakit::FdaTable VertexTable(const std::vector<datakit::V24Row>& rows) {
    return datakit::V24Table(rows);
}
inline datakit::FdaTable VertexTable(const std::vector<datakit::V28Row>& rows) {
    return datakit::V28Table(rows);
}

// Damaged variants of a vertex table, after its valid seeds: every step-th row far out of range,
// a table of the other vertex size, and the first seed cut in half.
template <class Row, class OtherRow>
void AddDamagedVertexSeeds(std::vector<std::vector<uint8_t>>& seeds, std::vector<Row> rows,
                           size_t step, size_t otherRows) {
    for (size_t i = 0; i < rows.size(); i += step) {
        rows[i].x = 1e30f;
        rows[i].u = -1e30f;
        rows[i].v = -1e30f;
    }
    seeds.push_back(datakit::FdaBytes(VertexTable(rows)));
    seeds.push_back(datakit::FdaBytes(VertexTable(std::vector<OtherRow>(otherRows))));
    const std::vector<uint8_t> sample = seeds.front();
    seeds.emplace_back(sample.begin(), sample.begin() + static_cast<long>(sample.size() / 2));
}

}  // namespace fuzzseeds
